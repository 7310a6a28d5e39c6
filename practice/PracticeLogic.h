#pragma once

#include <QString>

// The practice screen's rules that need no window: how questions are fetched and shown, the
// resume prompt, sounds and font sizes.
namespace practice {

/// The whole-bank sequential query over a question view.
QString SequentialQuery(const QString& testView);

/// One question with its picture and chapter title; binds the table's name, then the id.
/// `table` and `picTable` must come from the program's own lists.
QString QuestionQuery(const QString& table, const QString& picTable);

struct QuestionFields
{
    QString question, optionA, optionB, optionC, optionD;
};
/// The text of the question label: number, question and (unless true/false) the four options.
QString QuestionText(int number, const QuestionFields& q, bool trueFalse);

/// The first line of the resume prompt for a vehicle class.
QString ResumeBankLine(int car);
/// The resume prompt: bank line, line break, and the offer of question `position`.
QString ResumePrompt(int car, int position);

/// The sound resource of a `cbSound` item (1..4) after a right or wrong answer; empty for none.
QString SoundResource(int item, bool right);

/// What a question shows of its answer as it comes on screen.
struct Reveal
{
    bool answer = false;   ///< the right answer beside the learner's
    bool analysis = false; ///< the analysis, with the button reading "隐试题分析"
    bool keep = false;     ///< the learner's "显试题分析" carries on to the next question
};
/// An answered question shows the right answer; an unanswered one shows nothing unless the learner
/// asked for the answer and analysis while a timed auto-advance run is on.
Reveal RevealOnShow(bool answered, bool revealedByLearner, bool timedRun);

/// The question a resumed whole-bank run starts with: the one after the last answered, the last
/// one when that was the end, 1 when there is nothing to resume.
int ResumeTarget(int lastAnswered, int count);

/// The caption suffix with the run's size: "［章节练习 - 顺序练习］" and 50 give
/// "［章节练习 - 顺序练习 · 50 题］". A suffix without brackets gets them.
QString ModeWithCount(const QString& mode, int count);

/// What to do when a multiple choice is submitted with nothing chosen.
QString EmptyChoiceHint();

/// The text shown instead of a question when a run has none.
QString NoQuestionsText();

/// The question area's text for a question that could not be read from the bank: its number and
/// why (from the engine's result code; 0 when the bank has no such question any more).
QString UnreadableQuestionText(int number, int code);

/// The question-text size of a `cbFontSize` item ("16 px" -> 16); 0 for item 0 or bad items.
int FontSizeOfItem(const QString& itemText);

} // namespace practice
