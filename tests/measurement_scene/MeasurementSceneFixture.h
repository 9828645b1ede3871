/*
 * Builds mouse, wheel and key events by hand and passes them straight to the scene, with no view
 * in between, so each reaction is finished when the sender returns. A test picks a tool through
 * the settings, plays gestures that are all put together from a few basic senders, then reads the
 * outcome from the fake window's records, its table and the scene's state. Window, settings and
 * scene live in one fixture, and the scene works on pointers to the other two, so they have to
 * outlive it. Popup menus and stored settings are handled by free functions that have to run
 * before the gesture depending on them.
 */
#pragma once

// Shared by the measurement scene, table and undo tests: a recording fake of the main
// window with a real four-column table, the scene with its protected state open to the
// tests, and mouse and key senders.

#include "App/VeridanCustom.h"
#include "Measurements/ConcentricGroup.h"
#include "Measurements/MeasurementWindowHost.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "View/MeasurementSettings.h"
#include "View/PictureWindowHost.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

// A key as the view forwards it to the scene.
inline void sendSceneKey(QGraphicsScene *scene, QEvent::Type type, int key,
                         Qt::KeyboardModifiers modifiers)
{
    // The event can live on the stack because sendEvent delivers it synchronously and takes no
    // ownership.
    QKeyEvent event(type, key, modifiers);
    QCoreApplication::sendEvent(scene, &event);
}

// Calls from the scene are only counted or listed, and its questions are answered from public
// fields that a test sets beforehand. Nothing here touches the settings, so a tool change seen
// with this window was made by the scene itself.
class FakeMainWindow : public QObject, public PictureWindowHost, public MeasurementWindowHost
{
public:
    // Starts with no rows; the columns are tool, parameter, value and unit.
    FakeMainWindow() : table(0, 4) {}

    // PictureWindowHost
    bool isFullScreenView() const override { return fullScreen; }
    void showZoomMenu() override {}
    void resetRectangle() override {}
    void fullScreenView() override { ++fullScreenViewCalls; }
    void captureImageClicked() override { ++captureCalls; }
    void handleCameraKey(QKeyEvent *, bool) override {}
    void resultImageStacking(const QImage &) override {}

    // MeasurementWindowHost
    void changeCursor(bool idle) override { changeCursorCalls.append(idle); }
    void clearButtonClicked() override { ++clearCalls; }
    void saveImageClicked() override { ++saveCalls; }
    int checkedCategoryButton() const override { return checkedCategory; }
    QString getCurrentModule() const override { return module; }
    int pictureWidth() const override { return width; }
    // The interface asks for a writable table from a const method, hence the cast. The table stays
    // a member of this object, so callers must not delete it.
    QTableWidget *tableWidget() const override { return const_cast<QTableWidget *>(&table); }
    void sumCategoryCounts() override { ++sumCalls; }
    void streamMeasurementsTable() override { ++streamCalls; }

    QTableWidget table;
    bool fullScreen = false;
    // -1 stands for no checked category; a counting click then adds nothing.
    int checkedCategory = -1;
    // Also the first part of the settings key under which a category name is stored, as in
    // Inspection/Category/2.
    QString module = QStringLiteral("Inspection");
    int width = 1920;
    // Keeps the arguments in call order, so a test can tell one changeCursor(true) from several
    // calls or from a false.
    QList<bool> changeCursorCalls;
    int fullScreenViewCalls = 0;
    int captureCalls = 0;
    int clearCalls = 0;
    int saveCalls = 0;
    int sumCalls = 0;
    int streamCalls = 0;
};

// The scene with the state the tests look at.
class InspectableScene : public VeridanMeasurementsHandler
{
public:
    using VeridanMeasurementsHandler::VeridanMeasurementsHandler;
    using VeridanSceneHandler::concentricGroups;
    using VeridanSceneHandler::gauge;
    using VeridanSceneHandler::gaugeShown;
    using VeridanSceneHandler::gridShown;
    using VeridanSceneHandler::highlightMarkersShown;
    using VeridanSceneHandler::imageInformationShown;
    using VeridanSceneHandler::calibrationHandle;
    using VeridanSceneHandler::rectangle;
    using VeridanSceneHandler::ruler;
    using VeridanSceneHandler::rulerShown;
    using VeridanMeasurementsHandler::calibrationDialogOpen;
    using VeridanMeasurementsHandler::infoGroup;
    using VeridanMeasurementsHandler::lineAdjusting;
    using VeridanMeasurementsHandler::segments;
    using VeridanMeasurementsHandler::snapped;

    // The groups that hold circle.
    int groupsHolding(VeridanCircleItem *circle) const
    {
        // Each group adds at most 1, so a result of 2 means that the circle was left in two groups
        // at once.
        int count = 0;
        for (ConcentricGroup *group : concentricGroups)
            count += group->contains(circle) ? 1 : 0;
        return count;
    }
};

// One main window, its record and the scene on a white 1920 × 1080 picture.
template <typename Window>
struct BasicSceneFixture
{
    // The settings are filled before the scene receives their address. With a calibration of 1.0
    // in pixels, table values equal scene distances: a line from x = 100 to x = 300 reads 200.
    BasicSceneFixture()
    {
        settings.itemColor = QColor(255, 0, 0);
        settings.itemBrush = QBrush(QColor(255, 0, 0));
        settings.lineWidth = 2;
        settings.unit = QStringLiteral("pixels");
        settings.calibration = 1.0;
        scene.reset(new InspectableScene(&window, &settings));
        // A fixed rectangle keeps the scene from growing with the items drawn on it.
        scene->setSceneRect(0, 0, 1920, 1080);
        QPixmap white(1920, 1080);
        white.fill(Qt::white);
        // The scene owns the pixmap item; this pointer is valid only as long as the scene is.
        background = scene->addPixmap(white);
    }

