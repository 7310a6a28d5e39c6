#include "AnswerButtons.h"

#include "AHelper/Gui/UiFont.h"

#include <QPushButton>
#include <QShortcut>

namespace {

QPushButton* answerButton(const QString& name, const QString& text, int pixels)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setFont(UiFont(pixels, true));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

AnswerButtons::AnswerButtons(QAbstractButton* okButton, const Look& look, QObject* parent)
    : QObject(parent), ok(okButton)
{
    btnA = answerButton(QStringLiteral("btnA"), QStringLiteral("A"), look.pixels);
    btnB = answerButton(QStringLiteral("btnB"), QStringLiteral("B"), look.pixels);
    btnC = answerButton(QStringLiteral("btnC"), QStringLiteral("C"), look.pixels);
    btnD = answerButton(QStringLiteral("btnD"), QStringLiteral("D"), look.pixels);
    btnRight = answerButton(QStringLiteral("btnRight"), look.right, look.pixels);
    btnWrong = answerButton(QStringLiteral("btnWrong"), look.wrong, look.pixels);
    btnRight->setAccessibleName(QStringLiteral("对"));
    btnWrong->setAccessibleName(QStringLiteral("错"));
    ok->setFocusPolicy(Qt::NoFocus);

    const QList<QPair<QAbstractButton*, QString>> inputs = {
        {btnA, QStringLiteral("A")},      {btnB, QStringLiteral("B")},      {btnC, QStringLiteral("C")},
        {btnD, QStringLiteral("D")},      {btnRight, QStringLiteral("对")}, {btnWrong, QStringLiteral("错")},
        {ok, QStringLiteral("OK")}};
    for (const auto& [button, input] : inputs)
        connect(button, &QAbstractButton::clicked, this, [this, input] { emit answered(input); });
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = letters()[i];
        b->setCheckable(false);
        b->setToolTip(QStringLiteral("选 %1（键盘 %1 或 %2）").arg(QChar(u'A' + i)).arg(i + 1));
    }
    btnRight->setToolTip(QStringLiteral("对（键盘 Y）"));
    btnWrong->setToolTip(QStringLiteral("错（键盘 N）"));
    showFor(question::Kind::None);
}

void AnswerButtons::showFor(question::Kind kind)
{
    using question::Kind;
    const bool choice = kind == Kind::Single || kind == Kind::Multiple;
    for (QPushButton* b : letters())
        b->setVisible(choice);
    ok->setVisible(kind == Kind::Multiple);
    btnRight->setVisible(kind == Kind::TrueFalse);
    btnWrong->setVisible(kind == Kind::TrueFalse);
    showChosen({});
}

void AnswerButtons::setAnswerable(bool answerable)
{
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(btnA), static_cast<QAbstractButton*>(btnB),
                               static_cast<QAbstractButton*>(btnC), static_cast<QAbstractButton*>(btnD),
                               static_cast<QAbstractButton*>(btnRight), static_cast<QAbstractButton*>(btnWrong), ok})
        b->setEnabled(answerable);
}

void AnswerButtons::showChosen(const QString& chosen)
{
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = letters()[i];
        const bool on = chosen.contains(QChar(u'A' + i));
        // Unchecked while still checkable: switching checkability alone drops the state without
        // repainting, and the old look would stay on the next question.
        b->setChecked(on && b->isCheckable());
        b->setCheckable(on);
        b->setChecked(on);
        b->update();
    }
}

void AnswerButtons::installKeys(QWidget* host)
{
    auto key = [host](const QKeySequence& sequence, QAbstractButton* button) {
        auto* shortcut = new QShortcut(sequence, host);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    };
    for (int i = 0; i < 4; ++i) {
        key(QKeySequence(Qt::Key_A + i), letters()[i]);
        key(QKeySequence(Qt::Key_1 + i), letters()[i]);
    }
    key(QKeySequence(Qt::Key_Y), btnRight);
    key(QKeySequence(Qt::Key_N), btnWrong);
    key(QKeySequence(Qt::Key_Return), ok);
    key(QKeySequence(Qt::Key_Enter), ok);
}
