// The "Compare Live" window with a stand-in live view that records what the window asks
// of it: placing and sizing the live view, the reference and its placeholders, drops,
// clearing, synchronised panning and zoom, the wheel, keys and closing.
#include "Compare/CompareSceneHandler.h"
#include "Compare/CompareToolButton.h"
#include "Compare/LiveComparisonView.h"
#include "Compare/LiveComparisonWidget.h"
#include "Compare/LiveViewPort.h"
#include "View/VeridanViewHandler.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <memory>

namespace {

// A plain graphics view of a frame-sized scene standing in for the main window's live view.
class StubLiveView : public LiveViewPort
{
public:
    // The scene takes the full frame size and the view a quarter of it per side, so a 1920x1080
    // frame gives a 480x270 view.
    explicit StubLiveView(QSize frame) : scene(0, 0, frame.width(), frame.height())
    {
        area = new QGraphicsView(&scene);
        area->resize(frame / 4);
    }
    // The view goes here, before the scene member it shows. The QPointer is null if something else
    // has deleted the view already, and deleting null does nothing.
    ~StubLiveView() override { delete area.data(); }

    QAbstractScrollArea *scrollArea() const override { return area; }
    void setupZoomButtons() override
    {
        // The flag tells whether the panel is there now, while the call list tells how often it
        // was set up or removed. The closing test needs both.
        zoomPanel = true;
        calls << "setupZoomButtons";
    }
    void removeZoomButtons() override
    {
        zoomPanel = false;
        calls << "removeZoomButtons";
    }
    void setAxisScale(double sx, double sy) override { axisScale = QPointF(sx, sy); }
    // Records the factor and leaves the view's transform alone, so a test can tell what the window
    // sent apart from what it scaled itself.
    void updateZoom(double factor) override { zoomFactors << factor; }
    void fitInView(const QRectF &rect, Qt::AspectRatioMode mode) override { area->fitInView(rect, mode); }
    QRectF sceneRect() const override { return area->sceneRect(); }
    QPointF mapToScene(const QPoint &point) const override { return area->mapToScene(point); }
    QPoint mapFromScene(const QPointF &point) const override { return area->mapFromScene(point); }
    void scale(double sx, double sy) override { area->scale(sx, sy); }
    // Reads the horizontal factor alone, which stands for both directions as long as the view is
    // scaled evenly and not rotated.
    double currentScale() const override { return area->transform().m11(); }

    // QObject::receivers is protected, so the count has to be taken inside the class. It shows
    // whether the window is connected to the live zoom.
    int zoomReceivers() const { return receivers(SIGNAL(changeZoom(double))); }

