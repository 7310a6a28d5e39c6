#include "AppVoice.h"

#include "speech/EspeakEngine.h"

#include <QCoreApplication>

speech::SpeechEngine* AppVoice()
{
    // Owned by the application object, so it goes before the audio system does.
    static speech::SpeechEngine* voice = new speech::EspeakEngine(QCoreApplication::instance());
    return voice;
}
