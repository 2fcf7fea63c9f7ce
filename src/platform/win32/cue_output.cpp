// The cue output on Windows: the system's own asynchronous player (PlaySoundW) on a WAV image
// in memory. A new PlaySoundW stops the sound still playing, so a new cue cuts the old one. The
// player gives no word on when the first samples reach the device: a cue counts as started
// once the player has taken it.
#include "cue_output.h"

#include "win32util.h"

#include <mmsystem.h>

#include <cstring>
#include <mutex>

namespace platform {
namespace {

template <typename T>
void append(std::string &bytes, T value)
{
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof value);
}

// The cue as a whole RIFF WAVE file: 16-bit PCM.
std::string waveImage(const PcmCue &cue)
{
    const auto dataBytes = static_cast<std::uint32_t>(cue.samples.size() * sizeof(std::int16_t));
    const std::uint16_t blockAlign = cue.channels * sizeof(std::int16_t);
    std::string bytes = "RIFF";
    append<std::uint32_t>(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    append<std::uint32_t>(bytes, 16);
    append<std::uint16_t>(bytes, WAVE_FORMAT_PCM);
    append<std::uint16_t>(bytes, cue.channels);
    append<std::uint32_t>(bytes, cue.rate);
    append<std::uint32_t>(bytes, cue.rate * blockAlign);
    append<std::uint16_t>(bytes, blockAlign);
    append<std::uint16_t>(bytes, 16);
    bytes += "data";
    append<std::uint32_t>(bytes, dataBytes);
    bytes.append(reinterpret_cast<const char *>(cue.samples.data()), dataBytes);
    return bytes;
}

class PlaySoundOutput final : public CueOutput {
public:
    explicit PlaySoundOutput(Events events) : m_events(std::move(events)) {}

    ~PlaySoundOutput() override
    {
        // The image of the sound still playing must outlive it.
        PlaySoundW(nullptr, nullptr, 0);
    }

    void open() override
    {
        if (waveOutGetNumDevs() == 0 && m_events.unavailable)
            m_events.unavailable();
    }

    void play(std::shared_ptr<const PcmCue> cue, std::uint64_t ticket) override
    {
        if (!cue || cue->channels == 0 || cue->rate == 0)
            return;
        auto image = std::make_unique<const std::string>(waveImage(*cue));
        const std::lock_guard lock(m_mutex);
        const bool taken = PlaySoundW(reinterpret_cast<LPCWSTR>(image->data()), nullptr,
                                      SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
        // The old sound is stopped now: its image may go.
        m_playing = std::move(image);
        if (taken && m_events.started)
            m_events.started(ticket);
        else if (!taken && m_events.unavailable)
            m_events.unavailable();
    }

private:
    Events m_events;
    std::mutex m_mutex;
    std::unique_ptr<const std::string> m_playing;
};

} // namespace

std::unique_ptr<CueOutput> CreateCueOutput(CueOutput::Events events)
{
    return std::make_unique<PlaySoundOutput>(std::move(events));
}

} // namespace platform
