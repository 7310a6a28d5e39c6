#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/IniHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "ProgramFixture.h"
#include "app/AppForms.h"
#include "exam/ufrmMock2.h"
#include "maintenance/ufrmTestImport.h"
#include "maintenance/ufrmTestUpgrade.h"
#include "navigation/ufrmGuide.h"
#include "practice/ufrmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFixture> m_program;
    TestBank* m_bank = nullptr;

    TfrmMain* start(const QString& ini = QString()) { return m_program->start(ini, false); }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        m_bank = m_program->bank.get();
        QVERIFY(m_bank->isValid());
        CurrentCar = 0;
    }
    void cleanup() { m_program.reset(); }

    // Only the practice screen is made at start; every other window when first asked for, once,
    // hidden, with its caption.
    void windowsAreMadeOnceWhenFirstNeeded()
    {
        TfrmMain* main = start();
        QCOMPARE(main->windowTitle(), QStringLiteral("澄岚驾考单机版（2015年最新全国通用驾考软件） V26.2"));
        QVERIFY(main->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        const QList<QWidget*> asked = AllForms();
        QStringList names;
        for (QWidget* w : asked) {
            QVERIFY(w);
            names << w->objectName();
            QVERIFY(!w->isVisible());
            QVERIFY(!w->windowTitle().isEmpty());
        }
        QCOMPARE(names, (QStringList{"frmBigPic", "frmKm1Chapter", "frmKm4Chapter", "frmKm1Special", "frmKm4Special",
                                     "frmKm1Wrong", "frmKm4Wrong", "frmTestImport", "frmGuide", "frmGuideModify",
                                     "frmSearchTest", "frmSearchTestView", "frmMock1", "frmMock2", "frmMock0",
                                     "frmSubmit", "frmShowGuide", "frmTestModifySelectChapter", "frmTestModify",
                                     "frmTestUpgrade", "frmScore", "frmExamRecord", "frmStudyStats"}));
        // Asked again, the same windows; each is a child of the main window exactly once, but the
        // hand-in confirmation and the result, which are dialogs of the exam window.
        const QList<QDialog*> children = main->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), asked.size() - 2);
        QWidget* exam = Forms().frmMock2;
        for (QWidget* w : asked) {
            const bool ofExam = w->objectName() == u"frmSubmit" || w->objectName() == u"frmScore";
            QCOMPARE(children.count(qobject_cast<QDialog*>(w)), ofExam ? 0 : 1);
            if (ofExam)
                QCOMPARE(w->parentWidget(), exam);
        }
        QCOMPARE(AllForms(), asked);
    }

    void controlsCarryTheirNames()
    {
        TfrmMain* main = start();
        for (const char* name : {"sFrameBar1",     "tvAdmin",       "gbQuestion",
                                 "lblQuestion",    "imgTest",       "gbAnswerArea",
                                 "Label8",         "lblUserAnswer", "lblAnswerCaption",
                                 "lblAnswer",      "imgRight",      "imgWrong",
                                 "btnA",           "btnB",          "btnC",
                                 "btnD",           "btnRight",      "btnWrong",
                                 "sbtnSelectedOK", "btnPre",        "btnNext",
                                 "btnShowAnswer",  "btnSetWrong",   "cbFontSize",
                                 "cbAutoNext",     "lblAutoNext",   "cbSound",
                                 "ckbAutoNext",    "ckbAutoAnswer", "ckbAutoAnalysis",
                                 "sgHide",         "sgShow",        "memAnalysis",
                                 "tmAutoNext",     "tmClearMemory"})
            QVERIFY2(main->findChild<QObject*>(QLatin1String(name)), name);
        auto* fontSize = main->findChild<QComboBox*>(QStringLiteral("cbFontSize"));
        QCOMPARE(fontSize->count(), 22);
        QCOMPARE(fontSize->currentText(), QStringLiteral("16 px"));
        auto* autoNext = main->findChild<QComboBox*>(QStringLiteral("cbAutoNext"));
        QCOMPARE(autoNext->count(), 24);
        QCOMPARE(autoNext->itemText(1), QStringLiteral("3  秒跳转"));
        QCOMPARE(autoNext->itemText(8), QStringLiteral("10秒跳转"));
        QCOMPARE(autoNext->itemText(23), QStringLiteral("25秒跳转"));
        QCOMPARE(main->findChild<QComboBox*>(QStringLiteral("cbSound"))->currentText(), QStringLiteral("童声"));
        QCOMPARE(main->findChild<QGroupBox*>(QStringLiteral("gbQuestion"))->title(), QStringLiteral("人生感悟"));
    }

    void administrationTree_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no settings file") << QString() << false;
        QTest::newRow("lower case") << "Who=qova" << true;
        QTest::newRow("mixed case") << "Who=QoVa" << true;
        QTest::newRow("someone else") << "Who=learner" << false;
    }
    void administrationTree()
    {
        QFETCH(QString, ini);
        QFETCH(bool, shown);
        TfrmMain* main = start(ini);
        main->show();
        QCOMPARE(main->findChild<QTreeWidget*>(QStringLiteral("tvAdmin"))->isVisible(), shown);
    }

    void administrationNodesOpenTheirWindows()
    {
        TfrmMain* main = start(QStringLiteral("Who=qova"));
        main->show();
        auto* tree = main->findChild<QTreeWidget*>(QStringLiteral("tvAdmin"));
        const QList<QWidget*> targets{Forms().frmTestUpgrade, Forms().frmTestImport, Forms().frmGuide};
        for (int i = 0; i < 3; ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
            QVERIFY(targets[i]->isVisible());
            QVERIFY(!static_cast<QDialog*>(targets[i])->isModal());
        }
        QVERIFY(main->isVisible());
    }

    void sheetColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("column");
        QTest::newRow("765") << 765 << 36;
        QTest::newRow("775 rounds to even") << 775 << 36;
        QTest::newRow("785") << 785 << 37;
        QTest::newRow("805 rounds to even") << 805 << 38;
    }
    void sheetColumns()
    {
        QFETCH(int, width);
        QFETCH(int, column);
        QCOMPARE(TfrmMain::sheetColumnWidth(width, 20), column);
        TfrmMain* main = start();
        auto* sheet = main->findChild<QTableView*>(QStringLiteral("sgShow"));
        main->show();
        main->resize(main->width() + width - sheet->width(), main->height());
        QTRY_COMPARE(sheet->width(), width);
        QCOMPARE(sheet->columnWidth(0), column);
        QCOMPARE(sheet->columnWidth(19), column);
    }

    void closingWritesTheCurrentClass()
    {
        TfrmMain* main = start(QStringLiteral("CurrentCar=3"));
        main->show();
        QCOMPARE(CurrentCar, 3);
        QCOMPARE(TestView, QStringLiteral("vb_km1_3huoche"));
        CurrentCar = 6;
        main->close();
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("CurrentCar"), 1), 6);
    }

    void workingSetTrimCountsDown()
    {
        TfrmMain* main = start();
        QCOMPARE(main->clearMemoryCountdown(), 5);
        for (int tick = 0; tick < 4; ++tick)
            main->tmClearMemoryTimer();
        QCOMPARE(main->clearMemoryCountdown(), 1);
        main->tmClearMemoryTimer(); // the fifth tick trims and starts the ten-second rhythm
        QCOMPARE(main->clearMemoryCountdown(), 10);
    }

    void databaseErrorAtShowIsReportedOnce()
    {
        QFile::remove(m_bank->bankPath());
        CloseAllConnections();
        TfrmMain* main = start(QStringLiteral("CurrentCar=1"));
        main->show();
        QVERIFY(main->isVisible());
        // The missing bank is named once; the window stays up as far as it got.
        const auto told = MsgBox::takeRecords();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].icon, MsgBox::Icon::Critical);
        QVERIFY(told[0].text.startsWith(QStringLiteral("找不到题库文件：")));
        QCOMPARE(main->findChild<QGroupBox*>(QStringLiteral("gbQuestion"))->title(), QStringLiteral("人生感悟"));
        QVERIFY(!QFile::exists(m_bank->bankPath()));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
