// The device label's popup, the "Device Resolution" dialog and sound recording from the
// capture box, over synthetic devices and a scripted sound system.
#include "../main_window_view/CommandWindow.h"
#include "MainStore.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "FakeAudio.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "Video/Recording/AudioInput.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSettings>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using TestSupport::mainStore;

// One second of a 440 Hz tone, 16-bit mono at 44,100 Hz.
QByteArray tone()
{
    // Each sample takes two bytes, so the buffer holds 88,200 bytes. It may start uninitialised
    // because the loop below writes every pair, the last one at bytes 88,198 and 88,199.
    QByteArray pcm(44100 * 2, Qt::Uninitialized);
    // Dividing by 44100.0 keeps the angle in floating point. The peak of 8000 stays far below the
    // 16-bit limit of 32,767, so the cast cannot overflow.
    for (int i = 0; i < 44100; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / 44100.0)), pcm.data() + 2 * i);
    return pcm;
}

// Replaces the camera restart, the saving of audio and the running of the dialog with stubs that
// note what they were given, so a test can check each outcome without hardware or a blocking
// dialog.
class DeviceWindow : public CommandWindow
{
public:
    void restartCamera() override { ++restarts; }
    void saveAudio(const QString &fileName, const QByteArray &data) override { handedOver.append({fileName, data}); }
    AudioInput *createAudioInput(const QString &folder) override
    {
        // The recorder itself is the real class. Only its backend is scripted, built over this
        // window's sound object, which is how a test can later push samples through
        // sound.recordingSource().
        auto *input = new AudioInput(folder, nullptr, std::make_unique<TestSupport::FakeBackend>(sound));
        // A QPointer turns null when its object is deleted, so the tests can watch the recorder go
        // away without owning it.
        recorders << input;
        return input;
    }
    // Answers the dialog without running an event loop: it notes the checked choice, takes a
    // picture, applies the test's pick and returns the scripted code.
    int runResolutionDialog(QDialog &dialog) override
    {
        const QList<QRadioButton *> choices = dialog.findChildren<QRadioButton *>();
        // This has to run before pick is applied, otherwise preselected would report the test's
        // own choice instead of the one the dialog opened with.
        for (QRadioButton *choice : choices) {
            if (choice->isChecked())
                preselected = choice->text();
        }
        if (!picture)
            picture = std::make_unique<QImage>(dialog.grab().toImage());
        // A pick of -1 leaves the dialog's own selection alone; 0 checks the first radio button
        // found.
        if (pick >= 0)
            choices.at(pick)->setChecked(true);
        // The answer depends on accept alone, so a row can check another button and still cancel.
        return accept ? QDialog::Accepted : QDialog::Rejected;
    }
    ZaruzaveButtons *soundButton() const { return box()->recordAudioButton; }
    AudioInput *recorder() const { return audioInput; }

    using VeridanMainWindow::deviceIndex;
    int restarts = 0;
    TestSupport::FakeSound sound;
    QList<QPointer<AudioInput>> recorders;
    QList<QPair<QString, QByteArray>> handedOver;
    QString preselected;
    int pick = -1;
    bool accept = false;
    std::unique_ptr<QImage> picture;
};

// Chooses the popup's entry at index, or dismisses it with -1.
void answerPopup(int index)
{
    // The popup blocks its caller, so the answer has to be armed beforehand and given from a timer
    // that fires inside the popup's own event loop.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, index] {
        // The cast gives null both when no popup is open and when the popup is not a menu; the
        // next tick then looks again.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopping before the menu is touched keeps another tick from answering twice. The timer
        // is inside its own signal here, so it is deleted later and not at once.
        poll->stop();
        poll->deleteLater();
        if (index < 0) {
            menu->close();
            return;
        }
        menu->setActiveAction(menu->actions().at(index));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll->start(10);
}

