// The measurement scene's two hot paths, each against a peer measured in the same run:
// hover snapping over 500 items against the bare shape query it starts with, and the
// table rebuild over 1,000 lines and 50 polygons against filling the same rows into a
// fresh table.
#include "Measurements/MeasurementWindowHost.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Measurements/Items/VeridanLineItem.h"
#include "Measurements/Items/VeridanPolygonItem.h"
#include "Measurements/Items/VeridanRadiusCircleItem.h"
#include "View/MeasurementSettings.h"
#include "View/SceneItemInterface.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Stands in for the main window towards the scene. Most callbacks do nothing, so the timings hold
// the scene's own work and that of the real table.
class BenchWindow : public QObject, public MeasurementWindowHost
{
public:
    BenchWindow() : table(0, 4) {}
    void changeCursor(bool) override {}
    void clearButtonClicked() override {}
    void saveImageClicked() override {}
    int checkedCategoryButton() const override { return -1; }
    QString getCurrentModule() const override { return QStringLiteral("Inspection"); }
    int pictureWidth() const override { return 1920; }
    // The interface asks for a mutable table from a const method. The cast is valid because the
    // window inside Workspace is not itself a const object.
    QTableWidget *tableWidget() const override { return const_cast<QTableWidget *>(&table); }
    void sumCategoryCounts() override {}
    void streamMeasurementsTable() override {}

    QTableWidget table;
};

class BenchScene : public VeridanMeasurementsHandler
{
public:
    using VeridanMeasurementsHandler::VeridanMeasurementsHandler;
    // Puts an item straight into the scene's list, without going through tool clicks. The cast
    // crosses from one base class to another and yields null for an item that does not implement
    // SceneItemInterface, so add just types that do.
    void adopt(VeridanMeasurementsSegment *item)
    {
        itemList.append(dynamic_cast<SceneItemInterface *>(item));
    }
};

// A scene with its host, settings and drawing style. The scene keeps pointers to window and
// settings, so both are declared before it and are destroyed after it.
struct Workspace
{
    Workspace()
    {
        settings.unit = QStringLiteral("mm");
        settings.calibration = 0.01;
        settings.snapToPoints = true;
        settings.activeTool = 4;
        scene.reset(new BenchScene(&window, &settings));
        scene->setSceneRect(0, 0, 1920, 1080);
        scene->enableHighlightItems();
    }

    // Calibrates and lists the item before it has any geometry; the callers draw it afterwards
    // through the returned pointer, which keeps the concrete type.
    template <typename Item> Item *add(Item *item)
    {
        item->setCalibration(settings.unit, settings.calibration);
        scene->adopt(item);
        return item;
    }

    void addLine(QPointF from, QPointF to, int index)
    {
        auto *line = add(new VeridanLineItem(pen, font, brush, index, scene.get()));
        line->initiateRendering(from);
        line->finishRendering(to);
    }

    void addCircle(QPointF centre, double radius, int index)
    {
        auto *circle = add(new VeridanRadiusCircleItem(pen, font, brush, index, scene.get()));
        circle->initiateRendering(centre);
        // The second point lies one radius to the right of the centre: centre (100, 50) with
        // radius 20 finishes at (120, 50).
        circle->finishRendering(centre + QPointF(radius, 0));
    }

    // A regular polygon of the given vertex count.
    void addPolygon(QPointF centre, double radius, int vertices, int index)
    {
        auto *polygon = add(new VeridanPolygonItem(pen, font, brush, scene.get(), index));
        for (int i = 0; i < vertices; ++i) {
            // Vertices are spaced evenly, starting to the right of the centre: 12 vertices lie 30
            // degrees apart. The first one is not sent again at the end; finishDrawing completes
            // the shape.
            const double angle = 2 * M_PI * i / vertices;
            polygon->finishRendering(centre + radius * QPointF(std::cos(angle), std::sin(angle)));
        }
        polygon->finishDrawing();
    }

    BenchWindow window;
    MeasurementSettings settings;
    std::unique_ptr<BenchScene> scene;
    QPen pen{QBrush(Qt::red), 2};
    QFont font;
    QBrush brush{Qt::red};
};

// 500 items over the picture: lines, circles and 50-vertex polygons in a grid of cells.
std::unique_ptr<Workspace> snappingWorkspace()
{
    auto space = std::make_unique<Workspace>();
    int index = 0;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 25; ++column) {
            // The 20 × 25 cells stay inside the 1920 × 1080 scene: the last one starts at (1840,
            // 1018), and its shape ends before either edge.
            const QPointF cell(40 + column * 75, 30 + row * 52);
            // The kinds alternate by running index, giving 167 lines, 167 circles and 166
            // polygons. A row has 25 cells, which is not a multiple of three, so the kinds shift
            // from row to row. Item numbers start at 1.
            switch (index % 3) {
            case 0: space->addLine(cell, cell + QPointF(60, 20), index + 1); break;
            case 1: space->addCircle(cell + QPointF(30, 20), 20, index + 1); break;
            default: space->addPolygon(cell + QPointF(30, 20), 22, 50, index + 1); break;
            }
            ++index;
        }
    }
    return space;
}

