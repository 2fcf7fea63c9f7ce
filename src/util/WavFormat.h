// Whether a file is a WAV file that Qt's sound effect can play: RIFF/WAVE with 8- or 16-bit PCM.
#pragma once

#include <QByteArrayView>

bool IsPlayablePcmWav(QByteArrayView ABytes);
