#include "SpokenLabel.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

const char* const kCaption = "drvSpokenCaption";
const char* const kWhenEmpty = "drvSpokenWhenEmpty";

QString composed(const QLabel* label)
{
    const QString text = label->text().trimmed();
    return label->property(kCaption).toString() + QStringLiteral("：") +
           (text.isEmpty() ? label->property(kWhenEmpty).toString() : text);
}

// A label's accessible name built from its caption and its current text. QLabel announces a name
// change on every setText while it has no fixed accessible name, so readers hear the new value.
class SpokenLabelInterface : public QAccessibleWidget
{
public:
    explicit SpokenLabelInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return composed(static_cast<const QLabel*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* spokenLabelFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object || !object->property(kCaption).isValid())
        return nullptr;
    return new SpokenLabelInterface(static_cast<QLabel*>(object));
}

} // namespace

void SpeakLabelWithCaption(QLabel* label, const QString& caption, const QString& whenEmpty)
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kCaption, caption);
    label->setProperty(kWhenEmpty, whenEmpty);
    // A fixed name would hide the text and stop the change notices.
    label->setAccessibleName(QString());
}
