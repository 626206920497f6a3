#include "platform/audio/AudioPlayer.h"

#include "platform/audio/AlsaErrors.h"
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

bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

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
    Changed.notify_all();
    if (wave.isEmpty()) {
        DoneId = id;
        return;
    }
    Pending = Request{name, std::move(wave), id};
    // Without a device the worker still tries to open one for the request, but a clip that
    // cannot be played holds nobody.
    if ((flags & SoundAsync) || Unavailable) return;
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
    return Format;
}

void AudioPlayer::Run() {
    {
        std::unique_lock lock(Lock);
        // Opened before any request, so that the first finds it open; unused, it is closed
        // again once idle.
        if (!Stopping) OpenDevice(lock);
        Serve(lock);
        if (Device) CloseDevice(lock);
    }
    // SDL keeps its error text in storage of its own for each thread, and frees it by itself
    // only on threads that SDL started.
    SDL_TLSCleanup();
}

// The worker sleeps on the condition variable throughout: it wakes for a request, for a
// clip's end, to close the device once idle, and while a clip sounds, to see that the
// device still asks for data. Nothing wakes it while the device is closed.
void AudioPlayer::Serve(std::unique_lock<std::mutex>& lock) {
    while (!Stopping) {
        if (Gone) {
            ++Played.Lost;
            CloseDevice(lock);
        } else if (Pending && State != DeviceState::Open) {
            OpenDevice(lock);
        } else if (Pending) {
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
        } else if (Current) {
            WaitWhileSounding(lock);
        } else if (State == DeviceState::Open) {
            WaitWhileQuiet(lock);
        } else {
            Changed.wait(lock, [&] { return Stopping || Pending; });
        }
    }
}

void AudioPlayer::OpenDevice(std::unique_lock<std::mutex>& lock) {
    State = DeviceState::Opening;
    lock.unlock();
    // Audio brings up SDL's event subsystem, which would otherwise take SIGINT and SIGTERM
    // away from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenceAlsaErrors();
    SDL_AudioSpec wanted{};
    wanted.freq = WantedFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = WantedChannels;
    wanted.samples = DeviceFrames;
    wanted.callback = &AudioPlayer::FillCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                                    SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        // Left initialised, a back end may keep a thread of its own running: ALSA's wakes
        // ten times a second to look for new devices.
        if (!device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    lock.lock();
    Unavailable = !device;
    if (!device) {
        // No device means silence: whatever waits now gives up at once.
        State = DeviceState::Closed;
        Pending.reset();
        Finish(LatestId);
        return;
    }
    State = DeviceState::Open;
    Device = device;
    // Clips decoded for another format would play at the wrong rate.
    if (Format && !SameFormat(*Format, obtained)) Cache.clear();
    Format = obtained;
    ++Played.Opened;
    LastCall = Played.LastSound = Clock::now();
    Changed.notify_all();
    // SDL calls back under a lock of its own, which pausing takes too.
    lock.unlock();
    SDL_PauseAudioDevice(device, 0);
    lock.lock();
}

void AudioPlayer::CloseDevice(std::unique_lock<std::mutex>& lock) {
    const SDL_AudioDeviceID device = Device;
    Device = 0;
    State = DeviceState::Closed;
    Gone = false;
    // Closing waits for SDL's audio thread, which may be waiting for this lock in Fill.
    lock.unlock();
    SDL_CloseAudioDevice(device);
    // Only this ends the sound server's connection and the back end's own threads.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    lock.lock();
    ++Played.Closed;
    Played.LastClose = Clock::now();
    Changed.notify_all();
}

void AudioPlayer::WaitWhileSounding(std::unique_lock<std::mutex>& lock) {
    const bool changed = Changed.wait_until(
        lock, LastCall + StallLimit, [&] { return Stopping || Pending || Gone || !Current; });
    if (changed || Clock::now() < LastCall + StallLimit) return;
    // The device has stopped asking for data: it is gone, and so is its clip.
    Gone = true;
    Unavailable = true;
    DropCurrent();
}

void AudioPlayer::WaitWhileQuiet(std::unique_lock<std::mutex>& lock) {
    const bool changed = Changed.wait_until(lock, Played.LastSound + IdleDelay,
                                            [&] { return Stopping || Pending || Gone; });
    if (!changed) CloseDevice(lock);
}

std::shared_ptr<const AudioClip> AudioPlayer::Decoded(const Request& request) {
    auto cached = Cache.find(request.Name);
    if (cached != Cache.end()) return cached->second;
    SDL_AudioSpec format;
    {
        std::lock_guard lock(Lock);
        format = *Format;
    }
    std::shared_ptr<const AudioClip> clip = DecodeClip(request.Wave, format);
    Cache.emplace(request.Name, clip);
    return clip;
}

void AudioPlayer::Finish(std::uint64_t id) {
    DoneId = std::max(DoneId, id);
    Changed.notify_all();
}

void AudioPlayer::DropCurrent() {
    if (!Current) return;
    Finish(Current->Id);
    Current.reset();
}

void AudioPlayer::FillCallback(void* player, Uint8* stream, int length) {
    static_cast<AudioPlayer*>(player)->Fill(stream, length);
}

void AudioPlayer::Fill(Uint8* stream, int length) {
    std::lock_guard lock(Lock);
    const Clock::time_point now = Clock::now();
    LastCall = now;
    std::size_t written = 0;
    if (Device && SDL_GetAudioDeviceStatus(Device) != SDL_AUDIO_PLAYING) {
        // SDL goes on calling back, in time, for a device that has gone away (a sound
        // server that ended): nothing will be heard on it again.
        if (!Gone) {
            Gone = true;
            Unavailable = true;
            DropCurrent();
        }
    } else if (Current && Current->AllHanded) {
        // The device asks for more after taking the clip's last frames: it has played out.
        ++Played.Ended;
        Played.LastSound = now;
        Finish(Current->Id);
        Current.reset();
    } else if (Current) {
        Sounding& sounding = *Current;
        const std::vector<std::uint8_t>& samples = sounding.Clip->Samples;
        if (sounding.Position == 0) {
            ++Played.Started;
            Played.LastStart = now;
            Played.LastLength = sounding.Clip->Length;
            Changed.notify_all();
        }
        written = std::min(std::size_t(length), samples.size() - sounding.Position);
        std::memcpy(stream, samples.data() + sounding.Position, written);
        sounding.Position += written;
        sounding.AllHanded = sounding.Position == samples.size();
        Played.LastSound = now;
    }
    std::memset(stream + written, Format->silence, std::size_t(length) - written);
}

AudioPlayer& TheAudioPlayer() {
    static AudioPlayer player;
    return player;
}
