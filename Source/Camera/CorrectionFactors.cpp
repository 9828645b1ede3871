/*
 * Keeps the measured correction factors of one model family in a settings store, under keys such
 * as Z120L2 for zoom position 120 and lens 2. Reading passes one validity check and falls back to
 * a neutral 1.0 when nothing usable is stored. Range removal and the snapshot and restore pair
 * open the family's group once and then work on plain keys inside it; a snapshot has to be taken
 * before the change it is meant to undo. The changing methods and the snapshot do nothing for an
 * empty family name.
 */
#include "Camera/CorrectionFactors.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"

#include <QRegularExpression>
#include <QSettings>

#include <cmath>
#include <memory>

namespace {

// Takes ownership of the settings object; QSettings writes pending changes when it is destroyed,
// so a temporary is enough for a single setValue.
std::unique_ptr<QSettings> correctionStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("VeridanErrorFunction")));
}

} // namespace

CorrectionFactors::CorrectionFactors(const QString &modelFamily) : group(modelFamily)
{
}

QString CorrectionFactors::key(int zoomPosition, int lens)
{
    return QStringLiteral("Z%1L%2").arg(zoomPosition).arg(lens);
}

std::optional<double> CorrectionFactors::validFactor(const QVariant &stored)
{
    // Text such as "1.25" converts too. An invalid variant or a word fails the conversion, so the
    // caller gets nothing instead of a factor of 0.
    bool ok = false;
    const double factor = stored.toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor < 0.1 || factor > 10)
        return std::nullopt;
    return factor;
}

double CorrectionFactors::load(int zoomPosition, int lens) const
{
    const auto store = correctionStore();
    const QString path = group + QLatin1Char('/') + key(zoomPosition, lens);
    if (!store->contains(path))
        return 1.0;
    const QVariant stored = store->value(path);
    if (const std::optional<double> factor = validFactor(stored))
        return *factor;
    Logger::getInstance().Log(QStringLiteral("Unusable correction factor %1 under %2 counts as 1")
                                  .arg(stored.toString(), path),
                              "CorrectionFactors::load", __LINE__);
    return 1.0;
}

void CorrectionFactors::save(int zoomPosition, int lens, double factor)
{
    if (group.isEmpty())
        return;
    correctionStore()->setValue(group + QLatin1Char('/') + key(zoomPosition, lens), factor);
}

void CorrectionFactors::remove(int zoomPosition, int lens)
{
    if (group.isEmpty())
        return;
    correctionStore()->remove(group + QLatin1Char('/') + key(zoomPosition, lens));
}

void CorrectionFactors::removeRange(int from, int to, int lens)
{
    if (group.isEmpty() || to < from)
        return;
    // Walks the stored keys, so the cost follows what is stored, not the range asked.
    const auto store = correctionStore();
    store->beginGroup(group);
    // At most nine digits keep toInt from overflowing, and leading zeros are refused because key()
    // never writes them. For positions 10 to 20 and lens 2, Z15L2 goes while Z15L3 and Z21L2 stay.
    const QRegularExpression pattern(QStringLiteral("^Z(0|[1-9]\\d{0,8})L(0|[1-9]\\d{0,8})$"));
    for (const QString &stored : store->childKeys()) {
        const QRegularExpressionMatch match = pattern.match(stored);
        if (!match.hasMatch() || match.captured(2).toInt() != lens)
            continue;
        const int position = match.captured(1).toInt();
        if (position >= from && position <= to)
            store->remove(stored);
    }
    store->endGroup();
}

// An empty family would name the whole store.
void CorrectionFactors::removeGroup()
{
    if (group.isEmpty())
        return;
    correctionStore()->remove(group);
}

CorrectionFactors::Snapshot CorrectionFactors::snapshot(int from, int to, int lens) const
{
    Snapshot taken;
    if (group.isEmpty())
        return taken;
    const auto store = correctionStore();
    store->beginGroup(group);
    for (int position = from; position <= to; ++position) {
        const QString stored = key(position, lens);
        taken.insert(position, store->contains(stored) ? store->value(stored) : QVariant());
    }
    store->endGroup();
    return taken;
}

void CorrectionFactors::restore(const Snapshot &snapshot, int lens)
{
    if (group.isEmpty())
        return;
    const auto store = correctionStore();
    store->beginGroup(group);
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        if (it.value().isValid())
            store->setValue(key(it.key(), lens), it.value());
        else
            store->remove(key(it.key(), lens));
    }
    store->endGroup();
}
