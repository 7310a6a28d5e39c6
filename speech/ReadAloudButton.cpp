#include "ReadAloudButton.h"

#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Sqlite/ESQLiteException.h"
#include "ReadAloud.h"

#include <QPushButton>
#include <QShortcut>

namespace speech {

ReadAloudButton::ReadAloudButton(TextSource text, QWidget* host)
    : QObject(host), m_text(std::move(text)), m_host(host), m_button(new QPushButton(QStringLiteral("朗读")))
{
    m_button->setObjectName(QStringLiteral("btnRead"));
    m_button->setAccessibleName(QStringLiteral("朗读题目"));
    // Pressed while it reads; a press then stops it.
    m_button->setCheckable(true);
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QPushButton::clicked, this, [this] { toggle(); });
    auto* key = new QShortcut(QKeySequence(Qt::Key_R), host);
    connect(key, &QShortcut::activated, this, [this] {
        if (m_button->isVisible() && m_button->isEnabled())
            toggle();
    });
    setEngine(nullptr);
}

ReadAloudButton::~ReadAloudButton() = default;

void ReadAloudButton::setEngine(SpeechEngine* engine)
{
    if (m_reader) {
        m_reader->stop();
        delete m_reader;
    }
    m_reader = new ReadAloud(engine, this);
    connect(m_reader, &ReadAloud::speakingChanged, this, &ReadAloudButton::drawState);
    drawState();
}

void ReadAloudButton::drawState()
{
    const ReadAloud::ButtonState state = m_reader->buttonState();
    m_button->setEnabled(state.enabled);
    m_button->setToolTip(state.toolTip);
    m_button->setChecked(m_reader->isSpeaking());
}

void ReadAloudButton::toggle()
{
    // A bank that cannot be read is said like any failed action.
    Guarded(m_host, [this] {
        if (m_reader->isSpeaking())
            m_reader->stop();
        else
            m_reader->toggle(m_text());
    });
    drawState();
}

QString ReadAloudButton::quietText() const
{
    try {
        return m_text();
    } catch (const ESQLiteException&) {
        // Reading by itself is a help, not an action: a bank that cannot be read keeps it quiet;
        // the question area says what is wrong with the question itself.
        return {};
    }
}

void ReadAloudButton::questionShown(quint64 showing)
{
    if (showing == m_showing)
        return;
    m_showing = showing;
    // The text is only worth reading from the bank when it is to be spoken.
    m_reader->questionShown(ReadAloud::AutoRead() && m_reader->isAvailable() ? quietText() : QString());
    drawState();
}

void ReadAloudButton::beforeSound()
{
    m_reader->beforeSound();
    drawState();
}

void ReadAloudButton::stop()
{
    // The next question drawn is a new one to read.
    m_showing = 0;
    m_reader->stop();
    drawState();
}

} // namespace speech
