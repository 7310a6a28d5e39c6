#include "ExamArt.h"

#include "AHelper/Gui/UiFont.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace examart {

namespace {

const QColor kBlue(18, 74, 150);
const QColor kTeal(0, 128, 128);
const QColor kGreen(206, 238, 206);
const QColor kViolet(112, 82, 160);
const QColor kRed(204, 0, 0);

void text(QPainter& p, const QRect& r, const QString& s, int pixels, bool bold, const QColor& color,
          int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap)
{
    p.setFont(UiFont(pixels, bold));
    p.setPen(color);
    p.drawText(r, flags, s);
}

// A teal heading band, a green message area and a violet band at the bottom.
QPixmap notice(QSize size, const QString& heading, int headingPixels)
{
    QPixmap pm(size);
    pm.fill(kGreen);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, size.width(), 70), kTeal);
    text(p, QRect(0, 0, size.width(), 70), heading, headingPixels, true, kRed, Qt::AlignCenter);
    p.fillRect(QRect(0, size.height() - 60, size.width(), 60), kViolet);
    p.setPen(QPen(QColor(0, 90, 90), 2));
    p.drawRect(QRect(1, 1, size.width() - 2, size.height() - 2));
    return pm;
}

} // namespace

QPixmap StartScreen()
{
    QPixmap pm(801, 609);
    pm.fill(QColor(232, 240, 250));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient banner(0, 0, 0, 80);
    banner.setColorAt(0, QColor(40, 110, 200));
    banner.setColorAt(1, kBlue);
    p.fillRect(QRect(0, 0, 801, 80), banner);
    text(p, QRect(0, 0, 801, 80), QStringLiteral("驾驶理论考试系统"), 36, true, Qt::white, Qt::AlignCenter);

    // Left: the hall rules.
    const QRect rules(20, 100, 400, 480);
    p.setPen(QPen(kBlue, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(rules, 8, 8);
    p.fillRect(QRect(rules.left() + 2, rules.top() + 2, rules.width() - 4, 40), QColor(220, 232, 248));
    text(p, QRect(rules.left(), rules.top(), rules.width(), 44), QStringLiteral("考试须知"), 22, true, kBlue,
         Qt::AlignCenter);
    const QStringList items = {QStringLiteral("服从监考人员的安排和指挥。"),
                               QStringLiteral("进入考场须关闭手机、寻呼机，考场内禁止吸烟、饮食。"),
                               QStringLiteral("未经监考人员允许，不得擅自离开或进入考场。"),
                               QStringLiteral("保持考场安静，不得大声喧哗或随意走动。"),
                               QStringLiteral("认真独立答题，不得交头接耳。"),
                               QStringLiteral("严禁替考、作弊，违者取消考试资格。"),
                               QStringLiteral("爱护考场卫生，保持室内整洁。"),
                               QStringLiteral("爱护考试设备，不得随意操作与考试无关的设备。")};
    int y = rules.top() + 56;
    for (int i = 0; i < items.size(); ++i) {
        text(p, QRect(rules.left() + 16, y, rules.width() - 32, 52), QStringLiteral("%1. %2").arg(i + 1).arg(items[i]),
             16, false, Qt::black, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        y += 52;
    }

    // Right: station, candidate, invitation and hint.
    const QRect panel(440, 100, 341, 480);
    p.setPen(QPen(kBlue, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(panel, 8, 8);
    text(p, QRect(panel.left(), panel.top() + 10, panel.width(), 40), QStringLiteral("澄岚驾考第01考台"), 22, true,
         kBlue, Qt::AlignCenter);
    text(p, QRect(panel.left() + 20, panel.top() + 64, 300, 28), QStringLiteral("身份证号：110101199001011234"), 15,
         false, Qt::black);
    text(p, QRect(panel.left() + 20, panel.top() + 96, 300, 28), QStringLiteral("考生姓名：澄岚软件"), 15, false,
         Qt::black);
    text(p, QRect(panel.left() + 20, panel.top() + 140, 300, 80),
         QStringLiteral("请确认以上信息无误后，点击【确定】按钮开始考试！"), 17, true, kRed);
    // The button lies at 508, 365; the hint sits below it.
    p.setPen(QPen(QColor(150, 170, 200), 1, Qt::DashLine));
    p.drawLine(panel.left() + 16, panel.top() + 320, panel.right() - 16, panel.top() + 320);
    text(p, QRect(panel.left() + 20, panel.top() + 326, 305, 148),
         QStringLiteral("操作提示：每道题确认答案后，计算机立即判定对错；答错时显示正确答案。"
                        "答案一经确认，不能修改。"),
         14, false, QColor(60, 60, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return pm;
}

QPixmap SubmitBackground()
{
    QPixmap pm = notice({460, 442}, QStringLiteral("考试确认窗口"), 26);
    QPainter p(&pm);
    text(p, QRect(30, 84, 400, 30), QStringLiteral("操作提示："), 18, true, Qt::black);
    text(p, QRect(30, 118, 400, 50), QStringLiteral("1. 点击【确认提交】，系统将提交考试成绩，结束考试！"), 15, false,
         Qt::black);
    text(p, QRect(30, 168, 400, 50), QStringLiteral("2. 点击【继续考试】，将关闭本窗口，继续考试！"), 15, false,
         Qt::black);
    return pm;
}

QPixmap ScoreBackground()
{
    QPixmap pm = notice({458, 441}, QStringLiteral("信 息 提 示"), 28);
    QPainter p(&pm);
    text(p, QRect(20, 84, 420, 36), QStringLiteral("澄岚驾考学员："), 20, true, Qt::black);
    return pm;
}

QPixmap Portrait()
{
    QPixmap pm(98, 120);
    pm.fill(QColor(235, 235, 235));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QRectF(29, 18, 40, 44));
    QPainterPath body;
    body.moveTo(10, 120);
    body.cubicTo(12, 80, 86, 80, 88, 120);
    p.drawPath(body);
    text(p, QRect(29, 18, 40, 44), QStringLiteral("?"), 30, true, Qt::white, Qt::AlignCenter);
    p.setPen(QColor(170, 170, 170));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 97, 119);
    return pm;
}

} // namespace examart
