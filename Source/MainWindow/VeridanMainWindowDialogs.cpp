// The shell's dialogs and docks: the magnification manager, the notes and
// measurement-table docks, the About box, the counting window, the creation of the font
// and Preferences dialogs; and the waiting the destructor does.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CustomizeFont.h"
#include "App/Logger.h"
#include "App/VeridanSettings.h"
#include "Gallery/PicturesWidget.h"
#include "Measurements/VeridanDockWidget.h"
#include "View/ContrastAdjustmentVideo.h"
#include "View/VeridanSceneHandler.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_magnificationDialog.h"
#include "ui_veridanAboutForm.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const logoIcon = ":/Tessal/images/color icons/logga.png";

// The common push-button style of the window's dialogs and message boxes.
const char *const dialogButtonStyle =
    "QPushButton:!hover{width:70px;height:25px;background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
    " QPushButton:hover{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
    "  QPushButton:pressed{width:70px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n";

} // namespace

// Waits about ms milliseconds while events go on being handled, so the window stays responsive.
// Slots and timers can run inside this call, and callers must expect state to change meanwhile.
// Zero or a negative time returns at once.
void VeridanMainWindow::addWaitTime(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The rest is worked out from the clock after each pass, so slow handlers shorten the wait
    // that remains. With ms = 300 and 240 gone, 60 is left and the last pass is capped at 60. The
    // 100 limits a pass over a busy queue; with an empty queue processEvents() returns at once and
    // the loop turns again.
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::min<qint64>(left, 100)));
}

// Builds the dialog without showing it. It has no parent, so the unique_ptr is its sole owner; the
// widgets the form class points to belong to the dialog and are valid only as long as it lives.
void VeridanMainWindow::createMagnificationDialog()
{
    magnificationDialog = std::make_unique<QDialog>();
    magnificationUi = std::make_unique<Ui_magnificationDialog>();
    magnificationDialog->setWindowFlags(Qt::WindowCloseButtonHint);
    magnificationUi->setupUi(magnificationDialog.get());
    magnificationDialog->setWindowIcon(QIcon(QPixmap(QLatin1String(logoIcon))));

    QDialog *dialog = magnificationDialog.get();
    connect(magnificationUi->resetErrorButton, &QPushButton::pressed, this, &VeridanMainWindow::resetAutoCalibrationError);
    // The row is not used: the camera layer reads the highlighted magnification itself.
    connect(magnificationUi->listWidget, &QListWidget::currentRowChanged, magnificationUi->listWidget,
            [this] { changeZoomCalibration(); }, Qt::DirectConnection);
    connect(magnificationUi->ok, &QPushButton::pressed, dialog, &QDialog::accept);
    connect(magnificationUi->cancel, &QPushButton::pressed, dialog, &QDialog::reject);
}

// The dock is a child of the window, which deletes it; notesDock is a plain pointer for that
// reason, unlike the measurement dock's unique_ptr.
void VeridanMainWindow::createNotesDock()
{
    notesDock = new VeridanDockWidget(this, false);
    // With no dock features the title bar offers no closing, moving or floating, so closing comes
    // in through the dock's own signals, connected below.
    notesDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    notesDock->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    notesDock->hide();
    // Closing a hidden dock must not toggle the notes back on.
    connect(notesDock, &VeridanDockWidget::closeTable, notesDock,
            [this] {
                if (notesDock->isVisible())
                    notesButtonClicked();
            },
            Qt::DirectConnection);
    // A different signal from closeTable above: this one goes straight to the window, whether the
    // dock is visible or not.
    connect(notesDock, &VeridanDockWidget::closing, this, &VeridanMainWindow::closingDatabaseWidget);
}

// Builds the table's dock as a window of its own, without a parent, and leaves it hidden.
// measurementTable has to exist before this is called.
void VeridanMainWindow::createMeasurementDock()
{
    measurementDock = std::make_unique<VeridanDockWidget>(nullptr, true);
    measurementDock->setWindowTitle(QStringLiteral("Measurement Table"));
    measurementDock->setWindowIcon(QIcon(QPixmap(QLatin1String(logoIcon))));
    // setWidget() makes the table a child of the dock, so the table is deleted together with the
    // dock.
    measurementDock->setWidget(measurementTable);
    measurementDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    measurementDock->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    measurementDock->setFixedWidth(270);
    // Taken from the window's height at this moment: 800 gives a limit of 799. Resizing the window
    // later does not change it here.
    measurementDock->setMaximumHeight(height() - 1);
    measurementDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    connect(measurementDock.get(), &VeridanDockWidget::exportMeasurements, this,
            &VeridanMainWindow::exportMeasurementsTable);
    // The signal asks for closing, so false is passed outright and the table is not toggled. The
    // dock is the connection's context, which ends the connection when the dock goes.
    connect(measurementDock.get(), &VeridanDockWidget::closeTable, measurementDock.get(),
            [this] { measurementTableClicked(false); }, Qt::DirectConnection);
    measurementDock->hide();
}

