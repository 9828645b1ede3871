// A 4K HDMI capture card that is a V4L2 node, as a user meets it: the program starts on it,
// the live view shows its input at 3840 x 2160, and a snapshot with F11 is a picture of
// that size.
#include "EmulatedV4l2Device.h"
#include "RoadDriver.h"
#include "TestSupport.h"

#include <QDir>
#include <QImageReader>
#include <QTest>

#include <linux/videodev2.h>

class CaptureCardRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void fourKCardInTheLiveView();
};

void CaptureCardRoadTest::fourKCardInTheLiveView()
{
    auto driver = std::make_shared<EmulatedV4l2Device>();
    EmulatedV4l2Device::Node card;
    card.path = "/dev/video0";
    card.card = "USB Capture HDMI 4K+";
    card.formats = {{V4L2_PIX_FMT_YUYV, {{320, 180}, {3840, 2160}}, {30}, true, 2, 2}};
    card.inputs = {{"HDMI", V4L2_INPUT_TYPE_CAMERA, 0, 0}};
    card.initialWidth = 1920;
    card.initialHeight = 1080;
    driver->addNode(card);
    V4l2Device::install(driver);

    {
        // A 4K frame converts several times slower under ThreadSanitizer.
        const int slowdown = TestSupport::sanitizerSlowdown();
        RoadDriver road(QStringLiteral("capture_card_road"));
        QVERIFY2(road.start(), road.why());
        QVERIFY2(road.waitForLiveVideo(60000 * slowdown), road.why());
        // The card was asked for its full size and streams it.
        QTRY_VERIFY_WITH_TIMEOUT(driver->framesDelivered(card.path) >= 3, 20000 * slowdown);
        QTest::qWait(500);
        road.screenshot(QStringLiteral("live-4k"));

        const QString folder = road.workFolder();
        QVERIFY2(road.pressKey(Qt::Key_F11), road.why());
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList({"*.jpg"}, QDir::Files).size(), 1, 30000 * slowdown);
        const QString picture = folder + QDir(folder).entryList({"*.jpg"}, QDir::Files).first();
        QTRY_VERIFY_WITH_TIMEOUT(QImageReader(picture).size().isValid(), 10000 * slowdown);
        QCOMPARE(QImageReader(picture).size(), QSize(3840, 2160));
        QVERIFY2(road.quit(), road.why());
    }
    V4l2Device::install(nullptr);
    QCOMPARE(driver->openDescriptors(), 0);
}

QTEST_MAIN(CaptureCardRoadTest)
#include "tst_capturecardroad.moc"
