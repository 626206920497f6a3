/*
 * Loads libpipewire at run time with dlopen and fills a PipeWireLibrary with pointers to each
 * function the stream uses. The object owns the library handle, and destroying it closes the
 * library, so every pointer it holds is valid only while it lives.
 */
#include "platform/audio/PipeWireLibrary.h"

#include "platform/audio/LibrarySymbol.h"

#include <dlfcn.h>

namespace {

// Every function is looked up before any is called: a process callback on the real-time
// thread must find its function ready, not look it up.
bool resolveAll(void* library, PipeWireLibrary& pw) {
    // The && chain stops at the first missing symbol and leaves the later pointers unset; the
    // caller then discards the whole object, so none of them is read.
    return resolveSymbol(library, "pw_init", pw.init) &&
           resolveSymbol(library, "pw_deinit", pw.deinit) &&
           resolveSymbol(library, "pw_thread_loop_new", pw.newThreadLoop) &&
           resolveSymbol(library, "pw_thread_loop_destroy", pw.destroyThreadLoop) &&
           resolveSymbol(library, "pw_thread_loop_get_loop", pw.threadLoopLoop) &&
           resolveSymbol(library, "pw_thread_loop_start", pw.startThreadLoop) &&
           resolveSymbol(library, "pw_thread_loop_stop", pw.stopThreadLoop) &&
           resolveSymbol(library, "pw_thread_loop_lock", pw.lock) &&
           resolveSymbol(library, "pw_thread_loop_unlock", pw.unlock) &&
           resolveSymbol(library, "pw_thread_loop_signal", pw.signal) &&
           resolveSymbol(library, "pw_thread_loop_get_time", pw.loopTime) &&
           resolveSymbol(library, "pw_thread_loop_timed_wait_full", pw.waitUntil) &&
           resolveSymbol(library, "pw_properties_new_dict", pw.newProperties) &&
           resolveSymbol(library, "pw_context_new", pw.newContext) &&
           resolveSymbol(library, "pw_context_destroy", pw.destroyContext) &&
           resolveSymbol(library, "pw_context_connect", pw.connect) &&
           resolveSymbol(library, "pw_core_disconnect", pw.disconnect) &&
           resolveSymbol(library, "pw_stream_new", pw.newStream) &&
           resolveSymbol(library, "pw_stream_add_listener", pw.addStreamListener) &&
           resolveSymbol(library, "pw_stream_connect", pw.connectStream) &&
           resolveSymbol(library, "pw_stream_set_active", pw.setActive) &&
           resolveSymbol(library, "pw_stream_destroy", pw.destroyStream) &&
           resolveSymbol(library, "pw_stream_dequeue_buffer", pw.dequeueBuffer) &&
           resolveSymbol(library, "pw_stream_queue_buffer", pw.queueBuffer);
}

} // namespace

PipeWireLibrary::~PipeWireLibrary() {
    // A failed dlopen leaves handle null, so there is nothing to close.
    if (handle) dlclose(handle);
}

std::unique_ptr<const PipeWireLibrary> loadPipeWire() {
    auto pw = std::make_unique<PipeWireLibrary>();
    // RTLD_NOW binds every symbol when the library loads rather than on first call. RTLD_LOCAL
    // keeps the library's symbols out of the global namespace for libraries loaded later.
    pw->handle = dlopen("libpipewire-0.3.so.0", RTLD_NOW | RTLD_LOCAL);
    // On failure the unique_ptr destroys pw, whose destructor closes a handle that did open.
    if (!pw->handle || !resolveAll(pw->handle, *pw)) return nullptr;
    return pw;
}
