/*
 * Checks how the program classifies cameras by name, which calibration tables and product category
 * follow from a name, and whether a folder can be written to. The table-driven tests take their
 * rows from the matching function ending in _data and fetch the columns by name, once per row. No
 * state is shared between tests: the folder tests each work in a temporary directory of their own,
 * which is deleted when it goes out of scope.
 */
#include "App/CalibrationPresets.h"
#include "App/DeviceNames.h"
#include "App/FolderAccess.h"
#include "App/VeridanCameraPreferences.h"

#include <QtTest>

#include <unistd.h>

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot named like another plus _data is not run as a test but supplies its rows, so the two names
// must be changed together.
class TestAppDeviceNames : public QObject
{
    Q_OBJECT

private slots:
    void genericUvcName_data();
    void genericUvcName();
    void namedCameraClasses();

    void inchTablesFollowMetric_data();
    void inchTablesFollowMetric();
    void presetNames();
    void genericTablesForGenericCamera();

    void productCategory_data();
    void productCategory();

    void writableFolder_data();
    void writableFolder();
    void probeLeavesUserFileAlone();
    void readOnlyFolder();
};

// The rows fix the matching rule: for the general-uvc name, case and whitespace, including tabs
// and newlines, do not count, but the hyphen must be there. Lumiscan, by contrast, is matched with
// its exact case, and an empty name is not generic.
void TestAppDeviceNames::genericUvcName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("generic");
    QTest::newRow("lower case") << QStringLiteral("general-uvc") << true;
    QTest::newRow("spaced") << QStringLiteral(" G E N E R A L - U V C ") << true;
    QTest::newRow("tabs and newline") << QStringLiteral("General\t-\nUvc") << true;
    QTest::newRow("known list spelling") << QStringLiteral("GENERAL - UVC") << true;
    QTest::newRow("Lumiscan") << QStringLiteral("Lumiscan") << true;
    QTest::newRow("underscore") << QStringLiteral("GENERAL_UVC") << false;
    QTest::newRow("no hyphen") << QStringLiteral("GeneralUVC") << false;
    QTest::newRow("lumiscan lower case") << QStringLiteral("lumiscan") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestAppDeviceNames::genericUvcName()
{
    QFETCH(QString, name);
    QFETCH(bool, generic);
    QCOMPARE(isGenericUvcCameraName(name), generic);
}

// These names are matched strictly: a change of case or one trailing space is enough to fail. The
// classes are also separate lists, as Capillaroscope counts as a USB camera name but not as a
// capillaroscopy one.
void TestAppDeviceNames::namedCameraClasses()
{
    QVERIFY(isIndustrialCameraName(QStringLiteral("Orvane USB3.0 CAM")));
    QVERIFY(!isIndustrialCameraName(QStringLiteral("orvane usb3.0 cam")));
    QVERIFY(isScopeCameraName(QStringLiteral("Venolux")));
    QVERIFY(!isScopeCameraName(QStringLiteral("Venolux ")));
    QVERIFY(isUsbCameraName(QStringLiteral("Capillaroscope")));
    QVERIFY(!isUsbCameraName(QStringLiteral("Lumiscan")));
    QVERIFY(isCapillaroscopyCameraName(QStringLiteral("USB 2.0 Camera")));
    QVERIFY(!isCapillaroscopyCameraName(QStringLiteral("Capillaroscope")));
    QVERIFY(isAutoCalibrationName(QStringLiteral("HLZ-KX Auto")));
    QVERIFY(isAutoCalibrationName(QStringLiteral("PC Camera")));
    QVERIFY(!isAutoCalibrationName(QStringLiteral("K70 auto")));
}

void TestAppDeviceNames::inchTablesFollowMetric_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("standard") << QStringLiteral("Veridan DM");
    QTest::newRow("generic UVC") << QStringLiteral("Lumiscan");
}

void TestAppDeviceNames::inchTablesFollowMetric()
{
    QFETCH(QString, device);
    const bool generic = isGenericUvcCameraName(device);
    const CalibrationPresetTable metric = calibrationPresetFactorsMetric(device);
    const CalibrationPresetTable inch = calibrationPresetFactorsInch(device);

    // Entry 0 is the uncalibrated factor, 1.0 in both units, so it is left out of the conversion
    // and the loop starts at 1.
    QCOMPARE(metric[0], 1.0);
    QCOMPARE(inch[0], 1.0);
    for (int i = 1; i < calibrationPresetCount; ++i) {
        double millimetres = metric[size_t(i)];
        // For a generic camera the inch entries 5 and 6 are checked against these fixed lengths
        // instead of the metric table's own entries. Entry 5, for example, must be 11.775 *
        // 0.0393700787, about 0.46358.
        if (generic && i == 5)
            millimetres = 11.775;
        if (generic && i == 6)
            millimetres = 18.185;
        QVERIFY2(std::abs(inch[size_t(i)] - millimetres * 0.0393700787) < 1e-9, qPrintable(QString::number(i)));
    }
}

void TestAppDeviceNames::presetNames()
{
    QCOMPARE(calibrationPresetNames.size(), calibrationPresetCount);
    QCOMPARE(presetName(0), QStringLiteral("Uncalibrated"));
    QCOMPARE(presetName(1), QStringLiteral("Predefined 300x"));
    QCOMPARE(presetName(10), QStringLiteral("WD225"));
    // The indexes -1 and 11 lie just outside the names 0 to 10 and must give a fallback text, not
    // read past the table.
    QCOMPARE(presetName(-1), QStringLiteral("Undefined"));
    QCOMPARE(presetName(11), QStringLiteral("Undefined"));
}

