// The sound library: the right/wrong sounds and the voice, the program's only users of Qt
// Multimedia. Built as drvsound.so, loaded by the program on first use; tests link it directly.
#include "speech/EspeakEngine.h"
#include "speech/SoundModule.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace {

class EffectPlayer : public media::SoundPlayer
{
public:
    ~EffectPlayer() override { qDeleteAll(m_effects); }

    void play(const QString& url) override
    {
        QSoundEffect*& effect = m_effects[url];
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(QUrl(url));
        }
        for (QSoundEffect* other : std::as_const(m_effects))
            if (other != effect)
                other->stop();
        effect->play();
    }

private:
    QHash<QString, QSoundEffect*> m_effects;
};

media::SoundPlayer* makePlayer()
{
    return new EffectPlayer;
}

speech::SpeechEngine* makeVoice(QObject* parent)
{
    return new speech::EspeakEngine(parent);
}

const media::SoundModule kModule{&makePlayer, &makeVoice};

} // namespace

extern "C" __attribute__((visibility("default"))) const media::SoundModule* drvSoundModule()
{
    return &kModule;
}
