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

SDL_AudioSpec wantedFormat() {
    SDL_AudioSpec wanted{};
    wanted.freq = WantedFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = WantedChannels;
    wanted.samples = DeviceFrames;
    return wanted;
}

bool sameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}
} // namespace

AudioPlayer::~AudioPlayer() {
    stop();
}

void AudioPlayer::start() {
    std::lock_guard lock(stateLock);
    held = false;
    startLocked();
}

void AudioPlayer::reportCallbacks(CallbackLog::Report report) {
    std::lock_guard lock(stateLock);
    calls = report ? std::make_unique<CallbackLog>(TracedCalls) : nullptr;
    callsReport = std::move(report);
}

void AudioPlayer::hold() {
    std::lock_guard lock(stateLock);
    held = true;
}

void AudioPlayer::startLocked() {
    if (started || stopping) return;
    started = true;
    workerThread = std::thread(&AudioPlayer::run, this);
}

bool AudioPlayer::stop() {
    std::thread worker;
    bool ended = false;
    {
        std::unique_lock lock(stateLock);
        if (!stopping) {
            stopping = true;
            pending.reset();
            current.reset();
            doneId = latestId;
            stateChanged.notify_all();
        }
        worker = std::move(workerThread);
        ended = !started || stateChanged.wait_for(lock, StopLimit, [&] { return workerEnded; });
    }
    // A thread still closing the device goes on by itself; the process ends without waiting for it.
    if (worker.joinable()) ended ? worker.join() : worker.detach();
    return ended;
}

void AudioPlayer::play(const std::string& name, unsigned flags) {
    QByteArray wave = (flags & SoundResource) ? findSoundResource(name) : QByteArray();
    std::unique_lock lock(stateLock);
    if (stopping) return;
    if (!held || !(flags & SoundAsync)) startLocked();
    const std::uint64_t id = ++latestId;
    // Every request first stops the clip still sounding, found or not.
    if (current && current->position > 0 && !current->allHanded) ++played.cutOff;
    current.reset();
    pending.reset();
    doneId = id - 1;
    stateChanged.notify_all();
    if (wave.isEmpty()) {
        doneId = id;
        return;
    }
    pending = Request{name, std::move(wave), id, !(flags & SoundAsync)};
    // Without a device the worker still tries to open one for the request, but a clip that
    // cannot be played holds nobody.
    if ((flags & SoundAsync) || unavailable) return;
    // Nor does a device that does not open: a sound server that was stopped can keep a device
    // connecting to it for as long as it stays stopped.
    const Clock::time_point openBy = Clock::now() + StallLimit;
    while (doneId < id) {
        if (state == DeviceState::Open)
            stateChanged.wait(lock);
        else if (stateChanged.wait_until(lock, openBy) == std::cv_status::timeout &&
                 state != DeviceState::Open)
            return;
    }
}

PlaybackRecord AudioPlayer::record() const {
    std::lock_guard lock(stateLock);
    return played;
}

bool AudioPlayer::waitFor(const std::function<bool(const PlaybackRecord&)>& condition,
                          std::chrono::milliseconds timeout) const {
    std::unique_lock lock(stateLock);
    return stateChanged.wait_for(lock, timeout, [&] { return condition(played); });
}

std::optional<SDL_AudioSpec> AudioPlayer::deviceFormat() const {
    std::lock_guard lock(stateLock);
    return openFormat;
}

void AudioPlayer::run() {
    {
        std::unique_lock lock(stateLock);
        // Opened before any request, so that the first finds it open; unused, it is closed
        // again once idle.
        if (!stopping) openDevice(lock);
        serve(lock);
        if (soundDevice) closeDevice(lock);
    }
    // SDL keeps its error text in storage of its own for each thread, and frees it by itself
    // only on threads that SDL started.
    SDL_TLSCleanup();
    std::lock_guard lock(stateLock);
    workerEnded = true;
    stateChanged.notify_all();
}

// The worker sleeps on the condition variable throughout: it wakes for a request, for a
// clip's end, to close the device once idle, and while a clip sounds, to see that the
// device still asks for data. Nothing wakes it while the device is closed.
void AudioPlayer::serve(std::unique_lock<std::mutex>& lock) {
    while (!stopping) {
        if (threadToRaise) {
            const pid_t thread = std::exchange(threadToRaise, 0);
            lock.unlock();
            raiseFillThread(thread);
            lock.lock();
        } else if (retired) {
            std::shared_ptr<const AudioClip> spent = std::move(retired);
            lock.unlock();
            spent.reset();
            lock.lock();
        } else if (gone) {
            ++played.lost;
            closeDevice(lock);
        } else if (pending && state != DeviceState::Open &&
                   (unavailable || !openFormat || openFirst)) {
            // A device that may not open is tried before anything is converted for it, and so
            // is one whose server starts it slower than a clip converts.
            openDevice(lock);
        } else if (pending) {
            // Converted for the open device's format, or, once it has closed for being idle,
            // for the format it had: the device opened again for the clip then carries it in
            // its first callbacks. The server asks at once for all it holds in hand, which
            // would otherwise be silence heard before the clip.
            const Request request = std::move(*pending);
            pending.reset();
            const SDL_AudioSpec format = *openFormat;
            lock.unlock();
            std::shared_ptr<const AudioClip> clip = decoded(request, format);
            lock.lock();
            if (request.id != latestId || stopping)
                continue; // a newer request has already ended this one
            if (!clip || clip->samples.empty()) {
                finish(request.id);
                continue;
            }
            current.emplace();
            current->clip = clip;
            current->id = request.id;
            current->waited = request.waited;
            current->cutsIn = cutsIn(request, Clock::now());
            if (current->cutsIn && state == DeviceState::Open) {
                // Only this thread closes the device, so it is still there unlocked.
                lock.unlock();
                soundDevice->askNow();
                lock.lock();
            }
            currentSource = request;
            currentFormat = format;
        } else if (current && state != DeviceState::Open) {
            openDevice(lock);
        } else if (current) {
            waitWhileSounding(lock);
        } else if (state == DeviceState::Open) {
            waitWhileQuiet(lock);
        } else {
            stateChanged.wait(lock, [&] { return stopping || pending; });
        }
    }
}

