// Pictures saved with their measurements, pictures handed over by the comparison, overlay
// and DXF windows, and focus-stacking results: the files written, what they carry and what
// the window does after a write and after a failed one.
#include "App/ExaminationController.h"
#include "App/ShutterSound.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "TestSupport.h"
#include "View/VeridanViewHandler.h"
#include "CountingShutter.h"

#include <QActionGroup>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The examination of an open case, recording what the window asks of it.
class FakeExamination : public ExaminationController
{
public:
    // The signed-examination tests set this before saving. It starts out false, so a case counts
    // as changeable unless a test says otherwise.
    bool signedExamination = false;
    // Has to end with a slash, because the tests build the expected path by plain joining of
    // folder and file name.
    QString folder;
    // One entry per registration, in call order. An empty list therefore proves that the window
    // registered nothing, and a list of one proves that it did so once.
    QStringList saved;
    QStringList thumbnailsDropped;

    bool isExaminationSigned() const override { return signedExamination; }
    // Start of the file names in a case, as in "Doe John 1 05-03-2024 14.22.33_measured.jpg".
    // Without a case the expected names start with "Name_" instead.
    QString fileNameStem() const override { return QStringLiteral("Doe John 1"); }
    QString examinationFolder() const override { return folder; }
    // Records "name|path|flag", where the bool turns into 1 or 0, so one string comparison covers
    // all three arguments. Nothing is copied or written here.
    void saveFile(const QString &fileName, const QString &imagePath, bool updateSummary) override
    {
        saved << QStringLiteral("%1|%2|%3").arg(fileName, imagePath).arg(updateSummary);
    }
    // Records the bare name without bars, which keeps a call of this overload distinguishable from
    // one that passes a path.
    bool saveFile(const QString &fileName, const QByteArray &) override
    {
        saved << fileName;
        return true;
    }
    bool deleteFile(const QString &) override { return true; }
    void removeFolderThumbnail(const QString &path) override { thumbnailsDropped << path; }
    QWidget *widget() override { return nullptr; }
};

// The real window with the state the tests set and look at.
class SaverWindow : public MainWindowCameraControls
{
public:
    // A still picture in the measurement view, as the picture display shows one.
    void showStill(const QImage &picture)
    {
        // The old content goes before the new picture is added, so the scene holds just this
        // picture and whatever the test draws afterwards.
        measurementScene->deleteScene();
        measurementScene->clear();
        measurementScene->addPixmap(QPixmap::fromImage(picture));
        // The scene rectangle starts at 0,0 and has the size of the picture, so a scene coordinate
        // is also a pixel coordinate. The tests rely on this when they draw at a point and later
        // look up the same pixel in the file.
        measurementScene->setSceneRect(QRectF(QPointF(0, 0), picture.size()));
        imageView->setThisScene(measurementScene);
        imageWidth = picture.width();
        imageHeight = picture.height();
        // 1 stands for the still view and 0 for the live one, see showLive(). The mode, the scene
        // and the two sizes above have to agree, as a save relies on the window's state and not on
        // this call.
        viewMode = 1;
        currentScene = measurementScene;
    }

