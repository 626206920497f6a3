#pragma once

#include <dlfcn.h>

// Looks up a function of a library the program loads itself (libpipewire, libpulse); false
// where the library lacks it.
template <class Function> bool resolveSymbol(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}
