#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/SkinManager.h"
#include "AHelper/IniHelper.h"
#include "ProgramFixture.h"
#include "practice/QuestionPanel.h"
#include "practice/ufrmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <cmath>

namespace {

double relativeLuminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Every skin must stay readable, and changing it must leave the learner's own choices alone.
class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SkinManager::apply(1); }

    void textContrast_data()
    {
        QTest::addColumn<int>("skin");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(SkinManager::skinNames().value(n - 1))) << n;
    }
    void textContrast()
    {
        QFETCH(int, skin);
        QVERIFY(SkinManager::apply(skin));
        const QPalette p = QApplication::palette();
        struct Pair
        {
            const char* what;
            QColor text, background;
            double least;
        };
        auto named = [skin](const char* key) {
            return SkinManager::colorOf(skin, QLatin1String(key));
        };
        const SheetColors sheet = SkinManager::sheetColors();
        const QList<Pair> pairs = {
            {"window text", p.color(QPalette::WindowText), p.color(QPalette::Window), 4.5},
            {"field text", p.color(QPalette::Text), p.color(QPalette::Base), 4.5},
            {"alternate rows", p.color(QPalette::Text), p.color(QPalette::AlternateBase), 4.5},
            {"button text", p.color(QPalette::ButtonText), p.color(QPalette::Button), 4.5},
            {"selected text", p.color(QPalette::HighlightedText), p.color(QPalette::Highlight), 4.5},
            {"tooltips", p.color(QPalette::ToolTipText), p.color(QPalette::ToolTipBase), 4.5},
            {"sheet numbers", sheet.text, sheet.plain, 4.5},
            {"sheet numbers on right", sheet.text, sheet.right, 4.5},
            {"sheet numbers on wrong", sheet.text, sheet.wrong, 4.5},
            {"analysis", named("memoText"), named("memo"), 4.5},
            // The navigation bar's titles are bold and large.
            {"bold titles", named("accentText"), named("accent"), 3.0},
            {"bold titles, gradient end", named("accentText"), named("accent2"), 3.0},
        };
        for (const Pair& pair : pairs) {
            QVERIFY2(pair.text.isValid() && pair.background.isValid(), pair.what);
            const double ratio = contrast(pair.text, pair.background);
            QVERIFY2(ratio >= pair.least, qPrintable(QStringLiteral("%1: %2 : 1 (%3 on %4)")
                                                         .arg(QLatin1String(pair.what))
                                                         .arg(ratio, 0, 'f', 2)
                                                         .arg(pair.text.name(), pair.background.name())));
        }
    }

    void skinChangeKeepsTheQuestionFont()
    {
        ProgramFixture program;
        TfrmMain* w = program.start(QStringLiteral("CurrentCar=1\nFontSize=15")); // "24 px"
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLabel* text = w->findChild<QLabel*>(QStringLiteral("lblQuestion"));
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cbFontSize"))->currentText(), QStringLiteral("24 px"));
        QCOMPARE(text->font().pixelSize(), 24);
        const int pixels = QFontInfo(text->font()).pixelSize();
        for (int skin : {5, 9, 1}) {
            IniWriteString(kIniSection, QStringLiteral("Skin"), QString::number(skin));
            emit AppActions::instance().skinRequested();
            text->ensurePolished();
            QCOMPARE(text->font().pixelSize(), 24);
            QCOMPARE(QFontInfo(text->font()).pixelSize(), pixels);
        }
    }
};

QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
