// Colour-based counting as a user reaches it: a still picture of three coloured discs
// opened from the work folder, "Color Based Object Counting" from the side tool menu, and
// the three discs counted in the measurement table.
#include "RoadDriver.h"

#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTest>

class RoadCountingTest : public QObject
{
    Q_OBJECT

private slots:
    void threeDiscsCounted();
};

void RoadCountingTest::threeDiscsCounted()
{
    RoadDriver road(QStringLiteral("road_counting"));
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());

    // White, with a red, a green and a blue disc.
    QImage still(640, 480, QImage::Format_RGB32);
    still.fill(Qt::white);
    {
        QPainter painter(&still);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QList<QPair<QPoint, QColor>> discs{
            {{140, 160}, QColor(220, 30, 30)}, {{320, 320}, QColor(30, 170, 40)}, {{500, 160}, QColor(30, 60, 220)}};
        for (const auto &disc : discs) {
            painter.setBrush(disc.second);
            painter.drawEllipse(disc.first, 60, 60);
        }
    }
    const QString file = QDir(road.workFolder()).filePath(QStringLiteral("discs.png"));
    QVERIFY(still.save(file));

    road.answerFileDialog(file);
    road.answerNext(QStringLiteral("The image is not calibrated."), QStringLiteral("OK"));
    QVERIFY2(road.triggerMenu(QStringLiteral("File/Open Image")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    road.screenshot(QStringLiteral("still"));

    // Opening the window counts with the picture's own colours: every disc.
    QVERIFY2(road.clickButton(QStringLiteral("Color Based Object Counting")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(!road.measurementTable().isEmpty(), 10000);
    const QStringList count = road.measurementTable().last();
    QCOMPARE(count.mid(0, 2), (QStringList{QStringLiteral("Color Count"), QStringLiteral("Objects")}));
    QCOMPARE(count.at(2), QStringLiteral("3"));
    road.screenshot(QStringLiteral("counted"));
}

QTEST_MAIN(RoadCountingTest)
#include "tst_roadcounting.moc"
