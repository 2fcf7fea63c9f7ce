// SinkRecorder: records what the sound server plays on the null sink "nullsink" (from its monitor,
// with parec), so that a test can tell whether a sound was really played.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

class SinkRecorder {
public:
    // Records the session's sound server, or the one at `server` (a PULSE_SERVER value), asking
    // for `latencyMs`. The null sink runs in blocks as short as the shortest latency any of its
    // clients asks for, so a recorder at the default makes every stream start within 20 ms; at a
    // long one the sink keeps the pace the game's own stream sets, as a desktop's sink does.
    explicit SinkRecorder(QString server = QString(), int latencyMs = 20)
        : m_server(std::move(server)), m_latencyMs(latencyMs)
    {
    }
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder &) = delete;
    SinkRecorder &operator=(const SinkRecorder &) = delete;

    // Starts recording and waits until samples arrive steadily: parec delivers nothing for about
    // the first second and a half, and a sound played before that would be lost.
    testing::AssertionResult start();

    // Bytes recorded so far, after taking in what parec has delivered.
    qsizetype size();

    // Waits until `bytes` bytes have been recorded.
    testing::AssertionResult recordUntil(qsizetype bytes);

    // Peak amplitude (0 to 1) of the samples recorded from byte `from` on.
    double peakFrom(qsizetype from) const;

    // Waits until the samples from byte `from` on reach `threshold`; reports the peak it saw.
    testing::AssertionResult waitForSound(qsizetype from, double threshold);

    const QByteArray &samples() const { return m_samples; }

    // When byte `byte` of the recording was played, on the clock of Now(): the sink plays in real
    // time, so the earliest delivery of each byte count tells it, to within parec's latency.
    double msAt(qsizetype byte) const;
    static double Now(); // milliseconds, steady

private:
    void takeIn(int waitMs);

    QString m_server;
    int m_latencyMs;
    QTemporaryDir m_dir;
    QProcess m_parec;
    QFile m_file; // what parec has written so far
    QByteArray m_samples; // s16le, 2 channels, 44.1 kHz
    double m_startMs = 1e300; // when byte 0 was played, the earliest estimate so far
};

// Above any noise of the null sink (which is exactly 0 in silence), well below every cue's peak.
inline constexpr double SoundThreshold = 0.05;
