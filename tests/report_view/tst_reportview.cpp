// One picture slot of a report page: placing, captions, removal by click, print look.
#include "Gallery/ReportView.h"

#include <QFontMetricsF>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QGraphicsSimpleTextItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Takes single ReportView slots through their states: empty, filled with a picture, cleared by a
// click, and prepared for print. Each test builds its own slots, so no state passes from one to
// the next. Pictures are plain dark green pixmaps of an exact size, because caption sizes are
// computed from that size and the ink test tells picture from caption by colour. Both forms of
// addPixmap() are used, since the short and the long one size the caption and set the flag
// differently.
QPixmap picture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::darkGreen);
    return pixmap;
}

} // namespace

class ReportViewTest : public QObject
{
    Q_OBJECT

private slots:
    void newSlotIsEmpty();
    void captionSizes_data();
    void captionSizes();
    void captionKeepsOffThePicture_data();
    void captionKeepsOffThePicture();
    void refusedPlacements_data();
    void refusedPlacements();
    void releaseRemoves_data();
    void releaseRemoves();
    void flagTexts_data();
    void flagTexts();
    void printLook();
    void wheelGoesToParent();
    void largePictureShownAsSlotSizedCopy();
};

void ReportViewTest::newSlotIsEmpty()
{
    ReportView slot(0, 1.0, 152, 126);
    QVERIFY(!slot.isImage());
    QVERIFY(slot.getTitle().isEmpty());
    QVERIFY(slot.getImage().isNull());
    QVERIFY(slot.getFlag().isEmpty());
    QCOMPARE(slot.caption()->text(), QStringLiteral("Click on\n an image\n to insert"));
    QCOMPARE(slot.caption()->font().pointSize(), 7);
    // The minimum is half the base size of 152 by 126, and the maximum is the base size itself.
    QCOMPARE(slot.minimumSize(), QSize(76, 63));
    QCOMPARE(slot.maximumSize(), QSize(152, 126));
}

void ReportViewTest::captionSizes_data()
{
    QTest::addColumn<bool>("fiveArguments");
    QTest::addColumn<int>("pointSize");
    // For the picture of 1000 by 600 used below, 600 / 20 + 1 gives 31 and 1000 / 20 + 1 gives 51.
    QTest::newRow("measurement report: height / 20 + 1") << false << 31;
    QTest::newRow("capillaroscopy report: width / 20 + 1") << true << 51;
}

void ReportViewTest::captionSizes()
{
    QFETCH(bool, fiveArguments);
    QFETCH(int, pointSize);
    ReportView slot(3, 1.0, 152, 126);
    const bool placed = fiveArguments ? slot.addPixmap(picture(1000, 600), "a.jpg", "R2", 1, QString())
                                      : slot.addPixmap(picture(1000, 600), "a.jpg");
    QVERIFY(placed);
    QVERIFY(slot.isImage());
    QCOMPARE(slot.getTitle(), QStringLiteral("a.jpg"));
    QCOMPARE(slot.getImage().size(), QSize(1000, 600));
    QCOMPARE(slot.caption()->font().pointSize(), pointSize);
    QVERIFY(slot.caption()->font().bold());
    QVERIFY(slot.caption()->pos().y() > 600.0);
    // The short form passes no flag and ends up with the bare line break that unknown flags also
    // give.
    QCOMPARE(slot.getFlag(), fiveArguments ? QStringLiteral("Follow Up\n") : QStringLiteral("\n"));
}

void ReportViewTest::captionKeepsOffThePicture_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("plain") << "a.jpg" << 1000 << 600;
    QTest::newRow("marks above capitals") << "ÅÖ R5-A picture 1" << 640 << 480;
    QTest::newRow("small picture") << "Ångström Ñ" << 40 << 30;
    QTest::newRow("tall picture") << "ÉÂ L2" << 300 << 900;
    QTest::newRow("Greek and Cyrillic") << "Ώρα Йё" << 800 << 200;
}

