// The colour picker mark on a scene with a picture, driven as the measurement scene does.
#include "Measurements/Items/VeridanObjectColorPicker.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// Every channel of these two differs from the other colour, from white, from the red overlay and
// from the starting grey of 127, so a sample that mixes in a neighbouring region cannot match by
// accident.
const QColor objectColour(30, 160, 90);
const QColor cornerColour(200, 40, 10);

// 200 × 200 white with a 40 × 40 object at (80, 80) and a 20 × 20 patch in the top left.
struct PickerFixture
{
    PickerFixture()
    {
        QPixmap picture(200, 200);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(QRect(80, 80, 40, 40), objectColour);
        painter.fillRect(QRect(0, 0, 20, 20), cornerColour);
        // Ended by hand, because the painter would otherwise stay active on the pixmap until the
        // constructor returns, past the point where the pixmap is handed to the scene.
        painter.end();
        // The scene reaches from -100 to 300 on both axes, 100 beyond the picture on each side,
        // which leaves room inside the scene for a press that misses the picture.
        scene.setSceneRect(-100, -100, 400, 400);
        scene.addPixmap(picture);
        // An item over the object must not colour the sample.
        auto *overlay = scene.addEllipse(QRectF(90, 90, 20, 20), QPen(Qt::red, 3), QBrush(Qt::red));
        overlay->setZValue(5);
        picker = std::make_unique<VeridanObjectColorPicker>(QPen(Qt::green), QFont(), QBrush(Qt::green), &scene);
    }

    QGraphicsScene scene;
    // Declared after the scene, so it is destroyed before the scene whose pointer it was given.
    std::unique_ptr<VeridanObjectColorPicker> picker;
};

} // namespace

class ColorPickerTest : public QObject
{
    Q_OBJECT

private slots:
    void startsGreyWithoutLabelOrRows();
    void pressAndReleaseSamplesAroundThePress();
    void dragSamplesWhereTheCircleIs();
    void cornerAveragesOnlyPicturePixels();
    void offThePicturePicksNothing();
    void afterThePickNothingChanges();
};

void ColorPickerTest::startsGreyWithoutLabelOrRows()
{
    PickerFixture f;
    QCOMPARE(f.picker->getColor(), QColor(127, 127, 127));
    QCOMPARE(f.picker->toolId(), 30);
    QCOMPARE(f.picker->itemIndex(), 1);
    QVERIFY(!f.picker->isLabelVisible());
    QVERIFY(f.picker->getData().isEmpty());
    QVERIFY(!f.picker->isComplete());
    // A release without a press keeps the colour.
    f.picker->finishRendering(QPointF(100, 100));
    QCOMPARE(f.picker->getColor(), QColor(127, 127, 127));
    QVERIFY(!f.picker->isComplete());
}

void ColorPickerTest::pressAndReleaseSamplesAroundThePress()
{
    PickerFixture f;
    f.picker->initiateRendering(QPointF(100, 100));
    QVERIFY(f.picker->hasCircle());
    auto *circle = qgraphicsitem_cast<QGraphicsEllipseItem *>(f.picker->childItems().last());
    QVERIFY(circle);
    // The circle's box is 40 wide and centred on the press: 100 - 20 = 80, which is just the
    // object's square.
    QCOMPARE(circle->rect(), QRectF(80, 80, 40, 40));
    QCOMPARE(circle->pen().color(), QColor(Qt::red));
    f.picker->finishRendering(QPointF(100, 100));
    QVERIFY(f.picker->isComplete());
    QVERIFY(!f.picker->hasCircle());
    // Exactly the object: neither the red circle nor the red overlay is averaged in.
    QCOMPARE(f.picker->getColor(), objectColour);
}

void ColorPickerTest::dragSamplesWhereTheCircleIs()
{
    PickerFixture f;
    // Circles around (150, 40), (120, 60) and (170, 170) lie on white. Only the last move, to
    // (100, 100), covers the object, so the expected colour proves which position was sampled.
    f.picker->initiateRendering(QPointF(150, 40));
    f.picker->renderScene(QPointF(120, 60));
    f.picker->renderScene(QPointF(100, 100));
    f.picker->finishRendering(QPointF(170, 170)); // the release point is not the sample
    QCOMPARE(f.picker->getColor(), objectColour);
}

void ColorPickerTest::cornerAveragesOnlyPicturePixels()
{
    PickerFixture f;
    // The box runs from -20 to 20, and only its quarter from 0 to 20 lies on the picture, within
    // the corner patch. Counting the empty area as well would shift the average.
    f.picker->initiateRendering(QPointF(0, 0));
    f.picker->finishRendering(QPointF(0, 0));
    QVERIFY(f.picker->isComplete());
    QCOMPARE(f.picker->getColor(), cornerColour);
}

void ColorPickerTest::offThePicturePicksNothing()
{
    PickerFixture f;
    // The box from -80 to -40 holds no picture pixel: the circle goes away on release, but the
    // pick stays incomplete and grey.
    f.picker->initiateRendering(QPointF(-60, -60));
    f.picker->finishRendering(QPointF(-60, -60));
    QVERIFY(!f.picker->isComplete());
    QVERIFY(!f.picker->hasCircle());
    QCOMPARE(f.picker->getColor(), QColor(127, 127, 127));
}

void ColorPickerTest::afterThePickNothingChanges()
{
    PickerFixture f;
    f.picker->initiateRendering(QPointF(100, 100));
    f.picker->finishRendering(QPointF(100, 100));
    f.picker->renderScene(QPointF(10, 10));
    QVERIFY(!f.picker->hasCircle());
    // A second pick here would average the corner patch with some white, so an unchanged object
    // colour shows that it was ignored.
    f.picker->initiateRendering(QPointF(10, 10));
    f.picker->finishRendering(QPointF(10, 10));
    QCOMPARE(f.picker->getColor(), objectColour);
}

QTEST_MAIN(ColorPickerTest)
#include "tst_colorpicker.moc"
