// Measures the calculator engine's own cost per command, with the silent host that stands in
// when no window is around: no sound, no painting, so only the engine's work is timed.
// Usage: engine_cost [rounds]

#include "engine/Calculator.h"
#include "engine/Commands.h"
#include "engine/EngineHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using C = Command;

// A session's worth of typical keys: entry, chained operators, equals, functions, memory.
const std::vector<Command> Session = {
    C::Clear,  C::Digit1,     C::Digit2,  C::Point,      C::Digit5, C::Plus,
    C::Digit7, C::Times,      C::Digit3,  C::Equals,     C::Store,  C::Digit9,
    C::Digit8, C::Backspace,  C::Divide,  C::Digit4,     C::Equals, C::SquareRoot,
    C::Recall, C::SignChange, C::Percent, C::Reciprocal, C::Minus,  C::Digit6,
    C::Power,  C::Digit2,     C::Equals,  C::ClearEntry, C::Digit0, C::MemoryClear,
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    SilentHost host;
    Calculator calculator(host);
    std::vector<double> perCommand;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (Command command : Session)
            calculator.runCommand(command);
        const std::chrono::duration<double, std::nano> took = Clock::now() - start;
        perCommand.push_back(took.count() / double(Session.size()));
    }
    std::printf("engine alone, per command (%zu commands a round, %d rounds): median %.0f ns, "
                "min %.0f ns\n",
                Session.size(), rounds, median(perCommand),
                *std::min_element(perCommand.begin(), perCommand.end()));
    return 0;
}
