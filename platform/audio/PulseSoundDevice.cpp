#include "platform/audio/PulseSoundDevice.h"

#include "platform/audio/MixerIdentity.h"
#include "platform/audio/PulseLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

#include <sys/time.h>

namespace {

// A server that has not taken the stream by then does not answer (a stopped server keeps its
// socket listening); the player's requests do not wait for it meanwhile.
constexpr std::chrono::seconds OpenLimit{2};

class PulseSoundDevice final : public SoundDevice {
public:
    PulseSoundDevice(std::unique_ptr<const PulseLibrary> pa, const SDL_AudioSpec& wanted)
        : Pa(std::move(pa)), Obtained(wanted) {
        Obtained.silence = 0;
        Obtained.size = Uint32(Obtained.samples) * FrameBytes();
    }
    ~PulseSoundDevice() override {
        if (Loop) {
            Pa->Lock(Loop);
            if (Stream) {
                Pa->DisconnectStream(Stream);
                Pa->UnrefStream(Stream);
            }
            if (Context) {
                Pa->Disconnect(Context);
                Pa->UnrefContext(Context);
            }
            Pa->Unlock(Loop);
            // Joins the loop's thread.
            Pa->StopMainLoop(Loop);
            Pa->FreeMainLoop(Loop);
        }
    }
    PulseSoundDevice(const PulseSoundDevice&) = delete;
    PulseSoundDevice& operator=(const PulseSoundDevice&) = delete;

    bool Open(std::chrono::milliseconds held);
    const SDL_AudioSpec& Format() const override { return Obtained; }
    void Start() override {
        Pa->Lock(Loop);
        Started = true;
        // Full before it plays, so that the first clip is heard from its start.
        FillAndWrite(Pa->WritableSize(Stream));
        Unref(Pa->Cork(Stream, 0, nullptr, nullptr));
        Pa->Unlock(Loop);
    }
    bool Sounding() const override { return !Ended.load(std::memory_order_relaxed); }
    bool FillThreadNeedsRaising() const override { return false; }
    void DropHeldSound() override { DropHeld = true; }
    // The server asks for more only once it has played some of what it holds: a cut is
    // handed over at once instead, a device buffer of it to begin with.
    void AskNow() override {
        Pa->Lock(Loop);
        if (Started) FillAndWrite(std::max<std::size_t>(Pa->WritableSize(Stream), Obtained.size));
        Pa->Unlock(Loop);
    }

private:
    Uint32 FrameBytes() const { return Uint32(Obtained.channels) * sizeof(std::int16_t); }
    bool Connect(std::chrono::milliseconds held);
    void FillAndWrite(std::size_t bytes);
    void Unref(pa_operation* operation) const {
        if (operation) Pa->UnrefOperation(operation);
    }
    bool Broken() const;
    static void ContextChanged(pa_context*, void* device);
    static void StreamChanged(pa_stream*, void* device);
    static void WriteWanted(pa_stream*, std::size_t bytes, void* device);
    static void TimedOut(pa_mainloop_api*, pa_time_event*, const timeval*, void* device);

