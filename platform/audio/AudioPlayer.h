#pragma once

#include "platform/audio/CallbackLog.h"
#include "platform/audio/SoundDevice.h"
#include "platform/audio/SoundService.h"

#include <QByteArray>

#include <SDL_audio.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <sys/types.h>

struct AudioClip;

// What the device has been handed so far, for tests and measurements.
struct PlaybackRecord {
    using Clock = std::chrono::steady_clock;
    std::uint64_t started = 0;             // clips whose first frames went to the device
    std::uint64_t ended = 0;               // clips that played to their end
    std::uint64_t cutOff = 0;              // clips that a later request stopped while they sounded
    Clock::time_point lastStart;           // when the latest clip's first frames were handed over
    std::chrono::nanoseconds lastLength{}; // and how long it plays from there
    std::uint64_t opened = 0;              // times the device was opened
    std::uint64_t closed = 0;              // times it was closed again, idle or gone
    std::uint64_t lost = 0;                // times it went away while open
    Clock::time_point lastSound;           // when the device was last handed a clip's frames
    Clock::time_point lastClose;           // when the device was last closed
};

// Plays sound resources on the sound server's default output (SoundDevice). A thread of its
// own opens the device and decodes clips, so no request waits for either; the device's own
// thread calls back for data.
// A waited request returns once the device has asked for more after taking the clip's end.
// The device is open only while there is sound: IdleDelay after the last clip it is closed,
// and the next request opens it again. A device that fails to open or goes away is silence
// that nothing waits for, until a later request opens one again.
class AudioPlayer final : public SoundService {
public:
    // Long enough to keep the device open while someone types a number or a calculation
    // (keys come every 0.2 to 0.5 s, their clips last 0.4 to 0.9 s), short enough that a
    // pause leaves no stream on the sound server and no audio thread running.
    static constexpr std::chrono::milliseconds IdleDelay{1500};
    // A device that asks for no data this long while a clip sounds has stopped for good;
    // real devices ask every few milliseconds.
    static constexpr std::chrono::milliseconds StallLimit{500};
    // Closing the window ends the process within a second, whatever the sound server does.
    static constexpr std::chrono::milliseconds StopLimit{500};

    AudioPlayer() = default;
    ~AudioPlayer() override;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Starts the audio thread and returns at once; does nothing once started or stopped.
    void start();
    // Until Start, a request that does not wait is kept, not served: the device opens and
    // the clip is decoded only then. A waited request starts the thread as ever.
    void hold();
    // Stops playing and closes the device; requests after this are silent. Waits at most
    // StopLimit for the audio thread, which a sound server that does not answer can hold in
    // closing the device for as long as it likes; false when the thread is still there, in which
    // case the player must not be destroyed: end the process without destructors (std::_Exit).
    bool stop();

    void play(const std::string& name, unsigned flags) override;

    PlaybackRecord record() const;
    // Waits until condition holds for the record or timeout passes; false on timeout.
    bool waitFor(const std::function<bool(const PlaybackRecord&)>& condition,
                 std::chrono::milliseconds timeout) const;
    // For a trace of the sound's timing: once each device has closed, report is given the
    // device's calls for data (the newest TracedCalls of them) on the player's own thread.
    // Set it before the first request.
    static constexpr std::size_t TracedCalls = 16384; // some three minutes of sound
    void reportCallbacks(CallbackLog::Report report);
    // The sample format of the device open now, or else of the last one that was open;
    // nothing before a device has opened.
    std::optional<SDL_AudioSpec> deviceFormat() const;

private:
    using Clock = PlaybackRecord::Clock;
    struct Request {
        std::string name;
        QByteArray wave;
        std::uint64_t id = 0;
        bool waited = false;
    };
    // The clip asked for; the callback reports its progress here when it takes the lock.
    struct Sounding {
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0; // bytes handed to the device, as far as reported
        std::uint64_t id = 0;
        bool waited = false;
        bool allHanded = false;
        // What the server still holds of earlier sound is dropped for it, and it starts at its
        // sound, its leading silence skipped.
        bool cutsIn = false;
    };
    // The latest clip that played out, and when the device took its last frames.
    struct Ending {
        std::uint64_t id = 0;
        bool waited = false;
        Clock::time_point at;
    };
    // What the device's callback is playing: its own, so that it can go on without the lock. It
    // changes only under the lock, and the callback never lets the last hold on a clip go.
    struct Feed {
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t id = 0;
        std::size_t position = 0;
        std::chrono::nanoseconds length{}; // of what is played of it, from where it started
        Clock::time_point startedAt;       // when its first frames went out, not yet reported
        bool startToReport = false;
    };
    enum class DeviceState { Closed, Opening, Open };

