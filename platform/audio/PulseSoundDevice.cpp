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
    PulseSoundDevice(std::unique_ptr<const PulseLibrary> library, const SDL_AudioSpec& wanted)
        : pa(std::move(library)), obtained(wanted) {
        obtained.silence = 0;
        obtained.size = Uint32(obtained.samples) * frameBytes();
    }
    ~PulseSoundDevice() override {
        if (loop) {
            pa->lock(loop);
            if (stream) {
                pa->disconnectStream(stream);
                pa->unrefStream(stream);
            }
            if (context) {
                pa->disconnect(context);
                pa->unrefContext(context);
            }
            pa->unlock(loop);
            // Joins the loop's thread.
            pa->stopMainLoop(loop);
            pa->freeMainLoop(loop);
        }
    }
    PulseSoundDevice(const PulseSoundDevice&) = delete;
    PulseSoundDevice& operator=(const PulseSoundDevice&) = delete;

    bool open(std::chrono::milliseconds held);
    const SDL_AudioSpec& format() const override { return obtained; }
    void start() override {
        pa->lock(loop);
        started = true;
        // Full before it plays, so that the first clip is heard from its start.
        fillAndWrite(pa->writableSize(stream));
        unref(pa->cork(stream, 0, nullptr, nullptr));
        uncorked = true;
        pa->unlock(loop);
    }
    bool sounding() const override { return !ended.load(std::memory_order_relaxed); }
    bool fillThreadNeedsRaising() const override { return false; }
    void dropHeldSound() override { dropHeld = true; }
    // What the stream writes right after dropping what the server holds reaches the sink only
    // after it has played on for a moment, and that much of the new clip is skipped: up to
    // 40 ms traced beside two compiler jobs. Before the stream plays nothing is skipped.
    bool cutMayLoseItsStart() const override { return uncorked; }
    // The server asks for more only once it has played some of what it holds: a cut is
    // handed over at once instead, a device buffer of it to begin with.
    void askNow() override {
        pa->lock(loop);
        if (started) fillAndWrite(std::max<std::size_t>(pa->writableSize(stream), obtained.size));
        pa->unlock(loop);
    }

private:
    Uint32 frameBytes() const { return Uint32(obtained.channels) * sizeof(std::int16_t); }
    bool connect(std::chrono::milliseconds held);
    void fillAndWrite(std::size_t bytes);
    void unref(pa_operation* operation) const {
        if (operation) pa->unrefOperation(operation);
    }
    bool broken() const;
    static void contextChanged(pa_context*, void* device);
    static void streamChanged(pa_stream*, void* device);
    static void writeWanted(pa_stream*, std::size_t bytes, void* device);
    static void timedOut(pa_mainloop_api*, pa_time_event*, const timeval*, void* device);

    const std::unique_ptr<const PulseLibrary> pa;
    SDL_AudioSpec obtained;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    // The loop's thread only, or under its lock.
    bool started = false;
    bool uncorked = false; // playing, from the end of start on
    bool openTimedOut = false;
    bool dropHeld = false;
    // The stream failed or lost its server: nothing will be heard on it again.
    std::atomic<bool> ended{false};
};

bool PulseSoundDevice::open(std::chrono::milliseconds held) {
    loop = pa->newMainLoop();
    if (!loop || pa->startMainLoop(loop) < 0) return false;
    pa->lock(loop);
    pa_mainloop_api* api = pa->mainLoopApi(loop);
    timeval deadline{};
    gettimeofday(&deadline, nullptr);
    deadline.tv_sec += OpenLimit.count();
    pa_time_event* timer = api->time_new(api, &deadline, &PulseSoundDevice::timedOut, this);
    bool open = connect(held);
    while (open && !openTimedOut && !broken() && pa->streamState(stream) != PA_STREAM_READY)
        pa->wait(loop);
    open = open && !broken() && pa->streamState(stream) == PA_STREAM_READY;
    if (timer) api->time_free(timer);
    pa->unlock(loop);
    return open;
}

