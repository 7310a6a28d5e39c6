#include "ufrmMock2.h"

#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Gui/Named.h"
#include "AHelper/Gui/PictureBox.h"
#include "AHelper/Gui/SheetView.h"
#include "AHelper/Gui/SpokenLabel.h"
#include "AHelper/Gui/UiFont.h"
#include "AHelper/IniHelper.h"
#include "AHelper/Settings.h"
#include "exam/ExamArt.h"
#include "exam/ExamRecord.h"
#include "practice/AnswerButtons.h"
#include "practice/PracticeLogic.h"
#include "speech/ReadAloudButton.h"
#include "speech/Readings.h"
#include "ufrmScore.h"
#include "ufrmSubmit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* label(const char* name, const QString& text, int pixels, bool bold = false)
{
    auto* l = named(new QLabel(text), name);
    l->setFont(UiFont(pixels, bold));
    l->setStyleSheet(QStringLiteral("color: black"));
    return l;
}

// Group boxes carry red bold captions, as on the terminal.
QGroupBox* box(const char* name, const QString& caption, bool red = true)
{
    auto* g = named(new QGroupBox(caption), name);
    g->setFont(UiFont(12, true));
    if (red)
        g->setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(204, 0, 0); }"));
    return g;
}

/// The exam's sheet, like the official terminal's, has ten columns.
constexpr int kSheetColumns = 10;

// The exam's sheet: its ten columns share the whole width, so every column shows without
// scrolling sideways.
class ExamSheetView : public SheetView
{
public:
    explicit ExamSheetView(AnswerSheet* sheet) : SheetView(sheet, kSheetColumns)
    {
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }

protected:
    // The header stretches the columns; the practice sheet's own sizing is not wanted here.
    void resizeEvent(QResizeEvent* event) override { QTableView::resizeEvent(event); }
};

} // namespace

