/*
 * Turns a clip number into its resource name, e.g. 7 gives "R07".
 */
#include "voice/ClipNames.h"

#include <cstdio>

std::string clipName(int clip) {
    if (clip < 0 || clip >= ClipCount) return {};
    char name[4];
    std::snprintf(name, sizeof name, "R%02d", clip);
    return name;
}
