#pragma once

#include <QByteArray>
#include <QString>

// One rule for every question picture: the bank stores any file that decodes as a picture, and
// every window shows it by what its bytes are, never by what its name says.

/// The format the bytes are in, upper-cased as Qt's image readers name it ("JPEG", "PNG", "GIF",
/// "BMP" ...); empty when they are no picture Qt can read.
QByteArray PictureFormatOf(const QByteArray& bytes);

/// Whether the bytes decode as a picture.
bool DecodesAsPicture(const QByteArray& bytes);

// What a picture shows, in one line of Chinese, for learners who listen with a screen reader. The
// bank builder stores a line for every picture it draws, keyed by the digest of the picture's bytes,
// in a table of its own, so that older programs read the bank as before and a picture replaced later
// (the editor, an import) no longer matches a line written for the old one.

/// The statement that creates the description table (if it does not exist yet).
QString PictureDescriptionSchema();
/// The statement that stores one line: picture table, picture name, digest, description.
QString PictureDescriptionInsertSql();
/// The digest a description is stored under.
QString PictureDigest(const QByteArray& bytes);
/// The stored line for these picture bytes; empty when the bank has none (an older bank, a picture
/// the builder did not draw or that was replaced) or cannot be read. Never throws.
QString PictureDescription(const QByteArray& bytes);
