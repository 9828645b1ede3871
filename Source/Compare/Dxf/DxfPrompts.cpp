#include "Compare/Dxf/DxfPrompts.h"

#include "Compare/Dxf/DxfCalibration.h"
#include "ui_rectangleDialog.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>

namespace {

DxfPrompts *installedPrompts = nullptr;

QString tr(const char *text)
{
    return QCoreApplication::translate("DxfPrompts", text);
}

} // namespace

DxfPrompts::~DxfPrompts() = default;

DxfPrompts *DxfPrompts::current()
{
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
    if (accepted)
        *result = answer;
    return accepted;
}

bool QtDxfPrompts::getSize(SizeForm form, double *width, double *height)
{
    QDialog dialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowIcon(QApplication::windowIcon());
    Ui_rectangleDialog ui;
    ui.setupUi(&dialog);
    if (form == SizeForm::Ellipse) {
        ui.groupBox->setTitle(tr("Ellipse"));
        ui.label->setText(tr("An ellipse will be drawn. Choose width and height:"));
    }
    const QString unit = QStringLiteral(" (") + DxfCalibration::unitText + QStringLiteral("):");
    ui.label_2->setText(tr("Height") + unit);
    ui.label_3->setText(tr("Width") + unit);
    QObject::connect(ui.ok, &QPushButton::pressed, &dialog, &QDialog::accept);
    QObject::connect(ui.cancel, &QPushButton::pressed, &dialog, &QDialog::reject);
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
