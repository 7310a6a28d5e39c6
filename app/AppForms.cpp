#include "AppForms.h"
#include "AHelper/CurrentBank.h"

#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/AppActions.h"
#include "app/AppVoice.h"
#include "app/ProgressActions.h"

#include "exam/ufrmExamRecord.h"
#include "exam/ufrmMock0.h"
#include "exam/ufrmMock1.h"
#include "exam/ufrmMock2.h"
#include "exam/ufrmScore.h"
#include "exam/ufrmSubmit.h"
#include "maintenance/ufrmTestImport.h"
#include "maintenance/ufrmTestModify.h"
#include "maintenance/ufrmTestModifySelectChapter.h"
#include "maintenance/ufrmTestUpgrade.h"
#include "navigation/ufrmGuide.h"
#include "navigation/ufrmGuideModify.h"
#include "navigation/ufrmShowGuide.h"
#include "practice/ufrmMain.h"
#include "progress/ufrmStudyStats.h"
#include "search/ufrmBigPic.h"
#include "search/ufrmSearchTest.h"
#include "search/ufrmSearchTestView.h"
#include "selection/PracticeDialog.h"
#include "selection/ufrmKm1Chapter.h"
#include "selection/ufrmKm1Special.h"
#include "selection/ufrmKm1Wrong.h"
#include "selection/ufrmKm4Chapter.h"
#include "selection/ufrmKm4Special.h"
#include "selection/ufrmKm4Wrong.h"

#include <QTimer>
#include <QWindow>

AppForms& Forms()
{
    static AppForms forms;
    return forms;
}

FormsOwner::FormsOwner() = default;

FormsOwner::~FormsOwner()
{
    AppForms& f = Forms();
    // The other windows are children of the main window; deleting it deletes them.
    delete f.frmMain;
    f = AppForms{};
}

namespace {

QWidget* windowOf(const AppForms& f, AppWindow which)
{
    switch (which) {
    case AppWindow::Km1Chapter:
        return f.frmKm1Chapter;
    case AppWindow::Km4Chapter:
        return f.frmKm4Chapter;
    case AppWindow::Km1Special:
        return f.frmKm1Special;
    case AppWindow::Km4Special:
        return f.frmKm4Special;
    case AppWindow::Km1Wrong:
        return f.frmKm1Wrong;
    case AppWindow::Km4Wrong:
        return f.frmKm4Wrong;
    case AppWindow::Mock:
        return f.frmMock0;
    case AppWindow::MockStart:
        return f.frmMock1;
    case AppWindow::ExamRecord:
        return f.frmExamRecord;
    case AppWindow::StudyStats:
        return f.frmStudyStats;
    case AppWindow::SearchTest:
        return f.frmSearchTest;
    case AppWindow::TestModify:
        return f.frmTestModify;
    case AppWindow::TestUpgrade:
        return f.frmTestUpgrade;
    case AppWindow::TestImport:
        return f.frmTestImport;
    case AppWindow::Guide:
        return f.frmGuide;
    }
    return nullptr;
}

void openWindow(AppWindow which)
{
    const AppForms& f = Forms();
    QWidget* window = windowOf(f, which);
    if (!window)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal()) {
        dialog->exec();
        return;
    }
    window->show();
    window->raise();
}

void showPicture(const QByteArray& bytes, int extraHeight)
{
    TfrmBigPic* viewer = Forms().frmBigPic;
    if (bytes.isEmpty() || !viewer)
        return;
    const QSize size = viewer->setPicture(bytes);
    // The caller's extra height is the caption bar of the outer window; Qt sizes the client area,
    // so adding it here would leave a blank strip under the picture.
    viewer->fitPicture(size, extraHeight);
    viewer->show();
    viewer->raise();
}

