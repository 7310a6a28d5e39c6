#include "AHelper/DrvHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "TestBank.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeSession.h"
#include "practice/QuestionRules.h"
#include "selection/SelectionLogic.h"

#include <QTest>

using question::Kind;
using State = AnswerOutcome::State;

class TestSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBank> m_bank;

    // A session over one question, shown.
    void showOnly(PracticeSession& session, const QString& table, int id, int car)
    {
        session.load({{table, id}}, car);
        session.readSelected();
        QVERIFY(session.loadCurrent().has_value());
        QVERIFY(session.questionMatchesRecord());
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

    // What a screen reader hears for a sheet cell follows its colour.
    void spokenCell_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("description");
        QTest::newRow("not answered") << "" << -1 << "第 3 题，未答"
                                      << "";
        QTest::newRow("wrong") << "B" << 0 << "第 3 题，答错"
                               << "您的答案：B";
        QTest::newRow("right in practice") << "ACD" << 1 << "第 3 题，答对"
                                           << "您的答案：ACD";
        QTest::newRow("right in the exam, two points") << "对" << 2 << "第 3 题，答对"
                                                       << "您的答案：对";
        QTest::newRow("answer not judged yet") << "AB" << -1 << "第 3 题，已答"
                                               << "您的答案：AB";
    }
    void spokenCell()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        QFETCH(QString, spoken);
        QFETCH(QString, description);
        AnswerSheet sheet;
        sheet.load(QList<QuestionRef>{{QStringLiteral("tb_km1_chapter1"), 1},
                                      {QStringLiteral("tb_km1_chapter1"), 2},
                                      {QStringLiteral("tb_km1_chapter2"), 1}});
        sheet.setAnswer(3, answer, result);
        const QModelIndex at = sheet.index(2);
        QCOMPARE(at.data(Qt::AccessibleTextRole).toString(), spoken);
        QCOMPARE(at.data(Qt::AccessibleDescriptionRole).toString(), description);
        QCOMPARE(at.data().toString(), QStringLiteral("3")); // the cell still shows its number
        QCOMPARE(SpokenCell(sheet.entry(3)), spoken);
    }

    // One rule for a question's kind: exactly one kind letter, or else the answer decides.
    void kindRule_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("issue");
        QTest::newRow("single") << "AC"
                                << "B" << int(Kind::Single) << int(question::KindIssue::None);
        QTest::newRow("multiple") << "AD"
                                  << "ACD" << int(Kind::Multiple) << int(question::KindIssue::None);
        QTest::newRow("true/false") << "AEG"
                                    << "对" << int(Kind::TrueFalse) << int(question::KindIssue::None);
        QTest::newRow("lower case") << "ae"
                                    << "错" << int(Kind::TrueFalse) << int(question::KindIssue::None);
        QTest::newRow("two kinds: the answer decides")
            << "ACE"
            << "对" << int(Kind::TrueFalse) << int(question::KindIssue::SeveralKinds);
        QTest::newRow("no kind: the answer decides") << "AF"
                                                     << "AB" << int(Kind::Multiple) << int(question::KindIssue::NoKind);
        QTest::newRow("single with two letters")
            << "AC"
            << "BC" << int(Kind::Single) << int(question::KindIssue::BadSingleAnswer);
        QTest::newRow("multiple out of order")
            << "AD"
            << "CA" << int(Kind::Multiple) << int(question::KindIssue::BadMultipleAnswer);
        QTest::newRow("multiple with one letter")
            << "AD"
            << "B" << int(Kind::Multiple) << int(question::KindIssue::BadMultipleAnswer);
        QTest::newRow("true/false with a letter")
            << "AE"
            << "A" << int(Kind::TrueFalse) << int(question::KindIssue::BadTrueFalseAnswer);
        QTest::newRow("nothing at all") << "A"
                                        << "?" << int(Kind::None) << int(question::KindIssue::NoKind);
    }
    void kindRule()
    {
        QFETCH(QString, letters);
        QFETCH(QString, answer);
        QFETCH(int, kind);
        QFETCH(int, issue);
        QCOMPARE(int(question::KindOf(letters, answer)), kind);
        QCOMPARE(int(question::CheckKind(letters, answer)), issue);
        QCOMPARE(question::KindProblem(letters, answer).isEmpty(), issue == int(question::KindIssue::None));
    }

    void toggleChoice()
    {
        QString chosen;
        for (const char* press : {"C", "A", "D", "A", "B", "OK"})
            chosen = question::ToggleChoice(chosen, QString::fromLatin1(press));
        QCOMPARE(chosen, QStringLiteral("BCD"));
    }

    // Each kind, right and wrong, under each study aid that touches the marks.
    void answer_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("car");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("autoAnswer");
        QTest::addColumn<bool>("autoAnalysis");
        QTest::addColumn<bool>("clearWrong");
        QTest::addColumn<bool>("markedBefore");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("isWrong");
        QTest::addColumn<QString>("wrongTimes");
        const QString t1 = QStringLiteral("tb_km1_chapter1"), t4 = QStringLiteral("tb_km4_chapter1");
        const int judged = int(State::Judged);
        // table, id, car, inputs, 答错显答, 答错显分, clear on right, marked before -> state, right, marks
        QTest::newRow("single right") << t1 << 5 << 1 << QStringList{"A"} << true << true << false << false << judged
                                      << true << "0"
                                      << "0";
        QTest::newRow("single wrong") << t1 << 5 << 1 << QStringList{"B"} << true << true << false << false << judged
                                      << false << "1"
                                      << "1";
        // A wrong answer marks the question whatever the display options say.
        QTest::newRow("single wrong, answer and analysis hidden")
            << t1 << 5 << 1 << QStringList{"B"} << false << false << false << false << judged << false << "1"
            << "1";
        QTest::newRow("true/false right")
            << t1 << 1 << 1 << QStringList{"对"} << true << true << false << false << judged << true << "0"
            << "0";
        QTest::newRow("true/false wrong")
            << t1 << 1 << 1 << QStringList{"错"} << false << true << false << false << judged << false << "1"
            << "1";
        QTest::newRow("true/false takes no letter")
            << t1 << 1 << 1 << QStringList{"A"} << true << true << false << false << int(State::Ignored) << false << "0"
            << "0";
        QTest::newRow("multiple right") << t4 << 3 << 6 << QStringList{"D", "A", "C", "OK"} << true << true << false
                                        << false << judged << true << "0"
                                        << "0";
        QTest::newRow("multiple wrong") << t4 << 3 << 6 << QStringList{"A", "C", "OK"} << true << true << false << false
                                        << judged << false << "1"
                                        << "1";
        QTest::newRow("multiple still choosing") << t4 << 3 << 6 << QStringList{"A", "C"} << true << true << false
                                                 << false << int(State::Choosing) << false << "0"
                                                 << "0";
        QTest::newRow("multiple submitted empty") << t4 << 3 << 6 << QStringList{"A", "A", "OK"} << true << true
                                                  << false << false << int(State::Ignored) << false << "0"
                                                  << "0";
        QTest::newRow("right clears the mark in wrong practice")
            << t1 << 5 << 1 << QStringList{"A"} << true << true << true << true << judged << true << "0"
            << "0";
        QTest::newRow("right keeps the mark otherwise")
            << t1 << 5 << 1 << QStringList{"A"} << true << true << false << true << judged << true << "1"
            << "0";
    }
    void answer()
    {
        QFETCH(QString, table);
        QFETCH(int, id);
        QFETCH(int, car);
        QFETCH(QStringList, inputs);
        QFETCH(bool, autoAnswer);
        QFETCH(bool, autoAnalysis);
        QFETCH(bool, clearWrong);
        QFETCH(bool, markedBefore);
        QFETCH(int, state);
        QFETCH(bool, right);
        QFETCH(QString, isWrong);
        QFETCH(QString, wrongTimes);
        if (markedBefore)
            m_bank->exec(QStringLiteral("update %1 set isWrong = 1 where id = %2").arg(table).arg(id));
        PracticeSession session;
        showOnly(session, table, id, car);
        const StudyOptions options{true, autoAnswer, autoAnalysis, clearWrong};
        AnswerOutcome out;
        for (const QString& input : std::as_const(inputs))
            out = session.answer(input, options);
        QCOMPARE(int(out.state), state);
        QCOMPARE(m_bank->value(table, id, QStringLiteral("isWrong")), isWrong);
        QCOMPARE(m_bank->value(table, id, QStringLiteral("WrongTimes")), wrongTimes);
        if (out.state != State::Judged) {
            QCOMPARE(session.currentEntry().result, -1);
            return;
        }
        QCOMPARE(out.right, right);
        QCOMPARE(out.showAnswer, !right && autoAnswer);
        QCOMPARE(out.showAnalysis, !right && autoAnalysis);
        QCOMPARE(out.advance, right);
        QCOMPARE(session.currentEntry().result, right ? 1 : 0);
        QCOMPARE(session.currentEntry().answer, out.given);
        QCOMPARE(session.sheet()->index(0, 0).data(AnswerSheet::ResultRole).toInt(), right ? 1 : 0);
    }

    // A wrong answer's two marks land together or not at all.
    void marksAreOneTransaction()
    {
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5, 1);
        // The second statement fails: the first must not stay.
        session.setMarkWriter([](QList<MarkStatement> marks) {
            marks.last().sql = QStringLiteral("update no_such_table set x = 1");
            return WriteMarks(marks);
        });
        const AnswerOutcome out = session.answer(QStringLiteral("B"), {});
        QCOMPARE(int(out.state), int(State::Judged));
        QVERIFY(!out.marksSaved);
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 5, QStringLiteral("isWrong")), QStringLiteral("0"));
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 5, QStringLiteral("WrongTimes")),
                 QStringLiteral("0"));
    }

    // A question that cannot be read takes no answer: nothing is judged against the one before.
    void unreadableQuestionTakesNoAnswer()
    {
        PracticeSession session;
        session.load({{QStringLiteral("tb_km1_chapter1"), 5}, {QStringLiteral("tb_km1_chapter1"), 999}}, 1);
        session.readSelected();
        QVERIFY(session.loadCurrent());
        session.sheet()->select(2);
        session.readSelected();
        session.loadCurrent();
        QVERIFY(!session.questionMatchesRecord());
        QCOMPARE(int(session.answer(QStringLiteral("B"), {}).state), int(State::Ignored));
        QCOMPARE(m_bank->value(QStringLiteral("tb_km1_chapter1"), 5, QStringLiteral("isWrong")), QStringLiteral("0"));
    }

    // A run reads its questions from the bank of the class it was loaded for.
    void runKeepsItsClass()
    {
        PracticeSession session;
        session.load({{QStringLiteral("tb_km4_chapter1"), 1}}, 6);
        CurrentCar = 1;
        SelectQuestionBank(1);
        session.readSelected();
        const auto& q = session.loadCurrent();
        QVERIFY(q.has_value());
        QCOMPARE(q->chapterId, 1);
        QVERIFY(!q->chapterTitle.isEmpty());
        QCOMPARE(session.car(), 6);
    }

    void stepping()
    {
        PracticeSession session;
        session.load({{QStringLiteral("tb_km1_chapter1"), 1},
                      {QStringLiteral("tb_km1_chapter1"), 2},
                      {QStringLiteral("tb_km1_chapter1"), 3}},
                     1);
        QCOMPARE(session.stepTarget(true), 1); // nothing read yet
        session.readSelected();
        QCOMPARE(session.stepTarget(false), 1);
        QCOMPARE(session.stepTarget(true), 2);
        session.sheet()->select(3);
        session.readSelected();
        QCOMPARE(session.stepTarget(true), 1);
        QCOMPARE(session.stepTarget(false), 2);
    }

    // Random practice from a subject frame is random; sequential is in chapter order.
    void wholeBankOrder()
    {
        selection::RunRequest run;
        run.car = 1;
        run.subject = selection::Subject::One;
        run.filter = selection::RunRequest::Filter::WholeBank;
        auto order = [&](selection::Order o) {
            run.order = o;
            const selection::RunQuery q = selection::BuildRunQuery(run);
            PracticeSession session;
            session.load(q.sql, q.params, run.car);
            QList<QuestionRef> list;
            for (int n = 1; n <= session.count(); ++n)
                list << session.sheet()->entry(n).ref;
            return list;
        };
        const QList<QuestionRef> sequential = order(selection::Order::Sequential);
        QCOMPARE(sequential.size(), 20);
        QCOMPARE(order(selection::Order::Sequential), sequential);
        // Twenty questions: the same order three times running has a chance of (1/20!)^3.
        bool differs = false;
        for (int i = 0; i < 3 && !differs; ++i)
            differs = order(selection::Order::Random) != sequential;
        QVERIFY(differs);
    }

    // The exam of each class as the examination standard sets it: questions, points, minutes.
    void examOfEachClass_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("minutes");
        QTest::newRow("small car, subject one") << 1 << 100 << 1 << 45;
        QTest::newRow("bus, subject one") << 2 << 100 << 1 << 45;
        QTest::newRow("truck, subject one") << 3 << 100 << 1 << 45;
        QTest::newRow("motorcycle, subject one") << 4 << 50 << 2 << 30;
        QTest::newRow("restoring the licence") << 5 << 100 << 1 << 45;
        QTest::newRow("subject four") << 6 << 50 << 2 << 30;
        QTest::newRow("motorcycle, subject four") << 7 << 50 << 2 << 30;
    }
    void examOfEachClass()
    {
        QFETCH(int, car);
        QFETCH(int, questions);
        QFETCH(int, points);
        QFETCH(int, minutes);
        const VehicleClass* c = FindVehicleClass(car);
        QCOMPARE(c->examQuestions, questions);
        QCOMPARE(c->pointsPerRight, points);
        QCOMPARE(c->examSeconds, minutes * 60);
        int drawn = 0;
        for (const PaperPart& part : c->paper)
            drawn += part.count;
        QCOMPARE(drawn, questions);
    }

    // The class table answers what the switches used to.
    void classTable()
    {
        QCOMPARE(VehicleClasses().size(), 7);
        for (const VehicleClass& c : VehicleClasses()) {
            QCOMPARE(FindVehicleClass(c.code), &c);
            QVERIFY(c.subject == 1 || c.subject == 4);
            QCOMPARE(FindVehicleClass(c.subjectOneClass)->subject, 1);
            QCOMPARE(FindVehicleClass(c.subjectFourClass)->subject, 4);
            for (const QString& t : c.wrongTables + c.resetTables)
                QVERIFY(IsChapterTable(t));
            QCOMPARE(c.examQuestions * c.pointsPerRight, 100);
        }
        QVERIFY(!FindVehicleClass(0));
        QVERIFY(!FindVehicleClass(8));
    }
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
