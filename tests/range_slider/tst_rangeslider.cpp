// The two-handle slider driven by the mouse as a user would, at a width whose track is
// 255 pixels long, so that one pixel is one value of the range 0 to 255.
#define QTEST_QPA_MOUSE_HANDLING // moves carry the held button to the offscreen window

#include "Measurements/Items/RangeSlider.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int trackWidth = 287;
constexpr int sliderHeight = 35;
constexpr int grooveY = 17;

struct SliderFixture
{
    explicit SliderFixture(int width = trackWidth)
    {
        slider = std::make_unique<RangeSlider>();
        slider->resize(width, sliderHeight);
        slider->setRange(0, 255);
        slider->show();
        if (!QTest::qWaitForWindowExposed(slider.get()))
            qWarning("the slider was not exposed");
    }

    void setValues(int lower, int upper)
    {
        slider->setLowerValue(lower);
        slider->setUpperValue(upper);
    }
    void press(int x, int y = grooveY) { QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
    void move(int x, int y = grooveY) { QTest::mouseMove(slider.get(), QPoint(x, y)); }
    void release(int x, int y = grooveY) { QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }

    std::unique_ptr<RangeSlider> slider;
};

} // namespace

class RangeSliderTest : public QObject
{
    Q_OBJECT

private slots:
    void setRangeResetsBothValues();
    void settersClampWithoutSignals();
    void grooveClicksStepWithoutSignals_data();
    void grooveClicksStepWithoutSignals();
    void dragsReportOnRelease();
    void lowerHandleStopsBeforeTheUpper();
    void narrowSliderIgnoresDrags();
    void disabledSelectionIsGrey();
};

void RangeSliderTest::setRangeResetsBothValues()
{
    RangeSlider slider;
    QSignalSpy ranges(&slider, &RangeSlider::rangeChanged);
    slider.setRange(0, 255);
    QCOMPARE(slider.lowerValue(), 0);
    QCOMPARE(slider.upperValue(), 255);
    QCOMPARE(ranges.size(), 2);
    QCOMPARE(ranges.at(0), (QVariantList{0, 100}));
    QCOMPARE(ranges.at(1), (QVariantList{0, 255}));
    QCOMPARE(slider.minimumSizeHint(), QSize(72, 35));
    // A minimum above the maximum exchanges the two.
    slider.setMinimum(300);
    QCOMPARE(slider.minimumValue(), 255);
    QCOMPARE(slider.maximumValue(), 300);
}

void RangeSliderTest::settersClampWithoutSignals()
{
    SliderFixture f;
    QSignalSpy lower(f.slider.get(), &RangeSlider::lowerValueChanged);
    QSignalSpy upper(f.slider.get(), &RangeSlider::upperValueChanged);
    f.slider->setLowerValue(300);
    QCOMPARE(f.slider->lowerValue(), 253);
    f.slider->setUpperValue(-4);
    QCOMPARE(f.slider->upperValue(), 2);
    f.setValues(200, 100);
    QCOMPARE(f.slider->lowerValue(), 200);
    QCOMPARE(f.slider->upperValue(), 100);
    QCOMPARE(lower.size() + upper.size(), 0);
    // Equal values put the handles on each other.
    f.setValues(128, 128);
    QCOMPARE(f.slider->lowerHandleRect(), f.slider->upperHandleRect());
    QCOMPARE(f.slider->handlePosition(128), 129);
}

void RangeSliderTest::grooveClicksStepWithoutSignals_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    // Lower 100 (handle at 101), upper 150 (handle at 151); a step is 25.
    QTest::newRow("left of the lower handle") << 50 << grooveY << 75 << 150;
    QTest::newRow("nearer the lower handle") << 140 << grooveY << 125 << 150;
    QTest::newRow("right of the upper handle") << 200 << grooveY << 100 << 175;
    QTest::newRow("on the lower handle") << 108 << grooveY << 100 << 150;
    QTest::newRow("top edge") << 50 << 1 << 100 << 150;
    QTest::newRow("bottom edge, between") << 140 << sliderHeight - 1 << 100 << 150;
    QTest::newRow("bottom edge, right") << 200 << sliderHeight - 1 << 100 << 150;
}

