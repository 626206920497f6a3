#pragma once

// The number of the key (see ButtonLayouts) that a typed character clicks, when no caption letter
// took it; 0 for a character that does nothing. Made from the keypad's layout rows.
int buttonForKey(char key);
