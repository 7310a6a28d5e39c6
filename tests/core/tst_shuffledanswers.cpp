#include "AHelper/Sqlite/SqliteHelper.h"
#include "TestBank.h"
#include "exam/ExamRecord.h"
#include "exam/ExamSession.h"
#include "practice/OptionOrder.h"
#include "practice/PracticeRun.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using practice::OptionOrder;

namespace {

// Every order of four options.
QList<QList<int>> allOrders()
{
    QList<int> order{0, 1, 2, 3};
    QList<QList<int>> orders;
    do
        orders << order;
    while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

PracticeSession::OrderChooser fixed(const QList<int>& order)
{
    return [order](const Question&, int) { return OptionOrder(order); };
}

// What the learner presses for an answer in shown letters: the letters one by one, and "选好了"
// for a multiple choice.
QStringList presses(const QString& shown, bool multiple)
{
    QStringList keys;
    for (QChar c : shown)
        keys << QString(c);
    if (multiple)
        keys << QStringLiteral("OK");
    return keys;
}

StudyOptions quiet()
{
    StudyOptions o;
    o.autoNext = false;
    return o;
}

// One question answered through a controller under a given order.
struct Answered
{
    AnswerOutcome outcome;
    SheetEntry entry;
    OptionOrder shownWith;
};

Answered inPractice(const QuestionRef& ref, int car, const PracticeSession::OrderChooser& chooser,
                    const QStringList& keys)
{
    PracticeRun run;
    if (chooser)
        run.session()->setOrderChooser(chooser);
    selection::RunRequest request;
    request.car = car;
    request.filter = selection::RunRequest::Filter::List;
    request.list = {ref};
    run.start(request);
    Answered a;
    a.shownWith = run.session()->optionOrder();
    for (const QString& key : keys)
        a.outcome = run.answer(key, quiet());
    a.entry = run.entry();
    return a;
}

Answered inExam(const QuestionRef& ref, int car, const PracticeSession::OrderChooser& chooser, const QStringList& keys)
{
    exam::ExamSession s;
    s.setRecordWriter([](const exam::ExamRecord&) { return true; });
    if (chooser)
        s.setOrderChooser(chooser);
    s.load({ref}, car);
    s.sheet()->select(1);
    s.practice()->readSelected();
    s.practice()->loadCurrent();
    Answered a;
    a.shownWith = s.practice()->optionOrder();
    for (const QString& key : keys)
        a.outcome = s.answer(key, false);
    a.entry = s.practice()->currentEntry();
    return a;
}

} // namespace

// "选项乱序": the learner answers in the letters shown; judging, the sheet and the bank's marks
// stay in the bank's letters, in practice and in the exam.
class TestShuffledAnswers : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBank> m_bank;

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

    void judgedInBankLetters_data()
    {
        QTest::addColumn<bool>("exam");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("car");
        for (bool exam : {false, true}) {
            const char* where = exam ? "exam" : "practice";
            QTest::addRow("%s, single choice (A)", where) << exam << "tb_km1_chapter1" << 5 << 1;
            QTest::addRow("%s, single choice (D)", where) << exam << "tb_km1_chapter1" << 4 << 1;
            QTest::addRow("%s, multiple choice (ACD)", where) << exam << "tb_km4_chapter1" << 3 << 6;
            QTest::addRow("%s, multiple choice (AB)", where) << exam << "tb_km4_chapter1" << 4 << 6;
        }
    }
    // Under every one of the 24 orders the right answer, pressed in the letters shown, is judged
    // right and recorded in the bank's letters; a wrong one is recorded as the bank option the
    // learner picked, and marks the question wrong in the bank.
    void judgedInBankLetters()
    {
        QFETCH(bool, exam);
        QFETCH(QString, table);
        QFETCH(int, id);
        QFETCH(int, car);
        const QuestionRef ref{table, id};
        const QString answer = m_bank->value(table, id, QStringLiteral("Answer"));
        const bool multiple = answer.size() > 1;
        auto answerWith = [&](const QList<int>& order, const QString& shown) {
            const QStringList keys = presses(shown, multiple);
            return exam ? inExam(ref, car, fixed(order), keys) : inPractice(ref, car, fixed(order), keys);
        };
        for (const QList<int>& order : allOrders()) {
            const OptionOrder o(order);
            const QString name = QStringLiteral("order %1%2%3%4").arg(order[0]).arg(order[1]).arg(order[2]).arg(order[3]);
            m_bank->exec(QStringLiteral("update %1 set isWrong = 0 where id = %2").arg(table).arg(id));

            const Answered right = answerWith(order, o.toShown(answer));
            QVERIFY2(right.shownWith.permutation() == order, qPrintable(name));
            QVERIFY2(right.outcome.state == AnswerOutcome::State::Judged, qPrintable(name));
            QVERIFY2(right.outcome.right, qPrintable(name));
            QCOMPARE(right.outcome.given, answer);
            QCOMPARE(right.entry.answer, answer);
            QVERIFY2(right.entry.right(), qPrintable(name));
            QCOMPARE(m_bank->value(table, id, QStringLiteral("isWrong")), QStringLiteral("0"));

            // A wrong answer: the shown letter under which the bank's first wrong option sits.
            const QChar wrongBank = QStringLiteral("ABCD").at(
                static_cast<int>(std::find_if(order.begin(), order.end(), [&](int i) {
                                     return !answer.contains(QChar(u'A' + i));
                                 }) -
                                 order.begin()));
            const QChar bankLetter = o.toBank(wrongBank);
            const Answered wrong = answerWith(order, QString(wrongBank));
            QVERIFY2(!wrong.outcome.right, qPrintable(name));
            QCOMPARE(wrong.entry.answer, QString(bankLetter));
            QVERIFY2(!answer.contains(bankLetter), qPrintable(name));
            QCOMPARE(m_bank->value(table, id, QStringLiteral("isWrong")), QStringLiteral("1"));
        }
    }

