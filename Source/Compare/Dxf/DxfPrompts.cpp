/*
 * Asks the user for numbers, sizes, text, fonts and colours through modal Qt dialogs, behind an
 * interface that can be swapped. Callers go through DxfPrompts::current(), which gives the
 * installed object or else the Qt one. The questions with a bool answer write to their result
 * pointers only after acceptance, so a caller's values survive a cancel.
 */
#include "Compare/Dxf/DxfPrompts.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "App/CustomizeFont.h"
#include "ui_Dialog.h"
#include "ui_rectangleDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDialog>
#include <QFontDialog>
#include <QIcon>
#include <QInputDialog>

namespace {

// Null means the Qt dialogs. The pointer isn't owned: whoever installs an object keeps it alive
// until another, or null, is installed.
DxfPrompts *installedPrompts = nullptr;

} // namespace

DxfPrompts::~DxfPrompts() = default;

DxfPrompts *DxfPrompts::current()
{
    // Built on the first call and kept until the program ends, so the pointer returned for it
    // stays valid.
    static QtDxfPrompts qtPrompts;
    return installedPrompts ? installedPrompts : &qtPrompts;
}

void DxfPrompts::install(DxfPrompts *prompts)
{
    installedPrompts = prompts;
}

bool QtDxfPrompts::getDouble(QWidget *parent, const QString &title, const QString &label,
                             double value, double minimum, double maximum, int decimals,
                             double *result)
{
    bool accepted = false;
    const double answer = QInputDialog::getDouble(
        parent, title, label, value, minimum, maximum, decimals, &accepted,
        Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    // Qt returns the starting value on a cancel, so only the flag tells a cancel from an unchanged
    // answer.
    if (accepted)
        *result = answer;
    return accepted;
}

// On entry width and height hold the present size, which fills the fields and sets their limits;
// on acceptance they hold the new one.
bool QtDxfPrompts::getSize(SizeForm form, double *width, double *height)
{
    QDialog dialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowIcon(QApplication::windowIcon());
    Ui_rectangleDialog ui;
    ui.setupUi(&dialog);
    // The form's own texts serve the rectangle; just the ellipse replaces them.
    if (form == SizeForm::Ellipse) {
        ui.groupBox->setTitle(tr("Ellipse"));
        ui.label->setText(tr("An ellipse will be drawn. Choose width and height:"));
    }
    const QString unit = QStringLiteral(" (") + DxfCalibration::unitText + QStringLiteral("):");
    ui.label_2->setText(tr("Height") + unit);
    ui.label_3->setText(tr("Width") + unit);
    QObject::connect(ui.ok, &QPushButton::pressed, &dialog, &QDialog::accept);
    QObject::connect(ui.cancel, &QPushButton::pressed, &dialog, &QDialog::reject);
    // From a tenth to a hundred times the present width: 20 allows 2 to 2,000. The range is set
    // first, because setValue() clamps to the range in force.
    ui.width->setRange(0.1 * *width, 100 * *width);
    ui.width->setValue(*width);
    ui.height->setRange(0.1 * *height, 100 * *height);
    ui.height->setValue(*height);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *width = ui.width->value();
    *height = ui.height->value();
    return true;
}

bool QtDxfPrompts::getInt(QWidget *parent, const QString &title, const QString &label, int value,
                          int minimum, int maximum, int *result)
{
    bool accepted = false;
    const int answer = QInputDialog::getInt(parent, title, label, value, minimum, maximum, 1,
                                            &accepted,
                                            Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    if (accepted)
        *result = answer;
    return accepted;
}

// A cancel gives an invalid colour, so callers test isValid() before using it.
QColor QtDxfPrompts::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title);
}

bool QtDxfPrompts::getFont(const QFont &initial, QWidget *parent, const QString &title,
                           QFont *result)
{
    bool accepted = false;
    const QFont answer = QFontDialog::getFont(&accepted, initial, parent, title);
    if (accepted)
        *result = answer;
    return accepted;
}

// A cancel returns a null string. Accepting an empty field gives an empty one too, so isEmpty()
// can't tell the two apart.
QString QtDxfPrompts::getText(const QString &initial)
{
    QDialog dialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    Ui_Dialog ui;
    ui.setupUi(&dialog);
    ui.groupBox->setTitle(tr("Text"));
    ui.lineEdit->setText(initial);
    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(ui.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Opens at the pointer, which is where the user is working; the dialog has no parent to be
    // centred on.
    dialog.move(QCursor::pos());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return ui.lineEdit->text();
}

// The three values are both the dialog's starting state and its output. A cancel returns before
// getFont() is asked to fill them.
bool QtDxfPrompts::getFontAndColor(QFont *font, QColor *colour, bool *background)
{
    CustomizeFont dialog(*font, *colour, *background);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.getFont(*font, *colour, *background);
    return true;
}
