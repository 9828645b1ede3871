// The history pop-up: where rows and pictures stand, where the pop-up opens on the
// screen, which press opens a picture, and that refilling leaves nothing behind.
#include "TestSupport.h"

#include "Capillaroscopy/Examination/DEZRecord.h"
#include "Capillaroscopy/Examination/DEZRecordScene.h"
#include "Capillaroscopy/Examination/DEZRecordView.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// The white outline spans x 20 to 80 and y 10 to 65, so the corners keep the plain fill colour.
// rendersTwoRows reads a pixel 5 in from the top left corner and depends on that.
QPixmap thumbnail(Qt::GlobalColor colour)
{
    QPixmap picture(100, 75);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawEllipse(20, 10, 60, 55);
    return picture;
}

// Two earlier examinations: two pictures in the first row, three in the second.
void fill(DEZRecord &record)
{
    // The caption goes in ahead of its row's pictures, because the tests expect a picture to carry
    // its row's caption in data(1).
    record.addTextItem(QStringLiteral("05-03-2024      14.07"), 0);
    record.addPixmap(thumbnail(Qt::darkRed), 0, 0, QStringLiteral("AB R5-A one.jpg"));
    record.addPixmap(thumbnail(Qt::darkGreen), 1, 0, QStringLiteral("AB R5-A two.jpg"));
    record.addTextItem(QStringLiteral("12-01-2024      09.30"), 1);
    record.addPixmap(thumbnail(Qt::darkBlue), 0, 1, QStringLiteral("AB R5-B three.jpg"));
    record.addPixmap(thumbnail(Qt::darkCyan), 1, 1, QStringLiteral("AB R5-B four.jpg"));
    record.addPixmap(thumbnail(Qt::darkMagenta), 2, 1, QStringLiteral("AB R5-B five.jpg"));
}

// Each item as text: kind, position and data, in stacking order.
QStringList describe(const DEZRecord &record)
{
    QStringList items;
    // Siblings come in the order they were added unless a z value or stacking flag changes it, so
    // index 0 is the first caption, 1 and 2 its pictures, 3 the second caption and 4 to 6 the
    // rest.
    const QList<QGraphicsItem *> all = record.recordView()->recordScene()->items(Qt::AscendingOrder);
    for (const QGraphicsItem *item : all) {
        if (!item->parentItem())
            continue; // the root group
        // Positions are relative to the parent. The last two texts share one arg() call, so a
        // percent sign in a file name is not taken for a place marker. An item without data ends
        // in two spaces, which the caption checks rely on.
        items.append(QStringLiteral("%1 %2,%3 %4 %5")
                         .arg(item->type())
                         .arg(item->pos().x())
                         .arg(item->pos().y())
                         .arg(item->data(0).toString(), item->data(1).toString()));
    }
    return items;
}

// The result is in viewport coordinates, which is why the clicks are sent to viewport() and not to
// the view itself.
QPoint viewPoint(DEZRecord &record, const QPointF &scenePoint)
{
    return record.recordView()->mapFromScene(scenePoint);
}

} // namespace

class CapiHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndColumnsStandOnTheirGrid();
    void nullPictureIsNotCounted();
    void popUpStaysOnTheScreen_data();
    void popUpStaysOnTheScreen();
    void pressOnAPictureOpensIt();
    void pressOnACaptionOrSpaceDoesNothing_data();
    void pressOnACaptionOrSpaceDoesNothing();
    void refillingTwiceEqualsFillingOnce();
    void leavingHidesThePopUp();
    void rendersTwoRows();
};

void CapiHistoryTest::rowsAndColumnsStandOnTheirGrid()
{
    DEZRecord record;
    fill(record);
    const QStringList items = describe(record);
    QCOMPARE(items.size(), 7);
    const QString caption = QString::number(QGraphicsSimpleTextItem::Type);
    const QString picture = QString::number(QGraphicsPixmapItem::Type);
    QCOMPARE(items.at(0), caption + QStringLiteral(" 0,3  "));
    QCOMPARE(items.at(1), picture + QStringLiteral(" 0,15 AB R5-A one.jpg 05-03-2024      14.07"));
    QCOMPARE(items.at(2), picture + QStringLiteral(" 110,15 AB R5-A two.jpg 05-03-2024      14.07"));
    QCOMPARE(items.at(3), caption + QStringLiteral(" 0,93  "));
    // Column 2 gives x = 2 x 110 = 220 and row 1 gives y = 90 + 15 = 105. Captions stand at 90 x
    // row + 3.
    QCOMPARE(items.at(6), picture + QStringLiteral(" 220,105 AB R5-B five.jpg 12-01-2024      09.30"));
    QCOMPARE(record.recordView()->pictureCount(), 5);
}

void CapiHistoryTest::nullPictureIsNotCounted()
{
    DEZRecord record;
    record.addTextItem(QStringLiteral("05-03-2024      14.07"), 0);
    record.addPixmap(QPixmap(), 0, 0, QStringLiteral("missing.jpg"));
    QCOMPARE(record.recordView()->pictureCount(), 0);
    // The one item left is the caption, so a null picture must add no empty item to the scene
    // either.
    QCOMPARE(describe(record).size(), 1);
}

