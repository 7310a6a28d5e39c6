#include "AppVoice.h"

#include "speech/SoundModule.h"
#include "speech/SpeechEngine.h"

#include <QCoreApplication>

namespace {

/// The voice when the sound library cannot be loaded: never available, and says so.
class NoVoice : public speech::SpeechEngine
{
public:
    using SpeechEngine::SpeechEngine;
    bool isAvailable() const override { return false; }
    QString missingText() const override
    {
        return QStringLiteral("没有找到本程序的声音组件（drvsound），无法朗读：请重新安装本程序。");
    }
    void say(const QString&) override {}
    void stop() override {}
    bool isSpeaking() const override { return false; }
};

speech::SpeechEngine* makeVoice()
{
    // Owned by the application object, so it goes before the audio system does.
    QObject* owner = QCoreApplication::instance();
    if (const media::SoundModule* module = media::LoadSoundModule())
        return module->makeVoice(owner);
    return new NoVoice(owner);
}

} // namespace

speech::SpeechEngine* AppVoice()
{
    static speech::SpeechEngine* voice = makeVoice();
    return voice;
}
