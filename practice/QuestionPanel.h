#pragma once

#include <QPoint>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class PictureBox;
struct Question;

/// Shows one question: its text (scrolling when it does not fit) and its picture, which floats over
/// the panel's top right corner; the learner may move it, resize it from its edges, and click it
/// to see it at full size. Used by every window that shows a question.
class QuestionPanel : public QWidget
{
    Q_OBJECT

public:
    /// `textPixels` is the question font's size; `pictureSize` the picture's size as designed.
    explicit QuestionPanel(int textPixels, QSize pictureSize = {320, 180}, QWidget* parent = nullptr);

    QLabel* lblQuestion = nullptr;
    QLabel* imgTest = nullptr;

    /// Shows a question with its number; a picture that is missing or does not decode is left out.
    void showQuestion(const Question& question, int number);
    /// Shows a plain text instead of a question (greetings, "no questions", a question that could
    /// not be read) and no picture.
    void showText(const QString& text);
    /// The bytes of the picture shown, empty when there is none.
    const QByteArray& pictureBytes() const { return m_pictureBytes; }
    /// Sets the question text's font size in pixels: "18 px" in the list draws an 18-pixel font.
    void setTextPixelSize(int pixels);

signals:
    /// The picture was clicked (not dragged).
    void pictureClicked(const QByteArray& bytes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPicture(const QByteArray& bytes, const QByteArray& format);
    bool pictureMouse(QEvent* event);
    void placePicture();

    QHBoxLayout* m_layout = nullptr;
    QScrollArea* m_scroll = nullptr;
    PictureBox* m_picture = nullptr;
    QByteArray m_pictureBytes;
    QSize m_pictureSize;
    bool m_dragging = false;
    bool m_dragMoved = false;
    QPoint m_dragStart;
    bool m_movedByUser = false;
};
