#include "AHelper/Gui/AppActions.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "FakeSpeechEngine.h"
#include "ProgramFixture.h"
#include "app/AppForms.h"
#include "app/AppVoice.h"
#include "exam/ufrmMock0.h"
#include "exam/ufrmMock1.h"
#include "exam/ufrmMock2.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeRun.h"
#include "practice/ufrmMain.h"
#include "speech/ReadAloud.h"
#include "speech/Readings.h"
#include "speech/SpeechEngine.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// "朗读" and "选项乱序" on the real practice and exam windows, with a fake voice.
class TestReadAndShuffle : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    TfrmMain* w = nullptr;
    FakeSpeechEngine* m_voice = nullptr;
    /// The buttons' tooltips with the program's own voice, before the test's voice replaced it.
    QString m_programTips;

    template <typename T> T* get(QWidget* window, const char* name)
    {
        T* child = window->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QPushButton* read(QWidget* window) { return get<QPushButton>(window, "btnRead"); }
    QString text(QWidget* window, const char* name) { return get<QLabel>(window, name)->text(); }

    // What the voice should be saying for the question on a session's screen.
    static QString spoken(const PracticeSession* s)
    {
        return speech::SpokenText(*s->question(), s->optionOrder().permutation());
    }

    // Shows question `n` of the practice run, again and again until its options are shuffled.
    void showShuffled(int n)
    {
        for (int tries = 0; tries < 60 && w->run()->session()->optionOrder().isIdentity(); ++tries) {
            w->run()->goTo(n == 1 ? 2 : 1);
            w->run()->goTo(n);
        }
        QVERIFY(!w->run()->session()->optionOrder().isIdentity());
    }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->bank->isValid());
        m_voice = new FakeSpeechEngine;
        w = m_program->start(QStringLiteral("CurrentCar=1\nAutoNext=0\nSound=0"));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The voice comes once the main window is up.
        QCoreApplication::processEvents();
        m_programTips = read(w)->toolTip() + u'|' + read(Forms().frmMock2)->toolTip();
        w->setSpeechEngine(m_voice);
        MsgBox::takeRecords();
    }
    void cleanup()
    {
        m_program.reset();
        delete m_voice;
        w = nullptr;
    }

    // The program gives both screens its voice: usable, or the buttons say what is missing.
    void programVoice()
    {
        speech::SpeechEngine* voice = AppVoice();
        const QString tip = voice->isAvailable() ? QStringLiteral("朗读题目（R）；再按一次停止") : voice->missingText();
        QCOMPARE(m_programTips, tip + u'|' + tip);
    }

    // "朗读" and R read the question on screen with its options in the order shown; pressing
    // again stops; the next question, an answer's sound and hiding the window stop it too.
    void practiceReadsAndStops()
    {
        w->run()->session()->setOrderChooser([](const Question&, int) { return practice::OptionOrder({2, 0, 3, 1}); });
        w->run()->goTo(4); // a single choice
        QVERIFY(read(w)->isEnabled());
        QVERIFY(m_voice->said.isEmpty());

        read(w)->click();
        QCOMPARE(m_voice->said, QStringList{spoken(w->run()->session())});
        // Read in the order shown, not the bank's.
        QVERIFY(m_voice->said[0] != speech::SpokenText(*w->run()->question()));
        QVERIFY(m_voice->isSpeaking());
        QVERIFY(read(w)->isChecked());
        QTest::keyClick(w, Qt::Key_R);
        QVERIFY(!m_voice->isSpeaking());
        QVERIFY(!read(w)->isChecked());
        QTest::keyClick(w, Qt::Key_R);
        QVERIFY(m_voice->isSpeaking());
        QCOMPARE(m_voice->said.size(), 2);

        get<QPushButton>(w, "btnNext")->click();
        QVERIFY(!m_voice->isSpeaking());
        QCOMPARE(m_voice->said.size(), 2); // "自动朗读" is off

        read(w)->click();
        QVERIFY(m_voice->isSpeaking());
        get<QPushButton>(w, "btnA")->click(); // judged: the sound comes next
        QVERIFY(!m_voice->isSpeaking());

        read(w)->click();
        w->hide();
        QVERIFY(!m_voice->isSpeaking());
    }

    // With "自动朗读" each new question is read by itself, once per showing.
    void practiceAutoRead()
    {
        QCheckBox* autoRead = get<QCheckBox>(w, "ckbAutoRead");
        QVERIFY(!autoRead->isChecked());
        autoRead->click();
        QVERIFY(speech::ReadAloud::AutoRead());
        w->run()->goTo(5);
        QCOMPARE(m_voice->said, QStringList{spoken(w->run()->session())});
        w->ShowQuestion(); // the same question drawn again
        QCOMPARE(m_voice->said.size(), 1);
        QVERIFY(m_voice->isSpeaking());
        get<QPushButton>(w, "btnNext")->click();
        QCOMPARE(m_voice->said.size(), 2);
        QCOMPARE(m_voice->said.last(), spoken(w->run()->session()));
        QVERIFY(m_voice->stops >= 1);
    }

    // No voice: the button is off and says what to install; the rest of the screen works.
    void practiceWithoutVoice_data()
    {
        QTest::addColumn<bool>("engine");
        QTest::newRow("no engine") << false;
        QTest::newRow("engine without its voice") << true;
    }
    void practiceWithoutVoice()
    {
        QFETCH(bool, engine);
        m_voice->available = false;
        w->setSpeechEngine(engine ? m_voice : nullptr);
        QVERIFY(!read(w)->isEnabled());
        const QString tip = read(w)->toolTip();
        QVERIFY2(engine ? tip == m_voice->missingText() : tip.contains(QStringLiteral("espeak-ng")), qPrintable(tip));
        QTest::keyClick(w, Qt::Key_R);
        QVERIFY(m_voice->said.isEmpty());
        w->run()->goTo(5);
        get<QPushButton>(w, "btnA")->click();
        QVERIFY(w->currentEntry().right());
        QVERIFY(MsgBox::takeRecords().isEmpty());
    }

    // "选项乱序" ticked: the text under letter A is the option the order puts there, the learner
    // answers in shown letters, sees shown letters, and the sheet keeps the bank's.
    void practiceShowsShuffledOptions()
    {
        get<QCheckBox>(w, "ckbShuffleOptions")->click();
        showShuffled(4); // a single choice
        const practice::OptionOrder order = w->run()->session()->optionOrder();
        const Question q = *w->run()->question();
        QCOMPARE(q.kind, question::Kind::Single);
        const QStringList bank{q.optionA, q.optionB, q.optionC, q.optionD};
        const QString shownText = text(w, "lblQuestion");
        for (int i = 0; i < 4; ++i)
            QVERIFY2(shownText.contains(QStringLiteral("%1. %2").arg(QChar(u'A' + i)).arg(bank[order.permutation()[i]])),
                     qPrintable(shownText));

        const QChar right = order.toShown(q.answer.at(0));
        const QChar wrong = right == u'A' ? u'B' : u'A';
        get<QPushButton>(w, qPrintable(QStringLiteral("btn") + wrong))->click();
        QCOMPARE(text(w, "lblUserAnswer"), QString(wrong));
        QCOMPARE(text(w, "lblAnswer"), QString(right));
        QCOMPARE(w->currentEntry().answer, QString(order.toBank(wrong)));
        QCOMPARE(m_program->bank->value(q.ref.table, q.ref.id, QStringLiteral("isWrong")), QStringLiteral("1"));
    }

    // The exam: "选项乱序" is chosen before it starts; "朗读" reads in the order shown and stops on
    // the next question and at the hand-in.
    void examReadsAndShuffles()
    {
        bool picked = false;
        QTimer::singleShot(0, this, [&] {
            TfrmMock0* mock0 = Forms().frmMock0;
            get<QCheckBox>(mock0, "ckbShuffleOptionsExam")->click();
            get<QPushButton>(mock0, "btnAction")->click();
            picked = true;
        });
        emit AppActions::instance().windowRequested(AppWindow::Mock);
        QVERIFY(picked);
        QVERIFY(practice::ShuffleOptions(true));
        QVERIFY(!practice::ShuffleOptions(false));
        get<QPushButton>(Forms().frmMock1, "btnStart")->click();
        TfrmMock2* exam = Forms().frmMock2;
        QVERIFY(exam->isVisible());
        exam->setSpeechEngine(m_voice);
        const PracticeSession* s = exam->session()->practice();

        // The first choice question of the paper.
        int n = 1;
        while (n <= exam->session()->count() && s->question()->isTrueFalse())
            exam->GotoExamQuestion(++n);
        QVERIFY(n <= exam->session()->count());
        const practice::OptionOrder order = s->optionOrder();
        const Question q = *s->question();
        const QStringList bank{q.optionA, q.optionB, q.optionC, q.optionD};
        QVERIFY(text(exam, "lblQuestion").contains(QStringLiteral("A. ") + bank[order.permutation()[0]]));

        read(exam)->click();
        QCOMPARE(m_voice->said, QStringList{spoken(s)});
        exam->StepExamQuestion(true);
        QVERIFY(!m_voice->isSpeaking());
        exam->GotoExamQuestion(n);
        QCOMPARE(s->optionOrder().permutation(), order.permutation());

        const QString rightShown = order.toShown(q.answer);
        for (QChar c : rightShown)
            get<QPushButton>(exam, qPrintable(QStringLiteral("btn") + c))->click();
        if (q.kind == question::Kind::Multiple)
            get<QPushButton>(exam, "btnSelectedOK")->click();
        QCOMPARE(exam->session()->sheet()->entry(n).answer, q.answer);
        QVERIFY(exam->session()->sheet()->entry(n).right());
        QCOMPARE(text(exam, "lblUserAnswer"), rightShown);
        QCOMPARE(text(exam, "lblAnswer"), rightShown);

        read(exam)->click();
        QVERIFY(m_voice->isSpeaking());
        exam->ScoreExam();
        QVERIFY(!m_voice->isSpeaking());
    }
};

QTEST_MAIN(TestReadAndShuffle)
#include "tst_readandshuffle.moc"