    // Builds the event by hand and sends it straight to the scene, so no real pointer or visible
    // window is needed. sendEvent() returns after the event was handled, which lets a test look at
    // the result at once. button is the one that changed, hence NoButton for a move, while buttons
    // are those still held down.
    void sendMouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setScreenPos(pos.toPoint());
        event.setButton(button);
        event.setButtons(buttons);
        QCoreApplication::sendEvent(measurementScene, &event);
    }
    // A line with the line tool; the next press accepts its sideways placement.
    void drawLine(QPointF from, QPointF to)
    {
        sceneData.activeTool = 4;
        sendMouse(QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
        // The move goes by way of the midpoint, so the tool sees a drag and not one jump to the
        // end.
        sendMouse(QEvent::GraphicsSceneMouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        sendMouse(QEvent::GraphicsSceneMouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, Qt::NoButton);
        // 40 pixels below the end point: a line to (500, 100) is accepted by a click at (500,
        // 140). Without this second click the line would still be waiting for its placement when
        // the next step of the test runs.
        const QPointF aside = to + QPointF(0, 40);
        sendMouse(QEvent::GraphicsSceneMousePress, aside, Qt::LeftButton, Qt::LeftButton);
        sendMouse(QEvent::GraphicsSceneMouseRelease, aside, Qt::LeftButton, Qt::NoButton);
    }

    // The calibration of a magnification entry, as choosing it sets it.
    void useCalibration(const QString &magnification, double perPixel, const QString &unitText)
    {
        // The index is looked up by the text of the menu action, so the tests do not depend on the
        // order of the entries. If no text matches, the index keeps its former value while
        // calibration and unit are set all the same.
        const QList<QAction *> actions = magnification_group->actions();
        for (int i = 0; i < actions.size(); ++i) {
            if (actions.at(i)->text() == magnification)
                sceneData.magnificationIndex = i;
        }
        // Length of one pixel in the given unit: with 0.01 and "mm", a line of 400 pixels measures
        // 4 mm.
        sceneData.calibration = perPixel;
        sceneData.unit = unitText;
        sceneData.calibrated = true;
    }

    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    // Needs both steps: the controller that answers for the case, and the flag that tells the
    // window a case is open. The examination is passed as a plain pointer to an object that
    // belongs to the test.
    void openCase(ExaminationController *examination)
    {
        setExaminationController(examination);
        capiCaseOpen = true;
    }
    void setGraticuleShown(bool shown) { graticuleShown = shown; }
    void setSaveFlag(bool set) { sceneData.saveFlag = set; }
    bool saveFlag() const { return sceneData.saveFlag; }
    QString pictureFormat() const { return snapImageFormat; }
    QTableWidget *table() const { return measurementTable; }
    VeridanMeasurementsHandler *stillScene() const { return measurementScene; }
    VeridanViewHandler *stillView() const { return imageView; }
    PicturesWidget *strip() const { return pictureStrip; }
    const MeasurementSettings &settings() const { return sceneData; }
    QString magnificationName() { return currentMagName; }
    void restoreCalibration(const QImage &image, const QString &path) { setImageCalibration(image, path); }
    // Changes the mode alone. No frame is delivered, which is the state that
    // noLiveFrameWritesNothing() needs.
    void showLive() { viewMode = 0; }
};

// The three window signals that hand a finished picture to the main window.
class PictureEmitters : public QObject
{
    Q_OBJECT

signals:
    // The signals are called by name through invokeMethod(), so the compiler does not notice a
    // renaming. The names in handedOverPicturesCarryNoKeys_data() have to change along with them.
    void saveImage(QImage picture);          // "Compare Image"
    void saveOverlay(QImage picture);        // "Interval Display"
    void saveDXFOverlayImage(QImage picture); // "DXF Edit and Overlay"
};

using Saver = std::function<void(SaverWindow *)>;

// Plays counted in plays.
std::unique_ptr<SaverWindow> startWindow(const QString &workFolder, int *plays = nullptr)
{
    // Stands in when the caller does not count. It is static because the shutter goes on using the
    // pointer after this function has returned.
    static int ignored = 0;
    auto window = std::make_unique<SaverWindow>();
    window->setShutterSound(std::make_unique<TestSupport::CountingShutter>(plays ? plays : &ignored));
    window->readSettings();
    window->initializeVeridanSoftware();
    // Set last, so that a folder taken from the settings during start-up cannot replace the
    // temporary one and no test writes into a real picture folder.
    window->setWorkFolder(workFolder);
    return window;
}

// With three equal channels the gray can be mistaken neither for the red of a line, see redNear(),
// nor for the black of an uncovered area.
QImage grayPicture(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(QColor(128, 128, 128));
    return picture;
}

// Lists every regular file, not just pictures, so a leftover of another kind makes the comparisons
// fail too. The names come sorted, and a folder that does not exist gives an empty list.
QStringList picturesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Looks for the notice among the items of the scene and accepts text around it.
bool showsImageSaved(QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (text && text->toPlainText().contains(QStringLiteral("Image Saved!")))
            return true;
    }
    return false;
}

