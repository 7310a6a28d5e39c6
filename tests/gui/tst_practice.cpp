#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/IniHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "PicturePainter.h"
#include "ProgramFixture.h"
#include "app/AppForms.h"
#include "navigation/FrameBar.h"
#include "practice/AnswerButtons.h"
#include "navigation/NavTree.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeRun.h"
#include "practice/ufrmMain.h"
#include "search/ufrmBigPic.h"
#include "selection/SelectionLogic.h"
#include "selection/ufrmKm4Chapter.h"

#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TestPractice : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    TestBank* m_bank = nullptr;
    TfrmMain* w = nullptr;

    template <typename T> T* get(const char* name) { return w->findChild<T*>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    QString text(const char* name) { return get<QLabel>(name)->text(); }
    QTableView* sheet() { return get<QTableView>("sgShow"); }
    QModelIndex cell(int row, int column) { return sheet()->model()->index(row, column); }
    void setCurrentCell(int row, int column) { sheet()->setCurrentIndex(cell(row, column)); }
    AnswerSheet* records() { return w->findChild<AnswerSheet*>(QStringLiteral("sgHide")); }
    int current() { return records()->selectedNumber(); }

    void start(const QString& ini)
    {
        w = m_program->start(ini);
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void select(int number)
    {
        setCurrentCell((number - 1) / 20, (number - 1) % 20);
        QCOMPARE(current(), number);
    }
    QColor cellColor(int number)
    {
        const QImage image = sheet()->viewport()->grab().toImage();
        const QRect r = sheet()->visualRect(cell((number - 1) / 20, (number - 1) % 20));
        return image.pixelColor(r.left() + 3, r.top() + 3);
    }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        m_bank = m_program->bank.get();
        QVERIFY(m_bank->isValid());
    }
    void cleanup()
    {
        m_program.reset();
        w = nullptr;
    }

    void listOfTwentyAndTwentyOne()
    {
        start(QStringLiteral("CurrentCar=1"));
        QCOMPARE(w->questionCount(), 20);
        QCOMPARE(sheet()->model()->rowCount(), 1);
        QCOMPARE(get<QGroupBox>("gbQuestion")->title(), QStringLiteral("科目一·小车类共 20 题［顺序练习］"));
        QCOMPARE(current(), 1);
        QVERIFY(text("lblQuestion").startsWith(QStringLiteral("1. tb_km1_chapter1 第1题")));
        QCOMPARE(records()->entry(12), (SheetEntry{12, {QStringLiteral("tb_km1_chapter2"), 3}}));

        CurrentCar = 2;
        SelectQuestionBank(1);
        w->ShowBankTitle();
        w->LoadQuestionList(QString());
        QCOMPARE(w->questionCount(), 21);
        QCOMPARE(sheet()->model()->rowCount(), 2);
        QCOMPARE(cell(1, 0).data().toString(), QStringLiteral("21"));
        QVERIFY(cell(1, 1).data().toString().isEmpty());
    }

    void steppingAtTheEnds()
    {
        start(QStringLiteral("CurrentCar=2"));
        select(21);
        button("btnPre")->click();
        QCOMPARE(current(), 20);
        QCOMPARE(sheet()->currentIndex(), cell(0, 19));
        select(21);
        button("btnNext")->click();
        QCOMPARE(current(), 1);
        button("btnPre")->click();
        QCOMPARE(current(), 1);
        QVERIFY(text("lblQuestion").startsWith(QStringLiteral("1. ")));
        // An empty cell after the last number, then "下一题", shows question 1.
        select(3);
        setCurrentCell(1, 5);
        QCOMPARE(w->currentEntry().number, 0);
        QVERIFY(text("lblQuestion").startsWith(QStringLiteral("3. "))); // the display stays
        button("btnNext")->click();
        QCOMPARE(current(), 1);
        QVERIFY(text("lblQuestion").startsWith(QStringLiteral("1. ")));
    }

    void resumeOffer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes: the question after the last answered") << int(QMessageBox::Yes) << 6 << "5";
        QTest::newRow("no: from the start, the place kept until an answer") << int(QMessageBox::No) << 1 << "5";
    }
    void resumeOffer()
    {
        QFETCH(int, answer);
        QFETCH(int, shown);
        QFETCH(QString, stored);
        MsgBox::pushAnswer(QMessageBox::StandardButton(answer));
        start(QStringLiteral("CurrentCar=1\nLastTestIDcar1=5"));
        const auto told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].text,
                 QStringLiteral("当前题库：小车类（科目一）\r上次进度：顺序练习到第 5 题，是否继续上次的学习？"));
        QCOMPARE(current(), shown);
        QVERIFY(text("lblQuestion").startsWith(QString::number(shown) + QStringLiteral(". ")));
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), stored);
    }

    // Only the whole-bank sequential run remembers its place: chapter, topic and wrong runs neither
    // offer nor overwrite it, even when their caption says "顺序练习".
    void resumeAfterRunsOfOtherKinds()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        QVERIFY(MsgBox::takeRecords().isEmpty());
        QVERIFY(w->isResumableRun());
        select(4);
        button("btnA")->click();
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), QStringLiteral("4"));

        selection::RunRequest chapters;
        chapters.car = 1;
        chapters.filter = selection::RunRequest::Filter::Chapters;
        chapters.chapters = {1, 2};
        chapters.mode = QStringLiteral("［章节练习 - 顺序练习］");
        selection::RunRequest wrong = chapters;
        wrong.filter = selection::RunRequest::Filter::Wrong;
        wrong.mode = QStringLiteral("［错题练习 - 顺序练习］");
        selection::RunRequest topics = chapters;
        topics.filter = selection::RunRequest::Filter::Topics;
        topics.topics = QStringLiteral("C");
        topics.mode = QStringLiteral("［专项练习 - 顺序练习］");
        for (const selection::RunRequest& run : {chapters, topics, wrong}) {
            w->StartRun(run);
            QVERIFY2(MsgBox::takeRecords().isEmpty(), qPrintable(run.mode));
            QVERIFY(!w->isResumableRun());
            if (w->questionCount() >= 9) {
                select(9);
                button("btnB")->click();
            }
        }
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), QStringLiteral("4"));

        selection::RunRequest whole;
        whole.car = 1;
        MsgBox::pushAnswer(QMessageBox::Yes);
        w->StartRun(whole);
        const auto told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].text.contains(QStringLiteral("顺序练习到第 4 题")));
        QCOMPARE(current(), 5);
    }

    // Nothing of the answer shows before the learner answers: after a wrong answer that showed the
    // answer and analysis, the next question arrives clean however it is reached.
    void noAnswerBeforeAnswering_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("answerShown");
        QTest::addColumn<bool>("analysisShown");
        QTest::newRow("new run") << "run" << 1 << false << false;
        QTest::newRow("sheet click") << "click" << 6 << false << false;
        QTest::newRow("arrow key") << "key" << 6 << false << false;
        QTest::newRow("timer") << "timer" << 6 << false << false;
        QTest::newRow("timer after asking for the analysis") << "timer shown" << 7 << true << true;
        QTest::newRow("revisit the answered one") << "revisit" << 5 << true << false;
    }
    void noAnswerBeforeAnswering()
    {
        QFETCH(QString, move);
        QFETCH(int, number);
        QFETCH(bool, answerShown);
        QFETCH(bool, analysisShown);
        start(QStringLiteral("CurrentCar=1\nAutoNext=0\nAutoAnswer=1\nAutoAnalysis=1"));
        select(5); // answer A
        button("btnB")->click();
        QVERIFY(get<QLabel>("lblAnswer")->isVisible());
        QVERIFY(get<QPlainTextEdit>("memAnalysis")->isVisible());
        QCOMPARE(button("btnShowAnswer")->text(), QStringLiteral("隐试题分析"));

        auto tickUntilNext = [this] {
            const int from = current();
            for (int i = 0; i < 10 && current() == from; ++i)
                w->tmAutoNextTimer();
        };
        if (move == u"run") {
            w->LoadQuestionList(QStringLiteral("select id, TableName from vb_km1_1xiaoche"), {},
                                QStringLiteral("［随机练习］"));
        } else if (move == u"click") {
            select(6);
        } else if (move == u"key") {
            QTest::keyClick(w, Qt::Key_Right);
        } else if (move == u"timer") {
            get<QComboBox>("cbAutoNext")->setCurrentIndex(1);
            tickUntilNext();
        } else if (move == u"timer shown") {
            get<QComboBox>("cbAutoNext")->setCurrentIndex(1);
            select(6);
            button("btnShowAnswer")->click(); // the learner asks for answer and analysis
            QVERIFY(get<QLabel>("lblAnswer")->isVisible());
            tickUntilNext();
        } else if (move == u"revisit") {
            select(6);
            select(5);
        }
        QCOMPARE(current(), number);
        QCOMPARE(get<QLabel>("lblAnswer")->isVisible(), answerShown);
        QCOMPARE(get<QPlainTextEdit>("memAnalysis")->isVisible(), analysisShown);
        QCOMPARE(button("btnShowAnswer")->text(),
                 analysisShown ? QStringLiteral("隐试题分析") : QStringLiteral("显试题分析"));
        if (move == u"revisit") {
            QCOMPARE(text("lblUserAnswer"), QStringLiteral("B"));
            QCOMPARE(text("lblAnswer"), QStringLiteral("A"));
        }
        get<QComboBox>("cbAutoNext")->setCurrentIndex(0);
    }

    // Opening and closing the other subject's dialog mid-run leaves the run on its own bank.
    void runKeepsItsBankWhenAnotherDialogCloses()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        select(7); // a picture question of subject one
        QVERIFY(get<QLabel>("imgTest")->isVisible());
        const QString chapter = get<QGroupBox>("gbAnswerArea")->title();
        QDialog* other = Forms().frmKm4Chapter;
        other->show();
        other->reject();
        QCOMPARE(CurrentCar, 6); // the dialog switched the class for itself
        button("btnNext")->click();
        button("btnPre")->click();
        QCOMPARE(current(), 7);
        QVERIFY(get<QLabel>("imgTest")->isVisible());
        QCOMPARE(get<QGroupBox>("gbAnswerArea")->title(), chapter);
        button("btnD")->click();
        QVERIFY(records()->entry(7).answered());
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), QStringLiteral("7"));
        QVERIFY(IniReadString(kIniSection, QStringLiteral("LastTestIDcar6"), QString()).isEmpty());
    }

    void resumeFollowsTheNewRun()
    {
        start(QStringLiteral("CurrentCar=1\nLastTestIDcar1=5"));
        QCOMPARE(MsgBox::takeRecords().size(), 1); // offered at start-up: sequential practice
        QCOMPARE(current(), 6);
        // A random run loaded while the caption still says sequential offers nothing.
        w->LoadQuestionList(QStringLiteral("select id, TableName from vb_km1_1xiaoche order by random()"), {},
                            QStringLiteral("［随机练习］"));
        QVERIFY(MsgBox::takeRecords().isEmpty());
        QCOMPARE(current(), 1);
        // A remembered position beyond a shorter list offers nothing and starts at 1.
        IniWriteString(kIniSection, QStringLiteral("LastTestIDcar1"), QStringLiteral("500"));
        w->LoadQuestionList(QString());
        QVERIFY(MsgBox::takeRecords().isEmpty());
        QCOMPARE(current(), 1);
    }

    void answersColourTheSheetAndMarkTheBank()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        select(5); // tb_km1_chapter1 id 5, answer A
        button("btnB")->click();
        select(6); // id 6, answer B
        button("btnB")->click();
        QVERIFY((records()->entry(5).answer == u"B" && records()->entry(5).result == 0));
        QVERIFY((records()->entry(6).answer == u"B" && records()->entry(6).result == 1));
        QCOMPARE(cellColor(5), QColor(QStringLiteral("#eb0000")));
        QCOMPARE(cellColor(6), QColor(0, 128, 0));
        QCOMPARE(cellColor(1), QColor(0, 128, 128));
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 5, QStringLiteral("isWrong")), QStringLiteral("1"));
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 5, QStringLiteral("WrongTimes")),
                 QStringLiteral("1"));
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 6, QStringLiteral("WrongTimes")),
                 QStringLiteral("0"));
        // Sequential practice remembers the last question answered.
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), QStringLiteral("6"));

        // Re-showing an answered question shows its recorded answer and mark; a second wrong answer
        // counts again.
        select(5);
        QCOMPARE(text("lblUserAnswer"), QStringLiteral("B"));
        QVERIFY(get<QLabel>("imgWrong")->isVisible());
        QVERIFY(get<QGroupBox>("gbAnswerArea")->title().endsWith(QStringLiteral("   【本题已做错 1 次】")));
        QVERIFY(!button("btnSetWrong")->isEnabled());
        button("btnC")->click();
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 5, QStringLiteral("WrongTimes")),
                 QStringLiteral("2"));
    }

    void rightAnswerMovesOnWithAutoNext()
    {
        start(QStringLiteral("CurrentCar=1\nSound=2"));
        select(6);
        QTest::keyClick(w, Qt::Key_B);
        // The tick stays in view for a moment before the next question comes.
        QCOMPARE(current(), 6);
        QVERIFY(get<QLabel>("imgRight")->isVisible());
        QVERIFY(w->advancePending());
        w->tmRightPauseTimer();
        QCOMPARE(current(), 7);
        QCOMPARE(w->lastSound(), QStringLiteral("Chinese_Right"));
        QVERIFY((records()->entry(6).answer == u"B" && records()->entry(6).result == 1));
        get<QComboBox>("cbSound")->setCurrentIndex(0);
        QTest::keyClick(w, Qt::Key_1); // A on question 7 (answer C): wrong, silent
        QCOMPARE(w->lastSound(), QString());
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Sound"), QString()), QStringLiteral("0"));
        QTest::keyClick(w, Qt::Key_Left);
        QCOMPARE(current(), 6);
    }

    void multipleChoice()
    {
        start(QStringLiteral("CurrentCar=6\nAutoNext=0"));
        select(3); // tb_km4_chapter1 id 3, answer ACD
        QVERIFY(get<QToolButton>("sbtnSelectedOK")->isVisible());
        for (const char* b : {"btnD", "btnA"})
            button(b)->click();
        QCOMPARE(text("lblUserAnswer"), QStringLiteral("AD"));
        button("btnA")->click();
        QCOMPARE(text("lblUserAnswer"), QStringLiteral("D"));
        button("btnA")->click();
        button("btnC")->click();
        QCOMPARE(text("lblUserAnswer"), QStringLiteral("ACD"));
        QVERIFY(!get<QLabel>("imgRight")->isVisible() && !get<QLabel>("imgWrong")->isVisible());
        QVERIFY((records()->entry(3).answer == u"" && records()->entry(3).result == -1));
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(get<QLabel>("imgRight")->isVisible());
        QVERIFY((records()->entry(3).answer == u"ACD" && records()->entry(3).result == 1));
        QCOMPARE(m_bank->value(QStringLiteral("tb_km4_chapter1"), 3, QStringLiteral("isWrong")), QStringLiteral("0"));
    }

    // The chosen look of A-D is the run's selection on every question: after A, C, Enter and →,
    // the next multiple choice shows nothing chosen, and A then chooses A.
    void multipleChoiceLookFollowsTheSelection()
    {
        start(QStringLiteral("CurrentCar=6\nAutoNext=0"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        select(3); // answer ACD; question 4 (answer AB) is a multiple choice too
        QVERIFY(get<QGroupBox>("gbAnswerArea")->title().contains(QStringLiteral("【多选题】")));
        QTest::keyClick(w, Qt::Key_Return); // nothing chosen yet: says what to do
        QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("还没有选择答案")));
        QCOMPARE(records()->entry(3).result, -1);
        QTest::keyClick(w, Qt::Key_A);
        QTest::keyClick(w, Qt::Key_C);
        QVERIFY(button("btnA")->isChecked() && button("btnC")->isChecked() && !button("btnB")->isChecked());
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(records()->entry(3).answer, QStringLiteral("AC"));
        QTest::keyClick(w, Qt::Key_Right);
        QCOMPARE(current(), 4);
        QCOMPARE(text("lblUserAnswer"), QString());
        for (const char* name : {"btnA", "btnB", "btnC", "btnD"})
            QVERIFY2(!button(name)->isChecked(), name);
        QTest::keyClick(w, Qt::Key_A);
        QCOMPARE(text("lblUserAnswer"), QStringLiteral("A"));
        QVERIFY(button("btnA")->isChecked());
        // Back on the answered question its answer shows as chosen.
        QTest::keyClick(w, Qt::Key_Left);
        QVERIFY(button("btnA")->isChecked() && button("btnC")->isChecked() && !button("btnD")->isChecked());
    }

    // Dropping the chosen look repaints the buttons at once: what the screen shows is what a fresh
    // paint draws (switching a button's checkability alone does not repaint it).
    void answerButtonsRepaintTheirLook()
    {
        QWidget host;
        auto* row = new QHBoxLayout(&host);
        AnswerButtons buttons(new QToolButton, {}, &host);
        for (QWidget* b : {static_cast<QWidget*>(buttons.btnA), static_cast<QWidget*>(buttons.btnB),
                           static_cast<QWidget*>(buttons.btnC), static_cast<QWidget*>(buttons.btnD),
                           static_cast<QWidget*>(buttons.ok)})
            row->addWidget(b);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            return host.screen()->grabWindow(host.winId(), 0, 0, host.width(), host.height()).toImage();
        };
        buttons.showFor(question::Kind::Multiple);
        const QImage nothing = onScreen();
        buttons.showChosen(QStringLiteral("AC"));
        QVERIFY(onScreen() != nothing);
        buttons.showChosen(QString());
        QVERIFY(!buttons.btnA->isChecked());
        QCOMPARE(onScreen(), nothing);
    }

    // Every whole-bank sequential run of a class keeps its furthest place, however it starts: the
    // subject frames' "顺序练习" offers it, answering an earlier question keeps it, and the resumed
    // sheet shows the run's answers. Subject four keeps its own.
    void sequentialRunsFromTheFramesResume()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        QVERIFY(MsgBox::takeRecords().isEmpty());
        select(1);
        button("btnRight")->click(); // right
        select(2);
        button("btnRight")->click(); // wrong (错)
        select(5);
        button("btnA")->click(); // right
        select(2);
        button("btnWrong")->click(); // an earlier question again: the place stays at 5
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), QStringLiteral("5"));

        auto* bar = w->findChild<FrameBar*>(QStringLiteral("sFrameBar1"));
        auto sequential = [&](int item) {
            bar->openItem(item);
            bar->frame(item)->findChild<NavTree*>(QStringLiteral("tvFunction"))->activate(QStringLiteral("顺序练习"));
        };
        // The list is loaded anew (another sitting): the sheet shows this run's earlier answers.
        MsgBox::pushAnswer(QMessageBox::Yes);
        sequential(2);
        auto told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].text.contains(QStringLiteral("顺序练习到第 5 题")));
        QCOMPARE(current(), 6);
        QVERIFY(get<QGroupBox>("gbQuestion")->title().endsWith(QStringLiteral("［顺序练习］")));
        QCOMPARE(cellColor(1), QColor(0, 128, 0));
        QCOMPARE(cellColor(2), QColor(0, 128, 0)); // its last answer was right
        QCOMPARE(cellColor(3), QColor(0, 128, 128));
        QCOMPARE(cellColor(5), QColor(0, 128, 0));
        QCOMPARE(cellColor(6), QColor(0, 128, 128));
        QVERIFY(!get<QLabel>("imgRight")->isVisible());
        const QString shots = qEnvironmentVariable("PRACTICE_SHOTS");
        if (!shots.isEmpty()) {
            select(5);
            QCoreApplication::processEvents();
            w->grab().save(shots + QStringLiteral("/resumed-sheet.png"));
        }

        // Subject four: its own place, offered when its frame starts the run again.
        sequential(5);
        QCOMPARE(CurrentCar, 6);
        QVERIFY(MsgBox::takeRecords().isEmpty());
        select(2);
        button("btnA")->click();
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar6"), QString()), QStringLiteral("2"));
        MsgBox::pushAnswer(QMessageBox::No);
        sequential(5);
        told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].text.contains(QStringLiteral("顺序练习到第 2 题")));
        QCOMPARE(current(), 1);
        // Declined, the place stays until this run's first answer.
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar6"), QString()), QStringLiteral("2"));
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), QStringLiteral("5"));
    }

    void trueFalseQuestion()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0\nAutoAnswer=1\nAutoAnalysis=0"));
        select(2); // tb_km1_chapter1 id 2, answer 错
        QVERIFY(!text("lblQuestion").contains(QStringLiteral("A. ")));
        QVERIFY(button("btnRight")->isVisible() && !button("btnA")->isVisible());
        QCOMPARE(button("btnRight")->geometry(), button("btnC")->geometry());
        QCOMPARE(button("btnWrong")->geometry(), button("btnD")->geometry());
        QTest::keyClick(w, Qt::Key_Y); // 对: wrong
        QVERIFY(get<QLabel>("lblAnswer")->isVisible());
        QCOMPARE(text("lblAnswer"), QStringLiteral("错"));
        QVERIFY(!get<QPlainTextEdit>("memAnalysis")->isVisible());
        QCOMPARE(button("btnShowAnswer")->text(), QStringLiteral("显试题分析"));
        button("btnShowAnswer")->click();
        QVERIFY(get<QPlainTextEdit>("memAnalysis")->isVisible());
        QVERIFY(get<QPlainTextEdit>("memAnalysis")->toPlainText().startsWith(QStringLiteral("【试题分析】\n")));
        QCOMPARE(button("btnShowAnswer")->text(), QStringLiteral("隐试题分析"));
    }

    void rightAnswerClearsTheMarkAfterWrongPractice()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        m_bank->exec(QStringLiteral("update tb_km1_chapter1 set isWrong = 1 where id = 6"));
        select(6);
        button("btnB")->click();
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 6, QStringLiteral("isWrong")), QStringLiteral("1"));
        w->run()->setClearWrongOnRight(true);
        button("btnB")->click();
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 6, QStringLiteral("isWrong")), QStringLiteral("0"));
    }

    void answersGoToTheTableOfTheQuestionShown()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        select(11); // tb_km1_chapter2 id 2, a true/false question, answer 错
        QCOMPARE(w->questionTable(), QStringLiteral("tb_km1_chapter2"));
        button("btnRight")->click();
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter2"), 2, QStringLiteral("isWrong")), QStringLiteral("1"));
        for (const char* other : {"tb_km1_chapter1", "tb_km1_chapter3", "tb_km4_chapter1"})
            QCOMPARE(m_bank->value(QLatin1String(other), 2, QStringLiteral("isWrong")), QStringLiteral("0"));
        button("btnSetWrong")->click(); // already disabled by the wrong answer: nothing more
    }

    void pictureMovesResizesAndOpensTheViewer()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        select(7);
        auto* picture = get<QLabel>("imgTest");
        QVERIFY(picture->isVisible());
        const QPoint before = picture->pos();
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(160, 90));
        QTest::mouseMove(picture, QPoint(130, 110));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(130, 110));
        QCOMPARE(picture->pos(), before + QPoint(-30, 20));
        QCOMPARE(picture->cursor().shape(), Qt::SizeAllCursor);
        // A drag on the left edge resizes as if the lower right corner were dragged.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(1, 90));
        QTest::mouseMove(picture, QPoint(2, 90));
        QCOMPARE(picture->cursor().shape(), Qt::SizeHorCursor);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(2, 90));
        QCOMPARE(picture->size(), QSize(10, 90));

        // A click opens the viewer at the picture's own size.
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(4, 4));
        TfrmBigPic* viewer = Forms().frmBigPic;
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->imgTest->pixmap().size(), QSize(640, 360));
        QCOMPARE(viewer->size(), QSize(640, 360)); // no blank strip under the picture
        QTest::mouseClick(viewer->imgTest, Qt::LeftButton);
        QVERIFY(!viewer->isVisible());
        QVERIFY(w->isVisible());
    }

    void viewerPlacement_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("exam picture 600 x 400") << QSize(600, 440) << QRect(340, 180, 600, 440);
        QTest::newRow("taller than the screen") << QSize(500, 1000) << QRect(390, 0, 500, 800);
        QTest::newRow("wider than the screen") << QSize(2000, 300) << QRect(0, 250, 1280, 300);
        QTest::newRow("odd sizes truncate") << QSize(101, 101) << QRect(589, 349, 101, 101);
    }
    void viewerPlacement()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, placed);
        QCOMPARE(TfrmBigPic::placement(window, QSize(1280, 800)), placed);
    }

    void brokenPictureIsLeftOut()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        ExecBlob(QStringLiteral("update tb_km1_pic set Pic = ? where PicName = 'km1c1_007.jpg'"), QByteArray("junk"));
        select(7);
        QVERIFY(text("lblQuestion").startsWith(QStringLiteral("7. ")));
        QVERIFY(!get<QLabel>("imgTest")->isVisible());
        QTest::mouseClick(get<QLabel>("imgTest"), Qt::LeftButton);
        QVERIFY(!Forms().frmBigPic->isVisible());
    }

    void autoAdvanceCountsDown()
    {
        start(QStringLiteral("CurrentCar=1"));
        auto* combo = get<QComboBox>("cbAutoNext");
        combo->setCurrentIndex(3); // "5  秒跳转"
        QCOMPARE(text("lblAutoNext"), QStringLiteral("5"));
        QVERIFY(get<QLabel>("lblAutoNext")->isVisible());
        for (const char* expected : {"4", "3", "2", "1", "0"}) {
            w->tmAutoNextTimer();
            QCOMPARE(text("lblAutoNext"), QLatin1String(expected));
            QCOMPARE(current(), 1);
        }
        w->tmAutoNextTimer();
        QCOMPARE(current(), 2);
        QCOMPARE(text("lblAutoNext"), QStringLiteral("5"));
        combo->setCurrentIndex(0);
        QVERIFY(!get<QLabel>("lblAutoNext")->isVisible());
        QVERIFY(!get<QTimer>("tmAutoNext")->isActive());
    }

    // On a class switch the question area's caption and its question change together: while the
    // new list waits for the resume offer both still show the old run; a run that cannot load
    // leaves both as they were.
    void captionAndQuestionChangeTogether()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0\nLastTestIDcar3=5"));
        select(3);
        const QString oldCaption = get<QGroupBox>("gbQuestion")->title();
        const QString oldQuestion = text("lblQuestion");
        QStringList order;
        connect(w->run(), &PracticeRun::captionChanged, this, [&] { order << QStringLiteral("caption"); });
        connect(w->run(), &PracticeRun::questionChanged, this, [&] { order << QStringLiteral("question"); });
        QString captionAsked, questionAsked;
        w->run()->setResumeAsker([&](const QString&) {
            order << QStringLiteral("ask");
            captionAsked = get<QGroupBox>("gbQuestion")->title();
            questionAsked = text("lblQuestion");
            return true;
        });
        selection::RunRequest truck;
        truck.car = 3;
        truck.filter = selection::RunRequest::Filter::StartUp;
        w->StartRun(truck);
        // What the learner sees behind the offer is still one run's caption and question.
        QVERIFY(order.contains(QStringLiteral("ask")));
        QCOMPARE(captionAsked, oldCaption);
        QCOMPARE(questionAsked, oldQuestion);
        QCOMPARE(order.count(QStringLiteral("caption")), 1);
        QCOMPARE(order.last(), QStringLiteral("caption")); // after the question it belongs to
        QVERIFY(get<QGroupBox>("gbQuestion")->title().startsWith(QStringLiteral("科目一·货车类")));
        QVERIFY(text("lblQuestion") != oldQuestion);

        // A class whose bank cannot be read: the truck's question stays with the truck's caption.
        const QString truckCaption = get<QGroupBox>("gbQuestion")->title();
        const QString truckQuestion = text("lblQuestion");
        m_bank->exec(QStringLiteral("drop view vb_km1_2keche"));
        selection::RunRequest bus = truck;
        bus.car = 2;
        bus.filter = selection::RunRequest::Filter::WholeBank;
        bus.mode = QStringLiteral("［顺序练习］");
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, w->StartRun(bus));
        QCOMPARE(get<QGroupBox>("gbQuestion")->title(), truckCaption);
        QCOMPARE(text("lblQuestion"), truckQuestion);
    }

    // A screen reader hears each sheet cell's state, the answer given and what the picture shows.
    void screenReadersHearTheState()
    {
        start(QStringLiteral("CurrentCar=1\nAutoNext=0\nAutoAnswer=1"));
        select(4); // answer D
        button("btnA")->click();
        select(5); // answer A
        button("btnA")->click();
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(sheet());
        QVERIFY(view && view->tableInterface());
        auto spoken = [&](int number, QAccessible::Text what) {
            QAccessibleInterface* c = view->tableInterface()->cellAt((number - 1) / 20, (number - 1) % 20);
            return c ? c->text(what) : QStringLiteral("(no cell)");
        };
        QCOMPARE(spoken(4, QAccessible::Name), QStringLiteral("第 4 题，答错"));
        QCOMPARE(spoken(4, QAccessible::Description), QStringLiteral("您的答案：A"));
        QCOMPARE(spoken(5, QAccessible::Name), QStringLiteral("第 5 题，答对"));
        QCOMPARE(spoken(6, QAccessible::Name), QStringLiteral("第 6 题，未答"));
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("答题卡"));

        auto labelName = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(get<QLabel>(name))->text(QAccessible::Name);
        };
        select(4);
        QCOMPARE(labelName("lblUserAnswer"), QStringLiteral("您的答案：A"));
        QCOMPARE(labelName("lblAnswer"), QStringLiteral("正确答案：D"));
        select(6);
        QCOMPARE(labelName("lblUserAnswer"), QStringLiteral("您的答案：未作答"));

        // The picture of question 7 is the builder's stop sign: its line comes from the bank.
        select(7);
        QLabel* picture = get<QLabel>("imgTest");
        QVERIFY(picture->isVisible());
        const QString stopSign = bankpictures::describeDrawing(QStringLiteral("sign:stop"));
        QVERIFY(stopSign.contains(QStringLiteral("停车让行")));
        QCOMPARE(picture->accessibleDescription(), stopSign);
        QCOMPARE(picture->accessibleName(), QStringLiteral("试题图片：") + stopSign);
        // The viewer says the same of the same picture.
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(Forms().frmBigPic->isVisible());
        QCOMPARE(Forms().frmBigPic->imgTest->accessibleDescription(), stopSign);
        Forms().frmBigPic->hide();
        // A question without a picture leaves nothing of the last one's description.
        select(6);
        QVERIFY(picture->accessibleDescription().isEmpty());
        QCOMPARE(picture->accessibleName(), QStringLiteral("试题图片"));
    }

    // A picture replaced after the build (the editor, an import) no longer matches the stored line,
    // and a bank built before lines were stored has none: the picture is then named plainly.
    void pictureWithoutAStoredLine_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("picture replaced") << "replace";
        QTest::newRow("older bank without the table") << "drop";
    }
    void pictureWithoutAStoredLine()
    {
        QFETCH(QString, change);
        if (change == u"drop") {
            m_bank->exec(QStringLiteral("drop table tb_PicDescription"));
        } else {
            QImage other(64, 36, QImage::Format_RGB32);
            other.fill(Qt::blue);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            other.save(&buffer, "JPG");
            ExecBlob(QStringLiteral("update tb_km1_pic set Pic = ? where PicName = 'km1c1_007.jpg'"), bytes);
        }
        start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        select(7);
        QLabel* picture = get<QLabel>("imgTest");
        QVERIFY(picture->isVisible());
        QVERIFY(picture->accessibleDescription().isEmpty());
        QCOMPARE(picture->accessibleName(), QStringLiteral("试题图片"));
        QVERIFY(MsgBox::takeRecords().isEmpty());
    }

    // Every item of the font list draws the question in glyphs of the pixels it names.
    void fontItemsArePixels_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixels");
        QTest::newRow("smallest") << 1 << "10 px" << 10;
        QTest::newRow("the default") << 9 << "18 px" << 18;
        QTest::newRow("designed size") << 12 << "21 px" << 21;
        QTest::newRow("largest") << 21 << "30 px" << 30;
    }
    void fontItemsArePixels()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(int, pixels);
        start(QStringLiteral("CurrentCar=1"));
        auto* fonts = get<QComboBox>("cbFontSize");
        fonts->setCurrentIndex(item);
        QCOMPARE(fonts->currentText(), caption);
        QLabel* text = get<QLabel>("lblQuestion");
        text->ensurePolished();
        QCOMPARE(text->font().pixelSize(), pixels);
        // What is drawn: the font matched on this screen has that many pixels, whatever its dots per inch.
        QCOMPARE(QFontInfo(text->font()).pixelSize(), pixels);
    }

    void studyAidsAreRestored_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("autoNext");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("fontItem");
        QTest::addColumn<int>("pixels");
        // Without a stored size the question text is 18, readable on today's screens.
        QTest::newRow("no settings") << QString() << true << 1 << 9 << 18;
        QTest::newRow("stored") << "AutoNext=0\nSound=3\nFontSize=11" << false << 3 << 11 << 20;
        QTest::newRow("stored 10 px stays") << "FontSize=1" << true << 1 << 1 << 10;
        QTest::newRow("word instead of 1") << "AutoNext=true" << false << 1 << 9 << 18;
        QTest::newRow("font letters") << "FontSize=abc" << true << 1 << 9 << 18;
        QTest::newRow("font out of range") << "FontSize=99" << true << 1 << 9 << 18;
    }
    void studyAidsAreRestored()
    {
        QFETCH(QString, ini);
        QFETCH(bool, autoNext);
        QFETCH(int, sound);
        QFETCH(int, fontItem);
        QFETCH(int, pixels);
        start(ini);
        QCOMPARE(get<QCheckBox>("ckbAutoNext")->isChecked(), autoNext);
        QVERIFY(get<QCheckBox>("ckbAutoAnswer")->isChecked());
        QCOMPARE(get<QComboBox>("cbSound")->currentIndex(), sound);
        QCOMPARE(get<QComboBox>("cbFontSize")->currentIndex(), fontItem);
        QCOMPARE(get<QLabel>("lblQuestion")->font().pixelSize(), pixels);
        QCOMPARE(get<QComboBox>("cbAutoNext")->currentIndex(), 0);
        get<QCheckBox>("ckbAutoAnalysis")->click();
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("AutoAnalysis"), QString()), QStringLiteral("0"));
        get<QComboBox>("cbFontSize")->setCurrentIndex(0);
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("FontSize"), QString()), QStringLiteral("0"));
        QCOMPARE(get<QLabel>("lblQuestion")->font().pixelSize(), pixels);
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
