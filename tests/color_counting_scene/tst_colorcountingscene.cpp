// Colour-based counting as a user runs it: the window opened through the picture view,
// "Pick Color", a drag onto an object, the counted rectangles and the window again.
#define QTEST_QPA_MOUSE_HANDLING // mouse moves reach an offscreen window

#include "../measurement_scene/MeasurementSceneFixture.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "Measurements/Items/ColorBasedSegmentationDialog.h"
#include "Measurements/Items/ItemSceneServices.h"
#include "Measurements/Items/RangeSlider.h"
#include "Measurements/Items/VeridanRectangleItem.h"
#include "View/VeridanViewHandler.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

// Runs colour-based counting through a real view and scene and judges it by the rectangle items
// left in the scene. The fixture shows a picture of blue and magenta discs and answers the view's
// pick signal by switching to tool 30. A drag released on a disc then picks its colour, the scene
// counts with ranges around that colour, and the window comes back showing them. The metatype lets
// those ranges travel through a data table.
Q_DECLARE_METATYPE(SegmentationValues)

namespace {

// The closest centres are 80 pixels apart and the radius is 30, so at least 20 white pixels
// separate neighbouring discs and each can be counted by itself.
const QList<QPoint> blueCentres{{60, 70}, {170, 70}, {280, 70}, {60, 200}, {170, 200}};
const QList<QPoint> magentaCentres{{280, 200}, {360, 200}};

// 400 × 300 white with five blue and two magenta discs of radius 30.
QPixmap discPicture()
{
    QPixmap picture(400, 300);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Without an outline, and with antialiasing off by default, the picture holds pure white, blue
    // and magenta and no mixed edge colours that could fall outside a picked range.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    for (const QPoint &centre : blueCentres)
        painter.drawEllipse(centre, 30, 30);
    painter.setBrush(QColor(255, 0, 255));
    for (const QPoint &centre : magentaCentres)
        painter.drawEllipse(centre, 30, 30);
    return picture;
}

// Window and settings are declared before the scene that points to them, and the scene before the
// view, so each outlives its user. Keep the members in this order.
struct CountingFixture
{
    CountingFixture()
        : scene(&window, &settings)
        , view(&scene)
    {
        settings.itemColor = QColor(255, 0, 0);
        settings.itemBrush = QBrush(QColor(255, 0, 0));
        settings.lineWidth = 2;
        settings.unit = QStringLiteral("pixels");
        settings.calibration = 1.0;
        scene.setSceneRect(0, 0, 400, 300);
        scene.addPixmap(discPicture());
        scene.storeBackground();

        // Without frame or scroll bars, aligned to the top left and as large as the scene
        // rectangle, the view shows the scene unscaled: viewport pixel (60, 70) is picture pixel
        // (60, 70).
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(400, 300);
        view.show();
        // The main window's answer to "Pick Color": the picker tool.
        QObject::connect(&view, &VeridanViewHandler::pickObjectColor, &view,
                         [this] { settings.activeTool = 30; });
    }

    ColorBasedSegmentationDialog *dialog() const
    {
        // Null while the view has no such window, so a test has to open it through
        // showColorPicker() before using the helpers that go through this one.
        return qobject_cast<ColorBasedSegmentationDialog *>(view.colorCountingWindow());
    }
    int rectangles() const
    {
        // Counts every rectangle item, drawn by the user or made by a count. The scene's
        // countedRectangleCount() is compared with it where no user rectangle exists.
        int count = 0;
        for (VeridanMeasurementsSegment *item : scene.segments())
            count += dynamic_cast<VeridanRectangleItem *>(item) ? 1 : 0;
        return count;
    }
    QList<QRectF> rectangleOutlines() const
    {
        // Keeps the order of scene.segments(), which userRectanglesStayAcrossRuns relies on when
        // it looks at the first outline.
        QList<QRectF> outlines;
        for (VeridanMeasurementsSegment *item : scene.segments()) {
            if (auto *rectangle = dynamic_cast<VeridanRectangleItem *>(item))
                outlines << rectangle->sceneOutline();
        }
        return outlines;
    }
    void clickPick()
    {
        QTest::mouseClick(dialog()->findChild<QPushButton *>(QStringLiteral("pickButton")), Qt::LeftButton);
    }
    // Pressed beside the object, dragged onto its centre, released there.
    void dragOnto(QPoint centre)
    {
        QWidget *viewport = view.viewport();
        // For the disc at (170, 70) the press lands on (170, 30), ten pixels above its edge and on
        // white, and the release on (170, 70). A pick of blue therefore shows that the release
        // point decides.
        const QPoint start = view.mapFromScene(QPointF(centre + QPoint(0, -40)));
        const QPoint end = view.mapFromScene(QPointF(centre));
        QTest::mouseMove(viewport, start);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(viewport, (start + end) / 2);
        QTest::mouseMove(viewport, end);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }
    SegmentationValues shownValues() const { return dialog()->currentValues(); }