// A red pixel within a pixel of point: a thin line may fall between two rows, and the
// JPEG writer halves its colour resolution.
bool redNear(const QImage &picture, QPoint point)
{
    // Checks the nine pixels around the point. The point should lie at least one pixel inside the
    // picture, as pixelColor() warns about positions outside it.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor colour = picture.pixelColor(point + QPoint(dx, dy));
            // The margin of 80 accepts a line blended with its background: half red, half gray is
            // about (191, 64, 64), and 191 exceeds 144. Plain gray (128, 128, 128) fails, as 128
            // does not exceed 208.
            if (colour.red() > colour.green() + 80 && colour.red() > colour.blue() + 80)
                return true;
        }
    }
    return false;
}

// Runs action while every message box that opens is closed at once; returns their texts.
QStringList closingBoxes(const std::function<void()> &action)
{
    QStringList texts;
    // Declared after texts and so destroyed before it, which keeps the reference held by the
    // lambda valid for as long as the timer can fire.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&texts] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // A box that was closed but not yet deleted is still among all widgets. The check
            // keeps it from being recorded again at the next tick.
            if (box && !box->isHidden()) {
                texts << box->text();
                // Ends the event loop of the box with Ok as the answer, so that the blocked action
                // can go on.
                box->done(QMessageBox::Ok);
            }
        }
    });
    // Has to start before the action. A modal box blocks the action but runs an event loop of its
    // own, and the timer fires inside that loop. If no box opens, the action simply returns and
    // the list stays empty.
    closer.start(20);
    action();
    return texts;
}

} // namespace

// Lets a Saver be stored in a QVariant, which addColumn() and QFETCH need. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Saver)

class SaveMeasuredTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void twoLinesAreWrittenAndReadBack();
    void graticuleSitsTopLeftAtItsOwnSize();
    void uncoveredAreaIsBlack_data();
    void uncoveredAreaIsBlack();
    void givenFormatLeavesTheSettingAlone();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void handedOverPicturesCarryNoKeys_data();
    void handedOverPicturesCarryNoKeys();
    void stackedResultCarriesNoTable();
    void caseSaveIsRegisteredWithItsSummary_data();
    void caseSaveIsRegisteredWithItsSummary();
    void sameClockTwiceGivesTwoFiles();
    void signedExaminationWritesNothing_data();
    void signedExaminationWritesNothing();
    void noLiveFrameWritesNothing_data();
    void noLiveFrameWritesNothing();

private:
    // Ends with a slash, since the file names are appended directly.
    QString workFolder() const { return work->path() + QLatin1Char('/'); }
    // Replaced by init() before each test function and each data row. Replacing it deletes the
    // previous folder with its files.
    std::unique_ptr<QTemporaryDir> work;
};

void SaveMeasuredTest::initTestCase()
{
    installFontSubstitutions();
}

void SaveMeasuredTest::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    // The setting outlives a window, and noLiveFrameWritesNothing() stores it. Left in place, it
    // would suppress the warning that a later row or a later run expects to see.
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->remove(QStringLiteral("Hide Warning Message"));
}

