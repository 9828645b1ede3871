#pragma once

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QFileSystemModel;
class QTableWidget;
class QToolBar;
class QTreeView;
class VeridanVideoHandler;

// The shell of the main window: the first of four layers. Each lower layer adds one
// area of work and implements the virtual slots declared above it.
class VeridanMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit VeridanMainWindow(QWidget *parent = nullptr);
    ~VeridanMainWindow() override;

    // Stored window state, read before the second start-up stage.
    void readSettings();
    // Second start-up stage; the result is not used by start-up.
    bool initializeVeridanSoftware();
    // Builds the work-folder tree from the stored root folder.
    void generateSourcePath();

    QString getCurrentModule() const { return currentModule; }

public slots:
    // Ends the event loop with the restart exit code 10.
    void restartProgram();
    virtual void terminateCamera() = 0;

protected:
    void closeEvent(QCloseEvent *event) override;

    QString currentModule;
    QString deviceName;
    QString sourceFolder;

    QAction *actionRestart = nullptr;
    QFileSystemModel *folderModel = nullptr;
    QTreeView *folderTree = nullptr;

    // ---- Stored window state (VeridanMainWindowState.cpp) -------------------------
public:
    // Writes the state back to the main store; runs at close and before a restart.
    void saveProgState();
    // One-time appearance defaults of the "Veridan 5MP Camera".
    void updateNewPreferences();
    // Converts the stored overlay sizes after a unit change (25.4 or 0.0393701).
    void updateOverlayUnits(double factor);
    bool readBackgroundVisibility() const;
    // "Current Mag" of the current module and "MagFactor".
    void saveMagSettings();
    // Computes presets 1 to 10 for a frame width; inserts them once, then replaces them.
    void setDefCalibration(int width);
    // Stand-in of the camera layer's switch-on: takes the device name.
    void switchOnCamera(const QString &name);

protected:
    // The named tool bar and the 4-column table whose layout the state covers.
    void createStateWidgets();
    // Second start-up stage: the stored geometry and table column widths.
    void restoreSavedGeometry();
    void applyTableColumnWidths();
    // Correction factor stored for a preset name; 1.0 until correction factors exist.
    double presetCorrectionFactor(const QString &presetName) const;

    QByteArray savedGeometry;
    QFont itemFont;
    QBrush itemBrush;
    QColor itemColor;
    double itemThickness = 2.5;
    QColor overlayColor;
    bool labelBackground = false;
    int unitType = 0;
    QList<int> tableColumnWidths;
    QString databaseFolder;
    QString imagePrefix;

    // Parallel magnification lists: entries 0-10 presets, from 11 on the user's.
    // Until setDefCalibration first runs the two value lists hold only user entries.
    QActionGroup *magnification_group = nullptr;
    QList<double> calibrations;
    QStringList units;
    bool defaultsPending = true;
    int magnificationIndex = 0;
    double calibration = 0.0;
    double referenceCalibration = 0.0;
    QString unit;
    bool calibrated = false;
    QString screenMagnification;

    VeridanVideoHandler *captureController = nullptr;
    QTableWidget *measurementTable = nullptr;
    QToolBar *mainToolBar = nullptr;
    // ---- end of stored window state -------------------------------------------------
};