void AudioPlayer::openDevice(std::unique_lock<std::mutex>& lock) {
    state = DeviceState::Opening;
    lock.unlock();
    SDL_AudioSpec wanted = wantedFormat();
    wanted.callback = &AudioPlayer::fillCallback;
    wanted.userdata = this;
    std::unique_ptr<SoundDevice> device = openSoundDevice(wanted);
    lock.lock();
    unavailable = !device;
    if (!device) {
        // No device means silence: whatever waits now gives up at once.
        state = DeviceState::Closed;
        pending.reset();
        current.reset();
        finish(latestId);
        // What was converted ahead for it is no use until a device opens.
        converted.clear();
        currentSource = Request();
        return;
    }
    state = DeviceState::Open;
    const SDL_AudioSpec obtained = device->format();
    SoundDevice& opened = *device;
    soundDevice = std::move(device);
    // Clips converted for another format are no use on this device.
    if (openFormat && !sameFormat(*openFormat, obtained)) converted.clear();
    openFormat = obtained;
    openFirst = opened.openBeforeConverting();
    ++played.opened;
    lastCall = played.lastSound = Clock::now();
    playing = Feed();
    silence = obtained.silence;
    fillThreadToReport = opened.fillThreadNeedsRaising();
    stateChanged.notify_all();
    if (current && current->id == currentSource.id && !sameFormat(currentFormat, obtained))
        convertAgain(lock);
    // SDL calls back under a lock of its own, which starting takes too. Only this thread
    // closes the device, so it is still there.
    lock.unlock();
    opened.start();
    lock.lock();
}

// The clip of a request made while the device was closed was converted for the format the
// device had before; another device may have opened.
void AudioPlayer::convertAgain(std::unique_lock<std::mutex>& lock) {
    const SDL_AudioSpec format = *openFormat;
    lock.unlock();
    std::shared_ptr<const AudioClip> clip = decoded(currentSource, format);
    lock.lock();
    if (!current || current->id != currentSource.id) return; // a newer request has ended it
    currentFormat = format;
    if (clip && !clip->samples.empty())
        current->clip = std::move(clip);
    else
        dropCurrent();
}

void AudioPlayer::closeDevice(std::unique_lock<std::mutex>& lock) {
    std::unique_ptr<SoundDevice> device = std::move(soundDevice);
    state = DeviceState::Closed;
    gone = false;
    threadToRaise = 0; // its thread ends with the device
    // Closing waits for the device's thread, and a sound server that does not answer may hold
    // it: nothing of the player is held meanwhile.
    lock.unlock();
    device.reset();
    lock.lock();
    std::shared_ptr<const AudioClip> last = std::move(playing.clip), spent = std::move(retired);
    playing = Feed();
    lock.unlock();
    last.reset();
    spent.reset();
    converted.clear();
    currentSource = Request();
    if (calls) callsReport(calls->takeAll());
    // The clips have their own pages; the decoder's passing buffers came from the heap, which
    // keeps their pages unless asked to give them back.
    malloc_trim(0);
    lock.lock();
    ++played.closed;
    played.lastClose = Clock::now();
    stateChanged.notify_all();
}

void AudioPlayer::waitWhileSounding(std::unique_lock<std::mutex>& lock) {
    const bool changed = stateChanged.wait_until(lock, lastCall + StallLimit, [&] {
        return stopping || pending || gone || !current || retired || threadToRaise;
    });
    if (changed || Clock::now() < lastCall + StallLimit) return;
    // The device has stopped asking for data: it is gone, and so is its clip.
    gone = true;
    unavailable = true;
    dropCurrent();
}

void AudioPlayer::waitWhileQuiet(std::unique_lock<std::mutex>& lock) {
    const bool changed = stateChanged.wait_until(lock, played.lastSound + IdleDelay, [&] {
        return stopping || pending || gone || retired || threadToRaise;
    });
    if (!changed) closeDevice(lock);
}

