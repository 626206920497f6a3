/*
 * Keeps calls in a fixed ring that note overwrites once full; takeAll unrolls it oldest first and
 * empties it.
 */
#include "platform/audio/CallbackLog.h"

#include <algorithm>

// At least one slot, so the modulo in note never divides by zero.
CallbackLog::CallbackLog(std::size_t capacity) : calls(std::max<std::size_t>(capacity, 1)) {}

void CallbackLog::note(const Call& call) noexcept {
    calls[next] = call;
    next = (next + 1) % calls.size();
    if (next == 0) wrapped = true;
}

std::vector<CallbackLog::Call> CallbackLog::takeAll() {
    std::vector<Call> taken;
    if (wrapped) taken.assign(calls.begin() + std::ptrdiff_t(next), calls.end());
    taken.insert(taken.end(), calls.begin(), calls.begin() + std::ptrdiff_t(next));
    next = 0;
    wrapped = false;
    return taken;
}
