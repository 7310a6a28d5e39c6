#include "BankWriter.h"

#include "AHelper/BankFiles.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/PictureBytes.h"
#include "BankSources.h"
#include "ChangeReplay.h"
#include "bankkey.h"
#include "exam/ExamRecord.h"
#include "pictures/PicturePainter.h"
#include "practice/QuestionRules.h"
#include "progress/StudyHistory.h"
#include "speech/Pinyin.h"
#include "speech/Readings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cstdio>
#include <sqlcipher/sqlite3.h>

namespace bankbuilder {

namespace {

const auto kTransient = reinterpret_cast<sqlite3_destructor_type>(-1);

class Db
{
public:
    ~Db() { close(); }
    bool open(const QString& path, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK)
            return false;
        return sqlite3_key(m_db, kBankKey, static_cast<int>(sizeof(kBankKey) - 1)) == SQLITE_OK;
    }
    void close()
    {
        if (m_db)
            sqlite3_close(m_db);
        m_db = nullptr;
    }
    bool exec(const QString& sql, QString* error)
    {
        char* message = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
            return true;
        *error = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
        sqlite3_free(message);
        return false;
    }
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr);
        return stmt;
    }
    QString lastError() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }
    sqlite3* get() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

void bindText(sqlite3_stmt* stmt, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()), kTransient);
}

QString schemaSql(const BankSources& s)
{
    QStringList sql;
    for (const Chapter& c : s.chapters)
        sql << QStringLiteral("create table %1 (id INTEGER PRIMARY KEY, ChapterID INTEGER, SpecialID TEXT, "
                              "Question TEXT, OptionA TEXT, OptionB TEXT, OptionC TEXT, OptionD TEXT, Answer TEXT, "
                              "Analysis TEXT, PicName TEXT, isWrong INTEGER NOT NULL DEFAULT 0, "
                              "WrongTimes INTEGER NOT NULL DEFAULT 0, TableName TEXT)")
                   .arg(c.table);
    for (const char* pic : {"tb_km1_pic", "tb_km4_pic"})
        sql << QStringLiteral("create table %1 (PicName TEXT PRIMARY KEY, Pic BLOB)").arg(QLatin1String(pic));
    for (const QString& guide : ::GuideTables())
        sql << QStringLiteral("create table %1 (id INTEGER PRIMARY KEY, Title TEXT, Content TEXT)").arg(guide);
    for (const char* staging : {"Temp_Test_Km1", "Temp_Test_Km4"})
        sql << QStringLiteral("create table %1 (ChapterID INTEGER, SpecialID TEXT, Question TEXT, PicName TEXT, "
                              "OptionA TEXT, OptionB TEXT, OptionC TEXT, OptionD TEXT, Answer TEXT, Analysis TEXT, "
                              "isWrong INTEGER DEFAULT 0, WrongTimes INTEGER DEFAULT 0)")
                   .arg(QLatin1String(staging));
    for (const char* staging : {"tb_Pic_Km1", "tb_Pic_Km4"})
        sql << QStringLiteral("create table %1 (id INTEGER PRIMARY KEY, PicName TEXT, Pic BLOB)")
                   .arg(QLatin1String(staging));
    sql << QStringLiteral("create table tb_Chapter (TableName TEXT PRIMARY KEY, Subject INTEGER, ChapterID INTEGER, "
                          "Title TEXT)");
    sql << QStringLiteral("create table tb_Special (id INTEGER PRIMARY KEY, Letter TEXT, Name TEXT)");
    sql << QStringLiteral("create table tb_BankInfo (Key TEXT PRIMARY KEY, Value TEXT)");
    sql << exam::ExamRecordSchema();
    sql << progress::HistorySchema();
    sql << speech::ReadingSchema();
    sql << PictureDescriptionSchema();
    return sql.join(QStringLiteral(";\n")) + u';';
}