TfrmMock2::TfrmMock2(QWidget* parent) : QDialog(parent), m_exam(new exam::ExamSession(this))
{
    setObjectName(QStringLiteral("frmMock2"));
    setWindowTitle(QStringLiteral("驾驶理论考试系统"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(UiFont(11));
    // The answer row (read aloud, A-D and 选好了) and the sheet's ten columns need a little more width
    // than the terminal's 994; below this they would not fit.
    setMinimumSize(1060, 640);
    resize(1060, 700);
    buildUi();
    connectHandlers();
}

void TfrmMock2::setDialogs(TfrmSubmit* submit, TfrmScore* score)
{
    m_submit = submit;
    m_score = score;
    // Both belong to the exam: they open in front of it, and closing them hands the focus back
    // to it rather than to the practice screen.
    for (QDialog* dialog : {static_cast<QDialog*>(submit), static_cast<QDialog*>(score)})
        if (dialog && dialog->parentWidget() != this)
            dialog->setParent(this, dialog->windowFlags());
    if (m_score)
        connect(m_score, &QDialog::finished, this, [this](int result) {
            // Closing the result of a finished exam ends it; "查看答卷" keeps it open to look through.
            if (result != TfrmScore::Review && m_exam->handedIn())
                close();
        });
}

void TfrmMock2::buildUi()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 4);
    outer->setSpacing(4);

    // Top: hall and candidate, the question, the answer sheet.
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    sGroupBox4 = box("sGroupBox4", QStringLiteral("澄岚考场"));
    sGroupBox4->setFixedSize(127, 58);
    auto* hall = new QVBoxLayout(sGroupBox4);
    sLabel2 = label("sLabel2", QStringLiteral("第01考台"), 13);
    sLabel2->setAlignment(Qt::AlignCenter);
    hall->addWidget(sLabel2);
    left->addWidget(sGroupBox4);

    sGroupBox7 = box("sGroupBox7", QStringLiteral("考生信息"));
    sGroupBox7->setFixedWidth(127);
    auto* candidate = new QVBoxLayout(sGroupBox7);
    candidate->setContentsMargins(6, 10, 4, 6);
    Image1 = named(new QLabel, "Image1");
    Image1->setAccessibleName(QStringLiteral("考生照片"));
    Image1->setPixmap(examart::Portrait());
    Image1->setFixedSize(98, 120);
    candidate->addWidget(Image1, 0, Qt::AlignHCenter);
    sLabel5 = label("sLabel5", exam::CandidateText(0), 12);
    sLabel5->setWordWrap(true);
    candidate->addWidget(sLabel5);
    candidate->addStretch(1);
    left->addWidget(sGroupBox7, 1);
    top->addLayout(left);

    gbQuestion = box("gbQuestion", QStringLiteral("考试题目"));
    auto* question = new QVBoxLayout(gbQuestion);
    question->setContentsMargins(4, 8, 4, 4);
    lblQuestion = named(new QLabel(QStringLiteral("题目")), "lblQuestion");
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setFont(UiFont(19, true));
    lblQuestion->setStyleSheet(QStringLiteral("color: black"));
    lblQuestion->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* scroll = named(new QScrollArea, "sbQuestion");
    scroll->setAccessibleName(QStringLiteral("试题内容"));
    scroll->setWidget(lblQuestion);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    question->addWidget(scroll, 1);

    auto* answerRow = new QHBoxLayout;
    lblUserAnswerCaption = label("lblUserAnswerCaption", QStringLiteral("您的答案："), 19, true);
    lblUserAnswer = label("lblUserAnswer", QString(), 19);
    SpeakLabelWithCaption(lblUserAnswer, QStringLiteral("您的答案"), QStringLiteral("未作答"));
    lblUserAnswer->setMinimumWidth(60);
    sLabel6 = label("sLabel6", QStringLiteral("选择："), 19, true);
    btnSelectedOK = named(new QPushButton(QStringLiteral("选好了")), "btnSelectedOK");
    btnSelectedOK->setFont(UiFont(13, true));
    btnSelectedOK->setFixedSize(64, 40);
    btnSelectedOK->setToolTip(QStringLiteral("多选题选择完毕后点此提交答案（键盘 Enter）"));
    m_buttons = new AnswerButtons(btnSelectedOK, {QStringLiteral("√"), QStringLiteral("X"), 21}, this);
    m_read = new speech::ReadAloudButton([this] { return spokenText(); }, this);
    m_read->button()->setFont(UiFont(13, true));
    m_read->button()->setFixedSize(64, 40);
    answerRow->addWidget(lblUserAnswerCaption);
    answerRow->addWidget(lblUserAnswer);
    answerRow->addStretch(1);
    answerRow->addWidget(m_read->button());
    answerRow->addSpacing(8);
    answerRow->addWidget(sLabel6);
    // The true/false buttons take the places of A and B.
    for (QPushButton* b : {m_buttons->btnRight, m_buttons->btnWrong, m_buttons->btnA, m_buttons->btnB, m_buttons->btnC,
                           m_buttons->btnD}) {
        b->setFixedSize(55, 40);
        b->setStyleSheet(QStringLiteral("color: black"));
        answerRow->addWidget(b);
    }
    answerRow->addWidget(btnSelectedOK);
    question->addLayout(answerRow);
    top->addWidget(gbQuestion, 1);

    sGroupBox6 = box("sGroupBox6", QStringLiteral("答题信息"), false);
    // Ten columns of three-digit numbers with the scroll bar beside them.
    sGroupBox6->setFixedWidth(271);
    auto* sheetBox = new QVBoxLayout(sGroupBox6);
    sheetBox->setContentsMargins(4, 8, 4, 4);
    sgShow = new ExamSheetView(m_exam->sheet());
    SheetColors colors;
    colors.plain = palette().color(QPalette::Button);
    colors.text = Qt::black;
    sgShow->setColors(colors);
    // Numbers of three digits stay readable in ten columns.
    sgShow->setFont(UiFont(12));
    sgShow->horizontalHeader()->setMinimumSectionSize(12);
    sgShow->verticalHeader()->setDefaultSectionSize(29);
    sgShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgShow->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sheetBox->addWidget(sgShow);
    top->addWidget(sGroupBox6);
    outer->addLayout(top, 329);

    // Middle: clock, hint, navigation, auto-advance.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    sGroupBox2 = box("sGroupBox2", QStringLiteral("剩余时间"));
    sGroupBox2->setFixedSize(127, 52);
    auto* clock = new QVBoxLayout(sGroupBox2);
    clock->setContentsMargins(4, 2, 4, 2);
    lblTimeout = label("lblTimeout", QStringLiteral("45:00"), 16, true);
    lblTimeout->setAlignment(Qt::AlignCenter);
    lblTimeout->setAccessibleName(QStringLiteral("剩余时间"));
    clock->addWidget(lblTimeout);
    middle->addWidget(sGroupBox2);

    sGroupBox3 = box("sGroupBox3", QStringLiteral("提示信息"));
    sGroupBox3->setFixedHeight(52);
    sGroupBox3->setMinimumWidth(306);
    auto* hint = new QHBoxLayout(sGroupBox3);
    hint->setContentsMargins(8, 2, 4, 2);
    lblMsg = label("lblMsg", QString(), 11);
    lblAnswerCaption = label("lblAnswerCaption", QStringLiteral("正确答案："), 19, true);
    lblAnswer = label("lblAnswer", QString(), 19);
    SpeakLabelWithCaption(lblAnswer, QStringLiteral("正确答案"), QStringLiteral("未显示"));
    hint->addWidget(lblMsg, 1);
    hint->addWidget(lblAnswerCaption);
    hint->addWidget(lblAnswer, 1);
    lblAnswerCaption->hide();
    lblAnswer->hide();
    middle->addWidget(sGroupBox3, 1);

    btnPre = named(new QPushButton(QStringLiteral("上一题")), "btnPre");
    btnNext = named(new QPushButton(QStringLiteral("下一题")), "btnNext");
    btnSubmit = named(new QPushButton(QStringLiteral("交卷")), "btnSubmit");
    btnPre->setToolTip(QStringLiteral("上一题（键盘 ←）"));
    btnNext->setToolTip(QStringLiteral("下一题（键盘 →）"));
    btnSubmit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    btnSubmit->setToolTip(QStringLiteral("交卷（键盘 Ctrl+J）"));
    btnSubmit->setAccessibleDescription(QStringLiteral("结束考试并交卷：先确认，再计算成绩（Ctrl+J）"));
    for (QPushButton* b : {btnPre, btnNext, btnSubmit}) {
        b->setFont(UiFont(21, true));
        b->setFixedSize(88, 45);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        middle->addWidget(b);
    }
    ckbAutoNext = named(new QCheckBox(QStringLiteral("自动转到下一题")), "ckbAutoNext");
    ckbAutoNext->setFont(UiFont(16));
    ckbAutoNext->setFocusPolicy(Qt::NoFocus);
    middle->addSpacing(12);
    middle->addWidget(ckbAutoNext);
    outer->addLayout(middle);

    // Bottom: the picture.
    sGroupBox1 = box("sGroupBox1", QStringLiteral("考试图片信息"));
    auto* pictureBox = new QHBoxLayout(sGroupBox1);
    pictureBox->setContentsMargins(4, 6, 4, 4);
    imgTest = named(new QLabel, "imgTest");
    imgTest->setAccessibleName(QStringLiteral("试题图片，点击查看大图"));
    imgTest->setAlignment(Qt::AlignCenter);
    imgTest->setMinimumSize(200, 120);
    imgTest->setCursor(Qt::PointingHandCursor);
    imgTest->installEventFilter(this);
    pictureBox->addWidget(imgTest, 1);
    outer->addWidget(sGroupBox1, 297);

    m_picture = new PictureBox(imgTest);
    tmTimeout = named(new QTimer(this), "tmTimeout");
    // The caption follows a deadline; ticking twice a second keeps it from lagging behind.
    tmTimeout->setInterval(500);
    m_buttons->showFor(question::Kind::None);
}

