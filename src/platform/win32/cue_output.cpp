// The cue output on Windows: the waveform-audio device (waveOut), driven by a thread of its own.
//
// The device is opened when the game asks the output to open, ahead of the first cue, and stays
// open while cues of one format follow each other. A new cue stops the one still playing
// (waveOutReset) and is written in its place. "Started" is told from the device's play
// position: once it has moved past the cue's start, the device has taken its first samples. A
// device that takes nothing for longer than the cue lasts plays nothing at all: no cue can sound.
//
// The system's fire-and-forget player (PlaySoundW with SND_ASYNC) cannot tell this: it answers
// as soon as it has queued the sound, before any device was opened, and says nothing when the
// device then fails.
#include "cue_output.h"

#include "win32util.h"

#include <mmsystem.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace platform {
namespace {

using namespace std::chrono_literals;

// How often the play position is looked at while a cue waits to start.
constexpr auto kPoll = 5ms;
// What the device may take beyond the cue's own length before it counts as silent.
constexpr auto kGrace = 1s;

WAVEFORMATEX formatOf(const PcmCue &cue)
{
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = cue.channels;
    format.nSamplesPerSec = cue.rate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(cue.channels * sizeof(std::int16_t));
    format.nAvgBytesPerSec = cue.rate * format.nBlockAlign;
    return format;
}

bool sameFormat(const WAVEFORMATEX &a, const WAVEFORMATEX &b)
{
    return a.nChannels == b.nChannels && a.nSamplesPerSec == b.nSamplesPerSec;
}

class WaveOutput final : public CueOutput {
public:
    explicit WaveOutput(Events events) : m_events(std::move(events)), m_thread([this] { run(); }) {}

    ~WaveOutput() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void open() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_probe = true;
        }
        m_wake.notify_one();
    }

    void play(std::shared_ptr<const PcmCue> cue, std::uint64_t ticket) override
    {
        if (!cue || cue->channels == 0 || cue->rate == 0 || cue->samples.empty())
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_next = Request{std::move(cue), ticket};
        }
        m_wake.notify_one();
    }

private:
    struct Request {
        std::shared_ptr<const PcmCue> cue;
        std::uint64_t ticket = 0;
    };

    // The cue on the device, and whether its start has been told.
    struct Playing {
        std::shared_ptr<const PcmCue> cue;
        std::uint64_t ticket = 0;
        WAVEHDR header = {};
        std::chrono::steady_clock::time_point silentAfter;
        bool told = false;
    };

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            // While a cue waits to start, look at the device often; otherwise sleep until asked.
            if (m_playing && !m_playing->told)
                m_wake.wait_for(lock, kPoll);
            else
                m_wake.wait(lock, [this] { return m_stopping || m_probe || m_next; });
            if (m_stopping)
                break;
            const bool probe = std::exchange(m_probe, false);
            std::optional<Request> next = std::exchange(m_next, std::nullopt);
            lock.unlock();
            if (probe)
                prepare();
            if (next)
                start(std::move(*next));
            else if (m_playing && !m_playing->told)
                watch();
            lock.lock();
        }
        lock.unlock();
        close();
    }

    // Opens the device ahead of the first cue, in the format the game's own cues have, so that the
    // first cue does not wait for the connection to the sound system.
    void prepare()
    {
        if (m_device)
            return;
        if (waveOutGetNumDevs() == 0 || !openDevice(formatOf(PcmCue{.rate = 44100, .channels = 1, .samples = {}})))
            unavailable();
    }

    bool openDevice(const WAVEFORMATEX &format)
    {
        HWAVEOUT device = nullptr;
        if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            return false;
        m_device = device;
        m_format = format;
        return true;
    }

    void start(Request request)
    {
        stop();
        const WAVEFORMATEX format = formatOf(*request.cue);
        if (m_device && !sameFormat(m_format, format))
            close();
        if (!m_device && !openDevice(format))
            return unavailable();
        auto playing = std::make_unique<Playing>();
        playing->cue = std::move(request.cue);
        playing->ticket = request.ticket;
        // The device only reads the samples.
        playing->header.lpData = reinterpret_cast<LPSTR>(const_cast<std::int16_t *>(playing->cue->samples.data()));
        playing->header.dwBufferLength = static_cast<DWORD>(playing->cue->samples.size() * sizeof(std::int16_t));
        const auto length = std::chrono::milliseconds(std::uint64_t(playing->cue->samples.size()) * 1000 /
                                                      (std::uint64_t(playing->cue->channels) * playing->cue->rate));
        playing->silentAfter = std::chrono::steady_clock::now() + length + kGrace;
        if (waveOutPrepareHeader(m_device, &playing->header, sizeof playing->header) != MMSYSERR_NOERROR)
            return unavailable();
        if (waveOutWrite(m_device, &playing->header, sizeof playing->header) != MMSYSERR_NOERROR) {
            waveOutUnprepareHeader(m_device, &playing->header, sizeof playing->header);
            return unavailable();
        }
        m_playing = std::move(playing);
        watch();
    }

    // Tells the start once the play position has moved, or the silence once it never did.
    void watch()
    {
        MMTIME position = {};
        position.wType = TIME_BYTES;
        if (waveOutGetPosition(m_device, &position, sizeof position) == MMSYSERR_NOERROR && position.wType == TIME_BYTES &&
            position.u.cb > 0) {
            m_playing->told = true;
            if (m_events.started)
                m_events.started(m_playing->ticket);
        } else if (std::chrono::steady_clock::now() > m_playing->silentAfter) {
            stop();
            unavailable();
        }
    }

    // Stops the cue on the device; the device stays open. A reset starts the position at 0 again.
    void stop()
    {
        if (!m_playing)
            return;
        waveOutReset(m_device);
        waveOutUnprepareHeader(m_device, &m_playing->header, sizeof m_playing->header);
        m_playing.reset();
    }

    void close()
    {
        stop();
        if (m_device)
            waveOutClose(m_device);
        m_device = nullptr;
    }

    void unavailable()
    {
        if (m_events.unavailable)
            m_events.unavailable();
    }

    const Events m_events;
    // Shared with the callers of open() and play().
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_probe = false;
    std::optional<Request> m_next;
    // The thread's own.
    HWAVEOUT m_device = nullptr;
    WAVEFORMATEX m_format = {};
    std::unique_ptr<Playing> m_playing;
    std::thread m_thread; // last: it starts once everything above is there
};

} // namespace

std::unique_ptr<CueOutput> CreateCueOutput(CueOutput::Events events)
{
    return std::make_unique<WaveOutput>(std::move(events));
}

} // namespace platform
