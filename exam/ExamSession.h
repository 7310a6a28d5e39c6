#pragma once

#include "AHelper/VehicleClasses.h"
#include "practice/PracticeSession.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace exam {

struct ExamRecord;

/// The exam's clock. It counts down to a deadline on a monotonic clock, so a busy or suspended
/// machine does not stretch the time; tests replace the clock with their own.
class ExamClock
{
public:
    /// Milliseconds on a monotonic clock.
    using Now = std::function<qint64()>;

    explicit ExamClock(Now now = {});
    void setNow(Now now);

    void start(int seconds = kExamSeconds);
    void stop();
    bool running() const { return m_running; }
    /// Whole seconds left, rounded up (so the first second after the start shows 44:59 only when
    /// a full second has gone); 0 at and after the deadline.
    int remainingSeconds() const;
    /// Seconds gone since the start (until stop()).
    int usedSeconds() const;
    bool expired() const { return m_running && remainingSeconds() == 0; }
    /// "mm:ss" of the time left.
    QString caption() const { return Caption(remainingSeconds()); }
    static QString Caption(int seconds);

private:
    Now m_now;
    qint64 m_start = 0;
    qint64 m_deadline = 0;
    qint64 m_stopped = 0;
    bool m_running = false;
};

/// The score of an answer sheet.
struct ExamScore
{
    int score = 0;
    int right = 0;
    int wrong = 0;
    int unanswered = 0;
    int passMark = kPassMark;
    bool passed = false;
    /// The questions answered wrongly, in sheet order.
    QList<QuestionRef> wrongQuestions;
};

/// A hand-in: the score, whether its record was stored, and the verdict for the learner.
struct ExamVerdict : ExamScore
{
    /// The bank took the exam's record.
    bool stored = true;
    /// "恭喜您…" or "很遗憾…", its lines broken by line feeds.
    QString message;
};

/// Adds up the points of every entry on the sheet (a right entry's result is its points).
ExamScore ScoreSheet(const AnswerSheet& sheet, int passMark);
/// The result window's message, with its line break.
QString VerdictText(int score, int passMark);
/// The exam window's caption for a class (its exam name); empty for an unknown code.
QString ExamCaption(int car);
/// The subject and vehicle of a class's exam in one line ("科目一 · 小车"); empty for an unknown code.
QString ExamSubjectLine(int car);
/// The candidate box of the exam window: the candidate, the subject and the vehicle (for the class
/// that restores a qualification, that reason), one a line.
QString CandidateText(int car);
/// The counts beside a score: "答对 93 题　答错 5 题　未答 2 题".
QString CountsText(const ExamScore& score);
/// The hint box's words when "选好了" is pressed with nothing chosen.
QString EmptyChoiceText();
/// What a screen reader says of the clock: "剩余时间 44 分 59 秒".
QString ClockSpoken(int seconds);
/// The paper's query over an exam view (a name from the program's class table).
QString PaperQuery(const QString& examView);
/// The wrong answer with which a pass becomes impossible: the first whose lost points bring the
/// best reachable score under the pass mark; 0 when even a full paper cannot pass.
int WrongsToFail(int questions, int pointsPerRight, int passMark);

/// How long a wrong answer's verdict, with the right answer beside it, stays in view before the
/// exam's auto-advance moves on.
inline constexpr int kWrongPauseMs = 1000;

/// One mock exam: the paper on its answer sheet, judging (each answer final), the clock,
/// and the hand-in that scores it once. Windows show what it returns and forward the learner's input.
class ExamSession : public QObject
{
    Q_OBJECT

public:
    explicit ExamSession(QObject* parent = nullptr);

    PracticeSession* practice() const { return m_session; }
    AnswerSheet* sheet() const { return m_session->sheet(); }
    ExamClock& clock() { return m_clock; }
    const ExamClock& clock() const { return m_clock; }

    /// Loads the paper of class `car` from its exam view. Throws ESQLiteException.
    void load(int car);
    /// Loads a paper of the given questions (tests, benchmarks).
    void load(const QList<QuestionRef>& questions, int car);
    int car() const { return m_session->car(); }
    int count() const { return m_session->count(); }

    /// Starts the clock for a fresh exam.
    void start();

    /// Judges an input for the question on screen. An answer is final once judged, and after
    /// the hand-in no answer is taken. `autoNext` asks to move on after judging: a right answer
    /// moves on at once (`advance`), a wrong one after its pause (`advanceDue`), so the learner
    /// sees the right answer first.
    AnswerOutcome answer(const QString& input, bool autoNext);
    /// A wrong answer's pause is running; its end moves on.
    bool advancePending() const;
    /// Ends a running pause at once and announces the move on.
    void finishPause();
    /// Drops a pending move on (the learner moved by hand, or the exam ended).
    void cancelPause();
    /// The pause's length (tests shorten it).
    void setWrongPause(int ms);
    /// Whether the question on screen still takes an answer.
    bool answerable() const;

    /// "选项乱序" in the exam (its own setting): each question of a paper keeps the order it was
    /// first shown in until the next paper, so an answer reviewed later reads as it was given.
    /// `chooser` picks the order of a question's first showing (tests give fixed orders); the
    /// default shuffles while the exam's setting is on.
    void setOrderChooser(PracticeSession::OrderChooser chooser);

    int answeredCount() const;
    int wrongCount() const;
    /// True once, after the answer that made a pass impossible.
    bool takeFailNotice();

    /// Stores a scored exam; false when the bank refused it. The default is SaveExamRecord.
    using RecordWriter = std::function<bool(const ExamRecord&)>;
    void setRecordWriter(RecordWriter writer);

    bool handedIn() const { return m_handedIn; }
    int unansweredCount() const { return count() - answeredCount(); }
    /// Ends the exam, scores it once, stores its record (the time taken from the exam's clock, the
    /// date from the program's clock) and returns the verdict; nothing when it was handed in already.
    std::optional<ExamVerdict> handIn();
    /// The score of the last hand-in.
    const ExamScore& score() const { return m_score; }

signals:
    /// A wrong answer's pause ended: move on to the next question.
    void advanceDue();

private:
    void reset();

    PracticeSession* m_session;
    QTimer* m_pause;
    ExamClock m_clock;
    RecordWriter m_writer;
    PracticeSession::OrderChooser m_chooseOrder;
    /// The order each question of the paper was first shown in, by sheet number.
    QHash<int, practice::OptionOrder> m_orders;
    bool m_handedIn = false;
    bool m_failNoticeDue = false;
    bool m_failNoticeGiven = false;
    ExamScore m_score;
};

} // namespace exam
