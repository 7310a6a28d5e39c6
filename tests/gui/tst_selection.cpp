#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "ProgramFixture.h"
#include "app/AppForms.h"
#include "practice/AnswerSheet.h"
#include "practice/PracticeRun.h"
#include "practice/QuestionPanel.h"
#include "practice/ufrmMain.h"
#include "selection/CarRadioGroup.h"
#include "selection/SelectionLogic.h"
#include "selection/ufrmKm1Chapter.h"
#include "selection/ufrmKm1Special.h"
#include "selection/ufrmKm1Wrong.h"
#include "selection/ufrmKm4Chapter.h"
#include "selection/ufrmKm4Special.h"
#include "selection/ufrmKm4Wrong.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

using namespace selection;

namespace {

// "table#id" for questions 1..count of a table, in id order.
QStringList questions(const QString& table, int count)
{
    QStringList list;
    for (int id = 1; id <= count; ++id)
        list << table + u'#' + QString::number(id);
    return list;
}

QStringList questions(const QString& table, const QList<int>& ids)
{
    QStringList list;
    for (int id : ids)
        list << table + u'#' + QString::number(id);
    return list;
}

// The tables the fixture fills; the others exist but hold no question.
const QStringList kFilledTables = {QStringLiteral("tb_km1_chapter1"),       QStringLiteral("tb_km1_chapter2"),
                                   QStringLiteral("tb_km1_chapter3"),       QStringLiteral("tb_km1_chapter4"),
                                   QStringLiteral("tb_km1_chapter5_keche"), QStringLiteral("tb_km1_chapter6_huoche"),
                                   QStringLiteral("tb_km1_chapter7_motuo"), QStringLiteral("tb_km4_chapter1"),
                                   QStringLiteral("tb_km4_chapter2"),       QStringLiteral("tb_km4_chapter3"),
                                   QStringLiteral("tb_km4_chapter8_motuo")};

QStringList km4Tables(int last)
{
    QStringList list;
    for (int n = 1; n <= last; ++n)
        list << QStringLiteral("tb_km4_chapter%1").arg(n);
    return list;
}

const QStringList kKm1Common = {QStringLiteral("tb_km1_chapter1"), QStringLiteral("tb_km1_chapter2"),
                                QStringLiteral("tb_km1_chapter3"), QStringLiteral("tb_km1_chapter4")};

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    TestBank* m_bank = nullptr;
    TfrmMain* w = nullptr;

    void start(int car = 1)
    {
        w = m_program->start(QStringLiteral("CurrentCar=%1").arg(car));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        MsgBox::takeRecords();
    }

    // Opens a dialog the way the subject frames do: the bank is switched to the dialog's subject first.
    template <typename D> D* open(D* dialog, int car)
    {
        CurrentCar = car;
        SelectQuestionBank(static_cast<int>(dialog->subject()));
        dialog->show();
        return dialog;
    }

    // The user picks a class in the dialog.
    static void pick(PracticeDialog* dialog, int item) { dialog->srdgrpCar->button(item)->click(); }

    // The main window's loaded list as "table#id", in list order.
    QStringList loaded() const
    {
        auto* sheet = w->findChild<AnswerSheet*>(QStringLiteral("sgHide"));
        QStringList list;
        for (int n = 1; n <= sheet->count(); ++n) {
            const SheetEntry& e = sheet->entry(n);
            list << e.ref.table + u'#' + QString::number(e.ref.id);
        }
        return list;
    }

    QString caption() const { return w->findChild<QGroupBox*>(QStringLiteral("gbQuestion"))->title(); }

    static QList<int> visibleChapters(const ChapterDialog* dialog)
    {
        QList<int> shown;
        for (int n = 1; n <= dialog->chkChapter.size(); ++n)
            if (!dialog->chkChapter.at(n - 1)->isHidden())
                shown << n;
        return shown;
    }

