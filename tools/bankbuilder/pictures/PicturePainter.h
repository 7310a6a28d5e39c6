#pragma once
// Draws the question pictures of the bank in code: still pictures (signs, lights, hand signals, dashboard
// lamps, road markings, scenes) and short animations, plus the JPEG and GIF encoders the builder stores.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace bankpictures {

struct AnimFrame
{
    QImage image;
    int delayCs = 50; // delay in 1/100 s
};

bool isStillDrawing(const QString& drawing);               // known sign:/light:/hand:/lamp:/marking:/scene: drawing
bool isAnimDrawing(const QString& drawing);                // known anim: drawing
QImage paintStill(const QString& drawing, QString* error); // 640 x 360, null image + *error when unknown/bad
QList<AnimFrame> paintAnimation(const QString& drawing, QString* error); // 480 x 270 frames, >= 2 frames
QByteArray encodeJpeg(const QImage& image, int quality = 90);
QByteArray encodeGif(const QList<AnimFrame>& frames, QString* error); // animated, loops forever (NETSCAPE2.0)
QStringList knownDrawings(); // every drawing of the catalogue (for N-parameter drawings: one sample each)
// One line of Chinese saying what a drawing shows, for screen readers; empty for an unknown drawing.
QString describeDrawing(const QString& drawing);

} // namespace bankpictures