// Carries out what the windows ask of the program (see AppActions).
void connectForms()
{
    AppActions& app = AppActions::instance();
    TfrmMain* main = Forms().frmMain;
    QObject::connect(&app, &AppActions::runRequested, main,
                     [main](const selection::RunRequest& run) { Guarded(main, [&] { main->StartRun(run); }); });
    QObject::connect(&app, &AppActions::windowRequested, main,
                     [main](AppWindow which) { Guarded(main, [&] { openWindow(which); }); });
    QObject::connect(&app, &AppActions::skinRequested, main, [main] { Guarded(main, [main] { main->ApplySkin(); }); });
    QObject::connect(&app, &AppActions::progressExportRequested, main,
                     [main] { Guarded(main, [main] { progressactions::ExportProgressAction(main); }); });
    QObject::connect(&app, &AppActions::progressImportRequested, main,
                     [main] { Guarded(main, [main] { progressactions::ImportProgressAction(main); }); });
    QObject::connect(&app, &AppActions::pictureRequested, main,
                     [main](const QByteArray& bytes, int extra) { Guarded(main, [&] { showPicture(bytes, extra); }); });
    // The practice dialogs hand back the run the learner chose when they close accepted.
    for (PracticeDialog* dialog : main->findChildren<PracticeDialog*>(Qt::FindDirectChildrenOnly))
        dialog->setRunStarter([main](const selection::RunRequest& run) { main->StartRun(run); });
    // The view window walks through the search window's results in the grid's order.
    TfrmSearchTest* search = Forms().frmSearchTest;
    TfrmSearchTestView* view = Forms().frmSearchTestView;
    QObject::connect(search, &TfrmSearchTest::testRequested, view,
                     [view](const QString& table, int id, int car, int row, int count, const QStringList& words) {
                         Guarded(view, [&] {
                             view->ResultCount = count;
                             view->ResultRow = row;
                             view->setSearch(car, words);
                             view->ShowTest(id, table);
                             view->show();
                             view->raise();
                         });
                     });
    QObject::connect(view, &TfrmSearchTestView::rowRequested, search,
                     [search](int row) { Guarded(search, [&] { search->showRow(row); }); });
    QObject::connect(&app, &AppActions::examRequested, main,
                     [main] { Guarded(main, [] { Forms().frmMock2->StartExam(CurrentBank::instance().car()); }); });
    Forms().frmMock2->setDialogs(Forms().frmSubmit, Forms().frmScore);
    // Both question screens read aloud with the program's one voice. Loading it takes tens of
    // milliseconds, so it comes once the main window is up.
    QTimer::singleShot(0, main, [main] {
        main->setSpeechEngine(AppVoice());
        Forms().frmMock2->setSpeechEngine(AppVoice());
    });
    QObject::connect(&app, &AppActions::guideRequested, main, [main](int article, const QString& table) {
        Guarded(main, [&] {
            TfrmShowGuide* window = Forms().frmShowGuide;
            window->ShowGuideArticle(article, table);
            window->show();
            // The article stays in front of the practice screen while it is open.
            if (window->windowHandle() && main->windowHandle())
                window->windowHandle()->setTransientParent(main->windowHandle());
            window->raise();
        });
    });
}

} // namespace

std::unique_ptr<FormsOwner> CreateForms()
{
    // The sounds, icons and skins live in a static library: register them before any window.
    Q_INIT_RESOURCE(resources);
    auto owner = std::make_unique<FormsOwner>();
    AppForms& f = Forms();
    f.frmMain = new TfrmMain;
    QWidget* m = f.frmMain;
    f.frmBigPic = new TfrmBigPic(m);
    f.frmKm1Chapter = new TfrmKm1Chapter(m);
    f.frmKm4Chapter = new TfrmKm4Chapter(m);
    f.frmKm1Special = new TfrmKm1Special(m);
    f.frmKm4Special = new TfrmKm4Special(m);
    f.frmKm1Wrong = new TfrmKm1Wrong(m);
    f.frmKm4Wrong = new TfrmKm4Wrong(m);
    f.frmTestImport = new TfrmTestImport(m);
    f.frmGuide = new TfrmGuide(m);
    f.frmGuideModify = new TfrmGuideModify(m);
    f.frmGuide->setEditor(f.frmGuideModify);
    f.frmSearchTest = new TfrmSearchTest(m);
    f.frmSearchTestView = new TfrmSearchTestView(m);
    f.frmMock1 = new TfrmMock1(m);
    f.frmMock2 = new TfrmMock2(m);
    f.frmMock0 = new TfrmMock0(m);
    f.frmSubmit = new TfrmSubmit(m);
    f.frmShowGuide = new TfrmShowGuide(m);
    f.frmTestModifySelectChapter = new TfrmTestModifySelectChapter(m);
    f.frmTestModify = new TfrmTestModify(m);
    f.frmTestModify->setChapterPicker(f.frmTestModifySelectChapter);
    f.frmTestUpgrade = new TfrmTestUpgrade(m);
    f.frmScore = new TfrmScore(m);
    f.frmExamRecord = new TfrmExamRecord(m);
    f.frmStudyStats = new TfrmStudyStats(m);
    connectForms();
    return owner;
}
