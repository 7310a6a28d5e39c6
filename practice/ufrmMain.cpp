#include "ufrmMain.h"

#include "AHelper/ClearMemoryHelper.h"
#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Gui/Named.h"
#include "AHelper/Gui/SheetView.h"
#include "AHelper/Gui/SkinManager.h"
#include "AHelper/Gui/UiFont.h"
#include "AHelper/IniHelper.h"
#include "AHelper/MarkWriter.h"
#include "AHelper/Settings.h"
#include "navigation/NavigationBar.h"
#include "practice/AnchoredArea.h"
#include "practice/AnswerButtons.h"
#include "practice/PracticeLogic.h"
#include "practice/PracticeRun.h"
#include "practice/QuestionPanel.h"
#include "practice/StudyAids.h"
#include "speech/ReadAloudButton.h"
#include "speech/Readings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(mainCaption());
    setFont(UiFont(12));
    resize(984, 692);
    // Below this the answer area's buttons would overlap and the sheet would lose its rows.
    setMinimumSize(984, 600);
    m_run = new PracticeRun(this);
    m_run->setResumeAsker(
        [this](const QString& prompt) { return MsgBox::confirm(this, QApplication::applicationName(), prompt); });
    m_aids = new StudyAids(this);
    buildLayout();

    tmClearMemory = named(new QTimer(this), "tmClearMemory");
    tmClearMemory->setInterval(1000);
    connect(tmClearMemory, &QTimer::timeout, this, &TfrmMain::tmClearMemoryTimer);
    tmClearMemory->start();
    statusBar()->setSizeGripEnabled(false);
    connectHandlers();

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

QString TfrmMain::mainCaption()
{
    return QStringLiteral("澄岚驾考单机版（2015年最新全国通用驾考软件） V26.2");
}

void TfrmMain::FormCreate()
{
    // Hints stay up for ten seconds.
    for (QWidget* w : findChildren<QWidget*>())
        w->setToolTipDuration(10000);
    sFrameBar1->setAdminVisible(settings::isAdministrator());
}

void TfrmMain::FormShow()
{
    int car = settings::currentCar();
    // A class outside 1..7 (a damaged or unreadable settings file) starts the small car's bank.
    m_storedCarUsable = FindVehicleClass(car) != nullptr;
    if (!m_storedCarUsable)
        car = 1;
    m_startCar = car;
    CurrentBank::instance().setCar(car);
    ApplySkin();
    ShowBankTitle();
    LoadQuestionList(QString());
    m_aids->load();
}

void TfrmMain::ApplySkin()
{
    if (!SkinManager::apply(settings::skin()))
        return;
    sgShow->setColors(SkinManager::sheetColors());
}

void TfrmMain::FormClose()
{
    // A stored value the program could not use is not written back unless the learner chose
    // another class.
    const int car = CurrentBank::instance().car();
    if ((m_storedCarUsable || car != m_startCar) && FindVehicleClass(car))
        settings::setCurrentCar(car);
    IniFlush();
    // Marks a locked or read-only bank refused so far get a last try; what is still unwritten is
    // said once.
    MarkWriter& marks = MarkWriter::instance();
    if (!marks.flushAtClose())
        MsgBox::warning(this, QApplication::applicationName(), marks.unsavedMessage());
}

void TfrmMain::tmClearMemoryTimer()
{
    // The place in the run, kept in memory as answers come, reaches the settings file here.
    IniFlush();
    if (--m_clearMemoryCountdown > 0)
        return;
    TrimWorkingSet();
    m_clearMemoryCountdown = 10;
}

void TfrmMain::tmAutoNextTimer()
{
    Guarded(this, [this] { m_run->tick(); });
}

void TfrmMain::tmRightPauseTimer()
{
    Guarded(this, [this] { m_run->finishPause(); });
}

bool TfrmMain::advancePending() const
{
    return m_run->advancePending();
}

int TfrmMain::sheetColumnWidth(int sheetWidth, int columns)
{
    return SheetView::columnWidthFor(sheetWidth, columns);
}

void TfrmMain::SizeSheetColumns()
{
    sgShow->sizeColumns();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    Guarded(this, [this] { FormShow(); });
}