// Prepares the About box and leaves it hidden; the version text is filled in by
// veridanAboutClicked() when the box is asked for.
void VeridanMainWindow::createAboutBox()
{
    aboutWindow = std::make_unique<QWidget>();
    aboutForm = std::make_unique<Ui_veridanAboutForm>();
    aboutWindow->setWindowIcon(windowIcon());
    aboutForm->setupUi(aboutWindow.get());
    const QPixmap logo(QStringLiteral(":/Tessal/images/color icons/logo_new.png"));
    // The picture is fitted into 255 x 32 with its proportions kept, so one side may stay smaller:
    // 400 x 64 becomes 200 x 32.
    aboutForm->picLabel->setPixmap(logo.scaled(255, 32, Qt::KeepAspectRatio, Qt::FastTransformation));
    aboutWindow->setWindowTitle(tr("About VERIDAN"));
    // No maker address: the link stays empty until the program has a page of its own.
    aboutForm->linkLabel->setTextFormat(Qt::RichText);
    aboutForm->linkLabel->clear();
    // Despite its name, this button leads to the license agreement, which closes the About box
    // itself.
    connect(aboutForm->OKpushButton_2, &QPushButton::clicked, this, &VeridanMainWindow::licenseAgreement);
    connect(aboutForm->linkLabel, &QLabel::linkActivated, this, &VeridanMainWindow::openWebLink);
}

void VeridanMainWindow::licenseAgreement()
{
    if (destroying || !aboutWindow)
        return;
    // The agreement below is modal and would block the separate About window while leaving it on
    // screen, so that window is closed first.
    aboutWindow->close();

    // Lives for this call only: it is gone once closed either way.
    QDialog agreement(nullptr, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QDialog *dialog = &agreement;
    dialog->setObjectName(QStringLiteral("licenseAgreementDialog"));
    dialog->setFixedSize(400, 500);
    dialog->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    dialog->setWindowIcon(QIcon(QLatin1String(logoIcon)));
    dialog->setWindowTitle(tr("License Agreement"));

    auto *text = new QTextBrowser(dialog);
    text->setReadOnly(true);
    text->setHtml(tr("<p>VERIDAN is licensed, not sold. You may install and use it on the computers of "
                     "your organisation for inspecting and measuring pictures.</p>"
                     "<p>The software is provided as is, without any warranty. Measurements depend on "
                     "the calibration in use; check them before relying on them.</p>"));
    auto *agree = new QPushButton(tr("I Agree"), dialog);
    agree->setFixedSize(90, 25);
    agree->setStyleSheet(QStringLiteral(
        "QPushButton:!hover{width:90px;height:25px;background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}"
        " QPushButton:hover{width:90px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}"
        " QPushButton:pressed{width:90px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}"));
    // Agreeing just closes the dialog. The result of exec() is not used, so the close button has
    // the same effect.
    connect(agree, &QPushButton::clicked, dialog, &QDialog::accept);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(agree, 0, Qt::AlignHCenter);
    dialog->exec();
}

// Receives the link activated in the About box and hands it to the desktop's handler for that kind
// of address. Tolerant parsing lets small mistakes in the text pass.
void VeridanMainWindow::openWebLink(const QString &link)
{
    Logger::getInstance().Log("VeridanMainWindow::openWebLink", "VeridanMainWindow::openWebLink", __LINE__);
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

void VeridanMainWindow::veridanAboutClicked()
{
    Logger::getInstance().Log("VeridanMainWindow::veridanAboutClicked", "VeridanMainWindow::veridanAboutClicked", __LINE__);
    if (destroying || !aboutWindow)
        return;
    // Set at each showing from the application version, so the text does not depend on the version
    // being known when the box was built.
    aboutForm->aboutLabel->setText(QStringLiteral("\nVERIDAN\n") + tr("Version:") + QLatin1Char(' ')
                                   + QCoreApplication::applicationVersion() + QStringLiteral(" \n"));
    aboutWindow->show();
}

// Builds the floating counting window and joins its category buttons with those of the main
// window's side panel. The main window's ui must be set up before, since its buttons are used
// here.
void VeridanMainWindow::createCountingWindow()
{
    countingForm = std::make_unique<Ui_CountingForm>();
    countingWindow = std::make_unique<QWidget>();
    countingWindow->setWindowIcon(windowIcon());
    countingForm->setupUi(countingWindow.get());
    countingWindow->setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    // Each category id belongs to two buttons, one in each counting display; one group
    // keeps at most one of the twelve checked.
    categoryButtons = std::make_unique<QButtonGroup>();
    // The position in the list is the category id, and both lists must keep the same order:
    // catcButton and EnlargedButton both get 2, for example. Swapping entries in one list would
    // make the two displays disagree about a category.
    const QList<QAbstractButton *> panel = {countingForm->cataButton, countingForm->catbButton,
                                            countingForm->catcButton, countingForm->catdButton,
                                            countingForm->cateButton, countingForm->catfButton};
    const QList<QAbstractButton *> side = {ui->NormalButton, ui->TortuousButton, ui->EnlargedButton,
                                           ui->GiantButton_2, ui->HemorrhageButton, ui->AvascularButton};
    for (int id = 0; id < panel.size(); ++id)
        categoryButtons->addButton(panel.at(id), id);
    // The ids are given a second time on purpose: checkedId() then reports the same category
    // whichever display was clicked. The group does not own the buttons; they stay with their
    // windows.
    for (int id = 0; id < side.size(); ++id)
        categoryButtons->addButton(side.at(id), id);
    connect(countingForm->doneButton, &QPushButton::clicked, this, &VeridanMainWindow::countingClicked);
}

// The start takes what the window shows from the dialogs' settings; the dialogs themselves
// stay hidden until asked for, so they are built later (ensurePreferenceDialogs).
void VeridanMainWindow::createPreferenceDialogs()
{
    // Neither value needs a dialog object: the colour comes from the window's own brush and the
    // label background from a static reader of the stored setting.
    changeColorOfFontIcon(itemBrush.color());
    labelBackground = CustomizeFont::storedBackgroundVisibility();
}

// Builds the colour, font and Preferences dialogs on the first call and does nothing on later
// ones, so it can be called wherever a dialog is about to be needed.
void VeridanMainWindow::ensurePreferenceDialogs()
{
    // The font dialog is never replaced, so it tells whether the three were built (the
    // capillaroscopy module replaces the Preferences dialog).
    if (fontDialog || destroying)
        return;
    itemColorDialog = std::make_unique<QColorDialog>();
    itemColorDialog->setStyleSheet(QStringLiteral(
        "QPushButton:!hover{width:70px;height:25px;background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
        " QPushButton:hover{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
        "  QPushButton:pressed{width:70px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n"));
    itemColorDialog->setWindowIcon(windowIcon());
    connect(itemColorDialog.get(), &QColorDialog::colorSelected, this, &VeridanMainWindow::changeColorOfItem);

    // The dialog starts from the font and colour in use now, so changes made between the window's
    // start and this call are already included.
    fontDialog = std::make_unique<CustomizeFont>(itemFont, itemBrush.color());
    fontDialog->setStyleSheet(QLatin1String(dialogButtonStyle));
    fontDialog->setWindowIcon(QIcon(QLatin1String(logoIcon)));

    preferencesDialog = std::make_unique<VeridanSettings>();
    // Wired through the shared method, so this dialog gets the same connections as one that takes
    // its place later.
    connectPreferencesDialog(preferencesDialog.get());
    preferencesDialog->updateCategories(QStringLiteral("Veridan"));
}

// Puts off the building of the dialogs until the event loop is running. The window is the context
// of both timers, so a call still pending when the window is destroyed is dropped; during the
// destruction ensurePreferenceDialogs() refuses by itself.
void VeridanMainWindow::scheduleDeferredStart()
{
    // The outer call runs in the loop's first turn; the inner one after everything that turn
    // delivers, so the window is painted and live before the dialogs are built.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, &VeridanMainWindow::ensurePreferenceDialogs);
    });
}

