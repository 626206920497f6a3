#include "platform/audio/PipeWireSoundDevice.h"

#include "platform/audio/MixerIdentity.h"
#include "platform/audio/PipeWireLibrary.h"

#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// A server that has not taken the stream by then does not answer (a stopped server keeps
// its socket listening); the player's requests do not wait for it meanwhile.
constexpr std::chrono::nanoseconds OpenLimit = std::chrono::seconds(2);

// PipeWire's settings for clients that run real time: its data thread is raised (directly
// where allowed, otherwise through RealtimeKit). Its plain client settings leave it ordinary.
constexpr const char* RealTimeClientSettings = "client-rt.conf";

// What PipeWire may not play of a new stream: as much as it hands over in its first 10.7 ms
// (traced: one 512-frame period lost in most starts, up to two 256-frame periods).
constexpr std::uint64_t StartUnheardFrames = 512;

class PipeWireSoundDevice final : public SoundDevice {
public:
    PipeWireSoundDevice(std::unique_ptr<const PipeWireLibrary> library, const SDL_AudioSpec& wanted)
        : pw(std::move(library)), obtained(wanted) {
        obtained.silence = 0;
        obtained.size = Uint32(obtained.samples) * frameBytes();
        pw->init(nullptr, nullptr);
    }
    ~PipeWireSoundDevice() override {
        // Stopping joins the loop's thread; what follows ends the connection and the data
        // thread.
        if (loop) pw->stopThreadLoop(loop);
        if (stream) pw->destroyStream(stream);
        if (core) pw->disconnect(core);
        if (context) pw->destroyContext(context);
        if (loop) pw->destroyThreadLoop(loop);
        pw->deinit(); // before the library is unloaded
    }
    PipeWireSoundDevice(const PipeWireSoundDevice&) = delete;
    PipeWireSoundDevice& operator=(const PipeWireSoundDevice&) = delete;

    bool open();
    const SDL_AudioSpec& format() const override { return obtained; }
    void start() override {
        pw->lock(loop);
        pw->setActive(stream, true);
        pw->unlock(loop);
    }
    bool sounding() const override { return !ended.load(std::memory_order_relaxed); }
    // The real-time settings raise the data thread as far as the desktop allows, as the
    // player would, and higher.
    bool fillThreadNeedsRaising() const override { return false; }
    // From start the server takes 10 to 25 ms to link the stream and ask for its first period,
    // longer than converting a clip.
    bool openBeforeConverting() const override { return true; }

private:
    Uint32 frameBytes() const { return Uint32(obtained.channels) * sizeof(std::int16_t); }
    bool connect();
    static void stateChanged(void* device, pw_stream_state old, pw_stream_state state, const char*);
    static void process(void* device);

    const std::unique_ptr<const PipeWireLibrary> pw; // unloaded when the stream has gone
    SDL_AudioSpec obtained;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    pw_stream_events events{};
    spa_hook listener{};
    pw_stream_state state = PW_STREAM_STATE_UNCONNECTED; // under the loop's lock
    // Frames of silence still to hand over before the fill function is asked: the data thread
    // only. What a stream hands over in its first period or so after it starts is often not
    // heard (a new link to the sink), which the clips' own leading silence used to cover.
    std::uint64_t silenceToStart = StartUnheardFrames;
    // The stream failed or lost its server: nothing will be heard on it again.
    std::atomic<bool> ended{false};
};

spa_audio_info_raw sampleFormat(const SDL_AudioSpec& format) {
    spa_audio_info_raw raw{};
    raw.format = SPA_AUDIO_FORMAT_S16;
    raw.rate = std::uint32_t(format.freq);
    raw.channels = format.channels;
    if (format.channels == 1) {
        raw.position[0] = SPA_AUDIO_CHANNEL_MONO;
    } else if (format.channels == 2) {
        raw.position[0] = SPA_AUDIO_CHANNEL_FL;
        raw.position[1] = SPA_AUDIO_CHANNEL_FR;
    } else {
        raw.flags = SPA_AUDIO_FLAG_UNPOSITIONED;
    }
    return raw;
}

bool PipeWireSoundDevice::open() {
    loop = pw->newThreadLoop("ostavin-sound", nullptr);
    if (!loop) return false;
    pw->lock(loop);
    bool open = connect() && pw->startThreadLoop(loop) == 0;
    if (open) {
        timespec deadline{};
        pw->loopTime(loop, &deadline, OpenLimit.count());
        while (!ended &&
               (state == PW_STREAM_STATE_UNCONNECTED || state == PW_STREAM_STATE_CONNECTING))
            if (pw->waitUntil(loop, &deadline) != 0) break;
        open = state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING;
    }
    pw->unlock(loop);
    return open;
}

