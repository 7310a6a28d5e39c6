#include "PracticeSession.h"

#include "AHelper/Clock.h"
#include "AHelper/MarkWriter.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "progress/StudyHistory.h"

#include <QRandomGenerator>

using question::Kind;

PracticeSession::PracticeSession(QObject* parent)
    : QObject(parent), m_sheet(new AnswerSheet(this)), m_writer(WriteOrKeepMarks)
{
}

void PracticeSession::resetCurrent()
{
    m_entry = {};
    m_selection.clear();
    // A new run shows its first question afresh, even when the last run showed the same one.
    m_orderNumber = 0;
}

void PracticeSession::load(const QString& sql, const QVariantList& params, int car)
{
    auto rows = QueryTable(sql, params);
    m_car = car;
    resetCurrent();
    m_sheet->load(*rows);
}

void PracticeSession::load(const QList<QuestionRef>& questions, int car)
{
    m_car = car;
    resetCurrent();
    m_sheet->load(questions);
}

void PracticeSession::readSelected()
{
    m_entry = m_sheet->entry(m_sheet->selectedNumber());
}

const std::optional<Question>& PracticeSession::loadCurrent()
{
    if (!hasCurrent())
        return m_question;
    std::optional<Question> loaded;
    try {
        loaded = LoadQuestion(m_entry.ref, m_car);
    } catch (const ESQLiteException&) {
        // The question on screen is no longer the entry's: nothing may be judged against it.
        if (m_question && m_question->ref != m_entry.ref)
            m_question.reset();
        throw;
    }
    if (!loaded && m_question && m_question->ref != m_entry.ref)
        m_question.reset();
    if (loaded) {
        // The question on screen read again (a redraw) keeps its order; any other showing gets a
        // new one.
        const bool sameShowing = m_question && m_question->ref == loaded->ref && m_orderNumber == m_entry.number;
        m_question = std::move(loaded);
        if (!sameShowing) {
            m_order = m_chooseOrder ? m_chooseOrder(*m_question, m_entry.number) : practice::OptionOrder();
            m_orderNumber = m_entry.number;
            ++m_showing;
        }
        // A multiple choice continues from the answer recorded for it.
        m_selection = m_entry.answer;
    }
    return m_question;
}

bool PracticeSession::questionMatchesRecord() const
{
    return m_question && hasCurrent() && m_question->ref == m_entry.ref;
}

int PracticeSession::stepTarget(bool forward) const
{
    if (!hasCurrent())
        return 1;
    const int n = m_entry.number;
    if (forward)
        return n < count() ? n + 1 : 1;
    return n > 1 ? n - 1 : 1;
}

AnswerOutcome PracticeSession::answer(const QString& shownInput, const StudyOptions& options)
{
    AnswerOutcome out;
    if (!questionMatchesRecord())
        return out;
    // The learner picks letters as they are shown; everything from here on is in the bank's.
    const QString input = m_order.toBank(shownInput);
    const Question& q = *m_question;
    out.correct = q.answer;
    switch (q.kind) {
    case Kind::None:
        return out;
    case Kind::Multiple:
        m_selection = question::ToggleChoice(m_selection, input);
        out.given = m_selection;
        if (input != u"OK") {
            out.state = AnswerOutcome::State::Choosing;
            return out;
        }
        // "选好了" with nothing chosen judges nothing.
        if (m_selection.isEmpty())
            return out;
        break;
    case Kind::Single:
        if (input.size() != 1 || !QStringLiteral("ABCD").contains(input))
            return out;
        out.given = input;
        break;
    case Kind::TrueFalse:
        if (input != u"对" && input != u"错")
            return out;
        out.given = input;
        break;
    }

    out.state = AnswerOutcome::State::Judged;
    out.right = question::IsRight(out.given, q.answer);
    QList<MarkStatement> marks;
    if (out.right) {
        if (options.clearWrongOnRight)
            marks << ClearWrongStatement(q.ref.id, q.ref.table);
        out.advance = options.autoNext;
    } else {
        marks << SetWrongStatement(q.ref.id, q.ref.table) << IncWrongTimesStatement(q.ref.id, q.ref.table);
        out.showAnswer = options.autoAnswer;
        out.showAnalysis = options.autoAnalysis;
    }
    // The question's history and the day's count go with the marks, in the same transaction.
    marks << progress::AnswerStatements(q.ref, out.right, Clock::now());
    if (out.right && options.twoRightRemovesWrong && !options.clearWrongOnRight)
        marks << progress::MasteryStatement(q.ref);
    out.marksSaved = marks.isEmpty() || m_writer(marks);
    if (out.marksSaved)
        progress::StudyEvents::instance().notifyRecorded();
    if (!out.right && out.marksSaved) {
        m_question->isWrong = true;
        ++m_question->wrongTimes;
    } else if (out.right && options.clearWrongOnRight && out.marksSaved) {
        m_question->isWrong = false;
    }

    m_sheet->setAnswer(m_entry.number, out.given, out.right ? m_rightPoints : 0);
    m_entry = m_sheet->entry(m_entry.number);
    m_selection = out.given;
    return out;
}

PracticeSession::OrderChooser PracticeSession::ShuffleChooser(bool exam)
{
    return [exam](const Question& q, int) {
        return practice::OptionOrder::ForShowing(q.kind, {q.optionA, q.optionB, q.optionC, q.optionD},
                                                 practice::ShuffleOptions(exam), *QRandomGenerator::global());
    };
}

Question PracticeSession::shownQuestion() const
{
    if (!m_question)
        return {};
    Question shown = *m_question;
    const QStringList options =
        m_order.shownOptions({m_question->optionA, m_question->optionB, m_question->optionC, m_question->optionD});
    shown.optionA = options.value(0);
    shown.optionB = options.value(1);
    shown.optionC = options.value(2);
    shown.optionD = options.value(3);
    shown.answer = m_order.toShown(m_question->answer);
    return shown;
}

bool PracticeSession::markWrongByHand()
{
    if (!questionMatchesRecord())
        return false;
    const bool ok = m_writer({SetWrongStatement(m_question->ref.id, m_question->ref.table)});
    if (ok)
        m_question->isWrong = true;
    return ok;
}
