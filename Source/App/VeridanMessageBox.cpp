/*
 * Asks an OK or Cancel question that the user can silence through a stored flag. The destructor
 * writes the flag when the check box is ticked, and exec() reads it to answer OK without showing
 * anything. The same key serves both ends, and a destructive box skips both.
 */
#include "App/VeridanMessageBox.h"

#include "App/DialogStyle.h"
#include "App/VeridanCustom.h"

#include <QCheckBox>
#include <QDebug>
#include <QSettings>

#include <memory>

namespace {

const QString hideWarningKey = QStringLiteral("Hide Warning Message");

} // namespace

VeridanMessageBox::VeridanMessageBox(QWidget *parent)
    : QMessageBox(parent)
    , dontShowAgain(new QCheckBox(tr("Don't show this message again")))
{
    qDebug() << "VeridanMessageBox::VeridanMessageBox";
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    // QMessageBox closes on the clicked signal of its buttons. Blocking the check box's signals
    // lets the user tick it while the box stays open.
    dontShowAgain->blockSignals(true);
    addButton(dontShowAgain, QMessageBox::ResetRole);
    addButton(QMessageBox::Ok);
    addButton(QMessageBox::Cancel);
    setIcon(QMessageBox::Question);
    setStyleSheet(DialogStyle::pushButtons(90));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
}

VeridanMessageBox::~VeridanMessageBox()
{
    qDebug() << "VeridanMessageBox::~VeridanMessageBox";
    if (!destructive && dontShowAgain->isChecked()) {
        qDebug() << "It is checked";
        // The tick counts whichever button closed the box, and it is stored only when the box is
        // destroyed.
        std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue(hideWarningKey, true);
    }
    // The box owns the check box as one of its buttons; it goes with the box.
}

void VeridanMessageBox::setTitleAndText(const QString &title, const QString &text)
{
    setWindowTitle(title);
    setText(text);
}

void VeridanMessageBox::setDestructive(bool on)
{
    qDebug() << "VeridanMessageBox::setDestructive";
    destructive = on;
    dontShowAgain->setVisible(!on);
}

int VeridanMessageBox::exec()
{
    qDebug() << "VeridanMessageBox::exec";
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (!destructive && store->contains(hideWarningKey) && store->value(hideWarningKey).toBool()) {
        qDebug() << "Goes here?";
        done(QMessageBox::Ok);
        return QMessageBox::Ok;
    }
    return QMessageBox::exec();
}
