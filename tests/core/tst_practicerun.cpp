#include "AHelper/Clock.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/IniHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "TestBank.h"
#include "practice/PracticeRun.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(StudyOptions)

// The practice run's rules without a window: resume, reveal, auto-advance, clearing the wrong mark
// and the captions. Steps are written as words: "go5" (select question 5 as the sheet would),
// "next", "prev", "toggle" (显/隐试题分析), "timed5" (a timed auto-advance from 5), "tick", "pause"
// (the right answer's pause runs out), anything else is an answer ("A", "对", "OK").
class TestPracticeRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBank> m_bank;

    static StudyOptions aids(bool autoNext = false, bool autoAnswer = true, bool autoAnalysis = true)
    {
        StudyOptions o;
        o.autoNext = autoNext;
        o.autoAnswer = autoAnswer;
        o.autoAnalysis = autoAnalysis;
        return o;
    }

    static void play(PracticeRun& run, const QString& steps, const StudyOptions& options = aids())
    {
        for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
            if (step.startsWith(u"go"))
                run.sheet()->select(step.mid(2).toInt());
            else if (step == u"next")
                run.next();
            else if (step == u"prev")
                run.previous();
            else if (step == u"toggle")
                run.toggleReveal();
            else if (step.startsWith(u"timed"))
                run.setAutoAdvance(step.mid(5).toInt());
            else if (step == u"tick")
                run.tick();
            else if (step == u"pause")
                run.finishPause();
            else
                run.answer(step, options);
        }
    }

    static int chaptersFilter() { return int(selection::RunRequest::Filter::Chapters); }

    static selection::RunRequest wholeBank(int car)
    {
        selection::RunRequest r;
        r.car = car;
        return r;
    }

