#include "platform/audio/PulseLibrary.h"

#include "platform/audio/LibrarySymbol.h"

#include <dlfcn.h>

namespace {

// Every function is looked up before any is called, as for libpipewire.
bool ResolveAll(void* library, PulseLibrary& pa) {
    return resolveSymbol(library, "pa_threaded_mainloop_new", pa.NewMainLoop) &&
           resolveSymbol(library, "pa_threaded_mainloop_free", pa.FreeMainLoop) &&
           resolveSymbol(library, "pa_threaded_mainloop_start", pa.StartMainLoop) &&
           resolveSymbol(library, "pa_threaded_mainloop_stop", pa.StopMainLoop) &&
           resolveSymbol(library, "pa_threaded_mainloop_lock", pa.Lock) &&
           resolveSymbol(library, "pa_threaded_mainloop_unlock", pa.Unlock) &&
           resolveSymbol(library, "pa_threaded_mainloop_wait", pa.Wait) &&
           resolveSymbol(library, "pa_threaded_mainloop_signal", pa.Signal) &&
           resolveSymbol(library, "pa_threaded_mainloop_get_api", pa.MainLoopApi) &&
           resolveSymbol(library, "pa_proplist_new", pa.NewProperties) &&
           resolveSymbol(library, "pa_proplist_sets", pa.SetProperty) &&
           resolveSymbol(library, "pa_proplist_free", pa.FreeProperties) &&
           resolveSymbol(library, "pa_context_new_with_proplist", pa.NewContext) &&
           resolveSymbol(library, "pa_context_set_state_callback", pa.SetContextStateCallback) &&
           resolveSymbol(library, "pa_context_connect", pa.Connect) &&
           resolveSymbol(library, "pa_context_get_state", pa.ContextState) &&
           resolveSymbol(library, "pa_context_disconnect", pa.Disconnect) &&
           resolveSymbol(library, "pa_context_unref", pa.UnrefContext) &&
           resolveSymbol(library, "pa_stream_new_with_proplist", pa.NewStream) &&
           resolveSymbol(library, "pa_stream_set_state_callback", pa.SetStreamStateCallback) &&
           resolveSymbol(library, "pa_stream_set_write_callback", pa.SetWriteCallback) &&
           resolveSymbol(library, "pa_stream_connect_playback", pa.ConnectPlayback) &&
           resolveSymbol(library, "pa_stream_get_state", pa.StreamState) &&
           resolveSymbol(library, "pa_stream_writable_size", pa.WritableSize) &&
           resolveSymbol(library, "pa_stream_begin_write", pa.BeginWrite) &&
           resolveSymbol(library, "pa_stream_write", pa.Write) &&
           resolveSymbol(library, "pa_stream_flush", pa.Flush) &&
           resolveSymbol(library, "pa_stream_cork", pa.Cork) &&
           resolveSymbol(library, "pa_stream_disconnect", pa.DisconnectStream) &&
           resolveSymbol(library, "pa_stream_unref", pa.UnrefStream) &&
           resolveSymbol(library, "pa_operation_unref", pa.UnrefOperation);
}

} // namespace

PulseLibrary::~PulseLibrary() {
    if (Handle) dlclose(Handle);
}

std::unique_ptr<const PulseLibrary> LoadPulse() {
    auto pa = std::make_unique<PulseLibrary>();
    pa->Handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!pa->Handle || !ResolveAll(pa->Handle, *pa)) return nullptr;
    return pa;
}