// The pinyin of every question and option, for reading them aloud with a voice that takes pinyin.
void storeReadings(Db& db, const BankSources& s)
{
    const speech::PinyinTable& pinyin = speech::SharedPinyinTable();
    if (pinyin.characterCount() == 0)
        std::fprintf(stderr,
                     "bankbuilder: %s is missing (package unicode-data): the readings hold no Chinese "
                     "characters\n",
                     qPrintable(speech::kUnihanReadings));
    sqlite3_stmt* stmt = db.prepare(speech::ReadingInsertSql());
    for (auto it = s.questions.cbegin(); it != s.questions.cend(); ++it) {
        const Chapter* c = s.chapter(it.key());
        for (const Question& q : it.value()) {
            const bool trueFalse = question::KindOf(q.specialId, q.answer) == question::Kind::TrueFalse;
            const QStringList options =
                trueFalse ? QStringList{} : QStringList{q.optionA, q.optionB, q.optionC, q.optionD};
            const QString fields[] = {c->table,
                                      {},
                                      pinyin.toPinyin(q.question),
                                      options.isEmpty() ? QString() : pinyin.toPinyin(q.optionA),
                                      options.isEmpty() ? QString() : pinyin.toPinyin(q.optionB),
                                      options.isEmpty() ? QString() : pinyin.toPinyin(q.optionC),
                                      options.isEmpty() ? QString() : pinyin.toPinyin(q.optionD),
                                      speech::ReadingSource(q.question, options)};
            for (int i = 0; i < 8; ++i)
                if (i == 1)
                    sqlite3_bind_int(stmt, 2, q.id);
                else
                    bindText(stmt, i + 1, fields[i]);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
}

bool insertContent(Db& db, const BankSources& s, const PictureRenderer& render, QStringList* errors)
{
    sqlite3_stmt* stmt = db.prepare(QStringLiteral("insert into tb_Chapter values (?, ?, ?, ?)"));
    for (const Chapter& c : s.chapters) {
        bindText(stmt, 1, c.table);
        sqlite3_bind_int(stmt, 2, c.subject);
        sqlite3_bind_int(stmt, 3, c.chapterId);
        bindText(stmt, 4, c.title);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);

    stmt = db.prepare(QStringLiteral("insert into tb_Special values (?, ?, ?)"));
    int index = 0;
    for (const auto& [letter, name] : Topics()) {
        sqlite3_bind_int(stmt, 1, ++index);
        bindText(stmt, 2, QString(letter));
        bindText(stmt, 3, name);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);

    for (auto it = s.questions.cbegin(); it != s.questions.cend(); ++it) {
        const Chapter* c = s.chapter(it.key());
        stmt = db.prepare(QStringLiteral("insert into %1 (id, ChapterID, SpecialID, Question, OptionA, OptionB, "
                                         "OptionC, OptionD, Answer, Analysis, PicName, TableName) "
                                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(c->table));
        for (const Question& q : it.value()) {
            sqlite3_bind_int(stmt, 1, q.id);
            sqlite3_bind_int(stmt, 2, c->chapterId);
            const QString fields[] = {q.specialId, q.question, q.optionA,  q.optionB, q.optionC,
                                      q.optionD,   q.answer,   q.analysis, q.picName, c->table};
            for (int i = 0; i < 10; ++i)
                bindText(stmt, 3 + i, fields[i]);
            if (sqlite3_step(stmt) != SQLITE_DONE)
                *errors << QStringLiteral("%1:%2: cannot be stored: %3").arg(q.file).arg(q.line).arg(db.lastError());
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    }

    storeReadings(db, s);

    sqlite3_stmt* described = db.prepare(PictureDescriptionInsertSql());
    for (auto it = s.pictures.cbegin(); it != s.pictures.cend(); ++it) {
        stmt = db.prepare(QStringLiteral("insert into %1 (PicName, Pic) values (?, ?)").arg(it.key()));
        for (const Picture& p : it.value()) {
            QString error;
            QByteArray bytes;
            if (p.drawing.startsWith(QStringLiteral("file:"))) {
                QFile file(p.drawing.mid(5));
                if (file.open(QIODevice::ReadOnly))
                    bytes = file.readAll();
                else
                    error = QStringLiteral("cannot read %1").arg(file.fileName());
            } else {
                bytes = render(p.name, p.drawing, &error);
            }
            if (bytes.isEmpty()) {
                *errors << QStringLiteral("%1:%2: %3").arg(p.file).arg(p.line).arg(error);
                continue;
            }
            bindText(stmt, 1, p.name);
            sqlite3_bind_blob(stmt, 2, bytes.constData(), static_cast<int>(bytes.size()), kTransient);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
            // What the drawing shows, for screen readers; a picture read from a file has no line.
            const QString description = bankpictures::describeDrawing(p.drawing);
            if (!description.isEmpty()) {
                const QString fields[] = {it.key(), p.name, PictureDigest(bytes), description};
                for (int i = 0; i < 4; ++i)
                    bindText(described, i + 1, fields[i]);
                sqlite3_step(described);
                sqlite3_reset(described);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_finalize(described);

    for (auto it = s.guides.cbegin(); it != s.guides.cend(); ++it) {
        stmt = db.prepare(QStringLiteral("insert into %1 (id, Title, Content) values (?, ?, ?)").arg(it.key()));
        for (const Article& a : it.value()) {
            sqlite3_bind_int(stmt, 1, a.id);
            bindText(stmt, 2, a.title);
            bindText(stmt, 3, a.content);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    }
    return errors->isEmpty();
}

QByteArray storedDigest(const QString& path)
{
    Db db;
    if (!QFileInfo::exists(path) || !db.open(path, SQLITE_OPEN_READONLY))
        return {};
    sqlite3_stmt* stmt = db.prepare(QStringLiteral("select Value from tb_BankInfo where Key = 'digest'"));
    QByteArray digest;
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        digest = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return digest;
}

} // namespace

void CheckPictureDrawings(const BankSources& sources, QStringList* errors)
{
    for (const QList<Picture>& list : sources.pictures) {
        for (const Picture& p : list) {
            const bool gif = p.name.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
            if (p.drawing.startsWith(QStringLiteral("file:"))) {
                if (!QFileInfo::exists(p.drawing.mid(5)))
                    *errors
                        << QStringLiteral("%1:%2: no picture file %3").arg(p.file).arg(p.line).arg(p.drawing.mid(5));
                continue;
            }
            const bool known = gif ? bankpictures::isAnimDrawing(p.drawing) : bankpictures::isStillDrawing(p.drawing);
            if (!known || (!gif && !p.name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)))
                *errors << QStringLiteral("%1:%2: \"%3\" is not a known %4 drawing for %5")
                               .arg(p.file)
                               .arg(p.line)
                               .arg(p.drawing, gif ? QStringLiteral("animation") : QStringLiteral("still picture"),
                                    p.name);
        }
    }
}

PictureRenderer PainterRenderer()
{
    return [](const QString& name, const QString& drawing, QString* error) -> QByteArray {
        const bool gif = name.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
        const bool jpg = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
        if (gif) {
            if (!bankpictures::isAnimDrawing(drawing)) {
                *error = QStringLiteral("%1 is a .gif but \"%2\" is not an animation drawing").arg(name, drawing);
                return {};
            }
            return bankpictures::encodeGif(bankpictures::paintAnimation(drawing, error), error);
        }
        if (!jpg || !bankpictures::isStillDrawing(drawing)) {
            *error = QStringLiteral("%1: \"%2\" is not a still picture drawing, or the name does not end in .jpg")
                         .arg(name, drawing);
            return {};
        }
        const QImage image = bankpictures::paintStill(drawing, error);
        return image.isNull() ? QByteArray() : bankpictures::encodeJpeg(image);
    };
}

BuildResult BuildBank(const QString& sourceFolder, const QString& output, const PictureRenderer& renderer,
                      const QByteArray& extraDigest, bool force, bool discardMarks)
{
    BuildResult result;
    BankSources s = ReadSources(sourceFolder, &result.errors);
    if (!result.errors.isEmpty())
        return result;
    const QByteArray digest = s.digest + extraDigest;
    const bool oldExists = QFileInfo::exists(output);
    // A program that stopped in the middle of a write left its journal: roll that write back
    // before the old bank is judged (a copy of both goes to the backup folder first).
    const bankfiles::Recovery recovery = oldExists ? bankfiles::RecoverInterruptedWrite(output) : bankfiles::Recovery{};
    result.recovered = recovery.done;
    // From before the old bank is judged until the new file is in place, nobody writes to it: a
    // program answering meanwhile waits and writes its answer into the new file.
    bankfiles::BankWriteLock lock;
    if (oldExists) {
        QString error;
        if (!lock.acquire(output, 30000, &error)) {
            result.errors << QStringLiteral("%1: not replaced: %2").arg(output, error);
            return result;
        }
        result.waitedForWriter = lock.waited();
    }
    const bankfiles::BankCheck oldState = oldExists ? bankfiles::CheckBank(output, true) : bankfiles::BankCheck{};
    // Up to date only when built from these sources and still sound.
    if (!force && oldState.state == bankfiles::BankState::Ok && storedDigest(output) == digest) {
        result.ok = result.unchanged = true;
        return result;
    }
    auto unreadable = [&](const QString& why) {
        result.oldUnreadable = true;
        result.errors << QStringLiteral("%1: the old bank cannot be read, so the learner's marks and exam records "
                                        "in it would be lost: %2")
                             .arg(output, why)
                      << QStringLiteral("%1: left as it is; rebuild with --discard-marks to replace it anyway (a copy "
                                        "goes to %2)")
                             .arg(output, bankfiles::BackupFolderOf(output));
    };
    const bool schemaUnreadable = oldExists && (oldState.state == bankfiles::BankState::Empty ||
                                                oldState.state == bankfiles::BankState::Undecryptable ||
                                                oldState.state == bankfiles::BankState::Damaged);
    if (schemaUnreadable && !discardMarks) {
        unreadable(oldState.message);
        return result;
    }

    const QString temp = output + QStringLiteral(".new");
    QFile::remove(temp);
    QDir().mkpath(QFileInfo(output).absolutePath());
    {
        Db db;
        QString error;
        if (!db.open(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
            result.errors << QStringLiteral("%1: cannot be created").arg(temp);
            return result;
        }
        bool ok = db.exec(QStringLiteral("begin"), &error) && db.exec(schemaSql(s), &error);
        if (ok && !insertContent(db, s, renderer, &result.errors))
            ok = false;
        for (int i = 0; ok && i < s.viewScripts.size(); ++i)
            ok = db.exec(s.viewScripts[i], &error);
        if (ok) {
            sqlite3_stmt* stmt = db.prepare(QStringLiteral("insert into tb_BankInfo values ('digest', ?)"));
            bindText(stmt, 1, QString::fromLatin1(digest));
            sqlite3_step(stmt);
            sqlite3_finalize(stmt);
            if (!discardMarks) {
                // Read through a connection of its own: the lock's connection holds the lock only, so a
                // damaged page met while reading cannot disturb it.
                const bankfiles::CarryReport carry = bankfiles::CarryLearnerDataInto(db.get(), output);
                result.carriedOver = carry.questions;
                result.rowsCarried = carry.rows;
                result.examRecords = carry.examRecords;
                result.unreadTables = carry.unreadable;
                // Learner tables there, and not one of them could be read: as good as unreadable.
                const bool nothingRead =
                    carry.tablesRead == 0 && carry.questions == 0 && carry.rows == 0 && !carry.unreadable.isEmpty();
                if (!carry.oldReadable || nothingRead) {
                    unreadable(carry.oldReadable ? carry.unreadable.join(QStringLiteral(", ")) : carry.error);
                    ok = false;
                } else if (!carry.error.isEmpty()) {
                    error = QStringLiteral("learner data could not be carried over: ") + carry.error;
                    ok = false;
                }
            } else {
                result.discardedMarks = oldExists;
            }
            if (ok) {
                const ReplayResult replay = ReplayChanges(db.get(), output);
                result.reapplied = replay.reapplied;
                result.notReapplied = replay.notReapplied;
                result.replay = replay;
                ok = db.exec(QStringLiteral("commit"), &error);
            }
        }
        if (!ok) {
            if (!error.isEmpty())
                result.errors << error;
            db.close();
            QFile::remove(temp);
            return result;
        }
    }
    // The old bank is kept in the backup folder before anything replaces it.
    if (oldExists) {
        QString error;
        result.backup = bankfiles::BackupBankFile(output, &error);
        if (result.backup.isEmpty()) {
            result.errors << QStringLiteral("%1: not replaced, no backup copy could be made: %2").arg(output, error);
            QFile::remove(temp);
            return result;
        }
    }
    // Only a complete bank replaces the old one; rename() swaps the file in one step, and the old
    // file's journal goes first so that it can never be played into the new one.
    QString replaceError;
    if (!bankfiles::ReplaceBankFile(temp, output, &replaceError)) {
        result.errors << QStringLiteral("%1: cannot replace the bank: %2").arg(output, replaceError);
        QFile::remove(temp);
        return result;
    }
    lock.release();
    result.ok = true;
    return result;
}

} // namespace bankbuilder
