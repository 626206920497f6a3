/*
 * Dispatches a Command through a table of handler functions indexed by the command's underlying
 * value, so each enumerator's position must match its handler's position in the table. Digits and
 * operators are wrapped in captureless lambdas that fix the digit, or the operator character and
 * clip, so that they convert to plain function pointers.
 */
#include "engine/Commands.h"

#include "clips/Clips.h"
#include "engine/Entry.h"
#include "engine/Functions.h"
#include "engine/Operators.h"

#include <array>

namespace {

using Handler = void (*)();

// Indexed by Command.
constexpr std::array<Handler, static_cast<std::size_t>(Command::Count)> Handlers = {
    [] { DigitCommand(0); },
    [] { DigitCommand(1); },
    [] { DigitCommand(2); },
    [] { DigitCommand(3); },
    [] { DigitCommand(4); },
    [] { DigitCommand(5); },
    [] { DigitCommand(6); },
    [] { DigitCommand(7); },
    [] { DigitCommand(8); },
    [] { DigitCommand(9); },
    PointCommand,
    BackspaceCommand,
    ClearCommand,
    ClearEntryCommand,
    [] { OperatorCommand('+', Clip::Plus); },
    [] { OperatorCommand('-', Clip::Minus); },
    [] { OperatorCommand('*', Clip::Times); },
    [] { OperatorCommand('/', Clip::Divide); },
    [] { OperatorCommand('^', Clip::Power); },
    EqualsCommand,
    SignChangeCommand,
    PercentCommand,
    ReciprocalCommand,
    SquareRootCommand,
    StoreCommand,
    RecallCommand,
    MemoryClearCommand,
    CopyCommand,
    PasteCommand,
    CopyDisplay,
    PasteIntoDisplay,
};

} // namespace

void RunCommand(Command command) {
    // at() checks the index and throws std::out_of_range for a value past the end of the table.
    Handlers.at(static_cast<std::size_t>(command))();
}
