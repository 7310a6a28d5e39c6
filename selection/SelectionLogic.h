#pragma once

#include "AHelper/QuestionRef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the practice-selection dialogs decide without a window: which chapters a class offers,
// which tables a class's wrong-question buttons touch, and the lines of the queries they run.
namespace selection {

/// The subject a dialog serves; the value is the subject number SelectQuestionBank takes.
enum class Subject { One = 1, Four = 4 };
enum class Order { Sequential, Random };
/// The three kinds of practice the dialogs start.
enum class Kind { Chapter, Special, Wrong };

/// The vehicle-class code of a subject's first radio item (1 or 6): code = item index + this.
int FirstCar(Subject subject);
/// The radio items of a subject's class choice.
QStringList CarItems(Subject subject);
/// The number of chapter boxes of a subject's chapter dialog (6 or 7).
int ChapterCount(Subject subject);
/// The initial captions of the chapter boxes, chapter 1 first.
QStringList InitialChapterCaptions(Subject subject);

/// The chapters a vehicle class offers, ascending; empty for an unknown code.
QList<int> OfferedChapters(int car);

/// "1,3" for chapters 1 and 3; empty for none.
QString ChapterList(const QList<int>& chapters);

/// The order line of a run.
QString OrderLine(Order order);

/// The order line of a whole-bank run started from a subject frame ("顺序练习" / "随机练习").
QString WholeBankOrderLine(Subject subject, Order order);

/// The caption suffix of a run, e.g. "［章节练习 - 顺序练习］".
QString RunSuffix(Kind kind, Order order);

/// The chapter query over `testView`; an empty list keeps the blanks between the parentheses and
/// matches nothing.
QStringList ChapterQueryLines(const QString& testView, const QList<int>& chapters, Order order);

/// A topic condition: " SpecialID like ? or SpecialID like ? " with one bound '%X%' per letter.
struct TopicCondition
{
    QString text;
    QVariantList params;
};
/// The condition for the ticked topic letters, in the order the boxes are visited.
TopicCondition TopicConditionFor(const QString& letters);

/// The topic query; without a condition the whole bank is selected.
QStringList SpecialQueryLines(Subject subject, const QString& testView, const TopicCondition& condition, Order order);

/// The wrong-question query: every question marked wrong, most often wrong first when sequential.
QStringList WrongQueryLines(const QString& testView, Order order);

/// The count of wrong questions of one class; the class code is bound as the only parameter.
QStringList WrongCountLines(Subject subject);

/// The chapter tables whose wrong marks "清空错题" clears for a class, in the order cleared.
QStringList TablesToClear(int car);
/// The chapter tables whose wrong counts "清空累错" resets for a class, in the order reset.
QStringList TablesToReset(int car);

/// The count (column Total) of questions in `tables` marked wrong, or with a wrong count above 0
/// when `wrongTimes`. The tables must come from TablesToClear / TablesToReset.
QString MarkedCountQuery(const QStringList& tables, bool wrongTimes);
/// The confirmations before "清空错题" and "清空累错", naming how many questions they clear.
QString ClearConfirmText(Subject subject, int count);
QString ResetConfirmText(Subject subject, int count);

/// The message after clearing the wrong marks or resetting the counts of a subject.
QString ClearedMessage(Subject subject);
QString ResetMessage(Subject subject);
/// What the topic dialog says when practice is asked for with no topic ticked.
QString NoTopicMessage();

/// What a practice run loads: handed by the frames, dialogs and windows to the main window's one
/// entry for starting a run.
struct RunRequest
{
    enum class Filter {
        StartUp,   ///< the whole bank in sequence, as the program starts and the class choice loads it
        WholeBank, ///< the whole bank from a subject frame ("顺序练习" / "随机练习")
        Chapters,
        Topics,
        Wrong,
        List ///< an explicit list of questions in a given order
    };

    /// The class (vehicle-class code) whose bank the run reads.
    int car = 0;
    Subject subject = Subject::One;
    Filter filter = Filter::StartUp;
    Order order = Order::Sequential;
    QList<int> chapters;     ///< Chapters
    QString topics;          ///< Topics: the ticked topic letters
    QList<QuestionRef> list; ///< List
    /// The caption suffix, e.g. "［章节练习 - 顺序练习］".
    QString mode;
    /// A right answer clears the question's wrong mark from now on (wrong-question practice).
    bool clearWrongOnRight = false;
};

/// A run's query: its text and bound values.
struct RunQuery
{
    QString sql;
    QVariantList params;
};

/// The query of a run over its class's question view; empty for a List run or an unknown class.
RunQuery BuildRunQuery(const RunRequest& request);

} // namespace selection
