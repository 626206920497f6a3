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

    void* handle = nullptr;
    decltype(&pa_threaded_mainloop_new) newMainLoop;
    decltype(&pa_threaded_mainloop_free) freeMainLoop;
    decltype(&pa_threaded_mainloop_start) startMainLoop;
    decltype(&pa_threaded_mainloop_stop) stopMainLoop;
    decltype(&pa_threaded_mainloop_lock) lock;
    decltype(&pa_threaded_mainloop_unlock) unlock;
    decltype(&pa_threaded_mainloop_wait) wait;
    decltype(&pa_threaded_mainloop_signal) signal;
    decltype(&pa_threaded_mainloop_get_api) mainLoopApi;
    decltype(&pa_proplist_new) newProperties;
    decltype(&pa_proplist_sets) setProperty;
    decltype(&pa_proplist_free) freeProperties;
    decltype(&pa_context_new_with_proplist) newContext;
    decltype(&pa_context_set_state_callback) setContextStateCallback;
    decltype(&pa_context_connect) connect;
    decltype(&pa_context_get_state) contextState;
    decltype(&pa_context_disconnect) disconnect;
    decltype(&pa_context_unref) unrefContext;
    decltype(&pa_stream_new_with_proplist) newStream;
    decltype(&pa_stream_set_state_callback) setStreamStateCallback;
    decltype(&pa_stream_set_write_callback) setWriteCallback;
    decltype(&pa_stream_connect_playback) connectPlayback;
    decltype(&pa_stream_get_state) streamState;
    decltype(&pa_stream_writable_size) writableSize;
    decltype(&pa_stream_begin_write) beginWrite;
    decltype(&pa_stream_write) write;
    decltype(&pa_stream_flush) flush;
    decltype(&pa_stream_cork) cork;
    decltype(&pa_stream_disconnect) disconnectStream;
    decltype(&pa_stream_unref) unrefStream;
    decltype(&pa_operation_unref) unrefOperation;
};

// libpulse's functions, or nullptr where the library or one of them is missing. The library is
// unloaded once the last of them is destroyed.
std::unique_ptr<const PulseLibrary> loadPulse();
