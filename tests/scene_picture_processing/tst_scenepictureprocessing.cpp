// The still picture under the measurements: grey, contrast enhancement, brightness and
// contrast, flips, the information box and the label background.
#include "../measurement_scene/MeasurementSceneFixture.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/BrightnessContrast.h"
#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "Measurements/Items/VeridanPolygonItem.h"

#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// Records what the scene asks of the main window's picture commands.
class RecordingWindow : public FakeMainWindow
{
public:
    InfoTexts infoTexts() const override { return texts; }
    // Appends rather than overwriting, so a test can check the order and the number of calls as
    // well as the last state.
    void setEnhanceContrastChecked(bool checked) override { enhanceContrastChecks.append(checked); }

    InfoTexts texts{QStringLiteral("1920 x 1080"), QStringLiteral("Synthetic camera"), QStringLiteral("x50")};
    QList<bool> enhanceContrastChecks;
};

// A scene already holding one stored picture. The members are destroyed in reverse order, so the
// scene goes before the window and the settings whose addresses it was given; keep the scene
// declared after both.
struct PictureFixture
{
    explicit PictureFixture(const QImage &picture)
    {
        settings.lineWidth = 2;
        settings.unit = QStringLiteral("pixels");
        settings.calibration = 1.0;
        scene = std::make_unique<InspectableScene>(&window, &settings);
        // The scene rectangle equals the picture's size, so scene coordinates and picture pixels
        // coincide in the expected positions of the tests.
        scene->setSceneRect(QRectF(QPointF(), picture.size()));
        background = scene->addPixmap(QPixmap::fromImage(picture));
        // Has to follow addPixmap, because the pixmap item is what gets stored. The tests' later
        // picture calls work from this stored picture.
        scene->storeBackground();
    }

    // The picture the background item shows now.
    QImage shown() const { return background->pixmap().toImage(); }

    RecordingWindow window;
    MeasurementSettings settings;
    std::unique_ptr<InspectableScene> scene;
    // Owned by the scene, which deletes it with its other items; never delete it here.
    QGraphicsPixmapItem *background = nullptr;
};

// A 2 × 2 picture of four grey levels (0, 100, 200, 255), colour or grey.
QImage levels(QImage::Format format, int alpha = 255)
{
    QImage picture(2, 2, format);
    const int values[] = {0, 100, 200, 255};
    // Index i lands at column i % 2, row i / 2: 0 and 100 on the top line, 200 and 255 below. The
    // tests read the pixels back with the same arithmetic.
    for (int i = 0; i < 4; ++i) {
        const int v = values[i];
        if (format == QImage::Format_Grayscale8)
            picture.scanLine(i / 2)[i % 2] = static_cast<uchar>(v);
        else
            picture.setPixel(i % 2, i / 2, qRgba(v, v, v, alpha));
    }
    return picture;
}

// A colourful picture with a bright top band, so that a flip shows.
QImage testPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = y < height / 8 ? qRgb(250, 240, 60) : qRgb((x * 255) / width, 90, (y * 255) / height);
    }
    return picture;
}

} // namespace

// Qt Test runs initTestCase first and then the other slots in order of declaration. Each test
// builds its own scene, but VeridanMeasurementsSegment::labelBackgroundAlpha is static and carries
// over from one test to the next.
class ScenePictureProcessingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void brightnessContrast_data();
    void brightnessContrast();
    void adjustingStartsFromTheSource();
    void greyPictureAdjustedByteWise();
    void colourAdjustmentMakesAlphaOpaque();
    void otherFormatsReadAsThirtyTwoBit();
    void fetchBackgroundImageGivesTheSource();
    void greyAndEnhancementTellTheWindow();
    void enhancedPictureAdjustedAsThirtyTwoBit();
    void greyPictureEnhanced();
    void flipsToggleAndKeepTheItems();
    void nothingWithoutItems();
    void claheNeedsAPixmapAtTheBottom();
    void informationBox();
    void labelBackground();
    void rendersAProcessedPicture();
};

void ScenePictureProcessingTest::initTestCase()
{
    installFontSubstitutions();
}

