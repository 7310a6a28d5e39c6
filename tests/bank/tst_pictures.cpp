// Tests of the bank builder's picture painter: every catalogue drawing is drawn, bad drawings are refused, and
// the JPEG and animated GIF encoders produce files Qt can read back.
#include "PicturePainter.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace bankpictures;

namespace {

// Distinct colours on a coarse grid: enough to tell a drawing from a blank or single-colour canvas.
int colourCount(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogueMatchesKnownDrawings();
    void stillDrawing_data();
    void stillDrawing();
    void animDrawing_data();
    void animDrawing();
    void badDrawing_data();
    void badDrawing();
    void numberedDrawingsAcceptValidNumbers();
    void jpegDecodes();
    void everyDrawingIsDescribed();
};

void TestPictures::catalogueMatchesKnownDrawings()
{
    const QString path = QString::fromUtf8(DRV_SOURCE_DIR) + QStringLiteral("/bank/pictures/CATALOGUE.md");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression drawingRe(
        QStringLiteral("`((?:sign|light|hand|lamp|marking|scene|anim):[a-z_]+)(:N)?`"));
    const QStringList known = knownDrawings();
    QSet<QString> catalogued;
    for (const QRegularExpressionMatch& m : drawingRe.globalMatch(text)) {
        const QString base = m.captured(1);
        const bool numbered = !m.captured(2).isEmpty();
        catalogued.insert(base);
        const bool found = std::any_of(known.cbegin(), known.cend(), [&](const QString& s) {
            return numbered ? s.startsWith(base + u':') : s == base;
        });
        QVERIFY2(found, qPrintable(QStringLiteral("catalogue drawing not drawn: ") + m.captured(0)));
    }
    QCOMPARE(QSet<QString>(known.cbegin(), known.cend()).size(), known.size()); // no duplicates
    for (const QString& drawing : known) {
        const QString base = drawing.section(u':', 0, 1);
        QVERIFY2(catalogued.contains(base), qPrintable(QStringLiteral("not in the catalogue: ") + drawing));
        QVERIFY2(isStillDrawing(drawing) != isAnimDrawing(drawing), qPrintable(drawing));
    }
}

void TestPictures::stillDrawing_data()
{
    QTest::addColumn<QString>("drawing");
    for (const QString& drawing : knownDrawings())
        if (!drawing.startsWith(QLatin1String("anim:")))
            QTest::newRow(qPrintable(drawing)) << drawing;
}

void TestPictures::stillDrawing()
{
    QFETCH(QString, drawing);
    QString error;
    const QImage image = paintStill(drawing, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), QSize(640, 360));
    QVERIFY2(colourCount(image) > 8, "picture looks blank");
    QVERIFY(paintAnimation(drawing, &error).isEmpty()); // a still drawing is not an animation
}

void TestPictures::animDrawing_data()
{
    QTest::addColumn<QString>("drawing");
    for (const QString& drawing : knownDrawings())
        if (drawing.startsWith(QLatin1String("anim:")))
            QTest::newRow(qPrintable(drawing)) << drawing;
}

void TestPictures::animDrawing()
{
    QFETCH(QString, drawing);
    QString error;
    const QList<AnimFrame> frames = paintAnimation(drawing, &error);
    QVERIFY2(frames.size() >= 2, qPrintable(error));
    bool moves = false;
    for (const AnimFrame& f : frames) {
        QCOMPARE(f.image.size(), QSize(480, 270));
        QVERIFY(f.delayCs > 0);
        QVERIFY2(colourCount(f.image) > 8, "frame looks blank");
        moves = moves || f.image != frames.first().image;
    }
    QVERIFY2(moves, "all frames are the same");

    const QByteArray gif = encodeGif(frames, &error);
    QVERIFY2(!gif.isEmpty(), qPrintable(error));
    QVERIFY(gif.startsWith("GIF89a"));
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QVERIFY(reader.canRead());
    QCOMPARE(reader.imageCount(), int(frames.size()));
    QCOMPARE(reader.loopCount(), -1); // NETSCAPE2.0 with count 0: loop forever
    QCOMPARE(reader.size(), QSize(480, 270));
    const QImage first = reader.read();
    QCOMPARE(first.size(), QSize(480, 270));
    QCOMPARE(reader.nextImageDelay(), frames.first().delayCs * 10); // the delay that follows the image just read
}

void TestPictures::badDrawing_data()
{
    QTest::addColumn<QString>("drawing");
    const char* bad[] = {"",
                         "sign",
                         "sign:no_such_sign",
                         "signs:stop",
                         "sign:stop:30",
                         "sign:speed_limit",
                         "sign:speed_limit:",
                         "sign:speed_limit:abc",
                         "sign:speed_limit:0",
                         "sign:speed_limit:63",
                         "sign:speed_limit:500",
                         "sign:speed_limit:60.5",
                         "sign:speed_limit:-60",
                         "sign:height_limit:3.55",
                         "sign:height_limit:0",
                         "sign:weight_limit:1e3",
                         "sign:works_ahead:90",
                         "sign:works_ahead:320",
                         "sign:exit_notice:700",
                         "sign:distance_confirm:0",
                         "sign:next_exit:100",
                         "sign:aux_school:3",
                         "light:purple",
                         "hand:wave",
                         "anim:flash_yellow",
                         "scene:tyre_blowout",
                         "scene:tyre_blowout:5",
                         "scene:car_in_water:0",
                         "scene:ev_battery_smoke:1"};
    for (const char* drawing : bad)
        QTest::newRow(*drawing ? drawing : "(empty)") << QString::fromLatin1(drawing);
}

