#include "StudyAids.h"

#include "AHelper/Gui/UiFont.h"
#include "AHelper/Settings.h"
#include "practice/AnchoredArea.h"
#include "practice/OptionOrder.h"
#include "practice/PracticeLogic.h"
#include "speech/ReadAloud.h"
#include "speech/SoundModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

namespace {

QComboBox* choice(const char* name, const QStringList& items, int width, const QString& accessibleName)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(UiFont(12));
    box->addItems(items);
    box->setFixedWidth(width);
    box->setAccessibleName(accessibleName);
    return box;
}

QCheckBox* option(const char* name, const QString& text, const QString& hint)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(UiFont(12));
    box->setToolTip(hint);
    box->setChecked(true);
    return box;
}

} // namespace

StudyAids::~StudyAids() = default;

StudyAids::StudyAids(QObject* parent) : QObject(parent)
{
    QStringList sizes{QStringLiteral("字体大小")};
    for (int px = 10; px <= 30; ++px)
        sizes << QStringLiteral("%1 px").arg(px);
    cbFontSize = choice("cbFontSize", sizes, 80, QStringLiteral("字体大小"));
    cbFontSize->setCurrentIndex(7); // "16 px"

    QStringList steps{QStringLiteral("学习模式")};
    for (int s = 3; s <= 25; ++s)
        steps << (s < 10 ? QStringLiteral("%1  秒跳转").arg(s) : QStringLiteral("%1秒跳转").arg(s));
    cbAutoNext = choice("cbAutoNext", steps, 80, QStringLiteral("自动跳转"));
    cbAutoNext->setToolTip(
        QStringLiteral("学习模式：按规定的时间内自动显示下一题，点击“显试题分析”后还可以同时显示答案和分析"));

    lblAutoNext = new QLabel;
    lblAutoNext->setObjectName(QStringLiteral("lblAutoNext"));
    lblAutoNext->setFont(UiFont(13, true));
    lblAutoNext->hide();

    cbSound = choice("cbSound",
                     {QStringLiteral("语音"), QStringLiteral("童声"), QStringLiteral("国语"), QStringLiteral("粤语"),
                      QStringLiteral("英语")},
                     53, QStringLiteral("语音提示"));
    cbSound->setCurrentIndex(1);
    cbSound->setToolTip(QStringLiteral("语音提示功能，提示“正确”或“错误”语音"));

    ckbAutoNext = option("ckbAutoNext", QStringLiteral("答对自转"), QStringLiteral("打√表示：答对自动转到下一题"));
    ckbAutoAnswer = option("ckbAutoAnswer", QStringLiteral("答错显答"), QStringLiteral("打√表示：答错自动显示答案"));
    ckbAutoAnalysis =
        option("ckbAutoAnalysis", QStringLiteral("答错显分"), QStringLiteral("打√表示：答错自动显示分析"));

    ckbAutoRead = option("ckbAutoRead", QStringLiteral("自动朗读"),
                         QStringLiteral("打√表示：每显示一道新题就自动朗读题目和选项（按 R 停止）"));
    ckbShuffleOptions = option("ckbShuffleOptions", QStringLiteral("选项乱序"),
                               QStringLiteral("打√表示：练习时选择题的选项每次显示都打乱顺序，"
                                              "以免记住答案的位置（从下一道题起生效）"));
    // Both are off until the learner asks for them.
    ckbAutoRead->setChecked(false);
    ckbShuffleOptions->setChecked(false);

    tmAutoNext = new QTimer(this);
    tmAutoNext->setObjectName(QStringLiteral("tmAutoNext"));

    // These handlers only touch the settings (which never throw); the window guards `advance`.
    connect(tmAutoNext, &QTimer::timeout, this, &StudyAids::ticked);
    connect(cbAutoNext, &QComboBox::currentIndexChanged, this, &StudyAids::cbAutoNextChange);
    connect(cbSound, &QComboBox::currentIndexChanged, this, &StudyAids::cbSoundChange);
    connect(cbFontSize, &QComboBox::currentIndexChanged, this, &StudyAids::cbFontSizeChange);
    connect(ckbAutoNext, &QCheckBox::clicked, this, &settings::setAutoNext);
    connect(ckbAutoAnswer, &QCheckBox::clicked, this, &settings::setAutoAnswer);
    connect(ckbAutoAnalysis, &QCheckBox::clicked, this, &settings::setAutoAnalysis);
    connect(ckbAutoRead, &QCheckBox::clicked, this, &speech::ReadAloud::SetAutoRead);
    connect(ckbShuffleOptions, &QCheckBox::clicked, this, [](bool on) { practice::SetShuffleOptions(false, on); });
}