    // Destroys the scene while the window and settings it points to still exist, whatever the
    // order of the members.
    ~BasicSceneFixture() { scene.reset(); }

    // Fills in just the current position, the button and the held buttons. The previous and
    // button-down positions and the modifiers keep the event's defaults.
    void send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setScreenPos(pos.toPoint());
        event.setButton(button);
        event.setButtons(buttons);
        QCoreApplication::sendEvent(scene.get(), &event);
    }
    void press(QPointF pos, Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::NoButton)
    {
        // Qt counts the button being pressed among the held ones, but no longer counts it on
        // release. A right click during a left drag is therefore sent as left and right on the
        // press and as left alone on the release.
        send(QEvent::GraphicsSceneMousePress, pos, button, held | button);
    }
    void move(QPointF pos, Qt::MouseButtons held = Qt::LeftButton)
    {
        // No button causes a move, so only the held buttons tell a drag (the default) from a hover
        // (Qt::NoButton).
        send(QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton, held);
    }
    void release(QPointF pos, Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons stillHeld = Qt::NoButton)
    {
        send(QEvent::GraphicsSceneMouseRelease, pos, button, stillHeld);
    }
    void click(QPointF pos, Qt::MouseButton button = Qt::LeftButton)
    {
        press(pos, button);
        release(pos, button);
    }
    // The toolkit's order: press, release, double click, release.
    void doubleClick(QPointF pos)
    {
        click(pos);
        send(QEvent::GraphicsSceneMouseDoubleClick, pos, Qt::LeftButton, Qt::LeftButton);
        release(pos);
    }
    void drag(QPointF from, QPointF to)
    {
        press(from);
        // A stop halfway gives the tool two moves, as in a real drag: from (100, 100) to (300,
        // 100) it passes (200, 100).
        move((from + to) / 2);
        move(to);
        release(to);
    }
    // A line with the line tool, its sideways placement accepted by the next press.
    void drawLine(QPointF from, QPointF to)
    {
        settings.activeTool = 4;
        drag(from, to);
        // Without this click the scene would still be adjusting the line, and the next press would
        // be spent on accepting it instead of drawing.
        click(to + QPointF(0, 40));
    }
    // A polygon through the vertices, closed with Escape.
    void drawPolygon(const QList<QPointF> &vertices)
    {
        settings.activeTool = 15;
        for (const QPointF &vertex : vertices)
            click(vertex);
        key(Qt::Key_Escape);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Press and release carry the same modifiers. To test a key that is being held, call
        // keyPress alone.
        keyPress(key, modifiers);
        keyRelease(key, modifiers);
    }
    void keyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendSceneKey(scene.get(), QEvent::KeyPress, key, modifiers);
    }
    void keyRelease(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendSceneKey(scene.get(), QEvent::KeyRelease, key, modifiers);
    }
    // The platform's key for a standard action (Redo differs between desktops).
    void standardKey(QKeySequence::StandardKey action)
    {
        const QKeySequence sequence = QKeySequence::keyBindings(action).value(0);
        // Key and modifiers are packed into one int: Ctrl+Z is 0x04000000 + 0x5A. Masking splits
        // it into the key 0x5A and the Control modifier.
        const int combined = sequence[0];
        key(combined & ~Qt::KeyboardModifierMask,
            Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
    void wheel(int delta)
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        // 120 is one notch of an ordinary wheel; the sign gives the direction.
        event.setDelta(delta);
        event.setScenePos(QPointF(500, 500));
        QCoreApplication::sendEvent(scene.get(), &event);
    }

    QList<VeridanMeasurementsSegment *> items() const { return scene->segments(); }
    int rowCount() const { return window.table.rowCount(); }
    QString cell(int row, int column) const
    {
        // A cell that was never filled has no item and reads as an empty string.
        const QTableWidgetItem *item = window.table.item(row, column);
        return item ? item->data(Qt::DisplayRole).toString() : QString();
    }
    double value(int row) const
    {
        const QTableWidgetItem *item = window.table.item(row, 2);
        // -1.0 marks a missing cell, whereas text that is not a number reads as 0.0.
        return item ? item->data(Qt::DisplayRole).toDouble() : -1.0;
    }
    // The row whose tool column reads tool, or -1.
    int rowOf(const QString &tool) const
    {
        for (int row = 0; row < rowCount(); ++row) {
            if (cell(row, 0) == tool)
                return row;
        }
        return -1;
    }

    // Declared before the scene so that they are constructed first and destroyed after it.
    Window window;
    MeasurementSettings settings;
    std::unique_ptr<InspectableScene> scene;
    QGraphicsPixmapItem *background = nullptr;
};

using SceneFixture = BasicSceneFixture<FakeMainWindow>;

// Chooses entry index of the next popup menu once it shows.
inline void chooseInNextMenu(int index)
{
    // Call this before the gesture that opens the menu: a menu run with exec blocks its caller,
    // and only a timer still fires inside its event loop.
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, index] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the key is sent, so that it cannot fire again for the same menu. Deletion
        // is deferred because this code runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        // The index counts all actions of the menu, separators included. Return then triggers the
        // highlighted one and closes the menu.
        menu->setActiveAction(menu->actions().value(index));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll->start();
}

inline void writeMainSetting(const QString &key, const QVariant &value)
{
    // Destroying the QSettings object at the end of the function writes the change out, so a store
    // opened later by the scene finds it.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(key, value);
}

inline void removeMainSetting(const QString &key)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Removing a key that is not there does nothing, so a test can call this without checking
    // first.
    store->remove(key);
}
