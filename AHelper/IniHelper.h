#pragma once

#include <QString>

// One key of the settings file at a time. Lines, keys and sections the program does not change are
// kept byte for byte, in the file's own encoding (UTF-8, the Chinese code page GBK, or UTF-16 with a
// byte-order mark). A value written is visible to the next read at once; the file itself is
// replaced whole and atomically (written beside it, then renamed over it). A large file is written at
// most once a minute and at IniFlush, so that a write on every answer costs nothing noticeable.

inline const QString kIniFile = QStringLiteral("Data\\Config.ini");
inline const QString kIniSection = QStringLiteral("Velmora");

/// The stored text, `def` when the file, section or key is missing, empty when the file is unreadable.
QString IniReadString(const QString& section, const QString& key, const QString& def, const QString& file = kIniFile);
/// The stored whole number (decimal or 0x hex), `def` when missing or not a number, -1 when unreadable.
int IniReadInteger(const QString& section, const QString& key, int def, const QString& file = kIniFile);
/// Stores the text; false when the file cannot be read or written. Creates the file and section,
/// not the folder. A file that exists but cannot be read is never overwritten.
bool IniWriteString(const QString& section, const QString& key, const QString& value, const QString& file = kIniFile);
bool IniWriteInteger(const QString& section, const QString& key, int value, const QString& file = kIniFile);

/// Stores the text for the next read at once and writes it to the file with the next IniFlush or
/// IniWriteString of that file: for a value that changes with every answer. False when the file
/// cannot be read.
bool IniHoldString(const QString& section, const QString& key, const QString& value, const QString& file = kIniFile);

/// Writes what is still held back; false when a write failed.
bool IniFlush();

/// Whether the file exists but cannot be read (the program then runs on defaults).
bool IniUnreadable(const QString& file = kIniFile);

/// The size from which writes are held back and made at most once a minute (tests lower it).
void SetIniLargeFileSize(qint64 bytes);

/// The path the last call resolved.
QString IniLastPath();