    void startLocked();
    void run();
    void serve(std::unique_lock<std::mutex>& lock);
    void openDevice(std::unique_lock<std::mutex>& lock);
    void closeDevice(std::unique_lock<std::mutex>& lock);
    void waitWhileSounding(std::unique_lock<std::mutex>& lock);
    void waitWhileQuiet(std::unique_lock<std::mutex>& lock);
    void convertAgain(std::unique_lock<std::mutex>& lock);
    std::shared_ptr<const AudioClip> decoded(const Request& request, const SDL_AudioSpec& format);
    void finish(std::uint64_t id);
    void dropCurrent();
    bool cutsIn(const Request& request, Clock::time_point now) const;
    static void fillCallback(void* player, Uint8* stream, int length);
    void fill(Uint8* stream, int length);
    void takeOrders(Clock::time_point now);
    void retire();
    void reportProgress(Clock::time_point now);
    void reportFillThread();

    mutable std::mutex stateLock;
    mutable std::condition_variable stateChanged;
    std::thread workerThread;
    bool workerEnded = false;
    bool started = false;
    bool held = false;
    bool stopping = false;
    DeviceState state = DeviceState::Closed;
    // The last try to open a device failed, or the device went away: requests still try
    // again, but none waits.
    bool unavailable = false;
    bool gone = false; // the open device has stopped; the worker closes it
    std::optional<SDL_AudioSpec> openFormat;
    // The last device to open is opened again before the next clip is converted
    // (SoundDevice::openBeforeConverting).
    bool openFirst = false;
    std::unique_ptr<SoundDevice> soundDevice;
    Clock::time_point lastCall; // the device last asked for data
    std::uint64_t latestId = 0;
    std::uint64_t doneId = 0; // every request up to this one has ended or was cut off
    std::optional<Request> pending;
    std::optional<Sounding> current;
    std::optional<Ending> lastEnded;
    PlaybackRecord played;
    Feed playing;      // the device's callback only, and whoever opens the device before it runs
    Uint8 silence = 0; // of the open device, set before it runs
    std::shared_ptr<const AudioClip> retired; // let go of by the callback, freed by the worker
    // Clips converted for the open device, kept until it closes: converting a clip on every
    // key took processor time from the key's own paint, and kept for good they would take
    // several times their recorded size for as long as the program runs. Worker thread only.
    std::map<std::string, std::shared_ptr<const AudioClip>> converted;
    // The request of the clip last converted for Current, and the format it was converted
    // for; worker thread only (the callback lets Current go, and must free nothing).
    Request currentSource;
    SDL_AudioSpec currentFormat{};
    // The thread that calls back on PipeWire is raised to real time by the worker: the
    // callback reports itself once per device (FillThreadToReport, set before the device runs,
    // then the callback's own), the worker raises it (ThreadToRaise, under the lock).
    bool fillThreadToReport = false;
    pid_t threadToRaise = 0;
    // Only while traced: noted by the callback, reported by the worker once the device closed.
    std::unique_ptr<CallbackLog> calls;
    CallbackLog::Report callsReport;
};
