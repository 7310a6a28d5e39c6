#include "AnswerSheet.h"

#include "AHelper/Sqlite/SQLiteTable.h"

QString SpokenCell(const SheetEntry& entry)
{
    // A screen reader hears what the cell's colour shows.
    QString state;
    if (entry.right())
        state = QStringLiteral("答对");
    else if (entry.answered())
        state = QStringLiteral("答错");
    else if (!entry.answer.isEmpty())
        state = QStringLiteral("已答");
    else
        state = QStringLiteral("未答");
    return QStringLiteral("第 %1 题，%2").arg(entry.number).arg(state);
}

AnswerSheet::AnswerSheet(QObject* parent) : QAbstractListModel(parent) {}

void AnswerSheet::replaceEntries(QList<SheetEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    // A new run starts at its first question.
    m_selected = m_entries.isEmpty() ? 0 : 1;
}

void AnswerSheet::load(SQLiteTable& rows)
{
    QList<SheetEntry> entries;
    entries.reserve(rows.rowCount());
    for (; !rows.eof(); rows.next())
        entries << SheetEntry{static_cast<int>(entries.size()) + 1,
                              {rows.fieldAsString(QStringLiteral("TableName")), rows.fieldAsInt(QStringLiteral("id"))}};
    replaceEntries(std::move(entries));
}

void AnswerSheet::load(const QList<QuestionRef>& questions)
{
    QList<SheetEntry> entries;
    entries.reserve(questions.size());
    for (const QuestionRef& q : questions)
        entries << SheetEntry{static_cast<int>(entries.size()) + 1, q};
    replaceEntries(std::move(entries));
}

int AnswerSheet::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant AnswerSheet::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const SheetEntry& e = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(e.number);
    case Qt::AccessibleTextRole:
        return SpokenCell(e);
    case Qt::AccessibleDescriptionRole:
        return e.answer.isEmpty() ? QString() : QStringLiteral("您的答案：") + e.answer;
    case ResultRole:
        return e.result;
    case AnswerRole:
        return e.answer;
    case TableRole:
        return e.ref.table;
    case IdRole:
        return e.ref.id;
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnswerSheet::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ResultRole, "result");
    names.insert(AnswerRole, "answer");
    names.insert(TableRole, "table");
    names.insert(IdRole, "id");
    return names;
}

const SheetEntry& AnswerSheet::entry(int number) const
{
    static const SheetEntry none;
    return number >= 1 && number <= count() ? m_entries[number - 1] : none;
}

void AnswerSheet::setAnswer(int number, const QString& answer, int result)
{
    if (number < 1 || number > count())
        return;
    SheetEntry& e = m_entries[number - 1];
    e.answer = answer;
    e.result = result;
    const QModelIndex at = index(number - 1);
    emit dataChanged(at, at);
}

void AnswerSheet::select(int number)
{
    if (number < 1 || number > count())
        number = 0;
    if (number == m_selected)
        return;
    m_selected = number;
    emit selected(number);
}
