#pragma once

class TForm2;
class TForm3;

// Names for a screen reader of the pictures and the agreement, which show no text of their
// own; buttons, labels and texts are named by their captions.
void DescribeAboutWindow(TForm2& form);
void DescribeHelpWindow(TForm3& form);
