// Plays the game's WAV cues from the program folder, asynchronously; a new cue cuts the one
// still playing. A missing file is silent. Whether a present file can be played is decided
// before playing (a PCM WAV, and an audio output exists); a cue that cannot be played is
// reported once per reason and run through failed(), and is silent after that.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

class CuePlayer : public QObject {
    Q_OBJECT
public:
    explicit CuePlayer(QString folder, QObject *parent = nullptr);
    ~CuePlayer() override;

    // True when the cue started playing.
    bool play(const QString &fileName);

signals:
    void failed(const QString &reason);

private:
    QSoundEffect *effectFor(const QString &path);
    void report(const QString &reason);

    QString m_folder;
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSoundEffect *m_current = nullptr;
    QSet<QString> m_reported;
};
