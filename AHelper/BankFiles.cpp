#include "BankFiles.h"

#include "AHelper/IniHelper.h"
#include "AHelper/Sqlite/BankHandle.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "AHelper/VehicleClasses.h"
#include "bankkey.h"
#include "progress/ProgressTransfer.h"
#include "progress/StudyHistory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <fcntl.h>
#include <functional>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace bankfiles {

namespace {

constexpr int kKeptCopies = 10;

QString utf8(const unsigned char* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Whether a journal beside a bank holds a write that was never finished: the engine starts such a
// journal with its magic number and zeroes that header once the write is done (the program's own
// connection keeps its journal between writes that way).
bool journalHoldsAWrite(const QString& journal)
{
    QFile f(journal);
    static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    return f.open(QIODevice::ReadOnly) && f.read(magic.size()) == magic;
}

// A keyed connection of our own, closed whatever happens.
class Db
{
public:
    ~Db()
    {
        if (m_db)
            sqlite3_close(m_db);
    }
    bool open(const QString& path, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK)
            return false;
        sqlite3_busy_timeout(m_db, 3000);
        return KeyBankConnection(m_db) == SQLITE_OK;
    }
    sqlite3* get() const { return m_db; }
    QString error() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"); }

private:
    sqlite3* m_db = nullptr;
};

// A prepared statement, finalized whatever happens.
class Stmt
{
public:
    Stmt(sqlite3* db, const QString& sql)
    {
        const QByteArray text = sql.toUtf8();
        sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &m_stmt, nullptr);
    }
    ~Stmt() { sqlite3_finalize(m_stmt); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    explicit operator bool() const { return m_stmt != nullptr; }
    sqlite3_stmt* get() const { return m_stmt; }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    void reset()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

QSet<QString> tablesOf(sqlite3* db)
{
    QSet<QString> names;
    Stmt stmt(db, QStringLiteral("select name from sqlite_master where type = 'table'"));
    while (stmt.step() == SQLITE_ROW)
        names.insert(utf8(sqlite3_column_text(stmt.get(), 0)));
    return names;
}

QStringList columnsOf(sqlite3* db, const QString& table)
{
    QStringList columns;
    Stmt stmt(db, QStringLiteral("pragma table_info(%1)").arg(table));
    while (stmt.step() == SQLITE_ROW)
        columns << utf8(sqlite3_column_text(stmt.get(), 1));
    return columns;
}

// Opens an old bank for reading; the reason in `error` when it cannot be read at all.
bool openOld(Db& db, const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.size() == 0) {
        *error = QStringLiteral("题库文件是空的（0 字节）：%1").arg(path);
        return false;
    }
    if (!db.open(path, SQLITE_OPEN_READONLY)) {
        *error = QStringLiteral("题库文件无法打开：%1：%2").arg(path, db.error());
        return false;
    }
    const int rc = sqlite3_exec(db.get(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_NOTADB) {
        *error = DescribeUnreadableBank(path);
        return false;
    }
    if (rc != SQLITE_OK) {
        *error = QStringLiteral("题库文件已损坏，无法读取：%1：%2").arg(path, db.error());
        return false;
    }
    return true;
}

// The marks of one chapter table. A scan that stops at a damaged page falls back to reading the
// questions one by one, so only those on the damaged pages are lost.
void carryMarks(sqlite3* old, sqlite3* target, const QString& table, CarryReport* report)
{
    Stmt update(target, QStringLiteral("update %1 set isWrong = ?, WrongTimes = ? where id = ?").arg(table));
    if (!update) {
        report->error = QStringLiteral("%1：%2").arg(table, QString::fromUtf8(sqlite3_errmsg(target)));
        return;
    }
    QSet<int> done;
    auto apply = [&](int id, int isWrong, int wrongTimes) {
        done.insert(id);
        if (isWrong == 0 && wrongTimes == 0)
            return;
        sqlite3_bind_int(update.get(), 1, isWrong);
        sqlite3_bind_int(update.get(), 2, wrongTimes);
        sqlite3_bind_int(update.get(), 3, id);
        if (update.step() != SQLITE_DONE && report->error.isEmpty())
            report->error = QStringLiteral("%1：%2").arg(table, QString::fromUtf8(sqlite3_errmsg(target)));
        report->questions += sqlite3_changes(target);
        update.reset();
    };

    Stmt scan(
        old, QStringLiteral("select id, isWrong, WrongTimes from %1 where isWrong <> 0 or WrongTimes <> 0").arg(table));
    int rc = scan.step();
    while (rc == SQLITE_ROW) {
        apply(sqlite3_column_int(scan.get(), 0), sqlite3_column_int(scan.get(), 1), sqlite3_column_int(scan.get(), 2));
        rc = scan.step();
    }
    if (rc == SQLITE_DONE) {
        ++report->tablesRead;
        return;
    }
    sqlite3_reset(scan.get());

    // Question by question, for every question the new bank has.
    QList<int> ids;
    {
        Stmt list(target, QStringLiteral("select id from %1").arg(table));
        while (list.step() == SQLITE_ROW)
            ids << sqlite3_column_int(list.get(), 0);
    }
    Stmt one(old, QStringLiteral("select isWrong, WrongTimes from %1 where id = ?").arg(table));
    int lost = 0, read = 0;
    for (int id : std::as_const(ids)) {
        if (done.contains(id))
            continue;
        sqlite3_bind_int(one.get(), 1, id);
        const int step = one.step();
        if (step == SQLITE_ROW) {
            ++read;
            apply(id, sqlite3_column_int(one.get(), 0), sqlite3_column_int(one.get(), 1));
        } else if (step == SQLITE_DONE) {
            ++read;
        } else {
            ++lost;
        }
        one.reset();
    }
    if (read == 0 && done.isEmpty())
        report->unreadable << QStringLiteral("%1（整张表无法读取）").arg(table);
    else
        report->unreadable << QStringLiteral("%1（%2 道题的记录无法读取）").arg(table).arg(lost);
}

// Every row of a table that is all the learner's. The rows read before a damaged page are kept.
void carryRows(sqlite3* old, sqlite3* target, const QString& table, CarryReport* report)
{
    if (!tablesOf(target).contains(table)) {
        Stmt def(old, QStringLiteral("select sql from sqlite_master where type = 'table' and name = ?"));
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(def.get(), 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        if (def.step() != SQLITE_ROW ||
            sqlite3_exec(target, reinterpret_cast<const char*>(sqlite3_column_text(def.get(), 0)), nullptr, nullptr,
                         nullptr) != SQLITE_OK) {
            report->error = QStringLiteral("%1：%2").arg(table, QString::fromUtf8(sqlite3_errmsg(target)));
            return;
        }
    }
    const QStringList targetColumns = columnsOf(target, table);
    QStringList columns;
    for (const QString& c : columnsOf(old, table))
        if (targetColumns.contains(c, Qt::CaseInsensitive))
            columns << c;
    if (columns.isEmpty()) {
        report->unreadable << QStringLiteral("%1（整张表无法读取）").arg(table);
        return;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString list = columns.join(QStringLiteral(", "));
    Stmt insert(
        target,
        QStringLiteral("insert or ignore into %1 (%2) values (%3)").arg(table, list, marks.join(QStringLiteral(", "))));
    Stmt scan(old, QStringLiteral("select %1 from %2 order by rowid").arg(list, table));
    int rc = scan.step(), read = 0;
    while (rc == SQLITE_ROW) {
        for (int i = 0; i < columns.size(); ++i)
            sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(scan.get(), i));
        if (insert.step() != SQLITE_DONE && report->error.isEmpty())
            report->error = QStringLiteral("%1：%2").arg(table, QString::fromUtf8(sqlite3_errmsg(target)));
        const int added = sqlite3_changes(target);
        report->rows += added;
        if (table == u"tb_ExamRecord")
            report->examRecords += added;
        insert.reset();
        ++read;
        rc = scan.step();
    }
    if (rc == SQLITE_DONE)
        ++report->tablesRead;
    else if (read == 0)
        report->unreadable << QStringLiteral("%1（整张表无法读取）").arg(table);
    else
        report->unreadable << QStringLiteral("%1（读到第 %2 行后无法读取）").arg(table).arg(read);
}

} // namespace

BankCheck CheckBank(const QString& path, bool quick)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {BankState::Missing, QStringLiteral("找不到题库文件：%1").arg(path)};
    if (info.size() == 0)
        return {BankState::Empty, QStringLiteral("题库文件是空的（0 字节）：%1").arg(path)};
    Db db;
    if (!db.open(path, SQLITE_OPEN_READONLY))
        return {BankState::Undecryptable, QStringLiteral("题库文件无法打开：%1：%2").arg(path, db.error())};
    int rc = sqlite3_exec(db.get(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    // A program writing without pause can keep a reader out, or show it a journal for an instant
    // that looks unfinished: neither is damage. Look again a few times.
    for (int again = 0; again < 5 && (rc == SQLITE_BUSY || (rc & 0xff) == SQLITE_READONLY); ++again) {
        ::usleep(50000);
        rc = sqlite3_exec(db.get(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_BUSY || (rc & 0xff) == SQLITE_READONLY)
        return {BankState::Busy, QStringLiteral("题库文件正被其他程序占用，请稍后再试：%1").arg(path)};
    if (rc == SQLITE_NOTADB) {
        const QString message = DescribeUnreadableBank(path);
        return {message.startsWith(u"题库文件已损坏") ? BankState::Damaged : BankState::Undecryptable, message};
    }
    if (rc != SQLITE_OK)
        return {BankState::Damaged, QStringLiteral("题库文件已损坏，无法读取：%1").arg(path)};
    const QSet<QString> tables = tablesOf(db.get());
    bool chapters = false;
    for (const QString& t : ChapterTables())
        chapters = chapters || tables.contains(t);
    const bool views = [&] {
        Stmt stmt(db.get(), QStringLiteral("select count(*) from sqlite_master where type = 'view' and name = "
                                           "'vb_StatCar'"));
        return stmt.step() == SQLITE_ROW && sqlite3_column_int(stmt.get(), 0) > 0;
    }();
    if (!chapters || !views)
        return {BankState::Foreign, QStringLiteral("这个文件不是本程序的题库（其中没有题库的表）：%1").arg(path)};
    if (quick) {
        Stmt check(db.get(), QStringLiteral("pragma quick_check"));
        if (check.step() != SQLITE_ROW || utf8(sqlite3_column_text(check.get(), 0)) != u"ok")
            return {BankState::FailsCheck, QStringLiteral("题库文件已损坏（完整性检查未通过）：%1").arg(path)};
    }
    return {};
}

StartReport CheckStart()
{
    StartReport report;
    const QString bank = AppFilePath(kBankFile);
    // A program that stopped in the middle of a write (a crash, a power cut) left its journal:
    // the bank is whole once that write is rolled back.
    const Recovery recovery = RecoverInterruptedWrite(bank);
    if (recovery.needed && !recovery.done) {
        report.bankUsable = false;
        report.bankMessage = recovery.error;
        return report;
    }
    const BankCheck check = CheckBank(bank, false);
    if (check.state != BankState::Ok) {
        report.bankUsable = false;
        report.bankMessage = check.message;
        return report;
    }
    const QString folder = QFileInfo(bank).absolutePath();
    // The engine writes a journal beside the bank for every change: a read-only folder stops
    // every write as surely as a read-only file.
    if (::access(QFile::encodeName(bank).constData(), W_OK) != 0)
        report.warnings << QStringLiteral("题库文件是只读的，答题记录（错题标记和做错次数）将无法保存：%1").arg(bank);
    else if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        report.warnings << QStringLiteral("Data 文件夹是只读的，答题记录和设置将无法保存：%1").arg(folder);
    const QString ini = AppFilePath(kIniFile);
    if (IniUnreadable())
        report.warnings << QStringLiteral("设置文件无法读取，本次使用默认设置：%1").arg(IniLastPath());
    else if (QFileInfo::exists(ini) && ::access(QFile::encodeName(ini).constData(), W_OK) != 0 &&
             ::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        report.warnings << QStringLiteral("设置文件是只读的，更改的设置将无法保存：%1").arg(ini);
    return report;
}

const QList<LearnerTable>& LearnerTables()
{
    static const QList<LearnerTable> tables = [] {
        QList<LearnerTable> list;
        for (const QString& t : ChapterTables())
            list << LearnerTable{t, LearnerTable::Kind::Marks};
        list << LearnerTable{QStringLiteral("tb_ExamRecord"), LearnerTable::Kind::Rows};
        // The history of every question, the answers per day, the answers per question state.
        for (const QString& t : progress::HistoryTables())
            list << LearnerTable{t, LearnerTable::Kind::Rows};
        // Which exported progress files were merged in already.
        list << LearnerTable{progress::kImportTable, LearnerTable::Kind::Rows};
        return list;
    }();
    return tables;
}

QString CarryReport::describe() const
{
    if (!oldReadable)
        return QStringLiteral("旧题库无法读取，学习记录没有转入：%1").arg(error);
    QString text = QStringLiteral("已转入 %1 道题的错题记录、%2 条考试等学习记录。").arg(questions).arg(rows);
    if (!unreadable.isEmpty())
        text += QStringLiteral("以下表无法完整读取，其中的记录已丢失：%1。").arg(unreadable.join(QStringLiteral("、")));
    if (!error.isEmpty())
        text += QStringLiteral("写入新题库时出错：%1").arg(error);
    return text;
}

CarryReport CarryLearnerDataInto(sqlite3* newBank, const QString& oldBank)
{
    if (!QFileInfo::exists(oldBank)) {
        // Nothing to carry and nothing lost.
        CarryReport report;
        report.oldReadable = true;
        return report;
    }
    Db old;
    CarryReport report;
    if (!openOld(old, oldBank, &report.error))
        return report;
    return CarryLearnerDataInto(newBank, old.get());
}

CarryReport CarryLearnerDataInto(sqlite3* newBank, sqlite3* oldBank)
{
    CarryReport report;
    report.oldReadable = true;
    sqlite3* const old = oldBank;
    const QSet<QString> oldTables = tablesOf(old);
    const QSet<QString> newTables = tablesOf(newBank);
    for (const LearnerTable& t : LearnerTables()) {
        if (!oldTables.contains(t.name))
            continue;
        if (t.kind == LearnerTable::Kind::Marks) {
            // A chapter the new bank no longer has takes its questions' marks with it.
            if (newTables.contains(t.name))
                carryMarks(old, newBank, t.name, &report);
        } else {
            carryRows(old, newBank, t.name, &report);
        }
    }
    return report;
}

namespace {

CarryReport carryInto(const QString& newBank, const std::function<CarryReport(sqlite3*)>& carry)
{
    Db target;
    if (!QFileInfo::exists(newBank) || !target.open(newBank, SQLITE_OPEN_READWRITE) ||
        sqlite3_exec(target.get(), "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK) {
        CarryReport report;
        report.oldReadable = true;
        report.error = QStringLiteral("新题库无法写入：%1：%2").arg(newBank, target.error());
        return report;
    }
    CarryReport report = carry(target.get());
    const bool ok = report.oldReadable && report.error.isEmpty();
    if (!ok || sqlite3_exec(target.get(), "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (ok)
            report.error = QStringLiteral("新题库无法写入：%1：%2").arg(newBank, target.error());
        sqlite3_exec(target.get(), "rollback", nullptr, nullptr, nullptr);
    }
    return report;
}

} // namespace

CarryReport CarryLearnerDataReport(const QString& oldBank, const QString& newBank)
{
    return carryInto(newBank, [&](sqlite3* target) { return CarryLearnerDataInto(target, oldBank); });
}

bool CarryLearnerData(const QString& oldBank, const QString& newBank, QString* report)
{
    const CarryReport carried = CarryLearnerDataReport(oldBank, newBank);
    if (report)
        *report = carried.describe();
    return carried.oldReadable && carried.error.isEmpty();
}

QString BackupFolderOf(const QString& bank)
{
    return QFileInfo(bank).absolutePath() + QStringLiteral("/Backup");
}

QString NewBackupName(const QString& folder)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QDir dir(folder);
    QString name = QStringLiteral("Data-%1.dll").arg(stamp);
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("Data-%1-%2.dll").arg(stamp).arg(n);
    return dir.filePath(name);
}

void PruneBackups(const QString& folder)
{
    QDir dir(folder);
    // The names sort by time: the stamp's digits, then the tie-breaking number.
    const QStringList copies = dir.entryList({QStringLiteral("Data-*.dll")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = kKeptCopies; i < copies.size(); ++i) {
        dir.remove(copies[i]);
        dir.remove(copies[i] + QStringLiteral("-journal"));
    }
}

namespace {

// Copies the bank's bytes through the engine's own open file. Opening and closing the file any
// other way in this process would drop every lock the process holds on it (POSIX record locks
// belong to the process and go with the first close), and with them a rebuild's write lock.
bool copyThroughEngine(sqlite3* db, const QString& target)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return false;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (sqlite3_int64 offset = 0; offset < size; offset += chunk.size()) {
        const int n = static_cast<int>(qMin<sqlite3_int64>(chunk.size(), size - offset));
        if (file->pMethods->xRead(file, chunk.data(), n, offset) != SQLITE_OK || out.write(chunk.constData(), n) != n)
            return false;
    }
    return out.flush();
}

} // namespace

QString BackupBankFile(const QString& bank, QString* error)
{
    const QString folder = BackupFolderOf(bank);
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("无法建立备份文件夹：%1").arg(folder);
        return {};
    }
    const QString copy = NewBackupName(folder);
    // A read transaction keeps other programs from writing while the bytes are copied; a bank
    // that cannot be read is copied as it is.
    Db reader;
    bool ok = false;
    if (reader.open(bank, SQLITE_OPEN_READONLY)) {
        sqlite3_exec(reader.get(), "begin", nullptr, nullptr, nullptr);
        sqlite3_exec(reader.get(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        ok = copyThroughEngine(reader.get(), copy);
    }
    if (!ok) {
        QFile::remove(copy);
        ok = QFile::copy(bank, copy);
    }
    // A journal left by a program that stopped mid-write belongs with the file it would restore.
    const QString journal = bank + QStringLiteral("-journal");
    if (ok && journalHoldsAWrite(journal))
        ok = QFile::copy(journal, copy + QStringLiteral("-journal"));
    if (!ok) {
        QFile::remove(copy);
        if (error)
            *error = QStringLiteral("题库无法复制到备份文件夹：%1").arg(copy);
        return {};
    }
    PruneBackups(folder);
    return copy;
}

Recovery RecoverInterruptedWrite(const QString& bank)
{
    Recovery result;
    const QFileInfo journal(bank + QStringLiteral("-journal"));
    if (!journal.exists() || journal.size() == 0 || !QFileInfo::exists(bank) ||
        !journalHoldsAWrite(journal.filePath()))
        return result;
    // The engine itself tells a hot journal: a read-only connection cannot roll it back.
    {
        Db probe;
        if (!probe.open(bank, SQLITE_OPEN_READONLY))
            return result;
        sqlite3_exec(probe.get(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        if (sqlite3_extended_errcode(probe.get()) != SQLITE_READONLY_ROLLBACK)
            return result;
    }
    result.needed = true;
    QString error;
    result.backup = BackupBankFile(bank, &error);
    if (result.backup.isEmpty()) {
        result.error = QStringLiteral("题库上次写入时程序意外中止，需要先备份再恢复，但无法备份：%1").arg(error);
        return result;
    }
    Db writer;
    if (!writer.open(bank, SQLITE_OPEN_READWRITE) ||
        sqlite3_exec(writer.get(), "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const int code = writer.get() ? sqlite3_errcode(writer.get()) : SQLITE_CANTOPEN;
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            result.error = DescribeUnreadableBank(bank);
        else
            result.error =
                QStringLiteral("题库上次写入时程序意外中止，需要恢复，但题库文件或所在文件夹无法写入：%1：%2\n"
                               "（题库和未完成的写入已备份为 %3）")
                    .arg(bank, writer.error(), result.backup);
        return result;
    }
    result.done = true;
    return result;
}

bool ReplaceBankFile(const QString& fresh, const QString& bank, QString* error)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = bank + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !QFile::remove(companion)) {
            if (error)
                *error = QStringLiteral("无法删除旧题库留下的文件：%1").arg(companion);
            return false;
        }
    }
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(bank).constData()) != 0) {
        if (error)
            *error = QStringLiteral("无法替换题库文件：%1").arg(bank);
        return false;
    }
    // The rename itself reaches the disk before anyone relies on the new file.
    const int dir = ::open(QFile::encodeName(QFileInfo(bank).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

BankWriteLock::~BankWriteLock()
{
    release();
}

void BankWriteLock::release()
{
    if (!m_db)
        return;
    sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool BankWriteLock::acquire(const QString& bank, int waitMs, QString* error)
{
    release();
    m_waited = false;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        release();
        return false;
    };
    auto open = [&](int flags) {
        if (m_db) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
        return sqlite3_open_v2(QFile::encodeName(bank).constData(), &m_db, flags, nullptr) == SQLITE_OK &&
               KeyBankConnection(m_db) == SQLITE_OK;
    };
    if (!open(SQLITE_OPEN_READWRITE)) {
        // Read-only for us is read-only for every program of this user: nothing can change it.
        if (!open(SQLITE_OPEN_READONLY))
            return fail(QStringLiteral("题库文件无法打开：%1").arg(bank));
        sqlite3_busy_timeout(m_db, waitMs);
        return sqlite3_exec(m_db, "begin; select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK
                   ? true
                   : fail(QStringLiteral("题库文件无法读取：%1").arg(bank));
    }
    sqlite3_busy_timeout(m_db, 0);
    int rc = sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr);
    if (rc == SQLITE_BUSY) {
        m_waited = true;
        sqlite3_busy_timeout(m_db, waitMs);
        rc = sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_BUSY)
        return fail(QStringLiteral("题库正被另一个程序写入，等待 %1 秒后仍未结束：%2").arg(waitMs / 1000).arg(bank));
    if (rc != SQLITE_OK) {
        // A bank whose folder refuses the journal can still be read: nobody can write to it either.
        const int code = sqlite3_errcode(m_db);
        if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN) {
            sqlite3_busy_timeout(m_db, waitMs);
            if (sqlite3_exec(m_db, "begin; select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
                return true;
        }
        // Nobody can write to a file that cannot be read either: there is nothing to hold, and
        // judging it is the caller's business.
        release();
        return true;
    }
    return true;
}

} // namespace bankfiles
