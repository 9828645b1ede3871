#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QVector>

#include <memory>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;
class QSpinBox;
class QStandardItem;
class QTabBar;
class QVBoxLayout;

// The "Preferences" dialog of the general program. Most controls show a pending choice
// that OK stores and Cancel (also Escape or the close button) puts back; the recording time limit, the auto-snap choice and the live-measurements
// folder are stored at once. Building it writes the defaults of absent keys.
// The capillaroscopy preferences derive from it: they add titles and a second page and
// override the three virtuals.
class VeridanSettings : public QDialog
{
    Q_OBJECT

public:
    VeridanSettings();
    ~VeridanSettings() override;

    // Writes the preferences and reports what changed through applySettings.
    virtual void savePreferences();
    // Re-reads the stored values into the controls.
    using QDialog::update;
    virtual void update();
    virtual void checkRegisterCountingData();

    // Writes every pending preference and emits applySettings with the seven change flags:
    // item thickness, unit, sort order, overlay colour, categories, language, picture format.
    void saveTessalPreferences();
    // Re-reads the sort order, unit, language, thickness, warnings and overlay colour.
    void updateTessal();
    // Puts the stored values back into the pending controls.
    void restoreStoredValues();
    // The six category names of group, when that group holds them.
    void updateCategories(const QString &group);

    // Visibility of rows and pages, set when the dialog opens.
    void showHideCategories(bool hide);
    void setCrosshairScaleHidden(bool hide);
    void setAutoSnapVisible(bool visible);
    void setPasswordPageVisible(bool visible);
    void setFocusStackPageVisible(bool visible);
    void setRecordingOptionsHidden(bool hide);

    void addNewTitle(const QString &title, int position);
    void createTree();
    static void addTitleChild(const QString &text, int row, QStandardItem *parent);

    // The pending overlay colour.
    QColor getOverlayPatternsColor() const;
    void showItemColor();
    // 0 "Lossless" … 3 "High", as the list shows it now.
    int getVideoCompressionLevel() const;

    QPushButton *fontColorButton() const { return fontButton; }

signals:
    void applySettings(QList<bool> changed);
    void changeItemColor();
    void changeSnapMeasurement();

public slots:
    void toggleSnapMeasurement(bool on);
    void toggleCameraControlsPassword(bool on);
    void changeCameraSettingsPassword();
    void titleClicked(int index);
    void itemColorClicked();
    void okReleased();
    void cancelReleased();
    void applyReleased();
    void toggleCategory();
    void changeRecordingTime(double minutes);
    void reject() override;

private slots:
    void chooseLiveMeasurementsPath();
    void chooseOverlayColor();

protected:
    void showEvent(QShowEvent *event) override;
    // A derived dialog's page, shown by title 1.
    void setSecondPage(QWidget *page);

    QTabBar *titleBar = nullptr;
    QGroupBox *mainPage = nullptr;
    QWidget *secondPage = nullptr;
    QVBoxLayout *pageLayout = nullptr;

    QGroupBox *generalGroup = nullptr;
    QGroupBox *measurementGroup = nullptr;
    QGroupBox *videoGroup = nullptr;
    QGroupBox *focusStackGroup = nullptr;
    QGroupBox *passwordGroup = nullptr;

    // General Settings
    QComboBox *languageBox = nullptr;
    QRadioButton *metricButton = nullptr;
    QRadioButton *imperialButton = nullptr;
    QComboBox *decimalsBox = nullptr;
    QCheckBox *latestFirstBox = nullptr;
    QCheckBox *hideWarningsBox = nullptr;
    QWidget *exportPropertiesRow = nullptr;
    QCheckBox *exportPropertiesBox = nullptr;

    // Measurement Settings
    QDoubleSpinBox *thicknessSpin = nullptr;
    QPushButton *chooseColorButton = nullptr;
    QPushButton *changeColorButton = nullptr;
    QPushButton *fontButton = nullptr;
    QWidget *crosshairRow = nullptr;
    QSpinBox *crosshairSpin = nullptr;
    QWidget *autoSnapRow = nullptr;
    QCheckBox *autoSnapBox = nullptr;
    QWidget *liveMeasurementsRow = nullptr;
    QLineEdit *liveMeasurementsField = nullptr;
    QPushButton *liveMeasurementsButton = nullptr;
    QWidget *countCategoriesRow = nullptr;
    QPushButton *showHideButton = nullptr;
    QGroupBox *categoriesGroup = nullptr;
    QVector<QLineEdit *> categoryFields;

    // Video and Image Settings
    QWidget *prefixRow = nullptr;
    QLineEdit *prefixField = nullptr;
    QComboBox *imageFormatBox = nullptr;
    QWidget *compressionRow = nullptr;
    QComboBox *compressionBox = nullptr;
    QWidget *recordingTimeRow = nullptr;
    QDoubleSpinBox *recordingTimeSpin = nullptr;
    QLabel *recordingSizeLabel = nullptr;

    // Focus Stack Settings
    QCheckBox *saveStackImagesBox = nullptr;
    QComboBox *stackLevelsBox = nullptr;

    // Password Settings
    QCheckBox *passwordBox = nullptr;
    QPushButton *changePasswordButton = nullptr;

    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    std::unique_ptr<QColorDialog> overlayColorDialog;

private:
    QList<QLabel *> columnLabels;
    QList<QPair<QLabel *, QLabel *>> columnPads;

    QWidget *addRow(QVBoxLayout *group, const QList<QWidget *> &widgets);
    void alignLabelColumn();
    void createGeneralGroup();
    void createMeasurementGroup();
    void createVideoGroup();
    void createFocusStackGroup();
    void createPasswordGroup();
    static bool hasCameraPassword();
    void createOverlayColorDialog();
    void loadStoredValues(QSettings &store);
    void loadCategories(QSettings &store, const QString &group);
    void assemblePages();
};
