/*
 * Sends made-up mouse, key and wheel events to a scene and view built on the fakes, then compares
 * the logged calls and the resulting state. Qt Test calls init before and cleanup after each test
 * row, so a row gets a new host and scene and must end with no fake item alive. Item menus and the
 * adjustment dialog block the call that opens them, so whatever is to answer them has to be armed
 * first. The grid offset is static in the scene class and would carry over from test to test if
 * init did not zero it.
 */
#include "SceneFakes.h"
#include "TestSupport.h"

#include "App/HelpLauncher.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "View/ContrastAdjustment.h"
#include "View/MeasurementSettings.h"
#include "View/VeridanViewHandler.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Waits for the next popup menu, notes its actions and then chooses one (by text) or
// dismisses it (empty text).
class MenuDriver : public QObject
{
public:
    // Has to exist before the press that opens the menu, because that press does not return until
    // the menu closes. The timer keeps firing inside the menu's own event loop and reaches check
    // from there.
    explicit MenuDriver(const QString &choice) : choice(choice)
    {
        connect(&poll, &QTimer::timeout, this, &MenuDriver::check);
        poll.start(10);
    }

    bool seen = false;
    QStringList texts;

private:
    void check()
    {
        // No popup yet, or one that is not a menu: the timer goes on and the next tick looks
        // again.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // One driver serves one menu. Stopping first also keeps a further tick from entering check
        // while the key clicks below are processed.
        poll.stop();
        seen = true;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            texts << action->text();
            // The text must match in full, and the last match wins. An empty choice is meant to
            // match nothing, so a menu driven that way should hold no action without text.
            if (action->text() == choice)
                chosen = action;
        }
        if (chosen) {
            // Return triggers the active action, so it has to be made active first. Either key
            // closes the menu and lets the blocked press continue.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    }

    QString choice;
    QTimer poll;
};

// Builds an event without a view. The scene position decides what is hit; the screen position is
// fixed, as no test depends on where a menu appears.
std::unique_ptr<QGraphicsSceneMouseEvent> mouseEvent(QEvent::Type type, const QPointF &scenePos,
                                                     Qt::MouseButton button)
{
    auto event = std::make_unique<QGraphicsSceneMouseEvent>(type);
    event->setScenePos(scenePos);
    event->setScreenPos(QPoint(200, 200));
    event->setButton(button);
    // buttons() tells which buttons are still down after the event: none on a release, the given
    // one on a press or a move.
    event->setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
    return event;
}

// Replaces the whole launcher, so a request is noted as "file|topic" before any page is looked up.
// OfflineHelp instead keeps openTopic as it is and replaces the two steps at its end.
class RecordingHelp : public HelpLauncher
{
public:
    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        requests << helpFile + QLatin1Char('|') + topic;
        return true;
    }
    QStringList requests;
};

// The desktop launcher with the desktop and the message box replaced.
class OfflineHelp : public HelpLauncher
{
public:
    QList<QUrl> opened;
    QStringList missing;

protected:
    // Returning true plays a desktop that accepted the page, so openTopic can report success
    // without opening anything.
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    void reportMissingPage(const QString &helpFile, const QString &topic) override
    {
        missing << helpFile + QLatin1Char('|') + topic;
    }
};

// The lines are 200 apart, so a press meets one of them at most. The alpha and beta parts share
// the square from (450, 150) to (500, 200), and overlapPoint is its centre.
const QRectF line1Part(100, 100, 200, 10);
const QRectF line2Part(100, 300, 200, 10);
const QRectF line3Part(100, 500, 200, 10);
const QRectF alphaPart(400, 100, 100, 100);
const QRectF betaPart(450, 150, 100, 100);
const QPointF overlapPoint(475, 175);

} // namespace

// Holds what the tests share. The settings and the services live as long as the test object, while
// host, scene and view are replaced for each row. The host owns the scene, and the scene owns the
// items added to it.
class ViewSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // scene: picking
    void differentNamesOpenSelectMenu();
    void chosenSelectActionSelectsWithoutPress();
    void twoPartsOfOneItemSelectWithoutMenu();
    void selectedItemUnderAnotherKeepsSelection();
    void barePictureStartsGridDrag_data();
    void barePictureStartsGridDrag();
    void itemReachingPastPictureCanBePicked();
    // scene: menus and deletion
    void menuDeleteRenumbersLaterLines();
    void deleteKeyRenumbersNothing();
    void deleteColorCountMark_data();
    void deleteColorCountMark();
    void deleteKeyLeavesRulerAlone();
    void overlaysOfferNoDeleteMenu();
    void renameWithEmptiedText();
    void renameOfItemRemovedMeanwhile();
    void renameCancelled();
    void resetRectangleAndGridMenus();
    void fullScreenRightPressShowsZoomMenu();
    // scene: restyling, messages, clearing
    void updateItemColorStopsAtOverlay();
    void imageSavedTextShowsOnce();
    void clearAllItemsKeepsSharedMarkers();
    void setCurrentRowKeepsRowOnNegative();
    void destructorStoresGridCentre();
    // view
    void wheelWithPanelDoesNothing();
    void wheelClearsSelectionBeforeZoomWheel();
    void zoomPanelSteps();
    void axisScaleAndUpdateZoom();
    void flipsReachTheScene();
    void colorPickerKeepsOneWindow();
    void newAdjustmentKeepsOneResetDialog();
    // adjustment dialog
    void formMatchesTable_data();
    void formMatchesTable();
    void dialogPicture();
    void stepButtons_data();
    void stepButtons();
    void clickPositionsSlider();
    void cancelRestoresSlidersAndFlips();
    void cancelAfterBlackAndWhiteOn();
    void cancelAfterBlackAndWhiteOff();
    void resetUndoesFlipsOnly();
    void setClaheWhileOffSwitchesOn();
    void modeTransitions_data();
    void modeTransitions();
    void helpOpensGeneralTopic();
    void helpLauncherFindsAndRefusesPages();

private:
    void press(const QPointF &p, Qt::MouseButton button = Qt::LeftButton);
    void release(const QPointF &p, Qt::MouseButton button = Qt::LeftButton);
    void keyRelease(int key);
    FakeLine *addLine(int number, const QRectF &part);
    FakeItem *addItem(FakeItem *item);
    VeridanViewHandler *makeView();
    QStringList adjustmentCalls();

    MeasurementSettings settings;
    FakeHost *host = nullptr;
    LoggingScene *scene = nullptr;
    FakeServices services;
    std::unique_ptr<VeridanViewHandler> view;
    QStringList claheSignals;
};

void ViewSceneTest::initTestCase()
{
    installFontSubstitutions();
    // dialogPicture saves its image here, and saving a pixmap does not create a missing folder.
    // mkpath also succeeds when the folder exists already.
    QDir().mkpath(TestSupport::outputFolder());
}

void ViewSceneTest::init()
{
    SceneServices::install(&services);
    // Assigning a fresh object resets reply, hook, markers and window list in place. The address
    // stays the same, so the pointer installed just before remains valid.
    services = FakeServices();
    host = new FakeHost;
    scene = new LoggingScene(host, &settings);
    // Fixed size, so that tests can work with exact places: the centre is (500, 400), and a press
    // beyond 1000 x 800 misses the picture.
    scene->setSceneRect(0, 0, 1000, 800);
    QPixmap picture(1000, 800);
    picture.fill(Qt::darkGray);
    // The picture goes in first and so lies below the items added later. It is not registered as a
    // measurement.
    scene->addItem(new QGraphicsPixmapItem(picture));
    VeridanSceneHandler::setGridCenterOffset(QPointF());
    claheSignals.clear();
}

