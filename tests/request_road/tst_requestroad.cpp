// One request's road through the real window, as a new user takes it: live video from a
// synthetic camera named as the maker's USB camera, a snapshot with F11, a calibrated line measured, the picture saved with
// its measurements with Save Image, and both pictures in the picture strip, the measured one
// showing again with its table when its thumbnail is clicked.
#include "RoadDriver.h"

#include "Measurements/PictureMetadataBlock.h"

#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {

QStringList picturesIn(const QString &folder)
{
    return QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
}

} // namespace

class RequestRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void liveSnapshotLineSaveAndStrip();
};

void RequestRoadTest::liveSnapshotLineSaveAndStrip()
{
    RoadDriver road(QStringLiteral("request_road"));
    const QString folder = road.workFolder();

    // 1. Live video.
    QVERIFY2(road.start(), road.why());
    // The start's last stage (which sets the tool mode up) has run, as a user waits for it:
    // a calibration chosen before it would be its to change.
    QVERIFY2(road.waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    road.screenshot(QStringLiteral("live"));

    // F11 takes the snapshot.
    QVERIFY2(road.pressKey(Qt::Key_F11), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), 1, 10000);
    const QString snapshot = picturesIn(folder).first();
    QVERIFY2(QRegularExpression("^Name_\\d{4}-\\d\\d-\\d\\d-T\\d{9}\\.jpg$").match(snapshot).hasMatch(),
             qPrintable(snapshot));

    // 2. "Predefined 100x" from the side menu's predefined calibrations (the maker's USB
    // camera has them), the line tool from the side menu's measurement tools (it freezes
    // the picture, the calibration stays), a line dragged, Save Image.
    road.choosePopupEntry(QStringLiteral("Predefined 100x"));
    QVERIFY2(road.clickButton(QStringLiteral("Predefined Calibrations")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY(road.statusTexts().join('|').contains(QStringLiteral("Predefined 100x")));
    QVERIFY2(road.clickButton(QStringLiteral("Measure Distance")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    QVERIFY2(road.dragOnPicture(QPointF(100, 200), QPointF(500, 200)), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(!road.measurementTable().isEmpty(), 5000);
    const QStringList line = road.measurementTable().first();
    QCOMPARE(line.size(), 4);
    QCOMPARE(line.at(3), QStringLiteral("mm"));
    road.screenshot(QStringLiteral("line"));

    QVERIFY2(road.clickButton(QStringLiteral("Save Image [F10]")), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), 2, 10000);
    QTRY_VERIFY(road.pictureTexts().join('\n').contains(QStringLiteral("Image Saved!")));
    QString measured;
    for (const QString &name : picturesIn(folder)) {
        if (name.endsWith(QStringLiteral("_measured.jpg")))
            measured = name;
    }
    QVERIFY2(!measured.isEmpty(), qPrintable(picturesIn(folder).join(',')));

    // 4. The picture's text keys hold the table and the magnification.
    const PictureMetadataBlock::Entries entries = PictureMetadataBlock::readEntries(QImage(), folder + measured);
    QCOMPARE(entries.value("Magnification"), QStringLiteral("Predefined 100x"));
    QCOMPARE(entries.value("rowCount"), QString::number(road.measurementTable().size()));
    QCOMPARE(entries.value("columnCount"), QStringLiteral("4"));
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 0)), line.at(0));
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 2)), line.at(2));
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 3)), QStringLiteral("mm"));

    // 3. The strip shows the measured picture, then the snapshot.
    const QString strip = QStringLiteral("pictureStrip");
    QTRY_COMPARE_WITH_TIMEOUT(road.listTexts(strip), (QStringList{measured, snapshot}), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(road.statusTexts().contains(QStringLiteral("Loaded data files 100%")), 20000);
    road.screenshot(QStringLiteral("saved"));

    // 5. Clear All empties the table; a click on the measured picture's thumbnail shows it
    // with its table again.
    // Saved measurements go without the question.
    road.answerNext(QStringLiteral("Measurements data will be deleted"), QStringLiteral("OK"));
    QVERIFY2(road.clickButton(QStringLiteral("Clear All Items [Ctrl+Del]")), road.why());
    QTRY_VERIFY(road.measurementTable().isEmpty());
    road.forgetAnswers();
    QVERIFY2(road.clickListItem(measured), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(road.measurementTable().size(), entries.value("rowCount").toInt(), 10000);
    QCOMPARE(road.measurementTable().first().at(0), line.at(0));
    QCOMPARE(road.measurementTable().first().at(3), QStringLiteral("mm"));
    road.screenshot(QStringLiteral("reopened"));
}

QTEST_MAIN(RequestRoadTest)
#include "tst_requestroad.moc"
