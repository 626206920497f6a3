#pragma once

class TComponent;
class TMemo;

// Names for a screen reader of the pictures and the agreement, which show no text of their
// own; buttons, labels and texts are named by their captions.
void DescribeAboutWindow(TComponent& form, TMemo& agreement);
void DescribeHelpWindow(TComponent& form);
