// The overlay frame: reference and overlay pictures, their effects, the view transform,
// and scene changes that arrive while a fit is running.
#include "Compare/OverlayComparisonFrame.h"

#include <QApplication>
#include <QGraphicsColorizeEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Drives one OverlayComparisonFrame through its public calls and reads back the scene it builds:
// pixmap items, their effects, their geometry and the view. A new frame is made for each test and
// destroyed after it, so no test depends on what another one left. Pictures are single colours,
// because the checks look at sizes, positions and effects rather than at content. Text put into
// the frame's fields counts only once a key press applies it.
QPixmap filled(int width, int height, Qt::GlobalColor colour)
{
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

} // namespace

class OverlayFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void enterKeysAndTypedValues();
    void zoomLimits();
    void overlayScaling_data();
    void overlayScaling();
    void opacityStartsAtHalfForEachOverlay();
    void secondOverlayReplacesTheFirst();
    void fitPutsTheOverlayBack();
    void tintIsOffWhileItsStrengthIsZero();
    void sceneChangesDuringAFitWaitForIt();
    void operationsBeforeAnyPicture();
    void savedNotice();
    void fullScreenButtons();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<OverlayComparisonFrame> frame;
};

void OverlayFrameTest::init()
{
    frame = std::make_unique<OverlayComparisonFrame>();
    frame->resize(640, 480);
    frame->show();
}

void OverlayFrameTest::cleanup()
{
    frame.reset();
}

// sendEvent delivers the key synchronously, so the checks can follow at once, and it needs neither
// focus nor an active window.
void OverlayFrameTest::press(int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(frame.get(), &event);
}

void OverlayFrameTest::enterKeysAndTypedValues()
{
    frame->zoomField()->setText("250");
    frame->rotationField()->setText("-180");
    // Keypad Enter must apply nothing, so the typed 250 and -180 stay pending and the frame keeps
    // 100 and 0.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(frame->zoom(), 100.0);
    QCOMPARE(frame->rotationAngle(), 0);
    press(Qt::Key_Return);
    QCOMPARE(frame->zoom(), 250.0);
    QCOMPARE(frame->rotationAngle(), -180);

    // Both values miss their range, 5 by being under 10 and -181 by one degree. They fall back to
    // 100 and 0; they are not clamped to 10 and -180.
    frame->zoomField()->setText("5");
    frame->rotationField()->setText("-181");
    press(Qt::Key_Return);
    QCOMPARE(frame->zoom(), 100.0);
    QCOMPARE(frame->rotationAngle(), 0);
    QCOMPARE(frame->zoomField()->text().remove('%').trimmed(), QString("100"));
}

void OverlayFrameTest::zoomLimits()
{
    frame->zoomField()->setText("3200");
    press(Qt::Key_Return);
    // 3200 is accepted as a typed value, so the step starts exactly on the upper limit and must
    // not pass it; 10 plays the same part for zoomOut.
    frame->zoomIn();
    QCOMPARE(frame->zoom(), 3200.0);
    frame->zoomField()->setText("10");
    press(Qt::Key_Return);
    frame->zoomOut();
    QCOMPARE(frame->zoom(), 10.0);
    frame->rotationField()->setText("180");
    press(Qt::Key_Return);
    frame->rotateRight();
    QCOMPARE(frame->rotationAngle(), 180);
}

void OverlayFrameTest::overlayScaling_data()
{
    QTest::addColumn<bool>("both");
    QTest::addColumn<QSize>("overlaySize");
    QTest::addColumn<QSize>("expected");
    // setImage keeps the proportions: 1200x400 shrinks by 800/1200, and 400 * 2/3 = 266.7 rounds
    // to 267.
    QTest::newRow("setImage 1200x400") << false << QSize(1200, 400) << QSize(800, 267);
    // A smaller overlay is enlarged too, until the first side fits: 600/400 = 1.5 gives 600x600.
    QTest::newRow("setImage 400x400") << false << QSize(400, 400) << QSize(600, 600);
    // setImages stretches to the exact reference size and ignores the proportions.
    QTest::newRow("setImages 1200x400") << true << QSize(1200, 400) << QSize(800, 600);
    QTest::newRow("setImages 400x400") << true << QSize(400, 400) << QSize(800, 600);
}

