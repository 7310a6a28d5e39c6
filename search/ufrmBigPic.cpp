#include "ufrmBigPic.h"

#include "AHelper/Gui/PictureBox.h"
#include "AHelper/Gui/UiFont.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

TfrmBigPic::TfrmBigPic(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBigPic"));
    setWindowTitle(QStringLiteral("图片原图"));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
    setFont(UiFont(11));
    resize(474, 258);
    imgTest = new QLabel(this);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setAccessibleName(QStringLiteral("图片原图"));
    imgTest->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgTest->setCursor(Qt::PointingHandCursor);
    imgTest->setToolTip(QStringLiteral("点击图片关闭"));
    imgTest->installEventFilter(this);
    m_picture = new PictureBox(imgTest);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgTest);
}

QSize TfrmBigPic::setPicture(const QByteArray& bytes)
{
    return m_picture->show(bytes);
}

void TfrmBigPic::fitPicture(QSize picture, int frameHeight)
{
    m_frameHeight = qMax(0, frameHeight);
    resize(picture);
}

QRect TfrmBigPic::placement(QSize window, QSize screen)
{
    const int w = qMin(window.width(), screen.width());
    const int h = qMin(window.height(), screen.height());
    // Centred, so the picture stands where the learner looks rather than at the screen's edge.
    return QRect((screen.width() - w) / 2, (screen.height() - h) / 2, w, h);
}

void TfrmBigPic::FormShow()
{
    const QScreen* s = screen();
    if (!s)
        return;
    // Before the window manager has framed the window its frame is unknown: the caller's caption
    // allowance stands in for it, so the whole window still lands on the screen.
    QSize frame = frameGeometry().size() - size();
    if (frame.height() <= 0)
        frame = QSize(0, m_frameHeight);
    const QRect r = placement(size() + frame, s->availableGeometry().size());
    resize(r.size() - frame);
    move(s->availableGeometry().topLeft() + r.topLeft());
}

void TfrmBigPic::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TfrmBigPic::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgTest && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
