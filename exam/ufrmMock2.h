#pragma once

#include "exam/ExamSession.h"

#include <QDialog>

class AnswerButtons;
class PictureBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class SheetView;
class TfrmScore;
class TfrmSubmit;
namespace speech {
class ReadAloudButton;
class SpeechEngine;
} // namespace speech

/// The timed exam window, in the look of the official terminal. The exam itself (paper, judging,
/// clock, score) is an exam::ExamSession; the window shows it and forwards the learner's input.
class TfrmMock2 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMock2(QWidget* parent = nullptr);

    /// The confirmation and result windows this window opens (set by the application).
    void setDialogs(TfrmSubmit* submit, TfrmScore* score);

    exam::ExamSession* session() const { return m_exam; }
    /// The voice of "朗读" (not owned; null: none, and the button says what to install).
    void setSpeechEngine(speech::SpeechEngine* engine);

    /// Titles the window for class `car`, loads its paper and shows question 1; then shows the
    /// window, which starts the clock.
    void StartExam(int car);
    /// Loads the paper of class `car` and shows question 1. Throws ESQLiteException.
    void LoadExamPaper(int car);
    void GotoExamQuestion(int number);
    void ShowExamQuestion();
    void StepExamQuestion(bool forward);
    void AnswerExamQuestion(const QString& input);
    /// Scores the exam once, stores its record and shows the verdict.
    void ScoreExam();

    // Handlers.
    void btnSubmitClick();
    void ckbAutoNextClick();
    void tmTimeoutTimer();
    void sheetCellSelected();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void connectHandlers();
    void showAnswerState();
    void startClock();
    /// The time left, shown and spoken.
    void drawClock();
    bool running() const;
    /// What "朗读" reads for the question on screen.
    QString spokenText() const;

    // Controls, named as the window names them (tests find them by these names).
    QGroupBox* sGroupBox4 = nullptr;
    QLabel* sLabel2 = nullptr;
    QGroupBox* sGroupBox7 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* sLabel5 = nullptr;
    QGroupBox* gbQuestion = nullptr;
    QLabel* lblQuestion = nullptr;
    QLabel* lblUserAnswerCaption = nullptr;
    QLabel* lblUserAnswer = nullptr;
    QLabel* sLabel6 = nullptr;
    QPushButton* btnSelectedOK = nullptr;
    QGroupBox* sGroupBox6 = nullptr;
    SheetView* sgShow = nullptr;
    QGroupBox* sGroupBox2 = nullptr;
    QLabel* lblTimeout = nullptr;
    QGroupBox* sGroupBox3 = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* lblAnswerCaption = nullptr;
    QLabel* lblAnswer = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnSubmit = nullptr;
    QCheckBox* ckbAutoNext = nullptr;
    QGroupBox* sGroupBox1 = nullptr;
    QLabel* imgTest = nullptr;
    QTimer* tmTimeout = nullptr;

    exam::ExamSession* m_exam;
    AnswerButtons* m_buttons = nullptr;
    speech::ReadAloudButton* m_read = nullptr;
    PictureBox* m_picture = nullptr;
    QByteArray m_pictureBytes;
    QSize m_pictureSize;
    TfrmSubmit* m_submit = nullptr;
    TfrmScore* m_score = nullptr;
};