    const std::unique_ptr<const PulseLibrary> Pa;
    SDL_AudioSpec Obtained;
    pa_threaded_mainloop* Loop = nullptr;
    pa_context* Context = nullptr;
    pa_stream* Stream = nullptr;
    // The loop's thread only, or under its lock.
    bool Started = false;
    bool OpenTimedOut = false;
    bool DropHeld = false;
    // The stream failed or lost its server: nothing will be heard on it again.
    std::atomic<bool> Ended{false};
};

bool PulseSoundDevice::Open(std::chrono::milliseconds held) {
    Loop = Pa->NewMainLoop();
    if (!Loop || Pa->StartMainLoop(Loop) < 0) return false;
    Pa->Lock(Loop);
    pa_mainloop_api* api = Pa->MainLoopApi(Loop);
    timeval deadline{};
    gettimeofday(&deadline, nullptr);
    deadline.tv_sec += OpenLimit.count();
    pa_time_event* timer = api->time_new(api, &deadline, &PulseSoundDevice::TimedOut, this);
    bool open = Connect(held);
    while (open && !OpenTimedOut && !Broken() && Pa->StreamState(Stream) != PA_STREAM_READY)
        Pa->Wait(Loop);
    open = open && !Broken() && Pa->StreamState(Stream) == PA_STREAM_READY;
    if (timer) api->time_free(timer);
    Pa->Unlock(Loop);
    return open;
}

// Under the loop's lock.
bool PulseSoundDevice::Connect(std::chrono::milliseconds held) {
    pa_proplist* names = Pa->NewProperties();
    Pa->SetProperty(names, PA_PROP_APPLICATION_NAME, MixerApplicationName);
    Pa->SetProperty(names, PA_PROP_APPLICATION_ICON_NAME, MixerIconName);
    Pa->SetProperty(names, PA_PROP_MEDIA_ROLE, PulseAudioAccessibilityRole);
    Context = Pa->NewContext(Pa->MainLoopApi(Loop), MixerApplicationName, names);
    if (Context) {
        Pa->SetContextStateCallback(Context, &PulseSoundDevice::ContextChanged, this);
        // A server that is not running is not started for the voice.
        if (Pa->Connect(Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            Pa->FreeProperties(names);
            return false;
        }
        while (!OpenTimedOut && Pa->ContextState(Context) != PA_CONTEXT_READY &&
               PA_CONTEXT_IS_GOOD(Pa->ContextState(Context)))
            Pa->Wait(Loop);
    }
    if (!Context || Pa->ContextState(Context) != PA_CONTEXT_READY) {
        Pa->FreeProperties(names);
        return false;
    }
    Pa->SetProperty(names, PA_PROP_MEDIA_NAME, MixerStreamName);
    const pa_sample_spec format{PA_SAMPLE_S16NE, std::uint32_t(Obtained.freq),
                                std::uint8_t(Obtained.channels)};
    Stream = Pa->NewStream(Context, MixerStreamName, &format, nullptr, names);
    Pa->FreeProperties(names);
    if (!Stream) return false;
    Pa->SetStreamStateCallback(Stream, &PulseSoundDevice::StreamChanged, this);
    Pa->SetWriteCallback(Stream, &PulseSoundDevice::WriteWanted, this);
    // The server holds held of the voice in all (its buffer and its sink's), and asks for more
    // a device buffer at a time; the stream starts corked and plays from Start.
    const std::uint32_t heldBytes =
        std::uint32_t(std::int64_t(Obtained.freq) * held.count() / 1000 * FrameBytes());
    const pa_buffer_attr buffer{.maxlength = std::uint32_t(-1),
                                .tlength = heldBytes,
                                .prebuf = std::uint32_t(-1),
                                .minreq = Obtained.size,
                                .fragsize = std::uint32_t(-1)};
    const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    return Pa->ConnectPlayback(Stream, nullptr, &buffer, flags, nullptr, nullptr) == 0;
}

bool PulseSoundDevice::Broken() const {
    return Ended.load(std::memory_order_relaxed);
}

// On the loop's thread, or under its lock: hands the server as much as it asks for, from the
// fill function, dropping first what it holds of earlier sound where the fill function said so.
// The fill function is asked a device buffer at a time: one that could not take the player's
// lock plays on what it had, and a new clip then waits only for the next piece.
void PulseSoundDevice::FillAndWrite(std::size_t bytes) {
    bytes -= bytes % FrameBytes();
    while (bytes > 0) {
        void* data = nullptr;
        std::size_t length = std::min<std::size_t>(bytes, Obtained.size);
        if (Pa->BeginWrite(Stream, &data, &length) < 0 || !data) return;
        length -= length % FrameBytes();
        if (length == 0) return;
        Obtained.callback(Obtained.userdata, static_cast<Uint8*>(data), int(length));
        if (DropHeld) {
            DropHeld = false;
            Unref(Pa->Flush(Stream, nullptr, nullptr));
        }
        Pa->Write(Stream, data, length, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= length;
    }
}

void PulseSoundDevice::ContextChanged(pa_context* context, void* device) {
    auto* self = static_cast<PulseSoundDevice*>(device);
    if (!PA_CONTEXT_IS_GOOD(self->Pa->ContextState(context)))
        self->Ended.store(true, std::memory_order_relaxed);
    self->Pa->Signal(self->Loop, 0);
}

void PulseSoundDevice::StreamChanged(pa_stream* stream, void* device) {
    auto* self = static_cast<PulseSoundDevice*>(device);
    if (!PA_STREAM_IS_GOOD(self->Pa->StreamState(stream)))
        self->Ended.store(true, std::memory_order_relaxed);
    self->Pa->Signal(self->Loop, 0);
}

void PulseSoundDevice::WriteWanted(pa_stream*, std::size_t bytes, void* device) {
    auto* self = static_cast<PulseSoundDevice*>(device);
    if (self->Started) self->FillAndWrite(bytes);
}

void PulseSoundDevice::TimedOut(pa_mainloop_api*, pa_time_event*, const timeval*, void* device) {
    auto* self = static_cast<PulseSoundDevice*>(device);
    self->OpenTimedOut = true;
    self->Pa->Signal(self->Loop, 0);
}

} // namespace

std::unique_ptr<SoundDevice> OpenPulseSoundDevice(std::unique_ptr<const PulseLibrary> pa,
                                                  const SDL_AudioSpec& wanted,
                                                  std::chrono::milliseconds held) {
    if (wanted.format != AUDIO_S16SYS || wanted.channels == 0) return nullptr;
    auto device = std::make_unique<PulseSoundDevice>(std::move(pa), wanted);
    if (!device->Open(held)) return nullptr;
    return device;
}
