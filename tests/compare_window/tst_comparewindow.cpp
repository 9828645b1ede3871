// The "Compare Image" window driven as a user would: pictures handed in and dropped,
// view modes, synchronised zoom and panning, the overlay, the panorama and its saving.
#include "Compare/CompareSceneHandler.h"
#include "Compare/CompareState.h"
#include "Compare/CompareToolButton.h"
#include "Compare/ImageComparisonFrame.h"
#include "Compare/ImageComparisonWidget.h"
#include "Compare/OverlayComparisonFrame.h"
#include "ImagingFixtures.h"
#include "Imaging/ImageEditing.h"
#include "ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// The seeded 1600 x 600 texture and its three 800 x 600 crops, each overlapping the next by half.
QImage texture()
{
    // Static, so the texture is computed once per run; the returned QImage shares its pixels until
    // someone changes them.
    static const QImage picture = ImageEditing::Mat2QImage(ImagingFixtures::alignmentTexture(cv::Size(1600, 600), 5));
    return picture;
}

QImage crop(int index)
{
    // Index 0 covers columns 0 to 799, 1 covers 400 to 1199 and 2 covers 800 to 1599. An index
    // above 2 would reach past the texture.
    return texture().copy(index * 400, 0, 800, 600);
}

// One flat colour offers no features to match, which makes these pictures fit for tests where
// stitching has to fail, and for tests that only look at sizes.
QImage uniform(int width, int height, QRgb colour = qRgb(120, 120, 120))
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The window with the tool bar's buttons and scenes in reach.
class ProbeWindow : public ImageComparisonWidget
{
public:
    // The two overrides below collect the texts here and do not call the base class, so a test can
    // compare the wording and no message has to be closed.
    QStringList stitchingMessages;
    QStringList saveFailures;

    // Finds a button by its exact tool tip and returns the first match, or nullptr. The tests use
    // the result at once, so a tool tip changed in the window must be changed here too.
    CompareToolButton *button(const QString &toolTip) const
    {
        for (CompareToolButton *candidate : findChildren<CompareToolButton *>()) {
            if (candidate->toolTip() == toolTip)
                return candidate;
        }
        return nullptr;
    }
    // The index is the position in the tool bar, where separators count as actions as well. A new
    // entry in front shifts the 6, 8 and 9 used in userSession(). An index out of range gives
    // nullptr.
    QAction *action(int index) const { return toolBar()->actions().value(index); }

protected:
    void showStitchingMessage(const QString &text) override { stitchingMessages << text; }
    void showSaveFailure(const QString &text) override { saveFailures << text; }
};

// Only the screen position is set and the scene position stays at its default, so panning has to
// work from screen coordinates.
void sendSceneMouse(QGraphicsScene *scene, QEvent::Type type, Qt::MouseButton button, QPoint screen)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setScreenPos(screen);
    QApplication::sendEvent(scene, &event);
}

// The data carries no picture and no path. The window learns the file through setFilePath(), which
// a test calls beforehand or from a slot on itemDroppedSignal.
void dropOn(QGraphicsScene *scene)
{
    QMimeData data;
    data.setText("a picture of the strip");
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&data);
    QApplication::sendEvent(scene, &drop);
}

QString outputFolder()
{
    // Without this variable the result is empty and userSession() saves no screenshots.
    const QString folder = qEnvironmentVariable("VERIDAN_TEST_OUTPUT");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// Horizontal value first, then vertical; the index 0 and 1 in the tests rely on it.
QList<int> scrollPosition(ImageComparisonFrame *frame)
{
    return {frame->graphicsView()->horizontalScrollBar()->value(),
            frame->graphicsView()->verticalScrollBar()->value()};
}

} // namespace

// The window is not made in init(), because maximizeRequestsTheState() needs one that has not been
// shown or sized. The other tests call makeWindow() first.
class CompareWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void userSession();
    void notEnoughPicturesToStitch_data();
    void notEnoughPicturesToStitch();
    void uniformPicturesDoNotStitch();
    void handedInPicturesFillShownViews_data();
    void handedInPicturesFillShownViews();
    void dropReplacesAndNamesTheFile();
    void dragFromTheStripIsTaken();
    void unreadableFileFillsTheView();
    void rightClickClearsAndDisablesTheOverlay();
    void stitchingInputIsReducedAndThreeChannels();
    void resizeInFitModeResetsTheViews();
    void panningWithoutSyncMovesOneView();
    void saveACopyReportsFailure();
    void closeAsksToBeDestroyed();
    void maximizeRequestsTheState();

