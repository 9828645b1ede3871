// The "Camera Resolution" dialog: the stored width, what OK stores, press-only buttons, help.

#include "TestSupport.h"

#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "Video/LibraryCameras/DEZResolution.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

namespace {

// Each storage test puts a known width into the main store, builds a dialog for one device name,
// drives it through accept() or mouse presses, and then compares what the store holds. The
// starting state must be written before the dialog is constructed, because its buttons are already
// checked when the constructor returns. The help test leaves the store alone and puts a recorder
// in place of the launcher, so a press on Help yields a string to compare.
class RecordingHelp : public HelpLauncher
{
public:
    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        requests << helpFile + QLatin1Char('/') + topic;
        return true;
    }
    QStringList requests;
};

// Clears the whole Device group first, so a name or height saved by an earlier test cannot pass
// for a fresh result. An invalid QVariant leaves the group empty, which stands for a store that
// never held a width.
void storeWidth(const QVariant &width)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->remove(QStringLiteral("Device"));
    if (width.isValid())
        store->setValue(QStringLiteral("Device/Frame_Width"), width);
    store->sync();
}

// Name, width and height in that order. A key that is absent reads as an empty string, so {"",
// "2000", ""} means only the width was there.
QStringList storedDevice()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Device"));
    return {store->value(QStringLiteral("Device Name")).toString(), store->value(QStringLiteral("Frame_Width")).toString(),
            store->value(QStringLiteral("Frame_Height")).toString()};
}

} // namespace

class CameraResolutionTest : public QObject
{
    Q_OBJECT

private slots:
    void storedWidthIsChecked_data();
    void storedWidthIsChecked();
    void okStoresOnPress();
    void otherDevicesGetNoControls();
    void chosenSizeIsStored();
    void help_data();
    void help();
};

void CameraResolutionTest::storedWidthIsChecked_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("written");

    QTest::newRow("no width") << QVariant() << "res2592" << "2592x1944";
    QTest::newRow("2000") << QVariant(2000) << "res2000" << "2000x1500";
    // No button stands for 3840: nothing is checked, and OK falls back to 2592x1944, the same size
    // as with no width at all.
    QTest::newRow("3840") << QVariant(3840) << "" << "2592x1944";
    QTest::newRow("640") << QVariant(640) << "res640" << "640x480";
}

void CameraResolutionTest::storedWidthIsChecked()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, checked);
    QFETCH(QString, written);
    storeWidth(stored);
    DEZResolution dialog(nullptr, QStringLiteral("USB 2.0 Camera"), QStringLiteral("Veridan"));
    QVERIFY(dialog.hasControls());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Camera Resolution"));
    QCOMPARE(dialog.size(), QSize(305, 380));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    int checkedCount = 0;
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>()) {
        checkedCount += button->isChecked() ? 1 : 0;
        if (button->isChecked())
            QCOMPARE(button->objectName(), checked);
    }
    // The comparison inside the loop says nothing when no button is checked, so the count has to
    // prove that case, and also that two are never checked together.
    QCOMPARE(checkedCount, checked.isEmpty() ? 0 : 1);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The expected size is split at the x: "2000x1500" gives width 2000 and height 1500.
    QCOMPARE(storedDevice(), (QStringList{QStringLiteral("USB 2.0 Camera"), written.section('x', 0, 0),
                                          written.section('x', 1, 1)}));
}

