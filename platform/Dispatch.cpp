/*
 * A thrown value that is not a std::exception is reported as "Unknown failure"; without an
 * application object, any exception is dropped.
 */
#include "platform/Dispatch.h"

#include "platform/Application.h"

#include <stdexcept>

void Dispatch(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        if (Application)
            Application->HandleException(error);
    } catch (...) {
        if (Application)
            Application->HandleException(std::runtime_error("Unknown failure"));
    }
}