private:
    void makeWindow();
    QString writeFile(const QString &name, const QImage &picture);

    // Declared before the window, so the files outlive the window that reads them.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ProbeWindow> window;
};

void CompareWindowTest::init()
{
    // The number is static and survives the last window. The "1 Image" mode keeps the view it
    // names, so tests that rely on view 1 need it put back.
    CompareSceneHandler::lastClickedScene = 1;
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void CompareWindowTest::cleanup()
{
    window.reset();
    // Checked after the window is gone: even if a test ends with synchronising on, destroying the
    // window has to switch the shared flag off.
    QVERIFY(!CompareState::compareSyncActive);
    folder.reset();
}

void CompareWindowTest::makeWindow()
{
    window = std::make_unique<ProbeWindow>();
    window->resize(1200, 800);
    window->show();
    // Fit factors and scroll ranges depend on real widget sizes, so the tests continue only after
    // the window has been exposed. A failed check here leaves this helper, not the calling test.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QString CompareWindowTest::writeFile(const QString &name, const QImage &picture)
{
    const QString path = folder->filePath(name);
    // save() picks the format from the suffix of the name. A failed save gives an empty path.
    if (!picture.save(path))
        return QString();
    return path;
}

// One long session in which each stage starts from the state the last one left, such as the filled
// views and the chosen mode, so the stages cannot be reordered freely.
void CompareWindowTest::userSession()
{
    makeWindow();
    window->button("4 Images")->click();
    // Pictures go to the shown views in order, so views 1 to 3 are filled and view 4 stays empty
    // for the checks further down.
    for (int i = 0; i < 3; ++i)
        window->changeScene(crop(i));
    QVERIFY(window->view(3)->isImageSet());
    QVERIFY(!window->view(4)->isImageSet());
    const QString output = outputFolder();
    if (!output.isEmpty())
        window->grab().save(output + "/compare_window_4.png");

    // A left click on view 3, then one view: only view 3 is shown.
    QWidget *viewport3 = window->view(3)->graphicsView()->viewport();
    // A real click on the viewport, so the event travels through the view to its scene, which
    // records its number. The "1 Image" mode then goes by that number.
    QTest::mouseClick(viewport3, Qt::LeftButton, Qt::NoModifier, viewport3->rect().center());
    QCOMPARE(CompareSceneHandler::lastClickedScene, 3);
    window->button("1 Image")->click();
    QVERIFY(!window->view(3)->isHidden());
    for (int n : {1, 2, 4})
        QVERIFY(window->view(n)->isHidden());
    QVERIFY(!window->action(6)->isVisible());

    // Synchronised: view 1's zoom drives every filled view.
    window->button("4 Images")->click();
    QVERIFY(window->action(6)->isVisible());
    window->button("Sync View")->click();
    QVERIFY(CompareState::compareSyncActive);
    // While synchronised, view 2 has no controls of its own; view 1's bar acts for all.
    QVERIFY(window->view(2)->controlBar()->isHidden());
    // Five steps of 10 lead from 100 to 150.
    for (int i = 0; i < 5; ++i)
        window->view(1)->zoomInButton()->click();
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(window->view(n)->zoom(), 150.0);
        // The zoom is the same everywhere, but each view multiplies it by its own fit factor, so
        // the scales may differ between views. The small tolerance covers floating-point rounding.
        QVERIFY(qAbs(window->view(n)->graphicsView()->transform().m11() - 1.5 * window->view(n)->scaleOfView()) < 1e-9);
    }

    // A middle drag of (10, 5) on view 2 moves every view by (-10, -5).
    QList<QList<int>> before;
    for (int n = 1; n <= 4; ++n) {
        QGraphicsView *graphics = window->view(n)->graphicsView();
        // Scroll bars clamp at their ends, so each one starts in the middle to have room both
        // ways.
        graphics->horizontalScrollBar()->setValue(graphics->horizontalScrollBar()->maximum() / 2);
        graphics->verticalScrollBar()->setValue(graphics->verticalScrollBar()->maximum() / 2);
        before << scrollPosition(window->view(n));
    }
    QGraphicsScene *scene2 = window->scene(2);
    sendSceneMouse(scene2, QEvent::GraphicsSceneMousePress, Qt::MiddleButton, QPoint(300, 300));
    sendSceneMouse(scene2, QEvent::GraphicsSceneMouseMove, Qt::MiddleButton, QPoint(310, 305));
    sendSceneMouse(scene2, QEvent::GraphicsSceneMouseRelease, Qt::MiddleButton, QPoint(310, 305));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    for (int n = 1; n <= 3; ++n) {
        // A start below 10 or 5 would be clamped at 0 and spoil the difference expected on the
        // next line, so that case is reported with the number of the view.
        QVERIFY2(before[n - 1][0] >= 10 && before[n - 1][1] >= 5, qPrintable(QString::number(n)));
        // The picture follows the hand: dragging right by 10 lowers the scroll value by 10, for
        // example from 200 to 190.
        QCOMPARE(scrollPosition(window->view(n)), QList<int>({before[n - 1][0] - 10, before[n - 1][1] - 5}));
    }
    // The empty view has nothing to scroll.
    QCOMPARE(scrollPosition(window->view(4)), QList<int>({0, 0}));
    window->button("Sync View")->click();
    QVERIFY(!CompareState::compareSyncActive);

    // The overlay of views 1 and 2 at opacity 30.
    QVERIFY(window->button("Overlay Images")->isEnabled());
    window->button("Overlay Images")->click();
    QVERIFY(window->isOverlayMode());
    QVERIFY(!window->overlayFrame()->isHidden());
    window->opacitySlider()->setValue(30);
    // The slider counts in percent: 30 / 100 = 0.3.
    QCOMPARE(window->overlayFrame()->overlayOpacity()->opacity(), 0.3);
    // The overlay keeps the picture's own 800 by 600 pixels; any fitting to the window is left to
    // the view.
    QCOMPARE(window->overlayFrame()->overlay()->pixmap().size(), QSize(800, 600));

    // The panorama of the three crops, saved as a copy.
    window->button("4 Images")->click();
    QVERIFY(!window->isOverlayMode());
    window->button("Panorama View")->click();
    // Stitching has finished when click() returns. If it failed, the collected messages become the
    // text of the test failure.
    QVERIFY2(window->stitchingMessages.isEmpty(), qPrintable(window->stitchingMessages.join('|')));
    QVERIFY(!window->panoramaFrame()->isHidden());
    for (int n = 1; n <= 4; ++n)
        QVERIFY(window->view(n)->isHidden());
    QVERIFY(window->action(8)->isVisible() && window->action(9)->isVisible());
    // While the panorama is shown, changing the number of views and synchronising are locked.
    QVERIFY(!window->button("2 Images")->isEnabled());
    QVERIFY(!window->button("Sync View")->isEnabled());
    const QSize panorama = window->panoramaImage().size();
    // The full texture is 1600 wide, but stitching does not give an exact size. More than 800, the
    // width of one crop, is enough to show that pictures were joined.
    QVERIFY2(panorama.width() > 800, qPrintable(QString::number(panorama.width())));
    if (!output.isEmpty())
        window->grab().save(output + "/compare_window_panorama.png");

    // Given without a suffix, so that the check below also proves that the window adds ".png".
    const QString target = folder->filePath("pano");
    // Prepared before the click, because a modal file dialog keeps click() from returning until it
    // is closed. The target is captured by reference and must live until then.
    TestSupport::onModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(target);
        TestSupport::acceptDialog(dialog);
    });
    window->button("Save a Copy")->click();
    QVERIFY(window->saveFailures.isEmpty());
    QImageReader reader(target + ".png");
    QCOMPARE(reader.format(), QByteArray("png"));
    // size() is read from the file before the picture is decoded; the read() that follows proves
    // that the pixel data can be loaded too.
    QCOMPARE(reader.size(), panorama);
    QVERIFY(reader.read().width() > 800);

    // This button hands the picture out through a signal, at full panorama size, and opens no file
    // dialog here.
    QSignalSpy saved(window.get(), &ImageComparisonWidget::saveImage);
    window->button("Save Image")->click();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().first().value<QImage>().size(), panorama);

    // Off again: the four views are back, the save actions gone.
    window->button("Panorama View")->click();
    QVERIFY(window->panoramaFrame()->isHidden());
    QVERIFY(!window->view(4)->isHidden());
    QVERIFY(!window->action(8)->isVisible());
    QVERIFY(window->panoramaImage().isNull());
}