void ViewSceneTest::cleanup()
{
    // The view goes first because it still refers to the scene. The services stay installed until
    // both are gone, in case their destructors ask for them.
    view.reset();
    delete host; // and its scene
    host = nullptr;
    scene = nullptr;
    SceneServices::install(nullptr);
    HelpLauncher::install(nullptr);
    // Checked last, when the scene has deleted what it owned. An item that was taken out of the
    // scene but not deleted makes the test fail here.
    QVERIFY(liveItems().isEmpty());
}

// Calls the scene's handler directly, so no view is needed and coordinates are scene coordinates
// without any zoom or scrolling.
void ViewSceneTest::press(const QPointF &p, Qt::MouseButton button)
{
    auto event = mouseEvent(QEvent::GraphicsSceneMousePress, p, button);
    scene->mousePress(event.get());
}

void ViewSceneTest::release(const QPointF &p, Qt::MouseButton button)
{
    auto event = mouseEvent(QEvent::GraphicsSceneMouseRelease, p, button);
    scene->mouseRelease(event.get());
}

// Sends the release alone, without a key press before it, since the scene acts when the key is let
// go.
void ViewSceneTest::keyRelease(int key)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
}

FakeLine *ViewSceneTest::addLine(int number, const QRectF &part)
{
    auto *line = new FakeLine(number, part);
    scene->addMeasurement(line, line);
    return line;
}

// Registers the fake as a measurement as well, unlike the scene's own addItem, which merely places
// a graphics item.
FakeItem *ViewSceneTest::addItem(FakeItem *item)
{
    scene->addMeasurement(item, item);
    return item;
}

VeridanViewHandler *ViewSceneTest::makeView()
{
    view = std::make_unique<VeridanViewHandler>(scene);
    // The signal is logged into the scene's list so that one list shows its order among the scene
    // calls. The lambda reads the scene pointer when the signal comes, so a view must not outlive
    // its scene.
    connect(view.get(), &VeridanViewHandler::claheCheckedChanged, this,
            [this](bool on) { scene->calls << QStringLiteral("claheChanged(%1)").arg(flag(on)); });
    return view.get();
}

// ---- picking

void ViewSceneTest::differentNamesOpenSelectMenu()
{
    FakeItem *alpha = addItem(new FakeItem(5, QStringLiteral("Alpha"), {alphaPart}));
    FakeItem *beta = addItem(new FakeItem(6, QStringLiteral("Beta"), {betaPart}));
    // Braces are needed here: with round brackets this line would declare a function. The empty
    // choice closes the menu with Escape.
    MenuDriver dismiss{QString()};
    press(overlapPoint);
    QVERIFY(dismiss.seen);
    // Beta was added later and lies on top, so it is listed first. Closing the menu without a
    // choice falls back to this topmost item, which is selected and also gets the press.
    QCOMPARE(dismiss.texts, QStringList({QStringLiteral("Select= Beta"), QStringLiteral("Select= Alpha")}));
    QCOMPARE(scene->selectedMeasurements(), QList<SceneItemInterface *>({beta}));
    QCOMPARE(scene->currentItem(), beta);
    QCOMPARE(beta->calls.last(), QStringLiteral("press"));
    QVERIFY(!alpha->calls.contains(QStringLiteral("press")));
}

void ViewSceneTest::chosenSelectActionSelectsWithoutPress()
{
    FakeItem *alpha = addItem(new FakeItem(5, QStringLiteral("Alpha"), {alphaPart}));
    addItem(new FakeItem(6, QStringLiteral("Beta"), {betaPart}));
    MenuDriver choose(QStringLiteral("Select= Alpha"));
    press(overlapPoint);
    QVERIFY(choose.seen);
    QCOMPARE(scene->selectedMeasurements(), QList<SceneItemInterface *>({alpha}));
    // Choosing from the menu selects and nothing more. The item gets no press and does not become
    // current, so a following mouse move has nothing to drag.
    QCOMPARE(alpha->calls, QStringList({QStringLiteral("setSelected")}));
    QCOMPARE(scene->currentItem(), nullptr);
    QCOMPARE(scene->drawingToolId(), VeridanSceneHandler::noDrawingTool);
}

void ViewSceneTest::twoPartsOfOneItemSelectWithoutMenu()
{
    // Both parts lie under overlapPoint, so the press finds two graphics items that belong to one
    // measurement. They must count as one hit; otherwise the menu would offer the same item twice.
    FakeItem *item = addItem(new FakeItem(5, QStringLiteral("Alpha"), {alphaPart, betaPart}));
    MenuDriver dismiss{QString()};
    press(overlapPoint);
    QCoreApplication::processEvents();
    QVERIFY(!dismiss.seen);
    QCOMPARE(scene->selectedMeasurements(), QList<SceneItemInterface *>({item}));
    QCOMPARE(item->calls, QStringList({QStringLiteral("setSelected"), QStringLiteral("press")}));
}

void ViewSceneTest::selectedItemUnderAnotherKeepsSelection()
{
    FakeItem *alpha = addItem(new FakeItem(5, QStringLiteral("Alpha"), {alphaPart}));
    FakeItem *beta = addItem(new FakeItem(6, QStringLiteral("Beta"), {betaPart}));
    // Beta starts at (450, 150), so this point lies in Alpha alone and selects it without a menu.
    press(QPointF(410, 110)); // Alpha alone
    QCOMPARE(scene->selectedMeasurements(), QList<SceneItemInterface *>({alpha}));
    MenuDriver dismiss{QString()};
    press(overlapPoint);
    QCoreApplication::processEvents();
    QVERIFY(!dismiss.seen);
    // The second press also hits Beta, which lies on top, but an item that is already selected
    // takes precedence. Alpha therefore has two presses in its log and Beta has no entry at all.
    QCOMPARE(scene->selectedMeasurements(), QList<SceneItemInterface *>({alpha}));
    QCOMPARE(scene->currentItem(), alpha);
    QCOMPARE(alpha->calls.count(QStringLiteral("press")), 2);
    QVERIFY(beta->calls.isEmpty());
}

void ViewSceneTest::barePictureStartsGridDrag_data()
{
    QTest::addColumn<bool>("somethingSelected");
    QTest::addColumn<bool>("dragging");
    // A press on the bare picture does one thing at a time: with a selection it just clears it,
    // and without one it starts to drag the grid.
    QTest::newRow("nothing selected") << false << true;
    QTest::newRow("line selected") << true << false;
}

