#include "PracticeRun.h"

#include "practice/ReadableBank.h"

#include "AHelper/BankQueries.h"
#include "AHelper/Clock.h"
#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Settings.h"
#include "practice/PracticeLogic.h"
#include "progress/StudyHistory.h"

#include <QHash>
#include <QScopeGuard>
#include <QTimer>
#include <exception>

namespace {

/// How long a right answer's tick stays in view before "答对自转" moves on.
constexpr int kRightPauseMs = 500;

} // namespace

PracticeRun::PracticeRun(QObject* parent)
    : QObject(parent), m_session(new PracticeSession(this)), m_pause(new QTimer(this))
{
    m_session->sheet()->setObjectName(QStringLiteral("sgHide"));
    m_pause->setObjectName(QStringLiteral("tmRightPause"));
    m_pause->setSingleShot(true);
    m_pause->setInterval(kRightPauseMs);
    connect(m_pause, &QTimer::timeout, this, &PracticeRun::finishPause);
    // "选项乱序": each showing of a question in practice gets a new order.
    m_session->setOrderChooser(PracticeSession::ShuffleChooser(false));
    // A view that selects another cell moves the run there.
    connect(m_session->sheet(), &AnswerSheet::selected, this, &PracticeRun::showSelected);
}

// ---- Loading ----

void PracticeRun::start(const selection::RunRequest& request)
{
    using Filter = selection::RunRequest::Filter;
    if (!FindVehicleClass(request.car))
        return;
    // The caption changes together with the question: while the new list loads and the resume
    // offer waits for an answer, the question on screen keeps its own caption; a run that fails to
    // load leaves both as they were.
    const QString shownCaption = m_caption;
    m_holdCaption = true;
    const auto release = qScopeGuard([&] {
        m_holdCaption = false;
        if (std::uncaught_exceptions() > 0)
            m_caption = shownCaption;
        else
            emit captionChanged(m_caption);
    });
    CurrentBank::instance().setCar(request.car, 0);
    if (request.clearWrongOnRight)
        m_clearWrong = true;
    // Every whole-bank sequential run of a class is the same run, however it was started: it
    // offers and keeps the class's place.
    const bool sequentialWholeBank =
        request.filter == Filter::WholeBank && request.order == selection::Order::Sequential;
    if (request.filter == Filter::StartUp || sequentialWholeBank) {
        showBankTitle(request.car);
        load(QString(), {}, request.car);
        return;
    }
    if (request.filter == Filter::List) {
        m_session->load(request.list, request.car);
        afterLoad(false);
    } else {
        const selection::RunQuery query = BuildRunQuery(request);
        load(query.sql, query.params, request.car);
    }
    showBankTitle(request.car);
    // A whole-bank run's size is the bank's own, already in the title.
    setCaption(m_caption +
               (request.filter == Filter::WholeBank ? request.mode : practice::ModeWithCount(request.mode, count())));
}

void PracticeRun::load(const QString& sql, const QVariantList& params, int car)
{
    const bool wholeBank = sql.trimmed().isEmpty();
    if (wholeBank) {
        const VehicleClass* c = FindVehicleClass(car);
        try {
            m_session->load(practice::SequentialQuery(c ? c->testView : QString()), {}, car);
        } catch (const ESQLiteException& e) {
            // A damaged page of one chapter: practise what can be read and say what cannot.
            if (!practice::IsDamageError(e.code()))
                throw;
            const practice::ReadableBank readable = practice::ReadWholeBank(car);
            m_session->load(readable.questions, car);
            m_damage = readable.describe();
        }
        setCaption(m_caption + QStringLiteral("［顺序练习］"));
    } else {
        m_session->load(sql, params, car);
    }
    afterLoad(wholeBank);
}

void PracticeRun::showBankTitle(int car)
{
    setCaption(bank::BankTitle(car));
}

void PracticeRun::setCaption(const QString& caption)
{
    m_caption = caption;
    if (!m_holdCaption)
        emit captionChanged(m_caption);
}