private slots:
    void init()
    {
        m_bank = std::make_unique<TestBank>();
        QVERIFY(m_bank->isValid());
    }
    void cleanup()
    {
        m_bank.reset();
        CloseAllConnections();
    }

    void resume_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("random");
        QTest::addColumn<int>("reply"); // -1: no one to ask
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("storedAfter");
        const int startUp = int(selection::RunRequest::Filter::StartUp);
        const int whole = int(selection::RunRequest::Filter::WholeBank);
        const int chapters = int(selection::RunRequest::Filter::Chapters);
        QTest::newRow("yes: the question after the last answered") << "5" << startUp << false << 1 << true << 6 << "5";
        QTest::newRow("no: from the start, the place kept until an answer")
            << "5" << startUp << false << 0 << true << 1 << "5";
        QTest::newRow("the last question stays the last") << "20" << startUp << false << 1 << true << 20 << "20";
        QTest::newRow("beyond the list: nothing offered") << "500" << startUp << false << 1 << false << 1 << "500";
        QTest::newRow("nothing remembered") << "0" << startUp << false << 1 << false << 1 << "0";
        QTest::newRow("no one to ask: from the start") << "5" << startUp << false << -1 << false << 1 << "5";
        QTest::newRow("the frame's 顺序练习 is the same run") << "5" << whole << false << 1 << true << 6 << "5";
        QTest::newRow("the frame's 随机练习 neither offers nor forgets")
            << "5" << whole << true << 1 << false << 1 << "5";
        QTest::newRow("a chapter run neither offers nor forgets") << "5" << chapters << false << 1 << false << 1 << "5";
    }
    void resume()
    {
        QFETCH(QString, stored);
        QFETCH(int, filter);
        QFETCH(bool, random);
        QFETCH(int, reply);
        QFETCH(bool, asked);
        QFETCH(int, first);
        QFETCH(QString, storedAfter);
        m_bank->writeIni(QStringLiteral("LastTestIDcar1=") + stored);
        PracticeRun run;
        QStringList prompts;
        if (reply >= 0)
            run.setResumeAsker([&](const QString& prompt) {
                prompts << prompt;
                return reply == 1;
            });
        selection::RunRequest request = wholeBank(1);
        request.filter = selection::RunRequest::Filter(filter);
        request.order = random ? selection::Order::Random : selection::Order::Sequential;
        request.mode = random ? QStringLiteral("［随机练习］") : QStringLiteral("［顺序练习］");
        request.chapters = {1, 2};
        run.start(request);
        QCOMPARE(prompts.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(prompts[0], QStringLiteral("当前题库：小车类（科目一）\r上次进度：顺序练习到第 ") + stored +
                                     QStringLiteral(" 题，是否继续上次的学习？"));
        QCOMPARE(run.sheet()->selectedNumber(), first);
        QCOMPARE(run.entry().number, first);
        QCOMPARE(run.shown(), PracticeRun::Shown::Question);
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), storedAfter);
        QCOMPARE(run.isResumable(), filter != chaptersFilter() && !random);
        if (filter != chaptersFilter())
            QVERIFY(run.caption().endsWith(request.mode));
    }

    // The place is the furthest question answered in the run: going back to an earlier one keeps
    // it; a run started afresh replaces it with its own first answer. Each class keeps its own.
    void furthestPlace_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<int>("resumesAt");
        QTest::newRow("1 to 10, then 9 again") << 1 << "0" << 1 << "go1 对 go2 对 go3 对 go4 D go5 A go6 B go7 C go8 错 "
                                                                     "go9 A go10 A go9 B"
                                                << "10" << 11;
        QTest::newRow("resumed, an earlier question again") << 1 << "5" << 1 << "go3 对"
                                                            << "5" << 6;
        QTest::newRow("resumed, further on") << 1 << "5" << 1 << "go7 C"
                                             << "7" << 8;
        QTest::newRow("declined: replaced by the first answer") << 1 << "5" << 0 << "go2 错"
                                                                << "2" << 3;
        QTest::newRow("declined, not answered: kept") << 1 << "5" << 0 << "go2 next"
                                                      << "5" << 6;
        QTest::newRow("subject four keeps its own") << 6 << "0" << 1 << "go1 对 go2 对"
                                                    << "2" << 3;
    }
    void furthestPlace()
    {
        QFETCH(int, car);
        QFETCH(QString, stored);
        QFETCH(int, reply);
        QFETCH(QString, steps);
        QFETCH(QString, storedAfter);
        QFETCH(int, resumesAt);
        const QString key = QStringLiteral("LastTestIDcar%1").arg(car);
        m_bank->writeIni(key + u'=' + stored);
        {
            PracticeRun run;
            run.setResumeAsker([&](const QString&) { return reply == 1; });
            run.start(wholeBank(car));
            play(run, steps);
            QCOMPARE(IniReadString(kIniSection, key, QString()), storedAfter);
        }
        // The next run, whether started by the program or by a subject frame, offers that place.
        selection::RunRequest fromFrame = wholeBank(car);
        fromFrame.filter = selection::RunRequest::Filter::WholeBank;
        fromFrame.mode = QStringLiteral("［顺序练习］");
        for (const selection::RunRequest& request : {wholeBank(car), fromFrame}) {
            PracticeRun again;
            QStringList offered;
            again.setResumeAsker([&](const QString& prompt) {
                offered << prompt;
                return true;
            });
            again.start(request);
            QCOMPARE(offered.size(), 1);
            QVERIFY2(offered[0].contains(QStringLiteral("顺序练习到第 %1 题").arg(storedAfter)), qPrintable(offered[0]));
            QCOMPARE(again.entry().number, resumesAt);
        }
        if (car != 1)
            QVERIFY(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()).isEmpty());
    }

    // A resumed run shows the answers given in it since it began, from the answer history: not
    // those of an earlier sitting, and nothing beyond its place.
    void resumedSheetShowsItsAnswers()
    {
        QDateTime now(QDate(2026, 12, 1), QTime(9, 0, 0));
        Clock::setSource([&] { return now; });
        {
            // An earlier sitting in a chapter run answers question 1 wrongly.
            PracticeRun chapter;
            chapter.load(QStringLiteral("select id, TableName from vb_km1_1xiaoche order by ChapterID, id"), {}, 1);
            play(chapter, QStringLiteral("go1 错"));
        }
        now = now.addSecs(3600);
        {
            PracticeRun run;
            run.start(wholeBank(1));
            play(run, QStringLiteral("go2 对 go3 对 go6 B"));
            now = now.addSecs(60);
            // Question 8 is answered later in another run, past the place: not this run's.
            PracticeRun other;
            other.load(QStringLiteral("select id, TableName from vb_km1_1xiaoche order by ChapterID, id"), {}, 1);
            play(other, QStringLiteral("go8 错"));
        }
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestSincecar1"), QString()),
                 QStringLiteral("2026-12-01 10:00:00"));
        PracticeRun resumed;
        resumed.setResumeAsker([](const QString&) { return true; });
        resumed.start(wholeBank(1));
        QCOMPARE(resumed.entry().number, 7);
        const AnswerSheet& sheet = *resumed.sheet();
        QCOMPARE(sheet.entry(1).result, -1); // answered before this run began
        QCOMPARE(sheet.entry(2).result, 0);  // 错 is the answer
        QCOMPARE(sheet.entry(3).result, 1);
        QCOMPARE(sheet.entry(4).result, -1); // skipped
        QCOMPARE(sheet.entry(6).result, 1);
        QCOMPARE(sheet.entry(8).result, -1); // beyond the place
        // The colour only: the question itself comes fresh and takes an answer.
        QVERIFY(sheet.entry(6).answer.isEmpty());
        resumed.goTo(6);
        QVERIFY(!resumed.answerVisible());
        QCOMPARE(resumed.answer(QStringLiteral("A"), aids()).state, AnswerOutcome::State::Judged);
        QCOMPARE(resumed.sheet()->entry(6).result, 0);
        Clock::setSource({});
    }

    // A multiple choice says what it is, keeps its selection per question, and a submit with
    // nothing chosen says what to do.
    void multipleChoiceSelection()
    {
        PracticeRun run;
        QSignalSpy notices(&run, &PracticeRun::notice);
        run.load(QString(), {}, 6); // questions 3 (ACD) and 4 (AB) are multiple choices
        play(run, QStringLiteral("go3"));
        QVERIFY(run.answerCaption().contains(QStringLiteral("【多选题】")));
        QCOMPARE(run.chosen(), QString());
        play(run, QStringLiteral("OK"));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0].at(0).toString().contains(QStringLiteral("选好了")));
        play(run, QStringLiteral("C A"));
        QCOMPARE(run.chosen(), QStringLiteral("AC"));
        play(run, QStringLiteral("OK next"));
        QCOMPARE(run.entry().number, 4);
        QCOMPARE(run.chosen(), QString()); // nothing carried over to the next question
        play(run, QStringLiteral("A"));
        QCOMPARE(run.chosen(), QStringLiteral("A"));
        play(run, QStringLiteral("prev"));
        QCOMPARE(run.chosen(), QStringLiteral("AC")); // an answered one shows its answer
        play(run, QStringLiteral("go1"));
        QVERIFY(!run.answerCaption().contains(QStringLiteral("多选题")));
        QCOMPARE(run.chosen(), QString());
        QCOMPARE(notices.size(), 1);
    }

    // An answer remembers its place in the resumable run only, before it is judged.
    void savingThePlace_data()
    {
        QTest::addColumn<bool>("resumable");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("stored");
        QTest::newRow("answered") << true << "go4 B"
                                  << "4";
        QTest::newRow("a letter the kind ignores still counts") << true << "go2 A"
                                                                << "2";
        QTest::newRow("only moved") << true << "go9 next"
                                    << "";
        QTest::newRow("another run") << false << "go4 B"
                                     << "";
    }
    void savingThePlace()
    {
        QFETCH(bool, resumable);
        QFETCH(QString, steps);
        QFETCH(QString, stored);
        PracticeRun run;
        if (resumable)
            run.load(QString(), {}, 1);
        else
            run.load(QStringLiteral("select id, TableName from vb_km1_1xiaoche"), {}, 1);
        play(run, steps);
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("LastTestIDcar1"), QString()), stored);
    }

    void reveal_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<StudyOptions>("options");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("analysis");
        // Question 5 has the answer A, question 6 the answer B.
        QTest::newRow("a new question shows nothing") << "go6" << aids() << 6 << false << false;
        QTest::newRow("a wrong answer shows both") << "go5 B" << aids() << 5 << true << true;
        QTest::newRow("a wrong answer, answer only") << "go5 B" << aids(false, true, false) << 5 << true << false;
        QTest::newRow("a wrong answer, nothing asked for")
            << "go5 B" << aids(false, false, false) << 5 << false << false;
        QTest::newRow("a right answer shows nothing") << "go5 A" << aids() << 5 << false << false;
        QTest::newRow("asked for") << "go6 toggle" << aids() << 6 << true << true;
        QTest::newRow("asked for and hidden again") << "go6 toggle toggle" << aids() << 6 << false << false;
        QTest::newRow("hidden after a wrong answer") << "go5 B toggle" << aids() << 5 << true << false;
        QTest::newRow("the next question comes clean") << "go5 B next" << aids() << 6 << false << false;
        QTest::newRow("also after asking") << "go6 toggle next" << aids() << 7 << false << false;
        QTest::newRow("also by the sheet") << "go6 toggle go8" << aids() << 8 << false << false;
        QTest::newRow("back to an answered one: its answer") << "go5 B go6 go5" << aids() << 5 << true << false;
        QTest::newRow("a timed run keeps what was asked for")
            << "timed3 go6 toggle tick tick tick tick" << aids() << 7 << true << true;
        QTest::newRow("a timed run, nothing asked for")
            << "timed3 go5 B tick tick tick tick" << aids() << 6 << false << false;
        QTest::newRow("a timed run, stepped by hand") << "timed3 go6 toggle next" << aids() << 7 << false << false;
    }
    void reveal()
    {
        QFETCH(QString, steps);
        QFETCH(StudyOptions, options);
        QFETCH(int, current);
        QFETCH(bool, answer);
        QFETCH(bool, analysis);
        PracticeRun run;
        run.load(QStringLiteral("select id, TableName from vb_km1_1xiaoche order by ChapterID, id"), {}, 1);
        play(run, steps, options);
        QCOMPARE(run.entry().number, current);
        QCOMPARE(run.answerVisible(), answer);
        QCOMPARE(run.analysisVisible(), analysis);
        QCOMPARE(run.revealCaption(), analysis ? QStringLiteral("隐试题分析") : QStringLiteral("显试题分析"));
    }

    void autoAdvance_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("autoNext");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("countdown");
        QTest::addColumn<bool>("pending");
        QTest::newRow("counting down") << "timed5 tick tick" << false << 1 << 3 << false;
        QTest::newRow("down to 0 stays") << "timed3 tick tick tick" << false << 1 << 0 << false;
        QTest::newRow("the tick after 0 moves on and starts again")
            << "timed3 tick tick tick tick" << false << 2 << 3 << false;
        QTest::newRow("from the last to the first") << "go20 timed3 tick tick tick tick" << false << 1 << 3 << false;
        QTest::newRow("an answer does not reset the count") << "timed5 tick go6 B" << false << 6 << 4 << false;
        QTest::newRow("switched off") << "timed3 timed0" << false << 1 << 0 << false;
        QTest::newRow("a right answer waits") << "go6 B" << true << 6 << 0 << true;
        QTest::newRow("then moves on") << "go6 B pause" << true << 7 << 0 << false;
        QTest::newRow("a wrong answer stays") << "go5 B" << true << 5 << 0 << false;
        QTest::newRow("a right answer without 答对自转 stays") << "go6 B" << false << 6 << 0 << false;
        QTest::newRow("moving on cancels the wait") << "go6 B go9" << true << 9 << 0 << false;
        QTest::newRow("a multiple-choice letter does not judge") << "go3 A" << true << 3 << 0 << false;
    }
    void autoAdvance()
    {
        QFETCH(QString, steps);
        QFETCH(bool, autoNext);
        QFETCH(int, current);
        QFETCH(int, countdown);
        QFETCH(bool, pending);
        PracticeRun run;
        QSignalSpy counts(&run, &PracticeRun::countdownChanged);
        // Question 3 of the subject-four bank is a multiple choice; its run is only used for that row.
        run.load(QString(), {}, steps.startsWith(u"go3") ? 6 : 1);
        play(run, steps, aids(autoNext));
        QCOMPARE(run.entry().number, current);
        QCOMPARE(run.countdown(), countdown);
        QCOMPARE(run.advancePending(), pending);
        if (steps.contains(u"tick"))
            QCOMPARE(counts.last().at(0).toInt(), countdown);
    }

    // A right answer clears the wrong mark once a wrong-question run asked for it, and from then on.
    void clearWrong_data()
    {
        QTest::addColumn<bool>("askedByRun");
        QTest::addColumn<bool>("laterRun");
        QTest::addColumn<QString>("isWrong");
        QTest::newRow("never asked: the mark stays") << false << false << "1";
        QTest::newRow("asked by a wrong-question run") << true << false << "0";
        QTest::newRow("still on in the next run") << true << true << "0";
    }
    void clearWrong()
    {
        QFETCH(bool, askedByRun);
        QFETCH(bool, laterRun);
        QFETCH(QString, isWrong);
        m_bank->exec(QStringLiteral("update tb_km1_chapter1 set isWrong = 1 where id = 6"));
        PracticeRun run;
        selection::RunRequest wrong = wholeBank(1);
        wrong.filter = selection::RunRequest::Filter::List;
        wrong.list = {{QStringLiteral("tb_km1_chapter1"), 6}};
        wrong.clearWrongOnRight = askedByRun;
        run.start(wrong);
        if (laterRun) {
            wrong.clearWrongOnRight = false;
            run.start(wrong);
        }
        QCOMPARE(run.clearWrongOnRight(), askedByRun);
        QCOMPARE(run.answer(QStringLiteral("B"), aids()).right, true);
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 6, QStringLiteral("isWrong")), isWrong);
        QCOMPARE(run.canMarkWrong(), isWrong == u"0");
    }

    void caption_data()
    {
        using Filter = selection::RunRequest::Filter;
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("caption");
        const QString title = QStringLiteral("科目一·小车类共 20 题");
        QTest::newRow("start-up") << int(Filter::StartUp) << QString() << title + QStringLiteral("［顺序练习］");
        QTest::newRow("whole bank: the title says the size")
            << int(Filter::WholeBank) << QStringLiteral("［随机练习］") << title + QStringLiteral("［随机练习］");
        QTest::newRow("chapters: with the run's size")
            << int(Filter::Chapters) << QStringLiteral("［章节练习 - 顺序练习］")
            << title + QStringLiteral("［章节练习 - 顺序练习 · 9 题］");
        QTest::newRow("a list") << int(Filter::List) << QStringLiteral("搜索结果")
                                << title + QStringLiteral("［搜索结果 · 2 题］");
    }
    void caption()
    {
        QFETCH(int, filter);
        QFETCH(QString, mode);
        QFETCH(QString, caption);
        PracticeRun run;
        QSignalSpy captions(&run, &PracticeRun::captionChanged);
        selection::RunRequest request = wholeBank(1);
        request.filter = selection::RunRequest::Filter(filter);
        request.mode = mode;
        // As the frames ask: a whole-bank run's mode names its order.
        request.order = mode.contains(u"随机") ? selection::Order::Random : selection::Order::Sequential;
        request.chapters = {1};
        request.list = {{QStringLiteral("tb_km1_chapter1"), 5}, {QStringLiteral("tb_km1_chapter2"), 2}};
        run.start(request);
        QCOMPARE(run.caption(), caption);
        QCOMPARE(captions.last().at(0).toString(), caption);
    }

    // The answer area's caption: the chapter, and the wrong answers once there are any.
    void answerCaption()
    {
        PracticeRun run;
        run.load(QString(), {}, 1);
        play(run, QStringLiteral("go5"));
        QVERIFY(run.answerCaption().startsWith(QStringLiteral("【章节: ")));
        QVERIFY(!run.answerCaption().contains(QStringLiteral("做错")));
        play(run, QStringLiteral("B go6 go5"));
        QVERIFY(run.answerCaption().endsWith(QStringLiteral("】   【本题已做错 1 次】")));
    }

    // A run without questions, and a question the bank no longer has: nothing to answer.
    void placeholders()
    {
        PracticeRun run;
        QSignalSpy changes(&run, &PracticeRun::questionChanged);
        run.load(QStringLiteral("select id, TableName from vb_km1_1xiaoche where 0"), {}, 1);
        QCOMPARE(run.shown(), PracticeRun::Shown::Empty);
        QCOMPARE(run.placeholderText(), QStringLiteral("没有符合条件的试题"));
        QCOMPARE(changes.size(), 1);
        selection::RunRequest gone = wholeBank(1);
        gone.filter = selection::RunRequest::Filter::List;
        gone.list = {{QStringLiteral("tb_km1_chapter1"), 9999}};
        run.start(gone);
        QCOMPARE(run.shown(), PracticeRun::Shown::Unreadable);
        QVERIFY(run.placeholderText().startsWith(QStringLiteral("第 1 题无法读取")));
        QCOMPARE(run.answer(QStringLiteral("A"), aids()).state, AnswerOutcome::State::Ignored);
        QVERIFY(!run.canMarkWrong());
    }
};

QTEST_GUILESS_MAIN(TestPracticeRun)
#include "tst_practicerun.moc"
