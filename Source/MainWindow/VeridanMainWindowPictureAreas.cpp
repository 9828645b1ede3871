// The two picture areas of the main page (the still picture with its measurement scene,
// the live picture with its scene), the picture strip, and the window's side of the
// interfaces the scenes reach it through.
#include "MainWindow/VeridanMainWindow.h"

#include "MainWindow/ExcelTableWorkbook.h"
#include "MainWindow/StreamingMeasurementsToExcel.h"

#include "Gallery/PicturesWidget.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QColor pictureBackground(171, 168, 168);

} // namespace

void VeridanMainWindow::createPictureAreas()
{
    using W = VeridanMainWindow;
    connect(measurementScene, &VeridanMeasurementsHandler::scrollingUp, this, &W::scrollUp);
    connect(measurementScene, &VeridanMeasurementsHandler::scrollingDown, this, &W::scrollDown);
    connect(measurementScene, &VeridanMeasurementsHandler::moveScroll, this, &W::panning, Qt::DirectConnection);
    connect(measurementScene, &VeridanMeasurementsHandler::fullScreenClick, this, &W::fullScreenClick);

    imageView = new VeridanViewHandler(measurementScene);
    imageView->setObjectName(QStringLiteral("imageView"));
    // Queued: the zoom must not run inside the view's own wheel handling.
    connect(imageView, &VeridanViewHandler::zoomWheel, this, &W::zoomWheel, Qt::QueuedConnection);
    connect(imageView, &VeridanViewHandler::pickObjectColor, this, &W::objectBasedColorPickerClicked);
    imageView->setWindowIcon(windowIcon());
    imageView->newAdjustment();
    imageView->setBackgroundBrush(QBrush(pictureBackground, Qt::SolidPattern));
    imageView->setCursor(Qt::CrossCursor);
    imageView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    imageScrollArea = createPictureScrollArea(imageView);
    imageScrollArea->setObjectName(QStringLiteral("imageScrollArea"));
    connect(imageScrollArea, &VeridanViewScrollArea::scrollUp, this, &W::scrollUp);
    connect(imageScrollArea, &VeridanViewScrollArea::scrollDown, this, &W::scrollDown);

    liveScene = new VeridanLiveScene(this, &sceneData);
    liveScene->setObjectName(QStringLiteral("liveScene"));
    connect(liveScene, &VeridanLiveScene::moveScroll, this, &W::panning, Qt::DirectConnection);

    liveView = new VeridanVideoView(liveScene, frameRateLabel);
    liveView->setObjectName(QStringLiteral("liveView"));
    liveView->setFrameShadow(QFrame::Plain);
    liveView->setWindowIcon(windowIcon());
    connect(liveView, &VeridanViewHandler::zoomWheel, this, &W::zoomWheel, Qt::QueuedConnection);

    liveScrollArea = createPictureScrollArea(liveView);
    liveScrollArea->setObjectName(QStringLiteral("liveScrollArea"));

    QVBoxLayout *area = ui->verticalLayout_2;
    area->addWidget(imageScrollArea, 1);
    area->addWidget(liveScrollArea, 1);
    // Keeps the picture column wide while both areas are hidden (before live video
    // starts), so the side column stays at the left and the tool menu at the right.
    area->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    imageScrollArea->hide();
    liveScrollArea->hide();
    // A fitted picture is fitted again when its area gets its size (see refitOnResize).
    imageScrollArea->installEventFilter(this);
    liveScrollArea->installEventFilter(this);
}

VeridanViewScrollArea *VeridanMainWindow::createPictureScrollArea(QWidget *view)
{
    auto *area = new VeridanViewScrollArea(this);
    area->setWidget(view);
    area->setAlignment(Qt::AlignCenter);
    area->setContentsMargins(0, 0, 0, 0);
    QPalette palette = area->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(pictureBackground, Qt::SolidPattern));
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    return area;
}

void VeridanMainWindow::createPictureStrip()
{
    using W = VeridanMainWindow;
    pictureStrip = new PicturesWidget;
    pictureStrip->setObjectName(QStringLiteral("pictureStrip"));
    connect(pictureStrip, &PicturesWidget::selectImage, this, &W::changeImage);
    connect(pictureStrip, &PicturesWidget::saveVideoAs, this, &W::saveVideoAs);
    connect(pictureStrip, &PicturesWidget::saveAudioAs, this, &W::saveAudioAs);
    // Queued: the strip reports progress from inside its own loading pass.
    connect(pictureStrip, &PicturesWidget::setLoading, this, &W::setLoading, Qt::QueuedConnection);
    connect(pictureStrip, &QListWidget::itemDoubleClicked, pictureStrip, &PicturesWidget::openVideoFilesOrExcel);
}

void VeridanMainWindow::deletePictureAreas()
{
    // The graticule item is the window's; no scene may delete it.
    detachGraticule();
    delete graticuleItem;
    graticuleItem = nullptr;
    // Both scenes read sceneData, a member that goes before the window's children.
    delete measurementScene;
    measurementScene = nullptr;
    delete imageScrollArea; // with imageView inside
    imageScrollArea = nullptr;
    imageView = nullptr;
    delete liveScrollArea; // with liveView inside, which draws liveScene
    liveScrollArea = nullptr;
    liveView = nullptr;
    delete liveScene;
    liveScene = nullptr;
    currentScene = nullptr;
}

// On the GUI thread, from the capture controller's hand-over.
void VeridanMainWindow::updateLiveScene(uchar *frame)
{
    if (liveView && !destroying)
        liveView->updateImage(frame, frameWidth, frameHeight);
}

void VeridanMainWindow::setLoading(int percent)
{
    if (destroying || !progressBar)
        return;
    if (percent == 100)
        progressBar->setFormat(tr("Loaded data files ") + QString::number(percent) + QLatin1Char('%'));
    else
        progressBar->setFormat(tr("Loading data files... ") + QString::number(percent) + QLatin1Char('%'));
    progressBar->setValue(percent);
}

void VeridanMainWindow::resetRectangle()
{
    if (!destroying)
        resetRectangleTool();
}

void VeridanMainWindow::handleCameraKey(QKeyEvent *event, bool pressed)
{
    if (!destroying)
        handleCameraZoomKey(event, pressed);
}

int VeridanMainWindow::checkedCategoryButton() const
{
    return categoryButtons ? categoryButtons->checkedId() : -1;
}

void VeridanMainWindow::streamMeasurementsTable()
{
    if (!measurementTable)
        return;
    if (exporter) {
        emit exporter->tableDataUpdated();
        return;
    }
    exporter = new StreamingMeasurementsToExcel(this, measurementTable);
    exporter->setFolderChoice([this] { return liveMeasurementsFolder(); });
    connect(exporter, &StreamingMeasurementsToExcel::tableDataUpdated, exporter,
            &StreamingMeasurementsToExcel::handleTableUpdate, Qt::QueuedConnection);
    exporter->startExport();
}

std::unique_ptr<TableWorkbook> VeridanMainWindow::createTableWorkbook(bool quitWhenDone)
{
    return std::make_unique<ExcelTableWorkbook>(quitWhenDone);
}

MeasurementWindowHost::InfoTexts VeridanMainWindow::infoTexts() const
{
    InfoTexts texts;
    if (formatLabel)
        texts.format = formatLabel->text();
    if (deviceLabel)
        texts.device = deviceLabel->text();
    if (magnification_group && magnification_group->checkedAction())
        texts.magnification = magnification_group->checkedAction()->text();
    return texts;
}

void VeridanMainWindow::setEnhanceContrastChecked(bool checked)
{
    ui->LightButton->setChecked(checked);
}