void PracticeRun::afterLoad(bool wholeBank)
{
    // Only the whole-bank sequential run of a class remembers and offers its place; chapter, topic
    // and wrong runs neither offer it nor overwrite it.
    m_resumable = wholeBank;
    m_revealed = false;
    m_furthest = 0;
    m_since = QDateTime();
    emit loaded();
    if (count() == 0) {
        m_pause->stop();
        m_shown = Shown::Empty;
        m_answerCaption.clear();
        setReveal(false, false);
        emit questionChanged();
        return;
    }
    int start = 1;
    if (m_resumable) {
        const int position = settings::lastPosition(car());
        // A place beyond this list offers nothing. Declining starts from the first question but
        // keeps the place until this run's first answer replaces it.
        if (position > 0 && position <= count() && m_ask && m_ask(practice::ResumePrompt(car(), position))) {
            start = practice::ResumeTarget(position, count());
            m_furthest = position;
            m_since = settings::lastPositionSince(car());
            restoreEarlierAnswers();
        }
    }
    // The sheet starts at its first question.
    if (start == 1)
        showSelected();
    else
        goTo(start);
}

void PracticeRun::restoreEarlierAnswers()
{
    // Questions answered again in another run since show their latest answer.
    QHash<QString, QHash<int, bool>> last;
    try {
        for (const progress::LastAnswer& a : progress::LastAnswersSince(m_since))
            last[a.ref.table].insert(a.ref.id, a.right);
    } catch (const ESQLiteException&) {
        // The colours are a reminder only: a history that cannot be read leaves the sheet plain.
        return;
    }
    if (last.isEmpty())
        return;
    AnswerSheet* s = sheet();
    for (int n = 1; n <= m_furthest && n <= s->count(); ++n) {
        const SheetEntry& e = s->entry(n);
        const auto table = last.constFind(e.ref.table);
        if (table == last.cend())
            continue;
        const auto right = table->constFind(e.ref.id);
        if (right != table->cend())
            s->setAnswer(n, QString(), *right ? 1 : 0);
    }
}

// ---- The current question ----

QString PracticeRun::placeholderText() const
{
    switch (m_shown) {
    case Shown::Empty:
        return practice::NoQuestionsText();
    case Shown::Unreadable:
        return practice::UnreadableQuestionText(entry().number, m_unreadableCode);
    default:
        return {};
    }
}

QString PracticeRun::chosen() const
{
    if (m_shown != Shown::Question || question()->kind != question::Kind::Multiple)
        return {};
    return m_session->optionOrder().toShown(m_session->chosen());
}

bool PracticeRun::canMarkWrong() const
{
    return m_shown == Shown::Question && question() && !question()->isWrong;
}

void PracticeRun::goTo(int number)
{
    if (number < 1 || number > count())
        return;
    // A move to another question reads and shows it on the way.
    sheet()->select(number);
}

void PracticeRun::step(bool forward)
{
    const int before = sheet()->selectedNumber();
    goTo(m_session->stepTarget(forward));
    // A move to another question has shown it already; otherwise show it here.
    if (sheet()->selectedNumber() == before)
        showSelected();
}

void PracticeRun::next()
{
    forgetReveal();
    step(true);
}

void PracticeRun::previous()
{
    forgetReveal();
    step(false);
}

void PracticeRun::showSelected()
{
    m_session->readSelected();
    showCurrent();
}