void CapiHistoryTest::popUpStaysOnTheScreen_data()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QTest::addColumn<QPoint>("request");
    QTest::addColumn<QPoint>("topLeft");
    // Three pictures in the longest of two rows: 3 x 110 + 12 by 2 x 90 + 19.
    const int width = 342;
    const int height = 199;
    // On a screen 1920 wide, 1800 + 342 = 2142 passes the edge, so x becomes 1920 - 342 = 1578.
    // The shift of 100 to the left comes after the clamping, which gives 1478.
    const int clampedX = 1800 + width >= screen.width() ? screen.width() - width : 1800;
    QTest::newRow("right edge") << QPoint(1800, 100) << QPoint(clampedX - 100, 118);
    QTest::newRow("inside") << QPoint(300, 100) << QPoint(200, 118);
    // With a height of 1080 the request is 1030 and does not fit, so y is 1080 - 199 + 20 = 901.
    // The offset is 20 here, but 18 for a request that fits.
    QTest::newRow("bottom edge") << QPoint(300, screen.height() - 50) << QPoint(200, screen.height() - height + 20);
}

void CapiHistoryTest::popUpStaysOnTheScreen()
{
    QFETCH(QPoint, request);
    QFETCH(QPoint, topLeft);
    DEZRecord record;
    fill(record);
    record.getHistory(request.x(), request.y(), 3 * 110 + 12, 2 * 90 + 19);
    QVERIFY(record.isVisible());
    QCOMPARE(record.size(), QSize(342, 199));
    QCOMPARE(record.pos(), topLeft);
}

void CapiHistoryTest::pressOnAPictureOpensIt()
{
    DEZRecord record;
    fill(record);
    record.getHistory(300, 100, 342, 199);
    QVERIFY(QTest::qWaitForWindowExposed(&record));
    QSignalSpy opened(&record, &DEZRecord::openImageSignal);
    // The point lies 40,35 inside the picture at 110,105, which is column 1 of row 1 and therefore
    // "four".
    QTest::mouseClick(record.recordView()->viewport(), Qt::LeftButton, {}, viewPoint(record, QPointF(150, 140)));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("AB R5-B four.jpg"));
    QCOMPARE(opened.at(0).at(1).toString(), QStringLiteral("12-01-2024      09.30"));
}

void CapiHistoryTest::pressOnACaptionOrSpaceDoesNothing_data()
{
    QTest::addColumn<QPointF>("where");
    QTest::newRow("caption") << QPointF(20, 6);
    // The first row's second picture ends at 110 + 100 = 210, so x = 300 is empty space, yet still
    // inside the 342 wide pop-up.
    QTest::newRow("right of the first row") << QPointF(300, 40);
}

void CapiHistoryTest::pressOnACaptionOrSpaceDoesNothing()
{
    QFETCH(QPointF, where);
    DEZRecord record;
    fill(record);
    record.getHistory(300, 100, 342, 199);
    QVERIFY(QTest::qWaitForWindowExposed(&record));
    QSignalSpy opened(&record, &DEZRecord::openImageSignal);
    QTest::mouseClick(record.recordView()->viewport(), Qt::LeftButton, {}, viewPoint(record, where));
    QCOMPARE(opened.size(), 0);
}

void CapiHistoryTest::refillingTwiceEqualsFillingOnce()
{
    DEZRecord once;
    fill(once);
    DEZRecord twice;
    for (int i = 0; i < 2; ++i) {
        // The first pass clears a record that is still empty, the second one that is filled; both
        // must end with a count of 0.
        twice.deleteItems();
        QCOMPARE(twice.recordView()->pictureCount(), 0);
        fill(twice);
    }
    QCOMPARE(describe(twice), describe(once));
    QCOMPARE(twice.recordView()->pictureCount(), 5);
    // After a clearing a picture belongs to no earlier caption.
    twice.deleteItems();
    twice.addPixmap(thumbnail(Qt::red), 0, 0, QStringLiteral("orphan.jpg"));
    // The trailing space is followed by an empty caption, which shows that the old one was
    // forgotten. value(0) yields an empty string instead of asserting if no item was added.
    QCOMPARE(describe(twice).value(0).endsWith(QLatin1String("orphan.jpg ")), true);
}

void CapiHistoryTest::leavingHidesThePopUp()
{
    DEZRecord record;
    fill(record);
    record.getHistory(300, 100, 342, 199);
    QVERIFY(record.isVisible());
    QEvent leave(QEvent::Leave);
    // sendEvent delivers before it returns, so the visibility can be checked without waiting.
    QApplication::sendEvent(&record, &leave);
    QVERIFY(!record.isVisible());
    QCOMPARE(describe(record).size(), 7); // hiding keeps the items
}

void CapiHistoryTest::rendersTwoRows()
{
    DEZRecord record;
    fill(record);
    record.getHistory(300, 100, 342, 199);
    QVERIFY(QTest::qWaitForWindowExposed(&record));
    const QImage shot = record.grab().toImage();
    QVERIFY(shot.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("capi_history.png"))));
    // The second picture of the first row shows its own colour.
    const QPoint inside = record.recordView()->mapTo(&record, viewPoint(record, QPointF(115, 20)));
    QCOMPARE(shot.pixelColor(inside), QColor(Qt::darkGreen));
}

QTEST_MAIN(CapiHistoryTest)
#include "tst_capihistory.moc"
