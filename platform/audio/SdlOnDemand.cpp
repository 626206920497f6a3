// SDL is loaded when the audio thread first calls it, not when the program starts: linked
// in, SDL and the thirty-odd libraries it brings (sound servers, codecs, display back ends)
// are loaded and bound before main, on the way to the first frame. The program links these
// stand-ins for the few SDL functions it calls instead; the first call of any of them loads
// SDL, and each forwards to SDL's own function. Without SDL each fails as SDL does when no
// audio is available, so the program is silent. A new SDL call in the program needs its
// stand-in here: the link reports it as undefined until then.

#include <SDL.h>

#include <dlfcn.h>

namespace {

void* library() {
    static void* const sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return sdl;
}

// SDL's function of that name, or nullptr without SDL.
template <class Function> Function* resolve(const char* name) {
    void* sdl = library();
    return sdl ? reinterpret_cast<Function*>(dlsym(sdl, name)) : nullptr;
}

} // namespace

extern "C" {

SDL_bool SDL_SetHint(const char* name, const char* value) {
    static const auto real = resolve<decltype(SDL_SetHint)>("SDL_SetHint");
    return real ? real(name, value) : SDL_FALSE;
}

int SDL_InitSubSystem(Uint32 flags) {
    static const auto real = resolve<decltype(SDL_InitSubSystem)>("SDL_InitSubSystem");
    return real ? real(flags) : -1;
}

void SDL_QuitSubSystem(Uint32 flags) {
    static const auto real = resolve<decltype(SDL_QuitSubSystem)>("SDL_QuitSubSystem");
    if (real) real(flags);
}

void SDL_TLSCleanup(void) {
    static const auto real = resolve<decltype(SDL_TLSCleanup)>("SDL_TLSCleanup");
    if (real) real();
}

const char* SDL_GetCurrentAudioDriver(void) {
    static const auto real =
        resolve<decltype(SDL_GetCurrentAudioDriver)>("SDL_GetCurrentAudioDriver");
    return real ? real() : nullptr;
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
                                      const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                      int allowed_changes) {
    static const auto real = resolve<decltype(SDL_OpenAudioDevice)>("SDL_OpenAudioDevice");
    return real ? real(device, iscapture, desired, obtained, allowed_changes) : 0;
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) {
    static const auto real = resolve<decltype(SDL_PauseAudioDevice)>("SDL_PauseAudioDevice");
    if (real) real(dev, pause_on);
}

SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID dev) {
    static const auto real =
        resolve<decltype(SDL_GetAudioDeviceStatus)>("SDL_GetAudioDeviceStatus");
    return real ? real(dev) : SDL_AUDIO_STOPPED;
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
    static const auto real = resolve<decltype(SDL_CloseAudioDevice)>("SDL_CloseAudioDevice");
    if (real) real(dev);
}

int SDL_LinuxSetThreadPriority(Sint64 threadID, int priority) {
    static const auto real =
        resolve<decltype(SDL_LinuxSetThreadPriority)>("SDL_LinuxSetThreadPriority");
    return real ? real(threadID, priority) : -1;
}

int SDL_LinuxSetThreadPriorityAndPolicy(Sint64 threadID, int sdlPriority, int schedPolicy) {
    static const auto real = resolve<decltype(SDL_LinuxSetThreadPriorityAndPolicy)>(
        "SDL_LinuxSetThreadPriorityAndPolicy");
    return real ? real(threadID, sdlPriority, schedPolicy) : -1;
}

SDL_RWops* SDL_RWFromConstMem(const void* mem, int size) {
    static const auto real = resolve<decltype(SDL_RWFromConstMem)>("SDL_RWFromConstMem");
    return real ? real(mem, size) : nullptr;
}

SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* spec, Uint8** audio_buf,
                              Uint32* audio_len) {
    static const auto real = resolve<decltype(SDL_LoadWAV_RW)>("SDL_LoadWAV_RW");
    return real ? real(src, freesrc, spec, audio_buf, audio_len) : nullptr;
}

void SDL_FreeWAV(Uint8* audio_buf) {
    static const auto real = resolve<decltype(SDL_FreeWAV)>("SDL_FreeWAV");
    if (real) real(audio_buf);
}

int SDL_BuildAudioCVT(SDL_AudioCVT* cvt, SDL_AudioFormat src_format, Uint8 src_channels,
                      int src_rate, SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate) {
    static const auto real = resolve<decltype(SDL_BuildAudioCVT)>("SDL_BuildAudioCVT");
    return real ? real(cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate)
                : -1;
}

int SDL_ConvertAudio(SDL_AudioCVT* cvt) {
    static const auto real = resolve<decltype(SDL_ConvertAudio)>("SDL_ConvertAudio");
    return real ? real(cvt) : -1;
}

} // extern "C"