// Follows two lines all the way: drawn with the mouse, saved into a picture, read back as keys and
// pixels, and then restored in a second window.
void SaveMeasuredTest::twoLinesAreWrittenAndReadBack()
{
    auto window = startWindow(workFolder());
    window->showStill(grayPicture(QSize(800, 600)));
    // At 0.01 mm per pixel the first line, 400 pixels long, has to come out as 4 mm and the
    // second, 200 pixels long, as 2 mm.
    window->useCalibration(QStringLiteral("Predefined 100x"), 0.01, QStringLiteral("mm"));
    window->drawLine(QPointF(100, 100), QPointF(500, 100));
    window->drawLine(QPointF(100, 300), QPointF(100, 500));
    QCOMPARE(window->table()->rowCount(), 2);
    // Cleared after drawing, so that the flag found set below can come from the save alone.
    window->setSaveFlag(false);

    window->saveImageClicked();

    const QStringList files = picturesIn(workFolder());
    QCOMPARE(files.size(), 1);
    // The nine digits after T are hours, minutes, seconds and milliseconds, as in T142233017. The
    // pattern leaves no room for a counter, because the folder was empty before.
    QVERIFY2(QRegularExpression(QStringLiteral("^Name_\\d{4}-\\d\\d-\\d\\d-T\\d{9}_measured\\.jpg$"))
                 .match(files.first()).hasMatch(), qPrintable(files.first()));
    QVERIFY(window->saveFlag());
    QVERIFY(showsImageSaved(window->stillScene()));

    const QString path = workFolder() + files.first();
    PictureMetadataBlock::Entries entries;
    const QImage saved = PictureMetadataBlock::loadPicture(path, entries);
    QCOMPARE(saved.size(), QSize(800, 600));
    QCOMPARE(entries.value("SaveFlag"), QStringLiteral("1"));
    QCOMPARE(entries.value("Format"), QStringLiteral("800x600"));
    QCOMPARE(entries.value("Magnification"), QStringLiteral("Predefined 100x"));
    QCOMPARE(entries.value("Unit"), QStringLiteral("mm"));
    QCOMPARE(entries.value("rowCount"), QStringLiteral("2"));
    QCOMPARE(entries.value("columnCount"), QStringLiteral("4"));
    // In the table, column 0 holds the name of the measurement, column 2 its value and column 3
    // the unit. Rows and columns count from 0.
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 0)), QStringLiteral("L1"));
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(1, 0)), QStringLiteral("L2"));
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 3)), QStringLiteral("mm"));
    // Compared as a number, so the test does not depend on how many decimals the table shows.
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 2)).toDouble(), 4.0);
    // A copy to look at after the run. Its result is not checked, so a failure here does not fail
    // the test.
    saved.save(TestSupport::outputFolder() + "/save_measured_two_lines.png");
    // The lines are in the pixels, not only in the table.
    QVERIFY(redNear(saved, QPoint(200, 100)));
    QVERIFY(redNear(saved, QPoint(100, 450)));
    // Counter-check at a point away from both lines. Without it, a picture that came out red all
    // over would pass.
    QVERIFY(!redNear(saved, QPoint(300, 400)));

    // Another window takes table and calibration back from the file.
    auto reader = startWindow(workFolder());
    QCOMPARE(reader->testReadBytesArraysToTable(entries), 2);
    QCOMPARE(reader->table()->item(1, 0)->text(), QStringLiteral("L2"));
    QCOMPARE(reader->table()->item(1, 2)->text().toDouble(), 2.0);
    // This window was given no calibration by the test, so the 0.01 and "mm" compared below have
    // to come from the file.
    reader->restoreCalibration(QImage(path), path);
    QCOMPARE(reader->settings().calibration, 0.01);
    QCOMPARE(reader->settings().unit, QStringLiteral("mm"));
}

void SaveMeasuredTest::graticuleSitsTopLeftAtItsOwnSize()
{
    QImage crosshair(200, 200, QImage::Format_ARGB32);
    crosshair.fill(Qt::transparent);
    {
        // The block ends the painter before the picture is saved, so all drawing is finished by
        // then.
        QPainter painter(&crosshair);
        // Two opaque bars, 4 pixels wide, over columns and rows 98 to 101. Everything else stays
        // transparent.
        painter.fillRect(98, 0, 4, 200, Qt::blue);
        painter.fillRect(0, 98, 200, 4, Qt::blue);
    }
    const QString graticule = work->filePath("crosshair.png");
    QVERIFY(crosshair.save(graticule));
    VeridanCustom::setSettingValue(QStringLiteral("Graticule"), QStringLiteral("path"), graticule);

    auto window = startWindow(workFolder());
    window->showStill(grayPicture(QSize(640, 480)));
    window->setGraticuleShown(true);
    // The name is given without its extension, which the second argument adds. PNG loses nothing,
    // so the colours below can be compared exactly.
    QVERIFY(window->saveImageWithMeasurements(workFolder() + "graticule", ".png", false));

    const QImage saved(workFolder() + "graticule.png");
    QCOMPARE(saved.size(), QSize(640, 480));
    // The points lie on the upright bar, on the level bar and in the last row of the 200 pixel
    // graticule. Stretched to 640x480, the upright bar would have moved to about column 320 and
    // the first check would fail.
    QCOMPARE(saved.pixelColor(100, 10), QColor(Qt::blue));
    QCOMPARE(saved.pixelColor(10, 100), QColor(Qt::blue));
    QCOMPARE(saved.pixelColor(100, 199), QColor(Qt::blue));
    QCOMPARE(saved.pixelColor(100, 205), QColor(128, 128, 128)); // not stretched
    QCOMPARE(saved.pixelColor(50, 50), QColor(128, 128, 128));   // clear parts stay clear
}

