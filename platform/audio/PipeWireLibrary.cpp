#include "platform/audio/PipeWireLibrary.h"

#include "platform/audio/LibrarySymbol.h"

#include <dlfcn.h>

namespace {

// Every function is looked up before any is called: a process callback on the real-time
// thread must find its function ready, not look it up.
bool ResolveAll(void* library, PipeWireLibrary& pw) {
    return resolveSymbol(library, "pw_init", pw.Init) &&
           resolveSymbol(library, "pw_deinit", pw.Deinit) &&
           resolveSymbol(library, "pw_thread_loop_new", pw.NewThreadLoop) &&
           resolveSymbol(library, "pw_thread_loop_destroy", pw.DestroyThreadLoop) &&
           resolveSymbol(library, "pw_thread_loop_get_loop", pw.ThreadLoopLoop) &&
           resolveSymbol(library, "pw_thread_loop_start", pw.StartThreadLoop) &&
           resolveSymbol(library, "pw_thread_loop_stop", pw.StopThreadLoop) &&
           resolveSymbol(library, "pw_thread_loop_lock", pw.Lock) &&
           resolveSymbol(library, "pw_thread_loop_unlock", pw.Unlock) &&
           resolveSymbol(library, "pw_thread_loop_signal", pw.Signal) &&
           resolveSymbol(library, "pw_thread_loop_get_time", pw.LoopTime) &&
           resolveSymbol(library, "pw_thread_loop_timed_wait_full", pw.WaitUntil) &&
           resolveSymbol(library, "pw_properties_new_dict", pw.NewProperties) &&
           resolveSymbol(library, "pw_context_new", pw.NewContext) &&
           resolveSymbol(library, "pw_context_destroy", pw.DestroyContext) &&
           resolveSymbol(library, "pw_context_connect", pw.Connect) &&
           resolveSymbol(library, "pw_core_disconnect", pw.Disconnect) &&
           resolveSymbol(library, "pw_stream_new", pw.NewStream) &&
           resolveSymbol(library, "pw_stream_add_listener", pw.AddStreamListener) &&
           resolveSymbol(library, "pw_stream_connect", pw.ConnectStream) &&
           resolveSymbol(library, "pw_stream_set_active", pw.SetActive) &&
           resolveSymbol(library, "pw_stream_destroy", pw.DestroyStream) &&
           resolveSymbol(library, "pw_stream_dequeue_buffer", pw.DequeueBuffer) &&
           resolveSymbol(library, "pw_stream_queue_buffer", pw.QueueBuffer);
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
