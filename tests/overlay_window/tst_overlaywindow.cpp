// The "Interval Display" window driven as a user would: pictures chosen and handed over,
// flicker, alignment, saving, live overlay with frames handed in, full screen and closing.
#include "App/VeridanCustom.h"
#include "Compare/OverlayComparisonFrame.h"
#include "Compare/OverlayComparisonWidget.h"
#include "ImagingFixtures.h"
#include "Imaging/ImageEditing.h"
#include "ModalDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

using TestSupport::onModal;

namespace {

// Plays a user's session against the overlay window and checks the pictures, timers, buttons and
// signals that result. Pictures enter through changeScene, either as an image or from the path set
// just before with setFilePath; live frames enter as bare RGB bytes through the updateScene
// signal, with their size set separately. Direct results are compared at once, and those that come
// through the event loop are waited for. The helpers make the pictures, and a ProbeWindow subclass
// turns failure boxes into a list of texts.
QImage uniform(int width, int height, QRgb colour = qRgb(120, 120, 120))
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A seeded texture and the same texture shifted by (30, 20) and turned by 5 degrees.
QImage texture()
{
    static const QImage picture =
        ImageEditing::Mat2QImage(ImagingFixtures::alignmentTexture(cv::Size(800, 600), 17));
    return picture;
}

QImage shiftedAndTurned()
{
    // Size and second argument must match those in texture(); otherwise the pair shows different
    // content and cannot be aligned.
    const cv::Mat reference = ImagingFixtures::alignmentTexture(cv::Size(800, 600), 17);
    const cv::Mat moved = ImagingFixtures::warped(
        reference, ImagingFixtures::similarityAboutCentre(reference.size(), 5.0, 1.0, cv::Point2d(30, 20)));
    return ImageEditing::Mat2QImage(moved);
}

// Mean absolute difference of the grey values inside the central half of both pictures.
double centralDifference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_Grayscale8);
    // One byte per pixel lets x index the scan line directly, and scaling to the first picture's
    // size keeps every index inside the second.
    const QImage second = b.convertToFormat(QImage::Format_Grayscale8).scaled(first.size());
    double sum = 0;
    int count = 0;
    // For 800x600 this covers rows 150 to 449 and columns 200 to 599. The outer part is left out
    // because a shifted and turned picture has no matching content near some edges. Both sides
    // need at least 2 pixels, or the range is empty and count stays 0.
    for (int y = first.height() / 4; y < first.height() * 3 / 4; ++y) {
        for (int x = first.width() / 4; x < first.width() * 3 / 4; ++x) {
            sum += std::abs(int(first.constScanLine(y)[x]) - int(second.constScanLine(y)[x]));
            ++count;
        }
    }
    return sum / count;
}

QString outputFolder()
{
    // An unset variable gives an empty string, which the caller takes as a request to write
    // nothing.
    const QString folder = qEnvironmentVariable("VERIDAN_TEST_OUTPUT");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// The window with its message boxes recorded instead of shown.
class ProbeWindow : public OverlayComparisonWidget
{
public:
    QStringList alignmentMessages;

protected:
    // A modal box would hold the test in its own event loop until someone closed it. Texts add up
    // over a test, so a test that expects a second failure clears the list first.
    void showAlignmentFailure(const QString &text) override { alignmentMessages << text; }
};

// An RGB888 frame of one colour, in the grabber's layout.
std::vector<uchar> solidFrame(int width, int height, QRgb colour)
{
    // Three bytes per pixel and no padding between rows: 320x240 takes 230400 bytes. The casts
    // come before the multiplication, so the product is formed in size_t.
    std::vector<uchar> bytes(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        bytes[i] = uchar(qRed(colour));
        bytes[i + 1] = uchar(qGreen(colour));
        bytes[i + 2] = uchar(qBlue(colour));
    }
    return bytes;
}

QRgb centreOf(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    // The mask drops the alpha byte, and expected colours are masked likewise because qRgb sets
    // alpha to 0xff. In a one-colour picture the centre stands for the whole and lies away from
    // scaled edges.
    return image.pixel(image.width() / 2, image.height() / 2) & 0xffffff;
}

} // namespace

class OverlayWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoChosenFilesMakeTheSecondTheReference();
    void threeChosenFilesLoadNothing();
    void threePicturesInARow();
    void overlayFitsInsideTheReference_data();
    void overlayFitsInsideTheReference();
    void unreadableFileChangesNothing();
    void flickerAlternatesTheOverlay();
    void intervalSliderWhileFlickering();
    void alignsAShiftedTurnedPair();
    void alignmentFailures();
    void savesTheReferenceWithANotice();
    void liveOverlay();
    void pictureBeforeTheFirstFrame();
    void stopLiveKeepsTheOverlay();
    void resetViewClearsEverything();
    void frameSizesOutsideTheLimitsCopyNothing_data();
    void frameSizesOutsideTheLimitsCopyNothing();
    void escapeLeavesFullScreen();
    void closingStopsLiveAndFlicker();
    void rendersTheWindow();

private:
    QString writePicture(const QString &name, const QImage &picture);
    ProbeWindow *makeWindow();

    // Declared before the window, so that even without cleanup the window is destroyed first and
    // its files outlive it.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ProbeWindow> window;
};

void OverlayWindowTest::initTestCase()
{
    // Qt by default quits when the last visible window closes, which these tests bring about
    // often; later waits still need a running event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    qputenv("VERIDAN_NO_NATIVE_DIALOGS", "1");
}

void OverlayWindowTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void OverlayWindowTest::cleanup()
{
    window.reset();
    folder.reset();
}

QString OverlayWindowTest::writePicture(const QString &name, const QImage &picture)
{
    // The suffix in name chooses the file format. An empty result means the picture was not saved.
    const QString path = folder->filePath(name);
    if (!picture.save(path))
        return QString();
    return path;
}

ProbeWindow *OverlayWindowTest::makeWindow()
{
    // The member owns the window; the returned pointer only tells the caller whether it came up in
    // time, hence the QVERIFY around each call. Waiting for exposure matters to tests that read
    // visibility or send keys.
    window = std::make_unique<ProbeWindow>();
    window->resize(1000, 700);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window.get();
}

void OverlayWindowTest::twoChosenFilesMakeTheSecondTheReference()
{
    const QString red = writePicture("red.png", uniform(400, 300, qRgb(220, 0, 0)));
    const QString green = writePicture("green.png", uniform(400, 300, qRgb(0, 220, 0)));
    QVERIFY(makeWindow());
    QString caption;
    QStringList filters;
    // Registered before selectOverlayImages, because that call does not return until the modal
    // dialog is closed. The handler copies the caption and filters while the dialog is still
    // there.
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        caption = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialog->setDirectory(folder->path());
        // Typed in name order: the dialog gives its files in the typed order, or sorted by
        // name once its folder listing arrives, and both must be the same here.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText("\"green.png\" \"red.png\"");
        TestSupport::acceptDialog(dialog);
    });
    window->selectOverlayImages();

    QCOMPARE(caption, QStringLiteral("Open Images"));
    QCOMPARE(filters, QStringList{"All Files (*.jpg *.png)"});
    QCOMPARE(window->pictureCount(), 2);
    // The reference is red.png, the second name given, and green.png becomes the overlay. Pictures
    // handed over one at a time go the other way round, with the first as reference.
    QCOMPARE(centreOf(window->referencePicture()), qRgb(220, 0, 0) & 0xffffff);
    QCOMPARE(centreOf(window->overlayPicture()), qRgb(0, 220, 0) & 0xffffff);
    QCOMPARE(window->comparisonFrame()->overlayOpacity()->opacity(), 0.5);
    QVERIFY(window->alignButton()->isEnabled());
}

void OverlayWindowTest::threeChosenFilesLoadNothing()
{
    for (const char *name : {"a.png", "b.png", "c.png"})
        QVERIFY(!writePicture(name, uniform(100, 100)).isEmpty());
    QVERIFY(makeWindow());
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->setDirectory(folder->path());
        // fileNameEdit is a child of Qt's own file dialog; a platform dialog has none, and
        // findChild would return null. Quoted names separated by spaces select several files.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText("\"a.png\" \"b.png\" \"c.png\"");
        TestSupport::acceptDialog(dialog);
    });
    window->selectOverlayImages();
    QCOMPARE(window->pictureCount(), 0);
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // The folder is remembered although the three files were refused.
    QCOMPARE(store->value("VeridanMainWindow/folder").toString(), QDir(folder->path()).absolutePath());
}