    static bool anyTicked(const QList<QCheckBox*>& boxes)
    {
        return std::any_of(boxes.begin(), boxes.end(), [](const QCheckBox* b) { return b->isChecked(); });
    }

    ChapterDialog* chapterDialog(int subject) const
    {
        return subject == 1 ? static_cast<ChapterDialog*>(Forms().frmKm1Chapter) : Forms().frmKm4Chapter;
    }
    SpecialDialog* specialDialog(int subject) const
    {
        return subject == 1 ? static_cast<SpecialDialog*>(Forms().frmKm1Special) : Forms().frmKm4Special;
    }
    WrongDialog* wrongDialog(int subject) const
    {
        return subject == 1 ? static_cast<WrongDialog*>(Forms().frmKm1Wrong) : Forms().frmKm4Wrong;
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

    // The topic condition keeps each subject's own spacing and binds the letters.
    void topicQueryText_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::newRow("subject one, two topics")
            << 1 << "MG"
            << " select id, TableName \r\n from vb_km1_1xiaoche\r\n where   SpecialID like ? or SpecialID like ? \r\n"
               " order by ChapterID asc, id asc \r\n"
            << QVariantList{QStringLiteral("%M%"), QStringLiteral("%G%")};
        QTest::newRow("subject four, one topic")
            << 4 << "G"
            << " select id, TableName \r\n from vb_km1_1xiaoche\r\n where  SpecialID like ? \r\n"
               " order by ChapterID asc, id asc \r\n"
            << QVariantList{QStringLiteral("%G%")};
        QTest::newRow("no topic: no condition line")
            << 1 << ""
            << " select id, TableName \r\n from vb_km1_1xiaoche\r\n order by ChapterID asc, id asc \r\n"
            << QVariantList{};
    }
    void topicQueryText()
    {
        QFETCH(int, subject);
        QFETCH(QString, letters);
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        const TopicCondition condition = TopicConditionFor(letters);
        QCOMPARE(JoinSql(SpecialQueryLines(Subject(subject), QStringLiteral("vb_km1_1xiaoche"), condition,
                                           Order::Sequential)),
                 sql);
        QCOMPARE(condition.params, params);
    }

