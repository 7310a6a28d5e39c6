// Damaged, locked, replaced and read-only banks; rebuilds over them; settings files that must not
// be hurt. Every fixture is made in a temporary folder.
#include "AHelper/BankFiles.h"
#include "AHelper/DataLocation.h"
#include "AHelper/IniHelper.h"
#include "AHelper/MarkWriter.h"
#include "AHelper/Sqlite/BankHandle.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "BankWriter.h"
#include "TestBank.h"
#include "bankkey.h"
#include "practice/PracticeLogic.h"
#include "practice/PracticeSession.h"
#include "practice/ReadableBank.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace bankbuilder;
using bankfiles::BankState;

namespace {

QByteArray digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

using FileIdPair = std::pair<quint64, quint64>;
FileIdPair fileIdPair(const QString& path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

PictureRenderer fakeRenderer()
{
    return [](const QString&, const QString&, QString*) {
        return QByteArray("picture");
    };
}

// A keyed connection of the test's own, as another program would hold one.
struct RawBank
{
    sqlite3* db = nullptr;
    explicit RawBank(const QString& path, const char* key = kBankKey)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (key)
            sqlite3_key(db, key, static_cast<int>(qstrlen(key)));
    }
    ~RawBank() { sqlite3_close(db); }
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    QString text(const QString& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        QString out = stmt && sqlite3_step(stmt) == SQLITE_ROW
                          ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                          : QStringLiteral("<none>");
        sqlite3_finalize(stmt);
        return out;
    }
};

int rootPage(const QString& bank, const QString& table)
{
    RawBank raw(bank);
    return raw.text(QStringLiteral("select rootpage from sqlite_master where name = '%1'").arg(table)).toInt();
}

// Damages a bank file as the cases name it; "none" leaves it alone.
void damage(const QString& path, const QString& how)
{
    if (how == u"none")
        return;
    const int chapterPage = how == u"chapter page" ? rootPage(path, QStringLiteral("tb_km1_chapter2")) : 0;
    QByteArray bytes = readBytes(path);
    if (how == u"empty") {
        bytes.clear();
    } else if (how == u"half") {
        bytes.truncate(bytes.size() / 2);
    } else if (how == u"salt") {
        bytes[3] = static_cast<char>(bytes[3] ^ 0x10);
    } else if (how == u"iv") {
        // Page 1's IV sits in its reserved tail, at 1024 - 48.
        bytes[976] = static_cast<char>(bytes[976] ^ 0x01);
    } else if (how == u"page 1") {
        bytes.replace(600, 64, QByteArray(64, 'x'));
    } else if (how == u"chapter page") {
        bytes.replace((chapterPage - 1) * 1024 + 300, 64, QByteArray(64, 'x'));
    } else if (how == u"wrong key" || how == u"foreign" || how == u"plain") {
        QFile::remove(path);
        RawBank raw(path, how == u"wrong key" ? "not-the-key" : how == u"foreign" ? kBankKey : nullptr);
        raw.exec("create table t (x); insert into t values (1)");
        return;
    }
    writeBytes(path, bytes);
}

// Marks on three questions in three chapters and one exam record, straight into the bank.
void markBank(const QString& bank)
{
    RawBank raw(bank);
    QCOMPARE(raw.exec("update tb_km1_chapter1 set isWrong = 1, WrongTimes = 3 where id = 2;"
                      "update tb_km1_chapter2 set isWrong = 1, WrongTimes = 1 where id = 1;"
                      "update tb_km4_chapter1 set isWrong = 0, WrongTimes = 2 where id = 4;"
                      "insert into tb_ExamRecord (TakenAt, Car, Score) values ('2026-01-02 10:00:00', 1, 92)"),
             SQLITE_OK);
}

QString marksOf(const QString& bank, const QString& table, int id)
{
    RawBank raw(bank);
    return raw.text(QStringLiteral("select isWrong || '/' || WrongTimes from %1 where id = %2").arg(table).arg(id));
}

// Leaves the bank as a program killed in the middle of a write leaves it: marks the chapter-one
// questions in a transaction whose pages spill into the file before the commit, copies bank and
// journal at that moment, rolls back, and puts the copies in place. Returns the journal's path.
QString leaveHotJournal(const QString& bank)
{
    const QString journal = bank + QStringLiteral("-journal");
    {
        RawBank raw(bank);
        raw.exec("pragma cache_size = 2");
        raw.exec("begin");
        raw.exec("update tb_km1_chapter1 set isWrong = 1, WrongTimes = WrongTimes + 100, Analysis = Analysis || "
                 "hex(randomblob(300))");
        raw.exec("update tb_km1_chapter2 set WrongTimes = WrongTimes + 100, Analysis = Analysis || "
                 "hex(randomblob(300))");
        QFile::remove(bank + QStringLiteral(".killed"));
        QFile::remove(journal + QStringLiteral(".killed"));
        QFile::copy(bank, bank + QStringLiteral(".killed"));
        QFile::copy(journal, journal + QStringLiteral(".killed"));
        raw.exec("rollback");
    }
    QFile::remove(bank);
    QFile::rename(bank + QStringLiteral(".killed"), bank);
    QFile::rename(journal + QStringLiteral(".killed"), journal);
    return journal;
}

// How the program's start looks at a bank: read-only, never repairing it.
int readOnlyOpen(const QString& bank)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(bank).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_key(db, kBankKey, static_cast<int>(sizeof(kBankKey) - 1));
    sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    const int code = sqlite3_extended_errcode(db);
    sqlite3_close(db);
    return code;
}

} // namespace

