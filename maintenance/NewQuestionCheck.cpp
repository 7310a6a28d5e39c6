#include "NewQuestionCheck.h"

#include "AHelper/Sqlite/SqliteHelper.h"
#include "AHelper/VehicleClasses.h"
#include "QuestionEdit.h"
#include "practice/QuestionRules.h"

namespace importing {
namespace {

int subjectOf(const QString& table)
{
    return table.startsWith(u"tb_km4") ? 4 : 1;
}

// The chapter tables a learner meets together with `table` in one class's questions.
QStringList poolOf(const QString& table)
{
    QStringList pool;
    for (const VehicleClass& c : VehicleClasses())
        if (c.resetTables.contains(table))
            for (const QString& t : c.resetTables)
                if (!pool.contains(t))
                    pool << t;
    if (pool.isEmpty())
        pool << table;
    return pool;
}

question::QualityItem itemOf(const NewQuestion& q)
{
    return question::QualityItem{question::KindLetter(question::KindOfLetters(q.letters)), q.letters, q.question,
                                 {q.options[0], q.options[1], q.options[2], q.options[3]}, q.answer,  q.analysis};
}

QString chapterName(const QString& table)
{
    return table;
}

} // namespace

QString PictureNameProblem(const QString& name)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    bool bad = name.isEmpty() || name == u"." || name == u".." || name.startsWith(u'.');
    for (QChar c : name)
        bad = bad || c.unicode() < 0x20 || reserved.contains(c);
    return bad ? QStringLiteral("图片名“%1”不安全（含路径、隐藏文件名或特殊字符），不能使用").arg(name) : QString();
}

NewQuestionCheck::NewQuestionCheck()
{
    for (const QString& table : ChapterTables()) {
        auto t = QueryTable(JoinSql({QStringLiteral(" select Question "), QStringLiteral(" from ") + table}));
        QSet<QString>& texts = m_texts[table];
        for (; !t->eof(); t->next()) {
            const QString text = edit::Trimmed(t->fieldAsString(QStringLiteral("Question")));
            texts.insert(text);
            m_textTable.insert(text.simplified(), table);
        }
        // Read now, before any new question is written: what is found later is the run's own.
        printsOf(table);
    }
    readShares();
}

bool NewQuestionCheck::chapterHolds(const QString& table, const QString& question) const
{
    return m_texts.value(table).contains(edit::Trimmed(question));
}

QList<NewQuestionCheck::Known>& NewQuestionCheck::printsOf(const QString& table)
{
    auto it = m_prints.find(table);
    if (it != m_prints.end())
        return *it;
    QList<Known> list;
    auto t = QueryTable(JoinSql({QStringLiteral(" select id, SpecialID, Question, OptionA, OptionB, OptionC, "),
                                 QStringLiteral(" OptionD, Answer, Analysis "), QStringLiteral(" from ") + table,
                                 QStringLiteral(" order by id ")}));
    for (; !t->eof(); t->next()) {
        NewQuestion q;
        q.table = table;
        q.letters = t->fieldAsString(QStringLiteral("SpecialID"));
        q.question = t->fieldAsString(QStringLiteral("Question"));
        const char* options[] = {"OptionA", "OptionB", "OptionC", "OptionD"};
        for (int i = 0; i < 4; ++i)
            q.options[i] = t->fieldAsString(QLatin1String(options[i]));
        q.answer = t->fieldAsString(QStringLiteral("Answer"));
        list << Known{
            QStringLiteral("题库 %1 第 %2 题").arg(chapterName(table), t->fieldAsString(QStringLiteral("id"))),
            question::FactPrintOf(itemOf(q))};
    }
    return *m_prints.insert(table, list);
}

