// Cues through Qt's sound effect, with the checks it does not do itself.
#include "CuePlayer.h"

#include "ResConst.h"
#include "WavFormat.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

CuePlayer::CuePlayer(QString folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder))
{
}

CuePlayer::~CuePlayer() = default;

bool CuePlayer::play(const QString &fileName)
{
    const QString path = QDir(m_folder).filePath(fileName);
    if (!QFileInfo(path).isFile())
        return false;

    // Qt's sound effect reports neither a missing audio output nor an undecodable file in time.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        report(QString::fromUtf8(ResConst::SCueKeinGeraet));
        return false;
    }
    QSoundEffect *effect = effectFor(path);
    if (!effect) {
        report(QString::asprintf(ResConst::SCueUngueltig, qUtf8Printable(fileName)));
        return false;
    }
    if (m_current)
        m_current->stop();
    m_current = effect;
    effect->play();
    return true;
}

QSoundEffect *CuePlayer::effectFor(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !IsPlayablePcmWav(file.readAll())) {
        // The file may have changed since it was loaded: forget the effect made from it.
        if (const auto old = m_effects.find(path); old != m_effects.end()) {
            if (m_current == old->second.get())
                m_current = nullptr;
            m_effects.erase(old);
        }
        return nullptr;
    }
    auto &effect = m_effects[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    return effect.get();
}

void CuePlayer::report(const QString &reason)
{
    if (m_reported.contains(reason))
        return;
    m_reported.insert(reason);
    emit failed(reason);
}
