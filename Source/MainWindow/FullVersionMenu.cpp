/*
 * Builds the side menu in two steps: the buttons are made without a parent, then placed in two
 * nested grids, which hand them over to the menu. Plain icon buttons, checkable toggle buttons and
 * text buttons come from three small helpers that share one size. Most behaviour is attached from
 * outside through the button pointers, so every pointer has to be set before the constructor
 * returns. showVersionMenu() later reveals the buttons that may have been kept hidden during
 * loading.
 */
#include "MainWindow/FullVersionMenu.h"

#include "App/ZaruzaveButtons.h"

#include <QDebug>
#include <QGridLayout>

namespace {

// Width and height of each button in pixels. It has to stay below the menu's fixed width of 65,
// which leaves 20 pixels for the layout margins.
const int buttonSide = 45;

// Toggle buttons show their checked state in grey instead of the pressed look.
const QString toggleButtonStyle = QStringLiteral(
    "QToolButton:!checked{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; } "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; }  "
    "QToolButton:checked{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3;}");

// The inset is passed for both directions, so a larger value is meant for icons that need more
// room around them. The button has no parent yet; layOutButtons() gives it one.
ZaruzaveButtons *iconButton(const char *iconName, int inset)
{
    return new ZaruzaveButtons(
        nullptr, QStringLiteral(":/Tessal/images/transparent icons/") + QLatin1String(iconName),
        QString(), buttonSide, buttonSide, inset, inset);
}

// In the style sheet the checked rule comes last and weighs the same as the hover rule, so a
// checked button keeps its own grey under the mouse. setCheckable() is what makes the checked
// state, and with it that rule, possible.
ZaruzaveButtons *toggleButton(const char *iconName, int inset)
{
    ZaruzaveButtons *button = iconButton(iconName, inset);
    button->setStyleSheet(toggleButtonStyle);
    button->setCheckable(true);
    return button;
}

// Shows text instead of an icon: the image path is empty and "UC" is the starting label. The point
// size is a parameter because the two preset buttons use different ones.
ZaruzaveButtons *presetButton(int pointSize)
{
    auto *button = new ZaruzaveButtons(nullptr, QString(), QStringLiteral("UC"), buttonSide,
                                       buttonSide, 0, 0);
    button->setFont(QFont(QStringLiteral("Verdana"), pointSize, QFont::Bold));
    return button;
}

} // namespace

FullVersionMenu::FullVersionMenu(QWidget *parent)
    : QWidget(parent)
{
    qDebug() << "FullVersionMenu::FullVersionMenu";
    setObjectName(QStringLiteral("FullVersionMenu"));
    setFixedWidth(65);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A plain QWidget does not paint its palette's Window colour unless this is on, so the grey
    // set below would not show.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(231, 231, 231));
    setPalette(background);

    // The order matters: the layout step adds the pointers that createButtons() fills.
    createButtons();
    layOutButtons();
}

FullVersionMenu::~FullVersionMenu()
{
    qDebug() << "FullVersionMenu::~FullVersionMenu";
    // The buttons and both grids belong to the menu through its layout; they go with it.
    qDebug() << "FullVersionMenu::~FullVersionMenu" << "end";
}

