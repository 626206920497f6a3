#pragma once

// One-operand functions, the memory register and the clipboard.

void SignChangeCommand();
void PercentCommand();
void ReciprocalCommand();
void SquareRootCommand();

void StoreCommand();
void RecallCommand();
void MemoryClearCommand();

// The menu forms, silent.
void CopyDisplay();
void PasteIntoDisplay();
// The button and key forms: as the menu forms, then their clips.
void CopyCommand();
void PasteCommand();
