// The ruler built on an uncalibrated 3840 × 2160 scene against making the same line and
// text children (with the same HTML) in a plain group, in the same run; and one gauge drag
// step (the move; the corner is stored when the drag ends) against a bare QSettings value
// and setValue pair.
#include "Measurements/Items/VeridanGaugeItem.h"
#include "Measurements/Items/VeridanRulerOverlay.h"

#include "App/VeridanCustom.h"
#include "BenchPaired.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QPen overlayPen(QBrush(QColor(0, 200, 0)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);

// What the ruler made: its lines and the HTML of its texts.
struct Children
{
    QList<QLineF> lines;
    QList<QPair<QPointF, QString>> texts;
};

Children childrenOf(QGraphicsItem *group)
{
    Children children;
    for (QGraphicsItem *child : group->childItems()) {
        if (auto *line = dynamic_cast<QGraphicsLineItem *>(child))
            children.lines.append(line->line());
        else if (auto *text = dynamic_cast<QGraphicsTextItem *>(child))
            children.texts.append({text->pos(), text->toHtml()});
    }
    return children;
}

void rebuildPlainGroup(QGraphicsItemGroup *group, const Children &children, const QFont &font)
{
    qDeleteAll(group->childItems());
    for (const QLineF &line : children.lines) {
        auto *item = new QGraphicsLineItem(line, group);
        item->setPen(overlayPen);
    }
    for (const auto &text : children.texts) {
        auto *item = new QGraphicsTextItem(group);
        item->setFont(font);
        item->setPos(text.first);
        item->setHtml(text.second);
    }
}

void BM_RulerRender(benchmark::State &state)
{
    const QSize size = BenchSupport::smokeMode() ? QSize(640, 360) : QSize(3840, 2160);
    QGraphicsScene scene(QRectF(QPointF(), size));
    const QFont font(QStringLiteral("Arial"), 10);
    auto *ruler = new VeridanRulerOverlay(overlayPen, font, QBrush(Qt::red), &scene);
    ruler->setCalibration(QStringLiteral("pixels"), 1.0);
    ruler->renderScene();
    const Children made = childrenOf(ruler);
    auto *plain = new QGraphicsItemGroup;
    scene.addItem(plain);

    BenchSupport::paired(
        state, [&] { ruler->renderScene(); }, [&] { rebuildPlainGroup(plain, made, font); }, 2.0);
    state.counters["lines"] = made.lines.size();
    state.counters["texts"] = made.texts.size();
}
BENCHMARK(BM_RulerRender)->UseManualTime()->MinTime(BenchSupport::minTime(0.5))->Unit(benchmark::kMillisecond);

void BM_GaugeDragStep(benchmark::State &state)
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    auto *gauge = new VeridanGaugeItem(overlayPen, QFont(), QBrush(Qt::red), &scene);
    gauge->setCalibration(QStringLiteral("mm"), 0.001);
    gauge->renderScene(100, 100, 350, 350);
    gauge->mousePress(QPointF(200, 200));
    std::unique_ptr<QSettings> bare(VeridanCustom::createMainStore());
    double x = 200;

    BenchSupport::paired(
        state,
        [&] {
            x = x > 400 ? 200 : x + 1;
            gauge->mouseMove(QPointF(x, 200));
        },
        [&] { bare->setValue(QStringLiteral("BenchValue"), bare->value(QStringLiteral("BenchValue"), 0).toDouble() + 1); },
        0.0);
}
BENCHMARK(BM_GaugeDragStep)->UseManualTime()->MinTime(BenchSupport::minTime(0.5))->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The gauge and the peer write settings: into a settings folder of the run's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