// Takes the dialog as an argument because preferencesDialog can be replaced: the connections
// belong to the object, so a new dialog starts with none and has to pass through here.
void VeridanMainWindow::connectPreferencesDialog(VeridanSettings *dialog)
{
    connect(dialog, &VeridanSettings::applySettings, this, &VeridanMainWindow::applySettings);
    connect(dialog, &VeridanSettings::changeItemColor, this, &VeridanMainWindow::openColorDialogItem);
    connect(dialog->fontColorButton(), &QPushButton::pressed, this, &VeridanMainWindow::openColorDialogFont);
    connect(dialog, &VeridanSettings::changeSnapMeasurement, this, &VeridanMainWindow::updateSnapMeasurement);
}

// First step of taking the window down: closes the ways by which timers, child views and queued
// calls could still enter it.
void VeridanMainWindow::beginDestruction()
{
    // Set before anything else, because methods such as licenseAgreement(), changeCursor() and
    // ensurePreferenceDialogs() return early on this flag.
    destroying = true;
    loadTimer->stop();
    // Queued rows: nothing of the strip's progress or a wheel zoom may arrive from now on.
    QObject::disconnect(pictureStrip, nullptr, this, nullptr);
    QObject::disconnect(imageView, nullptr, this, nullptr);
    QObject::disconnect(liveView, nullptr, this, nullptr);
    // Disconnecting does not recall queued calls that are already posted, so these are removed
    // here. The order matters: removing them first would let a view that is still connected post
    // another. Queued calls from other senders to the window are dropped as well.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

// Stops the capture thread and gives the event loop time afterwards. Nothing happens, and nothing
// is waited for, if there is no controller or its thread was not started.
void VeridanMainWindow::stopCameraForExit()
{
    if (!captureController || !captureController->isThreadStarted())
        return;
    if (ContrastAdjustmentVideo *adjustment = captureController->adjustment())
        adjustment->hide();
    // Cut off before the stop, so signals the controller sends while its thread ends do not reach
    // the window.
    QObject::disconnect(captureController, nullptr, this, nullptr);
    captureController->stopCameraThread();
    // Calls queued to the window before the stop would reach half-destroyed layers.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // The two waits add up to about 1.3 seconds in which events are still handled, so a stop with
    // a started thread makes the exit that much longer.
    addWaitTime(300);
    addWaitTime(1000);
}
