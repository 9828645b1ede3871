/*
 * Builds the row of preset buttons and keeps their shortcuts and tool tips current. The
 * constructor creates the buttons with default texts, and updateNames later replaces the tool tips
 * with names from the settings store. Both take the keys from shortcutFor and their description
 * from keyText, so those two must stay in step. Clicks are not handled here.
 */
#include "Camera/Presets.h"

#include "App/PlainToolTip.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QSettings>
#include <QSpacerItem>

#include <memory>

namespace {

const char *const buttonStyle =
    "QToolButton:!checked{ background:#5097b5; color:white; border-radius:5px; border:1px solid #5097b5; } "
    "QToolButton:hover{ background:#c0c0c0; color:black; border-radius:5px; border:1px solid #c0c0c0; }  "
    "QToolButton:checked{ background:#b3b3b3; color:black;border-radius:5px; border:1px solid #b3b3b3;}";

} // namespace

Presets::Presets(QWidget *parent)
    : QWidget(parent), barLayout(new QHBoxLayout), group(new QButtonGroup(this))
{
    QFont buttonFont(QStringLiteral("Verdana"), 7);
    buttonFont.setBold(true);
    buttonFont.setWeight(75);
    buttonFont.setItalic(false);

    group->setExclusive(true);
    barLayout->setSpacing(4);
    barLayout->setContentsMargins(0, 0, 15, 18);
    // The expanding spacer comes first and takes up the spare width, which pushes the buttons to
    // the right.
    barLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));

    for (int n = 1; n <= count; ++n) {
        // Created without a parent; the setLayout call at the end makes the bar the parent, and so
        // the owner, of the buttons.
        auto *button = new ZaruzaveButtons(nullptr, QString(), QStringLiteral("P%1").arg(n), 35, 35, 0, 0);
        button->setObjectName(QStringLiteral("Preset%1").arg(n));
        button->setFont(buttonFont);
        button->setShortcut(shortcutFor(n));
        button->setStyleSheet(QString::fromLatin1(buttonStyle));
        button->setCheckable(true);
        button->setToolTip(QStringLiteral("Preset %1 [%2]").arg(n).arg(keyText(n)));
        buttons.append(button);
        // The group id is the preset number, one more than the button's index in the list.
        group->addButton(button, n);
        barLayout->addWidget(button);
    }
    setFixedHeight(65);
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    setLayout(barLayout);
}

// Relies on Qt's digit key codes being consecutive: preset 7 gives the 7 key, 10 gives 0, and 13
// gives Shift+3.
QKeySequence Presets::shortcutFor(int preset)
{
    if (preset <= 9)
        return QKeySequence(Qt::Key_0 + preset);
    if (preset == 10)
        return QKeySequence(Qt::Key_0);
    return QKeySequence(Qt::SHIFT + Qt::Key_0 + (preset - 10));
}

// Uses the same three ranges as shortcutFor, so preset 13 reads "SHIFT + 3".
QString Presets::keyText(int preset)
{
    if (preset <= 9)
        return QString::number(preset);
    if (preset == 10)
        return QStringLiteral("0");
    return QStringLiteral("SHIFT + ") + QString::number(preset - 10);
}

void Presets::updateNames(const QString &modelFamily)
{
    // The opened store belongs to this call and is released on return.
    const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(modelFamily));
    store->beginGroup(QStringLiteral("Presets"));
    for (int n = 1; n <= count; ++n) {
        ZaruzaveButtons *button = buttons[n - 1];
        // Groups nest, so for n = 3 the key read is Presets/Preset3/PresetName. Each beginGroup
        // needs its endGroup, or the next button would look inside the previous one's group.
        store->beginGroup(QStringLiteral("Preset%1").arg(n));
        button->setShortcut(shortcutFor(n));
        // A preset without a stored name falls back to "Preset3" and the like.
        const QString name = store->value(QStringLiteral("PresetName"), QStringLiteral("Preset%1").arg(n)).toString();
        button->setToolTip(PlainToolTip::of(name + QStringLiteral(" [") + keyText(n) + QLatin1Char(']')));
        store->endGroup();
    }
    store->endGroup();
}
