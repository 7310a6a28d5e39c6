#include "IniHelper.h"

#include "Sqlite/SqliteHelper.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace {

QString g_lastPath;
qint64 g_largeFile = 256 * 1024;
constexpr qint64 kLargeFileWriteGap = 60 * 1000;

QString resolve(const QString& file)
{
    QString normal = file;
    normal.replace(u'\\', u'/');
    g_lastPath = normal == u"Data/Config.ini" ? AppFilePath(normal) : file;
    return g_lastPath;
}

enum class Encoding { Utf8, Gbk, Utf16, Utf16BE };
enum class ReadResult { Ok, Missing, Failed };

// A settings file held as lines of bytes, each with its own line break, so that everything the
// program does not change is written back exactly as it was read. UTF-16 files are held as UTF-8
// and turned back on saving, which loses nothing.
struct IniFile
{
    ReadResult state = ReadResult::Missing;
    Encoding encoding = Encoding::Utf8;
    QList<QByteArray> lines;
    // The file as last read or written, to notice another program's change.
    qint64 size = -1;
    QDateTime modified;
    // Changes held back for a large file, in the order made.
    QList<std::pair<QString, QString>> held; // (section + '\n' + key, value)
    QElapsedTimer lastWrite;
};

QHash<QString, IniFile>& files()
{
    static QHash<QString, IniFile> all;
    return all;
}

QByteArray joined(const IniFile& ini)
{
    QByteArray bytes;
    for (const QByteArray& line : ini.lines)
        bytes += line;
    return bytes;
}

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works when its result is taken.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

void load(IniFile* ini, const QString& path)
{
    ini->lines.clear();
    ini->held.clear();
    QFile f(path);
    const QFileInfo info(path);
    ini->size = info.exists() ? info.size() : -1;
    ini->modified = info.exists() ? info.lastModified() : QDateTime();
    if (!info.exists()) {
        ini->state = ReadResult::Missing;
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        ini->state = ReadResult::Failed;
        return;
    }
    QByteArray bytes = f.readAll();
    ini->state = ReadResult::Ok;
    if (bytes.startsWith("\xff\xfe")) {
        ini->encoding = Encoding::Utf16;
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        bytes = QString(decoder.decode(bytes.mid(2))).toUtf8();
    } else if (bytes.startsWith("\xfe\xff")) {
        ini->encoding = Encoding::Utf16BE;
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        bytes = QString(decoder.decode(bytes.mid(2))).toUtf8();
    } else {
        ini->encoding = isUtf8(bytes) ? Encoding::Utf8 : Encoding::Gbk;
    }
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        ini->lines << bytes.mid(start, end - start);
        start = end;
    }
}

bool stillCurrent(const IniFile& ini, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return ini.size < 0;
    return ini.state != ReadResult::Missing && info.size() == ini.size && info.lastModified() == ini.modified;
}

// The file's content as the program sees it now. A small file is read again on every access (it
// costs microseconds and sees every change); a large one only when it changed on disk. Changes held
// back for a large file are applied again over another program's newer content.
IniFile& current(const QString& path);

