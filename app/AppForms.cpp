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

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <functional>

AppForms& Forms()
{
    static AppForms forms;
    return forms;
}

QList<QWidget*> AllForms()
{
    AppForms& f = Forms();
    return {f.frmBigPic,      f.frmKm1Chapter,  f.frmKm4Chapter,
            f.frmKm1Special,  f.frmKm4Special,  f.frmKm1Wrong,
            f.frmKm4Wrong,    f.frmTestImport,  f.frmGuide,
            f.frmGuideModify, f.frmSearchTest,  f.frmSearchTestView,
            f.frmMock1,       f.frmMock2,       f.frmMock0,
            f.frmSubmit,      f.frmShowGuide,   f.frmTestModifySelectChapter,
            f.frmTestModify,  f.frmTestUpgrade, f.frmScore,
            f.frmExamRecord,  f.frmStudyStats};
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

// Runs a step once the window has painted its first frame, not before the learner sees it.
class AfterFirstFrame : public QObject
{
public:
    static void install(QWidget* window, std::function<void()> step)
    {
        window->installEventFilter(new AfterFirstFrame(window, std::move(step)));
    }

private:
    AfterFirstFrame(QWidget* window, std::function<void()> step) : QObject(window), m_step(std::move(step)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_step) {
            // After the paint has been flushed to the screen.
            QTimer::singleShot(0, parent(), std::move(m_step));
            m_step = nullptr;
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
    std::function<void()> m_step;
};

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
    QObject::connect(&app, &AppActions::examRequested, main,
                     [main] { Guarded(main, [] { Forms().frmMock2->StartExam(CurrentBank::instance().car()); }); });
    // The practice screen reads aloud with the program's one voice. Loading it takes tens of
    // milliseconds (and the sound system with it), so it comes once the main window's first frame
    // is on the screen; the exam window takes it when made.
    RunAfterFirstFrame(main, [main] { main->setSpeechEngine(AppVoice()); });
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

// ---- Making the windows ----

template <typename T> T* plainWindow()
{
    return new T(Forms().frmMain);
}

// The practice dialogs hand back the run the learner chose when they close accepted.
template <typename T> T* practiceDialog()
{
    TfrmMain* main = Forms().frmMain;
    T* dialog = new T(main);
    dialog->setRunStarter([main](const selection::RunRequest& run) { main->StartRun(run); });
    return dialog;
}

TfrmGuide* guideWindow()
{
    auto* guide = new TfrmGuide(Forms().frmMain);
    guide->setEditor(Forms().frmGuideModify);
    return guide;
}

TfrmTestModify* testModifyWindow()
{
    auto* editor = new TfrmTestModify(Forms().frmMain);
    editor->setChapterPicker(Forms().frmTestModifySelectChapter);
    return editor;
}

TfrmMock2* examWindow()
{
    auto* exam = new TfrmMock2(Forms().frmMain);
    exam->setDialogs(Forms().frmSubmit, Forms().frmScore);
    exam->setSpeechEngine(AppVoice());
    return exam;
}

// The view window walks through the search window's results in the grid's order.
TfrmSearchTest* searchWindow()
{
    auto* search = new TfrmSearchTest(Forms().frmMain);
    QObject::connect(search, &TfrmSearchTest::testRequested, search,
                     [](const QString& table, int id, int car, int row, int count, const QStringList& words) {
                         TfrmSearchTestView* view = Forms().frmSearchTestView;
                         Guarded(view, [&] {
                             view->ResultCount = count;
                             view->ResultRow = row;
                             view->setSearch(car, words);
                             view->ShowTest(id, table);
                             view->show();
                             view->raise();
                         });
                     });
    return search;
}

TfrmSearchTestView* searchViewWindow()
{
    auto* view = new TfrmSearchTestView(Forms().frmMain);
    QObject::connect(view, &TfrmSearchTestView::rowRequested, view, [](int row) {
        TfrmSearchTest* search = Forms().frmSearchTest;
        Guarded(search, [&] { search->showRow(row); });
    });
    return view;
}

} // namespace

void RunAfterFirstFrame(QWidget* window, std::function<void()> step)
{
    AfterFirstFrame::install(window, std::move(step));
}

std::unique_ptr<FormsOwner> CreateForms()
{
    // The sounds, icons and skins live in a static library: register them before any window.
    Q_INIT_RESOURCE(resources);
    auto owner = std::make_unique<FormsOwner>();
    AppForms& f = Forms();
    f.frmMain = new TfrmMain;
    // The others are made when first shown, so that start-up pays only for the practice screen.
    f.frmBigPic.setMaker(&plainWindow<TfrmBigPic>);
    f.frmKm1Chapter.setMaker(&practiceDialog<TfrmKm1Chapter>);
    f.frmKm4Chapter.setMaker(&practiceDialog<TfrmKm4Chapter>);
    f.frmKm1Special.setMaker(&practiceDialog<TfrmKm1Special>);
    f.frmKm4Special.setMaker(&practiceDialog<TfrmKm4Special>);
    f.frmKm1Wrong.setMaker(&practiceDialog<TfrmKm1Wrong>);
    f.frmKm4Wrong.setMaker(&practiceDialog<TfrmKm4Wrong>);
    f.frmTestImport.setMaker(&plainWindow<TfrmTestImport>);
    f.frmGuide.setMaker(&guideWindow);
    f.frmGuideModify.setMaker(&plainWindow<TfrmGuideModify>);
    f.frmSearchTest.setMaker(&searchWindow);
    f.frmSearchTestView.setMaker(&searchViewWindow);
    f.frmMock1.setMaker(&plainWindow<TfrmMock1>);
    f.frmMock2.setMaker(&examWindow);
    f.frmMock0.setMaker(&plainWindow<TfrmMock0>);
    f.frmSubmit.setMaker(&plainWindow<TfrmSubmit>);
    f.frmShowGuide.setMaker(&plainWindow<TfrmShowGuide>);
    f.frmTestModifySelectChapter.setMaker(&plainWindow<TfrmTestModifySelectChapter>);
    f.frmTestModify.setMaker(&testModifyWindow);
    f.frmTestUpgrade.setMaker(&plainWindow<TfrmTestUpgrade>);
    f.frmScore.setMaker(&plainWindow<TfrmScore>);
    f.frmExamRecord.setMaker(&plainWindow<TfrmExamRecord>);
    f.frmStudyStats.setMaker(&plainWindow<TfrmStudyStats>);
    connectForms();
    return owner;
}