void ViewSceneTest::barePictureStartsGridDrag()
{
    QFETCH(bool, somethingSelected);
    QFETCH(bool, dragging);
    FakeLine *line = addLine(1, line1Part);
    scene->showGrid();
    // The point lies inside line1Part, so the line is selected and the next press has something to
    // clear.
    if (somethingSelected)
        press(QPointF(150, 105));
    press(QPointF(900, 700));
    QVERIFY(scene->selectedMeasurements().isEmpty());
    QCOMPARE(VeridanSceneHandler::isGridDragging(), dragging);
    if (somethingSelected)
        QVERIFY(line->calls.contains(QStringLiteral("setDeselected")));

    auto move = mouseEvent(QEvent::GraphicsSceneMouseMove, QPointF(910, 705), Qt::LeftButton);
    scene->mouseMove(move.get());
    // The offset follows the mouse from the press: (910, 705) minus (900, 700) is (10, 5). In the
    // other row no drag began, so the same move leaves it at zero.
    QCOMPARE(VeridanSceneHandler::gridCenterOffset(), dragging ? QPointF(10, 5) : QPointF());
    release(QPointF(910, 705));
    QVERIFY(!VeridanSceneHandler::isGridDragging());
}

void ViewSceneTest::itemReachingPastPictureCanBePicked()
{
    // Nothing but the item lies under the press: no picture may be dropped from the hits.
    FakeItem *outside = addItem(new FakeItem(5, QStringLiteral("Outside"), {QRectF(1050, 850, 100, 100)}));
    // The item covers 1050 to 1150 by 850 to 950, wholly outside the picture. Were the last hit
    // taken for the picture without a look, this item could not be selected.
    press(QPointF(1100, 900));
    QCOMPARE(scene->selectedMeasurements(), QList<SceneItemInterface *>({outside}));

    MenuDriver choose(QStringLiteral("Delete"));
    press(QPointF(1100, 900), Qt::RightButton);
    QVERIFY(!choose.seen); // no numbered item, no annotation: no menu
}

// ---- menus and deletion

void ViewSceneTest::menuDeleteRenumbersLaterLines()
{
    FakeLine *line1 = addLine(1, line1Part);
    FakeLine *line2 = addLine(2, line2Part);
    FakeLine *line3 = addLine(3, line3Part);
    MenuDriver choose(QStringLiteral("Delete"));
    // The point lies in the second line, so "Delete" in the menu applies to that one and a removal
    // in the middle is tested.
    press(QPointF(150, 305), Qt::RightButton);
    QVERIFY(choose.seen);
    // The pointer serves as a key for the lookup; the object behind it is gone.
    QVERIFY(!liveItems().contains(line2));
    QCOMPARE(scene->measurementItems(), QList<SceneItemInterface *>({line1, line3}));
    QCOMPARE(line1->number, 1);
    QCOMPARE(line3->number, 2);
    QCOMPARE(scene->calls, QStringList({QStringLiteral("updateConcentricCircles"), QStringLiteral("updateTable")}));
}

void ViewSceneTest::deleteKeyRenumbersNothing()
{
    FakeLine *line1 = addLine(1, line1Part);
    FakeLine *line2 = addLine(2, line2Part);
    FakeLine *line3 = addLine(3, line3Part);
    // The key works on the current item, so a left press has to select the line first.
    press(QPointF(150, 305));
    QCOMPARE(scene->currentItem(), line2);
    keyRelease(Qt::Key_Delete);
    QVERIFY(!liveItems().contains(line2));
    QCOMPARE(scene->measurementItems(), QList<SceneItemInterface *>({line1, line3}));
    QCOMPARE(scene->currentItem(), nullptr);
    QVERIFY(scene->selectedMeasurements().isEmpty());
    // The number stays 3 and leaves a gap after 1. Renumbering belongs to the menu's Delete alone,
    // though both ways log the same two scene calls.
    QCOMPARE(line3->number, 3);
    // The measurement scene forgets the item before it goes.
    QCOMPARE(scene->calls, QStringList({QStringLiteral("updateConcentricCircles"), QStringLiteral("updateTable")}));
}

void ViewSceneTest::deleteColorCountMark_data()
{
    // clickedMark counts from 0, so 1 is the mark labelled "A2". labelsAfter is not looked at when
    // the whole item goes.
    QTest::addColumn<int>("markCount");
    QTest::addColumn<int>("clickedMark");
    QTest::addColumn<bool>("itemGone");
    QTest::addColumn<QStringList>("labelsAfter");
    QTest::newRow("only mark") << 1 << 0 << true << QStringList();
    QTest::newRow("second of three") << 3 << 1 << false
                                     << QStringList({QStringLiteral("A1"), QStringLiteral("A2")});
}

void ViewSceneTest::deleteColorCountMark()
{
    QFETCH(int, markCount);
    QFETCH(int, clickedMark);
    QFETCH(bool, itemGone);
    QFETCH(QStringList, labelsAfter);
    auto *count = new FakeColorCount(markCount, QPointF(100, 600));
    addItem(count);
    // The centre is computed before the press, because the mark may be deleted during it. For the
    // second of three marks it lies to the right of x = 200.
    const QPointF onMark = count->marks().at(clickedMark)->sceneBoundingRect().center();
    MenuDriver choose(QStringLiteral("Delete"));
    press(onMark, Qt::RightButton);
    QVERIFY(choose.seen);
    QCOMPARE(choose.texts, QStringList({QStringLiteral("Delete")}));
    // Removing the sole mark removes the whole measurement, since relabelMarks returned true. With
    // three marks the item stays and loses just the clicked one.
    QCOMPARE(!liveItems().contains(count), itemGone);
    QCOMPARE(scene->measurementItems().isEmpty(), itemGone);
    // The item may be read only if it survived; in the other row the pointer is dangling.
    if (!itemGone) {
        QStringList labels;
        for (QGraphicsTextItem *mark : count->marks())
            labels << mark->toPlainText();
        QCOMPARE(labels, labelsAfter);
    }
    QVERIFY(scene->calls.contains(QStringLiteral("updateTable")));
}

void ViewSceneTest::deleteKeyLeavesRulerAlone()
{
    auto *ruler = new FakeItem(20, QStringLiteral("Ruler"), {QRectF(600, 600, 300, 40)});
    scene->adoptRuler(ruler);
    press(QPointF(700, 620));
    // A ruler can be picked and become current like a measurement, so the delete key would reach
    // it if the scene did not tell overlays apart.
    QCOMPARE(scene->currentItem(), ruler);
    keyRelease(Qt::Key_Delete);
    QVERIFY(liveItems().contains(ruler));
    QVERIFY(scene->isRulerEnabled());
    QVERIFY(!scene->calls.contains(QStringLiteral("updateTable")));

    // The overlay operations still own it; afterwards no stroke reaches it.
    scene->deleteRuler();
    QVERIFY(!liveItems().contains(ruler));
    QVERIFY(!scene->isRulerEnabled());
    // Deleting the ruler must also clear the current item. Otherwise the move and the release
    // below would be passed to freed memory.
    QCOMPARE(scene->currentItem(), nullptr);
    auto move = mouseEvent(QEvent::GraphicsSceneMouseMove, QPointF(710, 620), Qt::LeftButton);
    scene->mouseMove(move.get());
    release(QPointF(710, 620));
    // There is no ruler any more, so this call has to do nothing; deleting the same item twice
    // would corrupt memory.
    scene->deleteRuler();
}

