// The cue output on the desktop's sound server (PulseAudio, or PipeWire speaking its protocol).
//
// One playback stream stays connected. A cue is written at the stream's read position
// (PA_SEEK_RELATIVE_ON_READ), so it replaces whatever of the cue before has not been played yet
// and the server plays it within its own latency; the stream never waits to fill up first
// (prebuf 0). The stream is corked a while after the last cue has ended, so that an idle game
// keeps no sound card awake.
//
// "Started" is told from the server's read and write positions: right after a cue is written,
// the write position minus the cue's length is where the cue begins; once the read position has
// passed it, the cue has been taken. A cue cut off by the next one started if the read position
// had moved on between the two writes.
//
// When the server goes away, or is not there yet, the output connects again by itself, first
// after half a second and then less and less often, up to every 8 s; once connected, the stream
// is made ready again ahead of the next cue, as at the start. So the first cue after the server
// came back meets a ready stream, not a new one that the server may begin late. A cue asked for
// while there is no server tries at once, and is told as unavailable as soon as that fails.
// Nothing wakes while connected and idle: the retry's timer is only armed after a failure.
//
// libpulse itself is loaded by the first open() or play(); a machine without it has no output.
//
// Everything below runs under the threaded main loop's lock, on its thread or in play()/open().
#include "cue_output.h"

#include "pulse_library.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace platform {
namespace {

constexpr pa_usec_t TargetLatencyUs = 20'000;
constexpr pa_usec_t PollUs = 2'000;          // how often the read position is asked while a cue waits
// A stalled server starts nothing, but a sink may take its time with a new stream: PulseAudio's
// null sink plays a stream's first cue up to two seconds after the stream was made.
constexpr pa_usec_t WatchForUs = 5'000'000;
constexpr pa_usec_t IdleAfterCueUs = 1'000'000;
// After a failure: the wait before the next try, doubled after each failed one, up to the last.
constexpr pa_usec_t FirstRetryUs = 500'000;
constexpr pa_usec_t LastRetryUs = 8'000'000;
// The stream is made ready in the format of the game's own cues, so the first cue need not wait.
constexpr pa_sample_spec UsualFormat{PA_SAMPLE_S16LE, 44100, 1};

class PulseCueOutput final : public CueOutput {
public:
    explicit PulseCueOutput(Events events) : m_events(std::move(events)) {}
    ~PulseCueOutput() override;

    void open() override;
    void play(std::shared_ptr<const PcmCue> cue, std::uint64_t ticket) override;

private:
    struct Watch {
        std::uint64_t ticket;
        std::int64_t bytes;
        std::optional<std::int64_t> start; // the cue's first byte in the stream
        bool taken = false;      // the server's read position has passed the start
        bool unknowable = false; // the next cue came before the server told where this one began
    };

    class Locked {
    public:
        Locked(const pulse::Library &pa, pa_threaded_mainloop *loop) : m_pa(pa), m_loop(loop)
        {
            m_pa.pa_threaded_mainloop_lock(m_loop);
        }
        ~Locked() { m_pa.pa_threaded_mainloop_unlock(m_loop); }
        Locked(const Locked &) = delete;
        Locked &operator=(const Locked &) = delete;

    private:
        const pulse::Library &m_pa;
        pa_threaded_mainloop *m_loop;
    };

    bool startLoop();
    void connectContext();
    void contextStateChanged();
    void playPending();
    void makeStream(const pa_sample_spec &format);
    void streamStateChanged();
    void write(const PcmCue &cue, std::uint64_t ticket);
    void askPositions();
    void positionsArrived(std::uint64_t writeCount);
    void pollLater();
    void corkLater(pa_usec_t afterUs);
    void dropStream();
    void disconnect();
    void fail();
    void retryLater();
    // Most requests are sent and forgotten: their answer changes nothing here.
    void forget(pa_operation *operation) const;

