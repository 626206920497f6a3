#include "platform/audio/AudioPlayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDriverChoice.h"
#include "platform/audio/FillThreadPriority.h"
#include "platform/audio/ServerLatency.h"
#include "platform/audio/SoundResources.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include <malloc.h>
#include <unistd.h>

namespace {

// The device format asked for; SDL converts nothing itself, each clip is converted once for
// each device that plays it.
constexpr int WantedFrequency = 48000;
constexpr int WantedChannels = 2;
// Frames in the device's buffer (10.7 ms): the longest a request waits for the next callback.
// What carries the sound through a busy machine is what the server holds in hand
// (ServerLatency on the PulseAudio protocol); on PipeWire's own protocol it is the server's
// period, which this asks for, filled on PipeWire's real-time thread within the period.
// SDL hands its buffer over in the pieces the server asks for and calls back only once all of
// it is handed: with 60 ms in hand on PulseAudio, 1024 frames kept a clip waiting up to 32 ms,
// 512 at most 17.
constexpr Uint16 DeviceFrames = 512;

SDL_AudioSpec WantedFormat() {
    SDL_AudioSpec wanted{};
    wanted.freq = WantedFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = WantedChannels;
    wanted.samples = DeviceFrames;
    return wanted;
}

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

void AudioPlayer::ReportCallbacks(CallbackLog::Report report) {
    std::lock_guard lock(Lock);
    Calls = report ? std::make_unique<CallbackLog>(TracedCalls) : nullptr;
    CallsReport = std::move(report);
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

bool AudioPlayer::Stop() {
    std::thread worker;
    bool ended = false;
    {
        std::unique_lock lock(Lock);
        if (!Stopping) {
            Stopping = true;
            Pending.reset();
            Current.reset();
            DoneId = LatestId;
            Changed.notify_all();
        }
        worker = std::move(Worker);
        ended = !Started || Changed.wait_for(lock, StopLimit, [&] { return WorkerEnded; });
    }
    // A thread still closing the device goes on by itself; the process ends without waiting for it.
    if (worker.joinable()) ended ? worker.join() : worker.detach();
    return ended;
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
    Pending = Request{name, std::move(wave), id, !(flags & SoundAsync)};
    // Without a device the worker still tries to open one for the request, but a clip that
    // cannot be played holds nobody.
    if ((flags & SoundAsync) || Unavailable) return;
    // Nor does a device that does not open: a sound server that was stopped can keep a device
    // connecting to it for as long as it stays stopped.
    const Clock::time_point openBy = Clock::now() + StallLimit;
    while (DoneId < id) {
        if (State == DeviceState::Open)
            Changed.wait(lock);
        else if (Changed.wait_until(lock, openBy) == std::cv_status::timeout &&
                 State != DeviceState::Open)
            return;
    }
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
    std::lock_guard lock(Lock);
    WorkerEnded = true;
    Changed.notify_all();
}

// The worker sleeps on the condition variable throughout: it wakes for a request, for a
// clip's end, to close the device once idle, and while a clip sounds, to see that the
// device still asks for data. Nothing wakes it while the device is closed.
void AudioPlayer::Serve(std::unique_lock<std::mutex>& lock) {
    while (!Stopping) {
        if (ThreadToRaise) {
            const pid_t thread = std::exchange(ThreadToRaise, 0);
            lock.unlock();
            RaiseFillThread(thread);
            lock.lock();
        } else if (Retired) {
            std::shared_ptr<const AudioClip> spent = std::move(Retired);
            lock.unlock();
            spent.reset();
            lock.lock();
        } else if (Gone) {
            ++Played.Lost;
            CloseDevice(lock);
        } else if (Pending && State != DeviceState::Open && (Unavailable || !Format)) {
            // A device that may not open is tried before anything is converted for it.
            OpenDevice(lock);
        } else if (Pending) {
            // Converted for the open device's format, or, once it has closed for being idle,
            // for the format it had: the device opened again for the clip then carries it in
            // its first callbacks. The server asks at once for all it holds in hand, which
            // would otherwise be silence heard before the clip.
            const Request request = std::move(*Pending);
            Pending.reset();
            const SDL_AudioSpec format = *Format;
            lock.unlock();
            std::shared_ptr<const AudioClip> clip = Decoded(request, format);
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
            Current->Waited = request.Waited;
            Current->CutsIn = CutsIn(request, Clock::now());
            if (Current->CutsIn && State == DeviceState::Open) {
                // Only this thread closes the device, so it is still there unlocked.
                lock.unlock();
                Device->AskNow();
                lock.lock();
            }
            CurrentSource = request;
            CurrentFormat = format;
        } else if (Current && State != DeviceState::Open) {
            OpenDevice(lock);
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
    SDL_AudioSpec wanted = WantedFormat();
    wanted.callback = &AudioPlayer::FillCallback;
    wanted.userdata = this;
    std::unique_ptr<SoundDevice> device = OpenSoundDevice(wanted);
    lock.lock();
    Unavailable = !device;
    if (!device) {
        // No device means silence: whatever waits now gives up at once.
        State = DeviceState::Closed;
        Pending.reset();
        Current.reset();
        Finish(LatestId);
        // What was converted ahead for it is no use until a device opens.
        Converted.clear();
        CurrentSource = Request();
        return;
    }
    State = DeviceState::Open;
    const SDL_AudioSpec obtained = device->Format();
    SoundDevice& opened = *device;
    Device = std::move(device);
    // Clips converted for another format are no use on this device.
    if (Format && !SameFormat(*Format, obtained)) Converted.clear();
    Format = obtained;
    ++Played.Opened;
    LastCall = Played.LastSound = Clock::now();
    Playing = Feed();
    Silence = obtained.silence;
    FillThreadToReport = opened.FillThreadNeedsRaising();
    Changed.notify_all();
    if (Current && Current->Id == CurrentSource.Id && !SameFormat(CurrentFormat, obtained))
        ConvertAgain(lock);
    // SDL calls back under a lock of its own, which starting takes too. Only this thread
    // closes the device, so it is still there.
    lock.unlock();
    opened.Start();
    lock.lock();
}

// The clip of a request made while the device was closed was converted for the format the
// device had before; another device may have opened.
void AudioPlayer::ConvertAgain(std::unique_lock<std::mutex>& lock) {
    const SDL_AudioSpec format = *Format;
    lock.unlock();
    std::shared_ptr<const AudioClip> clip = Decoded(CurrentSource, format);
    lock.lock();
    if (!Current || Current->Id != CurrentSource.Id) return; // a newer request has ended it
    CurrentFormat = format;
    if (clip && !clip->Samples.empty())
        Current->Clip = std::move(clip);
    else
        DropCurrent();
}

void AudioPlayer::CloseDevice(std::unique_lock<std::mutex>& lock) {
    std::unique_ptr<SoundDevice> device = std::move(Device);
    State = DeviceState::Closed;
    Gone = false;
    ThreadToRaise = 0; // its thread ends with the device
    // Closing waits for the device's thread, and a sound server that does not answer may hold
    // it: nothing of the player is held meanwhile.
    lock.unlock();
    device.reset();
    lock.lock();
    std::shared_ptr<const AudioClip> last = std::move(Playing.Clip), spent = std::move(Retired);
    Playing = Feed();
    lock.unlock();
    last.reset();
    spent.reset();
    Converted.clear();
    CurrentSource = Request();
    if (Calls) CallsReport(Calls->TakeAll());
    // The clips have their own pages; the decoder's passing buffers came from the heap, which
    // keeps their pages unless asked to give them back.
    malloc_trim(0);
    lock.lock();
    ++Played.Closed;
    Played.LastClose = Clock::now();
    Changed.notify_all();
}

void AudioPlayer::WaitWhileSounding(std::unique_lock<std::mutex>& lock) {
    const bool changed = Changed.wait_until(lock, LastCall + StallLimit, [&] {
        return Stopping || Pending || Gone || !Current || Retired || ThreadToRaise;
    });
    if (changed || Clock::now() < LastCall + StallLimit) return;
    // The device has stopped asking for data: it is gone, and so is its clip.
    Gone = true;
    Unavailable = true;
    DropCurrent();
}

void AudioPlayer::WaitWhileQuiet(std::unique_lock<std::mutex>& lock) {
    const bool changed = Changed.wait_until(lock, Played.LastSound + IdleDelay, [&] {
        return Stopping || Pending || Gone || Retired || ThreadToRaise;
    });
    if (!changed) CloseDevice(lock);
}

std::shared_ptr<const AudioClip> AudioPlayer::Decoded(const Request& request,
                                                      const SDL_AudioSpec& format) {
    if (const auto kept = Converted.find(request.Name); kept != Converted.end())
        return kept->second;
    std::shared_ptr<const AudioClip> clip = DecodeClip(request.Wave, format);
    Converted.emplace(request.Name, clip);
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

// Each clip stops the sound before it: the server holds some of it still (ServerLatency on the
// PulseAudio protocol), and the clip of a key is heard at once in place of it. Only the next
// clip of a read-out, asked for as the waited clip before it has played out, is heard after it,
// so that no part of a read-out is lost.
bool AudioPlayer::CutsIn(const Request& request, Clock::time_point now) const {
    const bool follows = request.Waited && LastEnded && LastEnded->Waited &&
                         LastEnded->Id + 1 == request.Id && now < LastEnded->At + ServerLatency;
    return !follows;
}

void AudioPlayer::FillCallback(void* player, Uint8* stream, int length) {
    static_cast<AudioPlayer*>(player)->Fill(stream, length);
}

// Called on the device's thread (SDL's audio thread, or PipeWire's data thread) each time the
// device wants data; a late answer is a gap in the sound. So it never waits: it takes the lock only
// when it is free, and otherwise plays on what it has and reports at a later call. It allocates and
// frees nothing: the clip it lets go of is retired to the worker.
void AudioPlayer::Fill(Uint8* stream, int length) {
    const Clock::time_point now = Clock::now();
    if (Calls) Calls->Note({now, length});
    std::unique_lock lock(Lock, std::try_to_lock);
    if (lock.owns_lock()) TakeOrders(now);
    std::size_t written = 0;
    if (Playing.Clip) {
        const auto& samples = Playing.Clip->Samples;
        if (Playing.Position == 0) {
            Playing.StartedAt = now;
            Playing.StartToReport = true;
        }
        written = std::min(std::size_t(length), samples.size() - Playing.Position);
        std::memcpy(stream, samples.data() + Playing.Position, written);
        Playing.Position += written;
    }
    if (lock.owns_lock()) ReportProgress(now);
    std::memset(stream + written, Silence, std::size_t(length) - written);
}

// Takes the latest request, and ends the clip that has played out or was cut off.
void AudioPlayer::TakeOrders(Clock::time_point now) {
    LastCall = now;
    ReportFillThread();
    if (Device && !Device->Sounding()) {
        // A device may go on calling back, in time, after its sound server has ended:
        // nothing will be heard on it again.
        if (!Gone) {
            Gone = true;
            Unavailable = true;
            DropCurrent();
        }
        Retire();
        return;
    }
    const bool same = Current && Playing.Clip && Current->Id == Playing.Id;
    if (same && Playing.Position == Playing.Clip->Samples.size()) {
        // The device asks for more after taking the clip's last frames: it has played out.
        ReportProgress(now);
        ++Played.Ended;
        LastEnded = Ending{Current->Id, Current->Waited, now};
        Finish(Current->Id);
        Current.reset();
        Retire();
    } else if (!same) {
        Retire();
        if (Current) {
            Playing.Clip = Current->Clip;
            Playing.Id = Current->Id;
            if (Current->CutsIn && Device) Device->DropHeldSound();
        }
    }
}

// The clip the callback lets go of is freed by the worker, which wakes for it: freeing takes
// the allocator's locks, which the callback must not wait for. (Should the callback let go of
// two before the worker has woken, it frees the first itself.)
void AudioPlayer::Retire() {
    if (Playing.Clip) {
        Retired = std::move(Playing.Clip);
        Changed.notify_all();
    }
    Playing = Feed();
}

// SDL's PipeWire back end calls back on a thread loop of its own at the priority of any other
// work: the worker raises it, since asking RealtimeKit takes a D-Bus call the server's next
// request would not wait for.
void AudioPlayer::ReportFillThread() {
    if (!FillThreadToReport) return;
    FillThreadToReport = false;
    ThreadToRaise = gettid();
    Changed.notify_all();
}

void AudioPlayer::ReportProgress(Clock::time_point now) {
    if (!Current || !Playing.Clip || Current->Id != Playing.Id) return;
    if (Playing.StartToReport) {
        Playing.StartToReport = false;
        ++Played.Started;
        Played.LastStart = Playing.StartedAt;
        Played.LastLength = Playing.Clip->Length;
        Changed.notify_all();
    }
    Current->Position = Playing.Position;
    Current->AllHanded = Playing.Position == Playing.Clip->Samples.size();
    Played.LastSound = now;
}

AudioPlayer& TheAudioPlayer() {
    static AudioPlayer player;
    return player;
}