// Must be called before the click that opens the device question. Accepting without an edit takes
// the value the dialog already proposes.
void answerDeviceChoice()
{
    TestSupport::onModal<QInputDialog>([](QInputDialog *dialog) { dialog->accept(); });
}

} // namespace

class DeviceMenuSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        // The two names are equal on purpose: only the index can then tell which device was taken.
        // The variable is set before any test builds a window.
        qputenv("VERIDAN_SYNTHETIC_DEVICES", "Synthetic Camera;Synthetic Camera");
    }
    void twinDeviceNamesTakeTheLast();
    void dismissedPopupKeepsTheQuestion();
    void resolutionDialog_data();
    void resolutionDialog();
    void soundWithoutDevice();
    void soundStoppedByTheUser();
    void soundStoppedByItsLimit();
};

void DeviceMenuSoundTest::twinDeviceNamesTakeTheLast()
{
    DeviceWindow window;
    // Starts lowered so that the last check proves that choosing a device raised it.
    window.sceneData.saveFlag = false;
    answerPopup(0);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(100, 100), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    window.rightClickCamera(&click);
    // Entry 0 was chosen, yet index 1 is expected: both devices have the same name, and the last
    // match wins.
    QCOMPARE(window.deviceIndex, 1);
    QCOMPARE(window.deviceName, QStringLiteral("Synthetic Camera"));
    QCOMPARE(mainStore()->value(QStringLiteral("deviceName")).toString(), QStringLiteral("Synthetic Camera"));
    QCOMPARE(window.restarts, 1);
    QVERIFY(window.sceneData.saveFlag);
}

void DeviceMenuSoundTest::dismissedPopupKeepsTheQuestion()
{
    DeviceWindow window;
    window.sceneData.saveFlag = false;
    // Index 0 differs from the 1 that a choice would give with these twin names, so an unwanted
    // choice would show.
    window.deviceIndex = 0;
    answerPopup(-1);
    window.rightClickCamera(nullptr);
    QVERIFY(!window.sceneData.saveFlag);
    QCOMPARE(window.deviceIndex, 0);
    QCOMPARE(window.restarts, 0);
}

void DeviceMenuSoundTest::resolutionDialog_data()
{
    QTest::addColumn<QVariant>("storedWidth");
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("widthAfter");
    const QString uhd = QStringLiteral("Ultra HD resolution (3840 x 2160) at 30 FPS");
    const QString fhd = QStringLiteral("Full HD resolution (1920 x 1080) at 60 FPS");
    const QString hd = QStringLiteral("HD resolution (1280 x 720) at 60 FPS");
    // Results 0, 1 and 2 stand for Ultra HD, Full HD and HD. Closing the dialog on a preselected
    // HD still gives 2, while a cancelled Ultra HD gives -1. A stored 640 matches no choice, so
    // Ultra HD is preselected and accepting it stores 3840.
    QTest::newRow("1920, accepted") << QVariant(1920) << -1 << true << fhd << 1 << 1920;
    QTest::newRow("1280, closed") << QVariant(1280) << -1 << false << hd << 2 << 1280;
    QTest::newRow("640, accepted") << QVariant(640) << -1 << true << uhd << 0 << 3840;
    QTest::newRow("none, Ultra HD cancelled") << QVariant() << -1 << false << uhd << -1 << 0;
    QTest::newRow("1920, Ultra HD cancelled") << QVariant(1920) << 0 << false << fhd << -1 << 1920;
}

