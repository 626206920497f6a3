#pragma once

#include <string>

// Why the X server that DISPLAY names cannot be used (none answers there, it refuses the
// connection, the name or the screen is wrong), as the end of one line; empty when it can.
// Qt would abort with a message that says none of this.
std::string xDisplayProblem();
