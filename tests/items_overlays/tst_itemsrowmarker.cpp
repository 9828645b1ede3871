// The pulsing row marker of the automatic calibration: where it lies, how it pulses, and
// that a drag moves it up and down inside the picture only.
#include "OverlayFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanAdjustableLine.h"

#include <QGraphicsLineItem>
#include <QTimeLine>
#include <QtTest>

namespace {

// The first time at which the time line shows frame.
int timeOfFrame(const QTimeLine *timeLine, int frame)
{
    // The time line eases in and out by default, so frames are not evenly spaced in time and the
    // time is searched for millisecond by millisecond. The result is -1 if the frame is never
    // shown. The direction must be set beforehand, since frameForTime() rounds differently when
    // running backward.
    for (int t = 0; t <= timeLine->duration(); ++t) {
        if (timeLine->frameForTime(t) == frame)
            return t;
    }
    return -1;
}

} // namespace

// Each case takes a new marker, whose pulse is already running. Cases that need a certain frame
// stop the time line or set its time themselves, so as not to depend on the clock.
class ItemsRowMarkerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init();
    void cleanup() { scene.reset(); }

    void spansThePictureAtHalfHeight();
    void opacityFollowsTheFrame_data();
    void opacityFollowsTheFrame();
    void pressHoldsThePulse_data();
    void pressHoldsThePulse();
    void pulseTurnsAtEachEnd();
    void dragsMoveVerticallyInsideThePicture();
    void oneRowOfZero();

private:
    VeridanAdjustableLine *marker();

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsRowMarkerTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
}

// The number 1 given here shows up in the name D1.
VeridanAdjustableLine *ItemsRowMarkerTest::marker()
{
    return new VeridanAdjustableLine(overlayPen(), QFont(QStringLiteral("Arial"), 10), QBrush(Qt::red), 1,
                                     scene.get());
}

void ItemsRowMarkerTest::spansThePictureAtHalfHeight()
{
    VeridanAdjustableLine *line = marker();
    QCOMPARE(line->lineItem()->line(), QLineF(0, 540, 1920, 540));
    QCOMPARE(line->verticalPosition(), 540.0);
    // The pen passed in is solid, so the dashes are the marker's own.
    QCOMPARE(line->lineItem()->pen().dashPattern(), (QVector<qreal>{5, 7}));
    QVERIFY(!line->labelItem()->isVisible());
    QCOMPARE(line->getName(), QStringLiteral("D1"));
    QCOMPARE(line->pulseTimeLine()->state(), QTimeLine::Running);
    QCOMPARE(line->pulseTimeLine()->duration(), 1000);
}

void ItemsRowMarkerTest::opacityFollowsTheFrame_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("opacity");

    // A straight line through the first two rows would give 0.3 + 100 × 0.5 / 70, about 1.01, at
    // frame 100, so the last row tests the upper limit.
    QTest::newRow("frame 0") << 0 << 0.3;
    QTest::newRow("frame 70") << 70 << 0.8;
    QTest::newRow("frame 100, not above 1") << 100 << 1.0;
}

void ItemsRowMarkerTest::opacityFollowsTheFrame()
{
    QFETCH(int, frame);
    QFETCH(double, opacity);

    VeridanAdjustableLine *line = marker();
    QTimeLine *pulse = line->pulseTimeLine();
    // A running pulse could change the frame between setting the time and reading the opacity.
    pulse->stop();
    // From the other end, so that the frame changes and the step runs.
    pulse->setCurrentTime(frame == 0 ? pulse->duration() : 0);
    const int t = timeOfFrame(pulse, frame);
    QVERIFY(t >= 0);
    pulse->setCurrentTime(t);
    QCOMPARE(pulse->currentFrame(), frame);
    QVERIFY(qAbs(line->lineItem()->opacity() - opacity) < 1e-9);
    // The step must leave the dash pattern as it was.
    QCOMPARE(line->lineItem()->pen().dashPattern(), (QVector<qreal>{5, 7}));
}

