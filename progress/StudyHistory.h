#pragma once

#include "AHelper/DrvHelper.h"
#include "AHelper/QuestionRef.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>

// The learner's history of every question: how often it was seen and answered rightly or wrongly,
// the current run of right answers, when it was last answered and when it is due for review. It
// lives in the bank beside the wrong-question marks, keyed by chapter table and question id, and
// every judged answer updates it in the same transaction as the marks.
namespace progress {

/// One row per question answered at least once.
inline const QString kHistoryTable = QStringLiteral("tb_StudyHistory");
/// One row per day and chapter table: the answers given that day (for the charts of the last days).
inline const QString kDayTable = QStringLiteral("tb_StudyDay");
/// One row per chapter table and state a question was in when it was answered (never answered,
/// last answered wrongly, or right 1..5+ times in a row), with the answers given in that state
/// and the right ones among them: how the learner really does on a question in each state.
inline const QString kStateTable = QStringLiteral("tb_StudyState");

/// The definitions of the three tables ("create table if not exists"; the bank builder creates
/// them, an older bank gets them with its first recorded answer).
QStringList HistorySchema();
/// The three tables, which a rebuilt or updated bank takes over row by row.
QStringList HistoryTables();

/// Days until the next review after a right answer that made the run of right answers `streak`
/// long: 1, 2, 4, 8, 16, 32 and then 32 again. A wrong answer brings the review back to 1 day.
int ReviewInterval(int streak);
/// The schedule in words: "答对的题会在 1、2、4、8、16、32 天后依次安排复习，答错的题第二天复习。"
QString ReviewScheduleText();
/// Right answers in a row after which a question leaves the wrong list (with the option on).
inline constexpr int kMasteryStreak = 2;

/// The statements that record one judged answer at `now` (local time): the question's history, the
/// count of its state and the day's count. Empty for a table that is not one of the bank's chapter
/// tables.
QList<MarkStatement> AnswerStatements(const QuestionRef& question, bool right, const QDateTime& now);
/// Takes the question off the wrong list when its run of right answers (as the history stands
/// after AnswerStatements) has reached kMasteryStreak. `WrongTimes` stays.
MarkStatement MasteryStatement(const QuestionRef& question);

/// One question's history as stored.
struct QuestionHistory
{
    int seen = 0;
    int right = 0;
    int wrong = 0;
    int streak = 0;
    QDateTime lastAnswered;
    QDate nextReview;
};
/// The stored history of a question; nothing when it was never answered. Throws ESQLiteException.
std::optional<QuestionHistory> ReadHistory(const QuestionRef& question);
/// Whether the bank has the history tables yet. Throws ESQLiteException.
bool HistoryTablesExist();

/// How a question was last answered.
struct LastAnswer
{
    QuestionRef ref;
    bool right = false;
};
/// The questions last answered at or after `since` (every answered question when `since` is
/// invalid), with whether that answer was right. Throws ESQLiteException.
QList<LastAnswer> LastAnswersSince(const QDateTime& since);

/// The state a question is in before its next answer: kNeverAnswered, kLastWrong, or the run of
/// right answers (1..kMaxRunState, longer runs counted as the longest).
int StateOf(const QuestionHistory& history);
inline constexpr int kNeverAnswered = -1;
inline constexpr int kLastWrong = 0;
inline constexpr int kMaxRunState = 5;

/// Answers given in one state to the questions of one chapter table.
struct StateCount
{
    QString table;
    int state = 0;
    int answers = 0;
    int right = 0;
};
/// The counts of the given chapter tables. Throws ESQLiteException.
QList<StateCount> LoadStateCounts(const QStringList& tables);

/// One question of a class's pool with its history (zeros when never answered).
struct PoolQuestion
{
    QuestionRef ref;
    int chapterId = 0;
    /// The topic letters (SpecialID), which decide the paper part a question may be drawn for.
    QString special;
    QuestionHistory history;
};
/// Every question of vehicle class `car` with its history, in the class's sequential order.
/// Throws ESQLiteException.
QList<PoolQuestion> LoadPool(int car);
/// The chapter tables a pool draws from, in pool order.
QStringList PoolTables(const QList<PoolQuestion>& pool);

/// The questions of class `car` due for review on `today` (next review on or before it), most
/// overdue first; among equally overdue ones the more often wrong first, then in chapter order.
/// Throws ESQLiteException.
QList<QuestionRef> DueQuestions(int car, const QDate& today);
int DueCount(int car, const QDate& today);

// ---- The option ----

/// "连对两次移出错题": on unless the settings say "0" or another value than "1".
bool TwoRightRemovesWrong();
void SetTwoRightRemovesWrong(bool on);

/// Announces recorded answers to whoever shows counts drawn from the history.
class StudyEvents : public QObject
{
    Q_OBJECT

public:
    static StudyEvents& instance();
    void notifyRecorded() { emit recorded(); }

signals:
    /// An answer's history reached the bank.
    void recorded();
};

} // namespace progress