void SaveMeasuredTest::uncoveredAreaIsBlack_data()
{
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<QPoint>("uncovered");
    // The second column is a point that the scene does not cover: the middle of the picture for
    // the empty scene, and a point beyond 320x240 for the smaller one.
    QTest::newRow("empty scene of zero size") << QRectF(0, 0, 0, 0) << QPoint(320, 240);
    QTest::newRow("scene of a smaller picture") << QRectF(0, 0, 320, 240) << QPoint(500, 400);
}

void SaveMeasuredTest::uncoveredAreaIsBlack()
{
    QFETCH(QRectF, sceneRect);
    QFETCH(QPoint, uncovered);
    auto window = startWindow(workFolder());
    window->showStill(grayPicture(QSize(640, 480)));
    // Only the row of zero size loses its picture. In the other row the 640x480 picture stays in
    // the scene, so the black there has to come from the smaller scene rectangle.
    if (sceneRect.isEmpty())
        window->stillScene()->clear();
    window->stillScene()->setSceneRect(sceneRect);
    // A view can hold a scene rectangle of its own, which then no longer follows that of the
    // scene. Both are set so that they agree.
    window->stillView()->setSceneRect(sceneRect);

    QVERIFY(window->saveImageWithMeasurements(workFolder() + "uncovered", ".png", false));
    const QImage saved(workFolder() + "uncovered.png");
    // The file keeps the size of the shown picture, even where the scene covers less of it or
    // nothing.
    QCOMPARE(saved.size(), QSize(640, 480));
    QCOMPARE(saved.pixelColor(uncovered), QColor(Qt::black));
}

void SaveMeasuredTest::givenFormatLeavesTheSettingAlone()
{
    auto window = startWindow(workFolder());
    window->showStill(grayPicture(QSize(320, 240)));
    QVERIFY(window->saveImageWithMeasurements(workFolder() + "copy", ".png", false));

    QImageReader reader(workFolder() + "copy.png");
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.text("SaveFlag"), QStringLiteral("1"));
    // Asks both the window and the stored setting, as a format passed for one save could leak into
    // either.
    QCOMPARE(window->pictureFormat(), QStringLiteral(".jpg"));
    QCOMPARE(readSettingValue(QString(), QStringLiteral("snapImageFormat")), QStringLiteral(".jpg"));
}

void SaveMeasuredTest::failedWriteChangesNothing_data()
{
    QTest::addColumn<Saver>("save");
    QTest::addColumn<bool>("inCase");
    const QImage picture = grayPicture(QSize(320, 240));
    const Saver measured = [](SaverWindow *w) { w->saveImageClicked(); };
    // The picture is captured by value, because the lambda runs after this function has returned.
    // Copying a QImage shares its pixels and costs little.
    const Saver overlay = [picture](SaverWindow *w) { w->saveOverlayImage(picture); };
    const Saver stacked = [picture](SaverWindow *w) { w->resultImageStacking(picture); };
    QTest::newRow("with measurements") << measured << false;
    QTest::newRow("with measurements, in a case") << measured << true;
    QTest::newRow("overlay picture") << overlay << false;
    QTest::newRow("overlay picture, in a case") << overlay << true;
    QTest::newRow("stacked result") << stacked << false;
    QTest::newRow("stacked result, in a case") << stacked << true;
}

