#pragma once

class QLabel;
class QWidget;

// Names for a screen reader of the pictures and the agreement, which show no text of their
// own; buttons, labels and texts are named by their captions. Both windows are dialogs to a
// screen reader, which reads their texts as they open: About's product lines, and Help's
// introduction and labels, each label with the part of picture (the calculator) it points at.
void describeAboutWindow(QWidget& window, QWidget& agreement);
void describeHelpWindow(QWidget& window, QLabel& picture);
