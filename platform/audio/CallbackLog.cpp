#include "platform/audio/CallbackLog.h"

#include <algorithm>

CallbackLog::CallbackLog(std::size_t capacity) : Calls(std::max<std::size_t>(capacity, 1)) {}

void CallbackLog::Note(const Call& call) noexcept {
    Calls[Next] = call;
    Next = (Next + 1) % Calls.size();
    if (Next == 0) Wrapped = true;
}

std::vector<CallbackLog::Call> CallbackLog::TakeAll() {
    std::vector<Call> taken;
    if (Wrapped) taken.assign(Calls.begin() + std::ptrdiff_t(Next), Calls.end());
    taken.insert(taken.end(), Calls.begin(), Calls.begin() + std::ptrdiff_t(Next));
    Next = 0;
    Wrapped = false;
    return taken;
}
