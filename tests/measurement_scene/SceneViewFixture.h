#pragma once

// The measurement scene on a picture shown in a view (at half size unless told), driven
// with QTest mouse events; define QTEST_QPA_MOUSE_HANDLING before including, so that
// moves reach the offscreen window. At half size every even scene point is a view pixel.

#include "FiniteGeometry.h"
#include "MeasurementSceneFixture.h"
#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "TestSupport.h"

#include <QDir>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTimer>

// A main window that returns to selection on changeCursor(true), as the real one does.
class SelectingMainWindow : public FakeMainWindow
{
public:
    void changeCursor(bool idle) override
    {
        FakeMainWindow::changeCursor(idle);
        if (idle && scene) {
            scene->advanceMultipleLineId();
            settings->activeTool = VeridanMeasurementsSegment::IDLE_ACTION;
        }
    }

    VeridanMeasurementsHandler *scene = nullptr;
    MeasurementSettings *settings = nullptr;
};

// Answers the next popup menu with the entry of that text (Escape when there is none).
class MenuChoice : public QObject
{
public:
    explicit MenuChoice(const QString &choice) : choice(choice)
    {
        connect(&poll, &QTimer::timeout, this, &MenuChoice::check);
        poll.start(5);
    }

    bool shown = false;
    QStringList entries;

private:
    void check()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        shown = true;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            entries << action->text();
            if (action->text() == choice)
                chosen = action;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    }

    QString choice;
    QTimer poll;
};

struct SceneViewFixture
{
    SceneViewFixture(int width, int height, const QString &unit, double calibration,
                     double viewScale = 0.5)
        : size(width, height)
    {
        window.width = width;
        settings.itemColor = QColor(255, 0, 0);
        settings.itemBrush = QBrush(QColor(255, 0, 0));
        settings.itemFont = QFont(QStringLiteral("Arial"), 10);
        settings.lineWidth = 2;
        settings.unit = unit;
        settings.calibration = calibration;
        scene = std::make_unique<InspectableScene>(&window, &settings);
        scene->setSceneRect(0, 0, width, height);
        QPixmap picture(width, height);
        picture.fill(QColor(40, 60, 80));
        scene->addPixmap(picture);
        window.scene = scene.get();
        window.settings = &settings;

        view.setScene(scene.get());
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setTransformationAnchor(QGraphicsView::NoAnchor);
        view.setMouseTracking(true);
        view.scale(viewScale, viewScale);
        view.resize(static_cast<int>(width * viewScale), static_cast<int>(height * viewScale));
        view.show();
    }

    QWidget *viewport() { return view.viewport(); }
    QPoint at(QPointF scenePoint) const { return view.mapFromScene(scenePoint); }

    void hover(QPointF p) { QTest::mouseMove(viewport(), at(p)); }
    // Hovering on the start first, as a hand does, so that snapping can find it; the
    // release comes where the last move went.
    void drag(const QList<QPointF> &points)
    {
        hover(points.first());
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at(points.first()));
        for (int i = 1; i < points.size(); ++i)
            QTest::mouseMove(viewport(), at(points.at(i)));
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at(points.last()));
    }
    void drag(QPointF from, QPointF to) { drag({from, (from + to) / 2, to}); }
    // A click where the pointer hovered first, as a hand does.
    void click(QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        hover(p);
        QTest::mousePress(viewport(), button, Qt::NoModifier, at(p));
        QTest::mouseRelease(viewport(), button, Qt::NoModifier, at(p));
    }
    void doubleClick(QPointF p)
    {
        hover(p);
        QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, at(p));
    }

    // Keys go to the scene, as the view forwards them.
    void keyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendSceneKey(scene.get(), QEvent::KeyPress, key, modifiers);
    }
    void keyRelease(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendSceneKey(scene.get(), QEvent::KeyRelease, key, modifiers);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        keyPress(key, modifiers);
        keyRelease(key, modifiers);
    }

    void useTool(int tool) { settings.activeTool = tool; }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window.table.item(row, column);
        return item ? item->data(Qt::DisplayRole).toString() : QString();
    }
    int rowOf(const QString &tool) const
    {
        for (int row = 0; row < window.table.rowCount(); ++row) {
            if (cell(row, 0) == tool)
                return row;
        }
        return -1;
    }
    // The table row of a tool name: tool, parameter, value, unit; empty when there is none.
    QStringList row(const QString &tool) const
    {
        const int r = rowOf(tool);
        if (r < 0)
            return {};
        return {cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3)};
    }
    QStringList tableRows() const
    {
        QStringList rows;
        for (int r = 0; r < window.table.rowCount(); ++r)
            rows << QStringList{cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3)}.join(QLatin1Char('/'));
        return rows;
    }
    // The scene's items of one kind, oldest first.
    template <typename Item> QList<Item *> itemsOf() const
    {
        QList<Item *> found;
        for (VeridanMeasurementsSegment *item : scene->segments()) {
            if (auto *typed = dynamic_cast<Item *>(item))
                found.append(typed);
        }
        return found;
    }
    // No NaN or infinity in any item: its scene rectangle and its children's positions
    // and shapes (lines, ellipses, rectangles and paths).
    bool allGeometryFinite() const
    {
        for (VeridanMeasurementsSegment *item : scene->segments()) {
            if (!FiniteGeometry::isFinite(item->sceneBoundingRect()))
                return false;
            for (QGraphicsItem *child : item->childItems()) {
                if (!FiniteGeometry::isFinite(child->pos()) || !FiniteGeometry::isFinite(child->boundingRect()))
                    return false;
                if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(child)) {
                    if (!FiniteGeometry::isFinite(line->line()))
                        return false;
                }
                if (auto *path = qgraphicsitem_cast<QGraphicsPathItem *>(child)) {
                    for (int i = 0; i < path->path().elementCount(); ++i) {
                        if (!FiniteGeometry::isFinite(QPointF(path->path().elementAt(i))))
                            return false;
                    }
                }
            }
        }
        return true;
    }
    int rowsWithParameter(const QString &parameter) const
    {
        int count = 0;
        for (int row = 0; row < window.table.rowCount(); ++row)
            count += cell(row, 1) == parameter ? 1 : 0;
        return count;
    }
    // The scene as a picture in the test output folder.
    bool render(const QString &fileName)
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        scene->render(&painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
        painter.end();
        return image.save(QDir(TestSupport::outputFolder()).filePath(fileName));
    }

    QSize size;
    SelectingMainWindow window;
    MeasurementSettings settings;
    std::unique_ptr<InspectableScene> scene;
    QGraphicsView view;
};