void OverlayWindowTest::threePicturesInARow()
{
    QVERIFY(makeWindow());
    window->changeScene(uniform(400, 300, qRgb(200, 0, 0)));
    QCOMPARE(window->pictureCount(), 1);
    QVERIFY(!window->alignButton()->isEnabled());
    window->changeScene(uniform(400, 300, qRgb(0, 200, 0)));
    // With both places taken, a further picture replaces the overlay; the reference and the count
    // of 2 stay.
    window->changeScene(uniform(400, 300, qRgb(0, 0, 200)));
    QCOMPARE(window->pictureCount(), 2);
    QCOMPARE(centreOf(window->referencePicture()), qRgb(200, 0, 0) & 0xffffff);
    QCOMPARE(centreOf(window->overlayPicture()), qRgb(0, 0, 200) & 0xffffff);
    QCOMPARE(centreOf(window->comparisonFrame()->overlay()->pixmap()), qRgb(0, 0, 200) & 0xffffff);
}

void OverlayWindowTest::overlayFitsInsideTheReference_data()
{
    QTest::addColumn<QSize>("overlay");
    QTest::addColumn<QSize>("expected");
    // 800/1200 is the smaller factor, and 400 * 800/1200 = 266.7 rounds to 267.
    QTest::newRow("wide, larger") << QSize(1200, 400) << QSize(800, 267);
    QTest::newRow("square, smaller") << QSize(400, 400) << QSize(600, 600);
    QTest::newRow("same") << QSize(800, 600) << QSize(800, 600);
}

void OverlayWindowTest::overlayFitsInsideTheReference()
{
    QFETCH(QSize, overlay);
    QFETCH(QSize, expected);
    QVERIFY(makeWindow());
    window->changeScene(uniform(800, 600));
    window->changeScene(uniform(overlay.width(), overlay.height(), qRgb(9, 9, 9)));
    QCOMPARE(window->overlayPicture().size(), expected);
    QCOMPARE(window->referencePicture().size(), QSize(800, 600));
}

