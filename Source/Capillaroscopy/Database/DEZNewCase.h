#pragma once

#include "Capillaroscopy/Database/DEZNewPatient.h"

class QGridLayout;
class QLabel;
class QLineEdit;

// The new-patient dialog: first name, last name, ID number and the date of birth as day,
// month and year, above the additional fields of the base. The date is handed on as
// "day-month-year", each part as typed; OK refuses a date that is no calendar date.
class DEZNewCase : public DEZNewPatient
{
    Q_OBJECT

public:
    // The parent is not used: the dialog is a window of its own.
    explicit DEZNewCase(QWidget *parent = nullptr);
    ~DEZNewCase() override;

    // Whether the three parts name a calendar date (31-02 does not), or are all zero, the
    // dialog's "not known".
    static bool isAcceptedBirthDate(const QString &day, const QString &month, const QString &year);

public slots:
    void setCursorPositionToZero();

protected:
    void clearFields() override;
    bool hasEmptyFields() override;
    QStringList fieldValues() override;
    QString fieldProblem() override;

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