void StudyAids::placeIn(AnchoredArea* area)
{
    area->place(cbFontSize, {7, 46}, {80, 24});
    area->place(cbAutoNext, {7, 87}, {80, 24});
    area->place(lblAutoNext, {95, 90}, {20, 20});
    area->place(cbSound, {115, 87}, {53, 24});
    area->place(ckbAutoNext, {169, 89}, {76, 20});
    area->place(ckbAutoAnswer, {246, 89}, {76, 20});
    area->place(ckbAutoAnalysis, {323, 89}, {76, 20});
    // Above the answers, under the area's caption.
    area->place(ckbAutoRead, {115, 22}, {76, 18});
    area->place(ckbShuffleOptions, {276, 22}, {76, 18});
    lblAutoNext->hide();
}

void StudyAids::load()
{
    ckbAutoNext->setChecked(settings::autoNext());
    ckbAutoAnswer->setChecked(settings::autoAnswer());
    ckbAutoAnalysis->setChecked(settings::autoAnalysis());
    ckbAutoRead->setChecked(speech::ReadAloud::AutoRead());
    ckbShuffleOptions->setChecked(practice::ShuffleOptions(false));
    m_loading = true;
    const int sound = settings::sound();
    cbSound->setCurrentIndex(sound >= 0 && sound < cbSound->count() ? sound : 1);
    int item = settings::fontSizeItem();
    // A stored size outside the list (or an unreadable file) counts as the default.
    if (item < 0 || item >= cbFontSize->count())
        item = settings::kDefaultFontItem;
    cbFontSize->setCurrentIndex(item);
    m_loading = false;
    applyFontSize();
}

StudyOptions StudyAids::options() const
{
    StudyOptions options;
    options.autoNext = ckbAutoNext->isChecked();
    options.autoAnswer = ckbAutoAnswer->isChecked();
    options.autoAnalysis = ckbAutoAnalysis->isChecked();
    return options;
}

void StudyAids::cbAutoNextChange(int index)
{
    // Item k counts down from k + 2: "3  秒跳转" moves on every four seconds.
    emit autoAdvanceChosen(index >= 1 ? index + 2 : 0);
    if (index >= 1) {
        lblAutoNext->show();
        tmAutoNext->start(1000);
    } else {
        tmAutoNext->stop();
        lblAutoNext->hide();
    }
}

void StudyAids::showCountdown(int countdown)
{
    lblAutoNext->setText(QString::number(countdown));
}

void StudyAids::cbSoundChange(int index)
{
    if (!m_loading)
        settings::setSound(index);
}

void StudyAids::cbFontSizeChange(int index)
{
    if (m_loading)
        return;
    settings::setFontSizeItem(index);
    applyFontSize();
}

void StudyAids::applyFontSize()
{
    // Item 0 ("字体大小") leaves the font as it is.
    const int size = practice::FontSizeOfItem(cbFontSize->currentText());
    if (cbFontSize->currentIndex() == 0 || size <= 0)
        return;
    emit fontSizeChanged(size);
}

void StudyAids::playSound(bool right)
{
    const QString name = practice::SoundResource(cbSound->currentIndex(), right);
    m_lastSound = name;
    if (name.isEmpty())
        return;
    if (!m_playerTried) {
        m_playerTried = true;
        if (const media::SoundModule* module = media::LoadSoundModule())
            m_player.reset(module->makePlayer());
    }
    // Started and left alone: never waited for (without an audio device it never finishes).
    if (m_player)
        m_player->play(QStringLiteral("qrc:/sounds/") + name.toUpper() + QStringLiteral(".wav"));
}
