#include "Settings.h"

#include "AHelper/IniHelper.h"

namespace settings {

namespace {

/// A tick box's setting: ticked when the file says "1" or has no value.
bool ticked(const QString& key)
{
    return IniReadString(kIniSection, key, QStringLiteral("1")) == u"1";
}

void setTicked(const QString& key, bool on)
{
    IniWriteString(kIniSection, key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

const QString kAutoNext = QStringLiteral("AutoNext");
const QString kAutoAnswer = QStringLiteral("AutoAnswer");
const QString kAutoAnalysis = QStringLiteral("AutoAnalysis");
const QString kSound = QStringLiteral("Sound");
const QString kFontSize = QStringLiteral("FontSize");
const QString kSkin = QStringLiteral("Skin");
const QString kCurrentCar = QStringLiteral("CurrentCar");
const QString kWho = QStringLiteral("Who");

QString positionKey(int car)
{
    return QStringLiteral("LastTestIDcar") + QString::number(car);
}

QString sinceKey(int car)
{
    return QStringLiteral("LastTestSincecar") + QString::number(car);
}

} // namespace

bool autoNext()
{
    return ticked(kAutoNext);
}

void setAutoNext(bool on)
{
    setTicked(kAutoNext, on);
}

bool autoAnswer()
{
    return ticked(kAutoAnswer);
}

void setAutoAnswer(bool on)
{
    setTicked(kAutoAnswer, on);
}

bool autoAnalysis()
{
    return ticked(kAutoAnalysis);
}

void setAutoAnalysis(bool on)
{
    setTicked(kAutoAnalysis, on);
}

int sound()
{
    return IniReadInteger(kIniSection, kSound, 1);
}

void setSound(int item)
{
    IniWriteString(kIniSection, kSound, QString::number(item));
}

int fontSizeItem()
{
    return IniReadInteger(kIniSection, kFontSize, kDefaultFontItem);
}

void setFontSizeItem(int item)
{
    IniWriteString(kIniSection, kFontSize, QString::number(item));
}

int skin()
{
    return IniReadInteger(kIniSection, kSkin, 1);
}

void setSkin(int number)
{
    IniWriteString(kIniSection, kSkin, QString::number(number));
}

int currentCar()
{
    // Only a plain whole number is a class: "abc" or a number too large for an int is none (0), so
    // the caller falls back to the small car and leaves the stored text alone.
    bool isNumber = false;
    const int car = IniReadString(kIniSection, kCurrentCar, QStringLiteral("1")).trimmed().toInt(&isNumber);
    return isNumber ? car : 0;
}

void setCurrentCar(int car)
{
    IniWriteInteger(kIniSection, kCurrentCar, car);
}

int lastPosition(int car)
{
    return IniReadInteger(kIniSection, positionKey(car), 0);
}

void setLastPosition(int car, int number)
{
    // Written to the file within a second by the main window's timer (and at close), not on
    // every answer.
    IniHoldString(kIniSection, positionKey(car), QString::number(number));
}

QDateTime lastPositionSince(int car)
{
    return QDateTime::fromString(IniReadString(kIniSection, sinceKey(car), QString()).trimmed(),
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void setLastPositionSince(int car, const QDateTime& since)
{
    IniWriteString(kIniSection, sinceKey(car),
                   since.isValid() ? since.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString());
}

bool isAdministrator()
{
    return IniReadString(kIniSection, kWho, QString()).toUpper() == u"QOVA";
}

} // namespace settings
