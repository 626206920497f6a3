#pragma once

#include "platform/windowmenu/SystemMenu.h"

#include <string>
#include <vector>

// A window menu as lines: each entry's text, "-" for a separator, "~" after a grey entry
// and ">" after one that opens a sub-menu.
inline std::vector<std::string> MenuText(TMenuHandle menu) {
    std::vector<std::string> lines;
    for (const TWindowMenuEntry& entry : MenuEntries(menu)) {
        std::string line = (entry.Type & MFT_SEPARATOR) ? "-" : entry.Text;
        if (entry.State & MFS_DISABLED) line += "~";
        if (entry.SubMenu != TMenuHandle::None) line += ">";
        lines.push_back(line);
    }
    return lines;
}

// The standard entries of a fixed-size window with a minimise box, as first shown.
inline const std::vector<std::string> StandardText = {
    "&Restore~", "&Move", "&Size~", "Mi&nimize", "Ma&ximize~", "-", "&Close",
};
