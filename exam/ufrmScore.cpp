#include "ufrmScore.h"

#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/UiFont.h"
#include "exam/ExamArt.h"
#include "exam/ExamSession.h"

#include <QLabel>
#include <QPushButton>

TfrmScore::TfrmScore(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmScore"));
    setWindowTitle(QStringLiteral("考试结果"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(458, 441);

    imgBG = new QLabel(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->setAccessibleName(QStringLiteral("信息提示"));
    imgBG->setGeometry(0, 0, 458, 441);
    imgBG->setScaledContents(true);
    imgBG->setPixmap(examart::ScoreBackground());

    lblMsg = new QLabel(QStringLiteral("恭喜您，本次考试得100分，通过了！请再接再厉！"), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setGeometry(11, 131, 436, 160);
    lblMsg->setWordWrap(true);
    lblMsg->setFont(UiFont(32));
    lblMsg->setStyleSheet(QStringLiteral("color: black; background: transparent"));

    // The counts beside the score: what the score was made of.
    lblCounts = new QLabel(this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    lblCounts->setGeometry(11, 292, 436, 40);
    lblCounts->setAlignment(Qt::AlignCenter);
    lblCounts->setFont(UiFont(18, true));
    lblCounts->setStyleSheet(QStringLiteral("color: #003c78; background: transparent"));

    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setToolTip(QStringLiteral("关闭成绩和试卷，回到练习"));
    btnReview = new QPushButton(QStringLiteral("查看答卷"), this);
    btnReview->setObjectName(QStringLiteral("btnReview"));
    btnReview->setToolTip(QStringLiteral("关闭成绩，留在试卷上查看每题的答案"));
    btnRecord = new QPushButton(QStringLiteral("考试记录"), this);
    btnRecord->setObjectName(QStringLiteral("btnRecord"));
    btnRecord->setToolTip(QStringLiteral("关闭成绩和试卷，打开历次考试记录"));
    int left = 52;
    for (QPushButton* b : {btnClose, btnReview, btnRecord}) {
        b->setFont(UiFont(16));
        b->setGeometry(left, 388, 110, 40);
        b->setAutoDefault(false);
        left += 124;
    }
    btnClose->setDefault(true);

    connect(btnClose, &QPushButton::clicked, this, &TfrmScore::btnCloseClick);
    connect(btnReview, &QPushButton::clicked, this, &TfrmScore::btnReviewClick);
    connect(btnRecord, &QPushButton::clicked, this, &TfrmScore::btnRecordClick);
}

void TfrmScore::showVerdict(const exam::ExamVerdict& verdict)
{
    lblCounts->setText(exam::CountsText(verdict));
    if (verdict.stored) {
        lblMsg->setText(verdict.message);
        return;
    }
    lblMsg->setText(
        verdict.message.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
        QStringLiteral("<br><span style=\"font-size:16px\">（题库无法写入，本次成绩未能记入考试记录）</span>"));
}

void TfrmScore::btnCloseClick()
{
    reject();
}

void TfrmScore::btnReviewClick()
{
    done(Review);
}

void TfrmScore::btnRecordClick()
{
    // The record takes the place of the finished exam.
    reject();
    emit AppActions::instance().windowRequested(AppWindow::ExamRecord);
}