void CompareWindowTest::notEnoughPicturesToStitch_data()
{
    QTest::addColumn<bool>("secondHidden");
    QTest::newRow("only view 1 filled") << false;
    QTest::newRow("view 2 filled but hidden") << true;
}

void CompareWindowTest::notEnoughPicturesToStitch()
{
    QFETCH(bool, secondHidden);
    makeWindow();
    window->changeScene(crop(0));
    if (secondHidden) {
        // The window starts with two views, so the second crop lands in view 2. The "1 Image" mode
        // then keeps view 1, the last clicked scene after init(), and the hidden picture must not
        // count.
        window->changeScene(crop(1));
        window->button("1 Image")->click();
    }
    window->button("Panorama View")->click();
    QCOMPARE(window->stitchingMessages, QStringList{"Not enough images to perform stitching!"});
    // The click checked the button, so the refusal has to uncheck it again; otherwise it would
    // claim a panorama that is not there.
    QVERIFY(!window->button("Panorama View")->isChecked());
    QVERIFY(window->panoramaFrame()->isHidden());
}

void CompareWindowTest::uniformPicturesDoNotStitch()
{
    makeWindow();
    // Two filled views pass the check on the number of pictures, so the failure comes from the
    // matching itself and carries its own message.
    window->changeScene(uniform(640, 480));
    window->changeScene(uniform(640, 480));
    window->button("Panorama View")->click();
    QCOMPARE(window->stitchingMessages, QStringList{"Failed to find similarity between images!"});
    QVERIFY(!window->button("Panorama View")->isChecked());
    QVERIFY(!window->view(1)->isHidden());
    QVERIFY(window->panoramaImage().isNull());
}