    void chaptersOfferedPerClass_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("car");
        QTest::addColumn<QList<int>>("chapters");
        QTest::addColumn<QString>("firstCaption");
        QTest::newRow("small car") << 1 << 0 << 1 << QList<int>{1, 2, 3, 4}
                                   << "一、道路交通安全法律、法规和规章（9题）";
        QTest::newRow("bus") << 1 << 1 << 2 << QList<int>{1, 2, 3, 4, 5} << "一、道路交通安全法律、法规和规章（9题）";
        QTest::newRow("truck") << 1 << 2 << 3 << QList<int>{1, 2, 3, 4, 6} << "一、道路交通安全法律、法规和规章（9题）";
        QTest::newRow("motorcycle") << 1 << 3 << 4 << QList<int>{1} << "摩托车科目一专用试题（3题）";
        QTest::newRow("restore") << 1 << 4 << 5 << QList<int>{1, 2, 3} << "一、道路交通安全法律、法规和规章（9题）";
        QTest::newRow("subject four") << 4 << 0 << 6 << QList<int>{1, 2, 3, 4, 5, 6, 7}
                                      << "一、违法行为综合判断与案例分析（4题）";
        QTest::newRow("motorcycle four") << 4 << 1 << 7 << QList<int>{1} << "摩托车科目四专用试题（3题）";
    }
    void chaptersOfferedPerClass()
    {
        QFETCH(int, subject);
        QFETCH(int, item);
        QFETCH(int, car);
        QFETCH(QList<int>, chapters);
        QFETCH(QString, firstCaption);
        start();
        // Open on another class of the subject, then pick the class in the dialog.
        const int other = subject == 1 ? (item == 0 ? 2 : 1) : (item == 0 ? 7 : 6);
        ChapterDialog* d = open(chapterDialog(subject), other);
        QCOMPARE(d->srdgrpCar->itemIndex(), other - FirstCar(d->subject()));
        pick(d, item);
        QCOMPARE(CurrentCar, car);
        QCOMPARE(d->srdgrpCar->itemIndex(), item);
        QCOMPARE(visibleChapters(d), chapters);
        QCOMPARE(d->chkChapter.at(0)->text(), firstCaption);
        // Closing without starting keeps the class while the main window keeps its list.
        d->reject();
        QCOMPARE(CurrentCar, car);
        QCOMPARE(w->questionCount(), 20);
    }

    void chapterDialogOfTheOtherSubjectFallsBack_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("car");
        QTest::addColumn<int>("expected");
        QTest::newRow("subject one opened on class 6") << 1 << 6 << 1;
        QTest::newRow("subject four opened on class 3") << 4 << 3 << 6;
    }
    void chapterDialogOfTheOtherSubjectFallsBack()
    {
        QFETCH(int, subject);
        QFETCH(int, car);
        QFETCH(int, expected);
        start();
        ChapterDialog* d = chapterDialog(subject);
        CurrentCar = car;
        SelectQuestionBank(0);
        d->show();
        QCOMPARE(CurrentCar, expected);
        QCOMPARE(d->srdgrpCar->itemIndex(), 0);
        QCOMPARE(TestView, expected == 1 ? QStringLiteral("vb_km1_1xiaoche") : QStringLiteral("vb_km4"));
        QVERIFY(MsgBox::takeRecords().isEmpty());
    }

    void hiddenTickNeverReachesTheList()
    {
        start();
        ChapterDialog* d = open(chapterDialog(1), 3);
        d->chkChapter.at(5)->setChecked(true); // truck chapter 6
        d->chkChapter.at(0)->setChecked(true);
        pick(d, 1); // bus: chapter 6 hidden
        QVERIFY(d->chkChapter.at(5)->isHidden());
        QVERIFY(!anyTicked(d->chkChapter));
        d->chkChapter.at(0)->setChecked(true);
        d->sbtnOrder->click();
        QCOMPARE(loaded(), questions(QStringLiteral("tb_km1_chapter1"), 9));
    }

    void chapterRun_data()
    {
        QTest::addColumn<bool>("sequential");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("顺序练习") << true << "［章节练习 - 顺序练习 · 10 题］";
        QTest::newRow("随机练习") << false << "［章节练习 - 随机练习 · 10 题］";
    }
    void chapterRun()
    {
        QFETCH(bool, sequential);
        QFETCH(QString, suffix);
        start();
        ChapterDialog* d = open(chapterDialog(1), 3);
        for (int n : {2, 4, 6})
            d->chkChapter.at(n - 1)->setChecked(true);
        (sequential ? d->sbtnOrder : d->sbtnRandom)->click();
        QVERIFY(d->isHidden());
        const QStringList expected = questions(QStringLiteral("tb_km1_chapter2"), 5) +
                                     questions(QStringLiteral("tb_km1_chapter4"), 3) +
                                     questions(QStringLiteral("tb_km1_chapter6_huoche"), 2);
        QStringList got = loaded();
        QStringList want = expected;
        if (!sequential) {
            got.sort();
            want.sort();
        }
        QCOMPARE(got, want);
        QCOMPARE(caption(), QStringLiteral("科目一·货车类共 22 题") + suffix);

        // Reopened as a modal dialog after the run: same class, nothing ticked.
        bool done = false;
        int shownItem = -1;
        bool ticked = true;
        QTimer::singleShot(0, this, [&] {
            shownItem = d->srdgrpCar->itemIndex();
            ticked = anyTicked(d->chkChapter);
            d->reject();
            done = true;
        });
        d->exec();
        QTRY_VERIFY(done);
        QCOMPARE(shownItem, 2);
        QVERIFY(!ticked);
    }

    void practiceNeedsATickedChapterWithQuestions()
    {
        start();
        const int before = w->questionCount();
        ChapterDialog* d = open(chapterDialog(4), 6);
        QVERIFY(!d->sbtnOrder->isEnabled() && !d->sbtnRandom->isEnabled());
        d->sbtnOrder->click();
        QVERIFY(d->isVisible());
        QCOMPARE(w->questionCount(), before);
        d->chkChapter.at(0)->setChecked(true);
        QVERIFY(d->sbtnOrder->isEnabled() && d->sbtnRandom->isEnabled());
        d->chkChapter.at(0)->setChecked(false);
        QVERIFY(!d->sbtnOrder->isEnabled());
        d->reject();
    }

    void topicsWithoutQuestionsAreDisabled()
    {
        start();
        SpecialDialog* d = open(specialDialog(4), 7); // motorcycle subject four: few topics
        int disabled = 0;
        for (QCheckBox* box : d->cbSpecial) {
            const bool empty = box->text().endsWith(QStringLiteral("（0题）"));
            QCOMPARE(box->isEnabled(), !empty);
            disabled += empty ? 1 : 0;
        }
        QVERIFY(disabled > 0);
        d->reject();
    }

    void topics_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("car");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QStringList>("expected"); // in chapter and id order
        QTest::newRow("G alone") << 1 << 1 << "G"
                                 << QStringList{"tb_km1_chapter1#1", "tb_km1_chapter2#1", "tb_km1_chapter3#1",
                                                "tb_km1_chapter4#1"};
        QTest::newRow("E and G: a question in both once")
            << 1 << 1 << "EG"
            << questions(QStringLiteral("tb_km1_chapter1"), QList<int>{1, 2, 3, 8}) +
                   questions(QStringLiteral("tb_km1_chapter2"), QList<int>{1, 2, 5}) +
                   QStringList{"tb_km1_chapter3#1", "tb_km1_chapter4#1"};
        QTest::newRow("truck M") << 1 << 3 << "M" << QStringList{"tb_km1_chapter1#2"};
        QTest::newRow("subject four G") << 4 << 6 << "G"
                                        << QStringList{"tb_km4_chapter1#1", "tb_km4_chapter2#1", "tb_km4_chapter3#1"};
        QTest::newRow("subject four D and Q")
            << 4 << 6 << "DQ" << QStringList{"tb_km4_chapter1#3", "tb_km4_chapter1#4", "tb_km4_chapter2#3"};
        QTest::newRow("motorcycle four C") << 4 << 7 << "C" << QStringList{"tb_km4_chapter8_motuo#2"};
    }
    void topics()
    {
        QFETCH(int, subject);
        QFETCH(int, car);
        QFETCH(QString, ticked);
        QFETCH(QStringList, expected);
        start();
        SpecialDialog* d = open(specialDialog(subject), car);
        for (QChar letter : ticked)
            d->findChild<QCheckBox*>(QStringLiteral("cbSpecial") + letter)->setChecked(true);
        d->sbtnOrder->click();
        QVERIFY(d->isHidden());
        QCOMPARE(loaded(), expected);
        QVERIFY(caption().endsWith(QStringLiteral("［专项练习 - 顺序练习 · %1 题］").arg(expected.size())));
        QVERIFY(MsgBox::takeRecords().isEmpty());
    }

    void topicDialogAsksForATopic_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("car");
        QTest::addColumn<bool>("random");
        QTest::newRow("subject one, in order") << 1 << 1 << false;
        QTest::newRow("subject one truck, at random") << 1 << 3 << true;
        QTest::newRow("subject four, in order") << 4 << 6 << false;
    }
    void topicDialogAsksForATopic()
    {
        QFETCH(int, subject);
        QFETCH(int, car);
        QFETCH(bool, random);
        start();
        const QStringList before = loaded();
        const QString captionBefore = caption();
        SpecialDialog* d = open(specialDialog(subject), car);
        (random ? d->sbtnRandom : d->sbtnOrder)->click();
        // Nothing ticked: the learner is asked for a topic, the dialog stays, the run is untouched.
        const QList<MsgBox::Record> told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().text, NoTopicMessage());
        QVERIFY(told.first().text.contains(QStringLiteral("勾选")));
        QVERIFY(d->isVisible());
        QCOMPARE(loaded(), before);
        QCOMPARE(caption(), captionBefore);
        // With a topic ticked the same button starts the run.
        d->findChild<QCheckBox*>(QStringLiteral("cbSpecialG"))->setChecked(true);
        (random ? d->sbtnRandom : d->sbtnOrder)->click();
        QVERIFY(d->isHidden());
        QVERIFY(MsgBox::takeRecords().isEmpty());
        QVERIFY(caption().contains(QStringLiteral("专项练习")));
    }

    void topicCaptionsFollowTheClass()
    {
        start();
        SpecialDialog* d = open(specialDialog(1), 1);
        QCOMPARE(d->cbSpecial.size(), 18);
        QCheckBox* g = d->findChild<QCheckBox*>(QStringLiteral("cbSpecialG"));
        QVERIFY(g->text().startsWith(QStringLiteral("G.")));
        QVERIFY2(g->text().endsWith(QStringLiteral("（4题）")), qPrintable(g->text()));
        g->setChecked(true);
        pick(d, 3); // motorcycle: one G question
        QVERIFY(!g->isChecked());
        QVERIFY2(g->text().endsWith(QStringLiteral("（1题）")), qPrintable(g->text()));
        g->setChecked(true);
        d->reject();
        d->show();
        QVERIFY(!anyTicked(d->cbSpecial));
        QCOMPARE(d->srdgrpCar->itemIndex(), 3);
        for (QCheckBox* box : d->cbSpecial)
            QVERIFY(!box->isHidden());
    }

    void wrongPracticeMostWrongFirst()
    {
        start();
        m_bank->exec(QStringLiteral("update tb_km1_chapter1 set isWrong = 1, WrongTimes = 2 where id = 4"));
        m_bank->exec(QStringLiteral("update tb_km1_chapter2 set isWrong = 1, WrongTimes = 5 where id = 3"));
        m_bank->exec(QStringLiteral("update tb_km1_chapter3 set isWrong = 1, WrongTimes = 0 where id = 1"));
        m_bank->exec(QStringLiteral("update tb_km1_chapter4 set isWrong = 0, WrongTimes = 9 where id = 2"));
        m_bank->exec(QStringLiteral("update tb_km1_chapter5_keche set isWrong = 1, WrongTimes = 7 where id = 1"));
        WrongDialog* d = open(wrongDialog(1), 1);
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblMsg"))->text(), QStringLiteral("当前题库错题数量有：3 题"));
        pick(d, 1); // the bus bank also holds the bus chapter
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblMsg"))->text(), QStringLiteral("当前题库错题数量有：4 题"));
        pick(d, 0);
        d->sbtnOrder->click();
        QVERIFY(d->isHidden());
        QCOMPARE(loaded(), (QStringList{"tb_km1_chapter2#3", "tb_km1_chapter1#4", "tb_km1_chapter3#1"}));
        QCOMPARE(caption(), QStringLiteral("科目一·小车类共 20 题［错题练习 - 顺序练习 · 3 题］"));
    }

    void noWrongQuestions()
    {
        start();
        WrongDialog* d = open(wrongDialog(4), 6);
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblMsg"))->text(), QStringLiteral("当前题库错题数量有：0 题"));
        d->sbtnRandom->click();
        QCOMPARE(w->questionCount(), 0);
        QVERIFY(caption().endsWith(QStringLiteral("［错题练习 - 随机练习 · 0 题］")));
        // The empty run says so and takes no answers.
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblQuestion"))->text(), QStringLiteral("没有符合条件的试题"));
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("btnA"))->isVisible());
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("btnRight"))->isVisible());
    }

    void clearAndReset_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("car");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QStringList>("touched");
        QTest::addColumn<QString>("message");
        const QString cleared1 = QStringLiteral("清空科目一错题成功！");
        const QString reset1 = QStringLiteral("清空科目一累计错误次数成功！");
        const QString cleared4 = QStringLiteral("清空科目四错题成功！");
        const QString reset4 = QStringLiteral("清空科目四累计错误次数成功！");
        QTest::newRow("clear small car") << 1 << 1 << true << kKm1Common << cleared1;
        QTest::newRow("clear bus") << 1 << 2 << true << kKm1Common + QStringList{"tb_km1_chapter5_keche"} << cleared1;
        QTest::newRow("clear truck") << 1 << 3 << true << kKm1Common + QStringList{"tb_km1_chapter6_huoche"}
                                     << cleared1;
        QTest::newRow("clear motorcycle")
            << 1 << 4 << true << kKm1Common + QStringList{"tb_km1_chapter7_motuo"} << cleared1;
        QTest::newRow("clear restore") << 1 << 5 << true << kKm1Common << cleared1;
        QTest::newRow("reset truck") << 1 << 3 << false << kKm1Common + QStringList{"tb_km1_chapter6_huoche"} << reset1;
        QTest::newRow("reset restore") << 1 << 5 << false << kKm1Common << reset1;
        QTest::newRow("clear subject four") << 4 << 6 << true << km4Tables(7) << cleared4;
        QTest::newRow("clear motorcycle four") << 4 << 7 << true << QStringList{"tb_km4_chapter8_motuo"} << cleared4;
        QTest::newRow("reset subject four") << 4 << 6 << false << km4Tables(7) << reset4;
        QTest::newRow("reset motorcycle four")
            << 4 << 7 << false << km4Tables(7) + QStringList{"tb_km4_chapter8_motuo"} << reset4;
    }
    void clearAndReset()
    {
        QFETCH(int, subject);
        QFETCH(int, car);
        QFETCH(bool, clear);
        QFETCH(QStringList, touched);
        QFETCH(QString, message);
        start();
        for (const QString& table : ChapterTables())
            m_bank->exec(QStringLiteral("update %1 set isWrong = 1, WrongTimes = 3").arg(table));
        // Opened on the subject's other class, then switched in the dialog.
        WrongDialog* d = open(wrongDialog(subject), subject == 1 ? (car == 1 ? 2 : 1) : (car == 6 ? 7 : 6));
        pick(d, car - FirstCar(d->subject()));
        const QString countBefore = d->findChild<QLabel*>(QStringLiteral("lblMsg"))->text();
        QVERIFY(!countBefore.endsWith(QStringLiteral("：0 题")));
        int marked = 0;
        for (const QString& table : touched)
            marked += QueryTable(QStringLiteral("select count(*) as n from ") + table)
                          ->fieldAsString(QStringLiteral("n"))
                          .toInt();

        // Declining the confirmation clears nothing.
        MsgBox::pushAnswer(QMessageBox::No);
        (clear ? d->findChild<QToolButton*>(QStringLiteral("sbtnClear"))
               : d->findChild<QToolButton*>(QStringLiteral("sbtnClearWrongTimesZero")))
            ->click();
        const auto asked = MsgBox::takeRecords();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text,
                 clear ? ClearConfirmText(Subject(subject), marked) : ResetConfirmText(Subject(subject), marked));
        for (const QString& table : kFilledTables)
            QCOMPARE(m_bank->value(table, 1, clear ? QStringLiteral("isWrong") : QStringLiteral("WrongTimes")),
                     clear ? QStringLiteral("1") : QStringLiteral("3"));

        MsgBox::pushAnswer(QMessageBox::Yes);
        (clear ? d->findChild<QToolButton*>(QStringLiteral("sbtnClear"))
               : d->findChild<QToolButton*>(QStringLiteral("sbtnClearWrongTimesZero")))
            ->click();

        const QString column = clear ? QStringLiteral("isWrong") : QStringLiteral("WrongTimes");
        const QString untouched = clear ? QStringLiteral("1") : QStringLiteral("3");
        const QString other = clear ? QStringLiteral("WrongTimes") : QStringLiteral("isWrong");
        for (const QString& table : kFilledTables) {
            const QString expected = touched.contains(table) ? QStringLiteral("0") : untouched;
            QCOMPARE(m_bank->value(table, 1, column), expected);
            QCOMPARE(m_bank->value(table, 1, other), clear ? QStringLiteral("3") : QStringLiteral("1"));
        }
        const auto told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 2); // the confirmation, then the result
        QCOMPARE(told[1].icon, MsgBox::Icon::Information);
        QCOMPARE(told[1].title, QApplication::applicationName());
        QCOMPARE(told[1].text, message);
        // Clearing reloads the count; resetting leaves it.
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblMsg"))->text(),
                 clear ? QStringLiteral("当前题库错题数量有：0 题") : countBefore);
        QVERIFY(d->isVisible());
    }

    void autoRemoveBoxSwitchesTheFlagOn()
    {
        start();
        QVERIFY(!w->run()->clearWrongOnRight());
        WrongDialog* d = open(wrongDialog(4), 6);
        QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("cbAutoSetIsWrongFalse"))->isChecked());
        d->sbtnOrder->click();
        QVERIFY(!w->run()->clearWrongOnRight());

        open(d, 6);
        d->findChild<QCheckBox*>(QStringLiteral("cbAutoSetIsWrongFalse"))->click();
        d->sbtnRandom->click();
        QVERIFY(w->run()->clearWrongOnRight());

        // The tick survives reopening; unticking does not switch the flag off again.
        open(d, 6);
        QVERIFY(d->findChild<QCheckBox*>(QStringLiteral("cbAutoSetIsWrongFalse"))->isChecked());
        d->findChild<QCheckBox*>(QStringLiteral("cbAutoSetIsWrongFalse"))->click();
        d->sbtnOrder->click();
        QVERIFY(w->run()->clearWrongOnRight());
    }

    void failingQueryKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("kind"); // 0 chapter, 1 topic, 2 wrong
        QTest::newRow("chapter") << 0;
        QTest::newRow("topic") << 1;
        QTest::newRow("wrong") << 2;
    }
    void failingQueryKeepsTheDialogOpen()
    {
        QFETCH(int, kind);
        start();
        const QString before = caption();
        PracticeDialog* d = kind == 0   ? static_cast<PracticeDialog*>(chapterDialog(1))
                            : kind == 1 ? static_cast<PracticeDialog*>(specialDialog(1))
                                        : static_cast<PracticeDialog*>(wrongDialog(1));
        open(d, 1);
        pick(d, 1);
        if (kind == 0)
            chapterDialog(1)->chkChapter.at(0)->setChecked(true); // practice needs a ticked chapter
        if (kind == 1)
            specialDialog(1)->findChild<QCheckBox*>(QStringLiteral("cbSpecialG"))->setChecked(true); // and a topic
        m_bank->exec(QStringLiteral("drop view vb_km1_2keche"));
        d->findChild<QToolButton*>(QStringLiteral("sbtnOrder"))->click();
        const auto told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].icon, MsgBox::Icon::Critical);
        QVERIFY2(told[0].text.contains(QStringLiteral("vb_km1_2keche")), qPrintable(told[0].text));
        QVERIFY(d->isVisible());
        QCOMPARE(w->questionCount(), 20);
        QCOMPARE(caption(), before);
    }
};

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