    QGraphicsScene scene;
    QPointer<QGraphicsView> area;
    bool zoomPanel = false;
    QStringList calls;
    QPointF axisScale{1, 1};
    QList<double> zoomFactors;
};

// Collects the text of the format notice instead of passing it on, so the tests can count the
// notices and read them.
class ProbeWindow : public LiveComparisonWidget
{
public:
    QStringList formatMessages;

protected:
    void showFormatMessage(const QString &text) override { formatMessages << text; }
};

// Format_RGB32 has no meaningful alpha, which is why the tests mask pixels with 0xffffff before
// comparing them.
QImage uniform(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A picture with a coarse pattern, so that scrolling shows.
QImage pattern(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // Red steps by 20 every 40 columns, green by 30 every 40 rows, and blue follows the diagonal.
    // Pixel (100, 50) gets red 2 * 20 = 40, green 1 * 30 = 30 and blue 150.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x / 40) * 20 % 256, (y / 40) * 30 % 256, (x + y) % 256));
    return picture;
}

// Larger scroll bar values mean the picture has moved further left and up, so a drag to the right
// lowers x.
QPoint scrollPosition(QAbstractScrollArea *area)
{
    return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

// Returns an empty string when the variable is unset or empty, which callers take as "write no
// picture". Otherwise the folder is created along with its parents.
QString outputFolder()
{
    const QString folder = qEnvironmentVariable("VERIDAN_TEST_OUTPUT");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

} // namespace

// Tests of the comparison window. Each one builds its own window and live view through makeWindow,
// and cleanup takes both down again, so no state passes from one test to the next.
class LiveCompareTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void attachSizesTheViews_data();
    void attachSizesTheViews();
    void toolBarHoldsTheGivenActions();
    void referenceOfAnotherShapeIsStretched_data();
    void referenceOfAnotherShapeIsStretched();
    void unreadableFileLeavesAnEmptyReference();
    void dropLoadsWhilePointerStays();
    void rightClickLeavesABlackReference();
    void panning_data();
    void panning();
    void syncFollowsTheLiveZoom();
    void wheelZoomStaysInRange();
    void keys_data();
    void keys();
    void closingReleasesTheLiveView();
    void destroyedWindowKeepsTheLiveView();
    void programLiveViewThroughItsPort();
    void rendersTheWindow();

private:
    ProbeWindow *makeWindow(QSize frame, bool show = true);

    // Declared before the window, so that member destruction also removes the window first and the
    // live view after it.
    std::unique_ptr<StubLiveView> live;
    std::unique_ptr<ProbeWindow> window;
};

void LiveCompareTest::initTestCase()
{
    // Several tests close or delete the window they showed. With the default setting, closing the
    // last window asks the application to quit while later tests still need the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
}

void LiveCompareTest::cleanup()
{
    // The window goes first because its destructor still calls into the live view, for instance to
    // remove the zoom buttons.
    window.reset();
    live.reset();
}

// Builds the live view and attaches it to a new window. Call it once per test: the live view is
// replaced before the window, so an existing window would be left pointing at a deleted one. A
// window that does not get exposed gives null, hence the QVERIFY around each call.
ProbeWindow *LiveCompareTest::makeWindow(QSize frame, bool show)
{
    live = std::make_unique<StubLiveView>(frame);
    window = std::make_unique<ProbeWindow>();
    window->setToolbarActions({});
    window->attachLiveImage(live.get(), frame.width(), frame.height());
    if (show) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
    }
    return window.get();
}

// The scene is half the frame at widths 1920 and 2000 and a quarter at 1280. The placeholder
// follows the shape instead: 1280x720 for 16:9 and 640x480 for 4:3, so 2000x1500 gets 640x480. The
// live view is a quarter of the frame in these rows.
void LiveCompareTest::attachSizesTheViews_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSizeF>("sceneRect");
    QTest::addColumn<QSize>("placeholder");
    QTest::addColumn<QSize>("liveView");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSizeF(960, 540) << QSize(1280, 720) << QSize(480, 270);
    QTest::newRow("1280x960") << QSize(1280, 960) << QSizeF(320, 240) << QSize(640, 480) << QSize(320, 240);
    QTest::newRow("1280x720") << QSize(1280, 720) << QSizeF(320, 180) << QSize(1280, 720) << QSize(320, 180);
    QTest::newRow("width 2000") << QSize(2000, 1500) << QSizeF(1000, 750) << QSize(640, 480) << QSize(400, 300);
}