QString decode(const IniFile& ini, const QByteArray& bytes)
{
    if (ini.encoding == Encoding::Gbk) {
        QStringDecoder gbk("GB18030");
        if (gbk.isValid())
            return gbk.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

QByteArray encode(const IniFile& ini, const QString& text)
{
    if (ini.encoding == Encoding::Gbk) {
        QStringEncoder gbk("GB18030");
        if (gbk.isValid())
            return gbk.encode(text);
    }
    return text.toUtf8();
}

// The line's text without its line break (and without a byte-order mark on the first line).
QByteArray content(const QByteArray& line, bool first)
{
    QByteArray c = line;
    while (c.endsWith('\n') || c.endsWith('\r'))
        c.chop(1);
    if (first && c.startsWith("\xef\xbb\xbf"))
        c.remove(0, 3);
    return c;
}

std::optional<QByteArray> sectionName(const QByteArray& text)
{
    const QByteArray t = text.trimmed();
    if (t.startsWith('[') && t.contains(']'))
        return t.mid(1, t.indexOf(']') - 1).trimmed();
    return std::nullopt;
}

bool sameName(const QByteArray& stored, const QString& name)
{
    return QString::fromUtf8(stored).compare(name, Qt::CaseInsensitive) == 0;
}

// Index of the key's line inside the section, or -1; `sectionEnd` receives the section's last
// non-blank line (for appending), or -1 when the section is missing.
int findKey(const IniFile& ini, const QString& section, const QString& key, int* sectionEnd)
{
    bool inSection = false;
    *sectionEnd = -1;
    for (int i = 0; i < ini.lines.size(); ++i) {
        const QByteArray text = content(ini.lines[i], i == 0);
        if (auto name = sectionName(text)) {
            if (inSection)
                return -1;
            inSection = sameName(*name, section);
            if (inSection)
                *sectionEnd = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!text.trimmed().isEmpty())
            *sectionEnd = i;
        const qsizetype eq = text.indexOf('=');
        if (eq > 0 && sameName(text.left(eq).trimmed(), key))
            return i;
    }
    return -1;
}

QByteArray lineBreak(const IniFile& ini)
{
    for (const QByteArray& line : ini.lines)
        if (line.endsWith('\n'))
            return line.endsWith("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    return QByteArrayLiteral("\r\n");
}

// Sets one key in memory; false when it already held that value.
bool apply(IniFile* ini, const QString& section, const QString& key, const QString& value)
{
    int sectionEnd = -1;
    const int at = findKey(*ini, section, key, &sectionEnd);
    const QByteArray eol = lineBreak(*ini);
    const QByteArray encoded = encode(*ini, value);
    if (at >= 0) {
        QByteArray& line = ini->lines[at];
        const QByteArray text = content(line, at == 0);
        const QByteArray tail = line.mid(line.indexOf(text) + text.size()); // the line break
        qsizetype valueStart = text.indexOf('=') + 1;
        while (valueStart < text.size() && (text[valueStart] == ' ' || text[valueStart] == '\t'))
            ++valueStart;
        if (text.mid(valueStart).trimmed() == encoded)
            return false;
        line = line.left(line.indexOf(text)) + text.left(valueStart) + encoded + tail;
        return true;
    }
    const QByteArray entry = encode(*ini, key) + '=' + encoded + eol;
    if (sectionEnd >= 0) {
        if (!ini->lines[sectionEnd].endsWith('\n'))
            ini->lines[sectionEnd] += eol;
        ini->lines.insert(sectionEnd + 1, entry);
        return true;
    }
    if (!ini->lines.isEmpty() && !ini->lines.last().endsWith('\n'))
        ini->lines.last() += eol;
    if (!ini->lines.isEmpty() && !content(ini->lines.last(), ini->lines.size() == 1).trimmed().isEmpty())
        ini->lines << eol;
    ini->lines << '[' + encode(*ini, section) + ']' + eol << entry;
    return true;
}

bool save(IniFile* ini, const QString& path)
{
    QByteArray bytes = joined(*ini);
    if (ini->encoding == Encoding::Utf16) {
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        bytes = QByteArrayLiteral("\xff\xfe") + QByteArray(encoder.encode(QString::fromUtf8(bytes)));
    } else if (ini->encoding == Encoding::Utf16BE) {
        QStringEncoder encoder(QStringEncoder::Utf16BE);
        bytes = QByteArrayLiteral("\xfe\xff") + QByteArray(encoder.encode(QString::fromUtf8(bytes)));
    }
    // Written beside and renamed over the old file, so a failed write never leaves half a file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return false;
    const QFileInfo info(path);
    ini->state = ReadResult::Ok;
    ini->size = info.size();
    ini->modified = info.lastModified();
    ini->held.clear();
    ini->lastWrite.start();
    return true;
}

IniFile& current(const QString& path)
{
    IniFile& ini = files()[path];
    const bool large = ini.size >= g_largeFile;
    if (!(large && stillCurrent(ini, path))) {
        const auto held = ini.held;
        const QElapsedTimer lastWrite = ini.lastWrite;
        load(&ini, path);
        ini.lastWrite = lastWrite;
        if (ini.state != ReadResult::Failed) {
            for (const auto& [where, value] : held) {
                const qsizetype cut = where.indexOf(u'\n');
                apply(&ini, where.left(cut), where.mid(cut + 1), value);
            }
            ini.held = held;
        }
    }
    return ini;
}

struct StoredValue
{
    ReadResult result;
    QString text;
};

StoredValue readValue(const QString& section, const QString& key, const QString& file)
{
    const IniFile& ini = current(resolve(file));
    if (ini.state != ReadResult::Ok)
        return {ini.state, {}};
    int sectionEnd = -1;
    const int at = findKey(ini, section, key, &sectionEnd);
    if (at < 0)
        return {ReadResult::Missing, {}};
    const QByteArray text = content(ini.lines[at], at == 0);
    return {ReadResult::Ok, decode(ini, text.mid(text.indexOf('=') + 1).trimmed())};
}

std::optional<int> parseInteger(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    int value = 0;
    if (t.startsWith(u"0x", Qt::CaseInsensitive))
        value = t.mid(2).toInt(&ok, 16);
    else
        value = t.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString IniReadString(const QString& section, const QString& key, const QString& def, const QString& file)
{
    const StoredValue stored = readValue(section, key, file);
    switch (stored.result) {
    case ReadResult::Missing:
        return def;
    case ReadResult::Failed:
        return {};
    case ReadResult::Ok:
        break;
    }
    return stored.text;
}

int IniReadInteger(const QString& section, const QString& key, int def, const QString& file)
{
    const StoredValue stored = readValue(section, key, file);
    switch (stored.result) {
    case ReadResult::Missing:
        return def;
    case ReadResult::Failed:
        return -1;
    case ReadResult::Ok:
        break;
    }
    return parseInteger(stored.text).value_or(def);
}

bool IniWriteString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    const QString path = resolve(file);
    IniFile& ini = current(path);
    // A file that cannot be read is not replaced by one holding only what the program knows.
    if (ini.state == ReadResult::Failed)
        return false;
    if (!apply(&ini, section, key, value))
        return true;
    if (ini.size >= g_largeFile) {
        ini.held << std::pair{section + u'\n' + key, value};
        if (ini.lastWrite.isValid() && ini.lastWrite.elapsed() < kLargeFileWriteGap)
            return true;
    }
    return save(&ini, path);
}

bool IniHoldString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    const QString path = resolve(file);
    IniFile& ini = current(path);
    if (ini.state == ReadResult::Failed)
        return false;
    // A file not written yet is made at once; only later changes wait.
    if (ini.state != ReadResult::Ok)
        return IniWriteString(section, key, value, file);
    if (apply(&ini, section, key, value))
        ini.held << std::pair{section + u'\n' + key, value};
    return true;
}

bool IniWriteInteger(const QString& section, const QString& key, int value, const QString& file)
{
    return IniWriteString(section, key, QString::number(value), file);
}

bool IniFlush()
{
    bool ok = true;
    for (auto it = files().begin(); it != files().end(); ++it) {
        if (it.value().held.isEmpty())
            continue;
        IniFile& ini = current(it.key());
        ok = ini.state != ReadResult::Failed && save(&ini, it.key()) && ok;
    }
    return ok;
}

bool IniUnreadable(const QString& file)
{
    const QString path = resolve(file);
    QFile f(path);
    return f.exists() && !f.open(QIODevice::ReadOnly);
}

void SetIniLargeFileSize(qint64 bytes)
{
    g_largeFile = bytes;
}

QString IniLastPath()
{
    return g_lastPath;
}
