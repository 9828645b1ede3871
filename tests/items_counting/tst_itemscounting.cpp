// Click counting: numbered marks per category, undone and redone one at a time,
// dragged, renumbered and relettered.
#include "FiniteGeometry.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/VeridanColorCounting.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Replaces the whole group of counting settings. A negative category writes the switch alone, and
// stored is then ignored.
void setCapValues(bool continueNumbering, int category, int stored)
{
    // The caller owns the store, so the smart pointer closes it when the function returns.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Removing the group drops its child keys too, so a count stored for another category by an
    // earlier test cannot leak into this one.
    store->remove(QStringLiteral("CapValues"));
    store->setValue(QStringLiteral("CapValues/Switch"), continueNumbering);
    if (category >= 0)
        store->setValue(QStringLiteral("CapValues/CapillaryObject") + QString::number(category), stored);
    // Writes the values out now, before a counting item reads them.
    store->sync();
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot named before the suffix, which then runs once per row, with init() and cleanup() around
// each run.
class ItemsCountingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numbering_data();
    void numbering();
    void clickAfterUndoReplacesTheHiddenMark();
    void undoAndRedoMarkByMark();
    void deletingAMarkRenumbersTheLater_data();
    void deletingAMarkRenumbersTheLater();
    void theOnlyMarkTakesTheItem();
    void newLetter();
    void categoryColourStays();
    void emptyCategoryName_data();
    void emptyCategoryName();
    void namesShownLiterally();
    void dragOneMark();
    void categoryRenamed();

private:
    // These two are not slots, so Qt Test does not run them as tests.
    VeridanColorCounting *make(const QString &name, int category);
    VeridanColorCounting *counted(const QString &name, int category, int clicks);

    // Replaced for each run. Tests keep only plain pointers to items, which become invalid once
    // cleanup() resets the scene.
    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsCountingTest::initTestCase()
{
    installFontSubstitutions();
}

// Each run starts with an empty scene and numbering from 1. Tests that continue a stored count
// call setCapValues() again before they make an item.
void ItemsCountingTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    setCapValues(false, -1, 0);
}

void ItemsCountingTest::cleanup()
{
    // items() also returns child items such as the marks themselves, so the cast picks out the
    // counting items. A NaN or infinite position from any test is caught here.
    for (QGraphicsItem *item : scene->items()) {
        if (auto *counting = dynamic_cast<VeridanColorCounting *>(item)) {
            for (QGraphicsTextItem *mark : counting->marks())
                QVERIFY(FiniteGeometry::isFinite(mark->pos()));
            QVERIFY(FiniteGeometry::isFinite(counting->sceneBoundingRect()));
        }
    }
    scene.reset();
}

// Tests do not delete the returned item. It is given the scene, and items in a scene are destroyed
// with it.
VeridanColorCounting *ItemsCountingTest::make(const QString &name, int category)
{
    return new VeridanColorCounting(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10), name,
                                    category, scene.get());
}

// Each finishRendering() is one click that adds one mark, 60 apart: three clicks give marks at x =
// 100, 160 and 220, all at y = 100. dragOneMark() relies on these positions.
VeridanColorCounting *ItemsCountingTest::counted(const QString &name, int category, int clicks)
{
    VeridanColorCounting *item = make(name, category);
    for (int i = 0; i < clicks; ++i)
        item->finishRendering(QPointF(100 + 60 * i, 100));
    return item;
}

void ItemsCountingTest::numbering_data()
{
    QTest::addColumn<bool>("continueNumbering");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("marks");

    // The stored 7 is there on purpose: with the switch off it must be ignored. With the switch
    // on, the first mark is 7 + 1 = 8, and the third reaches two digits.
    QTest::newRow("from 1") << false << 7 << QStringList{"C1", "C2", "C3"};
    QTest::newRow("continuing a stored count") << true << 7 << QStringList{"C8", "C9", "C10"};
}

void ItemsCountingTest::numbering()
{
    QFETCH(bool, continueNumbering);
    QFETCH(int, stored);
    QFETCH(QStringList, marks);

    // The settings are written before the item exists, so they are in place whenever it reads
    // them.
    setCapValues(continueNumbering, 2, stored);
    VeridanColorCounting *item = counted(QStringLiteral("Capillary"), 2, 3);
    QCOMPARE(item->markTexts(), marks);
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).tool, QStringLiteral("Capillary"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Objects"));
    // The value is the number of marks, not the last number shown: marks C8 to C10 still report 3.
    QCOMPARE(rows.at(0).value, 3.0);
    QCOMPARE(rows.at(0).unit, QStringLiteral("pcs"));
    QCOMPARE(item->getName(), QStringLiteral("Count"));
    QCOMPARE(item->toolId(), int(VeridanMeasurementsSegment::COUNT_ACTION));
    QVERIFY(item->isLabelVisible());
}

