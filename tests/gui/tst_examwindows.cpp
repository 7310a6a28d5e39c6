#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/IniHelper.h"
#include "AHelper/Sqlite/ESQLiteException.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "ProgramFixture.h"
#include "app/AppForms.h"
#include "exam/ufrmExamRecord.h"
#include "exam/ufrmMock0.h"
#include "exam/ufrmMock1.h"
#include "exam/ufrmMock2.h"
#include "exam/ufrmScore.h"
#include "exam/ufrmSubmit.h"
#include "navigation/FrameBar.h"
#include "navigation/NavTree.h"
#include "practice/ufrmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

class TestExamWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    qint64 m_now = 0;

    TfrmMock2* exam() { return Forms().frmMock2; }
    template <typename T = QLabel> T* get(QWidget* w, const char* name)
    {
        T* child = w->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QPushButton* button(QWidget* w, const char* name) { return get<QPushButton>(w, name); }
    SheetEntry entry(int n) { return exam()->session()->sheet()->entry(n); }
    int examRecords()
    {
        return QueryTable(QStringLiteral("select count(*) as n from tb_ExamRecord"))->fieldAsInt(QStringLiteral("n"));
    }

    // Opens "全真模拟" as the frames do, picks class `car` and starts the exam on the test clock.
    void startExam(int car)
    {
        bool picked = false;
        QTimer::singleShot(0, this, [&] {
            TfrmMock0* mock0 = Forms().frmMock0;
            get<QRadioButton>(mock0, qPrintable(QStringLiteral("rbCar%1").arg(car)))->click();
            button(mock0, "btnAction")->click();
            picked = true;
        });
        emit AppActions::instance().windowRequested(AppWindow::Mock);
        QVERIFY(picked);
        QCOMPARE(CurrentCar, car);
        QVERIFY(Forms().frmMock1->isVisible());
        QVERIFY(!Forms().frmMock0->isVisible());
        exam()->session()->clock().setNow([this] { return m_now; });
        button(Forms().frmMock1, "btnStart")->click();
        QVERIFY(!Forms().frmMock1->isVisible());
        QVERIFY(exam()->isVisible());
    }
    // Clicks an answer that is wrong for the question shown; returns the input.
    QString answerWrongly()
    {
        const Question& q = *exam()->session()->practice()->question();
        if (q.isTrueFalse()) {
            QPushButton* b = button(exam(), q.answer == u"对" ? "btnWrong" : "btnRight");
            b->click();
            return b == button(exam(), "btnWrong") ? QStringLiteral("错") : QStringLiteral("对");
        }
        const char* letter = q.answer.startsWith(u'A') ? "btnD" : "btnA";
        button(exam(), letter)->click();
        if (q.kind == question::Kind::Multiple)
            button(exam(), "btnSelectedOK")->click();
        return QString::fromLatin1(letter + 3);
    }
    // Clicks the right answer of the question shown.
    void answerRightly()
    {
        const Question& q = *exam()->session()->practice()->question();
        if (q.isTrueFalse()) {
            button(exam(), q.answer == u"对" ? "btnRight" : "btnWrong")->click();
            return;
        }
        const QString answer = q.answer;
        for (const QChar letter : answer)
            button(exam(), qPrintable(QStringLiteral("btn") + letter))->click();
        if (q.kind == question::Kind::Multiple)
            button(exam(), "btnSelectedOK")->click();
    }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->bank->isValid());
        m_now = 1000;
        m_program->start(QStringLiteral("CurrentCar=1\nAutoNext=0"));
        MsgBox::takeRecords();
    }
    void cleanup() { m_program.reset(); }

    // The exam's sheet and answer label say their state to a screen reader, as the practice ones do.
    void examSheetSpeaksItsCells()
    {
        startExam(1);
        const QString given = answerWrongly();
        auto* sheet = exam()->findChild<QTableView*>(QStringLiteral("sgShow"));
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(sheet);
        QVERIFY(view && view->tableInterface());
        QCOMPARE(view->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("第 1 题，答错"));
        QCOMPARE(view->tableInterface()->cellAt(0, 0)->text(QAccessible::Description),
                 QStringLiteral("您的答案：") + given);
        QCOMPARE(view->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("第 2 题，未答"));
        QCOMPARE(view->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("第 11 题，未答"));
        QCOMPARE(QAccessible::queryAccessibleInterface(get(exam(), "lblUserAnswer"))->text(QAccessible::Name),
                 QStringLiteral("您的答案：") + given);
    }

    void setUpFollowsTheChosenClass_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("time");
        QTest::newRow("restoring the qualification") << 5 << "驾驶理论考试系统【恢复驾驶资格（科目一）】"
                                                     << "vb_km1_5huifu_exam"
                                                     << "45:00";
        QTest::newRow("motorcycle subject four") << 7 << "驾驶理论考试系统【摩托车（科目四）】"
                                                 << "vb_km4_4motuo_exam"
                                                 << "30:00";
    }
    void setUpFollowsTheChosenClass()
    {
        QFETCH(int, car);
        QFETCH(QString, caption);
        QFETCH(QString, view);
        QFETCH(QString, time);
        startExam(car);
        QCOMPARE(exam()->windowTitle(), caption);
        QCOMPARE(ExamView, view);
        const int rows =
            QueryTable(QStringLiteral("select count(*) as n from ") + view)->fieldAsInt(QStringLiteral("n"));
        QCOMPARE(exam()->session()->count(), rows);
        QCOMPARE(get(exam(), "lblTimeout")->text(), time);
        if (rows > 0)
            QVERIFY(get(exam(), "lblQuestion")->text().startsWith(QStringLiteral("1. ")));
    }

    void subjectFourFrameOpensTheExamOnItsClass()
    {
        CurrentCar = 4;
        SelectQuestionBank(0);
        auto* bar = Forms().frmMain->findChild<FrameBar*>(QStringLiteral("sFrameBar1"));
        bar->openItem(5);
        NavTree* functions = bar->frame(5)->findChild<NavTree*>(QStringLiteral("tvFunction"));
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            TfrmMock0* mock0 = Forms().frmMock0;
            seen = mock0->isVisible() && get<QRadioButton>(mock0, "rbCar7")->isChecked();
            mock0->close();
        });
        functions->activate(QStringLiteral("全真模拟"));
        QVERIFY(seen);
        QCOMPARE(CurrentCar, 7);
        functions->activate(QStringLiteral("考试记录"));
        QVERIFY(Forms().frmExamRecord->isVisible());
        QCOMPARE(Forms().frmExamRecord->sgRecords->rowCount(), 0);
        QVERIFY(get(Forms().frmExamRecord, "lblChapters")->text().contains(QStringLiteral("还没有考试记录")));
    }

    void pickingAClassAndClosingKeepsIt()
    {
        bool done = false;
        QTimer::singleShot(0, this, [&] {
            TfrmMock0* mock0 = Forms().frmMock0;
            // Opened from subject one on class 1: the first item is selected.
            QVERIFY(get<QRadioButton>(mock0, "rbCar1")->isChecked());
            get<QRadioButton>(mock0, "rbCar3")->click();
            mock0->close();
            done = true;
        });
        emit AppActions::instance().windowRequested(AppWindow::Mock);
        QVERIFY(done);
        QCOMPARE(CurrentCar, 3);
        QCOMPARE(ExamView, QStringLiteral("vb_km1_3huoche_exam"));
        QVERIFY(!Forms().frmMock1->isVisible());
    }

    void fullExamEndsByTimeOutWhileConfirming()
    {
        startExam(6);
        QVERIFY(exam()->session()->count() > 2);
        // Question 1, answered wrongly: final at once, recorded in the bank once.
        const Question q = *exam()->session()->practice()->question();
        const int before = m_program->bank->value(q.ref.table, q.ref.id, QStringLiteral("WrongTimes")).toInt();
        answerWrongly();
        QCOMPARE(entry(1).result, 0);
        for (const char* name : {"btnA", "btnB", "btnC", "btnD", "btnRight", "btnWrong", "btnSelectedOK"})
            QVERIFY2(!button(exam(), name)->isEnabled(), name);
        QVERIFY(get(exam(), "lblAnswer")->isVisibleTo(exam()));
        QCOMPARE(get(exam(), "lblAnswer")->text(), q.answer);
        button(exam(), "btnSelectedOK")->click();
        for (const char* name : {"btnA", "btnRight", "btnWrong"})
            QTest::mouseClick(button(exam(), name), Qt::LeftButton);
        QCOMPARE(m_program->bank->value(q.ref.table, q.ref.id, QStringLiteral("WrongTimes")).toInt(), before + 1);

        // Navigation: back stops at 1, next goes on.
        button(exam(), "btnPre")->click();
        QCOMPARE(exam()->session()->sheet()->selectedNumber(), 1);
        button(exam(), "btnNext")->click();
        QCOMPARE(exam()->session()->sheet()->selectedNumber(), 2);
        QVERIFY(get(exam(), "lblQuestion")->text().startsWith(QStringLiteral("2. ")));

        // The clock follows the deadline, not the ticks.
        m_now += 61 * 1000;
        exam()->tmTimeoutTimer();
        QCOMPARE(get(exam(), "lblTimeout")->text(), QStringLiteral("28:59"));

        // Hand in: the confirmation shows where the exam stands; the time runs out meanwhile.
        bool confirmed = false;
        QTimer::singleShot(0, this, [&] {
            TfrmSubmit* submit = Forms().frmSubmit;
            QVERIFY(submit->isVisible());
            const QString state = get(submit, "lblState")->text();
            QVERIFY2(state.contains(QStringLiteral("已答 1 题")), qPrintable(state));
            QVERIFY(state.contains(QStringLiteral("28:59")));
            m_now += 30 * 60 * 1000;
            exam()->tmTimeoutTimer();
            // Scored by the clock, the confirmation closes by itself.
            QVERIFY(!submit->isVisible());
            confirmed = true;
        });
        button(exam(), "btnSubmit")->click();
        QVERIFY(confirmed);
        QCOMPARE(get(exam(), "lblTimeout")->text(), QStringLiteral("00:00"));
        const QList<MsgBox::Record> told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].text, QStringLiteral("考试时间结束，已自动交卷"));
        TfrmScore* score = Forms().frmScore;
        QVERIFY(score->isVisible());
        QCOMPARE(get(score, "lblMsg")->text(), QStringLiteral("很遗憾，本次考试得0分，\n祝您下次考试成功！"));
        QVERIFY(!button(exam(), "btnSubmit")->isEnabled());
        QCOMPARE(examRecords(), 1);

        // Scored once: further ticks do nothing; no answer is taken; browsing shows the answers.
        exam()->tmTimeoutTimer();
        exam()->ScoreExam();
        QCOMPARE(examRecords(), 1);
        QVERIFY(MsgBox::takeRecords().isEmpty());
        QVERIFY(!button(exam(), "btnA")->isEnabled() && !button(exam(), "btnRight")->isEnabled());
        exam()->GotoExamQuestion(1);
        QCOMPARE(get(exam(), "lblUserAnswer")->text(), entry(1).answer);
        QCOMPARE(get(exam(), "lblAnswer")->text(), q.answer);

        // The record window lists the exam in place of the finished exam and its result; a
        // double-click practises its wrong question on the practice screen, which comes to the front.
        button(score, "btnRecord")->click();
        QVERIFY(!score->isVisible());
        QVERIFY(!exam()->isVisible());
        TfrmExamRecord* records = Forms().frmExamRecord;
        QVERIFY(records->isVisible());
        QVERIFY(get(records, "lblHint")->text().contains(QStringLiteral("双击")));
        QCOMPARE(records->sgRecords->rowCount(), 1);
        QCOMPARE(records->sgRecords->item(0, 1)->text(), QStringLiteral("0"));
        QVERIFY(get(records, "lblChapters")->text().contains(QStringLiteral("错 1 题")));
        records->sgRecordsDblClick(0);
        QVERIFY(!records->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Forms().frmMain));
        QVERIFY(get<QGroupBox>(Forms().frmMain, "gbQuestion")->title().contains(QStringLiteral("考试错题")));
        QCOMPARE(Forms().frmMain->questionCount(), 1);
    }

    void multipleChoiceWaitsForSelectedOk()
    {
        startExam(6);
        // Find the first multiple-choice question of the paper.
        int n = 1;
        for (; n <= exam()->session()->count(); ++n) {
            exam()->GotoExamQuestion(n);
            if (exam()->session()->practice()->question()->kind == question::Kind::Multiple)
                break;
        }
        QVERIFY(n <= exam()->session()->count());
        QVERIFY(button(exam(), "btnSelectedOK")->isVisible());
        // At the window's smallest the whole answer row fits: every button and the caption.
        exam()->resize(exam()->minimumSize());
        QCoreApplication::processEvents();
        auto* questionBox = get<QGroupBox>(exam(), "gbQuestion");
        QPushButton* ok = button(exam(), "btnSelectedOK");
        QVERIFY(ok->mapTo(questionBox, QPoint(ok->width(), 0)).x() <= questionBox->width());
        QCOMPARE(ok->width(), ok->minimumWidth());
        auto* caption = get(exam(), "lblUserAnswerCaption");
        QVERIFY(caption->width() >= caption->sizeHint().width());
        button(exam(), "btnSelectedOK")->click(); // nothing chosen: says what to do
        QVERIFY(get(exam(), "lblMsg")->text().contains(QStringLiteral("还没有选择答案")));
        QCOMPARE(entry(n).result, -1);
        for (const char* name : {"btnB", "btnA", "btnD", "btnA"})
            button(exam(), name)->click();
        QCOMPARE(get(exam(), "lblUserAnswer")->text(), QStringLiteral("BD"));
        QCOMPARE(entry(n).result, -1);
        button(exam(), "btnSelectedOK")->click();
        QCOMPARE(entry(n).answer, QStringLiteral("BD"));
        QVERIFY(!button(exam(), "btnA")->isEnabled());
    }

    // With auto-advance a wrong answer's verdict, the right answer beside it, stays in view for its
    // pause before the next question comes; a right answer moves on at once; a step by hand during
    // the pause is the only move.
    void autoNextMovesOnAndIsShared()
    {
        startExam(1);
        auto* box = get<QCheckBox>(exam(), "ckbAutoNext");
        QVERIFY(!box->isChecked());
        box->click();
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("AutoNext"), QString()), QStringLiteral("1"));
        exam::ExamSession* session = exam()->session();
        auto selected = [&] { return session->sheet()->selectedNumber(); };
        session->setWrongPause(60 * 1000); // ended by the test below
        const QString right = session->practice()->question()->answer;
        answerWrongly();
        QCOMPARE(selected(), 1);
        QVERIFY(get(exam(), "lblAnswer")->isVisibleTo(exam()));
        QCOMPARE(get(exam(), "lblAnswer")->text(), right);
        QVERIFY(session->advancePending());
        session->finishPause();
        QCOMPARE(selected(), 2);
        QVERIFY(button(exam(), "btnA")->isEnabled() || button(exam(), "btnRight")->isEnabled());

        answerWrongly();
        button(exam(), "btnNext")->click();
        QCOMPARE(selected(), 3);
        QVERIFY(!session->advancePending());
        session->finishPause();
        QCOMPARE(selected(), 3);

        answerRightly();
        QCOMPARE(selected(), 4);
        session->setWrongPause(5);
        answerWrongly();
        QCOMPARE(selected(), 4);
        QTRY_COMPARE(selected(), 5);
    }

    // The exam screen says what it is: the candidate box names the subject and vehicle, the sheet's
    // ten columns all show at every size, the clock speaks its time, "交卷" has a key.
    void examScreenSaysWhatItIs_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("small car") << 1 << "考生姓名：澄岚软件\n考试科目：科目一\n考试车型：小车"
                                   << "考生信息：科目一 · 小车";
        QTest::newRow("restoring") << 5 << "考生姓名：澄岚软件\n考试科目：科目一\n考试原因：恢复驾驶资格"
                                   << "考生信息：科目一 · 恢复驾驶资格";
        QTest::newRow("subject four") << 6 << "考生姓名：澄岚软件\n考试科目：科目四\n考试车型：汽车"
                                      << "考生信息：科目四 · 汽车";
    }
    void examScreenSaysWhatItIs()
    {
        QFETCH(int, car);
        QFETCH(QString, candidate);
        QFETCH(QString, spoken);
        startExam(car);
        QCOMPARE(get(exam(), "sLabel5")->text(), candidate);
        QCOMPARE(get(exam(), "sLabel5")->accessibleName(), spoken);
        QVERIFY(!get(exam(), "sLabel5")->text().contains(u'×'));

        auto* clock = get(exam(), "lblTimeout");
        const QString full = car == 1 || car == 5 ? QStringLiteral("剩余时间 45 分 0 秒") : QStringLiteral("剩余时间 30 分 0 秒");
        QCOMPARE(clock->accessibleName(), full);
        m_now += 61 * 1000;
        exam()->tmTimeoutTimer();
        QCOMPARE(clock->accessibleName(), car == 1 || car == 5 ? QStringLiteral("剩余时间 43 分 59 秒")
                                                               : QStringLiteral("剩余时间 28 分 59 秒"));

        QPushButton* submit = button(exam(), "btnSubmit");
        QCOMPARE(submit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QVERIFY(submit->accessibleDescription().contains(QStringLiteral("交卷")));

        auto* sheet = get<QTableView>(exam(), "sgShow");
        QVERIFY(sheet->font().pixelSize() >= 12);
        for (const QSize size : {exam()->minimumSize(), QSize(1366, 768)}) {
            exam()->resize(size);
            QCoreApplication::processEvents();
            QCOMPARE(exam()->size(), size);
            const int last = sheet->model()->columnCount() - 1;
            QCOMPARE(last, 9);
            QVERIFY2(sheet->columnViewportPosition(last) + sheet->columnWidth(last) <= sheet->viewport()->width(),
                     qPrintable(QStringLiteral("%1×%2").arg(size.width()).arg(size.height())));
            QVERIFY(sheet->columnWidth(last) >= QFontMetrics(sheet->font()).horizontalAdvance(QStringLiteral("100")));
        }
    }

    // The hand-in dialog and the result belong to the exam window and come in front of it; closing
    // the result ends the finished exam, "查看答卷" keeps it open to look through.
    void handInWindowsBelongToTheExam()
    {
        QWidget* window = exam(); // made with its dialogs
        QCOMPARE(Forms().frmSubmit->parentWidget(), window);
        QCOMPARE(Forms().frmScore->parentWidget(), window);
        QVERIFY(Forms().frmSubmit->isModal());
        for (const char* leave : {"btnClose", "btnReview"}) {
            startExam(1);
            answerWrongly();
            button(exam(), "btnNext")->click();
            answerRightly();
            bool confirmed = false;
            QTimer::singleShot(0, this, [&] {
                QVERIFY(Forms().frmSubmit->isVisible());
                button(Forms().frmSubmit, "btnSubmit")->click();
                confirmed = true;
            });
            button(exam(), "btnSubmit")->click();
            QVERIFY(confirmed);
            TfrmScore* score = Forms().frmScore;
            QVERIFY(score->isVisible());
            QVERIFY(exam()->isVisible());
            QCOMPARE(get(score, "lblCounts")->text(),
                     QStringLiteral("答对 1 题　答错 1 题　未答 %1 题").arg(exam()->session()->count() - 2));
            QVERIFY(QApplication::activeWindow() != Forms().frmMain);
            button(score, leave)->click();
            QVERIFY(!score->isVisible());
            QCOMPARE(exam()->isVisible(), QByteArray(leave) == "btnReview");
        }
        // A new exam puts the last one's result away.
        startExam(1);
        exam()->ScoreExam();
        QVERIFY(Forms().frmScore->isVisible());
        startExam(1);
        QVERIFY(!Forms().frmScore->isVisible());
        QVERIFY(exam()->isVisible());
    }

    void keysAnswerAndStep()
    {
        startExam(1);
        exam()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(exam()));
        QTest::keyClick(exam(), Qt::Key_Right);
        QCOMPARE(exam()->session()->sheet()->selectedNumber(), 2);
        QTest::keyClick(exam(), Qt::Key_Left);
        QCOMPARE(exam()->session()->sheet()->selectedNumber(), 1);
        const Question& q = *exam()->session()->practice()->question();
        QTest::keyClick(exam(), q.isTrueFalse() ? Qt::Key_Y : Qt::Key_1);
        QCOMPARE(entry(1).answer, q.isTrueFalse() ? QStringLiteral("对") : QStringLiteral("A"));
    }

    void closingARunningExamAsks()
    {
        startExam(1);
        MsgBox::pushAnswer(QMessageBox::No);
        exam()->close();
        QVERIFY(exam()->isVisible());
        QVERIFY(exam()->findChild<QTimer*>(QStringLiteral("tmTimeout"))->isActive());
        MsgBox::pushAnswer(QMessageBox::Yes);
        exam()->close();
        QVERIFY(!exam()->isVisible());
        QVERIFY(!exam()->findChild<QTimer*>(QStringLiteral("tmTimeout"))->isActive());
        QCOMPARE(MsgBox::takeRecords().size(), 2);
        QCOMPARE(examRecords(), 0);
    }

    void continueExamChangesNothing()
    {
        startExam(1);
        QTimer::singleShot(0, this, [&] { button(Forms().frmSubmit, "btnGOON")->click(); });
        button(exam(), "btnSubmit")->click();
        QVERIFY(button(exam(), "btnSubmit")->isEnabled());
        QVERIFY(!exam()->session()->handedIn());
        QTimer::singleShot(0, this, [&] { button(Forms().frmSubmit, "btnSubmit")->click(); });
        button(exam(), "btnSubmit")->click();
        QVERIFY(exam()->session()->handedIn());
        QVERIFY(!button(exam(), "btnSubmit")->isEnabled());
        QCOMPARE(examRecords(), 1);
    }

    void refusedRecordIsToldOnTheScore()
    {
        startExam(1);
        // The bank refuses the write (read-only or locked): the verdict says the record is missing,
        // and no database error box appears.
        SetBatchFaultHook([](int) { throw ESQLiteException(QStringLiteral("attempt to write a readonly database")); });
        exam()->ScoreExam();
        SetBatchFaultHook({});
        QVERIFY(exam()->session()->handedIn());
        QVERIFY(get(Forms().frmScore, "lblMsg")->text().contains(QStringLiteral("本次成绩未能记入考试记录")));
        QVERIFY(MsgBox::takeRecords().isEmpty());
        QCOMPARE(examRecords(), 0);
    }

    // Pictures of every exam window for a look by eye (set EXAM_SHOTS to a folder).
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("EXAM_SHOTS");
        if (folder.isEmpty())
            QSKIP("EXAM_SHOTS not set");
        QDir().mkpath(folder);
        auto save = [&](QWidget* w, const QString& name) {
            QCoreApplication::processEvents();
            w->grab().save(folder + u'/' + name + QStringLiteral(".png"));
        };
        QTimer::singleShot(0, this, [&] {
            save(Forms().frmMock0, QStringLiteral("1-vehicle"));
            button(Forms().frmMock0, "btnAction")->click();
        });
        emit AppActions::instance().windowRequested(AppWindow::Mock);
        save(Forms().frmMock1, QStringLiteral("2-start"));
        exam()->session()->clock().setNow([this] { return m_now; });
        button(Forms().frmMock1, "btnStart")->click();
        CurrentCar = 6;
        SelectQuestionBank(0);
        exam()->StartExam(6);
        QTest::qWait(50);
        m_now += 754 * 1000;
        exam()->tmTimeoutTimer();
        int shots = 0;
        QSet<int> kinds;
        for (int n = 1; n <= exam()->session()->count() && shots < 5; ++n) {
            exam()->GotoExamQuestion(n);
            const Question& q = *exam()->session()->practice()->question();
            const int kind = q.picture.isEmpty() ? int(q.kind) : 10;
            if (kinds.contains(kind))
                continue;
            kinds << kind;
            if (n % 2)
                answerWrongly();
            exam()->GotoExamQuestion(n);
            save(exam(), QStringLiteral("3-exam-%1").arg(++shots));
        }
        QTimer::singleShot(0, this, [&] {
            save(Forms().frmSubmit, QStringLiteral("4-confirm"));
            button(Forms().frmSubmit, "btnSubmit")->click();
        });
        button(exam(), "btnSubmit")->click();
        save(Forms().frmScore, QStringLiteral("5-score"));
        button(Forms().frmScore, "btnRecord")->click();
        Forms().frmExamRecord->resize(860, 640);
        save(Forms().frmExamRecord, QStringLiteral("6-record"));
    }
};

QTEST_MAIN(TestExamWindows)
#include "tst_examwindows.moc"