void TestPictures::badDrawing()
{
    QFETCH(QString, drawing);
    QString error;
    QVERIFY(!isStillDrawing(drawing));
    QVERIFY(paintStill(drawing, &error).isNull());
    QVERIFY(!error.isEmpty());
    if (!drawing.startsWith(QLatin1String("anim:"))) {
        error.clear();
        QVERIFY(!isAnimDrawing(drawing));
        QVERIFY(paintAnimation(drawing, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }
    error.clear();
    QVERIFY(encodeGif({}, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestPictures::numberedDrawingsAcceptValidNumbers()
{
    for (const char* drawing :
         {"sign:speed_limit:5",        "sign:speed_limit:120",      "sign:end_speed_limit:40", "sign:height_limit:4.5",
          "sign:height_limit:3",       "sign:width_limit:2.5",      "sign:weight_limit:55",    "sign:min_speed:100",
          "sign:works_ahead:5000",     "sign:left_lane_closed:150", "sign:exit_notice:3000",   "sign:next_exit:1",
          "sign:distance_confirm:200", "sign:tourist_distance:99",  "sign:aux_area_arrows:50", "scene:tyre_blowout:4",
          "scene:brake_failure:3",     "scene:steering_failure:2",  "scene:car_skid:4",        "scene:car_in_water:3",
          "scene:hazmat_tanker:2"}) {
        QString error;
        QVERIFY2(isStillDrawing(QLatin1String(drawing)), drawing);
        QVERIFY2(!paintStill(QLatin1String(drawing), &error).isNull(), qPrintable(error));
    }
    // the number is drawn: two speed limits differ
    QString error;
    QVERIFY(paintStill(QStringLiteral("sign:speed_limit:40"), &error) !=
            paintStill(QStringLiteral("sign:speed_limit:80"), &error));
    // distances on guide and road-works signs are drawn too
    QVERIFY(paintStill(QStringLiteral("sign:works_ahead:300"), &error) !=
            paintStill(QStringLiteral("sign:works_ahead:1000"), &error));
    QVERIFY(paintStill(QStringLiteral("sign:exit_notice:500"), &error) !=
            paintStill(QStringLiteral("sign:exit_notice:2000"), &error));
    // the numbered emergency scenes show different situations
    QVERIFY(paintStill(QStringLiteral("scene:tyre_blowout:1"), &error) !=
            paintStill(QStringLiteral("scene:tyre_blowout:3"), &error));
    QVERIFY(paintStill(QStringLiteral("scene:car_in_water:1"), &error) !=
            paintStill(QStringLiteral("scene:car_in_water:2"), &error));
}

void TestPictures::jpegDecodes()
{
    QString error;
    const QImage image = paintStill(QStringLiteral("sign:stop"), &error);
    const QByteArray jpeg = encodeJpeg(image, 90);
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    const QImage back = QImage::fromData(jpeg, "JPG");
    QCOMPARE(back.size(), QSize(640, 360));
    // the octagon's red survives compression at its centre-left
    const QColor c = back.pixelColor(250, 168);
    QVERIFY2(c.red() > 150 && c.green() < 90, qPrintable(c.name()));
}

// Every picture the builder can draw, and every one the bank's sources use, has a line saying what
// it shows: one line of Chinese, its number spelt out where the drawing has one.
void TestPictures::everyDrawingIsDescribed()
{
    QStringList drawings = knownDrawings();
    // Each situation of a numbered scene has a line of its own.
    for (const QString& drawing : knownDrawings()) {
        const QString base = drawing.section(u':', 0, 1);
        if (base.startsWith(QStringLiteral("scene:")) && drawing != base)
            for (int n = 1; isStillDrawing(base + u':' + QString::number(n)); ++n)
                drawings << base + u':' + QString::number(n);
    }
    QDirIterator sources(QString::fromUtf8(DRV_SOURCE_DIR) + QStringLiteral("/bank/pictures"),
                         {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    int used = 0;
    while (sources.hasNext()) {
        QFile file(sources.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString drawing = line.section(u'\t', 1, 1).trimmed();
            if (!drawing.isEmpty() && !line.startsWith(u'#') && !drawing.startsWith(QStringLiteral("file:"))) {
                drawings << drawing;
                ++used;
            }
        }
    }
    QVERIFY(used > 300);
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    QSet<QString> distinct;
    for (const QString& drawing : std::as_const(drawings)) {
        const QString line = describeDrawing(drawing);
        QVERIFY2(!line.isEmpty(), qPrintable(QStringLiteral("no description: ") + drawing));
        QVERIFY2(line.contains(han) && !line.contains(u'%') && !line.contains(u'\n'),
                 qPrintable(drawing + u' ' + line));
        const QString number = drawing.section(u':', 2, 2);
        if (drawing.startsWith(QStringLiteral("sign:")) && !number.isEmpty() && number.toDouble() < 1000)
            QVERIFY2(line.contains(number), qPrintable(drawing + u' ' + line));
        if (drawing.section(u':', 2, 2).isEmpty())
            distinct.insert(line);
    }
    // No two drawings of the catalogue share a line.
    int plain = 0;
    for (const QString& drawing : knownDrawings())
        plain += drawing.section(u':', 2, 2).isEmpty() ? 1 : 0;
    QCOMPARE(int(distinct.size()), plain);
    QCOMPARE(describeDrawing(QStringLiteral("sign:no_such_sign")), QString());
    QCOMPARE(describeDrawing(QStringLiteral("sign:speed_limit:7")), QString()); // not a drawable number
    QVERIFY(describeDrawing(QStringLiteral("sign:works_ahead:1000")).contains(QStringLiteral("1 公里")));
    QVERIFY(describeDrawing(QStringLiteral("scene:tyre_blowout:2")).contains(QStringLiteral("右前轮")));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
