// Recording the null sink's monitor and measuring the recording.
#include "SinkRecorder.h"

#include "GameProcess.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtEndian>

#include <chrono>
#include <cstdlib>

namespace {

constexpr qsizetype FrameBytes = 4; // two 16-bit channels
constexpr qsizetype BytesPerSecond = 44100 * FrameBytes;

} // namespace

SinkRecorder::~SinkRecorder()
{
    if (m_parec.state() != QProcess::NotRunning) {
        m_parec.kill();
        m_parec.waitForFinished();
    }
}

void SinkRecorder::takeIn(int waitMs)
{
    if (waitMs > 0 && m_parec.state() == QProcess::Running)
        QThread::msleep(waitMs);
    const QByteArray more = m_file.readAll();
    if (more.isEmpty())
        return;
    m_samples += more;
    m_startMs = std::min(m_startMs, Now() - double(m_samples.size()) * 1000 / BytesPerSecond);
}

double SinkRecorder::Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SinkRecorder::msAt(qsizetype byte) const
{
    return m_startMs + double(byte) * 1000 / BytesPerSecond;
}

testing::AssertionResult SinkRecorder::start()
{
    // Into a file, not a pipe: parec must never wait for the test to read, or the server drops
    // what it could not deliver.
    if (!m_dir.isValid())
        return testing::AssertionFailure() << "no temporary folder for the recording";
    const QString path = m_dir.filePath(QStringLiteral("sink.raw"));
    m_parec.setStandardOutputFile(path);
    if (!m_server.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), m_server);
        m_parec.setProcessEnvironment(environment);
    }
    m_parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"),
                                            QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                            QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                                            // With parec's default of about 2 s the null sink runs in
                                            // blocks so long that a short sound is mostly lost.
                                            QStringLiteral("--latency-msec=%1").arg(m_latencyMs)});
    if (!m_parec.waitForStarted())
        return testing::AssertionFailure() << "parec did not start: " << qPrintable(m_parec.errorString());
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "cannot read the recording " << qPrintable(path);
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (m_samples.isEmpty()) {
        if (m_parec.state() != QProcess::Running)
            return testing::AssertionFailure()
                   << "parec ended: " << m_parec.readAllStandardError().toStdString();
        if (deadline.hasExpired())
            return testing::AssertionFailure() << "parec delivered no samples";
        takeIn(50);
    }
    // A quarter of a second more, so that the stream runs steadily before anything plays; read
    // often, so that msAt() learns when the bytes arrive.
    const qsizetype steady = m_samples.size() + BytesPerSecond / 4;
    while (m_samples.size() < steady) {
        if (deadline.hasExpired() || m_parec.state() != QProcess::Running)
            return testing::AssertionFailure() << "parec stopped delivering after " << m_samples.size() << " bytes";
        takeIn(2);
    }
    return testing::AssertionSuccess();
}

qsizetype SinkRecorder::size()
{
    takeIn(0);
    return m_samples.size();
}

double SinkRecorder::peakFrom(qsizetype from) const
{
    // Whole samples only, counted from the start of the recording.
    from -= from % FrameBytes;
    int peak = 0;
    for (qsizetype i = from; i + 1 < m_samples.size(); i += 2)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(m_samples.constData() + i))));
    return peak / 32768.0;
}

testing::AssertionResult SinkRecorder::waitForSound(qsizetype from, double threshold)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    for (;;) {
        takeIn(100);
        const double peak = peakFrom(from);
        if (peak >= threshold)
            return testing::AssertionSuccess() << "peak " << peak;
        if (deadline.hasExpired() || m_parec.state() != QProcess::Running)
            return testing::AssertionFailure()
                   << "the null sink stayed silent: peak " << peak << " over "
                   << double(m_samples.size() - from) / (FrameBytes * 44100) << " s, threshold " << threshold;
    }
}

testing::AssertionResult SinkRecorder::recordUntil(qsizetype bytes)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (m_samples.size() < bytes) {
        if (deadline.hasExpired() || m_parec.state() != QProcess::Running)
            return testing::AssertionFailure() << "parec stopped delivering after " << m_samples.size() << " bytes";
        takeIn(100);
    }
    return testing::AssertionSuccess();
}