void TfrmMock2::connectHandlers()
{
    connect(m_exam->sheet(), &AnswerSheet::selected, this, guard(this, &TfrmMock2::sheetCellSelected));
    connect(m_buttons, &AnswerButtons::answered, this,
            [this](const QString& input) { Guarded(this, [&] { AnswerExamQuestion(input); }); });
    connect(btnPre, &QPushButton::clicked, this, [this] { Guarded(this, [this] { StepExamQuestion(false); }); });
    connect(btnNext, &QPushButton::clicked, this, [this] { Guarded(this, [this] { StepExamQuestion(true); }); });
    connect(btnSubmit, &QPushButton::clicked, this, guard(this, &TfrmMock2::btnSubmitClick));
    connect(ckbAutoNext, &QCheckBox::clicked, this, guard(this, &TfrmMock2::ckbAutoNextClick));
    connect(tmTimeout, &QTimer::timeout, this, guard(this, &TfrmMock2::tmTimeoutTimer));
    // A wrong answer's verdict has been in view for its pause: move on.
    connect(m_exam, &exam::ExamSession::advanceDue, this, [this] { Guarded(this, [this] { StepExamQuestion(true); }); });

    m_buttons->installKeys(this);
    auto key = [this](const QKeySequence& sequence, QAbstractButton* button) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    };
    key(QKeySequence(Qt::Key_Right), btnNext);
    key(QKeySequence(Qt::Key_Left), btnPre);
}

