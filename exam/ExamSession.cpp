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
    : QObject(parent), m_session(new PracticeSession(this)), m_writer(SaveExamRecord),
      m_chooseOrder(PracticeSession::ShuffleChooser(true))
{
    m_session->setOrderChooser([this](const Question& q, int number) {
        const auto kept = m_orders.constFind(number);
        if (kept != m_orders.cend())
            return *kept;
        return m_orders[number] = m_chooseOrder(q, number);
    });
}

void ExamSession::setOrderChooser(PracticeSession::OrderChooser chooser)
{
    m_chooseOrder = chooser ? std::move(chooser) : PracticeSession::ShuffleChooser(true);
    m_orders.clear();
}

void ExamSession::setRecordWriter(RecordWriter writer)
{
    m_writer = writer ? std::move(writer) : RecordWriter(SaveExamRecord);
}

void ExamSession::reset()
{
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
    out.advance = autoNext;
    out.showAnswer = true;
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
