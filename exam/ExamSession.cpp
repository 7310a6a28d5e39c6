#include "ExamSession.h"

#include "AHelper/Clock.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "AHelper/VehicleClasses.h"
#include "exam/ExamRecord.h"
#include "progress/StudyHistory.h"

#include <QElapsedTimer>

namespace exam {

// ---- Clock ----

namespace {

qint64 monotonicNow()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

} // namespace

ExamClock::ExamClock(Now now)
{
    setNow(std::move(now));
}

void ExamClock::setNow(Now now)
{
    m_now = now ? std::move(now) : Now(monotonicNow);
}

void ExamClock::start(int seconds)
{
    m_start = m_now();
    m_deadline = m_start + qint64(seconds) * 1000;
    m_running = true;
}

void ExamClock::stop()
{
    if (m_running)
        m_stopped = m_now();
    m_running = false;
}

int ExamClock::remainingSeconds() const
{
    const qint64 at = m_running ? m_now() : m_stopped;
    const qint64 left = m_deadline - at;
    if (left <= 0)
        return 0;
    return static_cast<int>((left + 999) / 1000);
}

int ExamClock::usedSeconds() const
{
    const qint64 at = m_running ? m_now() : m_stopped;
    const qint64 used = std::min(at, m_deadline) - m_start;
    return used > 0 ? static_cast<int>(used / 1000) : 0;
}

QString ExamClock::Caption(int seconds)
{
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10, QChar(u'0'));
}

// ---- Scoring and texts ----

ExamScore ScoreSheet(const AnswerSheet& sheet, int passMark)
{
    ExamScore s;
    s.passMark = passMark;
    for (int n = 1; n <= sheet.count(); ++n) {
        const SheetEntry& e = sheet.entry(n);
        if (!e.answered())
            ++s.unanswered;
        else if (e.right()) {
            ++s.right;
            s.score += e.result;
        } else {
            ++s.wrong;
            s.wrongQuestions << e.ref;
        }
    }
    s.passed = s.score >= passMark;
    return s;
}

QString VerdictText(int score, int passMark)
{
    if (score >= passMark)
        return QStringLiteral("恭喜您，本次考试得%1分，\r通过了！请再接再厉！").arg(score);
    return QStringLiteral("很遗憾，本次考试得%1分，\r祝您下次考试成功！").arg(score);
}

QString ExamCaption(int car)
{
    const VehicleClass* c = FindVehicleClass(car);
    if (!c)
        return {};
    return QStringLiteral("驾驶理论考试系统【") + c->examName + QStringLiteral("】");
}

QString ExamSubjectLine(int car)
{
    const VehicleClass* c = FindVehicleClass(car);
    if (!c)
        return {};
    return SubjectName(c->subject) + QStringLiteral(" · ") + c->vehicle;
}

QString CandidateText(int car)
{
    QString text = QStringLiteral("考生姓名：澄岚软件");
    const VehicleClass* c = FindVehicleClass(car);
    if (!c)
        return text;
    text += QStringLiteral("\n考试科目：") + SubjectName(c->subject);
    // The class that restores a qualification is open to every vehicle: its line names the reason.
    text += c->code == 5 ? QStringLiteral("\n考试原因：") + c->vehicle : QStringLiteral("\n考试车型：") + c->vehicle;
    return text;
}

QString CountsText(const ExamScore& score)
{
    return QStringLiteral("答对 %1 题　答错 %2 题　未答 %3 题").arg(score.right).arg(score.wrong).arg(score.unanswered);
}

QString EmptyChoiceText()
{
    return QStringLiteral("还没有选择答案：请先选出答案（可多选），再点“选好了”。");
}

QString ClockSpoken(int seconds)
{
    seconds = std::max(seconds, 0);
    return QStringLiteral("剩余时间 %1 分 %2 秒").arg(seconds / 60).arg(seconds % 60);
}

QString PaperQuery(const QString& examView)
{
    return QStringLiteral(" select *  \r\n from ") + examView + QStringLiteral("\r\n");
}

int WrongsToFail(int questions, int pointsPerRight, int passMark)
{
    if (pointsPerRight <= 0 || questions * pointsPerRight < passMark)
        return 0;
    // The most points that may be lost while a pass stays possible, plus one answer.
    return (questions * pointsPerRight - passMark) / pointsPerRight + 1;
}

// ---- Session ----

