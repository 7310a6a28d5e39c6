#include "SkinManager.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace SkinManager {
namespace {

struct Skin
{
    QString name;
    QString node;
    QJsonObject colors;
};

const QList<Skin>& skins()
{
    static const QList<Skin> all = [] {
        QList<Skin> list;
        QFile f(QStringLiteral(":/skins/skins.json"));
        if (!f.open(QIODevice::ReadOnly))
            return list;
        for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).array()) {
            const QJsonObject o = v.toObject();
            list.append({o.value(QLatin1String("name")).toString(), o.value(QLatin1String("node")).toString(),
                         o.value(QLatin1String("colors")).toObject()});
        }
        return list;
    }();
    return all;
}

int g_active = 1;
// Fusion is the application's style (directly, or under the style sheet's proxy).
bool g_fusionSet = false;

QColor color(const Skin& skin, const char* key)
{
    return QColor(skin.colors.value(QLatin1String(key)).toString());
}

QPalette paletteOf(const Skin& s)
{
    QPalette p;
    p.setColor(QPalette::Window, color(s, "window"));
    p.setColor(QPalette::WindowText, color(s, "windowText"));
    p.setColor(QPalette::Base, color(s, "base"));
    p.setColor(QPalette::AlternateBase, color(s, "alternateBase"));
    p.setColor(QPalette::Text, color(s, "text"));
    p.setColor(QPalette::Button, color(s, "button"));
    p.setColor(QPalette::ButtonText, color(s, "buttonText"));
    p.setColor(QPalette::Highlight, color(s, "highlight"));
    p.setColor(QPalette::HighlightedText, color(s, "highlightedText"));
    p.setColor(QPalette::ToolTipBase, color(s, "base"));
    p.setColor(QPalette::ToolTipText, color(s, "text"));
    p.setColor(QPalette::PlaceholderText, color(s, "border"));
    p.setColor(QPalette::Disabled, QPalette::WindowText, color(s, "border"));
    p.setColor(QPalette::Disabled, QPalette::Text, color(s, "border"));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, color(s, "border"));
    return p;
}

QString styleSheetOf(const Skin& s)
{
    QFile f(QStringLiteral(":/skins/base.qss"));
    QString qss = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    for (auto it = s.colors.begin(); it != s.colors.end(); ++it)
        qss.replace(u'@' + it.key() + u'@', it.value().toString());
    return qss;
}

} // namespace

const QStringList& skinNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const Skin& s : skins())
            n << s.name;
        return n;
    }();
    return names;
}

const QStringList& nodeTexts()
{
    static const QStringList nodes = [] {
        QStringList n;
        for (const Skin& s : skins())
            n << s.node;
        return n;
    }();
    return nodes;
}

bool apply(int number)
{
    if (number < 1 || number > skins().size())
        return false;
    const Skin& s = skins()[number - 1];
    const QString sheet = styleSheetOf(s);
    // Every window made later takes the application's palette and sheet as it is polished; setting
    // them again would polish every existing window once more for nothing.
    if (number == g_active && g_fusionSet && qApp->styleSheet() == sheet)
        return true;
    // Once a sheet is set, the application's style is the sheet's proxy over Fusion, whose name is
    // not "fusion": setting Fusion again would throw the proxy away and polish everything anew.
    if (!g_fusionSet && QApplication::style()->name() != u"fusion")
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    g_fusionSet = true;
    QApplication::setPalette(paletteOf(s));
    qApp->setStyleSheet(sheet);
    g_active = number;
    return true;
}

QString activeName()
{
    return skinNames().value(g_active - 1);
}

QColor colorOf(int number, const QString& key)
{
    if (number < 1 || number > skins().size())
        return {};
    return QColor(skins()[number - 1].colors.value(key).toString());
}

SheetColors sheetColors()
{
    SheetColors c;
    if (g_active < 1 || g_active > skins().size())
        return c;
    const Skin& s = skins()[g_active - 1];
    c.right = color(s, "right");
    c.wrong = color(s, "wrong");
    c.plain = color(s, "sheet");
    c.text = color(s, "sheetText");
    return c;
}

} // namespace SkinManager