void DeviceMenuSoundTest::resolutionDialog()
{
    QFETCH(QVariant, storedWidth);
    QFETCH(int, pick);
    QFETCH(bool, accept);
    QFETCH(QString, preselected);
    QFETCH(int, result);
    QFETCH(int, widthAfter);
    DeviceWindow window;
    // The store outlives a row, so the whole group is cleared first; otherwise the row without a
    // width would see the one stored before it.
    mainStore()->remove(QStringLiteral("Device"));
    if (storedWidth.isValid())
        mainStore()->setValue(QStringLiteral("Device/Frame_Width"), storedWidth);
    window.pick = pick;
    window.accept = accept;
    QCOMPARE(window.showResolutionDialog(), result);
    QCOMPARE(window.preselected, preselected);
    // The default of 0 makes a missing key comparable: the row that stores nothing and cancels
    // expects 0.
    QCOMPARE(mainStore()->value(QStringLiteral("Device/Frame_Width"), 0).toInt(), widthAfter);
    QVERIFY(window.picture);
    QCOMPARE(window.picture->size(), QSize(350, 240));
    window.picture->save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("device_resolution.png")));
}

void DeviceMenuSoundTest::soundWithoutDevice()
{
    DeviceWindow window;
    TestSupport::MessageBoxWatcher boxes;
    QSignalSpy toggles(window.soundButton(), &QAbstractButton::toggled);
    window.soundButton()->click();
    QVERIFY(!window.soundButton()->isChecked());
    QCOMPARE(toggles.size(), 1); // the click alone; the way back is silent
    QVERIFY(!window.recorder());
    // The recorder was created before the lack of a device ended the attempt, and its deletion
    // needs the event loop, hence the retrying check.
    QTRY_VERIFY(window.recorders.first().isNull());
    QVERIFY(window.handedOver.isEmpty());
}

void DeviceMenuSoundTest::soundStoppedByTheUser()
{
    DeviceWindow window;
    window.sound.devices = {AudioDevice{QStringLiteral("Fake Microphone"), 0, false}};
    answerDeviceChoice();
    window.soundButton()->click();
    QVERIFY(window.soundButton()->isChecked());
    QVERIFY(window.recorder());
    QCOMPARE(window.soundButton()->toolTip(), QStringLiteral("Stop Recording"));
    QVERIFY(window.box()->clock->timer->isActive());
    // A second start while one runs changes nothing.
    AudioInput *running = window.recorder();
    window.recordAudio(true);
    QCOMPARE(window.recorder(), running);

    window.sound.recordingSource()->push(tone());
    window.soundButton()->click();
    QVERIFY(!window.soundButton()->isChecked());
    QCOMPARE(window.soundButton()->toolTip(), QStringLiteral("Record Audio"));
    QVERIFY(!window.box()->clock->timer->isActive());
    QCOMPARE(window.handedOver.size(), 1);
    const QByteArray wav = window.handedOver.first().second;
    // A 44-byte header plus one second of samples: 44 + 88,200 = 88,244 bytes.
    QCOMPARE(wav.size(), 44 + 44100 * 2);
    QFile file(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("record_audio.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav);
    QTRY_VERIFY(window.recorders.first().isNull());
}

void DeviceMenuSoundTest::soundStoppedByItsLimit()
{
    DeviceWindow window;
    window.sound.devices = {AudioDevice{QStringLiteral("Fake Microphone"), 0, false}};
    answerDeviceChoice();
    window.soundButton()->click();
    QVERIFY(window.recorder());
    window.sound.recordingSource()->push(tone().left(2000));
    QTimer *limit = window.recorder()->automaticStopTimer();
    // Checked before the restart below, which would make the timer active in any case.
    QVERIFY(limit->isActive());
    // Restarting with 1 ms replaces the real limit, so the automatic stop comes at once.
    limit->start(1);
    QTRY_COMPARE(window.handedOver.size(), 1);
    QVERIFY(!window.soundButton()->isChecked());
    QVERIFY(!window.box()->clock->timer->isActive());
    QVERIFY(!window.recorder());
    QTRY_VERIFY(window.recorders.first().isNull()); // deleted once its signal returned
    // A stop that arrives after the limit has ended the recording must not hand the sound over a
    // second time.
    window.recordAudio(false);
    QCOMPARE(window.handedOver.size(), 1);
}

QTEST_MAIN(DeviceMenuSoundTest)
#include "tst_devicemenusound.moc"
