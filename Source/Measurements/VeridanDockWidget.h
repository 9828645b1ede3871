#pragma once

#include <QDockWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The side-column dock of the measurement table, and of the capillaroscopy notes. Its own
// title bar carries the title, an export button (table only) and a close button; the close
// button only asks the main window to hide the dock.
class VeridanDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    VeridanDockWidget(QWidget *parent, bool isMeasurementTable);

    QToolButton *exportTableButton() const { return exportButton; }
    QToolButton *closeTableButton() const { return closeButton; }

signals:
    void exportMeasurements();
    void closeTable();
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *titleBar = nullptr;
    QToolButton *exportButton = nullptr;
    QToolButton *closeButton = nullptr;
    QLabel *titleLabel = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    bool isMeasurementTable = false;
};