void ItemsRowMarkerTest::pressHoldsThePulse_data()
{
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("restartTime");

    // QTimeLine::start() begins at 0 when running forward and at the full duration when running
    // backward. After a release the pulse therefore starts over from that end and does not go on
    // from the frame it was held at.
    QTest::newRow("forward") << false << 0;
    QTest::newRow("backward") << true << 1000;
}

void ItemsRowMarkerTest::pressHoldsThePulse()
{
    QFETCH(bool, backward);
    QFETCH(int, restartTime);

    VeridanAdjustableLine *line = marker();
    QTimeLine *pulse = line->pulseTimeLine();
    if (backward)
        pulse->setDirection(QTimeLine::Backward);
    pulse->setCurrentTime(timeOfFrame(pulse, 50));
    const double held = line->lineItem()->opacity();

    line->mousePress(QPointF(100, 540));
    QCOMPARE(pulse->state(), QTimeLine::NotRunning);
    line->mouseMove(QPointF(100, 600));
    // Gives a timer event that is still due the chance to run; it would change the opacity if the
    // press had not stopped the pulse.
    QCoreApplication::processEvents();
    QCOMPARE(line->lineItem()->opacity(), held);

    line->mouseRelease(QPointF(100, 600));
    QCOMPARE(pulse->state(), QTimeLine::Running);
    QCOMPARE(pulse->currentTime(), restartTime);
}

void ItemsRowMarkerTest::pulseTurnsAtEachEnd()
{
    VeridanAdjustableLine *line = marker();
    QTimeLine *pulse = line->pulseTimeLine();
    pulse->stop();
    // The short duration brings both turns quickly. QTRY_COMPARE runs the event loop while it
    // waits, and the time line needs that to advance.
    pulse->setDuration(40);
    pulse->start();
    QTRY_COMPARE(pulse->direction(), QTimeLine::Backward);
    QCOMPARE(pulse->state(), QTimeLine::Running);
    QTRY_COMPARE(pulse->direction(), QTimeLine::Forward);
}

void ItemsRowMarkerTest::dragsMoveVerticallyInsideThePicture()
{
    VeridanAdjustableLine *line = marker();
    // Pressed a pixel below the line: the line moves by the drag and stays itself.
    line->mousePress(QPointF(300, 541));
    line->mouseMove(QPointF(900, 696));
    // 540 + (696 - 541) = 695. Jumping to the pointer would give 696.
    QCOMPARE(line->verticalPosition(), 695.0);
    QCOMPARE(line->lineItem()->mapToScene(line->lineItem()->line().p1()), QPointF(0, 695));

    line->mouseMove(QPointF(900, 5000));
    // The last row of a picture 1080 high is 1079.
    QCOMPARE(line->verticalPosition(), 1079.0);
    // Back up from beyond the bottom: the pointer's way counts from where it was.
    line->mouseMove(QPointF(900, 4900));
    // The pointer went up 100 from 5000, so the line goes up 100 from 1079. Counted from the press
    // it would still be held at the bottom.
    QCOMPARE(line->verticalPosition(), 979.0);
    line->mouseMove(QPointF(900, -3000));
    QCOMPARE(line->verticalPosition(), 0.0);
    line->mouseRelease(QPointF(900, -3000));
    QCOMPARE(line->pos().x(), 0.0);
}

void ItemsRowMarkerTest::oneRowOfZero()
{
    VeridanAdjustableLine *line = marker();
    line->mousePress(QPointF(10, 540));
    line->mouseMove(QPointF(10, 800));
    // The marker does give a measurement row, but its length stays 0 with no unit, even after a
    // drag and although the line is 1920 long.
    const QList<MeasurementRow> rows = line->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).tool, QStringLiteral("D1"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Length"));
    QCOMPARE(rows.at(0).value, 0.0);
    QCOMPARE(rows.at(0).unit, QString());
}

QTEST_MAIN(ItemsRowMarkerTest)
#include "tst_itemsrowmarker.moc"
