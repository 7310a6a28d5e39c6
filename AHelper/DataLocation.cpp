#include "DataLocation.h"

#include "BankFiles.h"
#include "AHelper/Sqlite/BankHandle.h"
#include "bankkey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <sqlcipher/sqlite3.h>

namespace {

const QString kBankName = QStringLiteral("Data.dll");

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The first bank that exists among the candidates, except the working copy itself.
QString firstMaster(const QStringList& candidates, const QString& workingCopy)
{
    for (const QString& c : candidates)
        if (!c.isEmpty() && QFileInfo(c).isFile() && !sameFile(c, workingCopy))
            return c;
    return {};
}

// Copies the master to `target` as a file the learner may write (the installed master is
// read-only), through a temporary name so that a half-written copy is never taken for a bank.
bool copyMaster(const QString& master, const QString& target, QString* error)
{
    const QString temp = target + QStringLiteral(".part");
    QFile::remove(temp);
    QFile source(master);
    if (!source.copy(temp)) {
        *error = QStringLiteral("无法复制题库 %1 到 %2：%3").arg(master, target, source.errorString());
        QFile::remove(temp);
        return false;
    }
    QFile::setPermissions(temp, QFile::permissions(temp) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = QStringLiteral("无法建立题库文件：%1").arg(target);
        QFile::remove(temp);
        return false;
    }
    return true;
}

} // namespace

QString UserDataFolder()
{
    // The folder AppDataLocation names for the executable's name; the application name itself is
    // Chinese (message boxes carry it as their title) and would make an awkward folder name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/drvtrainer");
}

DataPlace ChooseDataPlace(const QString& explicitFolder, const QString& programFolder, const QString& installedMaster,
                          const QString& userFolder)
{
    const QString beside = QDir(programFolder).filePath(QStringLiteral("Data"));
    const QString besideBank = QDir(beside).filePath(kBankName);
    if (!explicitFolder.isEmpty()) {
        const QString folder = QDir::cleanPath(QDir(explicitFolder).absolutePath());
        return {folder, firstMaster({installedMaster, besideBank}, QDir(folder).filePath(kBankName))};
    }
    const QFileInfo besideInfo(beside);
    if (besideInfo.isDir() && besideInfo.isWritable())
        return {beside, {}};
    return {userFolder, firstMaster({installedMaster, besideBank}, QDir(userFolder).filePath(kBankName))};
}

QString DataPlaceNotice(const DataPlace& place, const QString& programFolder)
{
    const QString beside = QDir(programFolder).filePath(QStringLiteral("Data"));
    const QFileInfo besideInfo(beside);
    if (sameFile(place.folder, beside) || !besideInfo.isDir() || besideInfo.isWritable() ||
        !QFileInfo(QDir(beside).filePath(kBankName)).isFile())
        return {};
    return QStringLiteral("程序旁边的 Data 文件夹是只读的，您的错题、考试记录和设置改存在：%1\n"
                          "（启动时加上 --data 文件夹，可以指定别的位置。）")
        .arg(place.folder);
}

QByteArray BankBuildDigest(const QString& bankFile)
{
    if (!QFileInfo(bankFile).isFile())
        return {};
    sqlite3* db = nullptr;
    QByteArray digest;
    if (sqlite3_open_v2(QFile::encodeName(bankFile).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        KeyBankConnection(db) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select Value from tb_BankInfo where Key = 'digest'", -1, &stmt, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            digest = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return digest;
}

DataPrepared PrepareDataFolder(const DataPlace& place)
{
    DataPrepared result;
    const QFileInfo folderInfo(place.folder);
    if (folderInfo.exists() && !folderInfo.isDir()) {
        result.error = QStringLiteral("数据文件夹的位置上已有一个同名文件，无法使用：%1").arg(place.folder);
        return result;
    }
    if (!QDir().mkpath(place.folder)) {
        result.error = QStringLiteral("无法建立数据文件夹：%1").arg(place.folder);
        return result;
    }
    const QString bank = QDir(place.folder).filePath(kBankName);
    if (place.master.isEmpty()) {
        result.ok = true;
        return result;
    }
    if (!QFileInfo::exists(bank)) {
        if (!copyMaster(place.master, bank, &result.error))
            return result;
        result.ok = true;
        result.step = DataPrepared::Step::FirstCopy;
        return result;
    }

    // A program that stopped in the middle of a write left its journal: roll it back first, or the
    // working copy could not even be read for its build.
    bankfiles::RecoverInterruptedWrite(bank);
    // Another copy of the program may be answering questions: it waits from before the working
    // copy is read until the new bank is in place, and then writes into the new bank.
    QString error;
    bankfiles::BankWriteLock lock;
    if (!lock.acquire(bank, 30000, &error)) {
        result.error =
            QStringLiteral("题库已更新，但正在使用的题库被其他程序占用，这次仍使用原来的题库。\n%1").arg(error);
        return result;
    }

    // Another build of the bank was installed. A copy that cannot be read (locked by a running
    // copy of the program, damaged) is left for the program to report; it is never replaced here.
    const QByteArray masterDigest = BankBuildDigest(place.master);
    const QByteArray workingDigest = BankBuildDigest(bank);
    if (masterDigest.isEmpty() || workingDigest.isEmpty() || masterDigest == workingDigest) {
        result.ok = true;
        return result;
    }
    result.backup = bankfiles::BackupBankFile(bank, &error);
    if (result.backup.isEmpty()) {
        result.error = QStringLiteral("题库已更新，但无法备份您正在使用的题库，仍使用原来的题库。\n%1").arg(error);
        return result;
    }
    const QString fresh = bank + QStringLiteral(".new");
    QFile::remove(fresh);
    if (!copyMaster(place.master, fresh, &error)) {
        result.error = QStringLiteral("题库已更新，但无法复制新题库，仍使用原来的题库。\n%1").arg(error);
        return result;
    }
    const bankfiles::CarryReport carry = bankfiles::CarryLearnerDataReport(bank, fresh);
    if (!carry.oldReadable || !carry.error.isEmpty()) {
        QFile::remove(fresh);
        result.error =
            QStringLiteral("题库已更新，但无法把您的错题和考试记录转入新题库，仍使用原来的题库。\n%1").arg(carry.error);
        return result;
    }
    if (!bankfiles::ReplaceBankFile(fresh, bank, &error)) {
        QFile::remove(fresh);
        result.error = QStringLiteral("题库已更新，但无法替换原来的题库文件，仍使用原来的题库：%1").arg(error);
        return result;
    }
    lock.release();
    result.ok = true;
    result.step = DataPrepared::Step::Updated;
    result.questions = carry.questions;
    result.rows = carry.rows;
    if (!carry.unreadable.isEmpty())
        result.error = carry.describe();
    return result;
}
