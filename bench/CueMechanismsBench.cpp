// The ways a cue can be played on this desktop, side by side: how many of the cues asked for are
// heard, how soon, how long the asking call blocks, and what opening the mechanism costs. Each
// plays the same schedule of marker cues (tones after 10 ms of silence, see MarkerCues.h):
// gaps of 30 ms to 1.2 s, a 6 s pause in the middle, so cues cut running ones and also come after
// a long quiet. The recording of the sink tells what was heard.
//
//   bench_cue_mechanisms [CUES]       (default 40; run under scripts/display-session)
//
// Built only where Qt Multimedia and libcanberra are installed (qt6-multimedia-dev,
// libcanberra-dev, libcanberra-pulse): the game itself needs neither.
#include "MarkerCues.h"
#include "SinkRecorder.h"
#include "cue_output.h"

#include "WavFormat.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QMutex>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <canberra.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// How early the recording's clock may run: the null sink renders a block ahead of its clock.
constexpr double ClockSlackMs = 40;

// A cue is named by its index in MarkerCues::Files(), the same for every mechanism. Construction
// opens the mechanism and destruction shuts it down, so Run() can time the one and choose the
// moment of the other.
struct Mechanism {
    virtual ~Mechanism() = default;
    virtual void play(int cue) = 0;
};

// As the game played cues before: one sound effect per file, the running one stopped.
class SoundEffects final : public Mechanism {
public:
    explicit SoundEffects(const QStringList &paths)
    {
        for (const QString &path : paths) {
            m_effects.push_back(std::make_unique<QSoundEffect>());
            m_effects.back()->setSource(QUrl::fromLocalFile(path));
        }
    }
    void play(int cue) override
    {
        // Stopping first also matters when the same effect is asked for again: its play() then
        // begins at the start of the file.
        if (m_current)
            m_current->stop();
        m_current = m_effects[std::size_t(cue)].get();
        m_current->play();
    }

private:
    std::vector<std::unique_ptr<QSoundEffect>> m_effects;
    // Points into m_effects and owns nothing; null until the first cue.
    QSoundEffect *m_current = nullptr;
};