// Qt Test calls this before brightnessContrast and runs that test once per row. QFETCH finds a
// column by its name and type, so both must match there.
void ScenePictureProcessingTest::brightnessContrast_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<QList<int>>("expected"); // for 0, 100, 200, 255

    // The expected values fit this integer arithmetic: add brightness * 255 / 100 and clamp to
    // 0..255, then take (v - 127) * contrast / 100 + 127 and clamp again. Brightness 0 with
    // contrast 100 is therefore neutral.
    QTest::newRow("(0, 100): unchanged") << 0 << 100 << QList<int>{0, 100, 200, 255};
    QTest::newRow("(100, 100): white") << 100 << 100 << QList<int>{255, 255, 255, 255};
    // Shows that the clamp comes between the two steps. All four levels reach 255 first, then 128
    // * 30 / 100 = 38 and 38 + 127 = 165. Unclamped, level 100 would enter the contrast step as
    // 355 and end at 195.
    QTest::newRow("(100, 30): white, then less contrast") << 100 << 30 << QList<int>{165, 165, 165, 165};
    QTest::newRow("(-100, 100): black") << -100 << 100 << QList<int>{0, 0, 0, 0};
    QTest::newRow("(0, 0): mid grey") << 0 << 0 << QList<int>{127, 127, 127, 127};
    QTest::newRow("(0, 200)") << 0 << 200 << QList<int>{0, 73, 255, 255};
    // Fixes the rounding towards zero: for 100, -27 * 150 / 100 gives -40 and so 87; for 200, 73 *
    // 150 / 100 gives 109 and so 236. Level 0 gives -190 + 127 = -63, which becomes 0.
    QTest::newRow("(0, 150): -63 clamped") << 0 << 150 << QList<int>{0, 87, 236, 255};
    // 50 * 255 / 100 truncates to 127, so 0 becomes 127 and 100 becomes 227, while 200 would be
    // 327 and stops at 255.
    QTest::newRow("(50, 100)") << 50 << 100 << QList<int>{127, 227, 255, 255};
}

void ScenePictureProcessingTest::brightnessContrast()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(QList<int>, expected);

    const BrightnessContrast::Table table = BrightnessContrast::table(brightness, contrast);
    const int sources[] = {0, 100, 200, 255};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(table[sources[i]]), expected.at(i));

    // The same numbers must come out through the scene, so the table and the displayed picture
    // cannot drift apart.
    PictureFixture f(levels(QImage::Format_RGB32));
    f.scene->changeBrightnessAndContrast(brightness, contrast);
    const QImage shown = f.shown();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(qRed(shown.pixel(i % 2, i / 2)), expected.at(i));
        QCOMPARE(qBlue(shown.pixel(i % 2, i / 2)), expected.at(i));
    }
}

void ScenePictureProcessingTest::adjustingStartsFromTheSource()
{
    PictureFixture f(levels(QImage::Format_RGB32));
    f.scene->changeBrightnessAndContrast(50, 100);
    f.scene->changeBrightnessAndContrast(50, 100);
    // Twice the same slider position is the same picture, not twice as bright.
    QCOMPARE(qGreen(f.shown().pixel(0, 0)), 127);
    // At brightness 50 the levels 200 and 255 both became 255. Only a calculation from the stored
    // source can separate them again, so this comparison fails if adjustments are chained.
    f.scene->changeBrightnessAndContrast(0, 100);
    QCOMPARE(f.shown().convertToFormat(QImage::Format_RGB32), levels(QImage::Format_RGB32));
}

void ScenePictureProcessingTest::greyPictureAdjustedByteWise()
{
    PictureFixture f(levels(QImage::Format_RGB32));
    f.scene->blackAndWhite(true);
    // Grey replaces the source that adjustments start from, as one byte per pixel, and not just
    // the displayed pixmap.
    QCOMPARE(f.scene->fetchBackgroundImage().format(), QImage::Format_Grayscale8);
    const QImage adjusted = BrightnessContrast::applied(f.scene->fetchBackgroundImage(), 50, 100);
    QCOMPARE(adjusted.format(), QImage::Format_Grayscale8);
    const uchar expected[] = {127, 227, 255, 255};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(adjusted.constScanLine(i / 2)[i % 2], expected[i]);
    f.scene->changeBrightnessAndContrast(50, 100);
    // Pixel (1, 0) holds level 100, hence 227. It is read through qGray because a pixmap converted
    // back to an image need not keep the 8-bit format.
    QCOMPARE(qGray(f.shown().pixel(1, 0)), 227);

    // A grey picture of its own: the same bytes, and nothing beyond each line's width.
    const QImage grey = BrightnessContrast::applied(levels(QImage::Format_Grayscale8), 50, 100);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(grey.constScanLine(i / 2)[i % 2], expected[i]);
}

void ScenePictureProcessingTest::colourAdjustmentMakesAlphaOpaque()
{
    // Brightness 0 and contrast 100 leave the colours alone, so the alpha of 128 in the source is
    // the only thing left to change.
    const QImage adjusted = BrightnessContrast::applied(levels(QImage::Format_ARGB32, 128), 0, 100);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(qAlpha(adjusted.pixel(i % 2, i / 2)), 255);
}

