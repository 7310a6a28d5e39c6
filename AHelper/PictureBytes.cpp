#include "PictureBytes.h"

#include "AHelper/Sqlite/SqliteHelper.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

QByteArray PictureFormatOf(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer).toUpper();
}

bool DecodesAsPicture(const QByteArray& bytes)
{
    if (PictureFormatOf(bytes).isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return !reader.read().isNull();
}

QString PictureDescriptionSchema()
{
    return QStringLiteral(
        "create table if not exists tb_PicDescription (PicTable TEXT NOT NULL, PicName TEXT NOT NULL, "
        "Digest TEXT NOT NULL, Description TEXT NOT NULL, PRIMARY KEY (PicTable, PicName)); "
        "create index if not exists ix_PicDescription_Digest on tb_PicDescription (Digest)");
}

QString PictureDescriptionInsertSql()
{
    return QStringLiteral(
        "insert or replace into tb_PicDescription (PicTable, PicName, Digest, Description) values (?, ?, ?, ?)");
}

QString PictureDigest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString PictureDescription(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    try {
        auto rows = QueryTable(QStringLiteral("select Description from tb_PicDescription where Digest = ? limit 1"),
                               {PictureDigest(bytes)});
        return rows->eof() ? QString() : rows->fieldAsString(0);
    } catch (const ESQLiteException&) {
        // The description is an extra: a bank built before descriptions were stored has no table of
        // them, and a bank that cannot be read says so where the question is read.
        return {};
    }
}
