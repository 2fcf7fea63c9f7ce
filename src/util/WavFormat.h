// Decodes a WAV file that every cue output can play: RIFF/WAVE with 8- or 16-bit PCM, one or
// two channels. Anything else is refused before it reaches the sound system.
#pragma once

#include "cue_output.h"

#include <QByteArrayView>

#include <optional>

std::optional<platform::PcmCue> DecodePcmWav(QByteArrayView ABytes);