ExamSession::ExamSession(QObject* parent)
    : QObject(parent), m_session(new PracticeSession(this)), m_pause(new QTimer(this)), m_writer(SaveExamRecord),
      m_chooseOrder(PracticeSession::ShuffleChooser(true))
{
    m_session->setOrderChooser([this](const Question& q, int number) {
        const auto kept = m_orders.constFind(number);
        if (kept != m_orders.cend())
            return *kept;
        return m_orders[number] = m_chooseOrder(q, number);
    });
    m_pause->setObjectName(QStringLiteral("tmWrongPause"));
    m_pause->setSingleShot(true);
    m_pause->setInterval(kWrongPauseMs);
    connect(m_pause, &QTimer::timeout, this, [this] {
        if (!m_handedIn)
            emit advanceDue();
    });
}

void ExamSession::setOrderChooser(PracticeSession::OrderChooser chooser)
{
    m_chooseOrder = chooser ? std::move(chooser) : PracticeSession::ShuffleChooser(true);
    m_orders.clear();
}

bool ExamSession::advancePending() const
{
    return m_pause->isActive();
}

void ExamSession::finishPause()
{
    // Nothing to finish once the learner moved on or the exam ended.
    if (!m_pause->isActive())
        return;
    m_pause->stop();
    if (!m_handedIn)
        emit advanceDue();
}

void ExamSession::cancelPause()
{
    m_pause->stop();
}

void ExamSession::setWrongPause(int ms)
{
    m_pause->setInterval(std::max(ms, 0));
}

void ExamSession::setRecordWriter(RecordWriter writer)
{
    m_writer = writer ? std::move(writer) : RecordWriter(SaveExamRecord);
}

void ExamSession::reset()
{
    m_pause->stop();
    m_handedIn = false;
    m_failNoticeDue = false;
    m_failNoticeGiven = false;
    m_score = {};
    m_orders.clear();
    m_clock.stop();
    const VehicleClass* c = FindVehicleClass(car());
    m_session->setRightPoints(c ? c->pointsPerRight : 1);
}

void ExamSession::load(int car)
{
    const VehicleClass* c = FindVehicleClass(car);
    if (!c)
        return;
    // The view's name comes from the program's own class table; the rows' tables are checked
    // against the chapter tables when a question is read.
    m_session->load(PaperQuery(c->examView()), {}, car);
    reset();
}

void ExamSession::load(const QList<QuestionRef>& questions, int car)
{
    m_session->load(questions, car);
    reset();
}

void ExamSession::start()
{
    const VehicleClass* c = FindVehicleClass(car());
    m_clock.start(c ? c->examSeconds : kExamSeconds);
}

bool ExamSession::answerable() const
{
    return !m_handedIn && m_session->questionMatchesRecord() && !m_session->currentEntry().answered();
}

AnswerOutcome ExamSession::answer(const QString& input, bool autoNext)
{
    if (!answerable())
        return {};
    AnswerOutcome out =
        m_session->answer(input, StudyOptions{autoNext, true, false, false, progress::TwoRightRemovesWrong()});
    if (out.state != AnswerOutcome::State::Judged)
        return out;
    out.showAnswer = true;
    // A wrong answer holds its verdict for a moment before moving on.
    out.advance = autoNext && out.right;
    if (autoNext && !out.right)
        m_pause->start();
    const VehicleClass* c = FindVehicleClass(car());
    if (!out.right && c && !m_failNoticeGiven) {
        const int limit = WrongsToFail(count(), c->pointsPerRight, c->passMark);
        if (limit > 0 && wrongCount() >= limit) {
            m_failNoticeDue = true;
            m_failNoticeGiven = true;
        }
    }
    return out;
}

int ExamSession::answeredCount() const
{
    int n = 0;
    for (int i = 1; i <= count(); ++i)
        n += sheet()->entry(i).answered() ? 1 : 0;
    return n;
}

int ExamSession::wrongCount() const
{
    int n = 0;
    for (int i = 1; i <= count(); ++i)
        n += sheet()->entry(i).result == 0 ? 1 : 0;
    return n;
}

bool ExamSession::takeFailNotice()
{
    const bool due = m_failNoticeDue;
    m_failNoticeDue = false;
    return due;
}

std::optional<ExamVerdict> ExamSession::handIn()
{
    if (m_handedIn)
        return std::nullopt;
    m_handedIn = true;
    m_pause->stop();
    m_clock.stop();
    const VehicleClass* c = FindVehicleClass(car());
    m_score = ScoreSheet(*sheet(), c ? c->passMark : kPassMark);
    ExamVerdict verdict;
    static_cast<ExamScore&>(verdict) = m_score;
    verdict.stored = m_writer(MakeExamRecord(m_score, car(), m_clock.usedSeconds(), Clock::now()));
    verdict.message = VerdictText(m_score.score, m_score.passMark).replace(u'\r', u'\n');
    return verdict;
}

} // namespace exam
