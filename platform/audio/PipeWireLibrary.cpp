#include "platform/audio/PipeWireLibrary.h"

#include <dlfcn.h>

namespace {

template <class Function> bool Resolve(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

// Every function is looked up before any is called: a process callback on the real-time
// thread must find its function ready, not look it up.
bool ResolveAll(void* library, PipeWireLibrary& pw) {
    return Resolve(library, "pw_init", pw.Init) && Resolve(library, "pw_deinit", pw.Deinit) &&
           Resolve(library, "pw_thread_loop_new", pw.NewThreadLoop) &&
           Resolve(library, "pw_thread_loop_destroy", pw.DestroyThreadLoop) &&
           Resolve(library, "pw_thread_loop_get_loop", pw.ThreadLoopLoop) &&
           Resolve(library, "pw_thread_loop_start", pw.StartThreadLoop) &&
           Resolve(library, "pw_thread_loop_stop", pw.StopThreadLoop) &&
           Resolve(library, "pw_thread_loop_lock", pw.Lock) &&
           Resolve(library, "pw_thread_loop_unlock", pw.Unlock) &&
           Resolve(library, "pw_thread_loop_signal", pw.Signal) &&
           Resolve(library, "pw_thread_loop_get_time", pw.LoopTime) &&
           Resolve(library, "pw_thread_loop_timed_wait_full", pw.WaitUntil) &&
           Resolve(library, "pw_properties_new_dict", pw.NewProperties) &&
           Resolve(library, "pw_context_new", pw.NewContext) &&
           Resolve(library, "pw_context_destroy", pw.DestroyContext) &&
           Resolve(library, "pw_context_connect", pw.Connect) &&
           Resolve(library, "pw_core_disconnect", pw.Disconnect) &&
           Resolve(library, "pw_stream_new", pw.NewStream) &&
           Resolve(library, "pw_stream_add_listener", pw.AddStreamListener) &&
           Resolve(library, "pw_stream_connect", pw.ConnectStream) &&
           Resolve(library, "pw_stream_set_active", pw.SetActive) &&
           Resolve(library, "pw_stream_destroy", pw.DestroyStream) &&
           Resolve(library, "pw_stream_dequeue_buffer", pw.DequeueBuffer) &&
           Resolve(library, "pw_stream_queue_buffer", pw.QueueBuffer);
}

} // namespace

PipeWireLibrary::~PipeWireLibrary() {
    if (Handle) dlclose(Handle);
}

std::unique_ptr<const PipeWireLibrary> LoadPipeWire() {
    auto pw = std::make_unique<PipeWireLibrary>();
    pw->Handle = dlopen("libpipewire-0.3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!pw->Handle || !ResolveAll(pw->Handle, *pw)) return nullptr;
    return pw;
}