void PracticeRun::showCurrent()
{
    m_pause->stop();
    // A place after the last question leaves the question on screen as it is.
    if (!m_session->hasCurrent())
        return;
    int failure = 0;
    try {
        m_session->loadCurrent();
    } catch (const ESQLiteException& e) {
        failure = e.code() ? e.code() : -1;
    }
    // Never leave the previous question on screen to be answered in this one's place.
    if (!m_session->questionMatchesRecord()) {
        m_shown = Shown::Unreadable;
        m_unreadableCode = failure;
        m_answerCaption.clear();
        m_revealed = false;
        setReveal(false, false);
        emit questionChanged();
        return;
    }
    m_shown = Shown::Question;
    const Question& q = *question();
    // Nothing of the answer shows before the learner answers, unless they asked for it while a
    // timed run moves on by itself.
    const practice::Reveal reveal = practice::RevealOnShow(!entry().answer.isEmpty(), m_revealed, autoAdvanceOn());
    m_revealed = reveal.keep;
    m_answerVisible = reveal.answer;
    m_analysisVisible = reveal.analysis;
    m_answerCaption = QStringLiteral("【章节: ") + q.chapterTitle + QStringLiteral("】");
    // A multiple choice says so: one letter alone is not yet an answer.
    if (q.kind == question::Kind::Multiple)
        m_answerCaption += QStringLiteral("   【多选题】");
    if (q.wrongTimes != 0)
        m_answerCaption += QStringLiteral("   【本题已做错 ") + QString::number(q.wrongTimes) + QStringLiteral(" 次】");
    emit questionChanged();
}

void PracticeRun::savePlace()
{
    if (!m_resumable)
        return;
    const int number = sheet()->selectedNumber();
    if (number <= m_furthest)
        return;
    if (m_furthest == 0 && !m_since.isValid()) {
        // A run that started afresh begins with its first answer, to the second.
        const QDateTime now = Clock::now();
        m_since = now.addMSecs(-now.time().msec());
        settings::setLastPositionSince(car(), m_since);
    }
    m_furthest = number;
    settings::setLastPosition(car(), number);
}

// ---- Answering ----

AnswerOutcome PracticeRun::answer(const QString& input, StudyOptions aids)
{
    m_pause->stop();
    savePlace();
    aids.clearWrongOnRight = m_clearWrong;
    aids.twoRightRemovesWrong = progress::TwoRightRemovesWrong();
    const AnswerOutcome outcome = m_session->answer(input, aids);
    if (outcome.state == AnswerOutcome::State::Ignored) {
        if (input == u"OK" && m_shown == Shown::Question && question()->kind == question::Kind::Multiple)
            emit notice(practice::EmptyChoiceHint());
        return outcome;
    }
    if (outcome.state == AnswerOutcome::State::Judged) {
        if (outcome.right)
            setReveal(false, false);
        else
            setReveal(outcome.showAnswer, outcome.showAnalysis);
        m_session->readSelected();
    }
    emit answered(outcome);
    // The tick stays in view for a moment before the next question replaces it.
    if (outcome.advance)
        m_pause->start();
    return outcome;
}

bool PracticeRun::markWrong()
{
    if (m_shown != Shown::Question)
        return false;
    return m_session->markWrongByHand();
}

// ---- Revealing the answer ----

QString PracticeRun::revealCaption() const
{
    return m_analysisVisible ? QStringLiteral("隐试题分析") : QStringLiteral("显试题分析");
}

void PracticeRun::toggleReveal()
{
    if (!m_session->questionMatchesRecord())
        return;
    const bool show = !m_analysisVisible;
    m_revealed = show;
    setReveal(show || !entry().answer.isEmpty(), show);
}

void PracticeRun::setReveal(bool answer, bool analysis)
{
    if (answer == m_answerVisible && analysis == m_analysisVisible)
        return;
    m_answerVisible = answer;
    m_analysisVisible = analysis;
    emit revealChanged();
}

void PracticeRun::forgetReveal()
{
    m_revealed = false;
    setReveal(false, false);
}

// ---- Moving on by itself ----

void PracticeRun::setAutoAdvance(int start)
{
    m_countdownStart = qMax(0, start);
    m_countdown = m_countdownStart;
    emit countdownChanged(m_countdown);
}

void PracticeRun::tick()
{
    const int n = m_countdown;
    m_countdown = n - 1;
    if (n == 0) {
        // The advance judges nothing and keeps what the learner asked to see.
        step(true);
        m_countdown = m_countdownStart;
    }
    emit countdownChanged(m_countdown);
}

bool PracticeRun::advancePending() const
{
    return m_pause->isActive();
}

void PracticeRun::finishPause()
{
    m_pause->stop();
    step(true);
}
