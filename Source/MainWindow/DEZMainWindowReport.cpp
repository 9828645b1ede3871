/*
 * Keeps the window's one measurement report: opens it, tells whether it is visible and adds
 * pictures to it. simpleReport() has to run before addReportImage(), because that call relies on
 * an existing report.
 */
#include "MainWindow/DEZMainWindow.h"

#include "Gallery/ImageCommentsWidget.h"
#include "Gallery/ReportAttributes.h"
#include "Measurements/PictureFileCheck.h"

#include <QDebug>
#include <QFileInfo>
#include <QPixmap>

void DEZMainWindow::simpleReport()
{
    qDebug() << "DEZMainWindow::simpleReport";
    // The window keeps one report: the new one first, then the old one goes.
    auto report = std::make_unique<ReportAttributes>();
    // After the swap the local pointer holds the previous report, so reset() destroys that one.
    measurementReport.swap(report);
    report.reset();
    measurementReport->show();
}

bool DEZMainWindow::reportWindowShown() const
{
    return measurementReport && measurementReport->isVisible();
}

void DEZMainWindow::addReportImage(const QString &path, const QString &text)
{
    QImage picture;
    // A non-empty result means the picture could not be loaded, and it is skipped.
    if (!PictureFileCheck::load(path, &picture).isEmpty())
        return;
    measurementReport->addReportImages(QPixmap::fromImage(picture), QFileInfo(path).fileName(), text,
                                       ImageCommentsWidget::getImageInfoText(picture, path));
}
