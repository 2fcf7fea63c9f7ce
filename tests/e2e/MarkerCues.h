// Cue files that can be found and told apart in a recording of the sink: each cue is a steady tone
// of its own pitch after 10 ms of exact silence. Every start of a cue, also one that cuts off the
// cue before it, leaves that silence in the recording; a cue mixed over another one instead of
// replacing it leaves none, and is not found.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace MarkerCues {

// The five cue file names, each with its marker file's content.
std::vector<std::pair<QString, QByteArray>> Files();

// Silence before the tone of every marker cue.
inline constexpr double LeadMs = 10.0;

struct Onset {
    qsizetype byte; // where the cue's silence ends in the recording (s16le, 2 channels, 44.1 kHz)
    QString name;   // the cue file it was, told by its pitch
};

// Every marker cue that starts in `recording`, in order.
std::vector<Onset> Find(const QByteArray &recording);

QStringList Names(const std::vector<Onset> &onsets);

} // namespace MarkerCues
