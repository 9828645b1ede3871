// Counting by category: the counting tool and its floating panel, the six category
// names, the totals summed out of the measurement table into both counting displays,
// and the counts published in the main store for the examination and the count markers.
#include "MainWindow/VeridanMainWindow.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/ToolChoice.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "View/VeridanViewHandler.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>

namespace {

const int countingTool = 18;
// The annotation button's index of the counting action.
const int countingAnnotation = 1;
const QPoint countingPanelPosition(1000, 100);
const char *const countingHint = QT_TRANSLATE_NOOP("VeridanMainWindow", "Count objects by pressing them.");

QStringList fallbackCategoryNames()
{
    return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
            QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
}

QString categoryKey(int category)
{
    return QStringLiteral("Category/") + QString::number(category);
}

// The side tool column's width in the form; it grows only when a category name needs more.
const int toolColumnWidth = 130;

// A category name is never cut off, whatever its length or language: each label is at
// least as wide as its text, their box as wide as its layout then needs (the form gives it
// a minimum of its own, which would hide the labels' from the column), and the column too.
void keepAtLeast(QWidget *widget, int width)
{
    if (!widget->property("formMinimumWidth").isValid())
        widget->setProperty("formMinimumWidth", widget->minimumWidth());
    widget->setMinimumWidth(qMax(widget->property("formMinimumWidth").toInt(), width));
}

void fitToolColumn(QWidget *column, QWidget *box, const QList<QLabel *> &labels)
{
    for (QLabel *label : labels)
        keepAtLeast(label, label->sizeHint().width());
    keepAtLeast(box, box->minimumSizeHint().width());
    column->setFixedWidth(qMax(toolColumnWidth, column->minimumSizeHint().width()));
}

// The floating panel places its widgets by hand: each name label gets the width its text
// needs, and the frame and panel grow by the widest label's excess over the form's width.
void fitPanelLabels(QWidget *panel, QWidget *frame, const QList<QLabel *> &labels, int formPanelWidth,
                    int formFrameWidth)
{
    int excess = 0;
    for (QLabel *label : labels) {
        if (!label->property("formWidth").isValid())
            label->setProperty("formWidth", label->width());
        const int formWidth = label->property("formWidth").toInt();
        const int width = qMax(formWidth, label->sizeHint().width());
        label->resize(width, label->height());
        excess = qMax(excess, width - formWidth);
    }
    frame->setMinimumWidth(formFrameWidth + excess);
    panel->setMaximumWidth(formPanelWidth + excess);
    panel->resize(formPanelWidth + excess, panel->height());
}

void logCounting(const QString &text, int line)
{
    Logger::getInstance().Log(text, "VeridanMainWindow::sumCategoryCounts", line);
}

} // namespace

QList<QLabel *> VeridanMainWindow::sideCategoryLabels() const
{
    return {ui->NormalLabel, ui->TortuousLabel, ui->EnlargedLabel,
            ui->GiantLabel, ui->HemorrhageLabel, ui->AvascularLabel};
}

QList<QLineEdit *> VeridanMainWindow::sideCategoryFields() const
{
    return {ui->NormalEdit, ui->TortuousEdit, ui->EnlargedEdit,
            ui->GiantEdit, ui->HemorrhageEdit, ui->AvascularEdit};
}

// ---- the counting tool

void VeridanMainWindow::countingClicked()
{
    qDebug() << "VeridanMainWindow::countingClicked";
    if (destroying)
        return;
    if (viewMode == 0)
        pauseVideo();
    if (imageView)
        imageView->setCursor(Qt::CrossCursor);
    sceneData.activeTool = countingTool;

    if (sceneData.chosenTool == countingTool) {
        ui->actionSelect->toggle();
        if (countingWindow)
            countingWindow->hide();
        leaveCountingTool();
    } else {
        if (statusLabel)
            statusLabel->setText(tr(countingHint));
        loadCountingCategories();
        if (countingWindow) {
            countingWindow->show();
            countingWindow->move(countingPanelPosition);
        }
        sceneData.chosenTool = countingTool;
        if (!ui->actionTable->isChecked())
            measurementTableClicked(true);
    }
    drawingKind = countingAnnotation;
    connectAnnotationAction();
}

void VeridanMainWindow::buttonCountFunc(bool checked)
{
    qDebug() << "VeridanMainWindow::buttonCountFunc" << checked;
    // A category button that loses its check (another one taken, or the select tool
    // unchecking all twelve) starts nothing.
    if (destroying || !checked)
        return;
    ui->MeasureDistanceButton->setChecked(false);
    if (sideMenu)
        sideMenu->measurementButton->setChecked(false);
    if (viewMode == 0)
        pauseVideo();
    if (imageView)
        imageView->setCursor(Qt::CrossCursor);
    sceneData.activeTool = countingTool;
    ui->SelectButton->setChecked(false);

    if (sceneData.chosenTool == countingTool) {
        if (countingWindow)
            countingWindow->hide();
        return;
    }
    if (statusLabel)
        statusLabel->setText(tr(countingHint));
    loadCountingCategories();
    sceneData.chosenTool = countingTool;
    if (!ui->actionTable->isChecked())
        measurementTableClicked(true);
}

void VeridanMainWindow::selectCount(bool on)
{
    qDebug() << "VeridanMainWindow::selectCount" << on;
    ui->actionCount->setChecked(on);
}

