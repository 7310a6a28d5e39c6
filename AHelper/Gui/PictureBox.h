#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QBuffer;
class QLabel;
class QMovie;

/// Shows a question picture in a label from its bytes: a still picture, or an animated GIF that
/// plays. The label keeps it until the next show() or clear(). The label's accessible name and
/// description say what the picture shows when the bank has a line for it.
class PictureBox : public QObject
{
public:
    explicit PictureBox(QLabel* label);

    /// Shows the picture by what its bytes are (a PNG under a .jpg name shows as the PNG it is) and
    /// returns its natural size; `format` ("JPG", "GIF") is used only for bytes whose format cannot
    /// be told. Bytes that are no picture leave the label empty and give an invalid size.
    QSize show(const QByteArray& bytes, const QByteArray& format = {});
    void clear();

private:
    void describe(const QString& description);

    QLabel* m_label;
    QString m_name;
    bool m_nameTaken = false;
    QBuffer* m_buffer = nullptr;
    QMovie* m_movie = nullptr;
};
