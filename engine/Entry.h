#pragma once

// The start-up state of the calculator the window made (until the window owns it).
void ResetEngine();