    Events m_events;
    const pulse::Library *m_pa = nullptr; // loaded with the main loop's start
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_sample_spec m_format{};
    pa_time_event *m_poll = nullptr;
    pa_time_event *m_cork = nullptr;
    pa_time_event *m_retry = nullptr; // armed only while there is no connection
    pa_usec_t m_retryAfterUs = FirstRetryUs;
    std::shared_ptr<const PcmCue> m_pending;
    std::uint64_t m_pendingTicket = 0;
    std::deque<Watch> m_watches;
    std::deque<std::uint64_t> m_questions; // for each position request on its way: the writes before it
    std::uint64_t m_writes = 0; // cues written to the stream so far
    pa_usec_t m_watchUntil = 0; // when the last cue written is given up if it has not started
};

PulseCueOutput::~PulseCueOutput()
{
    if (!m_loop)
        return;
    {
        const Locked lock(*m_pa, m_loop);
        disconnect();
        if (m_retry)
            m_pa->pa_threaded_mainloop_get_api(m_loop)->time_free(m_retry);
    }
    m_pa->pa_threaded_mainloop_stop(m_loop);
    m_pa->pa_threaded_mainloop_free(m_loop);
}

bool PulseCueOutput::startLoop()
{
    if (m_loop)
        return true;
    m_pa = pulse::Loaded();
    if (!m_pa)
        return false;
    m_loop = m_pa->pa_threaded_mainloop_new();
    if (m_loop && m_pa->pa_threaded_mainloop_start(m_loop) == 0)
        return true;
    if (m_loop)
        m_pa->pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    return false;
}

void PulseCueOutput::open()
{
    if (!startLoop()) {
        m_events.unavailable();
        return;
    }
    const Locked lock(*m_pa, m_loop);
    if (!m_context)
        connectContext();
}

void PulseCueOutput::play(std::shared_ptr<const PcmCue> cue, std::uint64_t ticket)
{
    if (!startLoop()) {
        m_events.unavailable();
        return;
    }
    const Locked lock(*m_pa, m_loop);
    m_pending = std::move(cue);
    m_pendingTicket = ticket;
    if (!m_context)
        connectContext();
    else if (m_pa->pa_context_get_state(m_context) == PA_CONTEXT_READY)
        playPending();
}

void PulseCueOutput::connectContext()
{
    pa_proplist *properties = m_pa->pa_proplist_new();
    m_pa->pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Lexomat");
    m_pa->pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    m_context = m_pa->pa_context_new_with_proplist(m_pa->pa_threaded_mainloop_get_api(m_loop), "Lexomat", properties);
    m_pa->pa_proplist_free(properties);
    if (!m_context) {
        fail();
        return;
    }
    m_pa->pa_context_set_state_callback(
        m_context, [](pa_context *, void *self) { static_cast<PulseCueOutput *>(self)->contextStateChanged(); },
        this);
    // Never start a sound server of our own: the desktop's is the one the player hears.
    if (m_pa->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        fail();
}

void PulseCueOutput::contextStateChanged()
{
    switch (m_pa->pa_context_get_state(m_context)) {
    case PA_CONTEXT_READY:
        if (m_pending)
            playPending();
        else if (!m_stream)
            makeStream(UsualFormat);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        fail();
        break;
    default:
        break;
    }
}

void PulseCueOutput::playPending()
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, m_pending->rate, m_pending->channels};
    if (!m_stream || !m_pa->pa_sample_spec_equal(&format, &m_format)) {
        makeStream(format);
        return; // written once the stream is ready
    }
    if (m_pa->pa_stream_get_state(m_stream) != PA_STREAM_READY)
        return;
    const std::shared_ptr<const PcmCue> cue = std::move(m_pending);
    write(*cue, m_pendingTicket);
}

void PulseCueOutput::makeStream(const pa_sample_spec &format)
{
    dropStream();
    m_format = format;
    m_stream = m_pa->pa_stream_new(m_context, "Klänge", &format, nullptr);
    if (!m_stream) {
        fail();
        return;
    }
    m_pa->pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *self) { static_cast<PulseCueOutput *>(self)->streamStateChanged(); }, this);
    const pa_buffer_attr buffer{
        .maxlength = std::uint32_t(-1),
        .tlength = std::uint32_t(m_pa->pa_usec_to_bytes(TargetLatencyUs, &format)),
        .prebuf = 0, // play what is there at once, and never stop to refill
        .minreq = std::uint32_t(-1),
        .fragsize = std::uint32_t(-1),
    };
    if (m_pa->pa_stream_connect_playback(m_stream, nullptr, &buffer,
                                   pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED), nullptr,
                                   nullptr) < 0)
        fail();
}

void PulseCueOutput::streamStateChanged()
{
    switch (m_pa->pa_stream_get_state(m_stream)) {
    case PA_STREAM_READY:
        m_retryAfterUs = FirstRetryUs; // the server works again: a new failure is tried again soon
        if (m_pending)
            playPending();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        fail();
        break;
    default:
        break;
    }
}

void PulseCueOutput::write(const PcmCue &cue, std::uint64_t ticket)
{
    const auto bytes = std::int64_t(cue.samples.size() * sizeof(std::int16_t));
    forget(m_pa->pa_stream_cork(m_stream, 0, nullptr, nullptr));
    if (m_pa->pa_stream_write(m_stream, cue.samples.data(), std::size_t(bytes), nullptr, 0, PA_SEEK_RELATIVE_ON_READ) < 0) {
        fail();
        return;
    }
    ++m_writes;
    m_watches.push_back({ticket, bytes, std::nullopt, false, false});
    m_watchUntil = m_pa->pa_rtclock_now() + WatchForUs;
    askPositions();
    const auto frames = cue.samples.size() / std::max<std::size_t>(1, cue.channels);
    corkLater(pa_usec_t(frames) * 1'000'000 / std::max<std::uint32_t>(1, cue.rate) + IdleAfterCueUs);
}

void PulseCueOutput::askPositions()
{
    const auto answered = [](pa_stream *stream, int success, void *self) {
        auto *output = static_cast<PulseCueOutput *>(self);
        // An answer for a stream dropped since is of no interest, and its question is gone.
        if (stream != output->m_stream || output->m_questions.empty())
            return;
        const std::uint64_t writeCount = output->m_questions.front();
        output->m_questions.pop_front();
        if (success)
            output->positionsArrived(writeCount);
    };
    if (pa_operation *operation = m_pa->pa_stream_update_timing_info(m_stream, answered, this)) {
        m_pa->pa_operation_unref(operation);
        m_questions.push_back(m_writes);
    }
}