// An undone mark is hidden, and the next click takes its place. After three clicks and one undo
// the count is 2, and the new click makes a third mark A3 at its own position, not a fourth, with
// nothing left to redo.
void ItemsCountingTest::clickAfterUndoReplacesTheHiddenMark()
{
    VeridanColorCounting *item = counted(QStringLiteral("A"), 0, 3);
    item->undo();
    QCOMPARE(item->getCounting(), 2);
    item->finishRendering(QPointF(400, 400));
    QCOMPARE(item->markTexts(), (QStringList{"A1", "A2", "A3"}));
    QCOMPARE(item->marks().last()->pos(), QPointF(400, 400));
    QCOMPARE(item->getCounting(), 3);
    QVERIFY(!item->isUndone());
}

void ItemsCountingTest::undoAndRedoMarkByMark()
{
    VeridanColorCounting *item = counted(QStringLiteral("A"), 0, 3);
    // Undoing the last visible mark hides the item as a whole. Its row stays, with the value 0.
    for (int i = 0; i < 3; ++i)
        item->undo();
    QVERIFY(!item->isVisible());
    QVERIFY(item->isUndone());
    QCOMPARE(item->getData().at(0).value, 0.0);
    item->redo();
    QVERIFY(item->isVisible());
    QCOMPARE(item->getCounting(), 1);
    // isVisibleTo() asks for the mark's visibility relative to its item, so it shows that this
    // mark itself came back.
    QVERIFY(item->marks().at(0)->isVisibleTo(item));
    // The item counts as undone while at least one mark is still hidden, so it takes three redos
    // to clear the state after three undos.
    QVERIFY(item->isUndone());
    item->redo();
    QVERIFY(item->isUndone());
    item->redo();
    QVERIFY(!item->isUndone());
    QCOMPARE(item->getCounting(), 3);
}

void ItemsCountingTest::deletingAMarkRenumbersTheLater_data()
{
    QTest::addColumn<bool>("continueNumbering");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    // Both rows store 10 but only the second uses it. Renumbering must start from the item's own
    // first number: after the middle mark goes, 13 becomes 12, not 2.
    QTest::newRow("1, 2, 3") << false << QStringList{"A1", "A2", "A3"} << QStringList{"A1", "A2"};
    QTest::newRow("11, 12, 13") << true << QStringList{"A11", "A12", "A13"} << QStringList{"A11", "A12"};
}

void ItemsCountingTest::deletingAMarkRenumbersTheLater()
{
    QFETCH(bool, continueNumbering);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    setCapValues(continueNumbering, 0, 10);
    VeridanColorCounting *item = counted(QStringLiteral("A"), 0, 3);
    QCOMPARE(item->markTexts(), before);
    // As the scene base deletes it: relabel first, then the mark alone.
    QGraphicsTextItem *second = item->marks().at(1);
    // False means other marks remain, so the caller deletes only this mark. The argument tells
    // relabelMarks() which mark to leave out while it still exists.
    QVERIFY(!item->relabelMarks(second));
    // The destructor takes the mark out of its parent and scene, and the item no longer lists it.
    // The pointer must not be used after this.
    delete second;
    QCOMPARE(item->markTexts(), after);
    QCOMPARE(item->getCounting(), 2);
}

void ItemsCountingTest::theOnlyMarkTakesTheItem()
{
    VeridanColorCounting *item = counted(QStringLiteral("A"), 0, 1);
    // True tells the caller that no mark would remain, so the whole item has to go.
    QVERIFY(item->relabelMarks(item->marks().first()));
}

void ItemsCountingTest::newLetter()
{
    VeridanColorCounting *item = counted(QStringLiteral("Normal"), 0, 3);
    QCOMPARE(item->markTexts().at(2), QStringLiteral("N3"));
    // The letter is taken as given, without a change of case. It replaces the one from the
    // category name on existing marks and is kept for later clicks, as n4 shows.
    item->updateWithNewLetter(QStringLiteral("n"));
    QCOMPARE(item->markTexts(), (QStringList{"n1", "n2", "n3"}));
    QCOMPARE(item->getLetter(), QStringLiteral("n"));
    item->finishRendering(QPointF(10, 10));
    QCOMPARE(item->markTexts().last(), QStringLiteral("n4"));
}

