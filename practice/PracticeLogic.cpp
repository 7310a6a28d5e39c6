#include "PracticeLogic.h"

#include "AHelper/Sqlite/SqliteHelper.h"
#include "AHelper/VehicleClasses.h"

namespace practice {

QString SequentialQuery(const QString& testView)
{
    return JoinSql({QStringLiteral(" select id, TableName "), QStringLiteral(" from ") + testView,
                    QStringLiteral(" order by ChapterID asc, id asc  ")});
}

QString QuestionQuery(const QString& table, const QString& picTable)
{
    // Only the question's own chapter row is joined: a read costs the same however large the bank,
    // and a damaged page of another chapter cannot stop it. Binds the table name, then the id.
    return JoinSql({QStringLiteral(" select a.*, b.Pic, d.Title "),
                    QStringLiteral(" from ") + table + QStringLiteral(" a left join ") + picTable +
                        QStringLiteral(" b on a.PicName = b.PicName "),
                    QStringLiteral(" left join tb_Chapter d on d.TableName = ? "), QStringLiteral(" where a.id = ? ")});
}

QString QuestionText(int number, const QuestionFields& q, bool trueFalse)
{
    QString text = QString::number(number) + QStringLiteral(". ") + q.question + QStringLiteral("\n\n");
    if (!trueFalse)
        text += QStringLiteral("A. ") + q.optionA + QStringLiteral("\nB. ") + q.optionB + QStringLiteral("\nC. ") +
                q.optionC + QStringLiteral("\nD. ") + q.optionD;
    return text;
}

QString ResumeBankLine(int car)
{
    const VehicleClass* c = FindVehicleClass(car);
    return c ? c->bankLine : QString();
}

QString ResumePrompt(int car, int position)
{
    return ResumeBankLine(car) + QStringLiteral("\r上次进度：顺序练习到第 ") + QString::number(position) +
           QStringLiteral(" 题，是否继续上次的学习？");
}

QString SoundResource(int item, bool right)
{
    static const char* const voices[] = {"Child", "Chinese", "Yueyu", "English"};
    if (item < 1 || item > 4)
        return {};
    return QString::fromLatin1(voices[item - 1]) + (right ? QStringLiteral("_Right") : QStringLiteral("_Wrong"));
}

int FontSizeOfItem(const QString& itemText)
{
    QString t = itemText;
    const qsizetype at = t.indexOf(QStringLiteral(" px"));
    if (at < 0)
        return 0;
    t.remove(at, 3);
    bool ok = false;
    const int size = t.toInt(&ok);
    return ok ? size : 0;
}

Reveal RevealOnShow(bool answered, bool revealedByLearner, bool timedRun)
{
    Reveal r;
    r.keep = revealedByLearner && timedRun;
    r.answer = answered || r.keep;
    r.analysis = r.keep;
    return r;
}

int ResumeTarget(int lastAnswered, int count)
{
    if (lastAnswered < 1 || count < 1 || lastAnswered > count)
        return 1;
    return lastAnswered < count ? lastAnswered + 1 : count;
}

QString ModeWithCount(const QString& mode, int count)
{
    QString core = mode;
    if (core.startsWith(u'［') && core.endsWith(u'］'))
        core = core.mid(1, core.size() - 2);
    const QString size = QString::number(count) + QStringLiteral(" 题");
    return QStringLiteral("［") + (core.isEmpty() ? size : core + QStringLiteral(" · ") + size) + QStringLiteral("］");
}

QString EmptyChoiceHint()
{
    return QStringLiteral("这是多选题，还没有选择答案：先按 A–D（或 1–4）选出所有正确答案，再按“选好了”或 Enter 提交。");
}

QString NoQuestionsText()
{
    return QStringLiteral("没有符合条件的试题");
}

QString UnreadableQuestionText(int number, int code)
{
    QString why;
    switch (code & 0xff) {
    case 0:
        why = QStringLiteral("题库中找不到这道题。");
        break;
    case 5: // busy
    case 6: // locked
        why = QStringLiteral("题库文件正被其他程序占用，请稍后再选这道题。");
        break;
    case 11: // corrupt
    case 26: // not a database
        why = QStringLiteral("题库文件在这道题的位置已损坏。");
        break;
    default:
        why = QStringLiteral("读取题库时出错。");
        break;
    }
    return QStringLiteral("第 %1 题无法读取，不能作答。\n\n%2\n可以换到其他题继续练习。").arg(number).arg(why);
}

} // namespace practice