void OverlayFrameTest::overlayScaling()
{
    QFETCH(bool, both);
    QFETCH(QSize, overlaySize);
    QFETCH(QSize, expected);
    const QPixmap reference = filled(800, 600, Qt::white);
    const QPixmap overlay = filled(overlaySize.width(), overlaySize.height(), Qt::red);
    if (both) {
        frame->setImages(reference, overlay);
    } else {
        // The number picks the place, 1 for the reference and 2 for the overlay. The reference
        // goes in first because the overlay's size is derived from it.
        frame->setImage(reference, 1);
        frame->setImage(overlay, 2);
    }
    QCOMPARE(frame->reference()->pixmap().size(), QSize(800, 600));
    QCOMPARE(frame->overlay()->pixmap().size(), expected);
    QCOMPARE(frame->overlay()->scene(), frame->graphicsView()->scene());
    QVERIFY(frame->overlay()->flags() & QGraphicsItem::ItemIsMovable);
    // These are integer divisions: a height of 267 puts the origin at y = 133, not 133.5.
    QCOMPARE(frame->overlay()->transformOriginPoint(), QPointF(expected.width() / 2, expected.height() / 2));
    QCOMPARE(frame->referenceImage().size(), QSize(800, 600));
}

void OverlayFrameTest::opacityStartsAtHalfForEachOverlay()
{
    // Set before there is an overlay, and not carried over: the overlay loaded next starts at 0.5,
    // not 0.1.
    frame->setOverlayOpacity(10);
    frame->setImage(filled(800, 600, Qt::white), 1);
    frame->setImage(filled(400, 400, Qt::red), 2);
    QCOMPARE(frame->overlayOpacity()->opacity(), 0.5);
    QCOMPARE(frame->overlay()->graphicsEffect(), frame->overlayOpacity());
    frame->setOverlayOpacity(30);
    QCOMPARE(frame->overlayOpacity()->opacity(), 0.3);
    frame->setOverlayRotation(45);
    frame->setOverlayScale(150);
    QCOMPARE(frame->overlay()->rotation(), 45.0);
    QCOMPARE(frame->overlay()->scale(), 1.5);
}

void OverlayFrameTest::secondOverlayReplacesTheFirst()
{
    frame->setImage(filled(800, 600, Qt::white), 1);
    frame->setImage(filled(400, 400, Qt::red), 2);
    frame->setImage(filled(200, 100, Qt::blue), 2);
    int pixmaps = 0;
    // The cast gives null for items of other kinds, so only pictures count; a first overlay left
    // behind would make three.
    for (QGraphicsItem *item : frame->graphicsView()->scene()->items())
        pixmaps += qgraphicsitem_cast<QGraphicsPixmapItem *>(item) != nullptr;
    QCOMPARE(pixmaps, 2);
    QCOMPARE(frame->overlay()->pixmap().size(), QSize(800, 400));
    QCOMPARE(frame->reference()->pixmap().size(), QSize(800, 600));
    frame->clearOverlay();
    QCOMPARE(frame->graphicsView()->scene()->items().size(), 1);
    // Unlike clearOverlay, which takes its item out of the scene, this leaves reference() usable
    // with an empty pixmap.
    frame->clearReference();
    QVERIFY(frame->reference()->pixmap().isNull());
    frame->updateReference(QPixmap());
    QVERIFY(frame->reference()->pixmap().isNull());
    frame->updateReference(filled(20, 10, Qt::green));
    QCOMPARE(frame->referenceImage().size(), QSize(20, 10));
}

void OverlayFrameTest::fitPutsTheOverlayBack()
{
    frame->setImages(filled(800, 600, Qt::white), filled(400, 400, Qt::red));
    const QPointF start = frame->overlay()->pos();
    // Acts as a user's drag of the movable overlay, which the fit must undo.
    frame->overlay()->setPos(start + QPointF(120, -40));
    frame->fitInView();
    QCOMPARE(frame->overlay()->pos(), start);
    frame->overlay()->setPos(start + QPointF(5, 5));
    frame->originalSize();
    QCOMPARE(frame->overlay()->pos(), start);
    QVERIFY(frame->graphicsView()->transform().isIdentity());
}

