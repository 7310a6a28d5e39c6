#pragma once

#include "AHelper/QuestionRef.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

class SQLiteTable;

/// One question on the answer sheet: its number in the run, the question, the learner's answer
/// and its result.
struct SheetEntry
{
    int number = 0;
    QuestionRef ref = {};
    QString answer = {};
    /// -1 not answered, 0 wrong, otherwise the points of the right answer (1 in practice).
    int result = -1;

    bool answered() const { return result >= 0; }
    /// Answered and judged right.
    bool right() const { return result > 0; }
    bool operator==(const SheetEntry&) const = default;
};

/// What a screen reader says for a sheet cell: "第 3 题，答对", "答错", "已答" (an answer not judged
/// yet) or "未答".
QString SpokenCell(const SheetEntry& entry);

/// The answer sheet: one entry per question of the loaded run, in the run's order, and the
/// current question. As a list model, row n - 1 is question n: its number (display role), its
/// result, answer, table and id (roles), its spoken state (accessible text) and the answer given
/// (accessible description). How many columns it is drawn in is the view's business
/// (SheetGrid).
class AnswerSheet : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { ResultRole = Qt::UserRole + 1, AnswerRole, TableRole, IdRole };

    explicit AnswerSheet(QObject* parent = nullptr);

    /// Fills the sheet from a query's rows (columns id and TableName), question k for row k.
    void load(SQLiteTable& rows);
    /// Fills the sheet from a list of questions, in its order.
    void load(const QList<QuestionRef>& questions);

    int count() const { return static_cast<int>(m_entries.size()); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The entry of question `number`; an empty entry (number 0) outside the run.
    const SheetEntry& entry(int number) const;
    /// Records the learner's answer and its result for question `number`.
    void setAnswer(int number, const QString& answer, int result);

    /// The current question, 0 when none is (a place after the last question was chosen).
    int selectedNumber() const { return m_selected; }
    /// Makes question `number` current (0, or a number outside the run, for none).
    void select(int number);

signals:
    /// Another question became current (0: none).
    void selected(int number);

private:
    void replaceEntries(QList<SheetEntry> entries);

    QList<SheetEntry> m_entries;
    int m_selected = 0;
};
