// The main window's controls and where they sit: the navigation bar on the left, the question
// area with the answer area and the answer sheet on the right.
#include "ufrmMain.h"

#include "AHelper/Gui/Named.h"
#include "AHelper/Gui/SheetView.h"
#include "AHelper/Gui/UiFont.h"
#include "navigation/NavigationBar.h"
#include "practice/AnchoredArea.h"
#include "practice/AnswerButtons.h"
#include "practice/PracticeRun.h"
#include "practice/QuestionPanel.h"
#include "practice/StudyAids.h"
#include "speech/ReadAloudButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kAnswerAreaDesignWidth = 764;
/// The practice sheet shows twenty questions a row.
constexpr int kSheetColumns = 20;

QLabel* textLabel(const char* name, const QString& text, int pixels, bool bold = false)
{
    auto* label = named(new QLabel(text), name);
    label->setFont(UiFont(pixels, bold));
    return label;
}

} // namespace

void TfrmMain::buildLayout()
{
    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // Left: the navigation bar, with the administration tree at its bottom.
    sFrameBar1 = new NavigationBar;
    row->addWidget(sFrameBar1);

    // Right: the question area.
    gbQuestion = named(new QGroupBox(QStringLiteral("人生感悟")), "gbQuestion");
    gbQuestion->setFont(UiFont(16));
    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(5, 5, 5, 5);
    outer->addWidget(gbQuestion);
    row->addLayout(outer, 1);

    auto* area = new QVBoxLayout(gbQuestion);
    area->setContentsMargins(5, 5, 5, 5);
    area->setSpacing(4);

    questionPanel = named(new QuestionPanel(21), "questionPanel");
    questionPanel->showText(QStringLiteral("路是脚踏出来的，历史是人写出来的。\n"
                                           "人的每一步行动都在书写自己的历史。\n"
                                           "每一次认真练习，都是在为平安出行积累底气。"));
    area->addWidget(questionPanel, 1);

    gbAnswerArea = named(new QGroupBox, "gbAnswerArea");
    gbAnswerArea->setFont(UiFont(16));
    gbAnswerArea->setFixedHeight(118);
    // Positions in the answer area count from the group box's own corner, caption included.
    m_answerPanel = static_cast<AnchoredArea*>(buildAnswerArea());
    m_answerPanel->setParent(gbAnswerArea);
    gbAnswerArea->installEventFilter(this);
    area->addWidget(gbAnswerArea);

    // The analysis memo lies exactly over the sheet and covers it while visible.
    auto* sheet = new QWidget;
    sheet->setFixedHeight(236);
    auto* sheetLayout = new QGridLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sgShow = new SheetView(m_run->sheet(), kSheetColumns);
    sgShow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgShow->setFont(UiFont(13));
    sheetLayout->addWidget(sgShow, 0, 0);
    memAnalysis = named(new QPlainTextEdit, "memAnalysis");
    memAnalysis->setAccessibleName(QStringLiteral("试题分析"));
    memAnalysis->setReadOnly(true);
    memAnalysis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAnalysis->setFont(UiFont(16));
    memAnalysis->hide();
    sheetLayout->addWidget(memAnalysis, 0, 0);
    area->addWidget(sheet);

    setCentralWidget(central);
}