// Drawn as the page draws it: no caption ink inside the picture, and the caption whole.
void ReportViewTest::captionKeepsOffThePicture()
{
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, height);
    ReportView slot(0, 1.0, 152, 126);
    QVERIFY(slot.addPixmap(picture(width, height), caption, "R2", 0, QString()));
    // Through the base class reference the call reaches QGraphicsView's own scene(), whatever
    // ReportView declares under that name.
    QGraphicsScene *scene = static_cast<QGraphicsView &>(slot).scene();
    const QRectF area = scene->itemsBoundingRect();
    // The image has the size of the scene's contents, so one pixel stands for one scene unit and
    // the loops can compare x and y with the picture's width and height.
    QImage page(area.size().toSize(), QImage::Format_RGB32);
    // A new QImage has undefined contents. White keeps the background out of the count of dark
    // pixels.
    page.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&page);
        scene->render(&painter, QRectF(page.rect()), area);
    }
    const QColor green(Qt::darkGreen);
    int inkBelow = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // The picture's last row and column are left out, as its edge may blend with what lies
            // beside it. With a height of 600, rows 0 to 598 must be pure green, rows 599 and 600
            // are not judged, and dark pixels count as caption ink from row 601 on.
            if (y < height - 1 && x < width - 1)
                QVERIFY2(qAbs(pixel.green() - green.green()) < 8 && pixel.red() < 8,
                         qPrintable(QString("caption ink at %1, %2").arg(x).arg(y)));
            else if (y > height && pixel.lightness() < 128)
                ++inkBelow;
        }
    }
    // Without this, a caption that was never drawn would pass as well.
    QVERIFY(inkBelow > 0);
}

void ReportViewTest::refusedPlacements_data()
{
    QTest::addColumn<int>("baseWidth");
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<bool>("filledFirst");
    QTest::newRow("filled slot") << 152 << 100 << true;
    QTest::newRow("picture of width 0") << 152 << 0 << false;
    QTest::newRow("slot of width 0") << 0 << 100 << false;
}

// A refusal must return false and leave the slot as it was: a filled one keeps its first picture
// and title, an empty one stays empty.
void ReportViewTest::refusedPlacements()
{
    QFETCH(int, baseWidth);
    QFETCH(int, pictureWidth);
    QFETCH(bool, filledFirst);
    ReportView slot(0, 1.0, baseWidth, 126);
    if (filledFirst)
        QVERIFY(slot.addPixmap(picture(50, 40), "first"));
    // Width 0 is passed as a null pixmap.
    QVERIFY(!slot.addPixmap(pictureWidth > 0 ? picture(pictureWidth, 80) : QPixmap(), "second"));
    QCOMPARE(slot.isImage(), filledFirst);
    QCOMPARE(slot.getTitle(), filledFirst ? QStringLiteral("first") : QString());
    // The long form has to refuse a filled slot just as the short one does.
    if (filledFirst)
        QVERIFY(!slot.addPixmap(picture(60, 60), "third", "link", 0, QString()));
}

void ReportViewTest::releaseRemoves_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("removed");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << true;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
}

void ReportViewTest::releaseRemoves()
{
    QFETCH(int, button);
    QFETCH(bool, removed);
    ReportView slot(0, 1.0, 152, 126);
    slot.resize(152, 126);
    slot.show();
    QVERIFY(slot.addPixmap(picture(200, 100), "shot.jpg"));
    slot.addTextFile("text");
    // mouseReleased is an overloaded signal, so qOverload picks the form with the id; flagTexts()
    // spies on the form with the link.
    QSignalSpy byId(&slot, qOverload<int, const QString &, const QPoint &>(&ReportView::mouseReleased));
    // A graphics view receives its mouse events through the viewport, so the click goes there and
    // not to the slot itself.
    QTest::mouseClick(slot.viewport(), Qt::MouseButton(button));
    QCOMPARE(slot.isImage(), !removed);
    QCOMPARE(byId.count(), removed ? 1 : 0);
    if (removed) {
        QVERIFY(slot.getTitle().isEmpty());
        QVERIFY(slot.getTextFile().isEmpty());
        // A cleared slot gets caption size 3, not the 7 of a new slot.
        QCOMPARE(slot.caption()->font().pointSize(), 3);
    }
}

// Flags 0, 1, 2 and 4 have texts of their own, 0 being a space before the line break. The other
// values tried, 3, 1000 and -1, give the line break alone.
void ReportViewTest::flagTexts_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << " \n";
    QTest::newRow("1") << 1 << "Follow Up\n";
    QTest::newRow("2") << 2 << "Remove\n";
    QTest::newRow("3") << 3 << "\n";
    QTest::newRow("4") << 4 << "Followed Up\n";
    QTest::newRow("1000, a finger without flag row") << 1000 << "\n";
    QTest::newRow("-1") << -1 << "\n";
}