void SaveMeasuredTest::failedWriteChangesNothing()
{
    QFETCH(Saver, save);
    QFETCH(bool, inCase);
    // A folder under a regular file cannot be created or written, not even by root.
    QFile blocker(work->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path leads through the regular file "blocker", so creating the folder fails as well as
    // writing into it. It serves as work folder and as examination folder, so the save fails with
    // and without a case.
    const QString unwritable = work->filePath("blocker/pictures/");
    int plays = 0;
    auto window = startWindow(unwritable, &plays);
    FakeExamination examination;
    examination.folder = unwritable;
    if (inCase)
        window->openCase(&examination);
    window->showStill(grayPicture(QSize(320, 240)));
    // A measurement is present, so the save has something to write and fails because of the folder
    // alone.
    window->drawLine(QPointF(10, 10), QPointF(200, 10));
    // Set up before the save, so that a picture wrongly handed to the stacking panel would show up
    // in its list below.
    window->strip()->initFocusStacking();
    window->setSaveFlag(false);

    save(window.get());

    // From here on, each effect of a successful save is checked for its absence: sound, flag,
    // notice, registration, dropped thumbnail and entry in the stacking panel.
    QCOMPARE(plays, 0);
    QVERIFY(!window->saveFlag());
    QVERIFY(!showsImageSaved(window->stillScene()));
    QVERIFY(examination.saved.isEmpty());
    QVERIFY(examination.thumbnailsDropped.isEmpty());
    QVERIFY(window->strip()->focusStackingPanel()->images().isEmpty());
    // No partly written file may be left behind either. The blocker itself is the single file
    // expected.
    QCOMPARE(picturesIn(workFolder()), QStringList{"blocker"});
}

void SaveMeasuredTest::handedOverPicturesCarryNoKeys_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("inCase");
    QTest::newRow("compare") << QStringLiteral("saveImage") << false;
    QTest::newRow("overlay") << QStringLiteral("saveOverlay") << false;
    QTest::newRow("DXF") << QStringLiteral("saveDXFOverlayImage") << false;
    QTest::newRow("overlay, in a case") << QStringLiteral("saveOverlay") << true;
}

void SaveMeasuredTest::handedOverPicturesCarryNoKeys()
{
    QFETCH(QString, signal);
    QFETCH(bool, inCase);
    // Created for the rows without a case too, where it has to stay empty.
    QTemporaryDir examinationDir;
    FakeExamination examination;
    examination.folder = examinationDir.path() + QLatin1Char('/');
    int plays = 0;
    auto window = startWindow(workFolder(), &plays);
    if (inCase)
        window->openCase(&examination);
    window->showStill(grayPicture(QSize(320, 240)));
    window->drawLine(QPointF(10, 10), QPointF(200, 10));
    window->setSaveFlag(false);
    PictureEmitters emitters;
    // All three signals lead to the same slot. Sender and window live in one thread, so the
    // connection is direct and the file is written before the emitting call returns.
    connect(&emitters, &PictureEmitters::saveImage, window.get(), &SaverWindow::saveOverlayImage);
    connect(&emitters, &PictureEmitters::saveOverlay, window.get(), &SaverWindow::saveOverlayImage);
    connect(&emitters, &PictureEmitters::saveDXFOverlayImage, window.get(), &SaverWindow::saveOverlayImage);

    // Differs from the still view in size and colour, 400x300 blue against 320x240 gray, so the
    // file shows which of the two was saved.
    QImage picture(400, 300, QImage::Format_RGB888);
    picture.fill(QColor(0, 0, 255));
    QVERIFY(QMetaObject::invokeMethod(&emitters, signal.toLatin1().constData(), Q_ARG(QImage, picture)));

    const QString folder = inCase ? examination.folder : workFolder();
    // Looks at the folder that should not be used in this row: the work folder in a case, the
    // examination folder otherwise.
    QCOMPARE(picturesIn(inCase ? workFolder() : examination.folder), QStringList());
    const QStringList files = picturesIn(folder);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().endsWith(QStringLiteral("_measured.jpg")), qPrintable(files.first()));
    if (inCase)
        QVERIFY2(files.first().startsWith(QStringLiteral("Doe John 1 ")), qPrintable(files.first()));
    PictureMetadataBlock::Entries entries;
    const QImage saved = PictureMetadataBlock::loadPicture(folder + files.first(), entries);
    QCOMPARE(saved.size(), QSize(400, 300));
    // JPEG does not keep colours exactly, so blue may be off by up to 7.
    QVERIFY(qAbs(saved.pixelColor(200, 150).blue() - 255) < 8);
    // The view holds a measured line at this moment. None of its keys may end up in a picture that
    // came from another window.
    QVERIFY2(entries.isEmpty(), qPrintable(QStringList(entries.keys()).join(',')));
    QCOMPARE(plays, 1);
    // The sound plays, but the flag stays clear and no notice appears, since the measurements in
    // the view are still unsaved. A stacked result differs here, see
    // stackedResultCarriesNoTable().
    QVERIFY(!window->saveFlag());
    QVERIFY(!showsImageSaved(window->stillScene()));
    // Holds for the row in a case as well: the picture goes into the examination folder but is not
    // registered.
    QVERIFY(examination.saved.isEmpty());
}

