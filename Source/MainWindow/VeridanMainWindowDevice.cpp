// Choosing the capture device from the device label's popup, the "Device Resolution"
// dialog, and sound recording from the microphone into the work folder.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/VeridanSettings.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/CameraDeviceChoice.h"
#include "Video/Recording/AudioInput.h"
#include "Video/VeridanVideoHandler.h"

#include <QButtonGroup>
#include <QCursor>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

namespace {

// The caller passes its own name and __LINE__, so a log entry points at the place that called and
// not at this helper.
void trace(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// The group's top margin of 1ex and the title's origin in that margin belong together: the title
// is drawn in the strip the margin leaves free, on the same grey as the dialog.
const char *const resolutionGroupStyle =
    "QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;}"
    "QGroupBox::title{ subcontrol-origin: margin; subcontrol-position: top left; padding:0 3px; "
    "background-color:#e7e7e7; }";

const char *const resolutionButtonStyle =
    "QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
    " QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
    "  QPushButton:pressed{ background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n";

} // namespace

// ---- device popup

QStringList VeridanMainWindow::listDeviceNames()
{
    return CameraDeviceChoice::listDeviceNames();
}

// Offers the devices in a popup at the mouse and restarts the camera on the chosen one. A null
// event is allowed; the popup then opens at the cursor's present position.
void VeridanMainWindow::rightClickCamera(QMouseEvent *event)
{
    // One snapshot of the names serves both the menu and the search below, so deviceIndex counts
    // in the list the user saw. A device plugged in while the popup is open cannot shift it.
    const QStringList names = listDeviceNames();
    deviceCount = names.size();
    QMenu menu;
    for (const QString &name : names)
        menu.addAction(name);
    // exec() blocks until the popup closes and returns null when nothing was picked. The chosen
    // action belongs to the local menu, so its text has to be read before this method returns.
    QAction *chosen = menu.exec(event ? event->globalPos() : QCursor::pos());
    if (!chosen)
        return; // a dismissed popup keeps the unsaved-measurements question
    // Changing the device does not ask about unsaved measurements.
    sceneData.saveFlag = true;
    for (int index = 0; index < names.size(); ++index) {
        if (names.at(index) == chosen->text()) {
            deviceIndex = index;
            deviceName = names.at(index);
        }
    }
    {
        // The inner block ends the settings object's life before restartCamera() runs, so this
        // method holds no open store during the restart.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("deviceName"), deviceName);
    }
    restartCamera();
}

// ---- resolution dialog

int VeridanMainWindow::showResolutionDialog(const QVector<bool> &listed)
{
    const QFont font(QStringLiteral("Verdana"), 9, 2);
    QDialog dialog(nullptr, Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("deviceResolutionDialog"));
    dialog.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    dialog.setWindowTitle(tr("Device Resolution"));
    dialog.setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    dialog.setFixedSize(350, 240);
    dialog.move(700, 700);

    // Widgets made with new here are children of the stack dialog, directly or through the group,
    // and go with it on return. Nothing needs an explicit delete.
    auto *group = new QGroupBox(tr("Device Resolution"), &dialog);
    group->setStyleSheet(QLatin1String(resolutionGroupStyle));
    group->setFont(font);
    auto *choices = new QVBoxLayout(group);
    choices->setContentsMargins(9, 9, 9, 9);
    choices->setSpacing(15);
    choices->addSpacing(15);
    auto *ultraHd = new QRadioButton(tr("Ultra HD resolution (3840 x 2160) at 30 FPS"), group);
    auto *fullHd = new QRadioButton(tr("Full HD resolution (1920 x 1080) at 60 FPS"), group);
    auto *hd = new QRadioButton(tr("HD resolution (1280 x 720) at 60 FPS"), group);
    for (QRadioButton *choice : {ultraHd, fullHd, hd}) {
        choice->setFont(font);
        choice->setAutoExclusive(true);
        choices->addWidget(choice);
    }
    choices->addStretch();

    auto *ok = new QPushButton(tr("OK"), &dialog);
    ok->setFixedSize(90, 25);
    ok->setFont(font);
    ok->setStyleSheet(QLatin1String(resolutionButtonStyle));
    // Connected to pressed, so the dialog closes when the mouse button goes down, not when it is
    // let go.
    connect(ok, &QPushButton::pressed, &dialog, &QDialog::accept);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(ok);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(group);
    layout->addLayout(buttonRow);

    // A size the device does not list cannot be chosen; its line says why.
    const QList<QRadioButton *> lines = {ultraHd, fullHd, hd};
    // Entries of listed follow the order of lines: Ultra HD, Full HD, HD. A size without an entry
    // stays enabled: {true, false} disables Full HD alone, and an empty list disables nothing.
    for (int line = 0; line < lines.size() && line < listed.size(); ++line) {
        if (listed.at(line))
            continue;
        // The line number is also the index choiceSize() takes, so the order of lines has to agree
        // with CameraDeviceChoice or the tooltip names another size.
        const QSize size = CameraDeviceChoice::choiceSize(line);
        lines.at(line)->setEnabled(false);
        lines.at(line)->setToolTip(tr("This camera does not offer %1 x %2.").arg(size.width()).arg(size.height()));
    }

    // This store stays open, inside the Device group, until the end of the method; the writes
    // after the dialog rely on that group for their key names.
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Device"));
    const int storedWidth = store->value(QStringLiteral("Frame_Width")).toInt();
    // The width alone decides. A missing value reads as 0 and falls to Ultra HD, as does 3840 or a
    // width without a line of its own.
    QRadioButton *current = storedWidth == 1920 ? fullHd : storedWidth == 1280 ? hd : ultraHd;
    // A stored size the device lacks gives way to the first enabled line, searched from the
    // largest down. With 1280 stored and listed as {false, true, false}, Full HD is checked. If no
    // line is enabled, the disabled one stays checked.
    if (!current->isEnabled()) {
        for (QRadioButton *line : lines) {
            if (line->isEnabled()) {
                current = line;
                break;
            }
        }
    }
    current->setChecked(true);

    // The result is the number of the checked line: 0 for Ultra HD, 1 for Full HD, 2 for HD. It is
    // -1 when the dialog was not accepted and neither of the two smaller sizes is checked.
    const bool accepted = runResolutionDialog(dialog) == QDialog::Accepted;
    if (fullHd->isChecked())
        return 1;
    if (hd->isChecked())
        return 2;
    if (!accepted)
        return -1;
    // Ultra HD is the start size of a device without a choice of its own, once accepted:
    // a cancelled dialog leaves the next start as it was.
    if (listed.isEmpty() && (!captureController || !captureController->hasSelectableResolution())) {
        store->setValue(QStringLiteral("Frame_Width"), 3840);
        store->setValue(QStringLiteral("Frame_Height"), 2160);
    }
    return 0;
}

// The one place where the resolution dialog enters its modal loop. The dialog arrives fully built,
// and the caller reads the radio buttons after the return.
int VeridanMainWindow::runResolutionDialog(QDialog &dialog)
{
    return dialog.exec();
}

// Gives 0 until ensurePreferenceDialogs() has built the Preferences dialog, which happens some
// time after the window's start.
int VeridanMainWindow::videoCompressionLevel() const
{
    return preferencesDialog ? preferencesDialog->getVideoCompressionLevel() : 0;
}

// ---- sound recording

AudioInput *VeridanMainWindow::createAudioInput(const QString &folder)
{
    // The new object has no owner yet: the caller takes it over, as recordAudio() does with its
    // unique_ptr.
    return new AudioInput(folder);
}

// Brings the button, its icon and tooltip and the clock in line with the recording state. It
// starts or stops no recorder itself, so it can also be used to take back a failed start.
void VeridanMainWindow::showSoundRecording(bool recording)
{
    ZaruzaveButtons *button = captureBox->recordAudioButton;
    {
        // Without the blocker, setChecked() would emit the button's signals and run whatever is
        // connected to them, although the change comes from the program and not from a click.
        const QSignalBlocker quiet(button);
        button->setChecked(recording);
    }
    if (recording) {
        button->setIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/Stop2.png")));
        button->setToolTip(tr("Stop Recording"));
        if (CameraCaptureBox *box = boxInUse(); box && box->clock)
            box->clock->startClock();
        return;
    }
    if (CameraCaptureBox *box = boxInUse(); box && box->clock)
        box->clock->stopClock();
    button->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/Microphone_1W.png")));
    button->setToolTip(tr("Record Audio"));
}

// Starts or stops the sound recorder. audioInput is set only once a start has succeeded; up to
// then the unique_ptr owns the recorder, so each failing return deletes it, along with its
// connection.
void VeridanMainWindow::recordAudio(bool on)
{
    trace(sourceFolder, "VeridanMainWindow::recordAudio", __LINE__);
    if (on) {
        if (audioInput)
            return; // one recorder at a time; the running one goes on
        std::unique_ptr<AudioInput> recorder(createAudioInput(sourceFolder));
        if (!recorder || !recorder->initializeAudio()) {
            trace(QStringLiteral("Failed!!"), "VeridanMainWindow::recordAudio", __LINE__);
            showSoundRecording(false);
            return;
        }
        AudioInput *started = recorder.get();
        // Connected before the start, so no recordingDone can be missed. The lambda carries the
        // recorder's address because soundRecordingDone() must tell the current recorder from one
        // already given up.
        connect(started, &AudioInput::recordingDone, this,
                [this, started](const QString &fileName, const QByteArray &data) {
                    soundRecordingDone(started, fileName, data);
                });
        showSoundRecording(true);
        if (!started->startRecording()) {
            trace(QStringLiteral("Failed!!"), "VeridanMainWindow::recordAudio", __LINE__);
            showSoundRecording(false);
            return;
        }
        audioInput = recorder.release();
        return;
    }
    // Done even without a recorder, so the button cannot stay checked after a stop.
    showSoundRecording(false);
    if (AudioInput *recorder = audioInput) {
        // Cleared before stopRecording(): the recordingDone it causes then finds that the recorder
        // is no longer the current one, so soundRecordingDone() saves the file and leaves the
        // disconnecting and deleting to the lines below.
        audioInput = nullptr;
        recorder->stopRecording(); // hands the file over through recordingDone
        // Has to come after stopRecording(), or the finished file would not reach
        // soundRecordingDone().
        QObject::disconnect(recorder, nullptr, this, nullptr);
        recorder->deleteLater();
    }
}

// Reached on both ways a recording ends. The data is saved first in either case; comparing the
// recorder with audioInput then tells whether recordAudio() is already releasing it or this method
// has to.
void VeridanMainWindow::soundRecordingDone(AudioInput *recorder, const QString &fileName, const QByteArray &data)
{
    saveAudio(fileName, data);
    if (recorder != audioInput)
        return;
    // The recorder stopped by itself (its time limit): the button and the clock follow,
    // and the recorder goes once its own signal has returned.
    audioInput = nullptr;
    showSoundRecording(false);
    QObject::disconnect(recorder, nullptr, this, nullptr);
    recorder->deleteLater();
}

// Stops through recordAudio(false), so a running recording is still saved on closing. The null
// checks allow a close before the capture box exists.
void VeridanMainWindow::stopSoundForClose()
{
    if (captureBox && captureBox->recordAudioButton && captureBox->recordAudioButton->isChecked())
        recordAudio(false);
}
