// Plays the game's WAV cues from the program folder through the platform's cue output. Playing
// never waits: play() hands the cue over and returns, and started() follows once the cue really
// sounds. A new cue cuts the one still sounding. A missing file is silent. A present file that
// cannot be played, or a cue that finds no sound output, is reported through failed(), once per
// reason.
#pragma once

#include "cue_output.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

class CuePlayer : public QObject {
    Q_OBJECT
public:
    using OutputFactory = std::function<std::unique_ptr<platform::CueOutput>(platform::CueOutput::Events)>;

    // Plays through the platform's output.
    explicit CuePlayer(QString folder, QObject *parent = nullptr);
    CuePlayer(QString folder, const OutputFactory &makeOutput, QObject *parent = nullptr);
    ~CuePlayer() override;

    // Connects to the sound system ahead of the first cue.
    void prepare();
    void play(const QString &fileName);

    // Cue files larger than this are refused: no cue is longer than a few seconds.
    static constexpr std::uint64_t MaxFileBytes = 2 * 1024 * 1024;

signals:
    void started(const QString &fileName);
    void failed(const QString &reason);

private:
    struct Loaded {
        std::string stamp;
        std::shared_ptr<const platform::PcmCue> cue;
    };

    std::shared_ptr<const platform::PcmCue> load(const QString &fileName);
    void outputStarted(std::uint64_t ticket);
    void outputUnavailable();
    void report(const QString &reason);

    QString m_folder;
    std::map<QString, Loaded> m_loaded; // decoded once, again only when the file changes
    std::map<std::uint64_t, QString> m_asked; // handed to the output, not yet sounding
    std::uint64_t m_nextTicket = 1;
    QSet<QString> m_reported;
    std::unique_ptr<platform::CueOutput> m_output; // last: gone, and silent, before the rest
};