void ViewSceneTest::overlaysOfferNoDeleteMenu()
{
    auto *ruler = new FakeItem(20, QStringLiteral("Ruler"), {QRectF(600, 600, 300, 40)});
    scene->adoptRuler(ruler);
    MenuDriver choose(QStringLiteral("Delete"));
    // The press hits the ruler squarely, yet no menu may open. An overlay is switched off by its
    // own operation and not deleted like a measurement.
    press(QPointF(700, 620), Qt::RightButton);
    QCoreApplication::processEvents();
    QVERIFY(!choose.seen);
    QVERIFY(liveItems().contains(ruler));
    QCOMPARE(scene->drawingToolId(), VeridanSceneHandler::noDrawingTool);
}

void ViewSceneTest::renameWithEmptiedText()
{
    auto *note = new FakeAnnotation(QStringLiteral("crack"), QRectF(700, 100, 100, 30));
    addItem(note);
    // The user clears the field and confirms, as accept is true by default. Confirmed empty text
    // has to be stored and not be mistaken for a cancelled dialog.
    services.reply = QString();
    MenuDriver choose(QStringLiteral("Rename"));
    press(QPointF(750, 115), Qt::RightButton);
    QVERIFY(choose.seen);
    QCOMPARE(choose.texts, QStringList({QStringLiteral("Delete"), QStringLiteral("Rename")}));
    QCOMPARE(note->text, QString());
    QCOMPARE(scene->calls, QStringList({QStringLiteral("updateTable")}));
    QVERIFY(liveItems().contains(note));
}

// The dialog is modal but the scene goes on: an item cleared while it is open is not
// written to afterwards (AddressSanitizer sees any write to the freed item).
void ViewSceneTest::renameOfItemRemovedMeanwhile()
{
    auto *note = new FakeAnnotation(QStringLiteral("crack"), QRectF(700, 100, 100, 30));
    addItem(note);
    services.reply = QStringLiteral("scratch");
    // Clears the scene from inside the dialog call, which deletes the annotation between the menu
    // choice and the user's answer. The note pointer must not be used after the press.
    services.whileAsking = [this]() { scene->clearAllItems(); };
    MenuDriver choose(QStringLiteral("Rename"));
    press(QPointF(750, 115), Qt::RightButton);
    // The hook has done its work; without it, any later question in this test would be answered
    // plainly.
    services.whileAsking = nullptr;
    QVERIFY(choose.seen);
    QVERIFY(scene->measurementItems().isEmpty());
    // The clearing happened while the rename was under way, and the table is still brought up to
    // date at the end.
    QCOMPARE(scene->calls.last(), QStringLiteral("updateTable"));
}

void ViewSceneTest::renameCancelled()
{
    auto *note = new FakeAnnotation(QStringLiteral("crack"), QRectF(700, 100, 100, 30));
    addItem(note);
    services.reply = QStringLiteral("scratch");
    // The reply "scratch" is handed over all the same, so this shows that the return value decides
    // whether the text is used.
    services.accept = false;
    MenuDriver choose(QStringLiteral("Rename"));
    press(QPointF(750, 115), Qt::RightButton);
    services.accept = true;
    QVERIFY(choose.seen);
    QCOMPARE(note->text, QStringLiteral("crack"));
}

void ViewSceneTest::resetRectangleAndGridMenus()
{
    class FakeRectangle : public FakeItem, public RectangleOverlayInterface
    {
    public:
        FakeRectangle() : FakeItem(17, QStringLiteral("Rectangle"), {QRectF(200, 200, 100, 100)}) {}
        void resetStoredPosition() override { calls << QStringLiteral("resetStoredPosition"); }
        // Answers true for any point, so wherever the rectangle is hit the press also counts as
        // one on its label.
        bool labelContains(const QPointF &) const override { return true; }
    };
    auto *rectangle = new FakeRectangle;
    // Added as a plain graphics item, neither measurement nor registered overlay. The scene can
    // know it solely by finding it under the press and asking for its interface.
    scene->QGraphicsScene::addItem(rectangle);
    {
        MenuDriver choose(QStringLiteral("Reset Rectangle"));
        press(QPointF(250, 250), Qt::RightButton);
        QVERIFY(choose.seen);
    }
    QVERIFY(rectangle->calls.contains(QStringLiteral("resetStoredPosition")));
    QCOMPARE(host->calls, QStringList({QStringLiteral("resetRectangle")}));
    // A graphics item leaves its scene when destroyed, so the scene will not delete it again. It
    // also clears the way for the grid menu.
    delete rectangle;

    scene->showGrid();
    VeridanSceneHandler::setGridCenterOffset(QPointF(30, 40));
    MenuDriver resetGrid(QStringLiteral("Reset Grid"));
    // The grid's menu opens on the release of the right button, whereas the item menus above open
    // on the press.
    release(QPointF(900, 700), Qt::RightButton);
    QVERIFY(resetGrid.seen);
    QCOMPARE(VeridanSceneHandler::gridCenterOffset(), QPointF());
}

void ViewSceneTest::fullScreenRightPressShowsZoomMenu()
{
    host->fullScreen = true;
    addLine(1, line1Part);
    // The press hits a line, so an item menu would be possible. Full screen asks the host for the
    // zoom menu, and the calibration lines keep the item menu from following it.
    scene->setCalibrationLinesShown(true);
    MenuDriver choose(QStringLiteral("Delete"));
    press(QPointF(150, 105), Qt::RightButton);
    QCoreApplication::processEvents();
    QCOMPARE(host->calls, QStringList({QStringLiteral("showZoomMenu")}));
    QVERIFY(!choose.seen); // calibration lines shown: no item menu
}

// ---- restyling, messages, clearing

void ViewSceneTest::updateItemColorStopsAtOverlay()
{
    FakeLine *first = addLine(1, line1Part);
    FakeLine *second = addLine(2, line2Part);
    auto *ruler = new FakeItem(20, QStringLiteral("Ruler"), {QRectF(600, 600, 300, 40)});
    scene->adoptRuler(ruler);
    scene->select(first);
    scene->select(ruler);
    // The order matters: the ruler stands between the two lines. The colour change runs through
    // the selection in order and ends at the first overlay, so the second line keeps its red pen.
    scene->select(second);
    const QColor green(0, 200, 0);
    scene->updateItemColor(green);
    QCOMPARE(first->pen.color(), green);
    QCOMPARE(ruler->pen.color(), QColor(Qt::red));
    QCOMPARE(second->pen.color(), QColor(Qt::red));
    // The new colour is also written to the main settings store, and it is read back here through
    // a store object of its own.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value(QStringLiteral("Font&Color/Item Color")).value<QColor>(), green);
}

void ViewSceneTest::imageSavedTextShowsOnce()
{
    scene->showImageSavedText(QStringLiteral("Image Saved!"));
    // A message is still showing, so this text is dropped; it neither replaces the first one nor
    // waits for its turn.
    scene->showImageSavedText(QStringLiteral("Settings are saved in User presets!"));
    QVERIFY(scene->message());
    QCOMPARE(scene->message()->toPlainText(), QStringLiteral("Image Saved!"));
    const QRectF shown = scene->message()->sceneBoundingRect();
    // The message is centred on the scene, half of 1000, with its top edge at 30. The tolerance of
    // one allows for rounding of the text width.
    QVERIFY(qAbs(shown.center().x() - 500) < 1);
    QCOMPARE(shown.top(), 30.0);
    // The message goes by itself after a while. The macro keeps the event loop running and checks
    // again until then, failing after ten seconds. The next message is accepted only once this one
    // is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!scene->message(), 10000);
    scene->showImageSavedText(QStringLiteral("Settings are saved in User presets!"));
    QVERIFY(scene->message());
    QCOMPARE(scene->message()->toPlainText(), QStringLiteral("Settings are saved in User presets!"));
}

