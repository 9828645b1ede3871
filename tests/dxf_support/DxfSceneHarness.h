/*
 * Lets a test play the user of a DXF scene. The harness connects a picture scene's mouse signals
 * to the scene handler and turns each drawing point into the picture point that maps back to it,
 * so tests can write drawing coordinates throughout. Events are delivered directly, and their
 * effects can be read as soon as the call returns. The menu helper works from a timer instead,
 * because an open popup menu blocks its caller, and it has to exist before the menu opens.
 */
#pragma once

#include "Compare/Dxf/DXFGraphicsScene.h"
#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A picture scene with a DXF scene over it, driven by scene mouse events at drawing points.
class DxfSceneHarness
{
public:
    explicit DxfSceneHarness(const QRectF &pictureRect = QRectF(0, 0, 1000, 1000))
    {
        // A fixed rectangle keeps the picture scene from growing with its items, which would shift
        // the mapping in toPicture().
        picture.setSceneRect(pictureRect);
        scene = std::make_unique<DXFSceneHandler>(&picture);
        QObject::connect(&picture, &DXFGraphicsScene::mousePressed, scene.get(), &DXFScene::mousePress);
        QObject::connect(&picture, &DXFGraphicsScene::mouseMoved, scene.get(), &DXFScene::mouseMove);
        QObject::connect(&picture, &DXFGraphicsScene::mouseReleased, scene.get(), &DXFScene::mouseRelease);
        QObject::connect(&picture, &DXFGraphicsScene::mouseDoubleClick, scene.get(),
                         &DXFScene::mouseDoubleClicked);
    }

    // The picture point that the scene maps to the drawing point.
    QPointF toPicture(QPointF drawing) const
    {
        const QRectF pictureRect = picture.sceneRect();
        if (pictureRect.width() < 1 || pictureRect.height() < 1)
            return drawing;
        DXFGraphicsView *view = scene->drawingView;
        // The part of the drawing now in view, so the mapping follows the view's current scale and
        // scroll position.
        const QRectF v = view->mapToScene(view->viewport()->geometry()).boundingRect();
        // The y axis is flipped. If the view shows (0, 0) to (1000, 1000) over a picture of the
        // same size, drawing point (80, 880) becomes picture point (80, 120).
        return QPointF((drawing.x() - v.x()) * pictureRect.width() / v.width(),
                       (v.y() + v.height() - drawing.y()) * pictureRect.height() / v.height());
    }

    // As in Qt's own events, button is the one that caused the event and buttons are those still
    // held: a move has no causing button, a release holds none.
    void send(QEvent::Type type, QPointF drawing, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(toPicture(drawing));
        event.setButton(button);
        event.setButtons(buttons);
        QCoreApplication::sendEvent(&picture, &event);
    }

    void press(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::GraphicsSceneMousePress, p, button, button);
    }
    void move(QPointF p, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        send(QEvent::GraphicsSceneMouseMove, p, Qt::NoButton, buttons);
    }
    void release(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::GraphicsSceneMouseRelease, p, button, Qt::NoButton);
    }
    void doubleClick(QPointF p)
    {
        send(QEvent::GraphicsSceneMouseDoubleClick, p, Qt::LeftButton, Qt::LeftButton);
    }
    void drag(QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
    {
        press(from, button);
        // The halfway move makes the item pass through an intermediate shape before it reaches its
        // end.
        move((from + to) / 2, button);
        move(to, button);
        release(to, button);
    }

    // Declared before the handler, which keeps a pointer to it, so the handler is destroyed first.
    DXFGraphicsScene picture;
    std::unique_ptr<DXFSceneHandler> scene;
};

// Answers the next popup menu: records its entries and picks the entry named choice
// (none when empty).
class MenuAnswer
{
public:
    explicit MenuAnswer(const QString &choice)
    {
        // The menu's own event loop keeps timers running, so this polls until a popup is open.
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, choice] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before the choice is made, so that a second popup opened by the chosen
            // action is not answered as well.
            timer.stop();
            shown = true;
            QAction *wanted = nullptr;
            for (QAction *action : menu->actions()) {
                entries << action->text();
                if (action->text() == choice)
                    wanted = action;
            }
            if (wanted) {
                menu->setActiveAction(wanted);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        timer.start();
    }

    QTimer timer;
    bool shown = false;
    QStringList entries;
};
