#pragma once

#include <QString>

class QObject;

namespace speech {
class SpeechEngine;
}

namespace media {

/// Plays the program's short sounds (built-in WAV resources); starting one stops the others.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    /// Starts `url` (a qrc: WAV) and leaves it alone: never waited for.
    virtual void play(const QString& url) = 0;
};

/// What the sound library (drvsound, built beside the program) offers. The program itself does not
/// link Qt Multimedia: the library is loaded the first time a sound is played or the voice is made.
struct SoundModule
{
    SoundPlayer* (*makePlayer)();
    speech::SpeechEngine* (*makeVoice)(QObject* parent);
};

/// The sound library's offer: linked into this binary, or loaded from beside the program (or from
/// its installed library folder) on the first call. nullptr when it cannot be loaded; then sounds
/// are silent and the voice is not available.
const SoundModule* LoadSoundModule();

/// Why LoadSoundModule() failed (empty when it did not).
QString SoundModuleError();

} // namespace media

/// Defined by the sound library. Binaries that link its code get it directly (the reference is weak).
extern "C" const media::SoundModule* drvSoundModule();