void ScenePictureProcessingTest::otherFormatsReadAsThirtyTwoBit()
{
    // A 24-bit picture whose lines are not 4-byte pixels: read as such, it would overrun.
    QImage rgb(3, 3, QImage::Format_RGB888);
    rgb.fill(QColor(10, 100, 200));
    const QImage adjusted = BrightnessContrast::applied(rgb, 0, 100);
    QCOMPARE(adjusted.format(), QImage::Format_RGB32);
    QCOMPARE(adjusted.size(), rgb.size());
    // The last pixel of the last line, after a neutral adjustment: a wrong pixel size or line
    // stride would show up here as a different colour.
    QCOMPARE(adjusted.pixel(2, 2), qRgb(10, 100, 200));
}

void ScenePictureProcessingTest::fetchBackgroundImageGivesTheSource()
{
    PictureFixture f(testPicture(64, 48));
    const QImage stored = f.scene->fetchBackgroundImage();
    f.scene->changeBrightnessAndContrast(60, 150);
    // Makes sure the adjustment did alter the display; otherwise the next comparison would prove
    // nothing.
    QVERIFY(f.shown() != stored);
    QCOMPARE(f.scene->fetchBackgroundImage(), stored);

    f.scene->blackAndWhite(true);
    QCOMPARE(f.scene->fetchBackgroundImage(), stored.convertToFormat(QImage::Format_Grayscale8));

    f.scene->blackAndWhite(false);
    f.scene->clahe(true);
    // Unlike brightness and contrast, enhancement does change what fetchBackgroundImage returns:
    // it now matches the displayed picture, in 32-bit form.
    const QImage enhanced = f.scene->fetchBackgroundImage();
    QCOMPARE(enhanced.format(), QImage::Format_RGB32);
    QCOMPARE(enhanced.size(), stored.size());
    QCOMPARE(enhanced, f.shown().convertToFormat(QImage::Format_RGB32));
}

void ScenePictureProcessingTest::greyAndEnhancementTellTheWindow()
{
    PictureFixture f(testPicture(64, 48));
    f.scene->clahe(true);
    QCOMPARE(f.window.enhanceContrastChecks, QList<bool>{true});
    f.scene->blackAndWhite(true);
    f.scene->blackAndWhite(false);
    // Switching grey on and off adds a single false in total, which clears the enhancement check
    // mark set by clahe(true).
    QCOMPARE(f.window.enhanceContrastChecks, (QList<bool>{true, false}));
    // Grey off shows the stored picture again.
    QCOMPARE(f.shown().convertToFormat(QImage::Format_RGB32), testPicture(64, 48));
    // Enhancement off changes nothing.
    f.scene->clahe(true);
    const QImage enhanced = f.shown();
    f.scene->clahe(false);
    QCOMPARE(f.shown(), enhanced);
    // The three entries are true, false and the true of the second clahe(true); clahe(false)
    // reported nothing.
    QCOMPARE(f.window.enhanceContrastChecks.size(), 3);
}

void ScenePictureProcessingTest::enhancedPictureAdjustedAsThirtyTwoBit()
{
    PictureFixture f(testPicture(63, 37)); // odd sizes: padded 24-bit lines
    f.scene->clahe(true);
    const QImage enhanced = f.scene->fetchBackgroundImage();
    f.scene->changeBrightnessAndContrast(0, 100);
    // A neutral adjustment must give back the enhanced picture exactly. Taking the padding at the
    // end of a line for pixels would skew the rows and break the equality.
    QCOMPARE(f.shown().convertToFormat(QImage::Format_RGB32), enhanced);
}

void ScenePictureProcessingTest::greyPictureEnhanced()
{
    // Grey shown, then enhancement: the grey picture goes in as colour, nothing throws.
    PictureFixture f(testPicture(64, 48));
    f.scene->blackAndWhite(true);
    f.scene->clahe(true);
    const QImage enhanced = f.scene->fetchBackgroundImage();
    QCOMPARE(enhanced.format(), QImage::Format_RGB32);
    QCOMPARE(enhanced.size(), QSize(64, 48));
    const QRgb pixel = enhanced.pixel(30, 30);
    // In the colour original this pixel has red 30 * 255 / 64 = 119 against green 90, a gap of 29.
    // A gap of at most 2 shows that the grey picture was enhanced, with a little room for colour
    // conversion.
    QVERIFY(std::abs(qRed(pixel) - qGreen(pixel)) <= 2);
    QCOMPARE(f.window.enhanceContrastChecks, QList<bool>{true});
}