void VeridanMainWindow::leaveCountingTool()
{
    mouseSelectCursor();
    // The next choice of the tool is a first one again.
    sceneData.chosenTool = ToolChoice::selectTool;
}

// ---- category names

void VeridanMainWindow::setCountingCategoryLabels()
{
    qDebug() << "VeridanMainWindow::setCountingCategoryLabels";
    QStringList names = fallbackCategoryNames();
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->beginGroup(currentModule);
        if (store->contains(categoryKey(0))) {
            for (int i = 0; i < names.size(); ++i)
                names[i] = store->value(categoryKey(i)).toString();
        }
    }
    QFont font(QStringLiteral("MS Shell Dlg 2"));
    font.setPixelSize(13);
    const QList<QLabel *> labels = sideCategoryLabels();
    const QList<QAbstractButton *> buttons = {ui->NormalButton, ui->TortuousButton, ui->EnlargedButton,
                                              ui->GiantButton_2, ui->HemorrhageButton, ui->AvascularButton};
    for (int i = 0; i < labels.size(); ++i) {
        labels.at(i)->setFont(font);
        labels.at(i)->setText(names.at(i));
        labels.at(i)->setToolTip(names.at(i));
        buttons.at(i)->setToolTip(names.at(i));
    }
    fitToolColumn(ui->frame_2, ui->frame, labels);
}

void VeridanMainWindow::loadCountingCategories()
{
    qDebug() << "VeridanMainWindow::loadCountingCategories";
    QStringList names = fallbackCategoryNames();
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->beginGroup(currentModule);
        // "Capillary" names belong to the capillaroscopy module; elsewhere the letters stay.
        const bool capillaryNamesOutside = store->value(categoryKey(0)).toString() == QLatin1String("Capillary")
                                           && !capillaroscopyOpen;
        if (store->contains(categoryKey(0)) && !capillaryNamesOutside) {
            for (int i = 0; i < names.size(); ++i)
                names[i] = store->value(categoryKey(i)).toString();
        }
    }
    const bool letters = names.at(0).toUpper() == QLatin1String("A") && names.at(1).toUpper() == QLatin1String("B");
    if (letters && (isUsbCameraName(deviceName) || isCapillaroscopyCameraName(deviceName)
                    || isGenericUvcCameraName(deviceName))) {
        const QList<QLabel *> labels = sideCategoryLabels();
        for (int i = 0; i < labels.size(); ++i)
            names[i] = labels.at(i)->text();
    }
    if (measurementScene)
        measurementScene->updateCategoryList(names);
    if (countingForm) {
        const QList<QLabel *> labels = {countingForm->cataLabel, countingForm->catbLabel, countingForm->catcLabel,
                                        countingForm->catdLabel, countingForm->cateLabel, countingForm->catfLabel};
        for (int i = 0; i < labels.size(); ++i)
            labels.at(i)->setText(names.at(i));
        fitPanelLabels(countingWindow.get(), countingForm->frame, labels, 140, 122);
    }
    setCountingCategoryLabels();
}

// ---- totals

void VeridanMainWindow::sumCategoryCounts()
{
    if (!measurementTable || destroying)
        return;
    logCounting(QStringLiteral("Capillary tables---<>%1").arg(measurementTable->rowCount()), __LINE__);
    QStringList names;
    for (const QLabel *label : sideCategoryLabels())
        names << label->text();

    int counts[6] = {0, 0, 0, 0, 0, 0};
    for (int row = 0; row < measurementTable->rowCount(); ++row) {
        const QTableWidgetItem *name = measurementTable->item(row, 0);
        const QTableWidgetItem *value = measurementTable->item(row, 2);
        if (!name || !value)
            continue;
        // A row counts toward the first category of its name only, so that two categories
        // of one name do not count it twice.
        const int category = names.indexOf(name->text());
        if (category >= 0)
            counts[category] += value->text().toInt(); // not a number: 0
    }
    setCategoryCounts(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]);
    logCounting(QStringLiteral("Capillary tables---<>%1").arg(measurementTable->rowCount()), __LINE__);
}

void VeridanMainWindow::setCategoryCounts(int normal, int tortuous, int enlarged, int giant, int hemorrhage,
                                          int avascular)
{
    const int counts[6] = {normal, tortuous, enlarged, giant, hemorrhage, avascular};
    const QList<QLineEdit *> side = sideCategoryFields();
    QList<QLineEdit *> panel;
    if (countingForm)
        panel = {countingForm->NormalEdit, countingForm->TortuousEdit, countingForm->EnlargedEdit,
                 countingForm->GiantEdit, countingForm->HemorrhageEdit, countingForm->AvascularEdit};
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    for (int i = 0; i < 6; ++i) {
        const QString text = QString::number(counts[i]);
        side.at(i)->setText(text);
        if (!panel.isEmpty())
            panel.at(i)->setText(text);
        store->setValue(QStringLiteral("Capillary/id") + QString::number(i), counts[i]);
    }
}

void VeridanMainWindow::saveCountingValues()
{
    qDebug() << "VeridanMainWindow::saveCountingValues" << sideFileTable;
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QStringLiteral("CapValues/Switch"), sideFileTable);
    const QList<QLineEdit *> fields = sideCategoryFields();
    for (int i = 0; i < fields.size(); ++i) {
        const QString key = QStringLiteral("CapValues/CapillaryObject") + QString::number(i);
        if (sideFileTable)
            store->setValue(key, fields.at(i)->text());
        else
            store->setValue(key, 0);
    }
}
