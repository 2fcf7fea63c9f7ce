// The platform's cue output on the session's sound server, without the game around it.
#include "cue_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <optional>

namespace {

// A 440 Hz tone of 0.3 s at half the full scale, in the game's usual format.
std::shared_ptr<const platform::PcmCue> Tone()
{
    auto cue = std::make_shared<platform::PcmCue>();
    cue->rate = 44100;
    cue->channels = 1;
    for (int i = 0; i < 44100 * 3 / 10; ++i)
        cue->samples.push_back(std::int16_t(16000 * std::sin(2 * std::numbers::pi * 440 * i / 44100)));
    return cue;
}

// What the output reported, from its own thread.
class Reports {
public:
    platform::CueOutput::Events events()
    {
        return {[this](std::uint64_t ticket) { note(ticket); }, [this] { note(0); }};
    }
    // The first report within `timeout`: the ticket that started, 0 for "unavailable".
    std::optional<std::uint64_t> first(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, timeout, [this] { return m_first.has_value(); });
        return m_first;
    }

private:
    void note(std::uint64_t ticket)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_first)
            m_first = ticket;
        m_changed.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::uint64_t> m_first;
};

// A cue handed over the moment the output is made: the server may take its time with the new
// stream (PulseAudio's null sink begins it up to two seconds later while nothing else plays or
// records), and the cue must neither be cut off while it waits nor be given up before it starts.
// No recording here: a recorder on the sink's monitor keeps the sink awake and hides the wait.
TEST(CueOutput, ACueOnANewStreamStartsHoweverLongTheServerTakes)
{
    Reports reports;
    const std::unique_ptr<platform::CueOutput> output = platform::CreateCueOutput(reports.events());
    output->play(Tone(), 7);
    EXPECT_EQ(reports.first(std::chrono::seconds(10)), std::optional<std::uint64_t>(7));
}

} // namespace
