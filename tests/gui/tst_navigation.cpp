#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/FileDialog.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Gui/SkinManager.h"
#include "AHelper/IniHelper.h"
#include "ProgramFixture.h"
#include "app/AppForms.h"
#include "navigation/FrameBar.h"
#include "navigation/NavTree.h"
#include "navigation/ufrmShowGuide.h"
#include "practice/AnswerSheet.h"
#include "practice/ufrmMain.h"
#include "search/ufrmSearchTest.h"
#include "selection/ufrmKm4Chapter.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

class TestNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    TfrmMain* w = nullptr;

    FrameBar* bar() { return w->findChild<FrameBar*>(QStringLiteral("sFrameBar1")); }
    NavTree* tree(int item, const char* name)
    {
        bar()->openItem(item);
        return bar()->frame(item)->findChild<NavTree*>(QLatin1String(name));
    }
    QString caption() { return w->findChild<QGroupBox*>(QStringLiteral("gbQuestion"))->title(); }
    void start(const QString& ini = QString()) { w = m_program->start(ini); }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        QVERIFY(m_program->bank->isValid());
    }
    void cleanup()
    {
        m_program.reset();
        SkinManager::apply(1);
    }

    void barItemsOpenOneAtATime()
    {
        start();
        const QStringList captions{"报名须知",      "选择题库", "科目一理论考", "科目二场内考", "科目三大路考",
                                   "科目四 理论考", "领驾照了", "交通法律",     "界面风格",     "高级功能"};
        const QList<int> heights{323, 159, 391, 189, 290, 259 + 85, 154, 186, 263, 80};
        QCOMPARE(bar()->count(), 10);
        QCOMPARE(bar()->openIndex(), -1);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(bar()->title(i)->text(), captions[i]);
            QVERIFY(!bar()->frame(i));
        }
        bar()->title(2)->click();
        QWidget* km1 = bar()->frame(2);
        QVERIFY(km1 && km1->isVisible());
        QCOMPARE(km1->height(), heights[2]);
        bar()->title(5)->click();
        QCOMPARE(bar()->openIndex(), 5);
        QVERIFY(!km1->isVisible());
        bar()->title(2)->click();
        QCOMPARE(bar()->frame(2), km1); // created once, kept
        bar()->title(2)->click();
        QCOMPARE(bar()->openIndex(), -1);
        for (int i = 0; i < 10; ++i) {
            bar()->openItem(i);
            QCOMPARE(bar()->frame(i)->height(), heights[i]);
        }
    }

    void randomPracticeKeepsOneSuffix()
    {
        start(QStringLiteral("CurrentCar=1"));
        NavTree* functions = tree(2, "tvFunction");
        functions->activate(QStringLiteral("随机练习"));
        functions->activate(QStringLiteral("随机练习"));
        QCOMPARE(caption(), QStringLiteral("科目一·小车类共 20 题［随机练习］"));
        QCOMPARE(w->questionCount(), 20);
        functions->activate(QStringLiteral("顺序练习"));
        QVERIFY(caption().endsWith(QStringLiteral("题［顺序练习］")));
        // Sequential: chapter by chapter, ids in order.
        auto* sheet = w->findChild<AnswerSheet*>(QStringLiteral("sgHide"));
        QCOMPARE(sheet->entry(10), (SheetEntry{10, {QStringLiteral("tb_km1_chapter2"), 1}}));
    }

    void subjectFramesSwitchTheClass_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("to");
        QTest::newRow("4 to subject four") << 4 << 5 << 7;
        for (int car : {1, 2, 3, 5})
            QTest::addRow("%d to subject four", car) << car << 5 << 6;
        QTest::newRow("6 back to subject one") << 6 << 2 << 1;
        QTest::newRow("7 back to subject one") << 7 << 2 << 4;
        QTest::newRow("2 stays") << 2 << 2 << 2;
    }
    void subjectFramesSwitchTheClass()
    {
        QFETCH(int, from);
        QFETCH(int, item);
        QFETCH(int, to);
        start(QStringLiteral("CurrentCar=%1").arg(from));
        tree(item, "tvFunction")->activate(QStringLiteral("随机练习"));
        QCOMPARE(CurrentCar, to);
        const QList<int> sizes{0, 20, 21, 22, 3, 17, 9, 3};
        QCOMPARE(w->questionCount(), sizes[to]);
    }

    void dialogNodesOpenTheirDialogModally()
    {
        start(QStringLiteral("CurrentCar=4"));
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            QDialog* dialog = Forms().frmKm4Chapter;
            seen = dialog->isVisible() && dialog->isModal() && CurrentCar == 7;
            dialog->reject();
        });
        tree(5, "tvFunction")->activate(QStringLiteral("章节练习"));
        QVERIFY(seen);
    }

    void vehicleClassTree()
    {
        start(QStringLiteral("CurrentCar=6"));
        tree(1, "tv")->activate(QStringLiteral("恢复驾驶资格"));
        QCOMPARE(CurrentCar, 5);
        QCOMPARE(TestView, QStringLiteral("vb_km1_5huifu"));
        QCOMPARE(caption(), QStringLiteral("科目一·恢复驾驶资格类共 17 题［顺序练习］"));
        w->close();
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("CurrentCar"), 0), 5);
    }

    // The class list shows its five classes whole, one line each, and marks the class in use,
    // whoever switched it.
    void classListShowsEveryClassAndMarksTheCurrentOne()
    {
        start(QStringLiteral("CurrentCar=2"));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        NavTree* classes = tree(1, "tv");
        QTRY_VERIFY(classes->isVisible());
        QCOMPARE(classes->topLevelItemCount(), 5);
        const QRect area = classes->viewport()->rect();
        const int oneLine = classes->fontMetrics().lineSpacing();
        for (int i = 0; i < 5; ++i) {
            const QRect row = classes->visualItemRect(classes->topLevelItem(i));
            QVERIFY2(area.contains(row), qPrintable(classes->topLevelItem(i)->text(0)));
            QVERIFY2(row.height() < 2 * oneLine, qPrintable(classes->topLevelItem(i)->text(0)));
        }
        QCOMPARE(classes->currentItem(), classes->topLevelItem(1));
        // Subject four of the common classes belongs to none of them: the mark stays.
        tree(5, "tvFunction")->activate(QStringLiteral("随机练习"));
        QCOMPARE(CurrentCar, 6);
        QCOMPARE(classes->currentItem(), classes->topLevelItem(1));
        // Picked in the list itself.
        tree(1, "tv")->activate(QStringLiteral("摩托车科目一专用试题"));
        QCOMPARE(classes->currentItem(), classes->topLevelItem(3));
        // The motorcycle's subject four stays with the motorcycle; a dialog's switch moves the mark.
        tree(5, "tvFunction")->activate(QStringLiteral("随机练习"));
        QCOMPARE(CurrentCar, 7);
        QCOMPARE(classes->currentItem(), classes->topLevelItem(3));
        CurrentBank::instance().setCar(3);
        QCOMPARE(classes->currentItem(), classes->topLevelItem(2));
        QVERIFY(classes->currentItem()->toolTip(0).endsWith(QStringLiteral("（当前题库）")));
    }

    void guideNodesShowTheirArticles()
    {
        start();
        NavTree* guides = tree(0, "tvGuide");
        QCOMPARE(guides->topLevelItemCount(), 11);
        TfrmShowGuide* window = Forms().frmShowGuide;
        guides->activate(QStringLiteral("报名材料"));
        QVERIFY(window->isVisible());
        QCOMPARE(window->lblTitle->text(), QStringLiteral("报名材料"));
        // It stays in front of the practice screen while open.
        QCOMPARE(window->windowHandle()->transientParent(), w->windowHandle());
        guides->activate(QStringLiteral("哪些情况不得申请机动车驾驶证")); // the fixture has no article 11
        QCOMPARE(window->lblTitle->text(), QStringLiteral("没有该文章！"));
        QVERIFY(window->edtContent->toPlainText().isEmpty());
    }

    void advancedTreeOpensSearch()
    {
        start();
        tree(9, "tvFunction")->activate(QStringLiteral("搜索试题"));
        QVERIFY(Forms().frmSearchTest->isVisible());
        QVERIFY(!Forms().frmSearchTest->isModal());
    }

    // The learner's progress leaves and comes back through the advanced frame; what they were told
    // is what happened.
    void advancedTreeExportsAndImportsProgress()
    {
        start();
        FileDialog::setTestMode(true);
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("进度.drvprogress"));
        m_program->bank->exec(QStringLiteral("update tb_km1_chapter1 set isWrong = 1, WrongTimes = 2 where id = 4"));
        MsgBox::takeRecords();
        FileDialog::pushFileName(path);
        tree(9, "tvFunction")->activate(QStringLiteral("导出学习进度"));
        QList<MsgBox::Record> told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].title, QStringLiteral("导出学习进度"));
        QVERIFY2(told[0].text.contains(QStringLiteral("已导出")), qPrintable(told[0].text));
        QVERIFY(QFile::exists(path));

        // Merged back into the bank it came from it would count twice: refused, nothing changed.
        FileDialog::pushFileName(path);
        tree(9, "tvFunction")->activate(QStringLiteral("导入学习进度"));
        told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].icon, MsgBox::Icon::Warning);
        QVERIFY2(told[0].text.contains(QStringLiteral("本机题库导出")), qPrintable(told[0].text));
        QCOMPARE(m_program->bank->value(QStringLiteral("tb_km1_chapter1"), 4, QStringLiteral("WrongTimes")),
                 QStringLiteral("2"));

        // From another machine it adds up.
        m_program->bank->exec(QStringLiteral("delete from tb_ProgressImport"));
        FileDialog::pushFileName(path);
        tree(9, "tvFunction")->activate(QStringLiteral("导入学习进度"));
        told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].icon, MsgBox::Icon::Information);
        QVERIFY2(told[0].text.contains(QStringLiteral("已导入")), qPrintable(told[0].text));
        QCOMPARE(m_program->bank->value(QStringLiteral("tb_km1_chapter1"), 4, QStringLiteral("WrongTimes")),
                 QStringLiteral("4"));

        // Cancelling the dialog does nothing.
        tree(9, "tvFunction")->activate(QStringLiteral("导入学习进度"));
        QVERIFY(MsgBox::takeRecords().isEmpty());
        FileDialog::setTestMode(false);
    }

    void skinChoiceIsStoredAndRestored()
    {
        start();
        QCOMPARE(SkinManager::activeName(), QStringLiteral("TheFrog (internal)"));
        NavTree* skins = tree(8, "tvGuide");
        QCOMPARE(skins->topLevelItemCount(), 10);
        skins->activate(QStringLiteral("Cold"));
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Skin"), QString()), QStringLiteral("10"));
        QCOMPARE(SkinManager::activeName(), QStringLiteral("Cold (internal)"));
        QCOMPARE(w->sheetColors().plain, QColor(QStringLiteral("#4a6572")));
        // The list marks the skin in use, and only that one.
        for (int i = 0; i < skins->topLevelItemCount(); ++i)
            QCOMPARE(skins->topLevelItem(i)->font(0).bold(), i == 9);
        // After a restart the stored skin is applied again.
        m_program->forms.reset();
        SkinManager::apply(1);
        w = m_program->start();
        QCOMPARE(SkinManager::activeName(), QStringLiteral("Cold (internal)"));
    }

    void badSkinValuesKeepTheFirstSkin_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("0") << "0";
        QTest::newRow("11") << "11";
        QTest::newRow("text") << "Cold";
    }
    void badSkinValuesKeepTheFirstSkin()
    {
        QFETCH(QString, stored);
        start(QStringLiteral("Skin=") + stored);
        QCOMPARE(SkinManager::activeName(), QStringLiteral("TheFrog (internal)"));
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