// A Qt audio sink kept open on a thread of its own, pulling the running cue, then silence.
class KeptOpenSink final : public Mechanism {
public:
    explicit KeptOpenSink(std::vector<QByteArray> pcm) : m_feed(std::move(pcm))
    {
        m_feed.open(QIODevice::ReadOnly);
        m_thread.start();
        // The sink is created, served and deleted on m_thread, so m_owner has to live there before
        // the call below is queued to it. The blocking call returns only once the sink has
        // started, which puts the whole opening into the time Run() measures.
        m_owner.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_owner,
            [this] {
                QAudioFormat format;
                format.setSampleRate(44100);
                format.setChannelCount(1);
                format.setSampleFormat(QAudioFormat::Int16);
                m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, &m_owner);
                m_sink->setBufferSize(44100 * 2 / 10); // 100 ms; much less and the stream stalls
                m_sink->start(&m_feed);
            },
            Qt::BlockingQueuedConnection);
    }
    ~KeptOpenSink() override
    {
        // The sink goes first, on its own thread and while that thread's event loop still runs;
        // after quit() nobody would serve this blocking call and it would wait forever. It also
        // has to be gone before m_feed, from which it pulls.
        QMetaObject::invokeMethod(&m_owner, [this] { delete m_sink; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    void play(int cue) override { m_feed.start(cue); }

private:
    // The endless source behind the sink. play() sets the cue from the bench's thread while the
    // sink pulls through readData(), so m_mutex guards m_cue and m_at together; a read between the
    // two writes would start a new cue at the old one's offset.
    class Feed final : public QIODevice {
    public:
        explicit Feed(std::vector<QByteArray> pcm) : m_pcm(std::move(pcm)) {}
        void start(int cue)
        {
            const QMutexLocker lock(&m_mutex);
            m_cue = cue;
            m_at = 0;
        }
        bool isSequential() const override { return true; }
        // A constant amount, so the device never looks empty between cues.
        qint64 bytesAvailable() const override { return 1 << 20; }

    protected:
        // Fills the whole request whatever is playing, so the stream never ends. With 1000 bytes
        // of the cue left and 4096 asked for, 1000 are copied, 3096 are zeroed and m_cue goes back
        // to -1; the next reads are pure silence until start() is called.
        qint64 readData(char *data, qint64 len) override
        {
            const QMutexLocker lock(&m_mutex);
            qint64 n = 0;
            if (m_cue >= 0) {
                const QByteArray &pcm = m_pcm[std::size_t(m_cue)];
                n = std::min(len, pcm.size() - m_at);
                std::memcpy(data, pcm.constData() + m_at, std::size_t(n));
                m_at += n;
                if (m_at >= pcm.size())
                    m_cue = -1;
            }
            std::memset(data + n, 0, std::size_t(len - n));
            return len;
        }
        qint64 writeData(const char *, qint64) override { return -1; }

    private:
        std::vector<QByteArray> m_pcm;
        QMutex m_mutex;
        // -1 while no cue is running.
        int m_cue = -1;
        qint64 m_at = 0;
    };

    Feed m_feed;
    QThread m_thread;
    QObject m_owner;
    QAudioSink *m_sink = nullptr;
};

// The desktop's event sounds: samples cached in the sound server, the running one cancelled.
class EventSounds final : public Mechanism {
public:
    explicit EventSounds(const QStringList &paths) : m_paths(paths)
    {
        ca_context_create(&m_context);
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Lexomat", nullptr);
        ca_context_open(m_context);
        // Each sample is handed over under its event id before the first cue, so this cost falls
        // into the opening time and not into the first play().
        for (int i = 0; i < paths.size(); ++i)
            ca_context_cache(m_context, CA_PROP_EVENT_ID, eventId(i).c_str(), CA_PROP_MEDIA_FILENAME,
                             m_paths[i].toUtf8().constData(), nullptr);
    }
    ~EventSounds() override { ca_context_destroy(m_context); }
    void play(int cue) override
    {
        // m_id is the id of the latest cue, and each cue gets a fresh one, so the cancel can only
        // hit that one. Before the first cue it is 1, which no sound has used; the first cue is
        // played as 2.
        ca_context_cancel(m_context, m_id);
        ++m_id;
        ca_context_play(m_context, m_id, CA_PROP_EVENT_ID, eventId(cue).c_str(), CA_PROP_MEDIA_FILENAME,
                        m_paths[cue].toUtf8().constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    }

private:
    static std::string eventId(int cue) { return "lexomat-cue-" + std::to_string(cue); }
    QStringList m_paths;
    ca_context *m_context = nullptr;
    std::uint32_t m_id = 1;
};

// The game's own output.
class GameOutput final : public Mechanism {
public:
    explicit GameOutput(const std::vector<QByteArray> &files)
    {
        // Decoded once here, so that play() only passes on a shared pointer and no decoding counts
        // in the call time.
        for (const QByteArray &file : files)
            m_cues.push_back(std::make_shared<const platform::PcmCue>(*DecodePcmWav(file)));
        // Both callbacks do nothing: what was heard is read from the recording, not from what the
        // output reports.
        m_output = platform::CreateCueOutput({[](std::uint64_t) {}, [] {}});
        m_output->open();
    }
    void play(int cue) override { m_output->play(m_cues[std::size_t(cue)], ++m_ticket); }

private:
    std::vector<std::shared_ptr<const platform::PcmCue>> m_cues;
    std::unique_ptr<platform::CueOutput> m_output;
    std::uint64_t m_ticket = 0;
};

// Resident memory of this process in KB, or -1 without a VmRSS line. The number follows the six
// characters of "VmRSS:"; stol skips the blanks before it and stops at the unit.
long RssKb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Waits without sleeping through: events are processed because the sound effects live on this
// thread, and the recording is read so that its clock stays fresh.
void Idle(double ms, SinkRecorder &recorder)
{
    const double until = SinkRecorder::Now() + ms;
    while (SinkRecorder::Now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        recorder.size();
        QThread::msleep(2);
    }
}

// Nearest rank on a sorted copy: of 40 values, p 0.5 gives index 20 and p 0.95 gives index 37.
// With no values it gives -1, which in the table means that nothing was heard.
double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5))];
}