void ViewSceneTest::clearAllItemsKeepsSharedMarkers()
{
    // The test owns the marker and the services hand it out. Clearing has to take it out of the
    // scene without deleting it, or it would be freed a second time at the end of this test.
    auto marker = std::make_unique<QGraphicsEllipseItem>(0, 0, 10, 10);
    services.markers = {marker.get()};
    addLine(1, line1Part);
    scene->addItem(marker.get());
    scene->setHighlightMarkersShown(true);
    scene->setCurrentRow(4);
    scene->showImageSavedText(QStringLiteral("Image Saved!"));
    scene->clearAllItems();
    QVERIFY(scene->measurementItems().isEmpty());
    QVERIFY(!scene->message());
    // Clearing also sets the row back from 4 to 0.
    QCOMPARE(scene->currentRow(), 0);
    QCOMPARE(marker->scene(), nullptr);
    QVERIFY(scene->calls.contains(QStringLiteral("resetMultipleLineCounter")));
}

void ViewSceneTest::setCurrentRowKeepsRowOnNegative()
{
    scene->setCurrentRow(7);
    // Qt commonly uses -1 for no row. It must be ignored, so that the 7 set before stays in place.
    scene->setCurrentRow(-1);
    QCOMPARE(scene->currentRow(), 7);
}

void ViewSceneTest::destructorStoresGridCentre()
{
    VeridanSceneHandler::setGridCenterOffset(QPointF(12, 34));
    // Leaves a message on show, so that the destructor runs while there is still one to take care
    // of.
    scene->showImageSavedText(QStringLiteral("Image Saved!"));
    // The scene goes with its host and saves the grid offset on the way. Both pointers are set to
    // null so that cleanup does not delete the host again.
    delete host;
    host = nullptr;
    scene = nullptr;
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value(QStringLiteral("gridCenterSavedPosition")).toPointF(), QPointF(12, 34));
}

// ---- view

void ViewSceneTest::wheelWithPanelDoesNothing()
{
    VeridanViewHandler *v = makeView();
    // The view is smaller than the 1000 x 800 scene, so the scroll bar has a range that holds the
    // 100 set below. In a larger view the test could not tell scrolling from standing still.
    v->resize(300, 200);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->setupZoomButtons();
    v->verticalScrollBar()->setValue(100);
    QSignalSpy spy(v, &VeridanViewHandler::zoomWheel);
    QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Wheel events of a scroll area arrive at its viewport, so they are sent there. With the zoom
    // panel in place the wheel may neither zoom nor fall through to normal scrolling.
    QCoreApplication::sendEvent(v->viewport(), &wheel);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(v->verticalScrollBar()->value(), 100);
}

void ViewSceneTest::wheelClearsSelectionBeforeZoomWheel()
{
    VeridanViewHandler *v = makeView();
    FakeLine *line = addLine(1, line1Part);
    scene->select(line);
    // Starts at -1 so that a signal that did not come at all differs from one that came with an
    // empty selection.
    int selectedWhenSignalled = -1;
    QList<QVariant> arguments;
    connect(v, &VeridanViewHandler::zoomWheel, this, [&](QPoint pos, QPoint, int delta) {
        // Read at the moment of the signal, because the selection has to be empty before any
        // receiver starts to zoom. Checking after the event would not show the order.
        selectedWhenSignalled = scene->selectedMeasurements().size();
        arguments = {pos, delta};
    });
    QWheelEvent wheel(QPointF(40, 30), QPointF(40, 30), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(v->viewport(), &wheel);
    QCOMPARE(selectedWhenSignalled, 0);
    QCOMPARE(arguments, QList<QVariant>({QPoint(40, 30), 120}));
}

void ViewSceneTest::zoomPanelSteps()
{
    VeridanViewHandler *v = makeView();
    v->setupZoomButtons();
    QSignalSpy spy(v, &VeridanViewHandler::changeZoom);
    // updateZoom takes a factor and zoomPercent gives per cent, so 31.9 means 3190. One step leads
    // to the upper limit of 3200; the next changes nothing and sends no signal.
    v->updateZoom(31.9);
    v->zoomIn();
    QCOMPARE(v->zoomPercent(), 3200.0);
    QCOMPARE(spy.count(), 1);
    v->zoomIn();
    QCOMPARE(v->zoomPercent(), 3200.0);
    QCOMPARE(spy.count(), 1);

    v->updateZoom(0.15);
    // From 15 a step down would land on 5 and is refused without a signal. From 16.25, set below,
    // the same step of ten gives 6.25, which is still allowed.
    v->zoomOut();
    QCOMPARE(v->zoomPercent(), 15.0);
    QCOMPARE(spy.count(), 1);

    v->updateZoom(0.1625);
    v->zoomOut();
    QCOMPARE(v->zoomPercent(), 6.25);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).toDouble(), 6.25);
    QCOMPARE(v->transform().m11(), 0.0625);
}

void ViewSceneTest::axisScaleAndUpdateZoom()
{
    VeridanViewHandler *v = makeView();
    v->setupZoomButtons();
    v->setAxisScale(2, 1);
    v->updateZoom(0.5);
    // The axis scale multiplies the zoom: 2 times 0.5 gives 1 across, and 1 times 0.5 gives 0.5
    // down. The field shows the zoom alone, 50, not the stretched width.
    QCOMPARE(v->transform().m11(), 1.0);
    QCOMPARE(v->transform().m22(), 0.5);
    auto *field = v->findChild<QLineEdit *>();
    QVERIFY(field);
    QCOMPARE(field->text().remove(QLatin1Char('%')), QStringLiteral("50"));

    v->removeZoomButtons();
    // The field must be gone as soon as the call returns, with no event loop turn in between.
    QVERIFY(!v->findChild<QLineEdit *>());
    QVERIFY(!v->hasZoomPanel());
}

void ViewSceneTest::flipsReachTheScene()
{
    VeridanViewHandler *v = makeView();
    // The view passes each call on under the matching name, one to one. The exchange of horizontal
    // and vertical takes place in the dialog, not here.
    v->flipHorizontal(true);
    v->flipVertical(true);
    v->blackAndWhite(true);
    v->clahe(true);
    v->changeBrightnessAndContrast(-10, 140);
    v->colorBasedCounting(SegmentationValues{}, 1);
    QCOMPARE(scene->calls,
             QStringList({QStringLiteral("horizontalFlip(true)"), QStringLiteral("verticalFlip(true)"),
                          QStringLiteral("blackAndWhite(true)"), QStringLiteral("clahe(true)"),
                          QStringLiteral("changeBrightnessAndContrast(-10,140)"),
                          QStringLiteral("colorBasedCounting(1)")}));

    // Another kind of scene: nothing is forwarded, nothing breaks.
    QGraphicsScene plain;
    v->setThisScene(&plain);
    v->flipHorizontal(true);
    v->clahe(true);
    // Puts the real scene back before the local one is destroyed at the end of the test. Its
    // centre is half of 1000 by 800.
    v->setThisScene(scene);
    QCOMPARE(v->sceneCentre(), QPointF(500, 400));
}