void SaveMeasuredTest::stackedResultCarriesNoTable()
{
    int plays = 0;
    auto window = startWindow(workFolder(), &plays);
    window->showStill(grayPicture(QSize(320, 240)));
    // Puts a row into the measurement table. Otherwise the missing table keys below would prove
    // nothing.
    window->drawLine(QPointF(10, 10), QPointF(200, 10));
    window->strip()->initFocusStacking();
    window->setSaveFlag(false);

    QImage result(640, 480, QImage::Format_RGB888);
    result.fill(QColor(0, 200, 0));
    window->resultImageStacking(result);

    const QStringList files = picturesIn(workFolder());
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().endsWith(QStringLiteral("_measured.jpg")));
    PictureMetadataBlock::Entries entries;
    const QImage saved = PictureMetadataBlock::loadPicture(workFolder() + files.first(), entries);
    QCOMPARE(saved.size(), QSize(640, 480));
    QCOMPARE(entries.value("SaveFlag"), QStringLiteral("1"));
    // The size of the result, not that of the 320x240 picture in the view.
    QCOMPARE(entries.value("Format"), QStringLiteral("640x480"));
    QVERIFY(entries.contains("Magnification"));
    QVERIFY(entries.contains("Calibration"));
    // Calibration keys belong to the result, but the table describes lines drawn on another
    // picture and has to stay out.
    QVERIFY(!entries.contains("rowCount"));
    QVERIFY(!entries.contains(PictureMetadataBlock::cellKey(0, 0)));
    QCOMPARE(plays, 1);
    QVERIFY(window->saveFlag());
    QVERIFY(showsImageSaved(window->stillScene()));
    // The panel receives the full path of the written file, once.
    QCOMPARE(window->strip()->focusStackingPanel()->images(), QStringList{workFolder() + files.first()});
}

void SaveMeasuredTest::caseSaveIsRegisteredWithItsSummary_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("new file") << false;
    QTest::newRow("replacing a registered file") << true;
}

// Both ways of saving have to end in the same file and the same single registration, so the checks
// after the branch are shared.
void SaveMeasuredTest::caseSaveIsRegisteredWithItsSummary()
{
    QFETCH(bool, replace);
    QTemporaryDir examinationDir;
    FakeExamination examination;
    examination.folder = examinationDir.path() + QLatin1Char('/');
    int plays = 0;
    auto window = startWindow(workFolder(), &plays);
    window->openCase(&examination);
    // A fixed clock makes the file name predictable. The 17 milliseconds do not appear in the name
    // used in a case, which ends at the seconds.
    window->setCaptureClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 22, 33, 17)); });
    window->showStill(grayPicture(QSize(320, 240)));
    window->drawLine(QPointF(10, 10), QPointF(200, 10));

    const QString expected = QStringLiteral("Doe John 1 05-03-2024 14.22.33_measured.jpg");
    const QString path = examination.folder + expected;
    if (replace) {
        // An empty format stands for the one in the settings, which gives the .jpg expected below.
        QVERIFY(window->saveImageWithMeasurements(examination.folder + "Doe John 1 05-03-2024 14.22.33_measured",
                                                  QString(), true));
    } else {
        window->saveImageClicked();
        QCOMPARE(plays, 1);
    }

    QCOMPARE(picturesIn(examination.folder), QStringList{expected});
    QCOMPARE(picturesIn(workFolder()), QStringList());
    // The closing 1 is updateSummary, so the save also asks for the summary to be brought up to
    // date.
    QCOMPARE(examination.saved, QStringList{expected + "|" + path + "|1"});
    QCOMPARE(examination.thumbnailsDropped, QStringList{path});
    // Reads the key from the file by Qt's own reader, independent of
    // PictureMetadataBlock::loadPicture().
    QVERIFY(QImageReader(path).text(PictureMetadataBlock::cellKey(0, 0)) == QStringLiteral("L1"));
}

