#pragma once

#include <QDialog>

namespace exam {
struct ExamVerdict;
}

class QLabel;
class QPushButton;

/// "考试结果": the verdict of a scored exam, a dialog of the exam window. It ends with the result
/// Review when the learner wants to look through the answers, otherwise rejected.
class TfrmScore : public QDialog
{
    Q_OBJECT

public:
    /// The result of "查看答卷": the exam window stays open.
    static constexpr int Review = 2;

    explicit TfrmScore(QWidget* parent = nullptr);

    /// Shows a hand-in's verdict, and says so when its record could not be stored.
    void showVerdict(const exam::ExamVerdict& verdict);

private:
    void btnCloseClick();
    void btnRecordClick();
    void btnReviewClick();

    QLabel* imgBG = nullptr;
    QLabel* lblMsg = nullptr;
    QLabel* lblCounts = nullptr;
    QPushButton* btnReview = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnRecord = nullptr;
};
