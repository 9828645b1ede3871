// camera_widgets_demo [--screenshot FILE]
//
// Shows the camera dialog on a QDialog, the compact panel with the ranges of camera type 1
// and the preset bar, as the camera control object will own them; nothing reaches a
// camera. --screenshot saves the three windows side by side and quits.
#include "App/StartUp.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCommandLineParser>
#include <QDialog>
#include <QPainter>
#include <QTimer>

#include <cstdio>

namespace {

// Works in two passes, because the sheet's size must be known before anything is drawn. The height
// is that of the tallest window; each width gets a gap of 10 pixels, so windows 400, 300 and 200
// wide need 930 and start at 0, 410 and 720.
QImage sideBySide(const QList<QWidget *> &windows)
{
    int width = 0;
    int height = 0;
    QList<QImage> pictures;
    for (QWidget *window : windows) {
        pictures << window->grab().toImage();
        width += pictures.last().width() + 10;
        height = qMax(height, pictures.last().height());
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 0;
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const QImage &picture : qAsConst(pictures)) {
        painter.drawImage(x, 0, picture);
        x += picture.width() + 10;
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Camera dialog, compact panel and preset bar"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Save the windows to this file and quit."),
                      QStringLiteral("file")});
    parser.process(app);

    QDialog dialog;
    Ui::CameraControl dialogForm;
    dialogForm.setupUi(&dialog);
    // The form supplies just a layout for this slider. Adding it there gives it a parent widget,
    // which then deletes it.
    auto *dialogFocus = new DefaultValueSlider(Qt::Horizontal);
    dialogForm.focusSliderLayout->addWidget(dialogFocus);
    dialogFocus->setRange(0, 61440);
    dialogFocus->setDefaultValue(1280);
    dialogForm.saved_text->hide();

    VeridanCameraControls panel;
    panel.setSliderRanges(1);
    // Set apart from setSliderRanges(), with the same range and default as the dialog's focus
    // slider.
    panel.focusSlider->setRange(0, 61440);
    panel.focusSlider->setDefaultValue(1280);

    Presets bar;
    bar.setWindowTitle(QStringLiteral("Presets"));
    QObject::connect(bar.buttonGroup(), &QButtonGroup::idClicked,
                     [](int id) { std::printf("preset %d\n", id); std::fflush(stdout); });

    dialog.show();
    panel.show();
    bar.show();
    bar.move(0, 800);

    const QString screenshot = parser.value(QStringLiteral("screenshot"));
    if (!screenshot.isEmpty()) {
        // The delay lets the event loop show and paint the windows before they are grabbed.
        // Capturing by reference works because main() stays in exec() while the timer runs, so its
        // locals still exist.
        QTimer::singleShot(500, [&]() {
            const bool saved = sideBySide({&dialog, &panel, &bar}).save(screenshot);
            std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(screenshot));
            app.quit();
        });
    }
    return app.exec();
}
