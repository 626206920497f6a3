#pragma once

// Pauses the calling thread; on the UI thread nothing is handled meanwhile.
void Sleep(unsigned milliseconds);
