#include "platform/audio/AlsaErrors.h"

#include <dlfcn.h>

namespace {

// alsa-lib's snd_lib_error_handler_t and snd_lib_error_set_handler, declared here so that
// building needs no ALSA headers.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void silenceAlsaErrors() {
    // The library stays loaded, so the handler holds for SDL's use of it, whether SDL links
    // alsa-lib (as Debian's does) or loads it itself later.
    static const bool silenced = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        const auto set =
            reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set && set(&sayNothing) == 0;
    }();
    static_cast<void>(silenced);
}