void OverlayWindowTest::unreadableFileChangesNothing()
{
    QVERIFY(makeWindow());
    window->changeScene(uniform(300, 200, qRgb(1, 2, 3)));
    // Under a .png name the text gets past a check of the suffix and fails only on decoding.
    QFile text(folder->filePath("notes.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    window->setFilePath(text.fileName());
    window->changeScene();
    QCOMPARE(window->pictureCount(), 1);
    QCOMPARE(centreOf(window->referencePicture()), qRgb(1, 2, 3) & 0xffffff);
}

void OverlayWindowTest::flickerAlternatesTheOverlay()
{
    QVERIFY(makeWindow());
    QCOMPARE(window->intervalSlider()->value(), 300);
    QCOMPARE(window->intervalLabel()->text(), QStringLiteral("300ms"));
    window->changeScene(uniform(400, 300, qRgb(200, 0, 0)));
    window->changeScene(uniform(400, 300, qRgb(0, 200, 0)));

    QList<double> opacities;
    // Samples the opacity at each tick instead of at fixed times, so a slow machine cannot miss a
    // change.
    connect(window->flickerTimer(), &QTimer::timeout, this,
            [&] { opacities << window->comparisonFrame()->overlayOpacity()->opacity(); });
    QToolButton *flickerButton = window->comparisonFrame()->overlayDisplayButton;
    window->clickedFlickering(true);
    QVERIFY(flickerButton->isChecked());
    QCOMPARE(window->flickerTimer()->interval(), 300);
    QTRY_VERIFY_WITH_TIMEOUT(opacities.size() >= 3, 10000);
    // The first tick shows the overlay in full and the next hides it, 300 ms apart.
    QCOMPARE(opacities.mid(0, 3), (QList<double>{1.0, 0.0, 1.0}));

    window->clickedFlickering(false);
    QVERIFY(!window->isFlickering());
    QVERIFY(!flickerButton->isChecked());
    // Stopping can fall in either phase, at 1.0 or 0.0, and must bring back the half opacity both
    // times.
    QCOMPARE(window->opacitySlider()->value(), 50);
    QCOMPARE(window->comparisonFrame()->overlayOpacity()->opacity(), 0.5);
}

void OverlayWindowTest::intervalSliderWhileFlickering()
{
    QVERIFY(makeWindow());
    window->clickedFlickering(true);
    // setValue emits valueChanged as a drag would. The running timer must take the new interval
    // and keep going.
    window->intervalSlider()->setValue(700);
    QVERIFY(window->isFlickering());
    QCOMPARE(window->flickerTimer()->interval(), 700);
    QCOMPARE(window->intervalLabel()->text(), QStringLiteral("700ms"));
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value("OverlayFlickeringFrequencyTimerValue").toInt(), 700);
    store.reset();

    // Not flickering: the value is stored, the timer stays off.
    window->clickedFlickering(false);
    window->intervalSlider()->setValue(900);
    QVERIFY(!window->isFlickering());
    // A new window starts with the stored interval.
    window = std::make_unique<ProbeWindow>();
    // The new window is built before the assignment destroys the old one, so 900 must have been
    // stored when the slider moved, not when the window closed.
    QCOMPARE(window->intervalSlider()->value(), 900);
}

void OverlayWindowTest::alignsAShiftedTurnedPair()
{
    // Alignment works from files, not from pictures in memory, so the pair goes through disk; PNG
    // is lossless and keeps the pixels as they were.
    const QString referenceFile = writePicture("reference.png", texture());
    const QString movedFile = writePicture("moved.png", shiftedAndTurned());
    QVERIFY(makeWindow());
    window->setFilePath(referenceFile);
    window->changeScene();
    window->setFilePath(movedFile);
    window->changeScene();
    QCOMPARE(window->pictureCount(), 2);
    const double before = centralDifference(texture(), window->overlayPicture().toImage());

    // The shortcut clicks the button, as a button's shortcut does, a moment later.
    QSignalSpy clicked(window->alignButton(), &QToolButton::clicked);
    // Shortcuts fire in the active window, so activation is requested and then awaited before the
    // key is sent.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_A);
    QTRY_COMPARE(clicked.count(), 1);
    QVERIFY(window->alignmentMessages.isEmpty());
    QCOMPARE(window->pictureCount(), 2);
    QCOMPARE(window->overlayPicture().size(), QSize(800, 600));
    const double after = centralDifference(texture(), window->overlayPicture().toImage());
    // The bound is relative because the size of the difference depends on the texture: a mean of
    // 40 before would need less than 10 after.
    QVERIFY2(after < before / 4, qPrintable(QString("before %1, after %2").arg(before).arg(after)));
    QCOMPARE(window->opacitySlider()->value(), 50);
}

void OverlayWindowTest::alignmentFailures()
{
    QVERIFY(makeWindow());
    // Only a reference: nothing happens.
    window->changeScene(texture());
    window->alignOverlayPicture();
    QVERIFY(window->alignmentMessages.isEmpty());

    // An overlay handed over as a picture: no file to align.
    window->changeScene(shiftedAndTurned());
    window->alignOverlayPicture();
    QCOMPARE(window->alignmentMessages, QStringList{"Select two images for alignment!"});

    // Two uniform pictures: nothing to match.
    window->alignmentMessages.clear();
    // Empties both places; otherwise grey1.png would replace the overlay instead of becoming the
    // reference.
    window->resetView();
    window->setFilePath(writePicture("grey1.png", uniform(400, 300)));
    window->changeScene();
    window->setFilePath(writePicture("grey2.png", uniform(400, 300, qRgb(130, 130, 130))));
    window->changeScene();
    window->alignOverlayPicture();
    QCOMPARE(window->alignmentMessages, QStringList{"Features are insufficient to align images!"});
    QCOMPARE(window->pictureCount(), 2);
}

void OverlayWindowTest::savesTheReferenceWithANotice()
{
    QVERIFY(makeWindow());
    QSignalSpy saved(window.get(), &OverlayComparisonWidget::saveOverlay);
    // Nothing to save yet.
    window->saveImage();
    QCOMPARE(saved.count(), 0);

    window->changeScene(uniform(320, 240, qRgb(10, 20, 30)));
    window->changeScene(uniform(320, 240, qRgb(200, 200, 200)));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F10);
    QTRY_COMPARE(saved.count(), 1);
    // The signal's first argument arrives as a QVariant. Its dark pixel shows that the reference
    // was sent, not the light overlay.
    const QImage picture = saved.first().first().value<QImage>();
    QCOMPARE(picture.size(), QSize(320, 240));
    QCOMPARE(picture.pixel(5, 5) & 0xffffff, qRgb(10, 20, 30) & 0xffffff);
    QVERIFY(window->comparisonFrame()->imageSavedText());
    QVERIFY(window->comparisonFrame()->imageSavedText()->toPlainText().contains("Image Saved!"));
    QCOMPARE(window->savedTextTimer()->interval(), 1500);
    QVERIFY(window->savedTextTimer()->isSingleShot());
    QTRY_VERIFY_WITH_TIMEOUT(!window->comparisonFrame()->imageSavedText(), 10000);
}

