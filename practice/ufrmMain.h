#pragma once

#include "AHelper/Gui/SheetColors.h"
#include "selection/SelectionLogic.h"

#include <QMainWindow>
#include <QVariantList>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class AnchoredArea;
class AnswerButtons;
class NavigationBar;
class PracticeRun;
class QuestionPanel;
class SheetView;
class StudyAids;
struct AnswerOutcome;
struct SheetEntry;
namespace speech {
class ReadAloudButton;
class SpeechEngine;
} // namespace speech

/// The practice screen and the program's main window. It arranges the navigation bar, the question
/// panel, the answer area, the study aids and the answer sheet, draws what its practice run
/// announces and forwards what the learner does to it.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    static QString mainCaption();
    /// The width of each of `columns` sheet columns for a sheet `sheetWidth` pixels wide
    /// ((width - 45) / columns, halves to the even neighbour).
    static int sheetColumnWidth(int sheetWidth, int columns);
    void SizeSheetColumns();

    /// The run on screen: its question, stepping, resume, reveal and auto-advance rules.
    PracticeRun* run() const { return m_run; }
    /// The voice of "朗读" (not owned; null: none, and the button says what to install).
    void setSpeechEngine(speech::SpeechEngine* engine);

    /// Ticks left before the next working-set trim.
    int clearMemoryCountdown() const { return m_clearMemoryCountdown; }

    /// Starts a practice run: switches to the run's class, loads its questions (offering to resume
    /// a sequential run), captions the question area with the bank's title and the run's mode.
    void StartRun(const selection::RunRequest& request);

    // The question list and answer sheet.
    /// Loads a run's list from the current bank. An empty query means sequential practice of the
    /// whole bank. `runMode` is the mode suffix the caller appends after the load.
    void LoadQuestionList(const QString& query, const QVariantList& params = {}, const QString& runMode = {});
    /// Whether the loaded run remembers its position (the whole bank in sequence).
    bool isResumableRun() const;
    void ShowBankTitle();
    /// Applies the skin stored in the settings (1..10; anything else keeps the active skin).
    void ApplySkin();
    void GoToQuestion(int number);
    /// Reads the selected cell again and shows its question.
    void ShowQuestion();

    int questionCount() const;
    /// The current question's entry on the sheet (number 0 when none is current).
    const SheetEntry& currentEntry() const;
    /// The table of the question on screen.
    QString questionTable() const;
    /// The sound the last answer played (resource name), for checking without an audio device.
    const QString& lastSound() const;
    SheetColors& sheetColors();

    void tmClearMemoryTimer();
    void tmAutoNextTimer();
    /// The pause after a right answer ran out: move on (tests call it instead of waiting).
    void tmRightPauseTimer();
    /// Whether a right answer's move to the next question is still pending.
    bool advancePending() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void buildLayout();
    QWidget* buildAnswerArea();
    void connectHandlers();
    void btnSetWrongClick();
    void drawQuestion();
    void drawReveal();
    void drawOutcome(const AnswerOutcome& outcome);
    void drawStatusLine();
    void clearAnswerArea();
    /// What "朗读" reads for the question on screen.
    QString spokenText() const;

    PracticeRun* m_run = nullptr;
    AnswerButtons* m_buttons = nullptr;
    StudyAids* m_aids = nullptr;
    speech::ReadAloudButton* m_read = nullptr;
    AnchoredArea* m_answerPanel = nullptr;

    NavigationBar* sFrameBar1 = nullptr;
    QGroupBox* gbQuestion = nullptr;
    QuestionPanel* questionPanel = nullptr;
    QGroupBox* gbAnswerArea = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblUserAnswer = nullptr;
    QLabel* lblAnswerCaption = nullptr;
    QLabel* lblAnswer = nullptr;
    QLabel* imgRight = nullptr;
    QLabel* imgWrong = nullptr;
    QToolButton* sbtnSelectedOK = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnShowAnswer = nullptr;
    QPushButton* btnSetWrong = nullptr;
    SheetView* sgShow = nullptr;
    QPlainTextEdit* memAnalysis = nullptr;
    QTimer* tmClearMemory = nullptr;

    bool m_shown = false;
    /// The class the program started with, and whether the settings held a usable one.
    int m_startCar = 1;
    bool m_storedCarUsable = true;
    int m_clearMemoryCountdown = 5;
};