QString NewQuestionCheck::problem(const NewQuestion& q, bool pictureStored)
{
    QStringList why;
    if (edit::Trimmed(q.question).isEmpty())
        return QStringLiteral("提问为空");
    const question::Kind kind = question::KindOfLetters(q.letters);
    const bool text = q.letters.contains(u'A');
    const bool picture = q.letters.contains(u'B');
    if (text && picture)
        why << QStringLiteral("专项分类不能同时有 A（文字题）和 B（图片题）");
    else if (picture && q.picName.isEmpty())
        why << QStringLiteral("图片题（专项 B）没有图片名");
    else if (text && !q.picName.isEmpty())
        why << QStringLiteral("文字题（专项 A）不应有图片名");
    if (!q.picName.isEmpty()) {
        if (const QString unsafe = PictureNameProblem(q.picName); !unsafe.isEmpty())
            why << unsafe;
        else if (!pictureStored)
            why << QStringLiteral("图片“%1”没有导入，题库中也没有").arg(q.picName);
    }
    if (q.analysis.trimmed().isEmpty())
        why << QStringLiteral("分析为空");
    if (kind == question::Kind::TrueFalse) {
        if (!(q.options[0] + q.options[1] + q.options[2] + q.options[3]).trimmed().isEmpty())
            why << QStringLiteral("判断题不应有选项");
    } else if (kind != question::Kind::None) {
        if (q.options[0].trimmed().isEmpty() || q.options[1].trimmed().isEmpty())
            why << QStringLiteral("选择题至少要有选项 A 和 B");
        for (QChar letter : q.answer) {
            const int i = letter.unicode() - 'A';
            if (i >= 0 && i < 4 && q.options[i].trimmed().isEmpty()) {
                why << QStringLiteral("答案 %1 所指的选项 %1 是空的").arg(letter);
                break;
            }
        }
    }
    const QString key = edit::Trimmed(q.question).simplified();
    if (const QString other = m_textTable.value(key); !other.isEmpty() && other != q.table)
        why << QStringLiteral("同样的提问已在 %1 中，题库中的提问不能重复").arg(chapterName(other));
    const question::QualityItem item = itemOf(q);
    for (const question::Finding& f : question::OptionFindings(item))
        why << f.chinese;
    if (!q.analysis.trimmed().isEmpty())
        for (const question::Finding& f : question::AnalysisFindings(item))
            why << f.chinese;
    if (why.isEmpty()) {
        const question::FactPrint print = question::FactPrintOf(item);
        for (const QString& table : poolOf(q.table)) {
            for (const Known& known : printsOf(table)) {
                const double alike = question::SameFact(print, known.print);
                if (alike > 0) {
                    why << QStringLiteral("与%1考的是同一事实、答案相同（相似 %2%），请合并或改写")
                               .arg(known.table)
                               .arg(qRound(100 * alike));
                    break;
                }
            }
            if (!why.isEmpty())
                break;
        }
    }
    return why.join(QStringLiteral("；"));
}

void NewQuestionCheck::readShares()
{
    if (m_sharesRead)
        return;
    m_sharesRead = true;
    for (const QString& table : ChapterTables()) {
        Shares& s = m_shares[subjectOf(table)];
        auto t = QueryTable(JoinSql({QStringLiteral(" select SpecialID, OptionA, OptionB, OptionC, OptionD, Answer "),
                                     QStringLiteral(" from ") + table}));
        for (; !t->eof(); t->next()) {
            NewQuestion q;
            q.letters = t->fieldAsString(QStringLiteral("SpecialID"));
            const char* options[] = {"OptionA", "OptionB", "OptionC", "OptionD"};
            for (int i = 0; i < 4; ++i)
                q.options[i] = t->fieldAsString(QLatin1String(options[i]));
            q.answer = t->fieldAsString(QStringLiteral("Answer"));
            const question::QualityItem item = itemOf(q);
            if (item.kind == u'C' && question::HasFourOptions(item)) {
                ++s.fourOption;
                s.longest += question::RightIsStrictlyLongest(item);
            }
            if (item.kind == u'E') {
                ++s.trueFalse;
                s.answeredTrue += q.answer == u"对";
            }
        }
    }
}

void NewQuestionCheck::accept(const NewQuestion& q)
{
    m_texts[q.table].insert(edit::Trimmed(q.question));
    m_textTable.insert(edit::Trimmed(q.question).simplified(), q.table);
    const question::QualityItem item = itemOf(q);
    printsOf(q.table) << Known{q.label.isEmpty() ? QStringLiteral("本次的“%1”").arg(q.question.left(20)) : q.label,
                               question::FactPrintOf(item)};
    const int subject = subjectOf(q.table);
    m_subjects.insert(subject);
    Shares& s = m_shares[subject];
    if (item.kind == u'C' && question::HasFourOptions(item)) {
        ++s.fourOption;
        s.longest += question::RightIsStrictlyLongest(item);
    }
    if (item.kind == u'E') {
        ++s.trueFalse;
        s.answeredTrue += q.answer == u"对";
    }
}

QStringList NewQuestionCheck::subjectWarnings() const
{
    QStringList lines;
    for (int subject : {1, 4}) {
        if (!m_subjects.contains(subject))
            continue;
        const Shares s = m_shares.value(subject);
        const QString name = SubjectName(subject);
        if (s.fourOption > 0 && double(s.longest) / s.fourOption > question::kMaxLengthCueShare)
            lines << QStringLiteral("%1四个选项的单选题中，正确选项最长的占 %2%（最多 %3%）")
                         .arg(name)
                         .arg(100.0 * s.longest / s.fourOption, 0, 'f', 1)
                         .arg(qRound(100 * question::kMaxLengthCueShare));
        if (s.trueFalse > 0) {
            const double share = double(s.answeredTrue) / s.trueFalse;
            if (share < question::kMinTrueShare || share > question::kMaxTrueShare)
                lines << QStringLiteral("%1判断题中答案为“对”的占 %2%（应在 %3%-%4%）")
                             .arg(name)
                             .arg(100.0 * share, 0, 'f', 1)
                             .arg(qRound(100 * question::kMinTrueShare))
                             .arg(qRound(100 * question::kMaxTrueShare));
        }
    }
    return lines;
}

} // namespace importing