// The window stays hidden, as attaching alone has to set the sizes, the policies and the timer.
void LiveCompareTest::attachSizesTheViews()
{
    QFETCH(QSize, frame);
    QFETCH(QSizeF, sceneRect);
    QFETCH(QSize, placeholder);
    QFETCH(QSize, liveView);
    QVERIFY(makeWindow(frame, false));
    QCOMPARE(window->referenceScene()->sceneRect().size(), sceneRect);
    QCOMPARE(window->currentReference().size(), placeholder);
    // The mask drops the alpha byte, so 0 means a black centre pixel whatever the image format
    // stores there.
    QCOMPARE(window->currentReference().pixel(placeholder.width() / 2, placeholder.height() / 2) & 0xffffff, 0u);
    QCOMPARE(live->area->size(), liveView);
    QCOMPARE(live->area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(live->zoomPanel);
    QCOMPARE(window->windowTitle(), QStringLiteral("Compare Live Window"));
    // The timer has to run from the moment of attaching, since its ticks are what picks up a
    // dropped picture.
    QVERIFY(window->dropTimer()->isActive());
    QCOMPARE(window->dropTimer()->interval(), 350);
}

void LiveCompareTest::toolBarHoldsTheGivenActions()
{
    QVERIFY(makeWindow(QSize(1280, 720), false));
    // These actions live on the stack and end before the window does. A QAction takes itself off
    // its tool bar when destroyed, so the bar is not left with dangling entries.
    QAction play(QStringLiteral("Play")), snap(QStringLiteral("Snap"));
    // makeWindow has already set an empty list, so this second call also shows that the bar is
    // filled anew: two given actions plus three of the window's own make five.
    window->setToolbarActions({&play, &snap});
    const QList<QAction *> actions = window->toolBar()->actions();
    QCOMPARE(actions.size(), 5);
    QCOMPARE(actions.at(0), &play);
    QCOMPARE(actions.at(1), &snap);
    // A widget added to a tool bar is wrapped in an action, so the synchronise button is found by
    // asking the bar for that action's widget.
    QCOMPARE(window->toolBar()->widgetForAction(actions.at(2)), window->syncButton());
    QCOMPARE(actions.at(4)->toolTip(), QStringLiteral("Exit Compare Window"));
    QSignalSpy destroyed(window.get(), &LiveComparisonWidget::destroySignal);
    actions.at(4)->trigger();
    QCOMPARE(destroyed.count(), 1);
}

// The live view is 480x270, a ratio of about 1.78. 800x600 is about 1.33 and brings one notice,
// while 1280x720 has the same ratio and brings none.
void LiveCompareTest::referenceOfAnotherShapeIsStretched_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("messages");
    QTest::newRow("4:3 on 16:9") << QSize(800, 600) << 1;
    QTest::newRow("16:9 on 16:9") << QSize(1280, 720) << 0;
}

void LiveCompareTest::referenceOfAnotherShapeIsStretched()
{
    QFETCH(QSize, picture);
    QFETCH(int, messages);
    QVERIFY(makeWindow(QSize(1920, 1080), false));
    const QSize liveSize = live->area->size();
    window->changeScene(uniform(picture.width(), picture.height(), qRgb(200, 100, 0)));
    QCOMPARE(window->formatMessages.size(), messages);
    if (messages) {
        QVERIFY(window->formatMessages.first().startsWith("Reference image has different format than live image!"));
        // A picture of another shape is stretched to the live view's own size, so 800x600 becomes
        // 480x270. One of matching shape keeps its full resolution, as the other branch checks.
        QCOMPARE(window->currentReference().size(), liveSize);
    } else {
        QCOMPARE(window->currentReference().size(), picture);
    }
    QCOMPARE(window->shownReference(), window->currentReference());
    const QList<QGraphicsItem *> items = window->referenceScene()->items();
    QCOMPARE(items.size(), 1);
    const QSize shown = qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first())->pixmap().size();
    // The item in the scene is scaled down to the live view's size even where currentReference
    // keeps the full picture, here 1280x720.
    QVERIFY(shown.width() <= liveSize.width() && shown.height() <= liveSize.height());
}

