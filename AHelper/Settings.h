#pragma once

#include <QDateTime>
#include <QString>

// The program's settings, each key and default written once. Values come from the settings file
// (kept in memory by IniHelper and read again only when the file changed) and are written the
// moment they change.
namespace settings {

/// "答对自转": a right answer moves on (on unless the file says otherwise).
bool autoNext();
void setAutoNext(bool on);
/// "答错显答": a wrong answer shows the right one.
bool autoAnswer();
void setAutoAnswer(bool on);
/// "答错显分": a wrong answer shows the analysis.
bool autoAnalysis();
void setAutoAnalysis(bool on);

/// The voice item of the answers (0 silent, 1..4); -1 when the file cannot be read.
int sound();
void setSound(int item);
/// The question font's item (0 leaves the font alone, 1..21 are 10..30 px).
int fontSizeItem();
void setFontSizeItem(int item);
/// The font item used when none is stored: "18 px", readable on today's screens.
inline constexpr int kDefaultFontItem = 9;

/// The skin, 1..10.
int skin();
void setSkin(int number);

/// The vehicle class the program starts with; -1 when the file cannot be read.
int currentCar();
void setCurrentCar(int car);

/// The furthest question the whole-bank sequential run of a class reached (0: none).
int lastPosition(int car);
void setLastPosition(int car, int number);
/// When that run began (its first answer), so a resumed run can colour what was answered in it;
/// invalid when the file holds none (an older settings file). Stored as readable ISO text.
QDateTime lastPositionSince(int car);
void setLastPositionSince(int car, const QDateTime& since);

/// Whether the administrator's functions are shown.
bool isAdministrator();

} // namespace settings
