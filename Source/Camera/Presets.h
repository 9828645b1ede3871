#pragma once

#include <QKeySequence>
#include <QVector>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class ZaruzaveButtons;

// The preset bar: sixteen checkable buttons "P1" to "P16" in one exclusive group, with
// the keys 1 to 9, 0 and Shift+1 to Shift+6. What a button does belongs to its owner.
class Presets : public QWidget
{
    Q_OBJECT

public:
    explicit Presets(QWidget *parent = nullptr);

    // Tool tips and shortcuts from the stored preset names of this model family.
    void updateNames(const QString &modelFamily);

    // Button n at index n - 1; group ids 1 to 16.
    const QVector<ZaruzaveButtons *> &presetButtons() const { return buttons; }
    QButtonGroup *buttonGroup() const { return group; }
    int presetCount() const { return count; }

    static QKeySequence shortcutFor(int preset);
    static QString keyText(int preset);

private:
    // Owned through the parent tree: the bar may die with the window that placed it.
    QVector<ZaruzaveButtons *> buttons;
    QHBoxLayout *barLayout;
    QButtonGroup *group;
    int count = 16;
};