void PulseCueOutput::positionsArrived(std::uint64_t writeCount)
{
    const pa_timing_info *timing = m_pa->pa_stream_get_timing_info(m_stream);
    if (!timing)
        return;
    // The server answers in order: this answer follows write number `writeCount` and no later
    // one, unless a later write reached it first; then the write position is no longer this
    // cue's, which was cut within one round trip.
    if (const std::uint64_t newer = m_writes - writeCount; newer < m_watches.size()) {
        Watch &written = m_watches[m_watches.size() - 1 - std::size_t(newer)];
        if (timing->write_index_corrupt) {
            written.unknowable = !written.start;
        } else {
            if (!written.start)
                written.start = timing->write_index - written.bytes;
            written.taken = written.taken || timing->read_index > *written.start;
        }
    }

    while (!m_watches.empty()) {
        const Watch &first = m_watches.front();
        if (!first.taken) {
            if (m_watches.size() == 1 || (!first.start && !first.unknowable))
                break; // still waiting for the server
            // Cut by the next cue: it sounded if the read position moved on between the two writes.
            const Watch &next = m_watches[1];
            if (first.start && !next.start && !next.unknowable)
                break;
            if (!first.start || !next.start || *next.start <= *first.start) {
                m_watches.pop_front();
                continue;
            }
        }
        m_events.started(first.ticket);
        m_watches.pop_front();
    }
    if (!m_watches.empty())
        pollLater();
}

void PulseCueOutput::pollLater()
{
    if (m_pa->pa_rtclock_now() > m_watchUntil) {
        m_watches.clear();
        return;
    }
    const auto ask = [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self) {
        auto *output = static_cast<PulseCueOutput *>(self);
        if (output->m_stream && !output->m_watches.empty())
            output->askPositions();
    };
    if (!m_poll)
        m_poll = m_pa->pa_context_rttime_new(m_context, m_pa->pa_rtclock_now() + PollUs, ask, this);
    else
        m_pa->pa_context_rttime_restart(m_context, m_poll, m_pa->pa_rtclock_now() + PollUs);
}

void PulseCueOutput::corkLater(pa_usec_t afterUs)
{
    const auto cork = [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self) {
        auto *output = static_cast<PulseCueOutput *>(self);
        // A cue the server has not begun yet is not cut off: it may still start late.
        if (!output->m_watches.empty()) {
            output->corkLater(IdleAfterCueUs);
            return;
        }
        if (output->m_stream && output->m_pa->pa_stream_get_state(output->m_stream) == PA_STREAM_READY)
            output->forget(output->m_pa->pa_stream_cork(output->m_stream, 1, nullptr, nullptr));
    };
    if (!m_cork)
        m_cork = m_pa->pa_context_rttime_new(m_context, m_pa->pa_rtclock_now() + afterUs, cork, this);
    else
        m_pa->pa_context_rttime_restart(m_context, m_cork, m_pa->pa_rtclock_now() + afterUs);
}

void PulseCueOutput::dropStream()
{
    m_watches.clear();
    m_questions.clear();
    if (!m_stream)
        return;
    m_pa->pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    m_pa->pa_stream_disconnect(m_stream);
    m_pa->pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void PulseCueOutput::disconnect()
{
    dropStream();
    m_pending.reset();
    for (pa_time_event **timer : {&m_poll, &m_cork}) {
        if (*timer)
            m_pa->pa_threaded_mainloop_get_api(m_loop)->time_free(*timer);
        *timer = nullptr;
    }
    if (m_context) {
        m_pa->pa_context_set_state_callback(m_context, nullptr, nullptr);
        m_pa->pa_context_disconnect(m_context);
        m_pa->pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseCueOutput::forget(pa_operation *operation) const
{
    if (operation)
        m_pa->pa_operation_unref(operation);
}

void PulseCueOutput::fail()
{
    disconnect();
    m_events.unavailable();
    retryLater();
}

void PulseCueOutput::retryLater()
{
    const auto retry = [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self) {
        auto *output = static_cast<PulseCueOutput *>(self);
        if (!output->m_context) // a play() may have connected since
            output->connectContext();
    };
    timeval at{};
    m_pa->pa_timeval_add(m_pa->pa_gettimeofday(&at), m_retryAfterUs);
    m_retryAfterUs = std::min(2 * m_retryAfterUs, LastRetryUs);
    // The timer fires once per arming, and a failed try arms it again.
    pa_mainloop_api *api = m_pa->pa_threaded_mainloop_get_api(m_loop);
    if (!m_retry)
        m_retry = api->time_new(api, &at, retry, this);
    else
        api->time_restart(m_retry, &at);
}

} // namespace

std::unique_ptr<CueOutput> CreateCueOutput(CueOutput::Events events)
{
    return std::make_unique<PulseCueOutput>(std::move(events));
}

} // namespace platform
