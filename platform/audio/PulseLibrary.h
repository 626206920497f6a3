#pragma once

#include <pulse/pulseaudio.h>

#include <memory>

// The few libpulse functions the program's PulseAudio stream calls, loaded from the system's
// library while a stream is open, as libpipewire is (PipeWireLibrary): linked in, libpulse would
// be loaded and bound before main in every session.
struct PulseLibrary {
    PulseLibrary() = default;
    ~PulseLibrary();
    PulseLibrary(const PulseLibrary&) = delete;
    PulseLibrary& operator=(const PulseLibrary&) = delete;

    void* Handle = nullptr;
    decltype(&pa_threaded_mainloop_new) NewMainLoop;
    decltype(&pa_threaded_mainloop_free) FreeMainLoop;
    decltype(&pa_threaded_mainloop_start) StartMainLoop;
    decltype(&pa_threaded_mainloop_stop) StopMainLoop;
    decltype(&pa_threaded_mainloop_lock) Lock;
    decltype(&pa_threaded_mainloop_unlock) Unlock;
    decltype(&pa_threaded_mainloop_wait) Wait;
    decltype(&pa_threaded_mainloop_signal) Signal;
    decltype(&pa_threaded_mainloop_get_api) MainLoopApi;
    decltype(&pa_proplist_new) NewProperties;
    decltype(&pa_proplist_sets) SetProperty;
    decltype(&pa_proplist_free) FreeProperties;
    decltype(&pa_context_new_with_proplist) NewContext;
    decltype(&pa_context_set_state_callback) SetContextStateCallback;
    decltype(&pa_context_connect) Connect;
    decltype(&pa_context_get_state) ContextState;
    decltype(&pa_context_disconnect) Disconnect;
    decltype(&pa_context_unref) UnrefContext;
    decltype(&pa_stream_new_with_proplist) NewStream;
    decltype(&pa_stream_set_state_callback) SetStreamStateCallback;
    decltype(&pa_stream_set_write_callback) SetWriteCallback;
    decltype(&pa_stream_connect_playback) ConnectPlayback;
    decltype(&pa_stream_get_state) StreamState;
    decltype(&pa_stream_writable_size) WritableSize;
    decltype(&pa_stream_begin_write) BeginWrite;
    decltype(&pa_stream_write) Write;
    decltype(&pa_stream_flush) Flush;
    decltype(&pa_stream_cork) Cork;
    decltype(&pa_stream_disconnect) DisconnectStream;
    decltype(&pa_stream_unref) UnrefStream;
    decltype(&pa_operation_unref) UnrefOperation;
};

// libpulse's functions, or nullptr where the library or one of them is missing. The library is
// unloaded once the last of them is destroyed.
std::unique_ptr<const PulseLibrary> LoadPulse();