void CompareWindowTest::handedInPicturesFillShownViews_data()
{
    QTest::addColumn<bool>("fourViews");
    QTest::addColumn<int>("filled");
    QTest::newRow("two views") << false << 2;
    QTest::newRow("four views") << true << 4;
}

void CompareWindowTest::handedInPicturesFillShownViews()
{
    QFETCH(bool, fourViews);
    QFETCH(int, filled);
    makeWindow();
    if (fourViews)
        window->button("4 Images")->click();
    // Five pictures for at most four views, with widths from 100 to 104 so that each can be told
    // apart.
    for (int i = 0; i < 5; ++i)
        window->changeScene(uniform(100 + i, 80));
    int count = 0;
    // All four views are counted, hidden ones included, so a picture put into a view that is not
    // shown would be noticed.
    for (int n = 1; n <= 4; ++n)
        count += window->view(n)->isImageSet();
    QCOMPARE(count, filled);
    QCOMPARE(window->picture(1).width(), 100);
    // Once the views are full, further pictures are ignored and do not replace the last one. With
    // two views, view 2 keeps width 100 + 2 - 1 = 101, although 102 to 104 came later.
    QCOMPARE(window->picture(filled).width(), 100 + filled - 1);
}

void CompareWindowTest::dropReplacesAndNamesTheFile()
{
    makeWindow();
    const QString first = writeFile("first.png", uniform(300, 200, qRgb(200, 0, 0)));
    const QString second = writeFile("second.png", uniform(320, 240, qRgb(0, 200, 0)));
    QString selected = first;
    // The slot has to run inside the signal, before the window goes on to load the file; a queued
    // call would come too late. It captures the variable by reference, so assigning a new path is
    // enough to change what the next drop loads.
    connect(window.get(), &ImageComparisonWidget::itemDroppedSignal, window.get(),
            [&] { window->setFilePath(selected); }, Qt::DirectConnection);
    dropOn(window->scene(1));
    QCOMPARE(window->picture(1).size(), QSize(300, 200));
    selected = second;
    dropOn(window->scene(1));
    QCOMPARE(window->picture(1).size(), QSize(320, 240));
    // The second drop replaces the first picture; a count of two would mean the old one is still
    // lying underneath.
    QCOMPARE(window->scene(1)->items().size(), 1);

    // With a second picture the panorama can be tried; leaving it names view 1's file again.
    window->changeScene(crop(0));
    // A path that belongs to no view, so the check below cannot pass just because the path was
    // never touched.
    window->setFilePath("elsewhere.png");
    window->stitchPanorama(false);
    QCOMPARE(window->getFilePath(), second);
}

