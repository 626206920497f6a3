#include "platform/widgets/Dispatch.h"

#include <stdexcept>

namespace {

FailureHandler& InstalledHandler() {
    static FailureHandler handler;
    return handler;
}

void Fail(const std::exception& error) {
    if (InstalledHandler()) InstalledHandler()(error);
}

} // namespace

void setFailureHandler(FailureHandler handler) {
    InstalledHandler() = std::move(handler);
}

void dispatch(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Fail(error);
    } catch (...) {
        Fail(std::runtime_error("Unknown failure"));
    }
}