void SaveMeasuredTest::sameClockTwiceGivesTwoFiles()
{
    auto window = startWindow(workFolder());
    window->setCaptureClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 22, 33, 17)); });
    window->showStill(grayPicture(QSize(320, 240)));
    window->saveImageClicked();
    window->saveImageClicked();
    // The second save must not overwrite the first, so its name gets _2 ahead of _measured. It is
    // listed first because the names are sorted and "2" comes before "m".
    QCOMPARE(picturesIn(workFolder()), (QStringList{"Name_2024-03-05-T142233017_2_measured.jpg",
                                                    "Name_2024-03-05-T142233017_measured.jpg"}));
}

void SaveMeasuredTest::signedExaminationWritesNothing_data()
{
    QTest::addColumn<Saver>("save");
    const QImage picture = grayPicture(QSize(320, 240));
    // The explicit Saver is needed: a bare lambda has a type of its own, which does not match the
    // type of the column.
    QTest::newRow("with measurements") << Saver([](SaverWindow *w) { w->saveImageClicked(); });
    QTest::newRow("overlay picture") << Saver([picture](SaverWindow *w) { w->saveOverlayImage(picture); });
    QTest::newRow("stacked result") << Saver([picture](SaverWindow *w) { w->resultImageStacking(picture); });
}

void SaveMeasuredTest::signedExaminationWritesNothing()
{
    QFETCH(Saver, save);
    QTemporaryDir examinationDir;
    FakeExamination examination;
    examination.folder = examinationDir.path() + QLatin1Char('/');
    examination.signedExamination = true;
    int plays = 0;
    auto window = startWindow(workFolder(), &plays);
    window->openCase(&examination);
    window->showStill(grayPicture(QSize(320, 240)));
    window->setSaveFlag(false);

    // The message box blocks the save until it is answered, so the call has to run inside
    // closingBoxes().
    const QStringList shown = closingBoxes([&] { save(window.get()); });

    // Exactly one box with this text. A second message would make the list longer and fail the
    // test.
    QCOMPARE(shown, QStringList{"Current examination is signed, therefore it cannot be changed!"});
    QCOMPARE(picturesIn(examination.folder), QStringList());
    QCOMPARE(plays, 0);
    QVERIFY(!window->saveFlag());
    QVERIFY(examination.saved.isEmpty());
}

void SaveMeasuredTest::noLiveFrameWritesNothing_data()
{
    QTest::addColumn<bool>("hideWarnings");
    QTest::newRow("warning shown") << false;
    QTest::newRow("\"Hide Warning Message\" set") << true;
}

void SaveMeasuredTest::noLiveFrameWritesNothing()
{
    QFETCH(bool, hideWarnings);
    // Stored before the window starts, so that the window reads it with its settings. The
    // temporary QSettings object is destroyed at the end of the statement, which writes the value
    // out.
    if (hideWarnings)
        std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue(QStringLiteral("Hide Warning Message"), true);
    int plays = 0;
    auto window = startWindow(workFolder(), &plays);
    window->showLive();
    window->setSaveFlag(false);

    const QStringList shown = closingBoxes([&] { window->saveImageClicked(); });

    // Hiding the warning changes the message alone. In both rows no file, no sound and no set flag
    // may result.
    QCOMPARE(shown, hideWarnings ? QStringList() : QStringList{"There is no live image to capture!"});
    QVERIFY(picturesIn(workFolder()).isEmpty());
    QCOMPARE(plays, 0);
    QVERIFY(!window->saveFlag());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(SaveMeasuredTest)
#include "tst_savemeasured.moc"
