#pragma once

class QWidget;

// Names for a screen reader of the pictures and the agreement, which show no text of their
// own; buttons, labels and texts are named by their captions.
void DescribeAboutWindow(QWidget& window, QWidget& agreement);
void DescribeHelpWindow(QWidget& window);