void ScenePictureProcessingTest::flipsToggleAndKeepTheItems()
{
    PictureFixture f(testPicture(200, 100));
    f.settings.activeTool = VeridanMeasurementsSegment::POLYGON_ACTION;
    auto *polygon = new VeridanPolygonItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), f.scene.get(), 1);
    for (const QPointF &p : {QPointF(10, 10), QPointF(60, 10), QPointF(60, 40)})
        polygon->finishRendering(p);
    polygon->finishDrawing();
    // Taken before any flip, as the reference for the check at the end that the measurement has
    // not moved.
    const QRectF itemBounds = polygon->sceneBoundingRect();

    f.scene->horizontalFlip(true);
    // The flip has to include a shift back into place: mirroring about the item's origin alone
    // would move the picture out of the scene rectangle.
    QCOMPARE(f.background->sceneBoundingRect(), QRectF(0, 0, 200, 100));
    // The bright band is at the bottom now.
    QCOMPARE(f.background->mapToScene(QPointF(5, 2)).y(), 98.0);
    f.scene->verticalFlip(true);
    QCOMPARE(f.background->mapToScene(QPointF(5, 2)), QPointF(195, 98));
    f.scene->horizontalFlip(false);
    f.scene->verticalFlip(false);
    QVERIFY(f.background->transform().isIdentity());

    f.scene->horizontalFlip(true);
    // Storing while flipped must clear the item's transform, so that the next flip starts from
    // identity, and must leave the polygon where it is.
    f.scene->storeBackground();
    QVERIFY(f.background->transform().isIdentity());
    QCOMPARE(polygon->sceneBoundingRect(), itemBounds);
}

// Uses a bare scene instead of PictureFixture, which would add a picture. Each picture command
// must return without adding an item, creating the box or calling the window.
void ScenePictureProcessingTest::nothingWithoutItems()
{
    RecordingWindow window;
    MeasurementSettings settings;
    settings.labelBackground = true;
    InspectableScene scene(&window, &settings);
    scene.setSceneRect(0, 0, 100, 100);
    // The alpha is static, so its value is kept here and put back at the end for the tests that
    // follow.
    const int alpha = VeridanMeasurementsSegment::labelBackgroundAlpha;
    scene.blackAndWhite(true);
    scene.clahe(true);
    scene.changeBrightnessAndContrast(50, 50);
    scene.horizontalFlip(true);
    scene.verticalFlip(true);
    scene.imageInfo();
    QVERIFY(scene.items().isEmpty());
    QVERIFY(!scene.infoGroup);
    QVERIFY(window.enhanceContrastChecks.isEmpty());
    QCOMPARE(VeridanMeasurementsSegment::labelBackgroundAlpha, alpha);
    QVERIFY(scene.fetchBackgroundImage().isNull());

    // The label background is a preference, not a picture operation: it holds before the
    // first picture is shown (the start applies it to an empty scene).
    scene.setBackgroundVisibility(false);
    QCOMPARE(VeridanMeasurementsSegment::labelBackgroundAlpha, 0);
    // Takes its value from settings.labelBackground, which is still true here, and so replaces the
    // 0 set by setBackgroundVisibility(false). The two alphas used are 70 for on and 0 for off.
    scene.updateLabelBackground();
    QCOMPARE(VeridanMeasurementsSegment::labelBackgroundAlpha, 70);
    settings.labelBackground = false;
    scene.updateLabelBackground();
    QCOMPARE(VeridanMeasurementsSegment::labelBackgroundAlpha, 0);
    VeridanMeasurementsSegment::labelBackgroundAlpha = alpha;
}

void ScenePictureProcessingTest::claheNeedsAPixmapAtTheBottom()
{
    RecordingWindow window;
    MeasurementSettings settings;
    InspectableScene scene(&window, &settings);
    scene.setSceneRect(0, 0, 100, 100);
    // The scene is not empty this time, but its bottom item is a rectangle, so a check for the
    // presence of items alone would not be enough.
    scene.addRect(0, 0, 100, 100);
    scene.clahe(true);
    QVERIFY(window.enhanceContrastChecks.isEmpty());
    QVERIFY(scene.fetchBackgroundImage().isNull());
}

