// The learned correction factors of the lens presets: camera classes by device name, the
// store's keys, updates from a manual calibration and what a damaged store reads as.
#include "App/VeridanCustom.h"
#include "Measurements/CalibrationCorrection.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Opens the store separately from the class under test, so a test can see what was really saved.
// The group is already entered, so keys are given without the USBCameras prefix. The caller owns
// the settings object.
std::unique_ptr<QSettings> correctionStore()
{
    std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(QStringLiteral("UsbCalibrationCorrection")));
    store->beginGroup(QStringLiteral("USBCameras"));
    return store;
}

// Asks the settings object for its path instead of building one, so the tests delete and write the
// same file the class uses. The object is destroyed before the path is returned.
QString storeFile()
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("UsbCalibrationCorrection")))
        ->fileName();
}

// Writes the store as a user's editor would, bypassing QSettings.
void writeStoreText(const QByteArray &text)
{
    QFile file(storeFile());
    // The folder may not exist yet when no store has been saved.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A failed QVERIFY leaves only this helper; the test is marked as failed but its remaining
    // lines still run.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class CalibrationCorrectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so each starts without stored factors. A file
    // that is already absent is fine, as the result of remove is ignored.
    void init() { QFile::remove(storeFile()); }

    void deviceType_data();
    void deviceType();
    void deviceTypeNames();
    void nothingStoredGivesOne();
    void updateStoresMeasuredOverExpected();
    void updateIgnoresOtherNames_data();
    void updateIgnoresOtherNames();
    void unusableSizesStoreNothing_data();
    void unusableSizesStoreNothing();
    void damagedStoreReadsAsOne_data();
    void damagedStoreReadsAsOne();
    void savedFactorsSurviveARestart();
};

// The numbers are the class indexes that deviceTypeName turns into key tags. The row labels
// describe the device and not the tag: "Capilloscope" is class 1, whose tag is UVC. Class 3 takes
// what no test matches, the empty name included.
void CalibrationCorrectionTest::deviceType_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("type");
    // "USB 2.0 Camera" and "Veridan 5MP UVC" pass several tests: the first in the order wins.
    QTest::newRow("capillaroscopy") << "Capilloscope" << 1;
    QTest::newRow("capillaroscopy and USB") << "USB 2.0 Camera" << 1;
    QTest::newRow("capillaroscopy and industrial") << "Veridan 5MP UVC" << 1;
    QTest::newRow("industrial") << "Orvane USB3.0 CAM" << 0;
    QTest::newRow("industrial and USB") << "Veridan 5MP Camera" << 0;
    QTest::newRow("USB microscope") << "Orvane 2.0MP Camera" << 2;
    QTest::newRow("scope") << "Venolux" << 2;
    QTest::newRow("generic UVC") << "General - uvc" << 2;
    QTest::newRow("other") << "Integrated Webcam" << 3;
    QTest::newRow("no device") << "" << 3;
}

void CalibrationCorrectionTest::deviceType()
{
    QFETCH(QString, device);
    QFETCH(int, type);
    QCOMPARE(CalibrationCorrection::deviceType(device), type);
}

// The tags become part of the stored keys, as in WD50_BGA_correction, so renaming one would leave
// factors already saved under the old key unread. Indexes outside 0 to 3 give an empty name.
void CalibrationCorrectionTest::deviceTypeNames()
{
    QCOMPARE(CalibrationCorrection::deviceTypeName(0), QString("BGA"));
    QCOMPARE(CalibrationCorrection::deviceTypeName(1), QString("UVC"));
    QCOMPARE(CalibrationCorrection::deviceTypeName(2), QString("CAP"));
    QCOMPARE(CalibrationCorrection::deviceTypeName(3), QString("VERIDAN"));
    QCOMPARE(CalibrationCorrection::deviceTypeName(4), QString());
    QCOMPARE(CalibrationCorrection::deviceTypeName(-1), QString());
    QCOMPARE(CalibrationCorrection::names().size(), 10);
    QCOMPARE(CalibrationCorrection::storeKey("WD50", 0), QString("WD50_BGA_correction"));
}

// A factor of 1.0 changes nothing when multiplied, so it stands for "not calibrated". A name
// outside the preset list, such as "User", gets it too.
void CalibrationCorrectionTest::nothingStoredGivesOne()
{
    const CalibrationCorrection correction;
    for (const QString &name : CalibrationCorrection::names()) {
        for (int type = 0; type < 4; ++type)
            QCOMPARE(correction.factor(name, type), 1.0);
    }
    QCOMPARE(correction.factor("User", 2), 1.0);
}

