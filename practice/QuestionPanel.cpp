#include "QuestionPanel.h"

#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/PictureBox.h"
#include "AHelper/Gui/UiFont.h"
#include "practice/Question.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

QuestionPanel::QuestionPanel(int textPixels, QSize pictureSize, QWidget* parent)
    : QWidget(parent), m_pictureSize(pictureSize)
{
    m_layout = new QHBoxLayout(this);
    auto* layout = m_layout;
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(0);

    lblQuestion = new QLabel;
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setFont(UiFont(textPixels));
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setTextInteractionFlags(Qt::NoTextInteraction);
    lblQuestion->setTextFormat(Qt::PlainText);
    // The label sits in a page with a stretch below it: the page's layout asks the word-wrapped
    // label for its height at the page's width, so the last option is never cut off and the
    // scroll bar appears as soon as the text is taller than the panel.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("questionPage"));
    page->setAutoFillBackground(false);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(lblQuestion);
    pageLayout->addStretch(1);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("scrQuestion"));
    m_scroll->setAccessibleName(QStringLiteral("试题内容"));
    m_scroll->setWidget(page);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    lblQuestion->setAutoFillBackground(false);
    layout->addWidget(m_scroll, 1);

    imgTest = new QLabel(this);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setAccessibleName(QStringLiteral("试题图片"));
    imgTest->resize(m_pictureSize);
    imgTest->setAlignment(Qt::AlignCenter);
    imgTest->setScaledContents(true);
    imgTest->setMouseTracking(true);
    imgTest->installEventFilter(this);
    imgTest->setToolTip(
        QStringLiteral("1、点击查看图片原图；\n\n2、移动图片可改变显示位置；\n\n3、拖动图片边框可改变大小。"));
    imgTest->hide();
    m_picture = new PictureBox(imgTest);
}

void QuestionPanel::showQuestion(const Question& question, int number)
{
    lblQuestion->setText(question.displayText(number));
    // A picture the learner moved or resized returns to its place for the next question.
    m_movedByUser = false;
    imgTest->resize(m_pictureSize);
    placePicture();
    setPicture(question.picture, question.pictureFormat());
    m_scroll->verticalScrollBar()->setValue(0);
}

void QuestionPanel::showText(const QString& text)
{
    lblQuestion->setText(text);
    setPicture({}, {});
}

void QuestionPanel::setTextPixelSize(int pixels)
{
    QFont font = lblQuestion->font();
    font.setPixelSize(pixels);
    lblQuestion->setFont(font);
    // The label's own style rule keeps the size when a skin replaces the application's style sheet.
    lblQuestion->setStyleSheet(QStringLiteral("QLabel#lblQuestion { font-size: %1px; }").arg(pixels));
}

void QuestionPanel::setPicture(const QByteArray& bytes, const QByteArray& format)
{
    // A missing or undecodable picture leaves the question without one.
    m_pictureBytes = !format.isEmpty() && m_picture->show(bytes, format).isValid() ? bytes : QByteArray();
    if (m_pictureBytes.isEmpty())
        m_picture->clear();
    imgTest->setVisible(!m_pictureBytes.isEmpty());
    // The text takes the full width when there is no picture beside it.
    m_layout->setContentsMargins(10, 0, m_pictureBytes.isEmpty() ? 0 : m_pictureSize.width() + 10, 0);
}

void QuestionPanel::placePicture()
{
    if (!m_movedByUser)
        imgTest->move(width() - imgTest->width(), 0);
}

void QuestionPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePicture();
}

bool QuestionPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgTest && pictureMouse(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The picture's move and resize: the edge band is 4 pixels; a drag on an edge or corner resizes
// as if the lower right corner were dragged, a drag inside moves the picture.
bool QuestionPanel::pictureMouse(QEvent* event)
{
    constexpr int band = 4;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        const int x = p.x(), y = p.y(), w = imgTest->width(), h = imgTest->height();
        Qt::CursorShape shape = Qt::SizeAllCursor;
        if ((x < band && y < band) || (w - x < band && h - y < band))
            shape = Qt::SizeFDiagCursor;
        else if ((w - x < band && y < band) || (x < band && h - y < band))
            shape = Qt::SizeBDiagCursor;
        else if (y < band || h - y < band)
            shape = Qt::SizeVerCursor;
        else if (x < band || w - x < band)
            shape = Qt::SizeHorCursor;
        imgTest->setCursor(shape);
        if (!m_dragging)
            return false;
        m_dragMoved = true;
        m_movedByUser = true;
        if (shape == Qt::SizeAllCursor) {
            imgTest->move(imgTest->pos() + p - m_dragStart);
        } else {
            QWidget* top = window();
            const QPoint inTop = imgTest->mapTo(top, QPoint(0, 0));
            imgTest->resize(qBound(10, x, qMax(10, top->width() - inTop.x())),
                            qBound(10, y, qMax(10, top->height() - inTop.y())));
        }
        return true;
    }
    case QEvent::MouseButtonPress:
        m_dragging = true;
        m_dragMoved = false;
        m_dragStart = static_cast<QMouseEvent*>(event)->position().toPoint();
        return true;
    case QEvent::MouseButtonRelease: {
        const bool click = m_dragging && !m_dragMoved;
        m_dragging = false;
        if (click && !m_pictureBytes.isEmpty())
            emit pictureClicked(m_pictureBytes);
        return true;
    }
    default:
        return false;
    }
}