void ViewSceneTest::colorPickerKeepsOneWindow()
{
    VeridanViewHandler *v = makeView();
    QSignalSpy picks(v, &VeridanViewHandler::pickObjectColor);
    v->showColorPicker();
    // Showing the picker again replaces the window: two were created, but one child is left. The
    // first entry of the list now dangles, so the checks use the last one.
    v->showColorPicker();
    QCOMPARE(services.windows.size(), 2);
    QCOMPARE(v->colorCountingWindow(), services.windows.last());
    QCOMPARE(v->findChildren<ColorCountingWindow *>().size(), 1);
    QCOMPARE(services.windows.last()->opened, 1);
    // The view passes the window's signal on as its own. One pick for one signal also shows that
    // it is connected just once.
    emit services.windows.last()->pickObjectColor();
    QCOMPARE(picks.count(), 1);

    const SegmentationValues values{1, 2, 3, 4, 5, 6, 7, 8};
    // The other direction: values sent by the scene have to reach the window that is open now.
    // Eight different numbers would reveal two fields that were swapped.
    emit scene->updateColorBasedCountingValues(values);
    QCOMPARE(services.windows.last()->received, values);

    v->removeColorPicker();
    QCOMPARE(v->colorCountingWindow(), nullptr);
    QVERIFY(v->findChildren<ColorCountingWindow *>().isEmpty());
}

void ViewSceneTest::newAdjustmentKeepsOneResetDialog()
{
    VeridanViewHandler *v = makeView();
    v->adjustment()->findChild<QSlider *>(QStringLiteral("brightness"))->setValue(20);
    v->newAdjustment();
    // The slider is looked up anew after each newAdjustment, because the former dialog and its
    // children are gone.
    v->adjustment()->findChild<QSlider *>(QStringLiteral("brightness"))->setValue(20);
    v->newAdjustment();
    const auto dialogs = QApplication::topLevelWidgets();
    // Counts the dialogs among all top-level windows, hidden ones included, so a replaced dialog
    // that was merely hidden would be found.
    QCOMPARE(std::count_if(dialogs.begin(), dialogs.end(),
                           [](QWidget *w) { return qobject_cast<ContrastAdjustment *>(w); }),
             1L);
    QCOMPARE(v->adjustment()->findChild<QSlider *>(QStringLiteral("brightness"))->value(), 0);
    QCOMPARE(v->adjustment()->mode(), int(ContrastAdjustment::NoMode));
    QVERIFY(!v->adjustment()->windowIcon().isNull());
    v->removeAdjustment();
    QCOMPARE(v->adjustment(), nullptr);
    v->showAdjustment(); // without a dialog: nothing
    v->resetAdjustment();
}

// ---- adjustment dialog

void ViewSceneTest::formMatchesTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("range"); // minimum, maximum, single step, value

    // An invalid QSize means that the size is not checked, and an empty range marks a widget that
    // is no slider.
    const QSize step(35, 35), button(75, 25);
    QTest::newRow("R_2") << "R_2" << "QLabel" << "Contrast" << QSize() << QList<int>();
    QTest::newRow("cValue") << "cValue" << "QLabel" << "0 %" << QSize(60, 31) << QList<int>();
    QTest::newRow("decrContrastButton") << "decrContrastButton" << "QPushButton" << "-" << step << QList<int>();
    // Contrast is neutral at 100, the start value, so its label reads "0 %" there; brightness is
    // neutral at 0.
    QTest::newRow("contrast") << "contrast" << "QSlider" << "" << QSize(200, 35) << QList<int>({-100, 300, 2, 100});
    QTest::newRow("incrContrastButton") << "incrContrastButton" << "QPushButton" << "+" << step << QList<int>();
    QTest::newRow("B_2") << "B_2" << "QLabel" << "Brightness" << QSize() << QList<int>();
    QTest::newRow("brValue") << "brValue" << "QLabel" << "0 %" << QSize(60, 31) << QList<int>();
    QTest::newRow("decrBrightButton") << "decrBrightButton" << "QPushButton" << "-" << step << QList<int>();
    QTest::newRow("brightness") << "brightness" << "QSlider" << "" << QSize(200, 35) << QList<int>({-50, 50, 1, 0});
    QTest::newRow("incrBrightButton") << "incrBrightButton" << "QPushButton" << "+" << step << QList<int>();
    QTest::newRow("reset") << "reset" << "QPushButton" << "Reset" << button << QList<int>();
    QTest::newRow("groupBox_3") << "groupBox_3" << "QGroupBox" << "Image" << QSize(180, 105) << QList<int>();
    QTest::newRow("horizontal") << "horizontal" << "QCheckBox" << "Flip Horizontal" << QSize() << QList<int>();
    QTest::newRow("vertical") << "vertical" << "QCheckBox" << "Flip Vertical" << QSize() << QList<int>();
    QTest::newRow("BW") << "BW" << "QCheckBox" << "Black and White" << QSize() << QList<int>();
    QTest::newRow("clahe") << "clahe" << "QCheckBox" << "Enhanced Contrast" << QSize() << QList<int>();
    QTest::newRow("ok") << "ok" << "QPushButton" << "OK" << button << QList<int>();
    QTest::newRow("cancel") << "cancel" << "QPushButton" << "Cancel" << button << QList<int>();
    QTest::newRow("ok_2") << "ok_2" << "QPushButton" << "Help" << button << QList<int>();
    QTest::newRow("Adjustment") << "Adjustment" << "QGroupBox" << "Adjustment" << QSize() << QList<int>();
}

void ViewSceneTest::formMatchesTable()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(QList<int>, range);
    // Built with two null arguments, so the form has to come up complete without a scene or view
    // behind it.
    ContrastAdjustment dialog(nullptr, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Image Adjustment"));
    QCOMPARE(dialog.minimumSize(), QSize(320, 400));
    QCOMPARE(dialog.maximumSize(), QSize(338, 400));
    QWidget *widget = dialog.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // Compares the exact class name, so a subclass with its own Q_OBJECT would fail. The casts
    // below then pick the checks that fit the widget; a check box passes as a button too.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), text);
        // Tab reaches the OK button alone; the other buttons and the check boxes take the focus by
        // a click.
        const Qt::FocusPolicy expected = name == QLatin1String("ok") ? Qt::TabFocus : Qt::ClickFocus;
        QCOMPARE(button->focusPolicy(), expected);
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(group->title(), text);
    if (size.isValid()) {
        // Equal minimum and maximum mean a fixed size, whatever the layout around the widget does.
        QCOMPARE(widget->minimumSize(), size);
        QCOMPARE(widget->maximumSize(), size);
    }
    if (auto *slider = qobject_cast<QSlider *>(widget)) {
        QCOMPARE(QList<int>({slider->minimum(), slider->maximum(), slider->singleStep(), slider->value()}), range);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
    }
    if (kind == QLatin1String("QCheckBox"))
        QVERIFY(!qobject_cast<QCheckBox *>(widget)->isChecked());
}

