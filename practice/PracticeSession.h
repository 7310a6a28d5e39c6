#pragma once

#include "AHelper/DrvHelper.h"
#include "practice/AnswerSheet.h"
#include "practice/OptionOrder.h"
#include "practice/Question.h"

#include <QObject>
#include <functional>
#include <optional>

/// The study aids that decide what an answer does beyond judging it.
struct StudyOptions
{
    bool autoNext = true;     ///< 答对自转: a right answer moves on
    bool autoAnswer = true;   ///< 答错显答: a wrong answer shows the right one
    bool autoAnalysis = true; ///< 答错显分: a wrong answer shows the analysis
    /// A right answer clears the question's wrong mark (wrong-question practice).
    bool clearWrongOnRight = false;
    /// "连对两次移出错题": the second right answer in a row clears the wrong mark.
    bool twoRightRemovesWrong = false;
};

/// What an answer did, for the window to draw.
struct AnswerOutcome
{
    enum class State {
        Ignored,  ///< nothing to judge: no question, or an input that does not suit its kind
        Choosing, ///< a multiple-choice letter was toggled; not judged yet
        Judged
    };
    State state = State::Ignored;
    /// The answer as it stands: the letters chosen so far, or the answer judged (bank letters;
    /// PracticeSession::optionOrder() gives the letters shown).
    QString given;
    QString correct;
    bool right = false;
    bool showAnswer = false;
    bool showAnalysis = false;
    /// Move on to the next question.
    bool advance = false;
    /// The marks of a judged answer were taken by the writer: written, or kept to be written when
    /// the bank can be written again (true when there were none to write).
    bool marksSaved = true;
};

/// A practice run: the list of questions with its answer sheet, the question on screen, judging
/// an answer and writing its marks. Windows show what it returns and forward what the learner does.
class PracticeSession : public QObject
{
    Q_OBJECT

public:
    using MarkWriter = std::function<bool(const QList<MarkStatement>&)>;

    explicit PracticeSession(QObject* parent = nullptr);

    AnswerSheet* sheet() const { return m_sheet; }

    /// Loads a run from a query whose rows have the columns id and TableName; the questions are
    /// read from the bank of vehicle class `car` until the next load. Throws ESQLiteException.
    void load(const QString& sql, const QVariantList& params, int car);
    /// Loads a run from a list of questions.
    void load(const QList<QuestionRef>& questions, int car);

    /// The class whose bank the run reads.
    int car() const { return m_car; }
    int count() const { return m_sheet->count(); }

    /// Reads the sheet's current entry. Without one (a place after the last question) there is no
    /// current entry, and the question on screen stays as it is.
    void readSelected();
    /// Whether there is a current entry.
    bool hasCurrent() const { return m_entry.number > 0; }
    const SheetEntry& currentEntry() const { return m_entry; }

    /// Reads the current entry's question from the bank. Nothing when there is no entry or the
    /// question cannot be found; the question shown before is then dropped only if the entry
    /// named another one. Throws ESQLiteException when the bank cannot be read.
    const std::optional<Question>& loadCurrent();
    /// The question on screen, if any.
    const std::optional<Question>& question() const { return m_question; }
    /// The letters of a multiple choice chosen so far for the question on screen (its recorded
    /// answer when it was answered), in the bank's letters; a letter toggles from here.
    const QString& chosen() const { return m_selection; }
    /// Whether the question on screen is the one the current entry names.
    bool questionMatchesRecord() const;

    /// The number of the question a step leads to: forward wraps from the last to the first,
    /// backward stops at the first; 1 when no question is current.
    int stepTarget(bool forward) const;

    /// Judges `input` ("A".."D", "对", "错", or "OK" to submit a multiple choice) for the
    /// question on screen, writes the marks with the question's history (one transaction) and the
    /// answer and its result on the sheet. Letters are read in the order shown (optionOrder()); the
    /// outcome's answers are in the bank's letters.
    AnswerOutcome answer(const QString& input, const StudyOptions& options);

    /// Marks the question on screen as a wrong question ("设为错题").
    bool markWrongByHand();

    /// Replaces the writer of marks (tests count or fail writes); the default is WriteOrKeepMarks.
    void setMarkWriter(MarkWriter writer) { m_writer = std::move(writer); }

    /// The result a right answer gets on the sheet (1; the exam gives its points).
    void setRightPoints(int points) { m_rightPoints = points; }

    // ---- The order of the options ("选项乱序") ----

    /// Chooses the order of the options each time a question comes on screen (question `number`
    /// of the sheet). Re-reading the question that is already on screen keeps its order.
    using OrderChooser = std::function<practice::OptionOrder(const Question& q, int number)>;
    /// Without a chooser the options keep the bank's order.
    void setOrderChooser(OrderChooser chooser) { m_chooseOrder = std::move(chooser); }
    /// The chooser of "选项乱序": a fresh random order for choice questions while the setting of
    /// practice (`exam` false) or of the exam is on, else the bank's order.
    static OrderChooser ShuffleChooser(bool exam);
    /// The order the options of the question on screen are shown in. Inputs are taken in shown
    /// letters and judged, recorded and stored in the bank's letters.
    const practice::OptionOrder& optionOrder() const { return m_order; }
    /// The question on screen as the learner sees it: its options in the shown order and its
    /// answer in shown letters. For drawing only; never judge or store it.
    Question shownQuestion() const;
    /// Changes each time a question comes on screen anew (not when the one on screen is read
    /// again for a redraw): a screen reads a question aloud once per showing.
    quint64 showing() const { return m_showing; }

private:
    void resetCurrent();

    AnswerSheet* m_sheet;
    int m_car = 0;
    SheetEntry m_entry;
    std::optional<Question> m_question;
    QString m_selection;
    MarkWriter m_writer;
    int m_rightPoints = 1;
    OrderChooser m_chooseOrder;
    practice::OptionOrder m_order;
    /// The sheet number the order was chosen for (0: none).
    int m_orderNumber = 0;
    quint64 m_showing = 0;
};
