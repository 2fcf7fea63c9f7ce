// Cues: the file is read and checked here, decoded once; the output plays the samples.
#include "CuePlayer.h"

#include "ResConst.h"
#include "WavFormat.h"
#include "small_file.h"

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
    auto known = m_loaded.find(fileName);
    const platform::SmallFile file =
        platform::ReadSmallFile(path.toStdString(), MaxFileBytes, known != m_loaded.end() ? known->second.stamp : "");
    const QByteArray name = fileName.toUtf8();
    switch (file.status) {
    case platform::SmallFileStatus::Unchanged:
        return known->second.cue;
    case platform::SmallFileStatus::Missing:
        return nullptr;
    case platform::SmallFileStatus::TooLarge:
        report(QString::asprintf(ResConst::SCueZuGross, name.constData(), int(MaxFileBytes / (1024 * 1024))));
        return nullptr;
    case platform::SmallFileStatus::NotAFile:
    case platform::SmallFileStatus::Failed:
        report(QString::asprintf(ResConst::SCueNichtLesbar, name.constData()));
        return nullptr;
    case platform::SmallFileStatus::Read:
        break;
    }
    std::optional<platform::PcmCue> decoded = DecodePcmWav(QByteArrayView(file.bytes.data(), qsizetype(file.bytes.size())));
    if (!decoded) {
        m_loaded.erase(fileName);
        report(QString::asprintf(ResConst::SCueUngueltig, name.constData()));
        return nullptr;
    }
    Loaded &loaded = m_loaded[fileName];
    loaded.stamp = file.stamp;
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