QWidget* TfrmMain::buildAnswerArea()
{
    auto* panel = new AnchoredArea(kAnswerAreaDesignWidth);

    Label8 = textLabel("Label8", QStringLiteral("您的答案:_________"), 12);
    lblUserAnswer = textLabel("lblUserAnswer", QString(), 24);
    lblUserAnswer->setAccessibleName(QStringLiteral("您的答案"));
    lblAnswerCaption = textLabel("lblAnswerCaption", QStringLiteral("正确答案:_________"), 12);
    lblAnswer = textLabel("lblAnswer", QString(), 24);
    lblAnswer->setAccessibleName(QStringLiteral("正确答案"));
    panel->place(Label8, {115, 54});
    panel->place(lblAnswerCaption, {276, 54});
    panel->place(lblUserAnswer, {174, 40}, {60, 32});
    panel->place(lblAnswer, {335, 40}, {60, 32});

    imgRight = named(new QLabel, "imgRight");
    imgWrong = named(new QLabel, "imgWrong");
    imgRight->setAccessibleName(QStringLiteral("回答正确"));
    imgWrong->setAccessibleName(QStringLiteral("回答错误"));
    imgRight->setPixmap(QIcon(QStringLiteral(":/icons/right.svg")).pixmap(32, 32));
    imgWrong->setPixmap(QIcon(QStringLiteral(":/icons/wrong.svg")).pixmap(32, 32));
    for (QLabel* mark : {imgRight, imgWrong}) {
        mark->setScaledContents(true);
        mark->setAttribute(Qt::WA_TranslucentBackground);
        panel->place(mark, {230, 35}, {32, 32});
        mark->hide();
    }

    sbtnSelectedOK = named(new QToolButton, "sbtnSelectedOK");
    sbtnSelectedOK->setText(QStringLiteral("选好了"));
    sbtnSelectedOK->setToolTip(QStringLiteral("多选题选择完毕后点此提交答案（键盘 Enter）"));
    sbtnSelectedOK->setFont(UiFont(19, true));
    sbtnSelectedOK->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbtnSelectedOK->setIcon(QIcon(QStringLiteral(":/icons/selected_ok.svg")));
    sbtnSelectedOK->setIconSize(QSize(32, 32));
    m_buttons = new AnswerButtons(sbtnSelectedOK, {}, this);
    panel->place(m_buttons->btnA, {545, 22}, {50, 45});
    panel->place(m_buttons->btnB, {599, 22}, {50, 45});
    panel->place(m_buttons->btnC, {654, 22}, {50, 45});
    panel->place(m_buttons->btnD, {709, 22}, {50, 45});
    panel->place(m_buttons->btnRight, {654, 22}, {50, 45});
    panel->place(m_buttons->btnWrong, {709, 22}, {50, 45});
    panel->place(sbtnSelectedOK, {401, 22}, {138, 45});

    btnPre = named(new QPushButton(QStringLiteral("上一题")), "btnPre");
    btnNext = named(new QPushButton(QStringLiteral("下一题")), "btnNext");
    btnShowAnswer = named(new QPushButton(QStringLiteral("显试题分析")), "btnShowAnswer");
    btnShowAnswer->setToolTip(QStringLiteral("显示答案和分析（在学习模式中会一直显示答案和分析）"));
    btnSetWrong = named(new QPushButton(QStringLiteral("设为错题")), "btnSetWrong");
    btnSetWrong->setToolTip(QStringLiteral("将此题设为易错题"));
    btnNext->setToolTip(QStringLiteral("下一题（键盘 →）"));
    btnPre->setToolTip(QStringLiteral("上一题（键盘 ←）"));
    for (QPushButton* b : {btnPre, btnNext})
        b->setFont(UiFont(13));
    for (QPushButton* b : {btnShowAnswer, btnSetWrong})
        b->setFont(UiFont(12));
    for (QPushButton* b : {btnPre, btnNext, btnShowAnswer, btnSetWrong})
        b->setFocusPolicy(Qt::NoFocus);
    panel->place(btnPre, {545, 74}, {105, 35});
    panel->place(btnNext, {654, 74}, {105, 35});
    panel->place(btnShowAnswer, {470, 74}, {69, 35});
    panel->place(btnSetWrong, {401, 74}, {68, 35});

    m_read = new speech::ReadAloudButton([this] { return spokenText(); }, this);
    m_read->button()->setFont(UiFont(12));
    panel->place(m_read->button(), {7, 20}, {80, 24});

    m_aids->placeIn(panel);
    return panel;
}