void CompareWindowTest::dragFromTheStripIsTaken()
{
    // A drag from outside the window (the picture strip) is taken at once; only a drag
    // out of the window itself is refused with the wrong-source box.
    makeWindow();
    QMimeData data;
    data.setText(QStringLiteral("picture"));
    // Built by hand with no drag running in the application, so the event has no source widget,
    // which is what makes it count as coming from outside.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Set to ignore first, so that the copy action found later must have been chosen by the
    // window.
    enter.setDropAction(Qt::IgnoreAction);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    // A box that opens through a queued call would not be there yet, so pending events run before
    // the check.
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeModalWidget());
}

void CompareWindowTest::unreadableFileFillsTheView()
{
    makeWindow();
    QFile text(folder->filePath("notes.jpg"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("this is text, not a picture");
    // Closed before the drop, so the text has reached the disk when the window reads it.
    text.close();
    window->setFilePath(text.fileName());
    // The path is already set, so this slot has nothing to do.
    connect(window.get(), &ImageComparisonWidget::itemDroppedSignal, window.get(), [] {}, Qt::DirectConnection);
    dropOn(window->scene(2));
    // The view counts as filled although the picture is null. Code that uses a picture cannot rely
    // on isImageSet() alone and has to check the picture as well.
    QVERIFY(window->view(2)->isImageSet());
    QVERIFY(window->picture(2).isNull());
    QCOMPARE(window->scene(2)->items().size(), 1);
}

void CompareWindowTest::rightClickClearsAndDisablesTheOverlay()
{
    makeWindow();
    window->changeScene(crop(0));
    window->changeScene(crop(1));
    QVERIFY(window->button("Overlay Images")->isEnabled());
    // Both press and release are sent, because the scene may signal a clear on each. The second
    // one finds the view already empty and must do no harm.
    sendSceneMouse(window->scene(1), QEvent::GraphicsSceneMousePress, Qt::RightButton, QPoint(10, 10));
    sendSceneMouse(window->scene(1), QEvent::GraphicsSceneMouseRelease, Qt::RightButton, QPoint(10, 10));
    QVERIFY(!window->view(1)->isImageSet());
    QVERIFY(window->picture(1).isNull());
    QVERIFY(window->scene(1)->items().isEmpty());
    // The overlay shows views 1 and 2 together, so losing one of them has to disable its button.
    QVERIFY(!window->button("Overlay Images")->isEnabled());
    // The next picture handed in goes into the emptied view 1.
    window->changeScene(crop(2));
    // The first empty view is filled, not the one after the last picture: view 2 is still occupied
    // at this point.
    QVERIFY(window->view(1)->isImageSet());
}

void CompareWindowTest::stitchingInputIsReducedAndThreeChannels()
{
    makeWindow();
    // Too large for stitching: both sides are scaled by 0.48, so 2000 by 1500 becomes 960 by 720
    // and keeps its proportions.
    window->changeScene(uniform(2000, 1500));
    QImage grey(640, 480, QImage::Format_Grayscale8);
    grey.fill(90);
    const QString greyFile = writeFile("grey.png", grey);
    window->setFilePath(greyFile);
    // Called without a picture, it loads the file named by setFilePath().
    window->changeScene();
    // The view keeps the picture in its single-channel form; the conversion to three channels
    // happens only in the copy made for stitching.
    QCOMPARE(window->picture(2).format(), QImage::Format_Grayscale8);
    const std::vector<cv::Mat> input = window->stitchingInput();
    QCOMPARE(int(input.size()), 2);
    QCOMPARE(input[0].cols, 960);
    QCOMPARE(input[0].rows, 720);
    QCOMPARE(input[1].channels(), 3);
    QCOMPARE(input[1].type(), CV_8UC3);
    window->button("Panorama View")->click();
    // The flat pictures cannot match, so exactly one message is expected; it also shows that the
    // mixed input was processed to the end.
    QCOMPARE(window->stitchingMessages.size(), 1);
}

void CompareWindowTest::resizeInFitModeResetsTheViews()
{
    makeWindow();
    window->changeScene(crop(0));
    window->changeScene(crop(1));
    // One view is zoomed and the other rotated, so the resize is seen to reset both values, and in
    // both views.
    window->view(1)->zoomIn();
    window->view(2)->rotateRight();
    QCOMPARE(window->view(1)->zoom(), 110.0);
    window->resize(1000, 700);
    for (int n = 1; n <= 2; ++n) {
        QCOMPARE(window->view(n)->zoom(), 100.0);
        QCOMPARE(window->view(n)->rotationAngle(), 0);
    }
    // In full-size mode a resize keeps them.
    window->originalSizeFunc();
    window->view(1)->zoomIn();
    window->resize(1100, 750);
    QCOMPARE(window->view(1)->zoom(), 110.0);
    // Mode 1 is the full-size mode chosen by originalSizeFunc(); the resize must not switch it
    // back.
    QCOMPARE(window->sizeMode(), 1);
}

void CompareWindowTest::panningWithoutSyncMovesOneView()
{
    makeWindow();
    window->changeScene(crop(0));
    window->changeScene(crop(1));
    for (int n = 1; n <= 2; ++n) {
        // At 400 percent the crops are wider than their views, which gives the horizontal bars a
        // range to move in.
        window->view(n)->setViewParameters(400, 0);
        QScrollBar *bar = window->view(n)->graphicsView()->horizontalScrollBar();
        bar->setValue(bar->maximum() / 2);
    }
    const QList<int> one = scrollPosition(window->view(1));
    const QList<int> two = scrollPosition(window->view(2));
    // Called directly and with a fraction, which mouse events with whole pixel positions would not
    // produce.
    window->panning2(QPointF(20.7, 0));
    QCOMPARE(scrollPosition(window->view(1)), one);
    // The difference is truncated: 20.7 pixels move by the whole difference rounded toward zero.
    QCOMPARE(scrollPosition(window->view(2))[0], int(two[0] - 20.7));
}

void CompareWindowTest::saveACopyReportsFailure()
{
    makeWindow();
    window->changeScene(crop(0));
    window->changeScene(crop(1));
    // Only two views are shown, so this third crop finds no free one and the panorama is made from
    // the first two.
    window->changeScene(crop(2));
    window->button("Panorama View")->click();
    // Saving needs a panorama. Whether the crops stitch is not the question here, so a failure
    // skips the test.
    if (window->panoramaImage().isNull())
        QSKIP("the crops did not stitch here");
    // A file in place of the folder: nothing can be written below it.
    const QString blocker = folder->filePath("blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString target = blocker + "/pano.png";
    TestSupport::onModal<QFileDialog>([&](QFileDialog *dialog) {
        // The path lies below a plain file, so no folder can be created there and writing fails,
        // whatever rights the user has.
        dialog->selectFile(target);
        TestSupport::acceptDialog(dialog);
    });
    window->saveAsPanoramaImage();
    QCOMPARE(window->saveFailures.size(), 1);
    // The message has to name the path that could not be written.
    QVERIFY(window->saveFailures.first().contains(target));
}

void CompareWindowTest::closeAsksToBeDestroyed()
{
    makeWindow();
    QSignalSpy destroy(window.get(), &ImageComparisonWidget::destroySignal);
    window->button("Close")->click();
    // The window only asks: it still exists after the signal, and the unique_ptr remains its
    // owner. A receiver must therefore expect a second request, as close() sends one too.
    QCOMPARE(destroy.size(), 1);
    window->close();
    QCOMPARE(destroy.size(), 2);
}

void CompareWindowTest::maximizeRequestsTheState()
{
    // Made without makeWindow(), since maximize() itself has to size the window and show it.
    window = std::make_unique<ProbeWindow>();
    window->maximize();
    // The whole available screen but a 270-pixel strip on the left, where the main
    // window's side column stays visible.
    const QRect available = window->screen()->availableGeometry();
    QCOMPARE(window->geometry().left(), available.left() + 270);
    // The offscreen screen is narrower than the window's minimum width of 800.
    QCOMPARE(window->geometry().right(), qMax(available.right(), available.left() + 270 + 800 - 1));
    QCOMPARE(window->geometry().top(), available.top());
    QCOMPARE(window->geometry().bottom(), available.bottom());
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Compare Window"));
}

QTEST_MAIN(CompareWindowTest)
#include "tst_comparewindow.moc"