// Measures one mechanism and prints its row. It takes a factory, not a finished object, because
// the recording must be running and the memory noted before the mechanism is opened.
void Run(const char *name, const std::function<std::unique_ptr<Mechanism>()> &make, int count,
         const QStringList &names)
{
    SinkRecorder recorder;
    if (!recorder.start()) {
        std::fprintf(stderr, "bench_cue_mechanisms: no recording\n");
        std::exit(1);
    }
    // Onsets are searched from here on, so their byte offsets count from this point and need it
    // added back before msAt().
    const qsizetype from = recorder.size();
    const long rssBefore = RssKb();
    const double opening = SinkRecorder::Now();
    std::unique_ptr<Mechanism> mechanism = make();
    const double openMs = SinkRecorder::Now() - opening;
    Idle(500, recorder);

    static constexpr int Gaps[] = {800, 50, 600, 50, 50, 1000, 200, 50, 400, 120, 700, 30};
    std::vector<std::pair<double, int>> asked;
    std::vector<double> callMs;
    for (int i = 0; i < count; ++i) {
        // Runs 0, 3, 1, 4, 2, then 1, 4, 2, 0, 3 and so on. Two cues in a row always differ, so
        // the name of an onset tells a cue from its neighbour.
        const int cue = (i * 3 + i / 5) % 5;
        // Taken before the call, so the time play() blocks is part of the latency as well.
        const double at = SinkRecorder::Now();
        mechanism->play(cue);
        callMs.push_back(SinkRecorder::Now() - at);
        asked.emplace_back(at, cue);
        Idle(i == count / 2 ? 6000 : Gaps[i % std::size(Gaps)], recorder);
    }
    // Read while the mechanism still exists, as its destruction could give memory back.
    const long rssAfter = RssKb();
    Idle(1000, recorder);
    mechanism.reset();

    // Each cue asked for is heard when its own onset follows, before the next cue's could.
    const std::vector<MarkerCues::Onset> onsets = MarkerCues::Find(recorder.samples().mid(from));
    std::vector<double> latencies;
    const auto onsetMs = [&](std::size_t j) { return recorder.msAt(from + onsets[j].byte) - MarkerCues::LeadMs; };
    std::size_t next = 0;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        // An onset may come up to 30 ms after the next request and still count for this one: asked
        // at 1000 ms with the next at 1050, it is accepted from 960 to below 1080. The last cue
        // has no successor and gets 600 ms.
        const double limit = i + 1 < asked.size() ? asked[i + 1].first + 30 : asked[i].first + 600;
        // The search works on a copy of next, which moves on only after a match. When a cue was
        // swallowed, the onset found here belongs to a later one and stays available for it.
        std::size_t j = next;
        while (j < onsets.size() && onsetMs(j) < asked[i].first - ClockSlackMs)
            ++j;
        if (j < onsets.size() && onsetMs(j) < limit && onsets[j].name == names[asked[i].second]) {
            latencies.push_back(onsetMs(j) - asked[i].first);
            next = j + 1;
        }
    }
    std::printf("%-28s | %2zu/%-2d | %3zu | %7.1f | %7.1f | %6.2f | %7.2f | %7.1f | %6.1f\n", name, latencies.size(),
                count, onsets.size(), Percentile(latencies, 0.5), Percentile(latencies, 0.95), Percentile(callMs, 0.5),
                Percentile(callMs, 1), openMs, double(rssAfter - rssBefore) / 1024);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // At least five, also when the argument is not a number.
    const int count = argc > 1 ? std::max(5, std::atoi(argv[1])) : 40;
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        std::fprintf(stderr, "bench_cue_mechanisms: run it under scripts/display-session\n");
        return 2;
    }
    // Has to outlive all the runs, since two of the mechanisms are given paths into it.
    QTemporaryDir dir;
    QStringList names;
    QStringList paths;
    std::vector<QByteArray> files;
    std::vector<QByteArray> pcm;
    // The four lists are filled in step, so one index means the same cue in each of them.
    for (const auto &[name, bytes] : MarkerCues::Files()) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        names << name;
        paths << file.fileName();
        files.push_back(bytes);
        const platform::PcmCue cue = *DecodePcmWav(bytes);
        // Two bytes per 16-bit sample. The byte array takes its own copy, as the decoded cue ends
        // with this round of the loop.
        pcm.emplace_back(reinterpret_cast<const char *>(cue.samples.data()), qsizetype(cue.samples.size() * 2));
    }
    std::printf("latency: request to the cue's start in the recording (its tone less the 10 ms of silence before it),\n"
                "on the recording's clock, which runs early by the null sink's block (10 to 20 ms): compare the\n"
                "mechanisms with each other, not with 0\n\n");
    std::printf("%-28s | heard | ons | lat p50 | lat p95 | call50 | callmax | open ms | RSS MB\n", "mechanism");
    // One after the other in the same process: what an earlier mechanism leaves in memory is
    // already in the next row's starting figure, so the memory column shows growth per row, not a
    // total.
    Run("Qt sound effect", [&] { return std::make_unique<SoundEffects>(paths); }, count, names);
    Run("Qt audio sink, kept open", [&] { return std::make_unique<KeptOpenSink>(pcm); }, count, names);
    Run("libcanberra event sounds", [&] { return std::make_unique<EventSounds>(paths); }, count, names);
    Run("PulseAudio stream (game)", [&] { return std::make_unique<GameOutput>(files); }, count, names);
    return 0;
}
