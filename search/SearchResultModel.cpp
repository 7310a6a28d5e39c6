#include "SearchResultModel.h"

SearchResultModel::SearchResultModel(QObject* parent) : QAbstractTableModel(parent) {}

void SearchResultModel::setResults(QList<search::SearchResult> results, QStringList words)
{
    beginResetModel();
    m_results = std::move(results);
    m_words = std::move(words);
    endResetModel();
}

QStringList SearchResultModel::headings()
{
    return {QStringLiteral("序号"),     QStringLiteral("题号"),  QStringLiteral("试题提问"),
            QStringLiteral("正确答案"), QStringLiteral("选项A"), QStringLiteral("选项B"),
            QStringLiteral("选项C"),    QStringLiteral("选项D"), QStringLiteral("章节名称"),
            QStringLiteral("表格名称")};
}

QList<int> SearchResultModel::widths()
{
    return {50, 50, 400, 80, 100, 100, 100, 100, 300, -1};
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_results.size());
}

int SearchResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    const search::SearchResult& r = m_results.at(index.row());
    // An id counts within its chapter: the same 题号 occurs once per chapter.
    if (index.column() == Id && (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole))
        return QStringLiteral("%1 · 第 %2 题").arg(r.chapterTitle).arg(r.ref.id);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case Number:
            return r.number;
        case Id:
            return r.ref.id;
        case QuestionText:
            return r.question;
        case Answer:
            return r.answer;
        case OptionA:
            return r.optionA;
        case OptionB:
            return r.optionB;
        case OptionC:
            return r.optionC;
        case OptionD:
            return r.optionD;
        case Chapter:
            return r.chapterTitle;
        case Table:
            return r.ref.table;
        default:
            return {};
        }
    case Qt::TextAlignmentRole: {
        const bool left = index.column() == QuestionText || index.column() == Chapter || index.column() == Table;
        return QVariant::fromValue((left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    }
    case TableRole:
        return r.ref.table;
    case IdRole:
        return r.ref.id;
    default:
        return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return headings().at(section);
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == Id)
        return QStringLiteral("题号是该题在所属章节里的编号，章节见右边的“章节名称”");
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}