bool TfrmMock2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgTest && event->type() == QEvent::MouseButtonRelease && !m_pictureBytes.isEmpty()) {
        emit AppActions::instance().pictureRequested(m_pictureBytes, 40);
        return true;
    }
    if (watched == imgTest && event->type() == QEvent::Resize && !m_pictureBytes.isEmpty())
        QTimer::singleShot(0, this, [this] { Guarded(this, [this] { ShowExamQuestion(); }); });
    return QDialog::eventFilter(watched, event);
}

// ---- Starting ----

void TfrmMock2::StartExam(int car)
{
    const QString caption = exam::ExamCaption(car);
    if (!caption.isEmpty())
        setWindowTitle(caption);
    // The result of the exam before belongs to that exam.
    if (m_score)
        m_score->hide();
    LoadExamPaper(car);
    // The window may still be open on the last exam; a fresh paper starts its own clock.
    if (isVisible())
        startClock();
    show();
    raise();
    activateWindow();
}

void TfrmMock2::LoadExamPaper(int car)
{
    m_exam->load(car);
    if (FindVehicleClass(car))
        sLabel5->setText(exam::CandidateText(car));
    sLabel5->setAccessibleName(QStringLiteral("考生信息：") + exam::ExamSubjectLine(car));
    lblQuestion->setText(QStringLiteral("题目"));
    m_buttons->showFor(question::Kind::None);
    m_pictureBytes.clear();
    m_picture->clear();
    lblMsg->clear();
    showAnswerState();
    GotoExamQuestion(1);
}

void TfrmMock2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        startClock();
}

void TfrmMock2::startClock()
{
    if (m_exam->handedIn() || m_exam->clock().running())
        return;
    ckbAutoNext->setChecked(settings::autoNext());
    m_exam->start();
    drawClock();
    btnSubmit->setEnabled(true);
    tmTimeout->start();
}

bool TfrmMock2::running() const
{
    return m_exam->clock().running() && !m_exam->handedIn();
}

void TfrmMock2::setSpeechEngine(speech::SpeechEngine* engine)
{
    m_read->setEngine(engine);
}

QString TfrmMock2::spokenText() const
{
    PracticeSession* s = m_exam->practice();
    if (!s->questionMatchesRecord())
        return {};
    return speech::SpokenText(*s->question(), s->optionOrder().permutation());
}