void CameraResolutionTest::okStoresOnPress()
{
    storeWidth(2000);
    DEZResolution dialog(nullptr, QStringLiteral("USB 2.0 Camera"), QStringLiteral("Veridan"));
    dialog.show();
    QPushButton *ok = dialog.findChild<QPushButton *>(QStringLiteral("ok"));
    QVERIFY(ok);
    // Only the press is sent before the checks. The release follows at the end, so storing and
    // closing must both have happened on the press.
    QTest::mousePress(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedDevice(), (QStringList{QStringLiteral("USB 2.0 Camera"), QStringLiteral("2000"),
                                          QStringLiteral("1500")}));
    // The store file as a person reads it.
    QFile file(TestSupport::mainStoreFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QString group = text.mid(text.indexOf(QStringLiteral("[Device]")));
    // QSettings escapes the space in an INI key as %20 but leaves the spaces in the value as they
    // are.
    QVERIFY(group.contains(QStringLiteral("Device%20Name=USB 2.0 Camera")));
    QVERIFY(group.contains(QStringLiteral("Frame_Width=2000")));
    QVERIFY(group.contains(QStringLiteral("Frame_Height=1500")));
    QTest::mouseRelease(ok, Qt::LeftButton);
}

void CameraResolutionTest::otherDevicesGetNoControls()
{
    storeWidth(2000);
    DEZResolution dialog(nullptr, QStringLiteral("USB Capture HDMI+"), QStringLiteral("Veridan"));
    QVERIFY(!dialog.hasControls());
    QVERIFY(dialog.findChildren<QPushButton *>().isEmpty());
    QVERIFY(dialog.findChildren<QRadioButton *>().isEmpty());
    dialog.accept();
    dialog.reject();
    // Neither accept() nor reject() touched the store: the width from storeWidth() is still there,
    // and no name or height has joined it.
    QCOMPARE(storedDevice(), (QStringList{QString(), QStringLiteral("2000"), QString()}));
}

void CameraResolutionTest::chosenSizeIsStored()
{
    storeWidth(QVariant());
    DEZResolution dialog(nullptr, QStringLiteral("Venolux"), QStringLiteral("Veridan"));
    QVERIFY(dialog.hasControls());
    dialog.show();
    QRadioButton *fullHd = dialog.findChild<QRadioButton *>(QStringLiteral("res1920"));
    QTest::mouseClick(fullHd, Qt::LeftButton);
    QVERIFY(fullHd->isChecked());
    // With no width stored, res2592 started out checked, so this shows that the click moved the
    // choice.
    QVERIFY(!dialog.findChild<QRadioButton *>(QStringLiteral("res2592"))->isChecked());
    QTest::mousePress(dialog.findChild<QPushButton *>(QStringLiteral("cancel")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(storedDevice(), (QStringList{QString(), QString(), QString()}));
    // Cancel closed the dialog without storing, but the same object keeps its chosen button, so OK
    // now stores 1920x1080.
    dialog.show();
    QTest::mousePress(dialog.findChild<QPushButton *>(QStringLiteral("ok")), Qt::LeftButton);
    QCOMPARE(storedDevice(), (QStringList{QStringLiteral("Venolux"), QStringLiteral("1920"), QStringLiteral("1080")}));
}

void CameraResolutionTest::help_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("request");
    QTest::newRow("capillaroscopy") << "Capillaroscopy" << "NerolaHelp/DeviceSettings1.htm";
    QTest::newRow("other") << "Veridan" << "VeridanHelp/DeviceSettings.htm";
}

void CameraResolutionTest::help()
{
    QFETCH(QString, mode);
    QFETCH(QString, request);
    RecordingHelp recorder;
    HelpLauncher::install(&recorder);
    DEZResolution dialog(nullptr, QStringLiteral("USB 2.0 Camera"), mode);
    dialog.show();
    QTest::mousePress(dialog.findChild<QPushButton *>(QStringLiteral("Help")), Qt::LeftButton);
    // The recorder is a local object, so it is taken out before the comparisons: a failing
    // QCOMPARE returns at once and would leave it installed after its end.
    HelpLauncher::install(nullptr);
    QCOMPARE(recorder.requests, QStringList{request});
    // Both pages exist in the help sets.
    QVERIFY(!HelpLauncher::topicFile(request.section('/', 0, 0), request.section('/', 1, 1)).isEmpty());
}

QTEST_MAIN(CameraResolutionTest)
#include "tst_cameraresolution.moc"
