// Cues: the file is read and checked here, decoded once; the output plays the samples.
#include "CuePlayer.h"

#include "ResConst.h"
#include "WavFormat.h"
#include "regular_file.h"

#include <QDir>

CuePlayer::CuePlayer(QString folder, QObject *parent) : CuePlayer(std::move(folder), platform::CreateCueOutput, parent)
{
}

CuePlayer::CuePlayer(QString folder, const OutputFactory &makeOutput, QObject *parent)
    : QObject(parent), m_folder(std::move(folder))
{
    // The output calls from its own thread; the answers are taken on this object's thread.
    m_output = makeOutput({
        .started =
            [this](std::uint64_t ticket) {
                QMetaObject::invokeMethod(this, [this, ticket] { outputStarted(ticket); }, Qt::QueuedConnection);
            },
        .unavailable =
            [this] { QMetaObject::invokeMethod(this, [this] { outputUnavailable(); }, Qt::QueuedConnection); },
    });
}

CuePlayer::~CuePlayer() = default;

void CuePlayer::prepare()
{
    m_output->open();
}

void CuePlayer::play(const QString &fileName)
{
    std::shared_ptr<const platform::PcmCue> cue = load(fileName);
    if (!cue)
        return;
    const std::uint64_t ticket = m_nextTicket++;
    m_asked.emplace(ticket, fileName);
    m_output->play(std::move(cue), ticket);
}

std::shared_ptr<const platform::PcmCue> CuePlayer::load(const QString &fileName)
{
    const QString path = QDir(m_folder).filePath(fileName);
    const QByteArray name = fileName.toUtf8();
    const auto unreadable = [&](platform::FileError AError) {
        report(AError == platform::FileError::TooLarge
                   ? QString::asprintf(ResConst::SCueZuGross, name.constData(), int(MaxFileBytes / (1024 * 1024)))
                   : QString::asprintf(ResConst::SCueNichtLesbar, name.constData()));
        return nullptr;
    };
    platform::FileResult<platform::FileHandle> file =
        platform::openRegularFile(path.toStdString(), platform::Links::Follow, MaxFileBytes);
    if (!file.ok()) {
        // A missing cue is silent; one that is there but cannot be read is worth a word.
        const platform::FileError error = file.failure().error;
        if (error == platform::FileError::Missing || error == platform::FileError::Folder)
            return nullptr;
        return unreadable(error);
    }
    const std::string stamp = platform::fileStamp(file.value());
    const auto known = m_loaded.find(fileName);
    if (known != m_loaded.end() && !stamp.empty() && known->second.stamp == stamp)
        return known->second.cue;
    std::string bytes;
    if (const std::optional<platform::FileFailure> failure = platform::readToEnd(file.value(), MaxFileBytes, bytes)) {
        m_loaded.erase(fileName);
        return unreadable(failure->error);
    }
    std::optional<platform::PcmCue> decoded = DecodePcmWav(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!decoded) {
        m_loaded.erase(fileName);
        report(QString::asprintf(ResConst::SCueUngueltig, name.constData()));
        return nullptr;
    }
    Loaded &loaded = m_loaded[fileName];
    loaded.stamp = stamp;
    loaded.cue = std::make_shared<const platform::PcmCue>(std::move(*decoded));
    return loaded.cue;
}

void CuePlayer::outputStarted(std::uint64_t ticket)
{
    const auto asked = m_asked.find(ticket);
    if (asked == m_asked.end())
        return;
    const QString fileName = asked->second;
    // The output answers in order: a cue asked for before this one never sounded.
    m_asked.erase(m_asked.begin(), std::next(asked));
    emit started(fileName);
}

void CuePlayer::outputUnavailable()
{
    // Only a cue that should have sounded is worth a word: without cue files the game is silent.
    if (m_asked.empty())
        return;
    m_asked.clear();
    report(QString::fromUtf8(ResConst::SCueKeinGeraet));
}

void CuePlayer::report(const QString &reason)
{
    if (m_reported.contains(reason))
        return;
    m_reported.insert(reason);
    emit failed(reason);
}
