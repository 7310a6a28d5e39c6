#pragma once

#include "practice/PracticeSession.h"

#include <QObject>
#include <memory>

class AnchoredArea;
class QCheckBox;
class QComboBox;
class QLabel;
class QTimer;

namespace media {
class SoundPlayer;
}

/// The practice screen's study aids: the question font size, timed auto-advance, the spoken
/// right/wrong prompt, the three answer options, reading each new question aloud and the shuffled
/// order of options, each restored from and saved to the settings.
/// Its controls sit in the practice screen's answer area.
class StudyAids : public QObject
{
    Q_OBJECT

public:
    explicit StudyAids(QObject* parent);
    ~StudyAids() override;

    /// Puts the controls into the practice screen's answer area, at their places there.
    void placeIn(AnchoredArea* area);

    /// Restores every aid from the settings (the font size last, announcing it).
    void load();
    /// The three answer options an answer is judged with (the run adds its own rules).
    StudyOptions options() const;
    /// Plays the voice chosen in cbSound for a right or wrong answer.
    void playSound(bool right);
    /// The sound the last answer played (resource name), for checking without an audio device.
    const QString& lastSound() const { return m_lastSound; }
    /// Shows the auto-advance countdown.
    void showCountdown(int countdown);

signals:
    /// The question font's size changed (pixels, as the list names it).
    void fontSizeChanged(int pixels);
    /// The learner chose a timed auto-advance: the countdown starts at `start` (0: switched off).
    void autoAdvanceChosen(int start);
    /// A second of the auto-advance passed.
    void ticked();

private:
    void cbAutoNextChange(int index);
    void cbSoundChange(int index);
    void cbFontSizeChange(int index);
    void applyFontSize();

    QComboBox* cbFontSize = nullptr;
    QComboBox* cbAutoNext = nullptr;
    QLabel* lblAutoNext = nullptr;
    QComboBox* cbSound = nullptr;
    QCheckBox* ckbAutoNext = nullptr;
    QCheckBox* ckbAutoAnswer = nullptr;
    QCheckBox* ckbAutoAnalysis = nullptr;
    QCheckBox* ckbAutoRead = nullptr;
    QCheckBox* ckbShuffleOptions = nullptr;
    QTimer* tmAutoNext = nullptr;

    // Made on the first sound, from the sound library (none when it is missing: silent).
    std::unique_ptr<media::SoundPlayer> m_player;
    bool m_playerTried = false;
    QString m_lastSound;
    bool m_loading = false;
};
