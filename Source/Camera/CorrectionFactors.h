#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

// The per-zoom correction factors of one model family in the store
// "VeridanErrorFunction": measured over built-in field of view, under the key
// "Z<position>L<lens>" in the family's group. Each call opens its own settings object,
// so a computation on the pool may load while the GUI thread saves.
class CorrectionFactors
{
public:
    explicit CorrectionFactors(const QString &modelFamily);

    static QString key(int zoomPosition, int lens);
    // A stored factor is used when it is a finite number within 0.1 to 10.
    static std::optional<double> validFactor(const QVariant &stored);

    // The factor in effect: the stored one, or 1.0 when none is stored or it is unusable
    // (logged).
    double load(int zoomPosition, int lens) const;
    void save(int zoomPosition, int lens, double factor);
    void remove(int zoomPosition, int lens);
    // Every position from `from` to `to`, both included; nothing when to < from.
    void removeRange(int from, int to, int lens);
    void removeGroup();

    // What the store holds for each position of a range and one lens, raw, so that a
    // restore puts back exactly what was there; an invalid value marks a position with
    // nothing stored. The caller bounds the range.
    using Snapshot = QMap<int, QVariant>;
    Snapshot snapshot(int from, int to, int lens) const;
    // Every position of the snapshot as it was: its value again, or removed.
    void restore(const Snapshot &snapshot, int lens);

private:
    QString group;
};
