#include "SelectionLogic.h"

#include "AHelper/DrvHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"

namespace selection {

int FirstCar(Subject subject)
{
    return ClassesOfSubject(static_cast<int>(subject)).first()->code;
}

QStringList CarItems(Subject subject)
{
    QStringList items;
    for (const VehicleClass* c : ClassesOfSubject(static_cast<int>(subject)))
        items << c->caption;
    return items;
}

int ChapterCount(Subject subject)
{
    return subject == Subject::One ? 6 : 7;
}

QStringList InitialChapterCaptions(Subject subject)
{
    if (subject == Subject::One)
        return {QStringLiteral("一、道路交通安全法律、法规和规章"),
                QStringLiteral("二、交通信号"),
                QStringLiteral("三、安全行车、文明驾驶基础知识"),
                QStringLiteral("四、机动车驾驶操作相关基础知识"),
                QStringLiteral("五、客车专用试题"),
                QStringLiteral("六、货车专用试题")};
    return {QStringLiteral("一、违法行为综合判断与案例分析"),          QStringLiteral("二、安全行车常识"),
            QStringLiteral("三、常见交通标志、标线和交警手势辨识"),    QStringLiteral("四、驾驶职业道德和文明驾驶常识"),
            QStringLiteral("五、恶劣气象和复杂道路条件下驾驶常识"),    QStringLiteral("六、紧急情况下避险常识"),
            QStringLiteral("七、交通事故救护及常见危险化学品处置常识")};
}

QList<int> OfferedChapters(int car)
{
    const VehicleClass* c = FindVehicleClass(car);
    return c ? c->chapters : QList<int>{};
}

QString ChapterList(const QList<int>& chapters)
{
    QStringList numbers;
    for (int n : chapters)
        numbers << QString::number(n);
    return numbers.join(u',');
}

QString OrderLine(Order order)
{
    return order == Order::Sequential ? QStringLiteral(" order by ChapterID asc, id asc ")
                                      : QStringLiteral(" order by random() ");
}

QString WholeBankOrderLine(Subject subject, Order order)
{
    if (order == Order::Random)
        return QStringLiteral(" order by Random() ");
    return subject == Subject::One ? QStringLiteral(" order by ChapterID asc, id  asc  ")
                                   : QStringLiteral(" order by ChapterID asc, id asc ");
}

QString RunSuffix(Kind kind, Order order)
{
    const QString kindText = kind == Kind::Chapter   ? QStringLiteral("章节练习")
                             : kind == Kind::Special ? QStringLiteral("专项练习")
                                                     : QStringLiteral("错题练习");
    const QString orderText = order == Order::Sequential ? QStringLiteral("顺序练习") : QStringLiteral("随机练习");
    return QStringLiteral("［") + kindText + QStringLiteral(" - ") + orderText + QStringLiteral("］");
}

QStringList ChapterQueryLines(const QString& testView, const QList<int>& chapters, Order order)
{
    return {QStringLiteral(" select id, TableName "), QStringLiteral(" from ") + testView,
            QStringLiteral(" where ChapterID in ( ") + ChapterList(chapters) + QStringLiteral(" ) "), OrderLine(order)};
}

TopicCondition TopicConditionFor(const QString& letters)
{
    TopicCondition condition;
    for (QChar letter : letters) {
        condition.text += QStringLiteral("or SpecialID like ? ");
        condition.params << QString(u'%' + QString(letter) + u'%');
    }
    // Drop the leading "or".
    condition.text = condition.text.mid(2);
    return condition;
}

QStringList SpecialQueryLines(Subject subject, const QString& testView, const TopicCondition& condition, Order order)
{
    QStringList lines = {QStringLiteral(" select id, TableName "), QStringLiteral(" from ") + testView};
    if (!condition.text.trimmed().isEmpty())
        lines << (subject == Subject::One ? QStringLiteral(" where  ") : QStringLiteral(" where ")) + condition.text;
    lines << OrderLine(order);
    return lines;
}

QStringList WrongQueryLines(const QString& testView, Order order)
{
    return {QStringLiteral(" select id, TableName "), QStringLiteral(" from ") + testView,
            QStringLiteral(" where isWrong = 1 "),
            order == Order::Sequential ? QStringLiteral(" order by WrongTimes desc ") : OrderLine(order)};
}

QStringList WrongCountLines(Subject subject)
{
    return {QStringLiteral(" select * "),
            subject == Subject::One ? QStringLiteral(" from  vb_StatWrong ") : QStringLiteral(" from vb_StatWrong "),
            QStringLiteral(" where id = ? ")};
}

QStringList TablesToClear(int car)
{
    const VehicleClass* c = FindVehicleClass(car);
    return c ? c->wrongTables : QStringList{};
}

QStringList TablesToReset(int car)
{
    const VehicleClass* c = FindVehicleClass(car);
    return c ? c->resetTables : QStringList{};
}

QString MarkedCountQuery(const QStringList& tables, bool wrongTimes)
{
    const QString condition = wrongTimes ? QStringLiteral(" where cast(ifnull(WrongTimes, 0) as integer) <> 0 ")
                                         : QStringLiteral(" where ifnull(trim(isWrong), '') not in ('', '0') ");
    QStringList parts;
    for (const QString& table : tables)
        parts << QStringLiteral(" select count(*) as n from ") + table + condition;
    if (parts.isEmpty())
        return QStringLiteral(" select 0 as Total ");
    return QStringLiteral(" select ifnull(sum(n), 0) as Total from ( ") + parts.join(QStringLiteral(" union all ")) +
           QStringLiteral(" ) ");
}

static QString subjectName(Subject subject)
{
    return subject == Subject::One ? QStringLiteral("科目一") : QStringLiteral("科目四");
}

QString ClearConfirmText(Subject subject, int count)
{
    return QStringLiteral("将清除%1的 %2 道错题标记，这些题将不再出现在错题练习中。\n是否继续？")
        .arg(subjectName(subject))
        .arg(count);
}

QString ResetConfirmText(Subject subject, int count)
{
    return QStringLiteral("将把%1中 %2 道题的累计做错次数清零。\n是否继续？").arg(subjectName(subject)).arg(count);
}

QString ClearedMessage(Subject subject)
{
    return subject == Subject::One ? QStringLiteral("清空科目一错题成功！") : QStringLiteral("清空科目四错题成功！");
}

QString ResetMessage(Subject subject)
{
    return subject == Subject::One ? QStringLiteral("清空科目一累计错误次数成功！")
                                   : QStringLiteral("清空科目四累计错误次数成功！");
}

QString NoTopicMessage()
{
    return QStringLiteral("请先勾选至少一个专项，再开始练习。\n"
                          "要练习全部试题，请用左侧导航栏里的“顺序练习”或“随机练习”。");
}

RunQuery BuildRunQuery(const RunRequest& request)
{
    const VehicleClass* c = FindVehicleClass(request.car);
    if (!c)
        return {};
    const QString& view = c->testView;
    switch (request.filter) {
    case RunRequest::Filter::StartUp:
        return {JoinSql({QStringLiteral(" select id, TableName "), QStringLiteral(" from ") + view,
                         QStringLiteral(" order by ChapterID asc, id asc  ")}),
                {}};
    case RunRequest::Filter::WholeBank:
        return {JoinSql({QStringLiteral(" select id, TableName "), QStringLiteral(" from ") + view,
                         WholeBankOrderLine(request.subject, request.order)}),
                {}};
    case RunRequest::Filter::Chapters:
        return {JoinSql(ChapterQueryLines(view, request.chapters, request.order)), {}};
    case RunRequest::Filter::Topics: {
        const TopicCondition condition = TopicConditionFor(request.topics);
        return {JoinSql(SpecialQueryLines(request.subject, view, condition, request.order)), condition.params};
    }
    case RunRequest::Filter::Wrong:
        return {JoinSql(WrongQueryLines(view, request.order)), {}};
    case RunRequest::Filter::List:
        break;
    }
    return {};
}

} // namespace selection