void CalibrationCorrectionTest::updateStoresMeasuredOverExpected()
{
    CalibrationCorrection correction;
    correction.updateCorrection("Predefined 100x", 1, 0.004, 0.0041);
    // The factor is measured over expected: 0.0041 / 0.004 = 1.025. The comparison is fuzzy
    // because the quotient is not exact in binary.
    QVERIFY(qFuzzyCompare(correction.factor("Predefined 100x", 1), 1.025));
    // Read through a second settings object, which shows that the factor reached the store and not
    // just the object's memory.
    QVERIFY(qFuzzyCompare(correctionStore()->value("Predefined 100x_UVC_correction").toDouble(), 1.025));
    // Other classes of the same preset keep theirs.
    QCOMPARE(correction.factor("Predefined 100x", 2), 1.0);
    QVERIFY(!correctionStore()->contains("Predefined 100x_CAP_correction"));
}

void CalibrationCorrectionTest::updateIgnoresOtherNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("trailing space") << "WD50 ";
    QTest::newRow("other case") << "predefined 100x";
    QTest::newRow("user magnification") << "User 1";
}

void CalibrationCorrectionTest::updateIgnoresOtherNames()
{
    QFETCH(QString, name);
    CalibrationCorrection correction;
    correction.updateCorrection(name, 0, 0.004, 0.005);
    QVERIFY(correctionStore()->childKeys().isEmpty());
    QCOMPARE(correction.factor(name, 0), 1.0);
}

// Each pair would give a factor that cannot scale a size: a division by zero, zero itself, a
// negative value, not a number or infinity.
void CalibrationCorrectionTest::unusableSizesStoreNothing_data()
{
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("measured");
    QTest::newRow("expected 0") << 0.0 << 0.004;
    QTest::newRow("measured 0") << 0.004 << 0.0;
    QTest::newRow("negative") << 0.004 << -0.004;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.004;
    QTest::newRow("infinite") << 0.004 << std::numeric_limits<double>::infinity();
}

void CalibrationCorrectionTest::unusableSizesStoreNothing()
{
    QFETCH(double, expected);
    QFETCH(double, measured);
    CalibrationCorrection correction;
    // A good factor is saved first, so the test shows that a refused update keeps the old value,
    // both in the object and in the store, and does not reset it to 1.0.
    correction.saveCorrection("WD50", 0, 1.1);
    correction.updateCorrection("WD50", 0, expected, measured);
    QCOMPARE(correction.factor("WD50", 0), 1.1);
    QCOMPARE(correctionStore()->value("WD50_BGA_correction").toDouble(), 1.1);
}

// "inf" and "-2" parse as numbers and still have to be refused, so a check for a failed conversion
// alone is not enough.
void CalibrationCorrectionTest::damagedStoreReadsAsOne_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("inf") << QByteArray("inf");
    QTest::newRow("negative") << QByteArray("-2");
    QTest::newRow("zero") << QByteArray("0");
    QTest::newRow("text") << QByteArray("x");
    QTest::newRow("empty") << QByteArray();
}

void CalibrationCorrectionTest::damagedStoreReadsAsOne()
{
    QFETCH(QByteArray, stored);
    // The INI format writes a space in a key as %20. The second, valid entry shows that one
    // damaged value does not cost the others: it must still read as 1.5.
    writeStoreText("[USBCameras]\nPredefined%20100x_CAP_correction=" + stored
                   + "\nPredefined%2050x_CAP_correction=1.5\n");
    const CalibrationCorrection correction;
    QCOMPARE(correction.factor("Predefined 100x", 2), 1.0);
    QCOMPARE(correction.factor("Predefined 50x", 2), 1.5);
}

// The inner block destroys the first object before the second is built, so the factors can only
// come from the store. The last check shows that class 1 of WD225 did not pick up the factor of
// class 0.
void CalibrationCorrectionTest::savedFactorsSurviveARestart()
{
    {
        CalibrationCorrection correction;
        correction.saveCorrection("WD225", 0, 0.97);
        correction.saveCorrection("Predefined 20x", 3, 1.2);
    }
    const CalibrationCorrection restarted;
    QCOMPARE(restarted.factor("WD225", 0), 0.97);
    QCOMPARE(restarted.factor("Predefined 20x", 3), 1.2);
    QCOMPARE(restarted.factor("WD225", 1), 1.0);
}

QTEST_GUILESS_MAIN(CalibrationCorrectionTest)
#include "tst_calibrationcorrection.moc"