void ViewSceneTest::dialogPicture()
{
    ContrastAdjustment dialog(nullptr, nullptr);
    dialog.show();
    // The picture is taken once the window is exposed, so that the layout is final. Its size
    // counts device pixels and thus expects a pixel ratio of 1.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPixmap picture = dialog.grab();
    QCOMPARE(picture.size(), QSize(338, 400));
    // The saved image is for looking at; the test compares nothing but its size.
    QVERIFY(picture.save(TestSupport::outputFolder() + QStringLiteral("/image_adjustment.png")));
    dialog.hide();
}

void ViewSceneTest::stepButtons_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("label");
    // The brightness label shows twice the value, so 50 reads "100 %". At the limit a further
    // press changes nothing.
    QTest::newRow("brightness 49 +") << "brightness" << 49 << "incrBrightButton" << 50 << "100 %";
    QTest::newRow("brightness 50 +") << "brightness" << 50 << "incrBrightButton" << 50 << "100 %";
    QTest::newRow("brightness -49 -") << "brightness" << -49 << "decrBrightButton" << -50 << "-100 %";
    QTest::newRow("contrast -98 -") << "contrast" << -98 << "decrContrastButton" << -100 << "-100 %";
    QTest::newRow("contrast 298 +") << "contrast" << 298 << "incrContrastButton" << 300 << "100 %";
    // The contrast buttons move by 4, not by the slider's single step of 2: 99 becomes 103, while
    // 298 and -98 stop at the limits. The label shows half the distance from 100 without its
    // fraction, so 103 gives 1.5 and reads "1 %".
    QTest::newRow("contrast 99 +") << "contrast" << 99 << "incrContrastButton" << 103 << "1 %";
}

void ViewSceneTest::stepButtons()
{
    QFETCH(QString, slider);
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, expected);
    QFETCH(QString, label);
    VeridanViewHandler *v = makeView();
    ContrastAdjustment *dialog = v->adjustment();
    auto *target = dialog->findChild<QSlider *>(slider);
    target->setValue(start);
    // Setting the start value may already have reached the scene, so the log is emptied to hold
    // the effect of the button alone.
    scene->calls.clear();
    // A press without a release is enough, as the buttons act when pushed down.
    QTest::mousePress(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(target->value(), expected);
    const QString labelName = slider == QLatin1String("brightness") ? QStringLiteral("brValue")
                                                                     : QStringLiteral("cValue");
    QCOMPARE(dialog->findChild<QLabel *>(labelName)->text(), label);
    // The scene hears of a step exactly when the value changed; the row that starts at the limit
    // expects silence.
    QCOMPARE(scene->calls.isEmpty(), start == expected);
}

void ViewSceneTest::clickPositionsSlider()
{
    VeridanViewHandler *v = makeView();
    auto *brightness = v->adjustment()->findChild<QSlider *>(QStringLiteral("brightness"));
    // The positions below rest on this width. With 200 pixels for -50 to 50, x = 100 gives 0 and x
    // = 150 gives 25.
    QCOMPARE(brightness->width(), 200);
    brightness->setValue(30);
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(100, 10), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
    // A right click must not move the slider. The value was set to 30 before, so a jump to the
    // middle would show.
    QCoreApplication::sendEvent(brightness, &right);
    QCOMPARE(brightness->value(), 30);
    QMouseEvent left(QEvent::MouseButtonRelease, QPointF(100, 10), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(brightness, &left);
    QCOMPARE(brightness->value(), 0);
    QMouseEvent nearEnd(QEvent::MouseButtonRelease, QPointF(150, 10), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(brightness, &nearEnd);
    QCOMPARE(brightness->value(), 25);
}

void ViewSceneTest::cancelRestoresSlidersAndFlips()
{
    VeridanViewHandler *v = makeView();
    ContrastAdjustment *dialog = v->adjustment();
    // Queued before showAdjustment, which blocks until the dialog closes. The lambda runs inside
    // the dialog's event loop, plays the user and ends with Cancel.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->findChild<QSlider *>(QStringLiteral("brightness"))->setValue(20);
        dialog->findChild<QSlider *>(QStringLiteral("contrast"))->setValue(150);
        dialog->findChild<QCheckBox *>(QStringLiteral("horizontal"))->click();
        dialog->findChild<QCheckBox *>(QStringLiteral("vertical"))->click();
        dialog->reject();
    });
    v->showAdjustment();
    QCOMPARE(dialog->findChild<QSlider *>(QStringLiteral("brightness"))->value(), 0);
    QCOMPARE(dialog->findChild<QSlider *>(QStringLiteral("contrast"))->value(), 100);
    QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("horizontal"))->isChecked());
    QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("vertical"))->isChecked());
    // "Flip Horizontal" mirrors left to right: the scene's verticalFlip.
    QVERIFY(scene->calls.contains(QStringLiteral("verticalFlip(true)")));
    QVERIFY(scene->calls.contains(QStringLiteral("verticalFlip(false)")));
    QVERIFY(scene->calls.contains(QStringLiteral("horizontalFlip(false)")));
    // The flips are taken back with false calls, and the last call sets the neutral picture:
    // brightness 0, contrast 100.
    QCOMPARE(scene->calls.last(), QStringLiteral("changeBrightnessAndContrast(0,100)"));
}

void ViewSceneTest::cancelAfterBlackAndWhiteOn()
{
    VeridanViewHandler *v = makeView();
    ContrastAdjustment *dialog = v->adjustment();
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->findChild<QCheckBox *>(QStringLiteral("BW"))->click();
        dialog->reject();
    });
    v->showAdjustment();
    QCOMPARE(dialog->mode(), int(ContrastAdjustment::NoMode));
    QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("BW"))->isChecked());
    QCOMPARE(scene->calls.count(QStringLiteral("blackAndWhite(true)")), 1);
    // filter picks all entries that contain the name, with either value. The last one must be the
    // switch-off, so the scene does not keep a picture that the dialog no longer shows.
    QCOMPARE(scene->calls.filter(QStringLiteral("blackAndWhite")).last(), QStringLiteral("blackAndWhite(false)"));
}

void ViewSceneTest::cancelAfterBlackAndWhiteOff()
{
    VeridanViewHandler *v = makeView();
    ContrastAdjustment *dialog = v->adjustment();
    // Black and white is on before the dialog opens, and the user then unticks it and cancels.
    // Unlike sliders and flips, this mode is not brought back: it ends as NoMode, and true was
    // sent just this once.
    dialog->findChild<QCheckBox *>(QStringLiteral("BW"))->click();
    QCOMPARE(dialog->mode(), int(ContrastAdjustment::BlackAndWhiteMode));
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->findChild<QCheckBox *>(QStringLiteral("BW"))->click();
        dialog->reject();
    });
    v->showAdjustment();
    QCOMPARE(dialog->mode(), int(ContrastAdjustment::NoMode));
    QCOMPARE(scene->calls.count(QStringLiteral("blackAndWhite(true)")), 1);
    QCOMPARE(scene->calls.filter(QStringLiteral("blackAndWhite")).last(), QStringLiteral("blackAndWhite(false)"));
}