void ScenePictureProcessingTest::informationBox()
{
    PictureFixture f(testPicture(1920, 1080));
    f.settings.currentImageName = QStringLiteral("Sample 1");
    f.settings.magnificationIndex = 2;
    f.scene->imageInfo();
    QGraphicsItemGroup *box = f.scene->infoGroup;
    QVERIFY(box);
    QCOMPARE(box->data(0).toInt(), 13);
    QList<QGraphicsRectItem *> frames;
    QStringList texts;
    QList<QPointF> places;
    for (QGraphicsItem *child : box->childItems()) {
        // qgraphicsitem_cast returns null for another item type, so each child is sorted into
        // frames or texts and anything else is ignored.
        if (auto *frame = qgraphicsitem_cast<QGraphicsRectItem *>(child))
            frames.append(frame);
        if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(child)) {
            texts.append(text->text());
            places.append(text->scenePos());
        }
    }
    QCOMPARE(frames.size(), 1);
    // The box sits against the right edge: 1920 - 200 = 1720. Its texts start at y = 3 and follow
    // every 10 units, down to 33.
    QCOMPARE(frames.first()->rect(), QRectF(1720, 3, 200, 43));
    QCOMPARE(texts, (QStringList{"Title: \tSample 1 ", "Resolution: \t1920 x 1080 ",
                                 "Device: \tSynthetic camera ", "Magnification: \tx50 "}));
    QCOMPARE(places, (QList<QPointF>{{1720, 3}, {1720, 13}, {1720, 23}, {1720, 33}}));

    f.scene->deleteImageInfo();
    QVERIFY(!f.scene->infoGroup);
    // items() also lists the children of groups, so a count of 1 shows that the frame and the
    // texts went along with the group.
    QCOMPARE(f.scene->items().size(), 1); // the picture alone

    // An index of -1 stands for no magnification; the window's "x50" must then not appear,
    // although infoTexts still supplies it.
    f.settings.magnificationIndex = -1;
    f.scene->imageInfo();
    bool noMagnification = false;
    for (QGraphicsItem *child : f.scene->infoGroup->childItems()) {
        if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(child))
            noMagnification |= text->text() == QStringLiteral("Magnification: \t No magnification");
    }
    QVERIFY(noMagnification);
    f.scene->deleteImageInfo();
}

void ScenePictureProcessingTest::labelBackground()
{
    PictureFixture f(testPicture(64, 48));
    f.scene->setBackgroundVisibility(false);
    QCOMPARE(VeridanMeasurementsSegment::labelBackgroundAlpha, 0);
    {
        // A newly created store reads the value back, so the check covers what was saved and not
        // just the static alpha. The unique_ptr deletes the store at the end of the block.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        QCOMPARE(store->value(QStringLiteral("Font&Color/Background Visibility")).toBool(), false);
    }
    f.scene->setBackgroundVisibility(true);
    QCOMPARE(VeridanMeasurementsSegment::labelBackgroundAlpha, 70);
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        QCOMPARE(store->value(QStringLiteral("Font&Color/Background Visibility")).toBool(), true);
    }
    f.settings.labelBackground = false;
    f.scene->updateLabelBackground();
    QCOMPARE(VeridanMeasurementsSegment::labelBackgroundAlpha, 0);
    f.settings.labelBackground = true;
    f.scene->updateLabelBackground();
    QCOMPARE(VeridanMeasurementsSegment::labelBackgroundAlpha, 70);
}

void ScenePictureProcessingTest::rendersAProcessedPicture()
{
    PictureFixture f(testPicture(1920, 1080));
    f.settings.currentImageName = QStringLiteral("Processed sample");
    f.settings.magnificationIndex = 0;
    f.scene->horizontalFlip(true);
    f.scene->blackAndWhite(true);
    f.scene->changeBrightnessAndContrast(20, 140);
    f.scene->imageInfo();

    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    // Source and target rectangles are equal, so the rendering is not scaled and image pixels can
    // be addressed by scene coordinates.
    f.scene->render(&painter, QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1080));
    // The painter must be finished before the image is read and saved below.
    painter.end();
    // Grey, and the bright band flipped to the bottom.
    const QRgb bottom = image.pixel(20, 1070);
    QCOMPARE(qRed(bottom), qGreen(bottom));
    // Row 1070 shows source row 9, inside the 135-row band, while row 500 shows source row 579,
    // far below it. Column 20 keeps clear of the information box, which starts at x = 1720.
    QVERIFY(qGray(bottom) > qGray(image.pixel(20, 500)));
    QVERIFY(image.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("picture_processing.png"))));
}

// Supplies main with the application object, which has to exist before any QPixmap is created. The
// moc include below is needed because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(ScenePictureProcessingTest)
#include "tst_scenepictureprocessing.moc"
