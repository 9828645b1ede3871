#pragma once

#include "Capillaroscopy/Database/DEZNewPatient.h"

class QGridLayout;
class QLabel;
class QLineEdit;

// The new-patient dialog: first name, last name, ID number and the date of birth as day,
// month and year, above the additional fields of the base. The date is handed on as
// "day-month-year", each part as typed; no range is checked.
class DEZNewCase : public DEZNewPatient
{
    Q_OBJECT

public:
    // The parent is not used: the dialog is a window of its own.
    explicit DEZNewCase(QWidget *parent = nullptr);
    ~DEZNewCase() override;

public slots:
    void setCursorPositionToZero();

protected:
    void clearFields() override;
    bool hasEmptyFields() override;
    QStringList fieldValues() override;

    QLabel *databaseLabel;
    QLabel *firstNameLabel;
    QLabel *lastNameLabel;
    QLabel *idNumberLabel;
    QLabel *birthDateLabel;
    QLabel *dayLabel;
    QLabel *monthLabel;
    QLabel *yearLabel;
    QLineEdit *firstNameEdit;
    QLineEdit *lastNameEdit;
    QLineEdit *idNumberEdit;
    QLineEdit *dayEdit;
    QLineEdit *monthEdit;
    QLineEdit *yearEdit;
    QGridLayout *dateGrid;

private:
    QLabel *fieldLabel(const QString &text);
    QLineEdit *fieldEdit();
    void readLabelTexts();
};