void LiveCompareTest::unreadableFileLeavesAnEmptyReference()
{
    QVERIFY(makeWindow(QSize(1280, 720), false));
    QTemporaryDir folder;
    // The name promises a JPEG but the content is text, so the file opens and the decoding fails.
    QFile text(folder.filePath("notes.jpg"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    window->setFilePath(text.fileName());
    // Without an argument the picture is read from the path given to setFilePath.
    window->changeScene();
    // A null picture has no shape to compare, so it must not bring up the format notice.
    QVERIFY(window->formatMessages.isEmpty());
    QVERIFY(window->currentReference().isNull());
    const QList<QGraphicsItem *> items = window->referenceScene()->items();
    // A failed load leaves one item with a null pixmap, whereas a right click leaves no item at
    // all.
    QCOMPARE(items.size(), 1);
    QVERIFY(qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first())->pixmap().isNull());
}

// The window is shown here because the drop is judged by the real pointer position, which is
// mapped to the screen from the window's widgets.
void LiveCompareTest::dropLoadsWhilePointerStays()
{
    QVERIFY(makeWindow(QSize(1280, 720)));
    QTemporaryDir folder;
    const QString stripFile = folder.filePath("strip.png");
    QVERIFY(uniform(640, 360, qRgb(0, 180, 0)).save(stripFile));
    // The main window answers every tick with the strip's current picture.
    QSignalSpy ticks(window.get(), &LiveComparisonWidget::itemDroppedSignal);
    connect(window.get(), &LiveComparisonWidget::itemDroppedSignal, this, [&] { window->setFilePath(stripFile); });

    // The pointer leaves before the tick: nothing is loaded.
    QCursor::setPos(window->mapToGlobal(QPoint(2, 2)));
    // Setting the flag takes the place of a real drop event. The next timer tick, at most 350 ms
    // away, reads and clears it, so 2000 ms leaves room for several ticks.
    window->referenceScene()->dropped = true;
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 2000);
    QVERIFY(!window->referenceScene()->dropped);
    // The placeholder's size is still there. The strip picture is 640x360, so a load would show in
    // this comparison.
    QCOMPARE(window->currentReference().size(), QSize(1280, 720));

    // The pointer stays on the reference: loaded on the next tick.
    QWidget *reference = window->referenceView();
    QCursor::setPos(reference->mapToGlobal(reference->rect().center()));
    window->referenceScene()->dropped = true;
    QTRY_COMPARE_WITH_TIMEOUT(window->currentReference().size(), QSize(640, 360), 2000);
    QCOMPARE(window->currentReference().pixel(10, 10) & 0xffffff, qRgb(0, 180, 0) & 0xffffff);
    QVERIFY(!window->referenceScene()->dropped);
}

void LiveCompareTest::rightClickLeavesABlackReference()
{
    QVERIFY(makeWindow(QSize(1280, 720)));
    // A nearly white reference makes sure that the black found later comes from the clearing and
    // not from the placeholder.
    window->changeScene(uniform(1280, 720, qRgb(250, 250, 250)));
    QWidget *viewport = window->referenceView()->viewport();
    // A graphics view gets its mouse events through the viewport, so the press goes there and not
    // to the view itself.
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, viewport->rect().center());
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, viewport->rect().center());
    QVERIFY(window->referenceScene()->items().isEmpty());
    QCOMPARE(window->referenceView()->backgroundBrush().color(), QColor(Qt::black));
    const QImage shot = viewport->grab().toImage();
    QCOMPARE(shot.pixel(shot.width() / 2, shot.height() / 2) & 0xffffff, 0u);
}

void LiveCompareTest::panning_data()
{
    QTest::addColumn<bool>("synced");
    QTest::newRow("synced") << true;
    QTest::newRow("alone") << false;
}

void LiveCompareTest::panning()
{
    QFETCH(bool, synced);
    QVERIFY(makeWindow(QSize(1280, 720)));
    window->changeScene(pattern(1280, 720));
    // Both pictures zoomed in far enough to scroll.
    for (int i = 0; i < 20; ++i)
        window->referenceView()->zoomIn();
    live->area->scale(4, 4);
    QAbstractScrollArea *reference = window->referenceView();
    // Both views start in the middle of their range, so a step in either direction is not cut off
    // at an end of the scroll bar.
    reference->horizontalScrollBar()->setValue(reference->horizontalScrollBar()->maximum() / 2);
    reference->verticalScrollBar()->setValue(reference->verticalScrollBar()->maximum() / 2);
    live->area->horizontalScrollBar()->setValue(live->area->horizontalScrollBar()->maximum() / 2);
    live->area->verticalScrollBar()->setValue(live->area->verticalScrollBar()->maximum() / 2);
    // Switching synchronisation on sends the reference's zoom to the live view, but the live view
    // here merely records it, so its scale stays as set above.
    if (synced)
        window->syncButton()->click();
    QCOMPARE(window->syncButton()->isChecked(), synced);

    // A middle-button drag on the reference: its scene reports the step.
    const QPoint referenceBefore = scrollPosition(reference);
    const QPoint liveBefore = scrollPosition(live->area);
    // The step is cut to whole pixels, not rounded: 10.7 by 5.2 moves the bars by 10 and 5, where
    // rounding would give 11.
    emit window->referenceScene()->moveScroll(QPointF(10.7, 5.2));
    QCOMPARE(scrollPosition(reference), referenceBefore - QPoint(10, 5));
    QCOMPARE(scrollPosition(live->area), synced ? liveBefore - QPoint(10, 5) : liveBefore);

    // Panning the live picture from the main window.
    const QPoint referenceNow = scrollPosition(reference);
    const QPoint liveNow = scrollPosition(live->area);
    // Steps are subtracted from the bar values: -6 raises the horizontal one by 6, and 3 lowers
    // the vertical one by 3.
    window->panningLiveView(-6, 3);
    QCOMPARE(scrollPosition(live->area), liveNow - QPoint(-6, 3));
    QCOMPARE(scrollPosition(reference), synced ? referenceNow - QPoint(-6, 3) : referenceNow);
}