// Cursor positions near lines, circles and polygons, and on bare picture.
QList<QPointF> hoverPositions()
{
    QList<QPointF> positions;
    for (int i = 0; i < 60; ++i) {
        // Steps of 7 and 11 scatter the positions, and the 60 row and column pairs are all
        // different. For i = 1 that is row 7, column 11, which with the small offsets gives (877,
        // 399). Nothing is random, so both benchmarks visit the same places in the same order.
        const int row = (i * 7) % 20;
        const int column = (i * 11) % 25;
        positions.append(QPointF(40 + column * 75 + (i % 4) * 12, 30 + row * 52 + (i % 5) * 5));
    }
    return positions;
}

// Sends the move straight to the scene, so no view is needed, and the event is handled before
// sendEvent returns. The positions repeat after 60 iterations.
void BM_HoverSnapping(benchmark::State &state)
{
    auto space = snappingWorkspace();
    const QList<QPointF> positions = hoverPositions();
    int next = 0;
    for (auto _ : state) {
        QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
        move.setScenePos(positions.at(next++ % positions.size()));
        QCoreApplication::sendEvent(space->scene.get(), &move);
    }
}
BENCHMARK(BM_HoverSnapping)->Unit(benchmark::kMicrosecond);

void BM_ShapeQueryPeer(benchmark::State &state)
{
    auto space = snappingWorkspace();
    const QList<QPointF> positions = hoverPositions();
    int next = 0;
    for (auto _ : state) {
        const QPointF p = positions.at(next++ % positions.size());
        // A 10 × 10 square centred on the position: (877, 399) searches from (872, 394) to (882,
        // 404). DoNotOptimize keeps the unused result from being discarded.
        benchmark::DoNotOptimize(space->scene->items(QRectF(p.x() - 5, p.y() - 5, 10, 10),
                                                     Qt::IntersectsItemShape, Qt::DescendingOrder,
                                                     QTransform()));
    }
}
BENCHMARK(BM_ShapeQueryPeer)->Unit(benchmark::kMicrosecond);

// 1,000 lines and 25 nested pairs of polygons.
std::unique_ptr<Workspace> tableWorkspace()
{
    auto space = std::make_unique<Workspace>();
    for (int i = 0; i < 1000; ++i) {
        // Forty starts to a row, the integer division giving the row: i = 999 lands in column 39,
        // row 24, at (1853, 1028). The i % 7 term varies the lengths, so the reported values
        // differ.
        const QPointF start(20 + (i % 40) * 47, 20 + (i / 40) * 42);
        space->addLine(start, start + QPointF(30 + i % 7, 10), i + 1);
    }
    for (int pair = 0; pair < 25; ++pair) {
        const QPointF centre(100 + (pair % 5) * 380, 120 + (pair / 5) * 200);
        // Both polygons share a centre, and radius 40 fits well inside radius 80, so the second
        // lies wholly within the first. Their numbers run on from pair to pair: 1 and 2 for the
        // first, 49 and 50 for the last.
        space->addPolygon(centre, 80, 12, 2 * pair + 1);
        space->addPolygon(centre, 40, 8, 2 * pair + 2);
    }
    return space;
}

// The scene is built once and its table rebuilt in each iteration. The row count is read from the
// host's table after the loop, for comparison with the peer's counter.
void BM_UpdateTable(benchmark::State &state)
{
    auto space = tableWorkspace();
    for (auto _ : state)
        space->scene->updateTable();
    state.counters["rows"] = space->window.table.rowCount();
}
BENCHMARK(BM_UpdateTable)->Unit(benchmark::kMillisecond);

struct Row
{
    QString tool;
    QString parameter;
    double value;
    QString unit;
};

// Runs the real rebuild once and copies its cells out before timing starts, so the peer writes the
// same contents without the work of computing them. This needs an item in all four columns of each
// row.
void BM_FillTablePeer(benchmark::State &state)
{
    auto space = tableWorkspace();
    space->scene->updateTable();
    const QTableWidget &built = space->window.table;
    QList<Row> rows;
    for (int row = 0; row < built.rowCount(); ++row)
        rows.append({built.item(row, 0)->text(), built.item(row, 1)->text(),
                     built.item(row, 2)->data(Qt::DisplayRole).toDouble(), built.item(row, 3)->text()});
    for (auto _ : state) {
        // A new table per iteration means its construction and destruction are timed as well.
        QTableWidget table(0, 4);
        table.setRowCount(rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            const Row &r = rows.at(row);
            // The value stays a double inside the variant, so the cell holds a number and not its
            // text.
            const QVariant cells[] = {r.tool, r.parameter, r.value, r.unit};
            for (int column = 0; column < 4; ++column) {
                auto *item = new QTableWidgetItem;
                item->setData(Qt::DisplayRole, cells[column]);
                item->setFlags(Qt::ItemIsSelectable);
                // The table takes ownership of the item, so there is nothing to delete here.
                table.setItem(row, column, item);
            }
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.counters["rows"] = rows.size();
}
BENCHMARK(BM_FillTablePeer)->Unit(benchmark::kMillisecond);

// What the rebuild spends on the decimals setting alone: one read per reported value.
void BM_DecimalsSettingReads(benchmark::State &state)
{
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 1075; ++i)
            sum += VeridanItemsGroup::decimalsSetting();
        // Using the sum keeps the reads from being optimised away.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DecimalsSettingReads)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