void OverlayFrameTest::tintIsOffWhileItsStrengthIsZero()
{
    frame->setImage(filled(800, 600, Qt::white), 1);
    QGraphicsColorizeEffect *tint = frame->referenceTint();
    QCOMPARE(frame->reference()->graphicsEffect(), tint);
    QCOMPARE(tint->strength(), 0.0);
    QCOMPARE(tint->color(), QColor(0, 0, 255));
    QVERIFY(!tint->isEnabled());
    frame->allowContrast(true);
    QCOMPARE(tint->strength(), 1.0);
    QVERIFY(tint->isEnabled());
    frame->allowContrast(false);
    QVERIFY(!tint->isEnabled());
}

void OverlayFrameTest::sceneChangesDuringAFitWaitForIt()
{
    frame->setImages(filled(800, 600, Qt::white), filled(400, 400, Qt::red));
    // The overlay window's refresh timer, firing inside the fit's event processing.
    int calls = 0;
    QTimer refresh;
    // An interval of zero fires each time events are processed, so a refresh can land in the
    // middle of a fit.
    refresh.setInterval(0);
    connect(&refresh, &QTimer::timeout, [&] {
        ++calls;
        // Each refresh replaces the reference, empties the scene and loads a new pair, so a fit
        // that went on with its old items could hold ones that are gone. The last call decides the
        // sizes checked at the end.
        frame->setImage(filled(640, 480, Qt::gray), 1);
        frame->clearScene();
        frame->setImages(filled(320, 240, Qt::yellow), filled(100, 100, Qt::blue));
    });
    refresh.start();
    QTRY_VERIFY(calls > 0);
    for (int i = 0; i < 20; ++i)
        frame->fitInView();
    refresh.stop();
    QCOMPARE(frame->reference()->pixmap().size(), QSize(320, 240));
    QCOMPARE(frame->overlay()->pixmap().size(), QSize(320, 240));
    QCOMPARE(frame->reference()->scene(), frame->graphicsView()->scene());
}

void OverlayFrameTest::operationsBeforeAnyPicture()
{
    // With no picture loaded, these calls have to return without touching a missing item.
    frame->setOverlayRotation(10);
    frame->setOverlayScale(80);
    frame->allowTranslation(true);
    frame->allowContrast(true);
    frame->clearOverlay();
    frame->clearReference();
    frame->fitInView();
    frame->resetView();
    frame->zoomFit(true);
    frame->zoomFit(false);
    frame->setSizeMode(true);
    frame->captureBaseScale();
    QVERIFY(frame->referenceImage().isNull());
    frame->clearScene();
    QVERIFY(frame->graphicsView()->scene()->items().isEmpty());
}

void OverlayFrameTest::savedNotice()
{
    frame->setImage(filled(800, 600, Qt::white), 1);
    frame->showImageSavedText();
    QGraphicsTextItem *notice = frame->imageSavedText();
    QVERIFY(notice);
    QVERIFY(notice->toPlainText().contains("Image Saved!"));
    // family() returns the name that was asked for, so this holds on machines without Calibri.
    QCOMPARE(notice->font().family(), QString("Calibri"));
    QCOMPARE(notice->font().pointSize(), 25);
    QCOMPARE(notice->pos().y(), 30.0);
    frame->removeImageSavedText();
    QVERIFY(!frame->imageSavedText());
    // A notice goes with its scene.
    frame->showImageSavedText();
    frame->setImage(filled(10, 10, Qt::white), 1);
    QVERIFY(!frame->imageSavedText());
}

void OverlayFrameTest::fullScreenButtons()
{
    // isHidden reads the widget's own hidden flag, so the checks do not depend on whether the
    // parent is on screen yet.
    QVERIFY(frame->alignButton->isHidden());
    frame->setFullScreenButtonsVisible(true);
    QVERIFY(!frame->alignButton->isHidden() && !frame->liveSaveButton->isHidden());
    QVERIFY(frame->fitButton()->isChecked());
    frame->setFullScreenButtonsVisible(false);
    QVERIFY(frame->overlayDisplayButton->isHidden());
}

// Supplies main with a QApplication, which widgets need before the first one is created.
QTEST_MAIN(OverlayFrameTest)
#include "tst_overlayframe.moc"