void LiveCompareTest::syncFollowsTheLiveZoom()
{
    QVERIFY(makeWindow(QSize(1280, 720)));
    LiveComparisonView *reference = window->referenceView();
    QVERIFY(reference->controlBar()->isVisible());
    // Not synchronised: the live zoom is not followed.
    emit live->changeZoom(150);
    QCOMPARE(reference->zoomPercent(), 100.0);
    // One step takes the reference from 100 to 110 percent. Nothing may reach the live view yet,
    // because synchronisation is still off.
    reference->zoomIn();
    QVERIFY(live->zoomFactors.isEmpty());

    window->syncButton()->click();
    QVERIFY(!reference->controlBar()->isVisible());
    // The reference's zoom goes to the live view once, then follows it.
    QCOMPARE(live->zoomFactors, QList<double>{1.1});
    emit live->changeZoom(150);
    QCOMPARE(reference->zoomPercent(), 150.0);
    QCOMPARE(reference->transform().m11(), 1.5);
    QCOMPARE(reference->zoomField()->text(), QStringLiteral("150%"));
    // Following the live zoom must not send a factor back, or the two views would keep answering
    // each other.
    QCOMPARE(live->zoomFactors.size(), 1);

    window->syncButton()->click();
    QVERIFY(reference->controlBar()->isVisible());
}

void LiveCompareTest::wheelZoomStaysInRange()
{
    QVERIFY(makeWindow(QSize(1280, 720)));
    QWidget *viewport = window->referenceView()->viewport();
    const QPointF at = viewport->rect().center();
    // A delta of 120 is one notch of an ordinary wheel. The event goes to the reference's
    // viewport, yet it is the live view that is expected to zoom.
    auto turn = [&](int delta) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    const double start = live->currentScale();
    turn(120);
    QVERIFY(live->currentScale() > start * 3);
    QCOMPARE(window->referenceView()->transform().m11(), 1.0);
    // One notch more than triples the scale, so ten more at that rate would pass a factor of 59000
    // if the limit did not hold. The small tolerance allows for rounding in the multiplied
    // transform.
    for (int i = 0; i < 10; ++i) {
        turn(120);
        QVERIFY(live->currentScale() <= LiveComparisonView::largestScale * 1.0000001);
    }
    QCOMPARE(live->currentScale(), LiveComparisonView::largestScale);
    for (int i = 0; i < 20; ++i) {
        turn(-120);
        QVERIFY(live->currentScale() >= LiveComparisonView::smallestScale * 0.9999999);
    }
    QCOMPARE(live->currentScale(), LiveComparisonView::smallestScale);
    const QTransform transform = live->area->transform();
    // Mapping from view to scene needs the inverse transform, which a scale of zero would not
    // have.
    QVERIFY(transform.isInvertible());
}

void LiveCompareTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("withMeasurements");
    QTest::addColumn<int>("withoutMeasurements");
    QTest::newRow("Space") << int(Qt::Key_Space) << 1 << 0 << 0;
    QTest::newRow("F10") << int(Qt::Key_F10) << 0 << 1 << 0;
    QTest::newRow("F11") << int(Qt::Key_F11) << 0 << 0 << 1;
    QTest::newRow("other") << int(Qt::Key_F9) << 0 << 0 << 0;
}

