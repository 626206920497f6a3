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

    void* Handle = nullptr;
    decltype(&pw_init) Init;
    decltype(&pw_deinit) Deinit;
    decltype(&pw_thread_loop_new) NewThreadLoop;
    decltype(&pw_thread_loop_destroy) DestroyThreadLoop;
    decltype(&pw_thread_loop_get_loop) ThreadLoopLoop;
    decltype(&pw_thread_loop_start) StartThreadLoop;
    decltype(&pw_thread_loop_stop) StopThreadLoop;
    decltype(&pw_thread_loop_lock) Lock;
    decltype(&pw_thread_loop_unlock) Unlock;
    decltype(&pw_thread_loop_signal) Signal;
    decltype(&pw_thread_loop_get_time) LoopTime;
    decltype(&pw_thread_loop_timed_wait_full) WaitUntil;
    decltype(&pw_properties_new_dict) NewProperties;
    decltype(&pw_context_new) NewContext;
    decltype(&pw_context_destroy) DestroyContext;
    decltype(&pw_context_connect) Connect;
    decltype(&pw_core_disconnect) Disconnect;
    decltype(&pw_stream_new) NewStream;
    decltype(&pw_stream_add_listener) AddStreamListener;
    decltype(&pw_stream_connect) ConnectStream;
    decltype(&pw_stream_set_active) SetActive;
    decltype(&pw_stream_destroy) DestroyStream;
    decltype(&pw_stream_dequeue_buffer) DequeueBuffer;
    decltype(&pw_stream_queue_buffer) QueueBuffer;
};

// libpipewire's functions, or nullptr where the library or one of them is missing. The library
// is unloaded once the last of them is destroyed.
std::unique_ptr<const PipeWireLibrary> LoadPipeWire();
