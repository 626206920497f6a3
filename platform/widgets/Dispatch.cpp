/*
 * Runs actions inside a catch-all and hands each failure to the one installed handler. A value
 * that is not a std::exception becomes a generic runtime_error first.
 */
#include "platform/widgets/Dispatch.h"

#include <stdexcept>

namespace {

// A function-local static, so the handler exists on first use whatever the order of static
// initialisation.
FailureHandler& installedHandler() {
    static FailureHandler handler;
    return handler;
}

void fail(const std::exception& error) {
    if (installedHandler()) installedHandler()(error);
}

} // namespace

void setFailureHandler(FailureHandler handler) {
    installedHandler() = std::move(handler);
}

void dispatch(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        fail(error);
    } catch (...) {
        fail(std::runtime_error("Unknown failure"));
    }
}
