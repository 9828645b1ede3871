#include "App/CustomizeFont.h"

#include "App/VeridanCustom.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

CustomizeFont::CustomizeFont(const QFont &font, const QColor &colour, QWidget *parent)
    : QDialog(parent)
    , font(font)
    , colour(colour)
{
    setWindowTitle(tr("Font and Color"));
    backgroundBox = new QCheckBox(tr("Show Background"), this);
    const QString stored = readSettingValue(QStringLiteral("Font&Color"), QStringLiteral("Background Visibility"));
    backgroundBox->setChecked(stored.isEmpty() || stored == QLatin1String("true"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(backgroundBox);
    layout->addWidget(buttons);
}

bool CustomizeFont::getBackgroundVisibility() const
{
    return backgroundBox->isChecked();
}