// Each row checks all three counts, so a key that also fires another key's signal fails. The last
// row covers a key that must do nothing.
void LiveCompareTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, space);
    QFETCH(int, withMeasurements);
    QFETCH(int, withoutMeasurements);
    QVERIFY(makeWindow(QSize(1280, 720), false));
    QSignalSpy spaces(window.get(), &LiveComparisonWidget::spaceSignal);
    QSignalSpy with(window.get(), &LiveComparisonWidget::captureImageWithMeasurements);
    QSignalSpy without(window.get(), &LiveComparisonWidget::captureImageWithoutMeasurements);
    QTest::keyClick(window.get(), Qt::Key(key));
    QCOMPARE(spaces.count(), space);
    QCOMPARE(with.count(), withMeasurements);
    QCOMPARE(without.count(), withoutMeasurements);
}

void LiveCompareTest::closingReleasesTheLiveView()
{
    QVERIFY(makeWindow(QSize(1280, 720)));
    // Synchronising first creates the zoom connection, so the later count of 0 proves that closing
    // removed it.
    window->syncButton()->click();
    QCOMPARE(live->zoomReceivers(), 1);
    QSignalSpy destroyed(window.get(), &LiveComparisonWidget::destroySignal);
    window->close();
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(!live->zoomPanel);
    QCOMPARE(live->zoomReceivers(), 0);
    QVERIFY(!window->dropTimer()->isActive());
    QCOMPARE(live->area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The zoom panel goes once, also when the window is deleted afterwards.
    window.reset();
    QCOMPARE(live->calls.count("removeZoomButtons"), 1);
    QVERIFY(live->area);
}

void LiveCompareTest::destroyedWindowKeepsTheLiveView()
{
    QVERIFY(makeWindow(QSize(1280, 720)));
    // Attaching moves the live view into the window. Qt deletes children with their parent, so the
    // window has to let go of the view before its own destruction ends.
    QCOMPARE(live->area->window(), window.get());
    window.reset();
    QVERIFY(live->area);
    QVERIFY(!live->zoomPanel);
    QVERIFY(!live->area->parentWidget());
}

void LiveCompareTest::programLiveViewThroughItsPort()
{
    QGraphicsScene liveScene(0, 0, 1920, 1080);
    // The program's own live view takes part here instead of the recording one. The caller keeps
    // ownership, and the guard shows whether the comparison window deleted it.
    auto *liveView = new VeridanViewHandler(&liveScene);
    QPointer<VeridanViewHandler> guard(liveView);
    {
        LiveComparisonWidget compare;
        compare.attachLiveImage(liveView, 1920, 1080);
        QVERIFY(liveView->hasZoomPanel());
        QCOMPARE(liveView->size(), QSize(480, 270));
        compare.syncButton()->click();
        // The live view's own zoom step reaches the reference.
        liveView->zoomIn();
        QCOMPARE(compare.referenceView()->zoomPercent(), 110.0);
        compare.closeWindow();
        QVERIFY(!liveView->hasZoomPanel());
    }
    QVERIFY(guard);
    // Deleted by hand while its scene, a local of this function, still exists.
    delete liveView;
}

void LiveCompareTest::rendersTheWindow()
{
    QVERIFY(makeWindow(QSize(1920, 1080)));
    // The window places itself a moment after it opened.
    QTRY_COMPARE(window->geometry().left(), 270);
    live->scene.addPixmap(QPixmap::fromImage(pattern(1920, 1080)));
    window->changeScene(pattern(1920, 1080));
    window->resize(1400, 700);
    QTRY_COMPARE(window->size(), QSize(1400, 700));
    // Lets the pending layout and paint work of the resize run before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString output = outputFolder();
    if (!output.isEmpty())
        QVERIFY(shot.save(output + "/live_compare.png"));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(LiveCompareTest)
#include "tst_livecompare.moc"
