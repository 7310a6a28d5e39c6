// The screens a learner meets in the first hour, shot whole (run it under Xvfb at 1366 x 768, so the
// shots show where windows stand on the screen):
//   detailshots <output folder>
// The class list, a class switch, the question font, one exam on the charts, the search grid and its
// view window, the picture viewer. Works on a temporary copy of the real bank.
#include "AHelper/Clock.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/AppSetup.h"
#include "AHelper/Gui/MsgBox.h"
#include "TestBank.h"
#include "app/AppForms.h"
#include "exam/ExamRecord.h"
#include "exam/ExamSession.h"
#include "exam/ufrmExamRecord.h"
#include "navigation/FrameBar.h"
#include "navigation/NavTree.h"
#include "practice/AnswerSheet.h"
#include "practice/ufrmMain.h"
#include "progress/ufrmStudyStats.h"
#include "search/ufrmBigPic.h"
#include "search/ufrmSearchTest.h"
#include "search/ufrmSearchTestView.h"
#include "selection/ufrmKm1Special.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace {

QString g_out;

// The whole screen, so a window's place shows too.
void shoot(const QString& name)
{
    QTest::qWait(300);
    const QString path = g_out + u'/' + name + QStringLiteral(".png");
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

void front(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: detailshots <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    MsgBox::setTestMode(true);
    TestBank bank(TestBank::Content::RealBank);
    if (!bank.isValid())
        return 1;
    bank.writeIni(QStringLiteral("CurrentCar=1\nAutoNext=0\nFontSize=9"));
    auto forms = CreateForms();
    TfrmMain* w = Forms().frmMain;
    w->showMaximized();
    if (!QTest::qWaitForWindowExposed(w))
        return 1;

    // The class list, the small car marked; then the truck chosen from it.
    auto* bar = w->findChild<FrameBar*>(QStringLiteral("sFrameBar1"));
    bar->openItem(1);
    shoot(QStringLiteral("classes-small-car"));
    auto* classes = w->findChild<NavTree*>(QStringLiteral("tv"));
    classes->activate(QStringLiteral("货车（A2、B2）"));
    shoot(QStringLiteral("classes-truck"));

    // The question font at its largest.
    w->findChild<QComboBox*>(QStringLiteral("cbFontSize"))->setCurrentIndex(21);
    shoot(QStringLiteral("font-30px"));
    w->findChild<QComboBox*>(QStringLiteral("cbFontSize"))->setCurrentIndex(9);

    // A picture question, then its picture in the viewer.
    auto* sheet = w->findChild<AnswerSheet*>(QStringLiteral("sgHide"));
    auto* picture = w->findChild<QLabel*>(QStringLiteral("imgTest"));
    for (int n = 1; n <= sheet->count() && !picture->isVisible(); ++n)
        w->GoToQuestion(n);
    shoot(QStringLiteral("picture-question"));
    std::printf("picture: %s\n", qPrintable(picture->accessibleName()));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(30, 30));
    shoot(QStringLiteral("picture-viewer"));
    Forms().frmBigPic->hide();

    // One exam on the charts of the record and the statistics.
    exam::ExamScore score;
    score.score = 86;
    score.right = 86;
    score.wrong = 14;
    SaveExamRecord(exam::MakeExamRecord(score, 3, 1500, Clock::now()));
    front(Forms().frmExamRecord);
    shoot(QStringLiteral("record-one-exam"));
    Forms().frmExamRecord->hide();
    front(Forms().frmStudyStats);
    Forms().frmStudyStats->showMaximized();
    shoot(QStringLiteral("stats-one-exam"));
    Forms().frmStudyStats->hide();

    // The topic dialog asked to start with no topic ticked.
    QDialog* topics = Forms().frmKm1Special;
    QTimer::singleShot(500, topics, [topics] {
        QTimer::singleShot(500, topics, [] {
            shoot(QStringLiteral("topics-none-ticked"));
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        MsgBox::setTestMode(false);
        topics->findChild<QToolButton*>(QStringLiteral("sbtnOrder"))->click();
        MsgBox::setTestMode(true);
        topics->reject();
    });
    topics->exec();

    // The search grid and a result in the view window.
    TfrmSearchTest* search = Forms().frmSearchTest;
    front(search);
    search->edtKeyword->setText(QStringLiteral("安全距离"));
    search->btnSearch->click();
    shoot(QStringLiteral("search-grid"));
    search->showRow(1);
    shoot(QStringLiteral("search-view"));
    return 0;
}