void FullVersionMenu::createButtons()
{
    measurementButton = toggleButton("Meas-a-distanceW.png", 10);
    measurementButton->setToolTip(tr("Measurement Menu"));

    calibrationButton = iconButton("calibrate-newW.png", 17);
    calibrationButton->setToolTip(tr("Magnification and Calibration"));

    overlayButton = iconButton("grid-tool-rectangleW.png", 10);
    overlayButton->setToolTip(tr("OverLay Menu"));

    annotationButton = iconButton("AnnotationW.png", 17);
    annotationButton->setToolTip(tr("Annotation and Count"));

    compareButton = iconButton("CompareW.png", 15);
    compareButton->setToolTip(tr("Compare Image Menu"));

    // Its tooltip comes with the default action the main window gives it.
    reportButton = iconButton("view-file-white.png", 12);

    deviceSettingsButton = iconButton("device-settings.png", 0);
    // Replaces the icon size given at construction, so it has to follow iconButton(). The icon
    // takes 32 of the 45 pixels.
    deviceSettingsButton->setIconSize(QSize(32, 32));
    deviceSettingsButton->setToolTip(tr("Device Settings"));

    cameraControlsButton = toggleButton("camsettings.png", 17);
    cameraControlsButton->setToolTip(tr("Camera Controls"));

    focusStackingButton = toggleButton("focusstackingIcon.png", 15);
    focusStackingButton->setToolTip(tr("Focus Stacking"));
    focusStackingButton->setVisible(false); // until the main window has loaded

    autoCalibrationButton = toggleButton("calibrate-auto.png", 8);
    autoCalibrationButton->setToolTip(tr("Auto Calibration"));

    presetMagnificationButton = presetButton(9);
    presetMagnificationButton->setToolTip(tr("Predefined Calibrations"));

    // Smaller type than on the other preset button, 7 points against 9, in a button of the same
    // size.
    presetBgaButton = presetButton(7);
    presetBgaButton->setToolTip(tr("Predefined Calibrations"));

    distortionCorrectionButton = toggleButton("lens-correction.png", 8);
    distortionCorrectionButton->setToolTip(tr("Distortion Correction"));

    colorCountingButton = iconButton("color-counting.png", 12);
    colorCountingButton->setToolTip(tr("Color Based Object Counting"));

    // Its tooltip is set by the barcode capture.
    barcodeButton = iconButton("barcode-scan-icon.png", 12);
}

void FullVersionMenu::layOutButtons()
{
    // Passing the menu installs this grid as its layout, so each addWidget() makes the menu the
    // parent and owner of the button.
    upperGrid = new QGridLayout(this);
    upperGrid->setSpacing(4);
    upperGrid->addWidget(measurementButton, 0, 0);
    upperGrid->addWidget(overlayButton, 1, 0);
    upperGrid->addWidget(annotationButton, 2, 0);
    upperGrid->addWidget(compareButton, 3, 0);
    upperGrid->addWidget(colorCountingButton, 4, 0);
    // Row 5 is left without a widget, so the row numbers here are not consecutive; a new button
    // must not reuse a taken one.
    upperGrid->addWidget(reportButton, 6, 0);
    upperGrid->addWidget(focusStackingButton, 7, 0);
    upperGrid->addWidget(presetMagnificationButton, 8, 0);
    upperGrid->addWidget(presetBgaButton, 9, 0);
    upperGrid->addWidget(barcodeButton, 10, 0);
    // The empty row above the camera group takes all spare height, which keeps the
    // group at the bottom however tall the window is.
    upperGrid->setRowStretch(11, 1);

    // Made without a parent on purpose: a widget can have one top-level layout, and addLayout()
    // below takes ownership of this grid.
    lowerGrid = new QGridLayout;
    lowerGrid->setSpacing(4);
    lowerGrid->setAlignment(Qt::AlignBottom);
    lowerGrid->addWidget(cameraControlsButton, 0, 0);
    lowerGrid->addWidget(distortionCorrectionButton, 2, 0);
    lowerGrid->addWidget(calibrationButton, 3, 0);
    lowerGrid->addWidget(autoCalibrationButton, 4, 0);
    lowerGrid->addWidget(deviceSettingsButton, 5, 0);
    // Row 12 lies directly under the stretching row 11. If buttons are added above, both numbers
    // have to move together.
    upperGrid->addLayout(lowerGrid, 12, 0, Qt::AlignBottom);
}

void FullVersionMenu::showVersionMenu()
{
    qDebug() << "FullVersionMenu::showVersionMenu";
    // Showing a button that is already visible changes nothing, so this can be called again.
    for (ZaruzaveButtons *button : {reportButton, cameraControlsButton, focusStackingButton,
                                    distortionCorrectionButton, autoCalibrationButton,
                                    barcodeButton})
        button->setVisible(true);
    // Paints at once instead of waiting for the event loop, so the buttons appear even if the
    // caller stays busy.
    repaint();
}
