#include "platform/audio/PulseLibrary.h"

#include <dlfcn.h>

namespace {

template <class Function> bool Resolve(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

// Every function is looked up before any is called, as for libpipewire.
bool ResolveAll(void* library, PulseLibrary& pa) {
    return Resolve(library, "pa_threaded_mainloop_new", pa.NewMainLoop) &&
           Resolve(library, "pa_threaded_mainloop_free", pa.FreeMainLoop) &&
           Resolve(library, "pa_threaded_mainloop_start", pa.StartMainLoop) &&
           Resolve(library, "pa_threaded_mainloop_stop", pa.StopMainLoop) &&
           Resolve(library, "pa_threaded_mainloop_lock", pa.Lock) &&
           Resolve(library, "pa_threaded_mainloop_unlock", pa.Unlock) &&
           Resolve(library, "pa_threaded_mainloop_wait", pa.Wait) &&
           Resolve(library, "pa_threaded_mainloop_signal", pa.Signal) &&
           Resolve(library, "pa_threaded_mainloop_get_api", pa.MainLoopApi) &&
           Resolve(library, "pa_proplist_new", pa.NewProperties) &&
           Resolve(library, "pa_proplist_sets", pa.SetProperty) &&
           Resolve(library, "pa_proplist_free", pa.FreeProperties) &&
           Resolve(library, "pa_context_new_with_proplist", pa.NewContext) &&
           Resolve(library, "pa_context_set_state_callback", pa.SetContextStateCallback) &&
           Resolve(library, "pa_context_connect", pa.Connect) &&
           Resolve(library, "pa_context_get_state", pa.ContextState) &&
           Resolve(library, "pa_context_disconnect", pa.Disconnect) &&
           Resolve(library, "pa_context_unref", pa.UnrefContext) &&
           Resolve(library, "pa_stream_new_with_proplist", pa.NewStream) &&
           Resolve(library, "pa_stream_set_state_callback", pa.SetStreamStateCallback) &&
           Resolve(library, "pa_stream_set_write_callback", pa.SetWriteCallback) &&
           Resolve(library, "pa_stream_connect_playback", pa.ConnectPlayback) &&
           Resolve(library, "pa_stream_get_state", pa.StreamState) &&
           Resolve(library, "pa_stream_writable_size", pa.WritableSize) &&
           Resolve(library, "pa_stream_begin_write", pa.BeginWrite) &&
           Resolve(library, "pa_stream_write", pa.Write) &&
           Resolve(library, "pa_stream_flush", pa.Flush) &&
           Resolve(library, "pa_stream_cork", pa.Cork) &&
           Resolve(library, "pa_stream_disconnect", pa.DisconnectStream) &&
           Resolve(library, "pa_stream_unref", pa.UnrefStream) &&
           Resolve(library, "pa_operation_unref", pa.UnrefOperation);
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