std::shared_ptr<const AudioClip> AudioPlayer::decoded(const Request& request,
                                                      const SDL_AudioSpec& format) {
    if (const auto kept = converted.find(request.name); kept != converted.end())
        return kept->second;
    std::shared_ptr<const AudioClip> clip = decodeClip(request.wave, format);
    converted.emplace(request.name, clip);
    return clip;
}

void AudioPlayer::finish(std::uint64_t id) {
    doneId = std::max(doneId, id);
    stateChanged.notify_all();
}

void AudioPlayer::dropCurrent() {
    if (!current) return;
    finish(current->id);
    current.reset();
}

// Each clip stops the sound before it: the server holds some of it still (ServerLatency on the
// PulseAudio protocol), and the clip of a key is heard at once in place of it. Only the next
// clip of a read-out, asked for as the waited clip before it has played out, is heard after it,
// so that no part of a read-out is lost.
bool AudioPlayer::cutsIn(const Request& request, Clock::time_point now) const {
    const bool follows = request.waited && lastEnded && lastEnded->waited &&
                         lastEnded->id + 1 == request.id && now < lastEnded->at + ServerLatency;
    return !follows;
}

void AudioPlayer::fillCallback(void* player, Uint8* stream, int length) {
    static_cast<AudioPlayer*>(player)->fill(stream, length);
}

// Called on the device's thread (SDL's audio thread, or PipeWire's data thread) each time the
// device wants data; a late answer is a gap in the sound. So it never waits: it takes the lock only
// when it is free, and otherwise plays on what it has and reports at a later call. It allocates and
// frees nothing: the clip it lets go of is retired to the worker.
void AudioPlayer::fill(Uint8* stream, int length) {
    const Clock::time_point now = Clock::now();
    if (calls) calls->note({now, length});
    std::unique_lock lock(stateLock, std::try_to_lock);
    if (lock.owns_lock()) takeOrders(now);
    std::size_t written = 0;
    if (playing.clip) {
        const auto& samples = playing.clip->samples;
        written = std::min(std::size_t(length), samples.size() - playing.position);
        std::memcpy(stream, samples.data() + playing.position, written);
        playing.position += written;
    }
    if (lock.owns_lock()) reportProgress(now);
    std::memset(stream + written, silence, std::size_t(length) - written);
}

// Takes the latest request, and ends the clip that has played out or was cut off.
void AudioPlayer::takeOrders(Clock::time_point now) {
    lastCall = now;
    reportFillThread();
    if (soundDevice && !soundDevice->sounding()) {
        // A device may go on calling back, in time, after its sound server has ended:
        // nothing will be heard on it again.
        if (!gone) {
            gone = true;
            unavailable = true;
            dropCurrent();
        }
        retire();
        return;
    }
    const bool same = current && playing.clip && current->id == playing.id;
    if (same && playing.position == playing.clip->samples.size()) {
        // The device asks for more after taking the clip's last frames: it has played out.
        reportProgress(now);
        ++played.ended;
        lastEnded = Ending{current->id, current->waited, now};
        finish(current->id);
        current.reset();
        retire();
    } else if (!same) {
        retire();
        if (current) {
            const AudioClip& clip = *current->clip;
            playing.clip = current->clip;
            playing.id = current->id;
            // A clip that cuts in is heard from its sound: the silence a key's clip begins
            // with (12 ms) would only delay it. The next clip of a read-out keeps its own, and
            // with it the read-out's rhythm; so does a cut on a device that may not play the
            // first milliseconds of it, which the silence then covers.
            const bool skipLead =
                current->cutsIn && !(soundDevice && soundDevice->cutMayLoseItsStart());
            playing.position = skipLead ? clip.silentLead : 0;
            playing.length = skipLead ? clip.length - clip.silentLeadLength : clip.length;
            playing.startedAt = now; // its first frames go out in this call
            playing.startToReport = true;
            if (current->cutsIn && soundDevice) soundDevice->dropHeldSound();
        }
    }
}

// The clip the callback lets go of is freed by the worker, which wakes for it: freeing takes
// the allocator's locks, which the callback must not wait for. (Should the callback let go of
// two before the worker has woken, it frees the first itself.)
void AudioPlayer::retire() {
    if (playing.clip) {
        retired = std::move(playing.clip);
        stateChanged.notify_all();
    }
    playing = Feed();
}

// SDL's PipeWire back end calls back on a thread loop of its own at the priority of any other
// work: the worker raises it, since asking RealtimeKit takes a D-Bus call the server's next
// request would not wait for.
void AudioPlayer::reportFillThread() {
    if (!fillThreadToReport) return;
    fillThreadToReport = false;
    threadToRaise = gettid();
    stateChanged.notify_all();
}

void AudioPlayer::reportProgress(Clock::time_point now) {
    if (!current || !playing.clip || current->id != playing.id) return;
    if (playing.startToReport) {
        playing.startToReport = false;
        ++played.started;
        played.lastStart = playing.startedAt;
        played.lastLength = playing.length;
        stateChanged.notify_all();
    }
    current->position = playing.position;
    current->allHanded = playing.position == playing.clip->samples.size();
    played.lastSound = now;
}
