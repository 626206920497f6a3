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
    std::uint64_t Started = 0;             // clips whose first frames went to the device
    std::uint64_t Ended = 0;               // clips that played to their end
    std::uint64_t CutOff = 0;              // clips that a later request stopped while they sounded
    Clock::time_point LastStart;           // when the latest clip's first frames were handed over
    std::chrono::nanoseconds LastLength{}; // and that clip's playing time
    std::uint64_t Opened = 0;              // times the device was opened
    std::uint64_t Closed = 0;              // times it was closed again, idle or gone
    std::uint64_t Lost = 0;                // times it went away while open
    Clock::time_point LastSound;           // when the device was last handed a clip's frames
    Clock::time_point LastClose;           // when the device was last closed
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
    void Start();
    // Until Start, a request that does not wait is kept, not served: the device opens and
    // the clip is decoded only then. A waited request starts the thread as ever.
    void Hold();
    // Stops playing and closes the device; requests after this are silent. Waits at most
    // StopLimit for the audio thread, which a sound server that does not answer can hold in
    // closing the device for as long as it likes; false when the thread is still there, in which
    // case the player must not be destroyed: end the process without destructors (std::_Exit).
    bool Stop();

    void Play(const std::string& name, unsigned flags) override;

    PlaybackRecord Record() const;
    // Waits until condition holds for the record or timeout passes; false on timeout.
    bool WaitFor(const std::function<bool(const PlaybackRecord&)>& condition,
                 std::chrono::milliseconds timeout) const;
    // For a trace of the sound's timing: once each device has closed, report is given the
    // device's calls for data (the newest TracedCalls of them) on the player's own thread.
    // Set it before the first request.
    static constexpr std::size_t TracedCalls = 16384; // some three minutes of sound
    void ReportCallbacks(CallbackLog::Report report);
    // The sample format of the device open now, or else of the last one that was open;
    // nothing before a device has opened.
    std::optional<SDL_AudioSpec> DeviceFormat() const;

private:
    using Clock = PlaybackRecord::Clock;
    struct Request {
        std::string Name;
        QByteArray Wave;
        std::uint64_t Id = 0;
        bool Waited = false;
    };
    // The clip asked for; the callback reports its progress here when it takes the lock.
    struct Sounding {
        std::shared_ptr<const AudioClip> Clip;
        std::size_t Position = 0; // bytes handed to the device, as far as reported
        std::uint64_t Id = 0;
        bool Waited = false;
        bool AllHanded = false;
        bool CutsIn = false; // what the server still holds of earlier sound is dropped for it
    };
    // The latest clip that played out, and when the device took its last frames.
    struct Ending {
        std::uint64_t Id = 0;
        bool Waited = false;
        Clock::time_point At;
    };
    // What the device's callback is playing: its own, so that it can go on without the lock. It
    // changes only under the lock, and the callback never lets the last hold on a clip go.
    struct Feed {
        std::shared_ptr<const AudioClip> Clip;
        std::uint64_t Id = 0;
        std::size_t Position = 0;
        Clock::time_point StartedAt; // when its first frames went out, not yet reported
        bool StartToReport = false;
    };
    enum class DeviceState { Closed, Opening, Open };

    void StartLocked();
    void Run();
    void Serve(std::unique_lock<std::mutex>& lock);
    void OpenDevice(std::unique_lock<std::mutex>& lock);
    void CloseDevice(std::unique_lock<std::mutex>& lock);
    void WaitWhileSounding(std::unique_lock<std::mutex>& lock);
    void WaitWhileQuiet(std::unique_lock<std::mutex>& lock);
    void ConvertAgain(std::unique_lock<std::mutex>& lock);
    std::shared_ptr<const AudioClip> Decoded(const Request& request, const SDL_AudioSpec& format);
    void Finish(std::uint64_t id);
    void DropCurrent();
    bool CutsIn(const Request& request, Clock::time_point now) const;
    static void FillCallback(void* player, Uint8* stream, int length);
    void Fill(Uint8* stream, int length);
    void TakeOrders(Clock::time_point now);
    void Retire();
    void ReportProgress(Clock::time_point now);
    void ReportFillThread();

    mutable std::mutex Lock;
    mutable std::condition_variable Changed;
    std::thread Worker;
    bool WorkerEnded = false;
    bool Started = false;
    bool Held = false;
    bool Stopping = false;
    DeviceState State = DeviceState::Closed;
    // The last try to open a device failed, or the device went away: requests still try
    // again, but none waits.
    bool Unavailable = false;
    bool Gone = false; // the open device has stopped; the worker closes it
    std::optional<SDL_AudioSpec> Format;
    std::unique_ptr<SoundDevice> Device;
    Clock::time_point LastCall; // the device last asked for data
    std::uint64_t LatestId = 0;
    std::uint64_t DoneId = 0; // every request up to this one has ended or was cut off
    std::optional<Request> Pending;
    std::optional<Sounding> Current;
    std::optional<Ending> LastEnded;
    PlaybackRecord Played;
    Feed Playing;      // the device's callback only, and whoever opens the device before it runs
    Uint8 Silence = 0; // of the open device, set before it runs
    std::shared_ptr<const AudioClip> Retired; // let go of by the callback, freed by the worker
    // Clips converted for the open device, kept until it closes: converting a clip on every
    // key took processor time from the key's own paint, and kept for good they would take
    // several times their recorded size for as long as the program runs. Worker thread only.
    std::map<std::string, std::shared_ptr<const AudioClip>> Converted;
    // The request of the clip last converted for Current, and the format it was converted
    // for; worker thread only (the callback lets Current go, and must free nothing).
    Request CurrentSource;
    SDL_AudioSpec CurrentFormat{};
    // The thread that calls back on PipeWire is raised to real time by the worker: the
    // callback reports itself once per device (FillThreadToReport, set before the device runs,
    // then the callback's own), the worker raises it (ThreadToRaise, under the lock).
    bool FillThreadToReport = false;
    pid_t ThreadToRaise = 0;
    // Only while traced: noted by the callback, reported by the worker once the device closed.
    std::unique_ptr<CallbackLog> Calls;
    CallbackLog::Report CallsReport;
};

// The program's one audio player, made on first use and stopped at exit.
AudioPlayer& TheAudioPlayer();