// Under the loop's lock.
bool PulseSoundDevice::connect(std::chrono::milliseconds held) {
    pa_proplist* names = pa->newProperties();
    pa->setProperty(names, PA_PROP_APPLICATION_NAME, MixerApplicationName);
    pa->setProperty(names, PA_PROP_APPLICATION_ICON_NAME, MixerIconName);
    pa->setProperty(names, PA_PROP_MEDIA_ROLE, PulseAudioAccessibilityRole);
    context = pa->newContext(pa->mainLoopApi(loop), MixerApplicationName, names);
    if (context) {
        pa->setContextStateCallback(context, &PulseSoundDevice::contextChanged, this);
        // A server that is not running is not started for the voice.
        if (pa->connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            pa->freeProperties(names);
            return false;
        }
        while (!openTimedOut && pa->contextState(context) != PA_CONTEXT_READY &&
               PA_CONTEXT_IS_GOOD(pa->contextState(context)))
            pa->wait(loop);
    }
    if (!context || pa->contextState(context) != PA_CONTEXT_READY) {
        pa->freeProperties(names);
        return false;
    }
    pa->setProperty(names, PA_PROP_MEDIA_NAME, MixerStreamName);
    const pa_sample_spec format{PA_SAMPLE_S16NE, std::uint32_t(obtained.freq),
                                std::uint8_t(obtained.channels)};
    stream = pa->newStream(context, MixerStreamName, &format, nullptr, names);
    pa->freeProperties(names);
    if (!stream) return false;
    pa->setStreamStateCallback(stream, &PulseSoundDevice::streamChanged, this);
    pa->setWriteCallback(stream, &PulseSoundDevice::writeWanted, this);
    // The server holds held of the voice in all (its buffer and its sink's), and asks for more
    // a device buffer at a time; the stream starts corked and plays from Start.
    const std::uint32_t heldBytes =
        std::uint32_t(std::int64_t(obtained.freq) * held.count() / 1000 * frameBytes());
    const pa_buffer_attr buffer{.maxlength = std::uint32_t(-1),
                                .tlength = heldBytes,
                                .prebuf = std::uint32_t(-1),
                                .minreq = obtained.size,
                                .fragsize = std::uint32_t(-1)};
    const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    return pa->connectPlayback(stream, nullptr, &buffer, flags, nullptr, nullptr) == 0;
}

bool PulseSoundDevice::broken() const {
    return ended.load(std::memory_order_relaxed);
}

// On the loop's thread, or under its lock: hands the server as much as it asks for, from the
// fill function, dropping first what it holds of earlier sound where the fill function said so.
// The fill function is asked a device buffer at a time: one that could not take the player's
// lock plays on what it had, and a new clip then waits only for the next piece.
void PulseSoundDevice::fillAndWrite(std::size_t bytes) {
    bytes -= bytes % frameBytes();
    while (bytes > 0) {
        void* data = nullptr;
        std::size_t length = std::min<std::size_t>(bytes, obtained.size);
        if (pa->beginWrite(stream, &data, &length) < 0 || !data) return;
        length -= length % frameBytes();
        if (length == 0) return;
        obtained.callback(obtained.userdata, static_cast<Uint8*>(data), int(length));
        if (dropHeld) {
            dropHeld = false;
            unref(pa->flush(stream, nullptr, nullptr));
        }
        pa->write(stream, data, length, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= length;
    }
}

void PulseSoundDevice::contextChanged(pa_context* context, void* device) {
    auto* self = static_cast<PulseSoundDevice*>(device);
    if (!PA_CONTEXT_IS_GOOD(self->pa->contextState(context)))
        self->ended.store(true, std::memory_order_relaxed);
    self->pa->signal(self->loop, 0);
}

void PulseSoundDevice::streamChanged(pa_stream* stream, void* device) {
    auto* self = static_cast<PulseSoundDevice*>(device);
    if (!PA_STREAM_IS_GOOD(self->pa->streamState(stream)))
        self->ended.store(true, std::memory_order_relaxed);
    self->pa->signal(self->loop, 0);
}

void PulseSoundDevice::writeWanted(pa_stream*, std::size_t bytes, void* device) {
    auto* self = static_cast<PulseSoundDevice*>(device);
    if (self->started) self->fillAndWrite(bytes);
}

void PulseSoundDevice::timedOut(pa_mainloop_api*, pa_time_event*, const timeval*, void* device) {
    auto* self = static_cast<PulseSoundDevice*>(device);
    self->openTimedOut = true;
    self->pa->signal(self->loop, 0);
}

} // namespace

std::unique_ptr<SoundDevice> openPulseSoundDevice(std::unique_ptr<const PulseLibrary> pa,
                                                  const SDL_AudioSpec& wanted,
                                                  std::chrono::milliseconds held) {
    if (wanted.format != AUDIO_S16SYS || wanted.channels == 0) return nullptr;
    auto device = std::make_unique<PulseSoundDevice>(std::move(pa), wanted);
    if (!device->open(held)) return nullptr;
    return device;
}