void ItemsCountingTest::categoryColourStays()
{
    const QList<QColor> colours{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0),
                                QColor(170, 0, 0), QColor(255, 0, 255), QColor(0, 255, 255)};
    // Checked first because at() in the loop needs six entries; a failed comparison ends the test
    // here.
    QCOMPARE(VeridanColorCounting::countCategoryBrushes().size(), 6);
    for (int category = 0; category < 6; ++category) {
        QCOMPARE(VeridanColorCounting::countCategoryBrushes().at(category).color(), colours.at(category));
        QCOMPARE(VeridanColorCounting::countCategoryBrushes().at(category).style(), Qt::SolidPattern);
    }
    VeridanColorCounting *item = counted(QStringLiteral("B"), 1, 1);
    // A mark takes its colour from the category, not from the item brush. Category 1 is blue, so
    // both the mark made before this call and the one made after it must contain #0000ff.
    item->setItemBrush(QBrush(Qt::yellow));
    item->finishRendering(QPointF(50, 50));
    for (QGraphicsTextItem *mark : item->marks())
        QVERIFY(mark->toHtml().contains(QStringLiteral("#0000ff")));
}

void ItemsCountingTest::emptyCategoryName_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("mark");
    // Without a name the letter comes from the category index, counted from A: 3 gives D and 5
    // gives F.
    QTest::newRow("index 0") << 0 << "A1";
    QTest::newRow("index 3") << 3 << "D1";
    QTest::newRow("index 5") << 5 << "F1";
}

void ItemsCountingTest::emptyCategoryName()
{
    QFETCH(int, category);
    QFETCH(QString, mark);

    VeridanColorCounting *item = counted(QString(), category, 1);
    QCOMPARE(item->getLetter(), mark.left(1));
    QCOMPARE(item->markTexts(), QStringList{mark});
}

void ItemsCountingTest::namesShownLiterally()
{
    // The characters < and & have a meaning in rich text. Put into a mark unescaped, they could be
    // read as markup and disappear. The row keeps the full name, while the mark uses its first
    // character.
    VeridanColorCounting *item = counted(QStringLiteral("<b>"), 0, 2);
    QCOMPARE(item->markTexts(), (QStringList{"<1", "<2"}));
    QCOMPARE(item->getData().at(0).tool, QStringLiteral("<b>"));
    item->updateWithNewLetter(QStringLiteral("&"));
    QCOMPARE(item->markTexts(), (QStringList{"&1", "&2"}));
}

void ItemsCountingTest::dragOneMark()
{
    VeridanColorCounting *item = counted(QStringLiteral("A"), 0, 3);
    QGraphicsTextItem *second = item->marks().at(1);
    // The centre of the mark's scene rectangle is sure to lie on it, whatever size the font gives.
    const QPointF onIt = second->sceneBoundingRect().center();
    item->mousePress(onIt);
    item->mouseMove(onIt + QPointF(15, 30));
    item->mouseMove(onIt + QPointF(30, 60));
    item->mouseRelease(onIt + QPointF(30, 60));
    // Moves are measured along the pointer's path, not added up from the press point: (15, 30) and
    // then (30, 60) shift the mark by (30, 60) in total, not (45, 90).
    QCOMPARE(second->pos(), QPointF(160 + 30, 100 + 60));
    QCOMPARE(item->marks().at(0)->pos(), QPointF(100, 100));
    QCOMPARE(item->markTexts(), (QStringList{"A1", "A2", "A3"}));
    QCOMPARE(item->getCounting(), 3);
    // A press beside every mark drags none.
    item->mousePress(QPointF(900, 900));
    // Also shows that the release ended the first drag. Were it still active, this move would
    // shift the second mark away from (190, 160).
    item->mouseMove(QPointF(950, 950));
    QCOMPARE(second->pos(), QPointF(190, 160));
}

void ItemsCountingTest::categoryRenamed()
{
    VeridanColorCounting *item = counted(QStringLiteral("A"), 4, 1);
    QCOMPARE(item->getCategoryIndex(), 4);
    // Renaming changes the tool name in the row of an item that already has marks.
    item->setCategoryName(QStringLiteral("Giant"));
    QCOMPARE(item->getData().at(0).tool, QStringLiteral("Giant"));
}

// Supplies main() with an application object, which the fonts and graphics items need. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ItemsCountingTest)
#include "tst_itemscounting.moc"
