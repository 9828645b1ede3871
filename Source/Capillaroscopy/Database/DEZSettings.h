#pragma once

#include "App/VeridanSettings.h"

#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The Preferences dialog of the capillaroscopy module: the general dialog with the page
// "Capillary Preferences" (database folder, automatic registration of counting data,
// examination date format, additional patient fields, notes titles, patient field names).
// Everything but the registration switch is stored by OK or Apply.
class DEZSettings : public VeridanSettings
{
    Q_OBJECT

public:
    DEZSettings();
    ~DEZSettings() override;

    void savePreferences() override;
    void checkRegisterCountingData() override;

signals:
    // database folder changed, a notes title changed, a patient field name changed
    void applyCapillaroscopySettings(QList<bool> changed);

public slots:
    void buttonClickedAdditionalInfo();
    void buttonClickedNotes();
    void chooseFolder();
    void buttonClickedCase();
    void toggleRegisterCountingeData(bool on);

protected:
    QGroupBox *capillaryPage = nullptr;
    QLineEdit *databasePathEdit = nullptr;
    QPushButton *choosePathButton = nullptr;
    QCheckBox *autoRegisterCheckBox = nullptr;
    QComboBox *dateFormatComboBox = nullptr;
    QList<QLineEdit *> additionalFieldEdits;
    QList<QCheckBox *> additionalFieldCheckBoxes;
    QList<QLineEdit *> notesTitleEdits;
    QList<QLineEdit *> patientFieldEdits;
    QGroupBox *additionalFieldsGroup = nullptr;
    QGroupBox *notesTitlesGroup = nullptr;
    QGroupBox *patientFieldsGroup = nullptr;
    // The physician's printed name has a row that is never placed on the page.
    std::unique_ptr<QWidget> physicianRow;
    QLineEdit *physicianNameEdit = nullptr;

private:
    QLayout *createPathRow();
    QLayout *createAutoRegisterRow();
    void createAdditionalFieldsGroup();
    QGroupBox *createEditsGroup(int count, QList<QLineEdit *> *edits);
    QLayout *createHeaderRow(const QString &title, void (DEZSettings::*slot)());
    void createPhysicianRow();
    void loadStoredValues();
};