void OverlayWindowTest::liveOverlay()
{
    QVERIFY(makeWindow());
    // The frame pointer carries no size, so the size must be set before the first frame arrives.
    window->setFrameSize(320, 240);
    window->liveButton()->click();
    QVERIFY(window->isLive());
    QVERIFY(window->alignButton()->isEnabled());
    const std::vector<uchar> frame = solidFrame(320, 240, qRgb(0, 0, 250));
    // The signal takes a non-const pointer, hence the cast, and hands over no ownership: the
    // vector must outlive any reading of it. The picture may appear only after events have run, so
    // the next check waits.
    emit window->updateScene(const_cast<uchar *>(frame.data()));
    QTRY_VERIFY(!window->referencePicture().isNull());
    QCOMPARE(centreOf(window->referencePicture()), qRgb(0, 0, 250) & 0xffffff);

    // A picture from the strip is the overlay on the live picture, at the frame's size.
    window->changeScene(uniform(640, 480, qRgb(250, 0, 0)));
    QCOMPARE(window->pictureCount(), 2);
    QCOMPARE(window->overlayPicture().size(), QSize(320, 240));
    // Another one replaces it.
    window->changeScene(uniform(640, 480, qRgb(0, 250, 0)));
    QCOMPARE(window->pictureCount(), 2);
    QCOMPARE(centreOf(window->comparisonFrame()->overlay()->pixmap()), qRgb(0, 250, 0) & 0xffffff);

    // Newer frames reach the reference; the save takes the live picture.
    const std::vector<uchar> next = solidFrame(320, 240, qRgb(250, 250, 0));
    emit window->updateScene(const_cast<uchar *>(next.data()));
    QTRY_COMPARE(centreOf(window->comparisonFrame()->reference()->pixmap()), qRgb(250, 250, 0) & 0xffffff);
    QSignalSpy saved(window.get(), &OverlayComparisonWidget::saveOverlay);
    window->saveImage();
    QCOMPARE(saved.first().first().value<QImage>().pixel(1, 1) & 0xffffff, qRgb(250, 250, 0) & 0xffffff);
}

void OverlayWindowTest::pictureBeforeTheFirstFrame()
{
    QVERIFY(makeWindow());
    window->setFrameSize(200, 100);
    window->startLive();
    // No frame has come yet, so there is nothing to scale against. The picture is held back and
    // goes in with the first frame, halved from 400x200 to 200x100.
    window->changeScene(uniform(400, 200, qRgb(9, 99, 199)));
    QVERIFY(window->overlayPicture().isNull());
    const std::vector<uchar> frame = solidFrame(200, 100, qRgb(1, 1, 1));
    emit window->updateScene(const_cast<uchar *>(frame.data()));
    QTRY_COMPARE(window->pictureCount(), 2);
    QCOMPARE(window->overlayPicture().size(), QSize(200, 100));
    QCOMPARE(centreOf(window->comparisonFrame()->overlay()->pixmap()), qRgb(9, 99, 199) & 0xffffff);
}

void OverlayWindowTest::stopLiveKeepsTheOverlay()
{
    QVERIFY(makeWindow());
    window->setFrameSize(200, 100);
    window->startLive();
    const std::vector<uchar> frame = solidFrame(200, 100, qRgb(1, 1, 1));
    emit window->updateScene(const_cast<uchar *>(frame.data()));
    QTRY_VERIFY(!window->referencePicture().isNull());
    window->changeScene(uniform(200, 100, qRgb(50, 60, 70)));
    QCOMPARE(window->pictureCount(), 2);

    window->liveButton()->click();
    QVERIFY(!window->isLive());
    // The count and the window's reference are cleared, yet the overlay item stays on show in the
    // frame.
    QCOMPARE(window->pictureCount(), 0);
    QVERIFY(!window->alignButton()->isEnabled());
    QVERIFY(!window->comparisonFrame()->overlay()->pixmap().isNull());
    QVERIFY(window->comparisonFrame()->reference()->pixmap().isNull());
    // Frames after the stop change nothing.
    emit window->updateScene(const_cast<uchar *>(frame.data()));
    window->updateLiveScene();
    QVERIFY(window->referencePicture().isNull());

    window->changeScene(uniform(300, 300, qRgb(7, 7, 7)));
    QCOMPARE(window->pictureCount(), 1);
    QCOMPARE(window->referencePicture().size(), QSize(300, 300));
}

