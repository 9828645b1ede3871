// The folders a new user's run writes to by default, through the window as the program
// builds it: a line measured on the live video streams the live measurements file into
// the documents folder, created by the start, and nothing lands beside the program.
#include "RoadDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QStandardPaths>
#include <QTest>

class DefaultFoldersRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void liveMeasurementsGoToDocuments();
};

void DefaultFoldersRoadTest::liveMeasurementsGoToDocuments()
{
    const QString liveFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               + QStringLiteral("/Veridan/Live Measurements");
    const QString liveFile = liveFolder + QStringLiteral("/Veridan_Measurements.csv");
    const QStringList besideProgram = QDir(QCoreApplication::applicationDirPath()).entryList(QDir::Files);

    RoadDriver road(QStringLiteral("default_folders_road"));
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY(QFileInfo(liveFolder).isDir());
    QVERIFY(!QFile::exists(liveFile));

    QVERIFY2(road.clickButton(QStringLiteral("Measure Distance")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    QVERIFY2(road.dragOnPicture(QPointF(100, 200), QPointF(500, 200)), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(!road.measurementTable().isEmpty(), 5000);
    const QString length = road.measurementTable().first().at(2);
    road.screenshot(QStringLiteral("line"));

    // The file is written off the GUI thread: wait until it holds the measured row.
    const auto fileText = [&liveFile] {
        QFile file(liveFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(fileText().contains(length), 10000);
    QCOMPARE(QDir(QCoreApplication::applicationDirPath()).entryList(QDir::Files), besideProgram);
}

QTEST_MAIN(DefaultFoldersRoadTest)
#include "tst_defaultfoldersroad.moc"
