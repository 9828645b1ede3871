/*
 * Fills the inherited patient form from the database and reads the titles of its additional rows
 * back from their labels.
 */
#include "Capillaroscopy/Database/DEZEditCase.h"

#include "Capillaroscopy/Database/DEZDatabase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

DEZEditCase::DEZEditCase(DEZDatabase *db)
    : database(db)
{
    setWindowTitle(tr("Edit Patient"));
    patientBox->setTitle(tr("Edit Patient"));
}

void DEZEditCase::loadPatient(int id)
{
    caseId = id;
    const QStringList info = database->getPatientInfo(caseId);
    // value() gives an empty string for an index the list does not have, so a short list leaves
    // fields empty.
    firstNameEdit->setText(info.value(0));
    lastNameEdit->setText(info.value(1));
    idNumberEdit->setText(info.value(2));

    // "05-11-1980" is split into 05, 11 and 1980; parts missing at the end become zeros.
    const QStringList date = info.value(3).split(QLatin1Char('-'));
    dayEdit->setText(date.value(0, QStringLiteral("00")));
    monthEdit->setText(date.value(1, QStringLiteral("00")));
    yearEdit->setText(date.value(2, QStringLiteral("0000")));

    QStringList storedTitles;
    QStringList storedTexts;
    database->getAdditionalFields(caseId, storedTitles, storedTexts);
    QStringList titles;
    QStringList texts;
    // Slots without a title are skipped together with their text, so both lists keep matching
    // indexes.
    for (int i = 0; i < storedTitles.size(); ++i) {
        if (!storedTitles.at(i).isEmpty()) {
            titles.append(storedTitles.at(i));
            texts.append(storedTexts.value(i));
        }
    }
    addAdditionalFields(titles, texts);
}

QStringList DEZEditCase::additionalFieldTitles() const
{
    QStringList titles;
    // Cuts off the colon that addAdditionalFields() put behind the title.
    for (const QLabel *label : additionalLabels)
        titles.append(label->text().chopped(1));
    return titles;
}