void ViewSceneTest::resetUndoesFlipsOnly()
{
    VeridanViewHandler *v = makeView();
    ContrastAdjustment *dialog = v->adjustment();
    dialog->findChild<QSlider *>(QStringLiteral("brightness"))->setValue(10);
    dialog->findChild<QCheckBox *>(QStringLiteral("horizontal"))->click();
    dialog->findChild<QCheckBox *>(QStringLiteral("vertical"))->click();
    scene->calls.clear();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("reset")), Qt::LeftButton);
    // The whole list is compared, so the order counts too. Slider and label return to 0, yet the
    // list holds no changeBrightnessAndContrast call: the reset of brightness is not sent to the
    // scene.
    QCOMPARE(scene->calls, QStringList({QStringLiteral("horizontalFlip(false)"), QStringLiteral("verticalFlip(false)"),
                                        QStringLiteral("blackAndWhite(false)"), QStringLiteral("claheChanged(false)")}));
    QCOMPARE(dialog->findChild<QSlider *>(QStringLiteral("brightness"))->value(), 0);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("brValue"))->text(), QStringLiteral("0 %"));
}

void ViewSceneTest::setClaheWhileOffSwitchesOn()
{
    VeridanViewHandler *v = makeView();
    // The argument does not name the wanted state. This call with false turns enhanced contrast
    // on, and the same call further down turns it off, so it works as a switch.
    v->setClaheChecked(false);
    QCOMPARE(v->adjustment()->mode(), int(ContrastAdjustment::EnhancedContrastMode));
    QCOMPARE(scene->calls, QStringList({QStringLiteral("clahe(true)"), QStringLiteral("claheChanged(true)")}));
    // Contrast cannot be set by hand while enhanced contrast is on.
    QVERIFY(!v->adjustment()->findChild<QSlider *>(QStringLiteral("contrast"))->isEnabled());
    QVERIFY(v->adjustment()->findChild<QCheckBox *>(QStringLiteral("clahe"))->isChecked());
    v->setClaheChecked(false); // the main window's button unchecked again
    QCOMPARE(v->adjustment()->mode(), int(ContrastAdjustment::NoMode));
    QVERIFY(!v->adjustment()->findChild<QCheckBox *>(QStringLiteral("clahe"))->isChecked());
}

void ViewSceneTest::modeTransitions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("controlsEnabled");
    // Modes are 0 for none, 1 for black and white and 2 for enhanced contrast. The calls column
    // lists what the second click alone causes.
    const QString bwOn = QStringLiteral("blackAndWhite(true)"), bwOff = QStringLiteral("blackAndWhite(false)");
    const QString claheOn = QStringLiteral("clahe(true)");
    const QString off = QStringLiteral("claheChanged(false)"), on = QStringLiteral("claheChanged(true)");
    QTest::newRow("none, B/W") << "" << "BW" << QStringList({bwOn, off}) << 1 << true;
    QTest::newRow("none, enhanced") << "" << "clahe" << QStringList({claheOn, on}) << 2 << false;
    QTest::newRow("B/W, B/W") << "BW" << "BW" << QStringList({bwOff, off}) << 0 << true;
    QTest::newRow("B/W, enhanced") << "BW" << "clahe" << QStringList({bwOff, off, claheOn, on}) << 2 << false;
    // Enhanced contrast is undone with blackAndWhite(false), not with clahe(false), just as black
    // and white is. The claheChanged signal follows in both cases.
    QTest::newRow("enhanced, enhanced") << "clahe" << "clahe" << QStringList({bwOff, off}) << 0 << true;
    // Leaving enhanced contrast undoes it first, as leaving black and white does.
    QTest::newRow("enhanced, B/W") << "clahe" << "BW" << QStringList({bwOff, off, bwOn, off}) << 1 << true;
}

void ViewSceneTest::modeTransitions()
{
    QFETCH(QString, from);
    QFETCH(QString, click);
    QFETCH(QStringList, calls);
    QFETCH(int, mode);
    QFETCH(bool, controlsEnabled);
    VeridanViewHandler *v = makeView();
    ContrastAdjustment *dialog = v->adjustment();
    // An empty name starts from no mode. Otherwise a real click brings the dialog into the first
    // mode, and the log is emptied afterwards.
    if (!from.isEmpty())
        dialog->findChild<QCheckBox *>(from)->click();
    scene->calls.clear();
    dialog->findChild<QCheckBox *>(click)->click();
    QCOMPARE(scene->calls, calls);
    QCOMPARE(dialog->mode(), mode);
    // The ticks must follow the mode: one box at most is ticked, and none in mode 0.
    QCOMPARE(dialog->findChild<QCheckBox *>(QStringLiteral("BW"))->isChecked(), mode == 1);
    QCOMPARE(dialog->findChild<QCheckBox *>(QStringLiteral("clahe"))->isChecked(), mode == 2);
    // Two sliders and two buttons stand for all the controls, which are locked in enhanced
    // contrast alone.
    for (const char *name : {"brightness", "contrast", "incrBrightButton", "decrContrastButton"})
        QCOMPARE(dialog->findChild<QWidget *>(QLatin1String(name))->isEnabled(), controlsEnabled);
}

void ViewSceneTest::helpOpensGeneralTopic()
{
    RecordingHelp recorder;
    // Replaces the launcher that the dialog asks; cleanup takes it out again. The button named
    // ok_2 is the one that reads "Help".
    HelpLauncher::install(&recorder);
    VeridanViewHandler *v = makeView();
    QTest::mouseClick(v->adjustment()->findChild<QPushButton *>(QStringLiteral("ok_2")), Qt::LeftButton);
    QCOMPARE(recorder.requests,
             QStringList({HelpLauncher::generalHelpFile() + QStringLiteral("|ImageAdjustments.htm")}));
}

void ViewSceneTest::helpLauncherFindsAndRefusesPages()
{
    OfflineHelp launcher;
    // Goes through the real search for the page, so the help files have to be in place where the
    // test runs.
    QVERIFY(launcher.openTopic(HelpLauncher::generalHelpFile(), QStringLiteral("ImageAdjustments.htm")));
    QCOMPARE(launcher.opened.size(), 1);
    QVERIFY(launcher.opened.first().isLocalFile());
    QFile page(launcher.opened.first().toLocalFile());
    // Reading the file shows that the address leads to an existing page with the right content,
    // not just to a well-formed path.
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("Image Adjustment"));

    QVERIFY(!launcher.openTopic(HelpLauncher::generalHelpFile(), QStringLiteral("NoSuchPage.htm")));
    // Neither the help file name nor the topic may lead out of the help folder with "..". Both are
    // refused like the unknown page above, even if the target exists.
    QVERIFY(!launcher.openTopic(QStringLiteral("../VeridanHelp"), QStringLiteral("ImageAdjustments.htm")));
    QVERIFY(!launcher.openTopic(HelpLauncher::generalHelpFile(), QStringLiteral("../../etc/passwd")));
    // Each of the three refusals is reported to the user, and the count of opened pages stays at
    // the one from the start.
    QCOMPARE(launcher.missing.size(), 3);
    QCOMPARE(launcher.opened.size(), 1);
}

// Creates a QApplication, which the widgets need, and runs the slots. The include below it
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(ViewSceneTest)
#include "tst_viewscene.moc"
