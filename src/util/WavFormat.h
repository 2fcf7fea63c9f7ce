// Decodes a WAV file that every cue output can play: RIFF/WAVE, one or two channels, integer
// samples of 8, 16, 24 or 32 bits or floating-point samples of 32 or 64 bits, also in the
// extensible format (WAVE_FORMAT_EXTENSIBLE) that sox and others write for such samples. Anything
// else is refused before it reaches the sound system.
#pragma once

#include "cue_output.h"

#include <QByteArrayView>

#include <optional>

std::optional<platform::PcmCue> DecodePcmWav(QByteArrayView ABytes);
