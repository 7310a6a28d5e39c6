#pragma once

#include <QList>
#include <functional>
#include <memory>

class QWidget;

class TfrmMain;
class TfrmBigPic;
class TfrmKm1Chapter;
class TfrmKm4Chapter;
class TfrmKm1Special;
class TfrmKm4Special;
class TfrmKm1Wrong;
class TfrmKm4Wrong;
class TfrmTestImport;
class TfrmGuide;
class TfrmGuideModify;
class TfrmSearchTest;
class TfrmSearchTestView;
class TfrmMock1;
class TfrmMock2;
class TfrmMock0;
class TfrmSubmit;
class TfrmShowGuide;
class TfrmTestModifySelectChapter;
class TfrmTestModify;
class TfrmTestUpgrade;
class TfrmScore;
class TfrmExamRecord;
class TfrmStudyStats;

/// A window made the first time it is asked for (shown, or handed to a test or another window) and
/// kept until exit. Reads as a pointer to the window; null before CreateForms and after the windows
/// are gone.
template <typename T> class FormSlot
{
public:
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T* get() const
    {
        if (!m_form && m_make)
            m_form = m_make();
        return m_form;
    }
    /// The window if it was made already; never makes it.
    T* made() const { return m_form; }
    void setMaker(T* (*make)()) { m_make = make; }

private:
    mutable T* m_form = nullptr;
    T* (*m_make)() = nullptr;
};

/// Every window of the program. The main window is made at start; the others, children of the main
/// window, when they are first needed, each at most once.
struct AppForms
{
    TfrmMain* frmMain = nullptr;
    FormSlot<TfrmBigPic> frmBigPic;
    FormSlot<TfrmKm1Chapter> frmKm1Chapter;
    FormSlot<TfrmKm4Chapter> frmKm4Chapter;
    FormSlot<TfrmKm1Special> frmKm1Special;
    FormSlot<TfrmKm4Special> frmKm4Special;
    FormSlot<TfrmKm1Wrong> frmKm1Wrong;
    FormSlot<TfrmKm4Wrong> frmKm4Wrong;
    FormSlot<TfrmTestImport> frmTestImport;
    FormSlot<TfrmGuide> frmGuide;
    FormSlot<TfrmGuideModify> frmGuideModify;
    FormSlot<TfrmSearchTest> frmSearchTest;
    FormSlot<TfrmSearchTestView> frmSearchTestView;
    FormSlot<TfrmMock1> frmMock1;
    FormSlot<TfrmMock2> frmMock2;
    FormSlot<TfrmMock0> frmMock0;
    FormSlot<TfrmSubmit> frmSubmit;
    FormSlot<TfrmShowGuide> frmShowGuide;
    FormSlot<TfrmTestModifySelectChapter> frmTestModifySelectChapter;
    FormSlot<TfrmTestModify> frmTestModify;
    FormSlot<TfrmTestUpgrade> frmTestUpgrade;
    FormSlot<TfrmScore> frmScore;
    /// The list of scored exams.
    FormSlot<TfrmExamRecord> frmExamRecord;
    /// The learner's statistics and pass readiness.
    FormSlot<TfrmStudyStats> frmStudyStats;
};

/// The windows of the running program (all null before CreateForms).
AppForms& Forms();

/// Every window but the main one, in the program's order, making those not made yet.
QList<QWidget*> AllForms();

/// Owns the windows; destroying it destroys them all (the main window last).
class FormsOwner
{
public:
    FormsOwner();
    ~FormsOwner();
    FormsOwner(const FormsOwner&) = delete;
    FormsOwner& operator=(const FormsOwner&) = delete;
};

/// Runs `step` once `window` has painted its first frame and the paint has reached the screen.
void RunAfterFirstFrame(QWidget* window, std::function<void()> step);

/// Creates the main window, hidden, and readies the others to be made when first needed.
std::unique_ptr<FormsOwner> CreateForms();
