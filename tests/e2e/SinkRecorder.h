// SinkRecorder: records what the sound server plays on the null sink "nullsink" (from its monitor,
// with parec), so that a test can tell whether a sound was really played.
#pragma once

#include <QByteArray>
#include <QProcess>

#include <gtest/gtest.h>

class SinkRecorder {
public:
    SinkRecorder() = default;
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

private:
    void takeIn(int waitMs);

    QProcess m_parec;
    QByteArray m_samples; // s16le, 2 channels, 44.1 kHz
};

// Above any noise of the null sink (which is exactly 0 in silence), well below every cue's peak.
inline constexpr double SoundThreshold = 0.05;