void OverlayWindowTest::resetViewClearsEverything()
{
    QVERIFY(makeWindow());
    window->setFilePath(writePicture("one.png", uniform(100, 100)));
    window->changeScene();
    // The path is kept after loading, so a second call takes the same file as the overlay.
    window->changeScene();
    QCOMPARE(window->pictureCount(), 2);
    window->resetView();
    QCOMPARE(window->pictureCount(), 0);
    QVERIFY(window->getFilePath().isEmpty());
    QVERIFY(window->referencePicture().isNull());
    QVERIFY(window->overlayPicture().isNull());

    // In live mode live restarts, and the first frame loads no overlay.
    window->setFrameSize(64, 48);
    window->startLive();
    window->resetView();
    QVERIFY(window->isLive());
    QVERIFY(window->liveButton()->isChecked());
    const std::vector<uchar> frame = solidFrame(64, 48, qRgb(3, 3, 3));
    emit window->updateScene(const_cast<uchar *>(frame.data()));
    QTRY_VERIFY(!window->referencePicture().isNull());
    // A live frame alone is not counted; only when an overlay joins it does the count go to 2.
    QCOMPARE(window->pictureCount(), 0);
}

void OverlayWindowTest::frameSizesOutsideTheLimitsCopyNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("zero") << QSize(0, 0);
    QTest::newRow("negative") << QSize(-5, 10);
    QTest::newRow("too wide") << QSize(8193, 4);
    QTest::newRow("too high") << QSize(4, 8193);
}

void OverlayWindowTest::frameSizesOutsideTheLimitsCopyNothing()
{
    QFETCH(QSize, size);
    QVERIFY(makeWindow());
    window->setFrameSize(size.width(), size.height());
    window->startLive();
    // The too wide frame would need 8193 * 4 * 3 = 98316 bytes, so copying it would run far past
    // these 64. They are enough for the valid 4x4 frame below, which takes 48.
    std::vector<uchar> bytes(64);
    emit window->updateScene(bytes.data());
    emit window->updateScene(nullptr);
    window->updateLiveScene();
    QVERIFY(window->referencePicture().isNull());
    // A valid size afterwards works again.
    window->setFrameSize(4, 4);
    emit window->updateScene(bytes.data());
    QTRY_COMPARE(window->referencePicture().size(), QSize(4, 4));
}

void OverlayWindowTest::escapeLeavesFullScreen()
{
    QVERIFY(makeWindow());
    window->fullScreenButton()->click();
    QVERIFY(window->fullScreenButton()->isChecked());
    QVERIFY(window->isFullScreen());
    QVERIFY(!window->toolBar()->isVisible());
    QVERIFY(window->comparisonFrame()->overlayDisplayButton->isVisible());
    // The key goes to the frame rather than the window: with the tool bar hidden, Escape has to
    // work from the picture area.
    QTest::keyClick(window->comparisonFrame(), Qt::Key_Escape);
    QVERIFY(!window->fullScreenButton()->isChecked());
    QVERIFY(!window->isFullScreen());
    QVERIFY(window->toolBar()->isVisible());
    QVERIFY(!window->comparisonFrame()->overlayDisplayButton->isVisible());
}

void OverlayWindowTest::closingStopsLiveAndFlicker()
{
    QVERIFY(makeWindow());
    window->setFrameSize(64, 48);
    window->startLive();
    window->clickedFlickering(true);
    // Both start as true, so the checks also fail if the signal never runs the lambda.
    bool liveAtSignal = true;
    bool flickerAtSignal = true;
    connect(window.get(), &OverlayComparisonWidget::destroySignal, this, [&] {
        // Read inside the signal, because a receiver must already find live mode and flicker
        // stopped; state read after close could not show the order.
        liveAtSignal = window->isLive();
        flickerAtSignal = window->isFlickering();
    });
    QSignalSpy destroyed(window.get(), &OverlayComparisonWidget::destroySignal);
    window->close();
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(!liveAtSignal);
    QVERIFY(!flickerAtSignal);
    QCOMPARE(window->opacitySlider()->value(), 50);
    QVERIFY(!window->comparisonFrame()->overlayDisplayButton->isChecked());
}

void OverlayWindowTest::rendersTheWindow()
{
    QVERIFY(makeWindow());
    window->resize(1200, 800);
    window->changeScene(texture());
    window->changeScene(shiftedAndTurned());
    // Lets pending layout and paint work finish, so the picture is taken at the new size.
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString output = outputFolder();
    if (!output.isEmpty())
        QVERIFY(shot.save(output + "/overlay_window.png"));
}

// The moc output has to be included here because the Q_OBJECT class is defined in a source file,
// not a header.
QTEST_MAIN(OverlayWindowTest)
#include "tst_overlaywindow.moc"