    FakeMainWindow window;
    MeasurementSettings settings;
    InspectableScene scene;
    VeridanViewHandler view;
};

// Extra outlines go unnoticed, and one large outline could hold several centres, so callers check
// the number of rectangles as well.
bool containsEvery(const QList<QRectF> &outlines, const QList<QPoint> &centres)
{
    for (const QPoint &centre : centres) {
        bool found = false;
        for (const QRectF &outline : outlines)
            found = found || outline.contains(centre);
        if (!found)
            return false;
    }
    return true;
}

} // namespace

class ColorCountingSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pickedColourRanges_data();
    void pickedColourRanges();
    void countingAsAUserDoes();
    void userRectanglesStayAcrossRuns();
    void noPictureIsReported();
};

void ColorCountingSceneTest::initTestCase()
{
    // Runs once, before the first test builds a scene.
    ItemSceneServices::installIfMissing();
}

void ColorCountingSceneTest::pickedColourRanges_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<SegmentationValues>("values");
    // The picked hue is halved and widened by 25, saturation and value by 30, then cut to the
    // allowed range. Red has hue 0, so -25 becomes 0. The 7 and 8 pass through unchanged.
    QTest::newRow("pure red") << QColor(255, 0, 0) << SegmentationValues(0, 25, 225, 255, 225, 255, 7, 8);
    // Hue 240 halves to 120, giving 95 to 145. Saturation and value 255 give 225 to 285, cut to
    // 255.
    QTest::newRow("blue") << QColor(0, 0, 255) << SegmentationValues(95, 145, 225, 255, 225, 255, 7, 8);
    QTest::newRow("hue 300") << QColor::fromHsv(300, 200, 100) << SegmentationValues(125, 175, 170, 230, 70, 130, 7, 8);
    // 359 halves to 179, so the range starts at 154 and is cut at 179. It does not wrap round to
    // the reds at 0.
    QTest::newRow("hue 359") << QColor::fromHsv(359, 10, 20) << SegmentationValues(154, 179, 0, 40, 0, 50, 7, 8);
    // Grey has no hue, so the whole hue range 0 to 179 is accepted and saturation 0 to 30 does the
    // selecting.
    QTest::newRow("grey") << QColor(128, 128, 128) << SegmentationValues(0, 179, 0, 30, 98, 158, 7, 8);
}

void ColorCountingSceneTest::pickedColourRanges()
{
    QFETCH(QColor, colour);
    QFETCH(SegmentationValues, values);
    QCOMPARE(VeridanMeasurementsHandler::pickedColorValues(colour, 7, 8), values);
}

