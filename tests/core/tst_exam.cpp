#include "AHelper/Clock.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "BankWriter.h"
#include "TestBank.h"
#include "exam/ExamRecord.h"
#include "exam/ExamSession.h"
#include "practice/SheetGrid.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace exam;

namespace {

QList<QuestionRef> refs(int count, const QuestionRef& ref = {QStringLiteral("tb_km1_chapter1"), 5})
{
    return QList<QuestionRef>(count, ref);
}

// Selects question `n` and reads it, as the window does on a click on its cell.
void select(ExamSession& s, int n)
{
    s.sheet()->select(n);
    s.practice()->readSelected();
    s.practice()->loadCurrent();
}

// A sheet of `count` questions of which the first `right` were answered rightly and the next
// `wrong` wrongly, for class `car`.
void fill(ExamSession& s, int car, int count, int right, int wrong)
{
    // Scoring alone: the records stay out of the shared bank.
    s.setRecordWriter([](const ExamRecord&) { return true; });
    s.load(refs(count), car);
    const int points = FindVehicleClass(car)->pointsPerRight;
    for (int n = 1; n <= right + wrong; ++n)
        s.sheet()->setAnswer(n, QStringLiteral("A"), n <= right ? points : 0);
}

} // namespace

class TestExam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bank = std::make_unique<TestBank>();
        QVERIFY(m_bank->isValid());
    }
    void cleanupTestCase()
    {
        CloseAllConnections();
        m_bank.reset();
    }

    void sheetLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lastRowUsed");
        QTest::newRow("23 questions") << 23 << 3 << 3;
        QTest::newRow("50 questions") << 50 << 5 << 10;
        QTest::newRow("100 questions") << 100 << 10 << 10;
        QTest::newRow("empty paper") << 0 << 1 << 0;
    }
    void sheetLayout()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, lastRowUsed);
        ExamSession s;
        s.load(refs(count), 1);
        // The exam window lays its sheet out in ten columns.
        SheetGrid grid(s.sheet(), 10);
        QCOMPARE(grid.columnCount(), 10);
        QCOMPARE(grid.rowCount(), rows);
        for (int c = 0; c < 10; ++c)
            QCOMPARE(grid.numberAt(grid.index(rows - 1, c)) == 0, c >= lastRowUsed);
        if (count > 0) {
            // Question n sits at column (n-1) mod 10, row (n-1) div 10, unanswered.
            const QModelIndex last = grid.index((count - 1) / 10, (count - 1) % 10);
            QCOMPARE(grid.numberAt(last), count);
            QCOMPARE(s.sheet()->entry(count), (SheetEntry{count, {QStringLiteral("tb_km1_chapter1"), 5}}));
            QCOMPARE(last.data().toString(), QString::number(count));
            QCOMPARE(last.data(AnswerSheet::ResultRole).toInt(), -1);
        }
    }

    void judging_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("car");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("writes");
        const QString km1 = QStringLiteral("tb_km1_chapter1"), km4 = QStringLiteral("tb_km4_chapter1");
        QTest::newRow("single right, subject one") << km1 << 5 << 1 << QStringList{"A"} << "A"
                                                   << "1" << 0;
        QTest::newRow("single wrong") << km1 << 5 << 1 << QStringList{"B"} << "B"
                                      << "0" << 1;
        QTest::newRow("single right, subject four") << km4 << 2 << 6 << QStringList{"B"} << "B"
                                                    << "2" << 0;
        QTest::newRow("true/false right") << km1 << 1 << 1 << QStringList{"对"} << "对"
                                          << "1" << 0;
        QTest::newRow("true/false wrong") << km1 << 1 << 1 << QStringList{"错"} << "错"
                                          << "0" << 1;
        QTest::newRow("letters on true/false ignored") << km1 << 1 << 1 << QStringList{"A"} << ""
                                                       << "-1" << 0;
        QTest::newRow("multiple B A D A then OK") << km4 << 4 << 6 << QStringList{"B", "A", "D", "A", "OK"} << "BD"
                                                  << "0" << 1;
        QTest::newRow("multiple D B then OK") << km4 << 4 << 6 << QStringList{"D", "B", "OK"} << "BD"
                                              << "0" << 1;
        QTest::newRow("multiple right") << km4 << 4 << 6 << QStringList{"B", "A", "OK"} << "AB"
                                        << "2" << 0;
        QTest::newRow("multiple not judged before OK") << km4 << 4 << 6 << QStringList{"A", "B"} << ""
                                                       << "-1" << 0;
        QTest::newRow("OK with nothing chosen") << km4 << 4 << 6 << QStringList{"OK"} << ""
                                                << "-1" << 0;
        QTest::newRow("OK after unchoosing all") << km4 << 4 << 6 << QStringList{"A", "A", "OK"} << ""
                                                 << "-1" << 0;
        QTest::newRow("a judged single is final") << km1 << 5 << 1 << QStringList{"B", "A", "C"} << "B"
                                                  << "0" << 1;
        QTest::newRow("a judged multiple is final") << km4 << 4 << 6 << QStringList{"C", "OK", "A", "B", "OK"} << "C"
                                                    << "0" << 1;
    }
    void judging()
    {
        QFETCH(QString, table);
        QFETCH(int, id);
        QFETCH(int, car);
        QFETCH(QStringList, inputs);
        QFETCH(QString, given);
        QFETCH(QString, result);
        QFETCH(int, writes);
        ExamSession s;
        QList<QList<MarkStatement>> written;
        s.practice()->setMarkWriter([&](const QList<MarkStatement>& marks) {
            written << marks;
            return true;
        });
        s.load({{table, id}, {table, id}}, car);
        select(s, 1);
        for (const QString& input : inputs)
            s.answer(input, false);
        const SheetEntry e = s.sheet()->entry(1);
        QCOMPARE(e.answer, given);
        QCOMPARE(QString::number(e.result), result);
        // A judged answer is one write: a wrong one carries isWrong and WrongTimes, and every
        // one the question's history.
        QCOMPARE(written.size(), result == u"-1" ? 0 : 1);
        for (const auto& marks : written) {
            const auto wrongMarks = std::count_if(marks.begin(), marks.end(), [](const MarkStatement& m) {
                return m.sql.contains(QStringLiteral("set isWrong = 1")) ||
                       m.sql.contains(QStringLiteral("set WrongTimes = WrongTimes + 1"));
            });
            QCOMPARE(int(wrongMarks), 2 * writes);
            QVERIFY(std::any_of(marks.begin(), marks.end(), [](const MarkStatement& m) {
                return m.sql.contains(QStringLiteral("tb_StudyHistory"));
            }));
        }
        QCOMPARE(s.answerable(), result == u"-1");
        // Question 2 is untouched.
        QCOMPARE(s.sheet()->entry(2).result, -1);
    }

    void wrongAnswerReachesTheBankOnce()
    {
        ExamSession s;
        s.load({{QStringLiteral("tb_km1_chapter1"), 6}}, 1);
        select(s, 1);
        const int before = m_bank->value(QStringLiteral("tb_km1_chapter1"), 6, QStringLiteral("WrongTimes")).toInt();
        QCOMPARE(s.answer(QStringLiteral("A"), false).state, AnswerOutcome::State::Judged);
        QCOMPARE(s.answer(QStringLiteral("C"), false).state, AnswerOutcome::State::Ignored);
        select(s, 1);
        QCOMPARE(s.answer(QStringLiteral("D"), false).state, AnswerOutcome::State::Ignored);
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 6, QStringLiteral("WrongTimes")).toInt(), before + 1);
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 6, QStringLiteral("isWrong")), QStringLiteral("1"));
    }

    // With auto-advance a right answer moves on at once; a wrong one first holds its verdict (the
    // right answer beside it) for its pause.
    void autoNextAdvancesOnEveryJudgedAnswer()
    {
        ExamSession s;
        s.practice()->setMarkWriter([](const QList<MarkStatement>&) { return true; });
        s.load(refs(4), 1); // answer A
        QSignalSpy due(&s, &ExamSession::advanceDue);
        select(s, 1);
        const AnswerOutcome wrong = s.answer(QStringLiteral("B"), true);
        QVERIFY(!wrong.right);
        QVERIFY(wrong.showAnswer);
        QVERIFY(!wrong.advance);
        QVERIFY(s.advancePending());
        QCOMPARE(due.size(), 0);
        s.finishPause();
        QCOMPARE(due.size(), 1);
        QVERIFY(!s.advancePending());

        select(s, 2);
        QVERIFY(s.answer(QStringLiteral("A"), true).advance);
        QVERIFY(!s.advancePending());
        select(s, 3);
        QVERIFY(!s.answer(QStringLiteral("B"), false).advance);
        QVERIFY(!s.advancePending()); // no auto-advance, no pause

        // The pause runs out by itself; a hand-in during it moves nowhere.
        s.setWrongPause(5);
        select(s, 4);
        QVERIFY(!s.answer(QStringLiteral("C"), true).advance);
        QTRY_COMPARE(due.size(), 2);
        QCOMPARE(s.answeredCount(), 4);
        QCOMPARE(s.wrongCount(), 3);
        QCOMPARE(s.unansweredCount(), 0);

        s.load(refs(2), 1);
        select(s, 1);
        s.answer(QStringLiteral("B"), true);
        QVERIFY(s.advancePending());
        QVERIFY(s.handIn());
        QVERIFY(!s.advancePending());
        s.finishPause();
        QCOMPARE(due.size(), 2);
    }

    void scoring_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("subject one 90 right")
            << 1 << 100 << 90 << 10 << 90 << "恭喜您，本次考试得90分，\r通过了！请再接再厉！";
        QTest::newRow("subject one 89 right")
            << 1 << 100 << 89 << 2 << 89 << "很遗憾，本次考试得89分，\r祝您下次考试成功！";
        QTest::newRow("subject four 45 right")
            << 6 << 50 << 45 << 0 << 90 << "恭喜您，本次考试得90分，\r通过了！请再接再厉！";
        QTest::newRow("subject four 44 right")
            << 7 << 50 << 44 << 6 << 88 << "很遗憾，本次考试得88分，\r祝您下次考试成功！";
        QTest::newRow("empty sheet") << 1 << 100 << 0 << 0 << 0 << "很遗憾，本次考试得0分，\r祝您下次考试成功！";
        QTest::newRow("empty paper") << 6 << 0 << 0 << 0 << 0 << "很遗憾，本次考试得0分，\r祝您下次考试成功！";
    }
    void scoring()
    {
        QFETCH(int, car);
        QFETCH(int, count);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, score);
        QFETCH(QString, verdict);
        ExamSession s;
        fill(s, car, count, right, wrong);
        const std::optional<ExamScore> result = s.handIn();
        QVERIFY(result);
        QCOMPARE(result->score, score);
        QCOMPARE(result->passed, score >= 90);
        QCOMPARE(result->right, right);
        QCOMPARE(result->wrong, wrong);
        QCOMPARE(result->unanswered, count - right - wrong);
        QCOMPARE(result->wrongQuestions.size(), wrong);
        QCOMPARE(VerdictText(result->score, result->passMark), verdict);
        // Scored once: a second hand-in gives nothing, and no answer is taken any more.
        QVERIFY(!s.handIn());
        if (count > right + wrong) {
            select(s, count);
            QVERIFY(!s.answerable());
            QCOMPARE(s.answer(QStringLiteral("A"), false).state, AnswerOutcome::State::Ignored);
        }
    }

    void failNotice_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("noticeAt");
        QTest::newRow("subject one: the 11th wrong") << 1 << 100 << 11;
        QTest::newRow("subject four: the 6th wrong") << 6 << 50 << 6;
        QTest::newRow("short paper: never passable, no notice") << 1 << 20 << 0;
    }
    void failNotice()
    {
        QFETCH(int, car);
        QFETCH(int, count);
        QFETCH(int, noticeAt);
        const VehicleClass* c = FindVehicleClass(car);
        QCOMPARE(WrongsToFail(count, c->pointsPerRight, c->passMark), noticeAt);
        ExamSession s;
        s.practice()->setMarkWriter([](const QList<MarkStatement>&) { return true; });
        const QuestionRef ref = c->subject == 1 ? QuestionRef{QStringLiteral("tb_km1_chapter1"), 5}
                                                : QuestionRef{QStringLiteral("tb_km4_chapter1"), 2};
        s.load(refs(count, ref), car);
        int noticed = 0;
        for (int n = 1; n <= 15; ++n) {
            select(s, n);
            QCOMPARE(s.answer(QStringLiteral("C"), false).state, AnswerOutcome::State::Judged);
            if (s.takeFailNotice()) {
                QCOMPARE(noticed, 0);
                noticed = n;
            }
        }
        QCOMPARE(noticed, noticeAt);
    }

    void clockCountsToADeadline()
    {
        qint64 now = 5000;
        ExamClock clock([&] { return now; });
        clock.start();
        QCOMPARE(clock.caption(), QStringLiteral("45:00"));
        now += 999;
        QCOMPARE(clock.caption(), QStringLiteral("45:00"));
        now += 1;
        QCOMPARE(clock.caption(), QStringLiteral("44:59"));
        // A suspended machine: ten minutes pass between two ticks and count in full.
        now += 10 * 60 * 1000;
        QCOMPARE(clock.caption(), QStringLiteral("34:59"));
        QVERIFY(!clock.expired());
        QCOMPARE(clock.usedSeconds(), 601);
        now = 5000 + 2700 * 1000 - 1;
        QCOMPARE(clock.caption(), QStringLiteral("00:01"));
        now += 1;
        QCOMPARE(clock.caption(), QStringLiteral("00:00"));
        QVERIFY(clock.expired());
        now += 60000;
        QCOMPARE(clock.remainingSeconds(), 0);
        QCOMPARE(clock.usedSeconds(), 2700);
        clock.stop();
        QVERIFY(!clock.expired());
        QCOMPARE(ExamClock::Caption(61), QStringLiteral("01:01"));
    }

    void captionsAndPaper()
    {
        QCOMPARE(ExamCaption(5), QStringLiteral("驾驶理论考试系统【恢复驾驶资格（科目一）】"));
        QCOMPARE(ExamCaption(7), QStringLiteral("驾驶理论考试系统【摩托车（科目四）】"));
        QVERIFY(ExamCaption(0).isEmpty());
        QCOMPARE(PaperQuery(QStringLiteral("vb_km4_exam")), QStringLiteral(" select *  \r\n from vb_km4_exam\r\n"));
        // The fixture's paper: every row of the exam view, with its points per class.
        ExamSession s;
        s.load(6);
        QVERIFY(s.count() > 0);
        const int viewRows =
            QueryTable(QStringLiteral("select count(*) as n from vb_km4_exam"))->fieldAsInt(QStringLiteral("n"));
        QCOMPARE(s.count(), viewRows);
    }

    void foreignTablesOnThePaperAreNotRead()
    {
        ExamSession s;
        s.load({{QStringLiteral("tb_Guide_Km1"), 1}, {QStringLiteral("tb_km1_chapter1 where 1=1; --"), 1}}, 1);
        select(s, 1);
        QVERIFY(!s.practice()->questionMatchesRecord());
        QCOMPARE(s.answer(QStringLiteral("A"), false).state, AnswerOutcome::State::Ignored);
        QCOMPARE(
            DecodeQuestions(QStringLiteral("tb_km1_chapter1:3;tb_Guide_Km1:1;x;tb_km4_chapter1:zz;tb_km4_chapter2:2")),
            (QList<QuestionRef>{{QStringLiteral("tb_km1_chapter1"), 3}, {QStringLiteral("tb_km4_chapter2"), 2}}));
    }

    void examRecordsNewestFirstWithTheirChapters()
    {
        ExamScore score;
        score.score = 80;
        score.right = 80;
        score.wrong = 3;
        score.unanswered = 17;
        score.wrongQuestions = {{QStringLiteral("tb_km1_chapter2"), 1},
                                {QStringLiteral("tb_km1_chapter2"), 2},
                                {QStringLiteral("tb_km1_chapter1"), 4}};
        const QDateTime t0(QDate(2026, 3, 1), QTime(9, 0));
        QVERIFY(SaveExamRecord(MakeExamRecord(score, 2, 1234, t0)));
        score.score = 95;
        score.passed = true;
        score.wrongQuestions = {{QStringLiteral("tb_km1_chapter2"), 3}};
        QVERIFY(SaveExamRecord(MakeExamRecord(score, 2, 60, t0.addDays(1))));
        QVERIFY(SaveExamRecord(MakeExamRecord(score, 3, 60, t0.addDays(2))));

        const QList<ExamRecord> records = LoadExamRecords(2);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].score, 95);
        QVERIFY(records[0].passed);
        QCOMPARE(records[1].score, 80);
        QCOMPARE(records[1].minutesUsed, 21);
        QCOMPARE(records[1].unanswered, 17);
        QCOMPARE(records[1].wrongQuestions.size(), 3);
        const QList<ChapterCount> chapters = MostWrongChapters(records);
        QCOMPARE(chapters.size(), 2);
        QCOMPARE(chapters[0].wrong, 3);
        QVERIFY(!chapters[0].title.startsWith(QStringLiteral("tb_")));
        QCOMPARE(MostWrongChapters(records, 1).size(), 1);
    }

    // The hand-in stores its own record: the date from the program's clock, the minutes from the
    // exam's clock; a refused record is said in the verdict, the score stands.
    void handInStoresItsRecord_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("stored") << false;
        QTest::newRow("refused") << true;
    }
    void handInStoresItsRecord()
    {
        QFETCH(bool, refused);
        ExamSession s;
        fill(s, 5, 100, 91, 3);
        QList<ExamRecord> written;
        if (refused)
            s.setRecordWriter([&](const ExamRecord& r) {
                written << r;
                return false;
            });
        else
            s.setRecordWriter({}); // the bank's own table
        qint64 ms = 0;
        s.clock().setNow([&] { return ms; });
        s.start();
        ms = (37 * 60 + 30) * 1000; // minutes are counted up
        const QDateTime at(QDate(2031, 5, 6), QTime(7, 8, 9));
        Clock::setSource([&] { return at; });
        const std::optional<ExamVerdict> verdict = s.handIn();
        Clock::setSource({});
        QVERIFY(verdict);
        QCOMPARE(verdict->stored, !refused);
        QCOMPARE(verdict->score, 91);
        QVERIFY(verdict->passed);
        QCOMPARE(verdict->message, QStringLiteral("恭喜您，本次考试得91分，\n通过了！请再接再厉！"));
        if (!refused)
            written = LoadExamRecords(5);
        QCOMPARE(written.size(), 1);
        QCOMPARE(written[0].takenAt, at);
        QCOMPARE(written[0].car, 5);
        QCOMPARE(written[0].score, 91);
        QCOMPARE(written[0].minutesUsed, 38);
        QCOMPARE(written[0].wrong, 3);
        QCOMPARE(written[0].unanswered, 6);
        // Handed in once: nothing is stored twice.
        QVERIFY(!s.handIn());
        if (!refused)
            QCOMPARE(LoadExamRecords(5).size(), 1);
    }

    void examRecordsSurviveABankRebuild()
    {
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const QString bankFile = dir.filePath(QStringLiteral("Data/Data.dll"));
        auto renderer = [](const QString&, const QString&, QString*) {
            return QByteArray("picture");
        };
        QVERIFY(bankbuilder::BuildBank(sources, bankFile, renderer).ok);
        SetAppFolder(dir.path());
        ExamScore score;
        score.score = 91;
        score.passed = true;
        score.wrongQuestions = {{QStringLiteral("tb_km4_chapter1"), 2}};
        QVERIFY(SaveExamRecord(MakeExamRecord(score, 6, 600, QDateTime(QDate(2026, 1, 2), QTime(3, 4)))));
        CloseAllConnections();

        const bankbuilder::BuildResult rebuilt = bankbuilder::BuildBank(sources, bankFile, renderer, {}, true);
        QVERIFY2(rebuilt.ok, qPrintable(rebuilt.errors.join(u'\n')));
        const QList<ExamRecord> records = LoadExamRecords(6);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].score, 91);
        QCOMPARE(records[0].minutesUsed, 10);
        QCOMPARE(records[0].takenAt, QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
        QCOMPARE(records[0].wrongQuestions, (QList<QuestionRef>{{QStringLiteral("tb_km4_chapter1"), 2}}));
        CloseAllConnections();
        SetAppFolder(m_bank->folder());
    }

private:
    std::unique_ptr<TestBank> m_bank;
};

QTEST_GUILESS_MAIN(TestExam)
#include "tst_exam.moc"
