#include "App/VeridanSettings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

VeridanSettings::VeridanSettings(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preferences"));
    fontButton = new QPushButton(tr("Change Font and Color"), this);
    fontButton->setObjectName(QStringLiteral("fontColorButton"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fontButton);
    layout->addWidget(buttons);
}