class TestReliability : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBank> m_bank;
    QStringList m_reported;

    // One question on its own in a session, shown.
    void showOnly(PracticeSession& session, const QString& table, int id)
    {
        session.load({{table, id}}, 1);
        session.readSelected();
        QVERIFY(session.loadCurrent().has_value());
    }
    // A wrong answer for the fixture's single-choice questions (their answer is never "D").
    AnswerOutcome answerWrong(PracticeSession& session)
    {
        return session.answer(session.question()->answer == u"A" ? QStringLiteral("B") : QStringLiteral("A"), {});
    }
    QString bankMarks(const QString& table, int id) { return marksOf(m_bank->bankPath(), table, id); }

private slots:
    void init()
    {
        m_bank = std::make_unique<TestBank>();
        QVERIFY(m_bank->isValid());
        MarkWriter::instance().reset();
        m_reported.clear();
        SetSqlErrorReporter([this](const QString& text) { m_reported << text; });
        SetBatchBusyWait(200);
    }
    void cleanup()
    {
        SetBatchFaultHook(nullptr);
        SetBatchBusyWait(3000);
        SetSqlErrorReporter(nullptr);
        MarkWriter::instance().reset();
        CloseAllConnections();
        m_bank.reset();
    }

    // ---- What a bank file is, and what the learner is told ----

    void bankStates_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("told");
        QTest::newRow("sound") << "none" << int(BankState::Ok) << "";
        QTest::newRow("empty") << "empty" << int(BankState::Empty) << "题库文件是空的";
        QTest::newRow("wrong key") << "wrong key" << int(BankState::Undecryptable) << "密钥不正确，或文件开头已损坏";
        // The salt feeds the key: nothing decrypts, so the file cannot tell a damage from a key.
        QTest::newRow("damaged salt") << "salt" << int(BankState::Undecryptable) << "无法解密";
        // The key still opens later pages: the file is damaged, the key is right.
        QTest::newRow("damaged IV of page 1") << "iv" << int(BankState::Damaged) << "已损坏";
        QTest::newRow("damaged page 1") << "page 1" << int(BankState::Damaged) << "已损坏";
        QTest::newRow("damaged chapter page") << "chapter page" << int(BankState::FailsCheck) << "完整性检查未通过";
        QTest::newRow("foreign keyed bank") << "foreign" << int(BankState::Foreign) << "不是本程序的题库";
        QTest::newRow("not encrypted") << "plain" << int(BankState::Undecryptable) << "未加密";
    }
    void bankStates()
    {
        QFETCH(QString, how);
        QFETCH(int, state);
        QFETCH(QString, told);
        CloseAllConnections();
        const QString path = m_bank->bankPath();
        damage(path, how);
        const QByteArray before = digestOf(path);
        const bankfiles::BankCheck check = bankfiles::CheckBank(path);
        QCOMPARE(int(check.state), state);
        QVERIFY2(check.message.contains(told), qPrintable(check.message));
        if (!told.isEmpty())
            QVERIFY(check.message.contains(path));
        // The program's own queries say the same, without changing the file.
        if (state != int(BankState::Ok) && state != int(BankState::FailsCheck) && state != int(BankState::Foreign)) {
            try {
                QueryTable(QStringLiteral("select * from tb_km1_chapter1"));
                QFAIL("no error");
            } catch (const ESQLiteException& e) {
                QVERIFY2(e.message().contains(told), qPrintable(e.message()));
            }
        }
        QCOMPARE(digestOf(path), before);
    }

    void startChecks()
    {
        QVERIFY(bankfiles::CheckStart().bankUsable);
        QVERIFY(bankfiles::CheckStart().warnings.isEmpty());
        // A settings file that cannot be read (here a folder in its place) is said.
        QDir().mkpath(m_bank->iniPath());
        const bankfiles::StartReport report = bankfiles::CheckStart();
        QCOMPARE(report.warnings.size(), 1);
        QVERIFY(report.warnings.first().contains(QStringLiteral("设置文件无法读取")));
        CloseAllConnections();
        damage(m_bank->bankPath(), QStringLiteral("foreign"));
        const bankfiles::StartReport foreign = bankfiles::CheckStart();
        QVERIFY(!foreign.bankUsable);
        QVERIFY(foreign.bankMessage.contains(QStringLiteral("不是本程序的题库")));
    }

    void readOnlyBankAndFolderAreSaid()
    {
        if (::geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        QFile::setPermissions(m_bank->bankPath(), QFile::ReadOwner | QFile::ReadUser);
        QVERIFY(bankfiles::CheckStart().warnings.join(u' ').contains(QStringLiteral("题库文件是只读的")));
        QFile::setPermissions(m_bank->bankPath(), QFile::ReadOwner | QFile::WriteOwner);
        const QString folder = QFileInfo(m_bank->bankPath()).absolutePath();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const QString warnings = bankfiles::CheckStart().warnings.join(u' ');
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(warnings.contains(QStringLiteral("Data 文件夹是只读的")));
    }

    // ---- Rebuilds over old banks ----

    void rebuildOver_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("discard");
        // built: the new bank replaced the old; kept: the three marks and the exam record came over.
        QTest::addColumn<bool>("built");
        QTest::addColumn<bool>("kept");
        QTest::newRow("sound") << "none" << false << true << true;
        QTest::newRow("damaged chapter page") << "chapter page" << false << true << true;
        QTest::newRow("foreign keyed bank") << "foreign" << false << true << false;
        for (const char* how : {"wrong key", "empty", "page 1", "salt"}) {
            QTest::newRow(how) << how << false << false << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, --discard-marks").arg(QLatin1String(how))))
                << how << true << true << false;
        }
    }
    void rebuildOver()
    {
        QFETCH(QString, how);
        QFETCH(bool, discard);
        QFETCH(bool, built);
        QFETCH(bool, kept);
        CloseAllConnections();
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const QString bank = dir.filePath(QStringLiteral("Data/Data.dll"));
        QVERIFY(BuildBank(sources, bank, fakeRenderer()).ok);
        markBank(bank);
        damage(bank, how);
        const QByteArray before = digestOf(bank);

        const BuildResult result = BuildBank(sources, bank, fakeRenderer(), {}, true, discard);
        QCOMPARE(result.ok, built);
        QVERIFY(!QFile::exists(bank + QStringLiteral(".new")));
        if (!built) {
            // Stopped: the old bank is as it was, and the builder says why.
            QVERIFY(result.oldUnreadable);
            QCOMPARE(digestOf(bank), before);
            QVERIFY(result.errors.join(u' ').contains(QStringLiteral("--discard-marks")));
            return;
        }
        // The old bank, byte for byte, in the backup folder.
        QVERIFY(!result.backup.isEmpty());
        QCOMPARE(QFileInfo(result.backup).absolutePath(), dir.filePath(QStringLiteral("Data/Backup")));
        QCOMPARE(digestOf(result.backup), before);
        QCOMPARE(bankfiles::CheckBank(bank).state, BankState::Ok);
        if (how == u"chapter page") {
            // The damaged chapter is named; the other chapters' marks and the exam record came over.
            QVERIFY2(result.unreadTables.join(u' ').contains(QStringLiteral("tb_km1_chapter2")),
                     qPrintable(result.unreadTables.join(u' ')));
            QCOMPARE(marksOf(bank, QStringLiteral("tb_km1_chapter1"), 2), QStringLiteral("1/3"));
            QCOMPARE(marksOf(bank, QStringLiteral("tb_km4_chapter1"), 4), QStringLiteral("0/2"));
            QCOMPARE(result.rowsCarried, 1);
            return;
        }
        QVERIFY(result.unreadTables.isEmpty());
        QCOMPARE(marksOf(bank, QStringLiteral("tb_km1_chapter1"), 2),
                 kept ? QStringLiteral("1/3") : QStringLiteral("0/0"));
        QCOMPARE(marksOf(bank, QStringLiteral("tb_km1_chapter2"), 1),
                 kept ? QStringLiteral("1/1") : QStringLiteral("0/0"));
        QCOMPARE(marksOf(bank, QStringLiteral("tb_km4_chapter1"), 4),
                 kept ? QStringLiteral("0/2") : QStringLiteral("0/0"));
        QCOMPARE(result.carriedOver, kept ? 3 : 0);
        QCOMPARE(result.rowsCarried, kept ? 1 : 0);
    }

    // A half file: the builder either carries what it can read and names the rest, or stops.
    void rebuildOverHalfFile()
    {
        CloseAllConnections();
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const QString bank = dir.filePath(QStringLiteral("Data/Data.dll"));
        QVERIFY(BuildBank(sources, bank, fakeRenderer()).ok);
        markBank(bank);
        damage(bank, QStringLiteral("half"));
        const QByteArray before = digestOf(bank);
        const BuildResult result = BuildBank(sources, bank, fakeRenderer(), {}, true);
        if (!result.ok) {
            QVERIFY(result.oldUnreadable);
            QCOMPARE(digestOf(bank), before);
        } else {
            QCOMPARE(digestOf(result.backup), before);
            QVERIFY(!result.unreadTables.isEmpty() || result.carriedOver == 3);
        }
    }

    void upToDateOnlyWhenSound()
    {
        CloseAllConnections();
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const QString bank = dir.filePath(QStringLiteral("Data/Data.dll"));
        QVERIFY(BuildBank(sources, bank, fakeRenderer()).ok);
        markBank(bank);
        QVERIFY(BuildBank(sources, bank, fakeRenderer()).unchanged);
        damage(bank, QStringLiteral("chapter page"));
        const BuildResult rebuilt = BuildBank(sources, bank, fakeRenderer());
        QVERIFY(rebuilt.ok);
        QVERIFY(!rebuilt.unchanged);
        QCOMPARE(bankfiles::CheckBank(bank).state, BankState::Ok);
        QCOMPARE(marksOf(bank, QStringLiteral("tb_km1_chapter1"), 2), QStringLiteral("1/3"));
    }

    void carryLearnerDataBetweenFiles()
    {
        CloseAllConnections();
        QTemporaryDir dir;
        const QString oldBank = dir.filePath(QStringLiteral("old.dll"));
        const QString newBank = dir.filePath(QStringLiteral("new.dll"));
        QVERIFY(QFile::copy(m_bank->bankPath(), oldBank));
        QVERIFY(QFile::copy(m_bank->bankPath(), newBank));
        markBank(oldBank);
        QString report;
        QVERIFY(bankfiles::CarryLearnerData(oldBank, newBank, &report));
        QVERIFY2(report.contains(QStringLiteral("已转入 3 道题")), qPrintable(report));
        QCOMPARE(marksOf(newBank, QStringLiteral("tb_km1_chapter1"), 2), QStringLiteral("1/3"));
        // Carrying twice adds no second exam record.
        QVERIFY(bankfiles::CarryLearnerData(oldBank, newBank, &report));
        QCOMPARE(RawBank(newBank).text(QStringLiteral("select count(*) from tb_ExamRecord")), QStringLiteral("1"));
        damage(oldBank, QStringLiteral("wrong key"));
        QVERIFY(!bankfiles::CarryLearnerData(oldBank, newBank, &report));
        QVERIFY(report.contains(QStringLiteral("旧题库无法读取")));
        QCOMPARE(marksOf(newBank, QStringLiteral("tb_km1_chapter1"), 2), QStringLiteral("1/3"));
    }

    // ---- Answers' marks ----

    // Another program holds the bank past the wait: the mark is kept, then lands with the next
    // answer once the lock is gone, both columns together.
    void answerUnderALock()
    {
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        auto other = std::make_unique<RawBank>(m_bank->bankPath());
        QCOMPARE(other->exec("begin exclusive"), SQLITE_OK);
        const AnswerOutcome out = answerWrong(session);
        QCOMPARE(int(out.state), int(AnswerOutcome::State::Judged));
        QCOMPARE(MarkWriter::instance().pendingCount(), 1);
        QVERIFY(MarkWriter::instance().lastProblem().contains(QStringLiteral("占用")));
        QVERIFY(m_reported.isEmpty()); // no box per answer
        other.reset();
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("0/0"));

        showOnly(session, QStringLiteral("tb_km1_chapter1"), 6);
        answerWrong(session);
        QCOMPARE(MarkWriter::instance().pendingCount(), 0);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/1"));
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 6), QStringLiteral("1/1"));
    }

    void lockHeldUntilClose()
    {
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        RawBank other(m_bank->bankPath());
        QCOMPARE(other.exec("begin exclusive"), SQLITE_OK);
        answerWrong(session);
        answerWrong(session);
        QVERIFY(!MarkWriter::instance().flushAtClose());
        const QString message = MarkWriter::instance().unsavedMessage();
        QVERIFY2(message.contains(QStringLiteral("有 2 次答题")) && message.contains(QStringLiteral("占用")),
                 qPrintable(message));
        other.exec("commit");
        QVERIFY(MarkWriter::instance().flushAtClose());
        QVERIFY(MarkWriter::instance().unsavedMessage().isEmpty());
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/2"));
    }

    // The disk as a kill between the two updates would leave it: the copy, opened afresh, holds
    // neither mark.
    void killBetweenTheTwoUpdates()
    {
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        QTemporaryDir snapshot;
        QDir().mkpath(snapshot.filePath(QStringLiteral("Data")));
        const QString copy = snapshot.filePath(QStringLiteral("Data/Data.dll"));
        bool copied = false;
        SetBatchFaultHook([&](int index) {
            if (index != 1)
                return;
            copied = QFile::copy(m_bank->bankPath(), copy);
            const QString journal = m_bank->bankPath() + QStringLiteral("-journal");
            if (QFile::exists(journal))
                QFile::copy(journal, copy + QStringLiteral("-journal"));
        });
        answerWrong(session);
        SetBatchFaultHook(nullptr);
        QVERIFY(copied);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/1"));
        QCOMPARE(marksOf(copy, QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("0/0"));
        QCOMPARE(RawBank(copy).text(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
    }

    // A failure between the two updates rolls back the first; the answer is written later.
    void failureBetweenTheTwoUpdates()
    {
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        SetBatchFaultHook([](int index) {
            if (index == 1)
                throw ESQLiteException(QStringLiteral("disk I/O error"));
        });
        answerWrong(session);
        SetBatchFaultHook(nullptr);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("0/0"));
        QCOMPARE(MarkWriter::instance().pendingCount(), 1);
        QVERIFY(MarkWriter::instance().flushAtClose());
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/1"));
    }

    // A rebuild renames a new bank over the one the program has open: the next mark goes into
    // the new file.
    void replacedBankIsOpenedAgain()
    {
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        answerWrong(session);
        const QString fresh = m_bank->bankPath() + QStringLiteral(".fresh");
        QVERIFY(QFile::copy(m_bank->bankPath(), fresh));
        RawBank(fresh).exec("update tb_km1_chapter1 set isWrong = 0, WrongTimes = 0");
        QCOMPARE(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(m_bank->bankPath()).constData()),
                 0);
        answerWrong(session);
        QCOMPARE(MarkWriter::instance().pendingCount(), 0);
        QVERIFY(m_reported.isEmpty());
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/1"));
    }

    // A bank that refuses writes: marks are kept quietly, and the reason is ready for the close.
    void readOnlyBankKeepsMarksQuietly()
    {
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        WithBankHandle([](sqlite3* db) { sqlite3_exec(db, "pragma query_only = 1", nullptr, nullptr, nullptr); });
        for (int i = 0; i < 3; ++i)
            QCOMPARE(int(answerWrong(session).state), int(AnswerOutcome::State::Judged));
        QVERIFY(m_reported.isEmpty());
        QCOMPARE(MarkWriter::instance().pendingCount(), 3);
        QVERIFY(MarkWriter::instance().unsavedMessage().contains(QStringLiteral("只读")));
        WithBankHandle([](sqlite3* db) { sqlite3_exec(db, "pragma query_only = 0", nullptr, nullptr, nullptr); });
        QVERIFY(MarkWriter::instance().flushAtClose());
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/3"));
    }

    // ---- Questions that cannot be read ----

    void damagedPictureHidesOnlyThePicture()
    {
        CloseAllConnections();
        const QString path = m_bank->bankPath();
        RawBank raw(path);
        const QString table = QStringLiteral("tb_km1_chapter1");
        const int id =
            raw.text(QStringLiteral("select id from %1 where PicName like '%.jpg' limit 1").arg(table)).toInt();
        QVERIFY(id > 0);
        const int page =
            raw.text(QStringLiteral("select rootpage from sqlite_master where name = 'tb_km1_pic'")).toInt();
        QByteArray bytes = readBytes(path);
        bytes.replace((page - 1) * 1024 + 100, 64, QByteArray(64, 'x'));
        writeBytes(path, bytes);
        const std::optional<Question> q = LoadQuestion({table, id}, 1);
        QVERIFY(q.has_value());
        QVERIFY(!q->text.isEmpty());
        QVERIFY(q->picture.isEmpty());
        QVERIFY(q->pictureUnreadable);
    }

    // One chapter's page is damaged: the class's other chapters are still practised, and the
    // learner is told which chapter cannot be read.
    void damagedChapterLeavesTheRestReadable()
    {
        CloseAllConnections();
        const QString path = m_bank->bankPath();
        const int total = RawBank(path).text(QStringLiteral("select count(*) from vb_km1_1xiaoche")).toInt();
        const int inChapter2 = RawBank(path).text(QStringLiteral("select count(*) from tb_km1_chapter2")).toInt();
        damage(path, QStringLiteral("chapter page"));
        try {
            QueryTable(practice::SequentialQuery(QStringLiteral("vb_km1_1xiaoche")));
            QFAIL("the damaged chapter should stop the whole-bank query");
        } catch (const ESQLiteException& e) {
            QVERIFY(practice::IsDamageError(e.code()));
        }
        const practice::ReadableBank readable = practice::ReadWholeBank(1);
        QVERIFY(readable.questions.size() >= total - inChapter2);
        QVERIFY(readable.questions.size() < total);
        QCOMPARE(readable.damaged.size(), 1);
        QVERIFY2(readable.describe().contains(QStringLiteral("交通信号")), qPrintable(readable.describe()));
        // A question of another chapter reads as before, chapter title and all.
        const std::optional<Question> q = LoadQuestion(readable.questions.first(), 1);
        QVERIFY(q.has_value());
        QVERIFY(!q->chapterTitle.isEmpty());
    }

    void damagedQuestionTakesNoAnswer()
    {
        PracticeSession session;
        session.load({{QStringLiteral("tb_km1_chapter1"), 5}, {QStringLiteral("tb_km1_chapter2"), 1}}, 1);
        session.readSelected();
        QVERIFY(session.loadCurrent().has_value());
        CloseAllConnections();
        damage(m_bank->bankPath(), QStringLiteral("chapter page"));
        session.sheet()->select(2);
        session.readSelected();
        int code = 0;
        try {
            session.loadCurrent();
        } catch (const ESQLiteException& e) {
            code = e.code();
        }
        QCOMPARE(code, SQLITE_CORRUPT);
        QVERIFY(!session.question().has_value());
        QCOMPARE(int(session.answer(QStringLiteral("A"), {}).state), int(AnswerOutcome::State::Ignored));
        QVERIFY(!session.markWrongByHand());
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("0/0"));
        QVERIFY(practice::UnreadableQuestionText(2, code).contains(QStringLiteral("第 2 题无法读取")));
    }

    // ---- Writes a crash interrupted ----

    // A kill in the commit window leaves a hot journal: the start rolls it back instead of calling
    // the bank damaged, and what was committed before is all there.
    void hotJournalIsRecoveredAtStart()
    {
        CloseAllConnections();
        const QString bank = m_bank->bankPath();
        markBank(bank);
        const QString journal = leaveHotJournal(bank);
        QVERIFY(QFileInfo(journal).size() > 0);
        QCOMPARE(readOnlyOpen(bank), SQLITE_READONLY_ROLLBACK);

        const bankfiles::StartReport report = bankfiles::CheckStart();
        QVERIFY2(report.bankUsable, qPrintable(report.bankMessage));
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(readOnlyOpen(bank), SQLITE_OK);
        QCOMPARE(RawBank(bank).text(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
        QCOMPARE(marksOf(bank, QStringLiteral("tb_km1_chapter1"), 2), QStringLiteral("1/3"));
        QCOMPARE(marksOf(bank, QStringLiteral("tb_km1_chapter1"), 1), QStringLiteral("0/0"));
        // Bank and journal as they were, in the backup folder.
        const QStringList copies = QDir(bankfiles::BackupFolderOf(bank)).entryList({QStringLiteral("Data-*")});
        QCOMPARE(copies.size(), 2);
        QVERIFY(copies.join(u' ').contains(QStringLiteral(".dll-journal")));
    }

    // The builder recovers the journal before it judges the old bank; with --discard-marks the old
    // journal never stays beside the new file.
    void rebuildOverHotJournal_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::newRow("keeping marks") << false;
        QTest::newRow("--discard-marks") << true;
    }
    void rebuildOverHotJournal()
    {
        QFETCH(bool, discard);
        CloseAllConnections();
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const QString bank = dir.filePath(QStringLiteral("Data/Data.dll"));
        QVERIFY(BuildBank(sources, bank, fakeRenderer()).ok);
        markBank(bank);
        const QString journal = leaveHotJournal(bank);
        const BuildResult result = BuildBank(sources, bank, fakeRenderer(), {}, true, discard);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QVERIFY(result.recovered);
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(readOnlyOpen(bank), SQLITE_OK);
        QCOMPARE(bankfiles::CheckBank(bank).state, BankState::Ok);
        QCOMPARE(marksOf(bank, QStringLiteral("tb_km1_chapter1"), 2),
                 discard ? QStringLiteral("0/0") : QStringLiteral("1/3"));
        QCOMPARE(result.examRecords, discard ? 0 : 1);
    }

    // An old bank nothing can read, with a journal beside it: replaced with --discard-marks, the
    // new file opens (the old journal is not played into it).
    void discardedBankLeavesNoJournal()
    {
        CloseAllConnections();
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const QString bank = dir.filePath(QStringLiteral("Data/Data.dll"));
        QVERIFY(BuildBank(sources, bank, fakeRenderer()).ok);
        const QString journal = leaveHotJournal(bank);
        const QByteArray hot = readBytes(journal);
        damage(bank, QStringLiteral("wrong key"));
        writeBytes(journal, hot);
        QVERIFY(!BuildBank(sources, bank, fakeRenderer(), {}, true).ok);
        writeBytes(journal, hot);
        const BuildResult result = BuildBank(sources, bank, fakeRenderer(), {}, true, true);
        QVERIFY2(result.ok, qPrintable(result.errors.join(u'\n')));
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(RawBank(bank).text(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
    }

    // A rebuild replaces the file under a running session: the answer before is carried, the one
    // after lands in the new file; an answer made while the rebuild holds the lock waits and then
    // lands in the new file too, never in the replaced one.
    void answersAroundARebuild()
    {
        SetBatchBusyWait(3000);
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        answerWrong(session);
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const BuildResult rebuilt = BuildBank(sources, m_bank->bankPath(), fakeRenderer(), {}, true);
        QVERIFY2(rebuilt.ok, qPrintable(rebuilt.errors.join(u'\n')));
        QVERIFY(!rebuilt.waitedForWriter);
        answerWrong(session);
        QCOMPARE(MarkWriter::instance().pendingCount(), 0);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/2"));

        // The lock is held, the answer waits; the new file goes in place and the lock goes.
        const QString bank = m_bank->bankPath();
        const QString fresh = bank + QStringLiteral(".fresh");
        QVERIFY(QFile::copy(bank, fresh));
        RawBank(fresh).exec("update tb_km1_chapter1 set Analysis = Analysis || ' (new build)'");
        bankfiles::BankWriteLock lock;
        QString error;
        QVERIFY2(lock.acquire(bank, 1000, &error), qPrintable(error));
        const FileIdPair old = fileIdPair(bank);
        std::thread replacer([&] {
            QThread::msleep(300);
            QString e;
            bankfiles::ReplaceBankFile(fresh, bank, &e);
            lock.release();
        });
        answerWrong(session);
        replacer.join();
        QVERIFY(fileIdPair(bank) != old);
        QCOMPARE(MarkWriter::instance().pendingCount(), 0);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/3"));
        QVERIFY(RawBank(bank)
                    .text(QStringLiteral("select Analysis from tb_km1_chapter1 where id = 5"))
                    .endsWith(QStringLiteral("(new build)")));
    }

    // Marks a locked bank refused are kept in a synced file beside it; after a kill the next start
    // writes them, once.
    void keptAnswersSurviveAKill()
    {
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        auto other = std::make_unique<RawBank>(m_bank->bankPath());
        QCOMPARE(other->exec("begin exclusive"), SQLITE_OK);
        QString told;
        MarkWriter::instance().setNotifier([&](const QString& text) { told = text; });
        answerWrong(session);
        answerWrong(session);
        QCOMPARE(MarkWriter::instance().pendingCount(), 2);
        QVERIFY2(told.contains(QStringLiteral("占用")) && told.contains(QStringLiteral("暂存")), qPrintable(told));
        const QString kept = MarkWriter::keptFile();
        const QByteArray lines = readBytes(kept);
        QCOMPARE(lines.count('\n'), 2);
        // The kill: the process's memory is gone, the file stays (with half a third line).
        MarkWriter::instance().reset();
        writeBytes(kept, lines + "{\"id\":\"cut");
        other.reset();
        CloseAllConnections();

        QCOMPARE(MarkWriter::instance().replayKept(), 2);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/2"));
        QVERIFY(!QFileInfo::exists(kept));
        // A kill after the write but before the file went: nothing is written twice.
        writeBytes(kept, lines);
        QCOMPARE(MarkWriter::instance().replayKept(), 0);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/2"));
        MarkWriter::instance().setNotifier(nullptr);
    }

    // The program's connection keeps its journal between writes: a finished write leaves at most a
    // journal whose header is zeroed, which the start neither recovers nor backs up, and which keeps
    // no other program from reading the bank.
    void finishedWriteLeavesNoJournalThatCounts()
    {
        const QString bank = m_bank->bankPath();
        PracticeSession session;
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        QCOMPARE(answerWrong(session).state, AnswerOutcome::State::Judged);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/1"));
        const QString journal = bank + QStringLiteral("-journal");
        if (QFileInfo::exists(journal))
            QCOMPARE(readBytes(journal).left(8), QByteArray(8, '\0'));
        QCOMPARE(readOnlyOpen(bank), SQLITE_OK);
        const bankfiles::Recovery recovery = bankfiles::RecoverInterruptedWrite(bank);
        QVERIFY(!recovery.needed);
        QString error;
        const QString copy = bankfiles::BackupBankFile(bank, &error);
        QVERIFY2(!copy.isEmpty(), qPrintable(error));
        QVERIFY(!QFileInfo::exists(copy + QStringLiteral("-journal")));
        // The write after it goes through the same journal.
        showOnly(session, QStringLiteral("tb_km1_chapter1"), 5);
        QCOMPARE(answerWrong(session).state, AnswerOutcome::State::Judged);
        QCOMPARE(bankMarks(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("1/2"));
        QVERIFY(bankfiles::CheckStart().bankUsable);
    }

    // The key is derived once per bank file and process: the start check, the kept connection,
    // the build digest and a backup open the bank without deriving it again.
    void keyIsDerivedOncePerProcess()
    {
        const QString bank = m_bank->bankPath();
        QVERIFY(bankfiles::CheckStart().bankUsable);
        const int derived = BankKeyDerivations();
        CloseAllConnections();
        QVERIFY(bankfiles::CheckStart().bankUsable);
        QVERIFY(QueryTable(QStringLiteral("select count(*) as n from tb_km1_chapter1"))->fieldAsInt(
                    QStringLiteral("n")) > 0);
        BankBuildDigest(bank);
        QVERIFY(!bankfiles::BackupBankFile(bank).isEmpty());
        // Prepared ahead (as main does before the toolkit starts): nothing derived twice.
        PrepareBankKey(bank);
        CloseAllConnections();
        QVERIFY(bankfiles::CheckStart().bankUsable);
        QCOMPARE(BankKeyDerivations(), derived);
        // A bank another program keyed with the passphrase reads the same.
        QCOMPARE(RawBank(bank).text(QStringLiteral("select count(*) from tb_km1_chapter1")),
                 QueryTable(QStringLiteral("select count(*) as n from tb_km1_chapter1"))->fieldAsString(
                     QStringLiteral("n")));
    }

    // The kept connection's page cache holds the whole bank, up to its bound.
    void pageCacheHoldsTheBank()
    {
        const qint64 size = QFileInfo(m_bank->bankPath()).size();
        qint64 cache = 0;
        WithBankHandle([&](sqlite3* db) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "pragma cache_size", -1, &stmt, nullptr);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                cache = sqlite3_column_int64(stmt, 0);
            sqlite3_finalize(stmt);
        });
        // Negative: KiB rather than pages.
        QVERIFY(cache < 0);
        QVERIFY(-cache * 1024 >= size);
        QVERIFY(-cache <= 64 * 1024);
    }

    // ---- Settings ----

    void settingsKeepWhatTheyDoNotChange_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::newRow("UTF-8, CR LF") << QByteArray("UTF-8") << QByteArray("\r\n");
        QTest::newRow("GBK, LF") << QByteArray("GB18030") << QByteArray("\n");
        QTest::newRow("UTF-16 with BOM, CR LF") << QByteArray("UTF-16LE") << QByteArray("\r\n");
        QTest::newRow("UTF-16 big-endian with BOM, LF") << QByteArray("UTF-16BE") << QByteArray("\n");
    }
    void settingsKeepWhatTheyDoNotChange()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, lineBreak);
        QStringEncoder encoder(encoding.constData());
        if (!encoder.isValid())
            QSKIP("this Qt has no converter for the encoding");
        const QString eol = QString::fromLatin1(lineBreak);
        auto body = [&](const QString& car) {
            return QStringLiteral("; 学员的设置") + eol + QStringLiteral("[Other]") + eol +
                   QStringLiteral("Name = 张三") + eol + eol + QStringLiteral("[Velmora]") + eol +
                   QStringLiteral("Who=李四") + eol + QStringLiteral("CurrentCar = ") + car + eol +
                   QStringLiteral("Skin=3");
        };
        auto encoded = [&](const QString& text) {
            QByteArray bytes = encoder.encode(text);
            return encoding == "UTF-16LE"   ? QByteArray("\xff\xfe") + bytes
                   : encoding == "UTF-16BE" ? QByteArray("\xfe\xff") + bytes
                                            : bytes;
        };
        writeBytes(m_bank->iniPath(), encoded(body(QStringLiteral("2"))));
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Who"), {}), QStringLiteral("李四"));
        QVERIFY(IniWriteInteger(kIniSection, QStringLiteral("CurrentCar"), 5));
        // Only the value changed; no line break was added at the end.
        QCOMPARE(readBytes(m_bank->iniPath()), encoded(body(QStringLiteral("5"))));
        QVERIFY(IniWriteString(kIniSection, QStringLiteral("Sound"), QStringLiteral("2")));
        QCOMPARE(readBytes(m_bank->iniPath()),
                 encoded(body(QStringLiteral("5")) + eol + QStringLiteral("Sound=2") + eol));
        // Nothing is left beside the file by the atomic save.
        QCOMPARE(QDir(QFileInfo(m_bank->iniPath()).absolutePath()).entryList({QStringLiteral("Config.ini*")}).size(),
                 1);
    }

    void unreadableSettingsAreNotOverwritten()
    {
        QDir().mkpath(m_bank->iniPath());
        QVERIFY(IniUnreadable());
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("CurrentCar"), 1), -1);
        QVERIFY(!IniWriteInteger(kIniSection, QStringLiteral("CurrentCar"), 3));
        QVERIFY(QFileInfo(m_bank->iniPath()).isDir());
    }

    // A large file is written at most once a minute and at the flush; reads see every value, and
    // another program's change in between is kept.
    void largeSettingsAreWrittenSeldom()
    {
        SetIniLargeFileSize(4096);
        const QByteArray filler = "; " + QByteArray(8000, 'x') + "\r\n";
        writeBytes(m_bank->iniPath(), filler + "[Velmora]\r\nLastTestIDcar1=0\r\n");
        QVERIFY(IniWriteString(kIniSection, QStringLiteral("LastTestIDcar1"), QStringLiteral("1")));
        const QByteArray afterFirst = readBytes(m_bank->iniPath());
        QVERIFY(afterFirst.endsWith("LastTestIDcar1=1\r\n"));
        for (int n = 2; n <= 30; ++n)
            QVERIFY(IniWriteString(kIniSection, QStringLiteral("LastTestIDcar1"), QString::number(n)));
        QCOMPARE(readBytes(m_bank->iniPath()), afterFirst);
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("LastTestIDcar1"), 0), 30);
        // Another program adds a key meanwhile.
        writeBytes(m_bank->iniPath(), afterFirst + "Skin=4\r\n");
        QVERIFY(IniFlush());
        QCOMPARE(readBytes(m_bank->iniPath()), filler + "[Velmora]\r\nLastTestIDcar1=30\r\nSkin=4\r\n");
        SetIniLargeFileSize(256 * 1024);
    }
};

QTEST_GUILESS_MAIN(TestReliability)
#include "tst_reliability.moc"
