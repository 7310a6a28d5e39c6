#include "StudyHistory.h"

#include "AHelper/IniHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "AHelper/VehicleClasses.h"

namespace progress {

namespace {

constexpr int kIntervals[] = {1, 2, 4, 8, 16, 32};
constexpr int kIntervalCount = static_cast<int>(std::size(kIntervals));

const QString kOptionKey = QStringLiteral("TwoRightRemoveWrong");

QString dayText(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

// The interval as SQL over the old run of right answers (SET sees the row before the update).
QString intervalAfterRightSql()
{
    QString sql = QStringLiteral("case min(Streak + 1, %1)").arg(kIntervalCount);
    for (int i = 0; i < kIntervalCount; ++i)
        sql += QStringLiteral(" when %1 then %2").arg(i + 1).arg(kIntervals[i]);
    return sql + QStringLiteral(" end");
}

} // namespace

QStringList HistorySchema()
{
    return {QStringLiteral("create table if not exists tb_StudyHistory (TableName TEXT NOT NULL, id INTEGER NOT NULL, "
                           "Seen INTEGER NOT NULL DEFAULT 0, RightCount INTEGER NOT NULL DEFAULT 0, "
                           "WrongCount INTEGER NOT NULL DEFAULT 0, Streak INTEGER NOT NULL DEFAULT 0, "
                           "LastAnswered TEXT, NextReview TEXT, PRIMARY KEY (TableName, id))"),
            QStringLiteral("create table if not exists tb_StudyDay (Day TEXT NOT NULL, TableName TEXT NOT NULL, "
                           "Answers INTEGER NOT NULL DEFAULT 0, RightCount INTEGER NOT NULL DEFAULT 0, "
                           "PRIMARY KEY (Day, TableName))"),
            QStringLiteral("create table if not exists tb_StudyState (TableName TEXT NOT NULL, State INTEGER NOT NULL, "
                           "Answers INTEGER NOT NULL DEFAULT 0, RightCount INTEGER NOT NULL DEFAULT 0, "
                           "PRIMARY KEY (TableName, State))")};
}

QStringList HistoryTables()
{
    return {kHistoryTable, kDayTable, kStateTable};
}

int ReviewInterval(int streak)
{
    if (streak <= 0)
        return kIntervals[0];
    return kIntervals[std::min(streak, kIntervalCount) - 1];
}

QString ReviewScheduleText()
{
    QStringList days;
    for (int streak = 1; streak == 1 || ReviewInterval(streak) != ReviewInterval(streak - 1); ++streak)
        days << QString::number(ReviewInterval(streak));
    return QStringLiteral("答对的题会在 %1 天后依次安排复习，答错的题第二天复习。").arg(days.join(u'、'));
}

QList<MarkStatement> AnswerStatements(const QuestionRef& q, bool right, const QDateTime& now)
{
    if (!IsChapterTable(q.table))
        return {};
    const int r = right ? 1 : 0;
    const QString today = dayText(now.date());
    QList<MarkStatement> list;
    for (const QString& create : HistorySchema())
        list << MarkStatement{create, {}};
    list << MarkStatement{QStringLiteral("insert or ignore into tb_StudyHistory (TableName, id) values (?, ?)"),
                          {q.table, q.id}};
    // The state the question was in, counted before its history moves on.
    const QString state = QStringLiteral("(select case when Seen = 0 then %1 else min(Streak, %2) end "
                                         "from tb_StudyHistory where TableName = ? and id = ?)")
                              .arg(kNeverAnswered)
                              .arg(kMaxRunState);
    list << MarkStatement{
        QStringLiteral("insert or ignore into tb_StudyState (TableName, State) values (?, %1)").arg(state),
        {q.table, q.table, q.id}};
    list << MarkStatement{QStringLiteral("update tb_StudyState set Answers = Answers + 1, RightCount = RightCount + ? "
                                         "where TableName = ? and State = %1")
                              .arg(state),
                          {r, q.table, q.table, q.id}};
    list << MarkStatement{
        QStringLiteral("update tb_StudyHistory set Seen = Seen + 1, RightCount = RightCount + ?, "
                       "WrongCount = WrongCount + ?, Streak = case when ? = 1 then Streak + 1 else 0 end, "
                       "NextReview = date(?, '+' || (case when ? = 1 then %1 else 1 end) || ' days'), "
                       "LastAnswered = ? where TableName = ? and id = ?")
            .arg(intervalAfterRightSql()),
        {r, 1 - r, r, today, r, now.toString(Qt::ISODate), q.table, q.id}};
    list << MarkStatement{QStringLiteral("insert or ignore into tb_StudyDay (Day, TableName) values (?, ?)"),
                          {today, q.table}};
    list << MarkStatement{QStringLiteral("update tb_StudyDay set Answers = Answers + 1, RightCount = RightCount + ? "
                                         "where Day = ? and TableName = ?"),
                          {r, today, q.table}};
    return list;
}

MarkStatement MasteryStatement(const QuestionRef& q)
{
    if (!IsChapterTable(q.table))
        return {};
    // The table name comes from the program's own list; the values are bound.
    return {JoinSql({QStringLiteral(" update ") + q.table, QStringLiteral(" set isWrong = 0 "),
                     QStringLiteral(" where id = ? and (select Streak from tb_StudyHistory "
                                    "where TableName = ? and id = ?) >= ? ")}),
            {q.id, q.table, q.id, kMasteryStreak}};
}

bool HistoryTablesExist()
{
    auto row =
        QueryTable(QStringLiteral("select count(*) as n from sqlite_master where type = 'table' and name in (?, ?, ?)"),
                   {kHistoryTable, kDayTable, kStateTable});
    return row->fieldAsInt(QStringLiteral("n")) == 3;
}

QList<LastAnswer> LastAnswersSince(const QDateTime& since)
{
    QList<LastAnswer> list;
    if (!HistoryTablesExist())
        return list;
    auto rows = QueryTable(QStringLiteral("select TableName, id, Streak, LastAnswered from tb_StudyHistory "
                                          "where Seen > 0 and LastAnswered is not null"));
    for (; !rows->eof(); rows->next()) {
        // Compared as times, not as texts: a time written with an offset still compares right.
        const QDateTime at = QDateTime::fromString(rows->fieldAsString(QStringLiteral("LastAnswered")), Qt::ISODate);
        if (since.isValid() && (!at.isValid() || at < since))
            continue;
        list << LastAnswer{{rows->fieldAsString(QStringLiteral("TableName")), rows->fieldAsInt(QStringLiteral("id"))},
                           rows->fieldAsInt(QStringLiteral("Streak")) > 0};
    }
    return list;
}

int StateOf(const QuestionHistory& h)
{
    if (h.seen == 0)
        return kNeverAnswered;
    return std::min(h.streak, kMaxRunState);
}

QStringList PoolTables(const QList<PoolQuestion>& pool)
{
    QStringList tables;
    for (const PoolQuestion& q : pool)
        if (tables.isEmpty() || tables.last() != q.ref.table)
            if (!tables.contains(q.ref.table))
                tables << q.ref.table;
    return tables;
}

QList<StateCount> LoadStateCounts(const QStringList& tables)
{
    QList<StateCount> list;
    if (tables.isEmpty() || !HistoryTablesExist())
        return list;
    QStringList marks;
    QVariantList params;
    for (const QString& t : tables) {
        marks << QStringLiteral("?");
        params << t;
    }
    auto rows = QueryTable(QStringLiteral("select TableName, State, Answers, RightCount from tb_StudyState "
                                          "where TableName in (%1)")
                               .arg(marks.join(QStringLiteral(", "))),
                           params);
    for (; !rows->eof(); rows->next())
        list << StateCount{rows->fieldAsString(QStringLiteral("TableName")), rows->fieldAsInt(QStringLiteral("State")),
                           rows->fieldAsInt(QStringLiteral("Answers")), rows->fieldAsInt(QStringLiteral("RightCount"))};
    return list;
}

namespace {

QuestionHistory readHistoryFields(const SQLiteTable& row)
{
    QuestionHistory h;
    h.seen = row.fieldAsInt(QStringLiteral("Seen"));
    h.right = row.fieldAsInt(QStringLiteral("RightCount"));
    h.wrong = row.fieldAsInt(QStringLiteral("WrongCount"));
    h.streak = row.fieldAsInt(QStringLiteral("Streak"));
    h.lastAnswered = QDateTime::fromString(row.fieldAsString(QStringLiteral("LastAnswered")), Qt::ISODate);
    h.nextReview = QDate::fromString(row.fieldAsString(QStringLiteral("NextReview")), Qt::ISODate);
    return h;
}

// The history joined to a class's question view; an older bank without the table joins nothing.
QString historySource()
{
    return HistoryTablesExist()
               ? kHistoryTable
               : QStringLiteral("(select '' as TableName, 0 as id, 0 as Seen, 0 as RightCount, 0 as WrongCount, "
                                "0 as Streak, null as LastAnswered, null as NextReview where 0)");
}

} // namespace

std::optional<QuestionHistory> ReadHistory(const QuestionRef& q)
{
    if (!HistoryTablesExist())
        return std::nullopt;
    auto row =
        QueryTable(QStringLiteral("select * from tb_StudyHistory where TableName = ? and id = ?"), {q.table, q.id});
    if (row->eof())
        return std::nullopt;
    return readHistoryFields(*row);
}

QList<PoolQuestion> LoadPool(int car)
{
    QList<PoolQuestion> pool;
    const VehicleClass* c = FindVehicleClass(car);
    if (!c)
        return pool;
    auto rows =
        QueryTable(QStringLiteral("select v.id as id, v.TableName as TableName, v.ChapterID as ChapterID, "
                                  "v.SpecialID as SpecialID, ifnull(h.Seen, 0) as Seen, "
                                  "ifnull(h.RightCount, 0) as RightCount, ifnull(h.WrongCount, 0) as WrongCount, "
                                  "ifnull(h.Streak, 0) as Streak, h.LastAnswered as LastAnswered, "
                                  "h.NextReview as NextReview from %1 v left join %2 h "
                                  "on h.TableName = v.TableName and h.id = v.id "
                                  "order by v.ChapterID asc, v.id asc")
                       .arg(c->testView, historySource()));
    pool.reserve(rows->rowCount());
    for (; !rows->eof(); rows->next()) {
        PoolQuestion q;
        q.ref = {rows->fieldAsString(QStringLiteral("TableName")), rows->fieldAsInt(QStringLiteral("id"))};
        q.chapterId = rows->fieldAsInt(QStringLiteral("ChapterID"));
        q.special = rows->fieldAsString(QStringLiteral("SpecialID"));
        q.history = readHistoryFields(*rows);
        pool << q;
    }
    return pool;
}

QList<QuestionRef> DueQuestions(int car, const QDate& today)
{
    QList<QuestionRef> list;
    const VehicleClass* c = FindVehicleClass(car);
    if (!c || !HistoryTablesExist())
        return list;
    auto rows = QueryTable(QStringLiteral("select v.id as id, v.TableName as TableName from %1 v "
                                          "join tb_StudyHistory h on h.TableName = v.TableName and h.id = v.id "
                                          "where h.NextReview <= ? "
                                          "order by h.NextReview asc, h.WrongCount desc, v.ChapterID asc, v.id asc")
                               .arg(c->testView),
                           {dayText(today)});
    for (; !rows->eof(); rows->next())
        list << QuestionRef{rows->fieldAsString(QStringLiteral("TableName")), rows->fieldAsInt(QStringLiteral("id"))};
    return list;
}

int DueCount(int car, const QDate& today)
{
    const VehicleClass* c = FindVehicleClass(car);
    if (!c || !HistoryTablesExist())
        return 0;
    auto row = QueryTable(QStringLiteral("select count(*) as n from %1 v join tb_StudyHistory h "
                                         "on h.TableName = v.TableName and h.id = v.id where h.NextReview <= ?")
                              .arg(c->testView),
                          {dayText(today)});
    return row->fieldAsInt(QStringLiteral("n"));
}

bool TwoRightRemovesWrong()
{
    return IniReadString(kIniSection, kOptionKey, QStringLiteral("1")) == u"1";
}

void SetTwoRightRemovesWrong(bool on)
{
    IniWriteString(kIniSection, kOptionKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

StudyEvents& StudyEvents::instance()
{
    static StudyEvents events;
    return events;
}

} // namespace progress