void TfrmMain::setSpeechEngine(speech::SpeechEngine* engine)
{
    m_read->setEngine(engine);
}

QString TfrmMain::spokenText() const
{
    if (m_run->shown() != PracticeRun::Shown::Question || !m_run->question())
        return {};
    return speech::SpokenText(*m_run->question(), m_run->session()->optionOrder().permutation());
}

void TfrmMain::hideEvent(QHideEvent* event)
{
    m_read->stop();
    QMainWindow::hideEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    m_read->stop();
    Guarded(this, [this] { FormClose(); });
    event->accept();
    // Closing the main window ends the program even while other windows are open.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gbAnswerArea && event->type() == QEvent::Resize)
        m_answerPanel->setGeometry(gbAnswerArea->rect());
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::connectHandlers()
{
    // What the run announces is drawn here.
    connect(m_run, &PracticeRun::loaded, this, &TfrmMain::drawStatusLine);
    connect(m_run, &PracticeRun::captionChanged, gbQuestion, &QGroupBox::setTitle);
    connect(m_run, &PracticeRun::questionChanged, this, &TfrmMain::drawQuestion);
    connect(m_run, &PracticeRun::revealChanged, this, &TfrmMain::drawReveal);
    connect(m_run, &PracticeRun::answered, this, &TfrmMain::drawOutcome);
    connect(m_run, &PracticeRun::countdownChanged, m_aids, &StudyAids::showCountdown);
    connect(m_run, &PracticeRun::notice, this, [this](const QString& text) { statusBar()->showMessage(text, 8000); });

    // What the learner does goes to the run.
    connect(btnNext, &QPushButton::clicked, this, [this] { Guarded(this, [this] { m_run->next(); }); });
    connect(btnPre, &QPushButton::clicked, this, [this] { Guarded(this, [this] { m_run->previous(); }); });
    connect(btnShowAnswer, &QPushButton::clicked, this, [this] { m_run->toggleReveal(); });
    connect(btnSetWrong, &QPushButton::clicked, this, guard(this, &TfrmMain::btnSetWrongClick));
    connect(m_buttons, &AnswerButtons::answered, this,
            [this](const QString& input) { Guarded(this, [&] { m_run->answer(input, m_aids->options()); }); });
    connect(m_aids, &StudyAids::autoAdvanceChosen, m_run, &PracticeRun::setAutoAdvance);
    connect(m_aids, &StudyAids::ticked, this, &TfrmMain::tmAutoNextTimer);
    connect(m_aids, &StudyAids::fontSizeChanged, questionPanel, &QuestionPanel::setTextPixelSize);
    connect(questionPanel, &QuestionPanel::pictureClicked, this,
            // The caption allowance stands for the frame until the window system has framed the viewer.
            [](const QByteArray& bytes) { emit AppActions::instance().pictureRequested(bytes, 30); });

    // Keyboard: the answer keys, and the arrow keys step.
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

// ---- Forwarding to the run ----

void TfrmMain::StartRun(const selection::RunRequest& request)
{
    m_run->start(request);
    if (const QString damage = m_run->takeDamageNotice(); !damage.isEmpty())
        MsgBox::warning(this, QApplication::applicationName(), damage);
    // A run asked for from another window comes to the front.
    if (isVisible()) {
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    }
}

void TfrmMain::LoadQuestionList(const QString& query, const QVariantList& params, const QString& runMode)
{
    Q_UNUSED(runMode); // the caller appends it after the load
    m_run->load(query, params, CurrentBank::instance().car());
    if (const QString damage = m_run->takeDamageNotice(); !damage.isEmpty())
        MsgBox::warning(this, QApplication::applicationName(), damage);
}

bool TfrmMain::isResumableRun() const
{
    return m_run->isResumable();
}

void TfrmMain::ShowBankTitle()
{
    m_run->showBankTitle(CurrentBank::instance().car());
}

void TfrmMain::GoToQuestion(int number)
{
    m_run->goTo(number);
}

void TfrmMain::ShowQuestion()
{
    m_run->showSelected();
}

void TfrmMain::btnSetWrongClick()
{
    if (!m_run->session()->questionMatchesRecord())
        return;
    const int number = m_run->entry().number;
    if (m_run->markWrong()) {
        btnSetWrong->setEnabled(false);
        statusBar()->showMessage(QStringLiteral("第 %1 题已设为错题，可在“错题练习”中复习。").arg(number), 5000);
    } else {
        statusBar()->showMessage(QStringLiteral("第 %1 题未能设为错题。").arg(number), 5000);
    }
}

// ---- Drawing the run ----

void TfrmMain::drawStatusLine()
{
    statusBar()->showMessage(practice::ResumeBankLine(m_run->car()) +
                             QStringLiteral("　　答题：A–D 或 1–4 选择，Y/N 判断对错，Enter 提交多选，←/→ 换题，R 朗读"));
}

void TfrmMain::drawQuestion()
{
    switch (m_run->shown()) {
    case PracticeRun::Shown::Nothing:
        return;
    case PracticeRun::Shown::Empty:
        m_read->stop();
        questionPanel->showText(m_run->placeholderText());
        m_buttons->showFor(question::Kind::None);
        clearAnswerArea();
        return;
    case PracticeRun::Shown::Unreadable:
        m_read->stop();
        questionPanel->showText(m_run->placeholderText());
        m_buttons->setAnswerable(false);
        clearAnswerArea();
        btnShowAnswer->setEnabled(false);
        return;
    case PracticeRun::Shown::Question:
        break;
    }
    // Options and letters as the learner sees them ("选项乱序"); the run keeps the bank's.
    const Question q = m_run->session()->shownQuestion();
    const SheetEntry& entry = m_run->entry();
    m_buttons->setAnswerable(true);
    btnShowAnswer->setEnabled(true);
    m_buttons->showFor(q.kind);
    m_buttons->showChosen(m_run->chosen());
    drawReveal();
    questionPanel->showQuestion(q, entry.number);
    gbAnswerArea->setTitle(m_run->answerCaption());
    lblAnswer->setText(q.answer);
    lblUserAnswer->setText(m_run->session()->optionOrder().toShown(entry.answer));
    // A result without an answer was carried over from an earlier sitting: the cell shows it, the
    // question comes fresh.
    const bool answeredHere = !entry.answer.isEmpty();
    imgRight->setVisible(answeredHere && entry.right());
    imgWrong->setVisible(answeredHere && !entry.right());
    memAnalysis->setPlainText(QStringLiteral("【试题分析】\n") + q.analysis);
    memAnalysis->verticalScrollBar()->setValue(0);
    btnSetWrong->setEnabled(m_run->canMarkWrong());
    m_read->questionShown(m_run->session()->showing());
}

void TfrmMain::drawReveal()
{
    lblAnswer->setVisible(m_run->answerVisible());
    memAnalysis->setVisible(m_run->analysisVisible());
    btnShowAnswer->setText(m_run->revealCaption());
}

// Leaves nothing of an earlier question in the answer area: no answers, marks or analysis.
void TfrmMain::clearAnswerArea()
{
    gbAnswerArea->setTitle(QString());
    lblUserAnswer->clear();
    lblAnswer->clear();
    imgRight->hide();
    imgWrong->hide();
    drawReveal();
    memAnalysis->clear();
    btnSetWrong->setEnabled(false);
}

void TfrmMain::drawOutcome(const AnswerOutcome& outcome)
{
    using State = AnswerOutcome::State;
    lblUserAnswer->setText(m_run->session()->optionOrder().toShown(outcome.given));
    // The chosen letters look pressed as long as they are the run's selection.
    m_buttons->showChosen(m_run->chosen());
    if (outcome.state == State::Choosing)
        return;
    imgRight->setVisible(outcome.right);
    imgWrong->setVisible(!outcome.right);
    if (!outcome.right)
        btnSetWrong->setEnabled(false);
    // The prompt is never spoken over the question.
    m_read->beforeSound();
    m_aids->playSound(outcome.right);
}

int TfrmMain::questionCount() const
{
    return m_run->count();
}

const SheetEntry& TfrmMain::currentEntry() const
{
    return m_run->entry();
}

QString TfrmMain::questionTable() const
{
    return m_run->entry().ref.table;
}

const QString& TfrmMain::lastSound() const
{
    return m_aids->lastSound();
}

SheetColors& TfrmMain::sheetColors()
{
    return sgShow->colors();
}