void ReportViewTest::flagTexts()
{
    QFETCH(int, flag);
    QFETCH(QString, text);
    ReportView slot(0, 1.0, 152, 126);
    QSignalSpy byLink(&slot, qOverload<const QString &>(&ReportView::mouseReleased));
    QVERIFY(slot.addPixmap(picture(80, 60), "R3-A", "R3", flag, QString()));
    QCOMPARE(slot.getFlag(), text);
    slot.show();
    QTest::mouseClick(slot.viewport(), Qt::LeftButton);
    QCOMPARE(byLink.count(), 1);
    // The signal carries the link "R3" from the third argument, not the caption "R3-A".
    QCOMPARE(byLink.first().first().toString(), QStringLiteral("R3"));
}

void ReportViewTest::printLook()
{
    // Declared before the slots so that it is destroyed after them. Each slot then leaves its
    // parent first, and the page does not delete objects that live on the stack.
    QWidget page;
    ReportView empty(0, 1.0, 152, 126);
    ReportView filled(1, 1.0, 152, 126);
    empty.setParent(&page);
    filled.setParent(&page);
    // Shown after the slots are attached, because a child given to an already visible parent stays
    // hidden until it is shown itself.
    page.show();
    QVERIFY(filled.addPixmap(picture(80, 60), "x"));

    // For print, an empty slot disappears and a filled one turns white. restorePrint() must undo
    // both and leave the empty slot's hint text and font size as they were.
    empty.preparePrint();
    filled.preparePrint();
    QVERIFY(empty.isHidden());
    QVERIFY(!filled.isHidden());
    QVERIFY(filled.styleSheet().contains("#ffffff"));

    empty.restorePrint();
    filled.restorePrint();
    QVERIFY(!empty.isHidden());
    QCOMPARE(empty.caption()->text(), QStringLiteral("Click on\n an image\n to insert"));
    QCOMPARE(empty.caption()->font().pointSize(), 7);
    QVERIFY(filled.styleSheet().contains("#7db8d1"));
}

void ReportViewTest::wheelGoesToParent()
{
    ReportView slot(0, 1.0, 152, 126);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Accepted beforehand, so the flag checked at the end must have been cleared during delivery.
    // An ignored wheel event is what Qt passes on to the parent widget.
    wheel.accept();
    QCoreApplication::sendEvent(slot.viewport(), &wheel);
    QVERIFY(!wheel.isAccepted());
}

// The page (and so the PDF's first page) holds a copy of slot size; the report's
// picture pages take the original.
void ReportViewTest::largePictureShownAsSlotSizedCopy()
{
    ReportView slot(0, 1.0, 152, 126);
    QVERIFY(slot.addPixmap(picture(4000, 3000), "big.png"));
    QCOMPARE(slot.getImage().size(), QSize(4000, 3000));
    QGraphicsPixmapItem *shown = nullptr;
    // The scene also holds the caption, so the picture item is found by its type. Graphics items
    // are not QObjects, hence dynamic_cast.
    for (QGraphicsItem *item : static_cast<QGraphicsView &>(slot).scene()->items()) {
        if (auto *pixmapItem = dynamic_cast<QGraphicsPixmapItem *>(item))
            shown = pixmapItem;
    }
    QVERIFY(shown);
    QCOMPARE(shown->pixmap().width(), 640);
    // The 640 wide copy is scaled by 4000 / 640 = 6.25 and so covers the original's area in the
    // scene. Caption size and position therefore still follow the original: 3000 / 20 + 1 = 151.
    QCOMPARE(shown->sceneBoundingRect().size(), QSizeF(4000, 3000));
    QCOMPARE(slot.caption()->font().pointSize(), 151);
    // Under the picture, less than a line below it.
    QVERIFY(slot.caption()->pos().y() > 3000.0);
    QVERIFY(slot.caption()->pos().y() < 3000.0 + QFontMetricsF(slot.caption()->font()).height());
}

QTEST_MAIN(ReportViewTest)
#include "tst_reportview.moc"
