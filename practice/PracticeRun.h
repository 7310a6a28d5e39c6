#pragma once

#include <utility>

#include "practice/PracticeSession.h"
#include "selection/SelectionLogic.h"

#include <QObject>
#include <QDateTime>
#include <QString>
#include <functional>

class QTimer;

/// A practice run as the learner goes through it: the one current question, stepping, the offer to
/// resume a sequential run and the place it remembers, what a question reveals of its answer, the
/// timed auto-advance and the pause before a right answer moves on, the sticky "clear the wrong
/// mark on a right answer" flag and the question area's caption. It decides; a window draws what
/// it announces and forwards what the learner does.
///
/// The current question is the answer sheet's selected cell: a view that selects a cell in the
/// sheet moves the run there, and the run reads and shows that question.
class PracticeRun : public QObject
{
    Q_OBJECT

public:
    /// Asks the learner whether to resume at the remembered place; true for yes.
    using ResumeAsker = std::function<bool(const QString& prompt)>;

    /// What the question area holds.
    enum class Shown {
        Nothing,    ///< no run loaded yet
        Empty,      ///< the run has no questions
        Unreadable, ///< the current question could not be read from the bank
        Question    ///< the current question, answerable
    };

    explicit PracticeRun(QObject* parent = nullptr);

    PracticeSession* session() const { return m_session; }
    AnswerSheet* sheet() const { return m_session->sheet(); }

    /// Asks the learner about resuming; without one a remembered place is not offered.
    void setResumeAsker(ResumeAsker asker) { m_ask = std::move(asker); }

    // ---- Loading ----

    /// Starts a run: switches the program to the run's class, loads its questions (offering to
    /// resume a sequential whole-bank run) and captions it with the bank's title and the run's mode.
    /// A request for an unknown class does nothing. Throws ESQLiteException.
    void start(const selection::RunRequest& request);
    /// Loads the rows (id, TableName) of a query from the bank of `car`. An empty query is the
    /// whole bank in sequence: it appends "［顺序练习］" to the caption and offers to resume.
    void load(const QString& sql, const QVariantList& params, int car);
    /// Sets the caption to the bank title of `car`: its title and size.
    void showBankTitle(int car);

    // ---- The current question ----

    Shown shown() const { return m_shown; }
    /// The question on screen (when shown() is Question).
    const std::optional<Question>& question() const { return m_session->question(); }
    const SheetEntry& entry() const { return m_session->currentEntry(); }
    /// The letters that show as chosen on the question on screen, as shown ("选项乱序"): a multiple
    /// choice's selection so far (the recorded answer of an answered one); empty for other kinds.
    QString chosen() const;
    int count() const { return m_session->count(); }
    int car() const { return m_session->car(); }
    /// The text the question area shows instead of a question (Empty, Unreadable).
    QString placeholderText() const;
    /// The answer area's caption: the question's chapter and how often it was answered wrongly.
    const QString& answerCaption() const { return m_answerCaption; }
    /// Whether the question on screen can still be marked as a wrong question by hand.
    bool canMarkWrong() const;

    /// Moves to question `number` (nothing for a number outside the run) and shows it.
    void goTo(int number);
    /// The learner's step: forward wraps from the last question to the first, backward stops at the
    /// first; the answer and analysis the learner asked for are hidden again.
    void next();
    void previous();
    /// Re-reads the selected cell and shows its question (after a view changed the selection).
    void showSelected();

    // ---- The question area's caption and the remembered place ----

    const QString& caption() const { return m_caption; }
    /// Whether the loaded run remembers its place (the whole bank in sequence).
    bool isResumable() const { return m_resumable; }
    /// The furthest question this run reached with an answer (a resumed run starts from the place
    /// it resumed); 0 before the first answer.
    int furthest() const { return m_furthest; }
    /// Remembers the current question as the place to resume at when it lies beyond the furthest
    /// one answered in this run (resumable runs only). Going back to an earlier question keeps the
    /// place; the first answer of a run that started afresh replaces the place of the run before.
    void savePlace();

    // ---- Answering ----

    /// Judges the learner's input with the study options `aids` (the run adds its own clear-wrong
    /// flag and the two-right rule), remembers the place first, and announces the outcome.
    AnswerOutcome answer(const QString& input, StudyOptions aids);
    /// Marks the question on screen as a wrong question; false when that failed or nothing is shown.
    bool markWrong();

    /// A right answer clears the question's wrong mark. Switched on by a wrong-question run and on
    /// for the rest of the program.
    bool clearWrongOnRight() const { return m_clearWrong; }
    void setClearWrongOnRight(bool on) { m_clearWrong = on; }

    // ---- Revealing the answer ----

    /// The right answer shows beside the learner's.
    bool answerVisible() const { return m_answerVisible; }
    bool analysisVisible() const { return m_analysisVisible; }
    /// The caption of the button that shows or hides the answer and analysis.
    QString revealCaption() const;
    /// The learner's "显试题分析" / "隐试题分析".
    void toggleReveal();

    // ---- Moving on by itself ----

    /// The timed auto-advance: the countdown restarts at `start` after each advance (0 switches it
    /// off). The window's timer calls tick() every second.
    void setAutoAdvance(int start);
    bool autoAdvanceOn() const { return m_countdownStart > 0; }
    int countdown() const { return m_countdown; }
    /// One second of the countdown: it counts down to 0, and the tick after 0 moves on and starts
    /// again. Answers do not reset it.
    void tick();
    /// A right answer's move to the next question is waiting for its pause to end.
    bool advancePending() const;
    /// Ends the pause at once and moves on (the pause's timer calls it).
    void finishPause();

    /// What a damaged bank kept out of the last whole-bank run, in words for the learner (once);
    /// empty when every question could be read.
    QString takeDamageNotice() { return std::exchange(m_damage, QString()); }

signals:
    /// A word for the learner about an input that did nothing (a multiple choice submitted with
    /// nothing chosen).
    void notice(const QString& text);
    /// A run was loaded (before its first question shows).
    void loaded();
    void captionChanged(const QString& caption);
    /// Another question (or placeholder) is on screen; redraw the question area and answer area.
    void questionChanged();
    /// What shows of the answer and analysis changed.
    void revealChanged();
    /// An answer was taken (choosing a letter or judged).
    void answered(const AnswerOutcome& outcome);
    void countdownChanged(int countdown);

private:
    void setCaption(const QString& caption);
    void afterLoad(bool wholeBank);
    /// Colours the sheet of a resumed run with the answers given in it, up to its furthest question.
    void restoreEarlierAnswers();
    void showCurrent();
    void setReveal(bool answer, bool analysis);
    /// Hides what the learner asked to see of the question left behind.
    void forgetReveal();
    void step(bool forward);

    PracticeSession* m_session;
    QTimer* m_pause;
    ResumeAsker m_ask;
    Shown m_shown = Shown::Nothing;
    int m_unreadableCode = 0;
    QString m_caption;
    bool m_holdCaption = false; ///< a run is starting: the caption shows with its first question
    QString m_damage;
    QString m_answerCaption;
    bool m_resumable = false;
    int m_furthest = 0;
    /// When the resumable run began (its first answer); invalid before it, or when a resumed
    /// place came without one.
    QDateTime m_since;
    bool m_clearWrong = false;
    /// The learner pressed "显试题分析" on the question on screen.
    bool m_revealed = false;
    bool m_answerVisible = false;
    bool m_analysisVisible = false;
    int m_countdownStart = 0;
    int m_countdown = 0;
};
