#include "platform/audio/AudioPlayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundResources.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// The device format asked for; SDL converts nothing itself, the clips are converted once.
constexpr int WantedFrequency = 48000;
constexpr int WantedChannels = 2;
// Small enough that a clip starts within a few milliseconds of its request.
constexpr Uint16 DeviceFrames = 512;
// How long past a waited clip's length, counted from its request and again from its start,
// the player waits for a device that does not ask for data before it drops the clip, so
// that a stalled device never holds a waiting request for ever.
constexpr std::chrono::seconds StallAllowance{1};

} // namespace

AudioPlayer::~AudioPlayer() {
    Stop();
}

void AudioPlayer::Start() {
    std::lock_guard lock(Lock);
    Held = false;
    StartLocked();
}

void AudioPlayer::Hold() {
    std::lock_guard lock(Lock);
    Held = true;
}

void AudioPlayer::StartLocked() {
    if (Started || Stopping) return;
    Started = true;
    Worker = std::thread(&AudioPlayer::Run, this);
}

void AudioPlayer::Stop() {
    std::thread worker;
    {
        std::lock_guard lock(Lock);
        if (Stopping) return;
        Stopping = true;
        Pending.reset();
        Current.reset();
        DoneId = LatestId;
        worker = std::move(Worker);
    }
    Changed.notify_all();
    if (worker.joinable()) worker.join();
}

void AudioPlayer::Play(const std::string& name, unsigned flags) {
    QByteArray wave = (flags & SoundResource) ? FindSoundResource(name) : QByteArray();
    std::unique_lock lock(Lock);
    if (Stopping) return;
    if (!Held || !(flags & SoundAsync)) StartLocked();
    const std::uint64_t id = ++LatestId;
    // Every request first stops the clip still sounding, found or not.
    if (Current && Current->Position > 0 && !Current->AllHanded) ++Played.CutOff;
    Current.reset();
    Pending.reset();
    DoneId = id - 1;
    if (wave.isEmpty() || State == DeviceState::Missing) {
        DoneId = id;
        return;
    }
    Pending = Request{name, std::move(wave), id, !(flags & SoundAsync)};
    Changed.notify_all();
    if (flags & SoundAsync) return;
    Changed.wait(lock, [&] { return DoneId >= id; });
}

PlaybackRecord AudioPlayer::Record() const {
    std::lock_guard lock(Lock);
    return Played;
}

bool AudioPlayer::WaitFor(const std::function<bool(const PlaybackRecord&)>& condition,
                          std::chrono::milliseconds timeout) const {
    std::unique_lock lock(Lock);
    return Changed.wait_for(lock, timeout, [&] { return condition(Played); });
}

std::optional<SDL_AudioSpec> AudioPlayer::DeviceFormat() const {
    std::lock_guard lock(Lock);
    if (State != DeviceState::Open) return std::nullopt;
    return Format;
}

void AudioPlayer::Run() {
    OpenDevice();
    {
        std::unique_lock lock(Lock);
        Serve(lock);
    }
    if (Device) SDL_CloseAudioDevice(Device);
    if (AudioInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps its error text in storage of its own for each thread, and frees it by itself
    // only on threads that SDL started.
    SDL_TLSCleanup();
}

void AudioPlayer::OpenDevice() {
    // Audio brings up SDL's event subsystem, which would otherwise take SIGINT and SIGTERM
    // away from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_AudioSpec wanted{};
    wanted.freq = WantedFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = WantedChannels;
    wanted.samples = DeviceFrames;
    wanted.callback = &AudioPlayer::FillCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = 0;
    AudioInitialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (AudioInitialised)
        device =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                                    SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    {
        std::lock_guard lock(Lock);
        Device = device;
        Format = obtained;
        State = device ? DeviceState::Open : DeviceState::Missing;
        // No device means silence: whatever waits now gives up at once.
        if (!device) {
            Pending.reset();
            DoneId = LatestId;
        }
    }
    Changed.notify_all();
    if (device) SDL_PauseAudioDevice(device, 0);
}

void AudioPlayer::Serve(std::unique_lock<std::mutex>& lock) {
    while (!Stopping) {
        if (Pending) {
            const Request request = std::move(*Pending);
            Pending.reset();
            lock.unlock();
            std::shared_ptr<const AudioClip> clip = Decoded(request);
            lock.lock();
            if (request.Id != LatestId || Stopping)
                continue; // a newer request has already ended this one
            if (!clip || clip->Samples.empty()) {
                Finish(request.Id);
                continue;
            }
            Current.emplace();
            Current->Clip = clip;
            Current->Id = request.Id;
            if (request.Waited) Current->GiveUp = Clock::now() + clip->Length + StallAllowance;
            continue;
        }
        if (Current && Current->GiveUp) {
            const Clock::time_point giveUp = *Current->GiveUp;
            const auto changed = [&] {
                return Stopping || Pending || !Current || Current->GiveUp != giveUp;
            };
            if (!Changed.wait_until(lock, giveUp, changed)) {
                const std::uint64_t id = Current->Id;
                Current.reset();
                Finish(id);
            }
            continue;
        }
        Changed.wait(lock, [&] { return Stopping || Pending; });
    }
}

std::shared_ptr<const AudioClip> AudioPlayer::Decoded(const Request& request) {
    auto cached = Cache.find(request.Name);
    if (cached != Cache.end()) return cached->second;
    SDL_AudioSpec format;
    {
        std::lock_guard lock(Lock);
        format = Format;
    }
    std::shared_ptr<const AudioClip> clip = DecodeClip(request.Wave, format);
    Cache.emplace(request.Name, clip);
    return clip;
}

void AudioPlayer::Finish(std::uint64_t id) {
    DoneId = std::max(DoneId, id);
    Changed.notify_all();
}

void AudioPlayer::FillCallback(void* player, Uint8* stream, int length) {
    static_cast<AudioPlayer*>(player)->Fill(stream, length);
}

void AudioPlayer::Fill(Uint8* stream, int length) {
    std::lock_guard lock(Lock);
    std::size_t written = 0;
    if (Current && Current->AllHanded) {
        // The device asks for more after taking the clip's last frames: it has played out.
        ++Played.Ended;
        Finish(Current->Id);
        Current.reset();
    } else if (Current) {
        Sounding& sounding = *Current;
        const std::vector<std::uint8_t>& samples = sounding.Clip->Samples;
        if (sounding.Position == 0) {
            ++Played.Started;
            Played.LastStart = Clock::now();
            Played.LastLength = sounding.Clip->Length;
            if (sounding.GiveUp)
                sounding.GiveUp = Played.LastStart + sounding.Clip->Length + StallAllowance;
            Changed.notify_all();
        }
        written = std::min(std::size_t(length), samples.size() - sounding.Position);
        std::memcpy(stream, samples.data() + sounding.Position, written);
        sounding.Position += written;
        sounding.AllHanded = sounding.Position == samples.size();
    }
    std::memset(stream + written, Format.silence, std::size_t(length) - written);
}

AudioPlayer& TheAudioPlayer() {
    static AudioPlayer player;
    return player;
}