void TestAppDeviceNames::genericTablesForGenericCamera()
{
    // Entry 2 tells the two tables apart, 2112 against 1680. The last check uses a spaced,
    // lower-case spelling, so the table lookup has to accept name variants too.
    QCOMPARE(calibrationPresetFactorsMetric(QStringLiteral("Lumiscan"))[2], 2112.0);
    QCOMPARE(calibrationPresetFactorsMetric(QStringLiteral("Veridan DM"))[2], 1680.0);
    QCOMPARE(calibrationPresetFactorsMetric(QStringLiteral("general - uvc"))[4], 101.3376);
}

void TestAppDeviceNames::productCategory_data()
{
    QTest::addColumn<QStringList>("detected");
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("capillaroscopy");

    const QString veridan = QStringLiteral("Veridan");
    // The index is the chosen device's position in the detected list. Here Veridan DM wins from
    // position 1 although Blackmagic comes first, giving code 0 and index 1.
    QTest::newRow("known order beats list order")
        << QStringList{QStringLiteral("Blackmagic WDM Capture"), QStringLiteral("Veridan DM")} << veridan << 0 << 1
        << QStringLiteral("Capillaroscopy Lite") << true;
    QTest::newRow("unknown device") << QStringList{QStringLiteral("foo")} << veridan << 10 << 0
                                    << QStringLiteral("HD Camera") << false;
    // With an empty list there is no position to report, so the index is -1 and a caller must
    // check it before indexing the list.
    QTest::newRow("nothing detected") << QStringList() << veridan << 16 << -1
                                      << QStringLiteral("No appropiate device identified") << false;
    // The code is 10, as for an unknown device, but the index points at the recognised entry, 1,
    // and not at the first one.
    QTest::newRow("Pro Capture has its index")
        << QStringList{QStringLiteral("x"), QStringLiteral("Video (Pro Capture)")} << veridan << 10 << 1
        << QStringLiteral("HD Camera") << false;
    QTest::newRow("Blackmagic") << QStringList{QStringLiteral("a"), QStringLiteral("Blackmagic WDM Capture")}
                                << veridan << 15 << 1 << QStringLiteral("HD Camera") << false;
    // This row and the next differ only in the module: code, index and the capillaroscopy flag
    // stay the same, and just the product name changes.
    QTest::newRow("scope in clinic") << QStringList{QStringLiteral("Venolux")} << QStringLiteral("Capillaroscopy")
                                     << 0 << 0 << QStringLiteral("Capillaroscopy Clinic") << true;
    QTest::newRow("scope elsewhere") << QStringList{QStringLiteral("Venolux")} << veridan << 0 << 0
                                     << QStringLiteral("Capillaroscopy Lite") << true;
    QTest::newRow("case matters") << QStringList{QStringLiteral("venolux")} << veridan << 10 << 0
                                  << QStringLiteral("HD Camera") << false;
}

void TestAppDeviceNames::productCategory()
{
    QFETCH(QStringList, detected);
    QFETCH(QString, module);
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(bool, capillaroscopy);

    const ProductCategory category = VeridanCameraPreferences::loadProductCategory(detected, module);
    QCOMPARE(category.code, code);
    QCOMPARE(category.index, index);
    QCOMPARE(category.name, name);
    QCOMPARE(category.capillaroscopy, capillaroscopy);
}

void TestAppDeviceNames::writableFolder_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("writable");
    QTest::newRow("trailing slash") << QStringLiteral("/") << true;
    QTest::newRow("no trailing slash") << QString() << true;
    QTest::newRow("missing folder") << QStringLiteral("/missing/") << false;
}

void TestAppDeviceNames::writableFolder()
{
    QFETCH(QString, suffix);
    QFETCH(bool, writable);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(isFolderWritable(folder.path() + suffix), writable);
    // The probe must leave nothing behind, hidden files included, and must not create the missing
    // folder in order to test it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestAppDeviceNames::probeLeavesUserFileAlone()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray contents("the user's own notes\n\x01\x02");
    QFile userFile(folder.filePath(QStringLiteral("test_writable.txt")));
    QVERIFY(userFile.open(QIODevice::WriteOnly));
    userFile.write(contents);
    // Closing flushes the contents to disk before the probe runs, and lets the same object be
    // reopened for reading from the start.
    userFile.close();

    QVERIFY(isFolderWritable(folder.path() + QLatin1Char('/')));
    QVERIFY(userFile.open(QIODevice::ReadOnly));
    QCOMPARE(userFile.readAll(), contents);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("test_writable.txt")});
}

void TestAppDeviceNames::readOnlyFolder()
{
    // Root is not held back by permission bits, so the folder would still be writable and the test
    // would prove nothing.
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Both results are collected before the permissions are restored and checked only afterwards.
    // A failing QVERIFY returns at once, which would skip the restore and leave a folder whose
    // contents QTemporaryDir could not delete.
    const bool writable = isFolderWritable(folder.path() + QLatin1Char('/'));
    const QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!writable);
    QCOMPARE(left, QStringList());
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestAppDeviceNames)
#include "tst_appdevicenames.moc"
