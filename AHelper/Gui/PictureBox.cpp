#include "PictureBox.h"

#include "AHelper/PictureBytes.h"

#include <QBuffer>
#include <QLabel>
#include <QMovie>

PictureBox::PictureBox(QLabel* label) : QObject(label), m_label(label) {}

void PictureBox::clear()
{
    m_label->setMovie(nullptr);
    delete m_movie;
    delete m_buffer;
    m_movie = nullptr;
    m_buffer = nullptr;
    m_label->clear();
    describe({});
}

void PictureBox::describe(const QString& description)
{
    // The window's own name for the label ("试题图片") stays in front of what the picture shows.
    if (!m_nameTaken) {
        m_name = m_label->accessibleName();
        m_nameTaken = true;
    }
    QString name = m_name;
    if (!description.isEmpty())
        name = m_name.isEmpty() ? description : m_name + QStringLiteral("：") + description;
    m_label->setAccessibleName(name);
    m_label->setAccessibleDescription(description);
}

QSize PictureBox::show(const QByteArray& bytes, const QByteArray& format)
{
    clear();
    // The bytes say what the picture is; the name's kind only helps when they cannot tell.
    QByteArray kind = PictureFormatOf(bytes);
    if (kind.isEmpty())
        kind = format.toUpper();
    if (kind == "GIF") {
        // The buffer must outlive the movie that reads from it.
        m_buffer = new QBuffer(this);
        m_buffer->setData(bytes);
        m_movie = new QMovie(m_buffer, "GIF", this);
        if (!m_movie->isValid() || !m_movie->jumpToFrame(0)) {
            clear();
            return {};
        }
        const QSize size = m_movie->currentImage().size();
        m_label->setMovie(m_movie);
        m_movie->start();
        describe(PictureDescription(bytes));
        return size;
    }
    QPixmap pixmap;
    if (!pixmap.loadFromData(bytes, kind.isEmpty() ? nullptr : kind.constData()))
        return {};
    m_label->setPixmap(pixmap);
    describe(PictureDescription(bytes));
    return pixmap.size();
}
