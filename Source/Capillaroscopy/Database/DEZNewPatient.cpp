/*
 * Lays out the shared patient dialog and manages its additional rows, each made of a label, a
 * spacer and an entry. The rows are kept in parallel lists matched by index, so they are added and
 * removed together, and alignRows() then sizes the spacers so that the entries start at the same
 * place. On OK the handler checks for empty fields first, then for a problem the subclass reports,
 * and only then closes the dialog and emits the entries. Cancel closes it and emits cancel()
 * without reading them.
 */
#include "Capillaroscopy/Database/DEZNewPatient.h"

#include "App/CapillaroscopyBox.h"
#include "Capillaroscopy/Database/AdditionalFieldSettings.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const groupBoxStyle =
    "QGroupBox {background-color:#e7e7e7;color:black;border:1px solid #fafafa;border-radius: 5px;margin-top:5ex;}";

} // namespace

// Subclass constructors run after this one, so they can rely on patientLayout and databaseLayout
// being there.
DEZNewPatient::DEZNewPatient()
    : QDialog(nullptr)
    , settingsGroup(QStringLiteral("Capillaroscopy"))
{
    fieldFont = QFont(QStringLiteral("Verdana"), 10);
    setWindowIcon(CapillaroscopyBox::logo());
    setWindowTitle(tr("Add Patient"));

    patientLayout = new QVBoxLayout;
    patientLayout->setAlignment(Qt::AlignTop);
    patientBox = new QGroupBox(tr("New Patient"));
    patientBox->setFont(fieldFont);
    patientBox->setStyleSheet(QLatin1String(groupBoxStyle));
    patientBox->setLayout(patientLayout);

    okButton = new QPushButton(tr("OK"));
    cancelButton = new QPushButton(tr("Cancel"));
    for (QPushButton *button : {okButton, cancelButton}) {
        button->setFixedSize(70, 25);
        button->setStyleSheet(CapillaroscopyBox::buttonStyle());
    }
    connect(okButton, &QPushButton::released, this, &DEZNewPatient::okReleased);
    connect(cancelButton, &QPushButton::released, this, &DEZNewPatient::cancelReleased);
    buttonLayout = new QHBoxLayout;
    buttonLayout->setAlignment(Qt::AlignRight);
    buttonLayout->addWidget(okButton);
    buttonLayout->addWidget(cancelButton);

    databaseLayout = new QHBoxLayout;
    databaseBox = new QGroupBox(tr("Database"));
    databaseBox->setFont(fieldFont);
    databaseBox->setStyleSheet(QLatin1String(groupBoxStyle));
    databaseBox->setLayout(databaseLayout);

    // Created with the dialog as parent, this layout makes the dialog the owner of the boxes and
    // buttons added to it.
    mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(databaseBox);
    mainLayout->addWidget(patientBox);
    mainLayout->addLayout(buttonLayout);

    setMinimumWidth(440);
    setStyleSheet(QStringLiteral("QDialog{background-color:#e7e7e7;} QLabel, QCheckBox, QRadioButton{color:black;} "
                                 "QLineEdit{background-color:#fafafa;color:black;}"));
}

// The widgets and layouts belong to the dialog's tree and go with it.
DEZNewPatient::~DEZNewPatient() = default;

// Deleting a widget or a nested layout also takes it out of the layout that holds it, so
// patientLayout keeps the subclass's own rows and loses just these.
void DEZNewPatient::removeAdditionalFields()
{
    qDeleteAll(additionalEdits);
    additionalEdits.clear();
    qDeleteAll(additionalLabels);
    additionalLabels.clear();
    for (QWidget *spacer : qAsConst(additionalSpacers)) {
        // rowSpacers and rowLabelWidths share their indexes. Both must lose the same entry, or
        // alignRows() would pair spacers with the wrong widths.
        const int row = rowSpacers.indexOf(spacer);
        rowSpacers.removeAt(row);
        rowLabelWidths.removeAt(row);
        delete spacer;
    }
    additionalSpacers.clear();
    qDeleteAll(additionalRows);
    additionalRows.clear();
}