void RangeSliderTest::grooveClicksStepWithoutSignals()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, lower);
    QFETCH(int, upper);
    SliderFixture f;
    f.setValues(100, 150);
    QCOMPARE(f.slider->lowerHandleRect().left(), 101);
    QCOMPARE(f.slider->upperHandleRect().left(), 151);
    QSignalSpy lowerSpy(f.slider.get(), &RangeSlider::lowerValueChanged);
    QSignalSpy upperSpy(f.slider.get(), &RangeSlider::upperValueChanged);
    const bool onHandle = f.slider->lowerHandleRect().contains(x, y);
    f.press(x, y);
    QCOMPARE(f.slider->lowerValue(), lower);
    QCOMPARE(f.slider->upperValue(), upper);
    f.release(x, y);
    // Only a grabbed handle reports, and only its own value.
    QCOMPARE(lowerSpy.size(), onHandle ? 1 : 0);
    QCOMPARE(upperSpy.size(), 0);
}

void RangeSliderTest::dragsReportOnRelease()
{
    SliderFixture f;
    f.setValues(100, 150);
    QSignalSpy lowerSpy(f.slider.get(), &RangeSlider::lowerValueChanged);
    QSignalSpy upperSpy(f.slider.get(), &RangeSlider::upperValueChanged);

    // The lower handle grabbed 7 pixels into it follows the pointer pixel by pixel.
    f.press(108);
    f.move(118);
    QCOMPARE(f.slider->lowerValue(), 110);
    QCOMPARE(lowerSpy.size(), 0);
    f.release(118);
    QCOMPARE(lowerSpy.size(), 1);
    QCOMPARE(lowerSpy.at(0).at(0).toInt(), 110);

    // A grabbed upper handle sits one handle length left of the pointer once it moves.
    f.press(158);
    f.move(230);
    QCOMPARE(f.slider->upperValue(), 187);
    f.release(230);
    QCOMPARE(upperSpy.size(), 1);
    QCOMPARE(upperSpy.at(0).at(0).toInt(), 187);
    QCOMPARE(lowerSpy.size(), 1);
}

void RangeSliderTest::lowerHandleStopsBeforeTheUpper()
{
    SliderFixture f;
    f.setValues(100, 150);
    QSignalSpy lowerSpy(f.slider.get(), &RangeSlider::lowerValueChanged);
    f.press(108);
    f.move(200);
    QCOMPARE(f.slider->lowerValue(), 145);
    f.move(270);
    QCOMPARE(f.slider->lowerValue(), 145);
    f.release(270);
    QCOMPARE(lowerSpy.size(), 1);
    QCOMPARE(lowerSpy.at(0).at(0).toInt(), 145);
    QCOMPARE(f.slider->upperValue(), 150);
}

void RangeSliderTest::narrowSliderIgnoresDrags()
{
    SliderFixture f(20);
    QVERIFY(f.slider->trackLength() < 0);
    f.setValues(0, 100);
    f.press(5);
    f.move(15);
    f.move(2);
    f.release(2);
    QCOMPARE(f.slider->lowerValue(), 0);
    QCOMPARE(f.slider->upperValue(), 100);
    // An empty range maps as if it were one value wide: both handles at the left edge.
    f.slider->setRange(7, 7);
    QCOMPARE(f.slider->handlePosition(7), 1);
    f.slider->grab(); // paints without a division by zero
}

void RangeSliderTest::disabledSelectionIsGrey()
{
    SliderFixture f;
    f.setValues(50, 200);
    const QPoint between(128, grooveY);
    QCOMPARE(f.slider->grab().toImage().pixelColor(between), QColor(250, 250, 250));
    f.slider->setEnabled(false);
    QCOMPARE(f.slider->selectionColor(), QColor(128, 128, 128));
    QCOMPARE(f.slider->grab().toImage().pixelColor(between), QColor(128, 128, 128));
    f.slider->setEnabled(true);
    QCOMPARE(f.slider->grab().toImage().pixelColor(between), QColor(250, 250, 250));
}

QTEST_MAIN(RangeSliderTest)
#include "tst_rangeslider.moc"