// Under the loop's lock, before its thread runs.
bool PipeWireSoundDevice::connect() {
    const spa_dict_item settings[] = {{PW_KEY_CONFIG_NAME, RealTimeClientSettings}};
    const spa_dict contextProperties{0, std::uint32_t(std::size(settings)), settings};
    context = pw->newContext(pw->threadLoopLoop(loop), pw->newProperties(&contextProperties), 0);
    if (!context) return false;
    core = pw->connect(context, nullptr, 0);
    if (!core) return false; // no server listens
    // The server's period follows what its streams ask for: the device's buffer. With the
    // stream's own rate given, and the stream processed as soon as it is there rather than once
    // linked, the first frames after an idle close go out some 20 ms sooner.
    const std::string latency =
        std::to_string(obtained.samples) + "/" + std::to_string(obtained.freq);
    const std::string rate = "1/" + std::to_string(obtained.freq);
    const spa_dict_item items[] = {
        {PW_KEY_MEDIA_TYPE, "Audio"},
        {PW_KEY_MEDIA_CATEGORY, "Playback"},
        {PW_KEY_MEDIA_ROLE, PipeWireAccessibilityRole},
        {PW_KEY_MEDIA_NAME, MixerStreamName},
        {PW_KEY_APP_NAME, MixerApplicationName},
        {PW_KEY_APP_ICON_NAME, MixerIconName},
        // PulseAudio's spelling, which mixers on PipeWire's PulseAudio service read.
        {"application.icon_name", MixerIconName},
        {PW_KEY_NODE_LATENCY, latency.c_str()},
        {PW_KEY_NODE_RATE, rate.c_str()},
        {PW_KEY_NODE_ALWAYS_PROCESS, "true"},
    };
    const spa_dict streamProperties{0, std::uint32_t(std::size(items)), items};
    stream = pw->newStream(core, MixerStreamName, pw->newProperties(&streamProperties));
    if (!stream) return false;
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = &PipeWireSoundDevice::stateChanged;
    events.process = &PipeWireSoundDevice::process;
    pw->addStreamListener(stream, &listener, &events, this);
    std::uint8_t podSpace[1024];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, podSpace, sizeof podSpace);
    spa_audio_info_raw raw = sampleFormat(obtained);
    const spa_pod* params[] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &raw)};
    // Called back on the data thread (RT_PROCESS), inactive until Start.
    const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_INACTIVE |
                                       PW_STREAM_FLAG_MAP_BUFFERS | PW_STREAM_FLAG_RT_PROCESS);
    return pw->connectStream(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params,
                             std::uint32_t(std::size(params))) >= 0;
}

// On the loop's thread. A stream whose server has gone falls back to unconnected.
void PipeWireSoundDevice::stateChanged(void* device, pw_stream_state old, pw_stream_state state,
                                       const char*) {
    auto* self = static_cast<PipeWireSoundDevice*>(device);
    self->state = state;
    if (state == PW_STREAM_STATE_ERROR ||
        (state == PW_STREAM_STATE_UNCONNECTED && old != PW_STREAM_STATE_UNCONNECTED))
        self->ended.store(true, std::memory_order_relaxed);
    self->pw->signal(self->loop, false);
}

// On PipeWire's data thread, once each period: fills one buffer with as many frames as the
// server asks for, and hands it back at once.
void PipeWireSoundDevice::process(void* device) {
    auto* self = static_cast<PipeWireSoundDevice*>(device);
    pw_buffer* buffer = self->pw->dequeueBuffer(self->stream);
    if (!buffer) return;
    spa_data& data = buffer->buffer->datas[0];
    if (data.data) {
        const Uint32 frameBytes = self->frameBytes();
        const std::uint64_t asked = buffer->requested ? buffer->requested : self->obtained.samples;
        const Uint32 frames = Uint32(std::min<std::uint64_t>(asked, data.maxsize / frameBytes));
        if (self->silenceToStart > 0) {
            std::memset(data.data, 0, std::size_t(frames) * frameBytes);
            self->silenceToStart -= std::min<std::uint64_t>(self->silenceToStart, frames);
        } else {
            self->obtained.callback(self->obtained.userdata, static_cast<Uint8*>(data.data),
                                    int(frames * frameBytes));
        }
        data.chunk->offset = 0;
        data.chunk->stride = std::int32_t(frameBytes);
        data.chunk->size = frames * frameBytes;
    }
    self->pw->queueBuffer(self->stream, buffer);
}

} // namespace

std::unique_ptr<SoundDevice> openPipeWireSoundDevice(std::unique_ptr<const PipeWireLibrary> pw,
                                                     const SDL_AudioSpec& wanted) {
    if (wanted.format != AUDIO_S16SYS || wanted.channels == 0) return nullptr;
    auto device = std::make_unique<PipeWireSoundDevice>(std::move(pw), wanted);
    if (!device->open()) return nullptr;
    return device;
}