void TfrmMock2::hideEvent(QHideEvent* event)
{
    m_read->stop();
    QDialog::hideEvent(event);
}

void TfrmMock2::closeEvent(QCloseEvent* event)
{
    if (running() && !MsgBox::confirm(this, QStringLiteral("驾驶理论考试系统"),
                                      QStringLiteral("考试尚未交卷，确定要放弃本次考试吗？\n"
                                                     "放弃后本次考试不计成绩。"))) {
        event->ignore();
        return;
    }
    tmTimeout->stop();
    m_exam->clock().stop();
    m_exam->cancelPause();
    m_read->stop();
    QDialog::closeEvent(event);
}

// ---- Questions ----

void TfrmMock2::GotoExamQuestion(int number)
{
    AnswerSheet* sheet = m_exam->sheet();
    const int before = sheet->selectedNumber();
    sgShow->showNumber(number);
    if (number >= 1 && number <= sheet->count())
        sheet->select(number);
    // A move to another question has shown it on the way; otherwise show it here.
    if (sheet->selectedNumber() == before)
        sheetCellSelected();
}

void TfrmMock2::sheetCellSelected()
{
    // Another question, by the learner or by the pause: nothing more is pending.
    m_exam->cancelPause();
    m_exam->practice()->readSelected();
    ShowExamQuestion();
}

