#include "platform/widgets/Dispatch.h"

#include <stdexcept>

namespace {

TFailureHandler& FailureHandler() {
    static TFailureHandler handler;
    return handler;
}

void Fail(const std::exception& error) {
    if (FailureHandler()) FailureHandler()(error);
}

} // namespace

void SetFailureHandler(TFailureHandler handler) {
    FailureHandler() = std::move(handler);
}

void Dispatch(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Fail(error);
    } catch (...) {
        Fail(std::runtime_error("Unknown failure"));
    }
}
