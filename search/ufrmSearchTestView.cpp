#include "ufrmSearchTestView.h"

#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/UiFont.h"
#include "practice/Question.h"
#include "practice/QuestionPanel.h"
#include "search/SearchLogic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

TfrmSearchTestView::TfrmSearchTestView(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchTestView"));
    setWindowTitle(QStringLiteral("查看试题"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(UiFont(11));
    resize(624, 438);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* spnl1 = new QWidget;
    spnl1->setObjectName(QStringLiteral("spnl1"));
    spnl1->setFixedHeight(41);
    auto* bar = new QHBoxLayout(spnl1);
    bar->setContentsMargins(12, 4, 12, 4);
    // The hint line is empty until there is something to say: a bare "提示:" tells nothing.
    lblMsg = new QLabel;
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setFont(UiFont(16));
    bar->addWidget(lblMsg, 1);
    lblWrong = new QLabel;
    lblWrong->setObjectName(QStringLiteral("lblWrong"));
    lblWrong->setFont(UiFont(14));
    bar->addWidget(lblWrong);
    bar->addSpacing(12);
    btnPrev = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("上一题"));
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnNext = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("下一题"));
    btnNext->setObjectName(QStringLiteral("btnNext"));
    for (QPushButton* b : {btnPrev, btnNext}) {
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(100, 32);
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    btnPrev->setToolTip(QStringLiteral("上一题（←）"));
    btnNext->setToolTip(QStringLiteral("下一题（→）"));
    layout->addWidget(spnl1);

    panel = new QuestionPanel(19, QSize(200, 130));
    panel->setObjectName(QStringLiteral("sScrollBox1"));
    lblTest = panel->lblQuestion;
    lblTest->setObjectName(QStringLiteral("lblTest"));
    lblTest->setAccessibleName(QStringLiteral("试题内容"));
    lblTest->setTextFormat(Qt::RichText);
    imgTest = panel->imgTest;
    imgTest->setToolTip(QStringLiteral("点击看大图"));
    layout->addWidget(panel, 1);

    connect(btnPrev, &QPushButton::clicked, this, guard(this, &TfrmSearchTestView::btnPrevClick));
    connect(btnNext, &QPushButton::clicked, this, guard(this, &TfrmSearchTestView::btnNextClick));
    connect(new QShortcut(QKeySequence(Qt::Key_Left), this), &QShortcut::activated, this,
            guard(this, &TfrmSearchTestView::btnPrevClick));
    connect(new QShortcut(QKeySequence(Qt::Key_Right), this), &QShortcut::activated, this,
            guard(this, &TfrmSearchTestView::btnNextClick));
    connect(panel, &QuestionPanel::pictureClicked, this,
            [](const QByteArray& bytes) { emit AppActions::instance().pictureRequested(bytes, 30); });
}

void TfrmSearchTestView::setSearch(int car, const QStringList& words)
{
    m_car = car;
    m_words = words;
}

bool TfrmSearchTestView::ShowTest(int id, const QString& table)
{
    lblMsg->clear();
    const std::optional<Question> q = LoadQuestion({table, id}, m_car);
    // A question that no longer joins to a chapter leaves the window as it was.
    if (!q || q->chapterTitle.isEmpty())
        return false;
    panel->showQuestion(*q, ResultRow);
    lblTest->setText(search::HighlightedHtml(search::ViewText(*q), m_words));
    lblWrong->setText(QStringLiteral("第 %1/%2 题　答错 %3 次").arg(ResultRow).arg(ResultCount).arg(q->wrongTimes));
    return true;
}

void TfrmSearchTestView::btnPrevClick()
{
    if (ResultRow <= 1) {
        lblMsg->setText(QStringLiteral("提示:  已经是第一题"));
        return;
    }
    lblMsg->clear();
    emit rowRequested(ResultRow - 1);
}

void TfrmSearchTestView::btnNextClick()
{
    if (ResultRow >= ResultCount) {
        lblMsg->setText(QStringLiteral("提示:  已经是最后一题"));
        return;
    }
    lblMsg->clear();
    emit rowRequested(ResultRow + 1);
}