void ColorCountingSceneTest::countingAsAUserDoes()
{
    {
        // Only the two sizes are set, no channel range. The inner scope destroys the settings
        // object, which writes them out before the window reads the store.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("ColorBasedCounting/BlobArea"), 2);
        store->setValue(QStringLiteral("ColorBasedCounting/MinObjectSize"), 50);
    }
    CountingFixture f;

    // Opening counts once, with the picture's own colours: every disc.
    f.view.showColorPicker();
    QVERIFY(f.dialog());
    QVERIFY(f.dialog()->isVisible());
    // Five blue and two magenta discs; the white ground adds no rectangle.
    QCOMPARE(f.rectangles(), 7);
    QCOMPARE(f.scene.countedRectangleCount(), 7);

    f.clickPick();
    QVERIFY(!f.dialog()->isVisible());
    // Set by the fixture's connection to pickObjectColor, which shows that the click on the
    // window's button came through the view.
    QCOMPARE(f.settings.activeTool, 30);

    // A pick on blue frames exactly the blue discs and shows the picked ranges.
    f.dragOnto(blueCentres.at(1));
    QCOMPARE(f.rectangles(), 5);
    QVERIFY(containsEvery(f.rectangleOutlines(), blueCentres));
    QVERIFY(f.dialog()->isVisible());
    const SegmentationValues blue = f.shownValues();
    QCOMPARE(std::get<0>(blue), 95);
    QCOMPARE(std::get<1>(blue), 145);
    QCOMPARE(std::get<2>(blue), 225);
    QCOMPARE(std::get<3>(blue), 255);
    QCOMPARE(std::get<4>(blue), 225);
    QCOMPARE(std::get<5>(blue), 255);

    // Reopening counts with the stored blue ranges again, replacing the last run.
    f.view.showColorPicker();
    QCOMPARE(f.rectangles(), 5);
    QVERIFY(containsEvery(f.rectangleOutlines(), blueCentres));

    // A pick on magenta leaves the two magenta discs.
    f.clickPick();
    f.dragOnto(magentaCentres.at(0));
    QCOMPARE(f.rectangles(), 2);
    QVERIFY(containsEvery(f.rectangleOutlines(), magentaCentres));
    // Magenta has hue 300, halved to 150, hence 125 to 175.
    QCOMPARE(std::get<0>(f.shownValues()), 125);
    QCOMPARE(std::get<1>(f.shownValues()), 175);

    // Dragging the S lower handle relabels and counts nothing.
    auto *saturation = f.dialog()->findChild<RangeSlider *>(QStringLiteral("sRangeSlider"));
    const QPoint grip = saturation->lowerHandleRect().center();
    QTest::mousePress(saturation, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(saturation, grip - QPoint(20, 0));
    QTest::mouseMove(saturation, grip - QPoint(40, 0));
    QTest::mouseRelease(saturation, Qt::LeftButton, Qt::NoModifier, grip - QPoint(40, 0));
    const int lower = saturation->lowerValue();
    // How far 40 pixels move the value depends on the slider's width, so the test asks only for
    // less than 225 and then looks for the exact value in the label.
    QVERIFY(lower < 225);
    QStringList labels;
    for (QLabel *label : f.dialog()->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("Channel S Range: %1 - 255").arg(lower)), qPrintable(labels.join('|')));
    QCOMPARE(f.rectangles(), 2);

    QVERIFY(f.dialog()->grab().save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("color_counting_dialog.png"))));
    QImage rendered(400, 300, QImage::Format_RGB32);
    QPainter painter(&rendered);
    f.scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
    // Painting has to be finished before the image is saved.
    painter.end();
    QVERIFY(rendered.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("color_counting.png"))));
}

void ColorCountingSceneTest::userRectanglesStayAcrossRuns()
{
    CountingFixture f;
    // With this tool a drag draws a rectangle. It lies from y 250 to 290, below the lowest disc
    // edge at 230, so it cannot be mistaken for a counted one.
    f.settings.activeTool = 27;
    const QPoint from = f.view.mapFromScene(QPointF(10, 250));
    const QPoint to = f.view.mapFromScene(QPointF(110, 290));
    QTest::mouseMove(f.view.viewport(), from);
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(f.view.viewport(), to);
    QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(f.rectangles(), 1);

    const SegmentationValues magenta(125, 175, 225, 255, 225, 255, 2, 50);
    f.scene.colorBasedCounting(magenta, 0);
    QCOMPARE(f.rectangles(), 3);
    // One drawn rectangle and two magenta ones make 3. The second run replaces its own two; if it
    // added to them there would be 5.
    f.scene.colorBasedCounting(magenta, 0);
    QCOMPARE(f.rectangles(), 3);
    QCOMPARE(f.rectangleOutlines().first(), QRectF(10, 250, 100, 40));
    // A picked spot off the picture counts nothing.
    f.settings.activeTool = 30;
    // The view is unscaled, so this is also outside the viewport; the events are sent to it all
    // the same.
    const QPoint outside = f.view.mapFromScene(QPointF(-200, -200));
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, outside);
    QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, outside);
    QCOMPARE(f.rectangles(), 3);
}

void ColorCountingSceneTest::noPictureIsReported()
{
    FakeMainWindow window;
    MeasurementSettings settings;
    // No picture is added and no background stored, so the count has nothing to work on. It must
    // answer with one message box and leave the scene empty.
    InspectableScene scene(&window, &settings);
    TestSupport::MessageBoxWatcher box;
    scene.colorBasedCounting(SegmentationValues(0, 179, 0, 255, 0, 255, 0, 0), 0);
    QCOMPARE(box.seen, QStringList{"Veridan Error!|Failed to process color based counting. Please contact Veridan "
                                   "customer support."});
    QVERIFY(scene.segments().isEmpty());
}

QTEST_MAIN(ColorCountingSceneTest)
#include "tst_colorcountingscene.moc"
