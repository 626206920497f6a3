#pragma once

#include <pipewire/pipewire.h>

#include <memory>

// The few libpipewire functions the program's PipeWire stream calls, loaded from the system's
// library while a stream is open: linked in, libpipewire would be loaded and bound before main,
// on the way to the first frame, in every session, PipeWire or not, and kept loaded it held
// half a megabyte more while idle.
struct PipeWireLibrary {
    PipeWireLibrary() = default;
    ~PipeWireLibrary();
    PipeWireLibrary(const PipeWireLibrary&) = delete;
    PipeWireLibrary& operator=(const PipeWireLibrary&) = delete;

    void* handle = nullptr;
    decltype(&pw_init) init;
    decltype(&pw_deinit) deinit;
    decltype(&pw_thread_loop_new) newThreadLoop;
    decltype(&pw_thread_loop_destroy) destroyThreadLoop;
    decltype(&pw_thread_loop_get_loop) threadLoopLoop;
    decltype(&pw_thread_loop_start) startThreadLoop;
    decltype(&pw_thread_loop_stop) stopThreadLoop;
    decltype(&pw_thread_loop_lock) lock;
    decltype(&pw_thread_loop_unlock) unlock;
    decltype(&pw_thread_loop_signal) signal;
    decltype(&pw_thread_loop_get_time) loopTime;
    decltype(&pw_thread_loop_timed_wait_full) waitUntil;
    decltype(&pw_properties_new_dict) newProperties;
    decltype(&pw_context_new) newContext;
    decltype(&pw_context_destroy) destroyContext;
    decltype(&pw_context_connect) connect;
    decltype(&pw_core_disconnect) disconnect;
    decltype(&pw_stream_new) newStream;
    decltype(&pw_stream_add_listener) addStreamListener;
    decltype(&pw_stream_connect) connectStream;
    decltype(&pw_stream_set_active) setActive;
    decltype(&pw_stream_destroy) destroyStream;
    decltype(&pw_stream_dequeue_buffer) dequeueBuffer;
    decltype(&pw_stream_queue_buffer) queueBuffer;
};

// libpipewire's functions, or nullptr where the library or one of them is missing. The library
// is unloaded once the last of them is destroyed.
std::unique_ptr<const PipeWireLibrary> loadPipeWire();
