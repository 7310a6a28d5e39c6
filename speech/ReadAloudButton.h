#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace speech {

class ReadAloud;
class SpeechEngine;

/// The "朗读" button of a question screen with its key R, over the rules of ReadAloud. The window
/// places the button and tells it when a question comes on screen, before a right/wrong sound and
/// when the screen is left; the text is asked for only when it is to be read.
class ReadAloudButton : public QObject
{
    Q_OBJECT

public:
    /// What is read for the question on screen (SpokenText with its shown order); empty when no
    /// question is shown. May throw ESQLiteException.
    using TextSource = std::function<QString()>;

    /// Creates the button (objectName "btnRead") and installs R on `host`. Until an engine is
    /// given the button is disabled and says what to install.
    ReadAloudButton(TextSource text, QWidget* host);
    ~ReadAloudButton() override;

    QPushButton* button() const { return m_button; }
    ReadAloud* reader() const { return m_reader; }

    /// The voice (not owned; null: none). Whatever was being read stops.
    void setEngine(SpeechEngine* engine);

    /// "朗读" or R: reads the question on screen, or stops reading it.
    void toggle();
    /// A question is on screen: when it came anew (`showing` differs from the last one, see
    /// PracticeSession::showing()) the reading stops, and with "自动朗读" the new one is read; a
    /// redraw of the same showing changes nothing.
    void questionShown(quint64 showing);
    /// A right/wrong sound is about to play.
    void beforeSound();
    /// The screen is hidden, handed in or closed, or shows no question.
    void stop();

private:
    void drawState();
    /// The text, or empty when it cannot be read from the bank.
    QString quietText() const;

    TextSource m_text;
    QWidget* m_host;
    QPushButton* m_button;
    ReadAloud* m_reader = nullptr;
    quint64 m_showing = 0;
};

} // namespace speech