void TfrmMock2::ShowExamQuestion()
{
    PracticeSession* s = m_exam->practice();
    if (!s->hasCurrent()) {
        m_buttons->setAnswerable(false);
        m_read->stop();
        return;
    }
    int failure = 0;
    try {
        s->loadCurrent();
    } catch (const ESQLiteException& e) {
        failure = e.code() ? e.code() : -1;
    }
    // A question that cannot be read is said so and takes no answer; the one before leaves.
    if (!s->questionMatchesRecord()) {
        lblQuestion->setText(practice::UnreadableQuestionText(s->currentEntry().number, failure));
        m_buttons->setAnswerable(false);
        m_read->stop();
        m_pictureBytes.clear();
        m_picture->clear();
        lblMsg->clear();
        showAnswerState();
        return;
    }
    // Options in the order shown ("选项乱序"); the session judges in the bank's letters.
    const Question q = s->shownQuestion();
    const SheetEntry& entry = s->currentEntry();

    lblQuestion->setText(q.displayText(entry.number));
    m_buttons->showFor(q.kind);
    sLabel6->setVisible(q.kind != question::Kind::None);
    switch (q.kind) {
    case question::Kind::Single:
        lblMsg->setText(QStringLiteral("单选题，请在备选答案中选择您认为正确的答案！"));
        break;
    case question::Kind::Multiple:
        lblMsg->setText(QStringLiteral("多选题，请在备选答案中选择您认为正确的答案！"));
        break;
    case question::Kind::TrueFalse:
        lblMsg->setText(QStringLiteral("判断题，请判断对错！"));
        break;
    case question::Kind::None:
        lblMsg->clear();
        break;
    }
    m_buttons->setAnswerable(m_exam->answerable());

    m_pictureBytes = q.picture;
    if (q.picture.isEmpty()) {
        m_picture->clear();
    } else {
        const QSize natural = m_picture->show(q.picture, q.pictureFormat());
        if (!natural.isValid()) {
            m_pictureBytes.clear();
        } else if (q.pictureFormat() != "GIF") {
            // A still picture is drawn as large as the box allows, keeping its shape.
            const QPixmap pm = imgTest->pixmap();
            if (!pm.isNull())
                imgTest->setPixmap(
                    pm.scaled(imgTest->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }
    showAnswerState();
    m_read->questionShown(s->showing());
}

// The answer given so far, and beside it the correct one once the question is judged.
void TfrmMock2::showAnswerState()
{
    PracticeSession* s = m_exam->practice();
    const SheetEntry& entry = s->currentEntry();
    const bool judged = s->questionMatchesRecord() && entry.answered();
    const practice::OptionOrder& order = s->optionOrder();
    lblUserAnswer->setText(s->questionMatchesRecord() ? order.toShown(entry.answer) : QString());
    lblAnswer->setText(judged ? order.toShown(s->question()->answer) : QString());
    lblMsg->setVisible(!judged);
    lblAnswerCaption->setVisible(judged);
    lblAnswer->setVisible(judged);
}

void TfrmMock2::StepExamQuestion(bool forward)
{
    GotoExamQuestion(m_exam->practice()->stepTarget(forward));
}

void TfrmMock2::AnswerExamQuestion(const QString& input)
{
    const AnswerOutcome out = m_exam->answer(input, ckbAutoNext->isChecked());
    if (out.state == AnswerOutcome::State::Ignored) {
        const PracticeSession* s = m_exam->practice();
        if (input == u"OK" && m_exam->answerable() && s->question()->kind == question::Kind::Multiple) {
            lblMsg->setText(exam::EmptyChoiceText());
            lblMsg->setToolTip(lblMsg->text());
        }
        return;
    }
    if (out.state == AnswerOutcome::State::Choosing) {
        const QString given = m_exam->practice()->optionOrder().toShown(out.given);
        lblUserAnswer->setText(given);
        m_buttons->showChosen(given);
        return;
    }
    // The answer is final: its buttons go off at once.
    m_buttons->setAnswerable(false);
    showAnswerState();
    sgShow->viewport()->update();
    if (out.advance)
        StepExamQuestion(true);
    if (m_exam->takeFailNotice()) {
        if (MsgBox::show(this, MsgBox::Icon::Question, QStringLiteral("驾驶理论考试系统"),
                         QStringLiteral("您已答错 %1 题，本次考试已不可能及格。\n现在交卷吗？"
                                        "（选择“否”继续答题）")
                             .arg(m_exam->wrongCount()),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            ScoreExam();
    }
}

// ---- Clock and hand-in ----

void TfrmMock2::ckbAutoNextClick()
{
    settings::setAutoNext(ckbAutoNext->isChecked());
}

void TfrmMock2::tmTimeoutTimer()
{
    if (!running()) {
        tmTimeout->stop();
        return;
    }
    drawClock();
    if (!m_exam->clock().expired())
        return;
    ScoreExam();
    MsgBox::information(this, QStringLiteral("驾驶理论考试系统"), QStringLiteral("考试时间结束，已自动交卷"));
}

void TfrmMock2::btnSubmitClick()
{
    if (m_exam->handedIn() || !m_submit)
        return;
    const int answered = m_exam->answeredCount();
    m_submit->setState(answered, m_exam->count() - answered, m_exam->clock().caption());
    const int result = m_submit->exec();
    // The exam, not the window behind it, is in front again.
    raise();
    activateWindow();
    // The clock may have handed the exam in while the confirmation was open.
    if (result == QDialog::Accepted)
        ScoreExam();
}

void TfrmMock2::drawClock()
{
    lblTimeout->setText(m_exam->clock().caption());
    // Said again only when the time shown changed (the timer ticks twice a second).
    const QString spoken = exam::ClockSpoken(m_exam->clock().remainingSeconds());
    if (lblTimeout->accessibleName() != spoken)
        lblTimeout->setAccessibleName(spoken);
}

void TfrmMock2::ScoreExam()
{
    const std::optional<exam::ExamVerdict> verdict = m_exam->handIn();
    if (!verdict)
        return;
    tmTimeout->stop();
    m_read->stop();
    btnSubmit->setEnabled(false);
    m_buttons->setAnswerable(false);
    drawClock();
    if (m_submit && m_submit->isVisible())
        m_submit->reject();
    if (m_score) {
        m_score->showVerdict(*verdict);
        m_score->show();
        m_score->raise();
        m_score->activateWindow();
    }
}
