#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/MsgBox.h"
#include "ProgramFixture.h"
#include "app/AppForms.h"
#include "practice/AnswerSheet.h"
#include "practice/ufrmMain.h"
#include "search/SearchResultModel.h"
#include "search/ufrmBigPic.h"
#include "search/ufrmSearchTest.h"
#include "search/ufrmSearchTestView.h"
#include "selection/CarRadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

class TestSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    TfrmSearchTest* s = nullptr;
    TfrmSearchTestView* v = nullptr;

    // Searches as the learner does: type the keyword, tick the boxes, press Enter.
    void search(const QString& keyword, bool optionB = false, bool analysis = false)
    {
        s->edtKeyword->setText(keyword);
        s->chkOptionB->setChecked(optionB);
        s->chkAnalysis->setChecked(analysis);
        s->edtKeyword->setFocus();
        QTest::keyClick(s->edtKeyword, Qt::Key_Return);
    }

    // The grid's rows as "table#id", in the order shown.
    QStringList hits() const
    {
        QStringList list;
        QAbstractItemModel* m = s->sg->model();
        for (int r = 0; r < m->rowCount(); ++r)
            list << m->index(r, SearchResultModel::Table).data().toString() + u'#' +
                        m->index(r, SearchResultModel::Id).data().toString();
        return list;
    }

    void doubleClickRow(int row)
    {
        const QRect rect = s->sg->visualRect(s->sg->model()->index(row - 1, SearchResultModel::QuestionText));
        QTest::mouseClick(s->sg->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(s->sg->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The question the view shows, as "table#id" of the grid row it names.
    QString shownHit() const { return hits().value(v->ResultRow - 1); }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        TestBank& bank = *m_program->bank;
        QVERIFY(bank.isValid());
        // Words placed where the cases look for them.
        bank.exec(QStringLiteral("update tb_km1_chapter1 set Question = Question || '安全距离不少于100%', "
                                 "OptionB = '保持车距' where id = 4"));
        bank.exec(QStringLiteral("update tb_km1_chapter2 set Question = Question || '安全距离保持100米' where id = 2"));
        bank.exec(QStringLiteral("update tb_km1_chapter2 set Question = Question || '驾驶人''s 引号' where id = 3"));
        bank.exec(QStringLiteral("update tb_km1_chapter3 set OptionB = '开启雾灯' where id = 2"));
        bank.exec(QStringLiteral("update tb_km1_chapter4 set Analysis = '检查刹车油' where id = 1"));
        m_program->start(QStringLiteral("CurrentCar=1"));
        s = Forms().frmSearchTest;
        v = Forms().frmSearchTestView;
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
    }
    void cleanup()
    {
        m_program.reset();
        s = nullptr;
        v = nullptr;
    }

    void keywords_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("optionB");
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("percent matches itself") << "100%" << false << false << QStringList{"tb_km1_chapter1#4"};
        QTest::newRow("lone percent") << "%" << false << false << QStringList{"tb_km1_chapter1#4"};
        QTest::newRow("underscore matches itself") << "km_" << false << false << QStringList{};
        QTest::newRow("single quote") << "'" << false << false << QStringList{"tb_km1_chapter2#3"};
        QTest::newRow("one word, by id") << "安全距离" << false << false
                                         << QStringList{"tb_km1_chapter2#2", "tb_km1_chapter1#4"};
        QTest::newRow("same word twice") << "安全距离  安全距离" << false << false
                                         << QStringList{"tb_km1_chapter2#2", "tb_km1_chapter1#4"};
        QTest::newRow("two words must both occur")
            << "安全距离 100%" << false << false << QStringList{"tb_km1_chapter1#4"};
        QTest::newRow("words in different fields")
            << "安全距离　车距" << true << false << QStringList{"tb_km1_chapter1#4"};
        QTest::newRow("option B without its box") << "雾灯" << false << false << QStringList{};
        QTest::newRow("option B with its box") << "雾灯" << true << false << QStringList{"tb_km1_chapter3#2"};
        QTest::newRow("explanation without its box") << "刹车油" << false << false << QStringList{};
        QTest::newRow("explanation with its box") << "刹车油" << false << true << QStringList{"tb_km1_chapter4#1"};
        QTest::newRow("nothing found") << "不存在的词" << true << true << QStringList{};
    }
    void keywords()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, optionB);
        QFETCH(bool, analysis);
        QFETCH(QStringList, expected);
        search(keyword, optionB, analysis);
        QCOMPARE(hits(), expected);
        QCOMPARE(s->lblCount->text(), QString::number(expected.size()));
        QCOMPARE(MsgBox::takeRecords().size(), 0);
        // Each hit carries its own chapter's title.
        QAbstractItemModel* m = s->sg->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const std::optional<Question> q = LoadQuestion({m->index(r, SearchResultModel::Table).data().toString(),
                                                            m->index(r, SearchResultModel::Id).data().toInt()},
                                                           1);
            QVERIFY(q);
            QCOMPARE(m->index(r, SearchResultModel::Chapter).data().toString(), q->chapterTitle);
            QCOMPARE(m->index(r, SearchResultModel::Number).data().toInt(), r + 1);
        }
    }

    void blankKeywordKeepsResults()
    {
        search(QStringLiteral("安全距离"));
        QCOMPARE(hits().size(), 2);
        search(QStringLiteral("  　 "));
        QCOMPARE(hits().size(), 2);
        QCOMPARE(s->lblCount->text(), QStringLiteral("2"));
    }

    void gridLayout()
    {
        QCOMPARE(s->sg->model()->columnCount(), 10);
        QStringList headings;
        for (int c = 0; c < 10; ++c)
            headings << s->sg->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings, SearchResultModel::headings());
        QCOMPARE(headings.at(2), QStringLiteral("试题提问"));
        QVERIFY(s->sg->isColumnHidden(SearchResultModel::Table));
        QCOMPARE(s->sg->columnWidth(SearchResultModel::QuestionText), 400);
        QCOMPARE(s->sg->toolTip(), QStringLiteral("双击查看试题"));
        QVERIFY(s->btnSearch->isDefault());
        QVERIFY(s->chkQuestion->isChecked() && !s->chkQuestion->isEnabled());
        QVERIFY(!s->chkAnalysis->isChecked());
        // A 题号 counts within its chapter: the chapter stands beside it and its hint names both.
        QHeaderView* header = s->sg->horizontalHeader();
        QCOMPARE(header->visualIndex(SearchResultModel::Chapter), header->visualIndex(SearchResultModel::Id) + 1);
        search(QStringLiteral("测试题干"));
        const QModelIndex id = s->sg->model()->index(0, SearchResultModel::Id);
        const QString chapter = s->sg->model()->index(0, SearchResultModel::Chapter).data().toString();
        QVERIFY(!chapter.isEmpty());
        QCOMPARE(id.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("%1 · 第 %2 题").arg(chapter, id.data().toString()));
        QCOMPARE(id.data(Qt::AccessibleTextRole), id.data(Qt::ToolTipRole));
    }

    // Choosing another bank switches the program's bank at once; the search then reads that bank.
    void classChoiceSwitchesBank()
    {
        QCOMPARE(s->srdgrpCar->itemIndex(), 0);
        s->srdgrpCar->button(5)->click();
        QCOMPARE(CurrentCar, 6);
        QCOMPARE(TestView, FindVehicleClass(6)->testView);
        search(QStringLiteral("测试题干"));
        for (const QString& hit : hits())
            QVERIFY2(hit.startsWith(QStringLiteral("tb_km4_")), qPrintable(hit));
        QVERIFY(!hits().isEmpty());
    }

    void walkPastBothEnds()
    {
        search(QStringLiteral("测试题干"));
        const int count = s->resultCount();
        QCOMPARE(count, 20);
        doubleClickRow(1);
        QVERIFY(v->isVisible());
        QCOMPARE(v->ResultRow, 1);
        QCOMPARE(v->ResultCount, 20);
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));
        v->btnPrev->click();
        QCOMPARE(v->lblMsg->text(), QStringLiteral("提示:  已经是第一题"));
        QCOMPARE(v->ResultRow, 1);
        QTest::keyClick(v, Qt::Key_Right);
        QCOMPARE(v->ResultRow, 2);
        QCOMPARE(v->lblMsg->text(), QString()); // no empty "提示:" once there is nothing to say
        for (int n = 2; n < count; ++n)
            v->btnNext->click();
        QCOMPARE(v->ResultRow, count);
        QCOMPARE(s->sg->currentIndex().row(), count - 1);
        v->btnNext->click();
        QCOMPARE(v->lblMsg->text(), QStringLiteral("提示:  已经是最后一题"));
        QCOMPARE(v->ResultRow, count);
        QTest::keyClick(v, Qt::Key_Left);
        QCOMPARE(v->ResultRow, count - 1);
        QTest::keyClick(v, Qt::Key_Escape);
        QVERIFY(!v->isVisible());
    }

    void viewLayout_data()
    {
        QTest::addColumn<QString>("hit");
        QTest::addColumn<bool>("options");
        QTest::addColumn<bool>("picture");
        QTest::newRow("true/false") << "tb_km1_chapter1#1" << false << false;
        QTest::newRow("choice") << "tb_km1_chapter1#4" << true << false;
        QTest::newRow("picture") << "tb_km1_chapter2#5" << false << true;
    }
    void viewLayout()
    {
        QFETCH(QString, hit);
        QFETCH(bool, options);
        QFETCH(bool, picture);
        search(QStringLiteral("测试题干"));
        const int row = static_cast<int>(hits().indexOf(hit)) + 1;
        QVERIFY(row > 0);
        v->resize(700, 500);
        doubleClickRow(row);
        QCOMPARE(shownHit(), hit);
        const QString text = v->lblTest->text();
        QVERIFY(text.contains(QStringLiteral("【章节名称】")));
        QVERIFY(text.contains(QStringLiteral("【正确答案】")));
        QVERIFY(text.contains(QStringLiteral("【试题分析】")));
        QCOMPARE(text.contains(QStringLiteral("【选项   A】")), options);
        QVERIFY(text.contains(QStringLiteral("background-color"))); // the word is marked
        QVERIFY(v->lblWrong->text().contains(QStringLiteral("答错 0 次")));
        QCOMPARE(v->imgTest->isVisible(), picture);
        if (picture) {
            QTest::mouseClick(v->imgTest, Qt::LeftButton, {}, QPoint(20, 20));
            QTRY_VERIFY(Forms().frmBigPic->isVisible());
        }
    }

    void sortThenWalk()
    {
        search(QStringLiteral("测试题干"));
        // Sort by the id heading, highest first.
        QHeaderView* header = s->sg->horizontalHeader();
        const int x = header->sectionViewportPosition(SearchResultModel::Id) + 10;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 10));
        if (header->sortIndicatorOrder() != Qt::DescendingOrder)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 10));
        const QStringList order = hits();
        QCOMPARE(s->sg->model()->index(0, SearchResultModel::Id).data().toInt(), 9);
        doubleClickRow(1);
        QCOMPARE(shownHit(), order.at(0));
        v->btnNext->click();
        QCOMPARE(v->ResultRow, 2);
        QCOMPARE(shownHit(), order.at(1));
        QVERIFY(v->lblTest->text().contains(
            s->sg->model()->index(1, SearchResultModel::QuestionText).data().toString().left(15)));
    }

    void practiseResults()
    {
        search(QStringLiteral("安全距离"));
        s->sg->sortByColumn(SearchResultModel::Chapter, Qt::AscendingOrder);
        const QStringList order = hits();
        QCOMPARE(order, (QStringList{"tb_km1_chapter1#4", "tb_km1_chapter2#2"}));
        QVERIFY(s->btnPractise->isEnabled());
        s->btnPractise->click();
        TfrmMain* w = Forms().frmMain;
        auto* sheet = w->findChild<AnswerSheet*>(QStringLiteral("sgHide"));
        QVERIFY(sheet);
        QStringList loaded;
        for (int n = 1; n <= sheet->count(); ++n) {
            const SheetEntry& e = sheet->entry(n);
            loaded << e.ref.table + u'#' + QString::number(e.ref.id);
        }
        QCOMPARE(loaded, order);
        QVERIFY(w->findChild<QGroupBox*>(QStringLiteral("gbQuestion"))
                    ->title()
                    .endsWith(QStringLiteral("［搜索结果 · 2 题］")));
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
