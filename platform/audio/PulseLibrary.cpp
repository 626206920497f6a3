/*
 * Loads libpulse at run time and fills a PulseLibrary with pointers to the threaded main loop,
 * proplist, context, stream and operation functions the PulseAudio stream calls. The object owns
 * the dlopen handle, so the pointers stay valid only as long as the object does. loadPulse returns
 * either a fully filled object or nothing.
 */
#include "platform/audio/PulseLibrary.h"

#include "platform/audio/LibrarySymbol.h"

#include <dlfcn.h>

namespace {

// Every function is looked up before any is called, as for libpipewire.
bool resolveAll(void* library, PulseLibrary& pa) {
    // Short-circuit evaluation stops at the first symbol the library lacks, and the pointers after
    // it stay unset. That is harmless only because loadPulse then drops the object.
    return resolveSymbol(library, "pa_threaded_mainloop_new", pa.newMainLoop) &&
           resolveSymbol(library, "pa_threaded_mainloop_free", pa.freeMainLoop) &&
           resolveSymbol(library, "pa_threaded_mainloop_start", pa.startMainLoop) &&
           resolveSymbol(library, "pa_threaded_mainloop_stop", pa.stopMainLoop) &&
           resolveSymbol(library, "pa_threaded_mainloop_lock", pa.lock) &&
           resolveSymbol(library, "pa_threaded_mainloop_unlock", pa.unlock) &&
           resolveSymbol(library, "pa_threaded_mainloop_wait", pa.wait) &&
           resolveSymbol(library, "pa_threaded_mainloop_signal", pa.signal) &&
           resolveSymbol(library, "pa_threaded_mainloop_get_api", pa.mainLoopApi) &&
           resolveSymbol(library, "pa_proplist_new", pa.newProperties) &&
           resolveSymbol(library, "pa_proplist_sets", pa.setProperty) &&
           resolveSymbol(library, "pa_proplist_free", pa.freeProperties) &&
           resolveSymbol(library, "pa_context_new_with_proplist", pa.newContext) &&
           resolveSymbol(library, "pa_context_set_state_callback", pa.setContextStateCallback) &&
           resolveSymbol(library, "pa_context_connect", pa.connect) &&
           resolveSymbol(library, "pa_context_get_state", pa.contextState) &&
           resolveSymbol(library, "pa_context_disconnect", pa.disconnect) &&
           resolveSymbol(library, "pa_context_unref", pa.unrefContext) &&
           resolveSymbol(library, "pa_stream_new_with_proplist", pa.newStream) &&
           resolveSymbol(library, "pa_stream_set_state_callback", pa.setStreamStateCallback) &&
           resolveSymbol(library, "pa_stream_set_write_callback", pa.setWriteCallback) &&
           resolveSymbol(library, "pa_stream_connect_playback", pa.connectPlayback) &&
           resolveSymbol(library, "pa_stream_get_state", pa.streamState) &&
           resolveSymbol(library, "pa_stream_writable_size", pa.writableSize) &&
           resolveSymbol(library, "pa_stream_begin_write", pa.beginWrite) &&
           resolveSymbol(library, "pa_stream_write", pa.write) &&
           resolveSymbol(library, "pa_stream_flush", pa.flush) &&
           resolveSymbol(library, "pa_stream_cork", pa.cork) &&
           resolveSymbol(library, "pa_stream_disconnect", pa.disconnectStream) &&
           resolveSymbol(library, "pa_stream_unref", pa.unrefStream) &&
           resolveSymbol(library, "pa_operation_unref", pa.unrefOperation);
}

} // namespace

PulseLibrary::~PulseLibrary() {
    // A null handle means dlopen failed and there is nothing to close.
    if (handle) dlclose(handle);
}

std::unique_ptr<const PulseLibrary> loadPulse() {
    auto pa = std::make_unique<PulseLibrary>();
    // RTLD_NOW resolves the library's symbol references when it opens, so a broken install fails
    // here rather than mid-callback. RTLD_LOCAL keeps its symbols from libraries loaded later.
    pa->handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!pa->handle || !resolveAll(pa->handle, *pa)) return nullptr;
    // Returned as a pointer to const, so callers can only call through the functions and never
    // rebind them.
    return pa;
}
