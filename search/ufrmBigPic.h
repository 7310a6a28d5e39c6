#pragma once

#include <QDialog>

class PictureBox;
class QLabel;

/// The full-size picture viewer: the caller hands over a picture, sizes the window and shows it;
/// the viewer fits itself onto the screen, centred. A click closes it.
class TfrmBigPic : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmBigPic(QWidget* parent = nullptr);

    /// Takes a copy of a JPEG or GIF picture's bytes and returns its natural size (empty when the
    /// bytes are not a picture).
    QSize setPicture(const QByteArray& bytes);
    /// Sizes the window for a picture: the client area is the picture itself, and `frameHeight`
    /// (the caller's allowance for the caption bar) stands for the frame until the window manager
    /// has framed the window, so the placing rule already sees the outer size.
    void fitPicture(QSize picture, int frameHeight);
    /// Where the viewer stands for a window size on a screen (the placing rule).
    static QRect placement(QSize window, QSize screen);

    QLabel* imgTest = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    PictureBox* m_picture = nullptr;
    int m_frameHeight = 0;
};
