/*
 * Builds the rows for the names, the ID number and the date of birth and places them in the
 * layouts the base class has prepared. The base drives the rest through virtual methods: its OK
 * handler asks hasEmptyFields(), then fieldProblem(), then fieldValues(), and its updatedNewCase()
 * ends in clearFields(). A birth date of zeros stands for "not known" throughout, so it counts as
 * filled and is accepted. Label texts can be replaced from the settings, which are read once
 * during construction.
 */
#include "Capillaroscopy/Database/DEZNewCase.h"

#include "App/VeridanCustom.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

DEZNewCase::DEZNewCase(QWidget *)
{
    databaseLabel = fieldLabel(tr("Database Name:"));
    firstNameLabel = fieldLabel(tr("First Name:"));
    lastNameLabel = fieldLabel(tr("Last Name:"));
    idNumberLabel = fieldLabel(tr("ID Number:"));
    birthDateLabel = fieldLabel(tr("Date of Birth:"));
    dayLabel = new QLabel(tr("Day"));
    monthLabel = new QLabel(tr("Month"));
    yearLabel = new QLabel(tr("Year"));
    firstNameEdit = fieldEdit();
    lastNameEdit = fieldEdit();
    idNumberEdit = fieldEdit();
    dayEdit = fieldEdit();
    monthEdit = fieldEdit();
    yearEdit = fieldEdit();

    // The masks let in digits only, two for day and month and four for the year. A position may
    // stay blank, so a part can be shorter than its mask.
    dayEdit->setInputMask(QStringLiteral("00"));
    monthEdit->setInputMask(QStringLiteral("00"));
    yearEdit->setInputMask(QStringLiteral("0000"));
    dayEdit->setText(QStringLiteral("00"));
    monthEdit->setText(QStringLiteral("00"));
    yearEdit->setText(QStringLiteral("0000"));
    // setText() leaves the cursor at the end of a full mask; from the start, typed digits replace
    // the zeros.
    for (QLineEdit *edit : {dayEdit, monthEdit, yearEdit})
        edit->setCursorPosition(0);

    dateGrid = new QGridLayout;
    dateGrid->addWidget(dayLabel, 0, 0);
    dateGrid->addWidget(monthLabel, 0, 1);
    dateGrid->addWidget(yearLabel, 0, 2);
    dateGrid->addWidget(dayEdit, 1, 0);
    dateGrid->addWidget(monthEdit, 1, 1);
    dateGrid->addWidget(yearEdit, 1, 2);

    databaseLayout->addWidget(databaseLabel);
    for (QWidget *widget : {static_cast<QWidget *>(firstNameLabel), static_cast<QWidget *>(firstNameEdit),
                            static_cast<QWidget *>(lastNameLabel), static_cast<QWidget *>(lastNameEdit),
                            static_cast<QWidget *>(idNumberLabel), static_cast<QWidget *>(idNumberEdit),
                            static_cast<QWidget *>(birthDateLabel)})
        patientLayout->addWidget(widget);
    // The date grid goes in last here, and the base appends the additional rows to the same layout
    // later, so they appear below it.
    patientLayout->addLayout(dateGrid);

    // Has to follow the creation of the labels, since it writes into them.
    readLabelTexts();
}

// The widgets belong to the dialog's tree.
DEZNewCase::~DEZNewCase() = default;

// The label has no parent yet; it gets one when its layout is part of the dialog.
QLabel *DEZNewCase::fieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(fieldFont);
    label->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    return label;
}

QLineEdit *DEZNewCase::fieldEdit()
{
    auto *edit = new QLineEdit;
    edit->setFont(fieldFont);
    edit->setStyleSheet(QStringLiteral("background-color:#fafafa;color:black;"));
    return edit;
}

void DEZNewCase::readLabelTexts()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Read before beginGroup(), because afterwards the key would be looked up inside
    // settingsGroup.
    databaseLabel->setText(tr("Database Name:") + QString(10, QLatin1Char(' '))
                           + store->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString());
    store->beginGroup(settingsGroup);
    const QList<QLabel *> titled = {firstNameLabel, lastNameLabel, idNumberLabel};
    for (int i = 0; i < titled.size(); ++i) {
        // Keys case/0, case/1 and case/2 hold the titles for first name, last name and ID number,
        // without the colon. A key that is absent leaves the translated default in place.
        const QString key = QStringLiteral("case/%1").arg(i);
        if (store->contains(key))
            titled.at(i)->setText(store->value(key).toString() + QLatin1Char(':'));
    }
}

// The date goes back to zeros, not to empty, since hasEmptyFields() would refuse an empty part.
void DEZNewCase::clearFields()
{
    firstNameEdit->clear();
    lastNameEdit->clear();
    idNumberEdit->clear();
    dayEdit->setText(QStringLiteral("00"));
    monthEdit->setText(QStringLiteral("00"));
    yearEdit->setText(QStringLiteral("0000"));
}

bool DEZNewCase::hasEmptyFields()
{
    for (const QLineEdit *edit : {firstNameEdit, lastNameEdit, idNumberEdit, dayEdit, monthEdit, yearEdit}) {
        if (edit->text().isEmpty())
            return true;
    }
    return false;
}

// The order is first name, last name, ID number, date, the same in which
// DEZEditCase::loadPatient() reads a stored patient.
QStringList DEZNewCase::fieldValues()
{
    const QString birthDate = dayEdit->text() + QLatin1Char('-') + monthEdit->text() + QLatin1Char('-')
                              + yearEdit->text();
    return {firstNameEdit->text(), lastNameEdit->text(), idNumberEdit->text(), birthDate};
}

// Meant to be reached through a signal: sender() is null on a direct call, and then nothing
// happens. A field that holds more than blanks keeps its cursor.
void DEZNewCase::setCursorPositionToZero()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && edit->text().trimmed().isEmpty())
        edit->setCursorPosition(0);
}

bool DEZNewCase::isAcceptedBirthDate(const QString &day, const QString &month, const QString &year)
{
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const int d = day.toInt(&dayOk);
    const int m = month.toInt(&monthOk);
    const int y = year.toInt(&yearOk);
    // An empty part does not convert to a number, so it is refused here.
    if (!dayOk || !monthOk || !yearOk)
        return false;
    // All zeros is how the dialog starts: no birth date known.
    if (d == 0 && m == 0 && y == 0)
        return true;
    // QDate takes year, month, day. 29-02-2000 passes, while 29-02-1900 fails, as does 00-05-1980,
    // where only some parts are zero.
    return QDate::isValid(y, m, d);
}

QString DEZNewCase::fieldProblem()
{
    if (isAcceptedBirthDate(dayEdit->text(), monthEdit->text(), yearEdit->text()))
        return QString();
    return tr("%1-%2-%3 is not a date. Please enter the day, month and year of the date of birth, "
              "or 00-00-0000 when it is not known.")
        .arg(dayEdit->text(), monthEdit->text(), yearEdit->text());
}
