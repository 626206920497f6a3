#pragma once

// Every calculator command, so that buttons, keys and tests can name them as data.
enum class Command {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Point,
    Backspace,
    Clear,
    ClearEntry,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    Equals,
    SignChange,
    Percent,
    Reciprocal,
    SquareRoot,
    Store,
    Recall,
    MemoryClear,
    CopyButton,
    PasteButton,
    CopyMenu,
    PasteMenu,
};

inline constexpr int CommandCount = static_cast<int>(Command::PasteMenu) + 1;