    // True/false questions keep their two buttons whatever the settings say.
    void trueFalseUnaffected()
    {
        m_bank->writeIni(QStringLiteral("ShuffleOptions=1\nShuffleOptionsExam=1"));
        const QuestionRef ref{QStringLiteral("tb_km1_chapter1"), 1};
        for (bool exam : {false, true}) {
            const QStringList keys{QStringLiteral("对")};
            const Answered a = exam ? inExam(ref, 1, {}, keys) : inPractice(ref, 1, {}, keys);
            QVERIFY(a.shownWith.isIdentity());
            QVERIFY(a.outcome.right);
            QCOMPARE(a.entry.answer, QStringLiteral("对"));
        }
    }

    // Practice: a new order each time a question comes on screen; the one on screen keeps its
    // order while it is redrawn and answered. Off, the bank's order.
    void practiceShowings_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("选项乱序 on") << true;
        QTest::newRow("off") << false;
    }
    void practiceShowings()
    {
        QFETCH(bool, on);
        m_bank->writeIni(on ? QStringLiteral("ShuffleOptions=1") : QStringLiteral("ShuffleOptions=0"));
        PracticeRun run;
        selection::RunRequest request;
        request.car = 1;
        request.filter = selection::RunRequest::Filter::List;
        request.list = {{QStringLiteral("tb_km1_chapter1"), 4}, {QStringLiteral("tb_km1_chapter1"), 5}};
        run.start(request);
        QSet<QList<int>> seen;
        for (int step = 0; step < 40; ++step) {
            const QList<int> order = run.session()->optionOrder().permutation();
            const quint64 showing = run.session()->showing();
            seen.insert(order);
            run.showSelected();
            QCOMPARE(run.session()->optionOrder().permutation(), order);
            QCOMPARE(run.session()->showing(), showing);
            if (step == 0) {
                run.answer(QStringLiteral("B"), quiet());
                QCOMPARE(run.session()->optionOrder().permutation(), order);
            }
            run.next();
            QVERIFY(run.session()->showing() != showing);
        }
        if (on)
            QVERIFY2(seen.size() > 1, "forty showings in one order");
        else
            QCOMPARE(seen, (QSet<QList<int>>{{0, 1, 2, 3}}));
    }

    // The exam: each question keeps the order of its first showing for the whole paper.
    void examKeepsOrderPerPaper()
    {
        m_bank->writeIni(QStringLiteral("ShuffleOptionsExam=1\nShuffleOptions=0"));
        exam::ExamSession s;
        s.setRecordWriter([](const exam::ExamRecord&) { return true; });
        s.load({{QStringLiteral("tb_km1_chapter1"), 4}, {QStringLiteral("tb_km1_chapter1"), 5}}, 1);
        auto show = [&](int n) {
            s.sheet()->select(n);
            s.practice()->readSelected();
            s.practice()->loadCurrent();
            return s.practice()->optionOrder().permutation();
        };
        const QList<int> first = show(1);
        const QList<int> second = show(2);
        for (int round = 0; round < 10; ++round) {
            QCOMPARE(show(1), first);
            QCOMPARE(show(2), second);
        }
    }
};

QTEST_GUILESS_MAIN(TestShuffledAnswers)
#include "tst_shuffledanswers.moc"