void DEZNewPatient::addAdditionalFields(const QStringList &titles, const QStringList &texts)
{
    if (titles.size() != texts.size())
        return;
    // The rows are replaced, not extended, so repeated calls do not pile them up.
    removeAdditionalFields();
    for (int i = 0; i < titles.size(); ++i) {
        auto *label = new QLabel(titles.at(i) + QLatin1Char(':'));
        label->setFont(fieldFont);
        auto *edit = new QLineEdit(texts.at(i));
        edit->setStyleSheet(QStringLiteral("background-color:#fafafa;color:black;"));
        edit->setFont(fieldFont);
        auto *spacer = new QWidget;
        // Measured with the colon included and after the font is set, as both change the width.
        const int labelWidth = QFontMetrics(label->font()).boundingRect(label->text()).width();
        // The label keeps its measured width, so the spacers alone line the entries up.
        label->setFixedWidth(labelWidth);
        auto *row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(spacer);
        row->addWidget(edit);
        additionalLabels.append(label);
        additionalEdits.append(edit);
        rowSpacers.append(spacer);
        rowLabelWidths.append(labelWidth);
        additionalSpacers.append(spacer);
        additionalRows.append(row);
    }
    for (QHBoxLayout *row : qAsConst(additionalRows))
        patientLayout->addLayout(row);
    alignRows();
}

void DEZNewPatient::alignRows()
{
    // Without rows max_element() would return the end iterator, which must not be dereferenced.
    if (rowLabelWidths.isEmpty())
        return;
    // Label plus spacer comes to the widest label plus 10 in each row. With labels of 60 and 95
    // the spacers get 45 and 10, so both entries start after 105.
    const int widest = *std::max_element(rowLabelWidths.cbegin(), rowLabelWidths.cend());
    for (int i = 0; i < rowSpacers.size(); ++i)
        rowSpacers.at(i)->setMinimumWidth(widest - rowLabelWidths.at(i) + 10);
}

void DEZNewPatient::updatedNewCase()
{
    const QStringList titles = AdditionalFieldSettings::shownTitles();
    // One empty text per title is needed, because addAdditionalFields() ignores lists of different
    // lengths.
    QStringList texts;
    for (int i = 0; i < titles.size(); ++i)
        texts.append(QString());
    addAdditionalFields(titles, texts);
    clearFields();
}

// Includes rows that are hidden, so a text's position still matches its title.
QStringList DEZNewPatient::getAdditionalFields() const
{
    QStringList texts;
    for (const QLineEdit *edit : additionalEdits)
        texts.append(edit->text());
    return texts;
}

void DEZNewPatient::okReleased()
{
    bool missing = hasEmptyFields();
    // isVisibleTo() tells whether the entry would show once the dialog does, so an entry that was
    // hidden on purpose may stay empty.
    for (const QLineEdit *edit : qAsConst(additionalEdits)) {
        if (edit->isVisibleTo(this) && edit->text().isEmpty())
            missing = true;
    }
    if (missing) {
        QMessageBox box;
        // Keeps the message in front of other windows, where it could otherwise go unnoticed while
        // exec() blocks.
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        CapillaroscopyBox::style(box);
        box.setText(tr("All fields are mandatory"));
        box.exec();
        return;
    }
    // Asked after the empty check, so a subclass sees its own fields filled here.
    const QString problem = fieldProblem();
    if (!problem.isEmpty()) {
        QMessageBox box;
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        CapillaroscopyBox::style(box);
        box.setText(problem);
        box.exec();
        return;
    }
    // The entries are copied before accept(), whose signals may run slots that change the fields.
    // ok() is emitted last, when the dialog is already hidden.
    const QStringList values = fieldValues();
    const QStringList additionalTexts = getAdditionalFields();
    accept();
    hide();
    emit ok(values, additionalTexts);
}

void DEZNewPatient::cancelReleased()
{
    reject();
    hide();
    emit cancel();
}
