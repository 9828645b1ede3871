/*
 * Builds the module's preferences page, fills it from the main settings store and writes it back
 * when the preferences are saved. The constructor creates the widgets, loads the stored values
 * into them and only then lays them out; the lists of edits it fills also decide which numbered
 * keys are read and written. Saving compares the texts with the stored ones before overwriting
 * them, and passes the outcome on as three flags in one signal. The registration switch goes
 * another way: a click stores it at once, and saving merely reads it back.
 */
#include "Capillaroscopy/Database/DEZSettings.h"

#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/VeridanCustom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// These counts fix both the rows on the page and the numbered keys in the store: three notes
// titles mean the keys "notes/0" to "notes/2". With a lower count, the stored keys beyond it are
// no longer read or written.
constexpr int additionalFieldCount = 7;
constexpr int notesTitleCount = 3;
constexpr int patientFieldCount = 4;
constexpr int categoryCount = 6;

// The date and registration keys are full paths and must be used before beginGroup(group), while
// folderKey is relative and belongs inside it. Inside the group, autoRegisterKey would address
// "Capillaroscopy/Capillaroscopy/AutoRegisterCountingData".
const QString group = QStringLiteral("Capillaroscopy");
const QString dateFormatKey = QStringLiteral("date/Select date");
const QString autoRegisterKey = QStringLiteral("Capillaroscopy/AutoRegisterCountingData");
const QString folderKey = QStringLiteral("databaseDir");

// Numbers start at 0 and the prefix brings its own slash: "notes/" and 2 give "notes/2".
QString indexedKey(const char *prefix, int index)
{
    return QLatin1String(prefix) + QString::number(index);
}

// Each call opens a store of its own, which the caller owns. Its destructor writes pending changes
// out, so a store used as a temporary has saved its value by the end of the statement.
std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

QPushButton *newShowHideButton()
{
    auto *button = new QPushButton(DEZSettings::tr("Show/Hide"));
    button->setStyleSheet(DialogStyle::pushButtons(0));
    return button;
}

// Writes each edit whose text differs from the stored one (a missing key never equals);
// true when any was written.
bool storeChangedTexts(QSettings &store, const char *prefix, const QList<QLineEdit *> &edits)
{
    bool written = false;
    for (int i = 0; i < edits.size(); ++i) {
        const QString key = indexedKey(prefix, i);
        const QString text = edits.at(i)->text();
        // The contains test matters for empty edits: a missing key reads as an empty text and
        // would pass for equal. So a first save writes every key and reports a change even when
        // nothing was typed.
        if (store.contains(key) && store.value(key).toString() == text)
            continue;
        store.setValue(key, text);
        written = true;
    }
    return written;
}

// Key 0 stands for the whole set, because storeChangedTexts writes any key that is missing.
// Without it the edits keep their present text instead of being emptied.
void loadTexts(QSettings &store, const char *prefix, const QList<QLineEdit *> &edits)
{
    if (!store.contains(indexedKey(prefix, 0)))
        return;
    for (int i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(store.value(indexedKey(prefix, i)).toString());
}

} // namespace

DEZSettings::DEZSettings()
{
    qDebug() << "DEZSettings::DEZSettings";
    exportPropertiesRow->hide();

    capillaryPage = new QGroupBox(tr("Capillary Database Preferences"), this);
    capillaryPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addNewTitle(tr("Capillary Preferences"), 1);

    QLayout *pathRow = createPathRow();
    QLayout *autoRegisterRow = createAutoRegisterRow();
    createAdditionalFieldsGroup();
    notesTitlesGroup = createEditsGroup(notesTitleCount, &notesTitleEdits);
    patientFieldsGroup = createEditsGroup(patientFieldCount, &patientFieldEdits);
    createPhysicianRow();
    // The widgets must all exist by now, since loading goes through their pointers and lists
    // without checking them.
    loadStoredValues();

    auto *page = new QVBoxLayout(capillaryPage);
    page->setAlignment(Qt::AlignTop);
    page->addLayout(pathRow);
    page->addLayout(createHeaderRow(tr("Additional Information for Patient"), &DEZSettings::buttonClickedAdditionalInfo));
    page->addWidget(additionalFieldsGroup);
    page->addLayout(createHeaderRow(tr("Notes Titles"), &DEZSettings::buttonClickedNotes));
    page->addWidget(notesTitlesGroup);
    page->addLayout(createHeaderRow(tr("Patient Information Fields"), &DEZSettings::buttonClickedCase));
    page->addWidget(patientFieldsGroup);
    page->addLayout(autoRegisterRow);
    setSecondPage(capillaryPage);

    updateCategories(group);
    qDebug() << "DEZSettings::DEZSettings" << "ENDs";
}

DEZSettings::~DEZSettings()
{
    qDebug() << "DEZSettings::~DEZSettings";
}

// The edit is read-only, so the user can change the path only through the button, and chooseFolder
// gives it the trailing slash that the database file names rely on.
QLayout *DEZSettings::createPathRow()
{
    databasePathEdit = new QLineEdit;
    databasePathEdit->setReadOnly(true);
    choosePathButton = new QPushButton(tr("Choose Path"));
    choosePathButton->setStyleSheet(DialogStyle::pushButtons(120));
    connect(choosePathButton, &QPushButton::released, this, &DEZSettings::chooseFolder);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Database Path:")));
    row->addWidget(databasePathEdit);
    row->addWidget(choosePathButton);
    return row;
}

QLayout *DEZSettings::createAutoRegisterRow()
{
    autoRegisterCheckBox = new QCheckBox;
    // The clicked signal comes from the user's action and not from setChecked. Loading the value,
    // or setting the box inside the slot, therefore doesn't store it again or call the slot in a
    // loop.
    connect(autoRegisterCheckBox, &QCheckBox::clicked, this, &DEZSettings::toggleRegisterCountingeData);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Auto Registration of Counting Data")));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(autoRegisterCheckBox);
    row->addWidget(new QLabel(tr("Enable")));
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    return row;
}

void DEZSettings::createAdditionalFieldsGroup()
{
    additionalFieldsGroup = new QGroupBox(tr("Modify/Add:"));
    auto *rows = new QVBoxLayout(additionalFieldsGroup);

    dateFormatComboBox = new QComboBox;
    // The store keeps the index of the chosen format, not its text. Reordering these items would
    // change the meaning of values already stored; new formats belong at the end.
    dateFormatComboBox->addItems({QStringLiteral("dd-MM-yyyy hh.mm"), QStringLiteral("yyyy-MM-dd hh.mm"),
                                  QStringLiteral("MM-dd-yyyy hh.mm")});
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(tr("Examination Date Format:")));
    dateRow->addWidget(dateFormatComboBox);
    rows->addLayout(dateRow);

    for (int i = 0; i < additionalFieldCount; ++i) {
        auto *edit = new QLineEdit;
        auto *box = new QCheckBox(tr("Add"));
        // Edit and box share one index in the two lists, and are stored under "fields/" and
        // "checkbox/" with that same number.
        additionalFieldEdits << edit;
        additionalFieldCheckBoxes << box;
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(box);
        rows->addLayout(row);
    }
    additionalFieldsGroup->hide();
}

// Appends the new edits to the caller's list, whose size later sets how many keys loadTexts and
// storeChangedTexts handle. The group starts hidden until its Show/Hide button is released.
QGroupBox *DEZSettings::createEditsGroup(int count, QList<QLineEdit *> *edits)
{
    auto *box = new QGroupBox(tr("Modify:"));
    auto *rows = new QVBoxLayout(box);
    for (int i = 0; i < count; ++i) {
        auto *edit = new QLineEdit;
        *edits << edit;
        rows->addWidget(edit);
    }
    box->hide();
    return box;
}

QLayout *DEZSettings::createHeaderRow(const QString &title, void (DEZSettings::*slot)())
{
    QPushButton *button = newShowHideButton();
    connect(button, &QPushButton::released, this, slot);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(title));
    row->addWidget(button);
    return row;
}

void DEZSettings::createPhysicianRow()
{
    // Without a parent widget the row needs an owner, which is the unique_ptr. The layout makes
    // the label and the edit children of the row, so physicianNameEdit is valid only as long as
    // the row lives.
    physicianRow = std::make_unique<QWidget>();
    physicianNameEdit = new QLineEdit;
    auto *row = new QHBoxLayout(physicianRow.get());
    row->addWidget(new QLabel(tr("Printed Name of Physician") + QLatin1Char(':')));
    row->addWidget(physicianNameEdit);
}

void DEZSettings::loadStoredValues()
{
    const auto store = mainStore();
    autoRegisterCheckBox->setChecked(store->value(autoRegisterKey, false).toBool());
    // Without a stored index this selects 0, the format "dd-MM-yyyy hh.mm".
    dateFormatComboBox->setCurrentIndex(store->value(dateFormatKey, 0).toInt());

    store->beginGroup(group);
    if (store->contains(folderKey))
        databasePathEdit->setText(store->value(folderKey).toString());
    // As in loadTexts, the first key tells whether the fields were ever saved; savePreferences
    // writes all seven together.
    if (store->contains(indexedKey("additionalFields/fields/", 0))) {
        for (int i = 0; i < additionalFieldCount; ++i) {
            additionalFieldEdits.at(i)->setText(store->value(indexedKey("additionalFields/fields/", i)).toString());
            additionalFieldCheckBoxes.at(i)->setChecked(
                store->value(indexedKey("additionalFields/checkbox/", i), false).toBool());
        }
    }
    loadTexts(*store, "notes/", notesTitleEdits);
    loadTexts(*store, "case/", patientFieldEdits);
    // The notes panel keeps its own printed name; this one starts empty every time.
    store->setValue(QStringLiteral("printedName"), QString());
    store->endGroup();
}

void DEZSettings::savePreferences()
{
    qDebug() << "DEZSettings::savePreferences";
    // Receivers read the flags by position, so the order of the appends below is fixed. If only a
    // notes title was edited since the last save, the list is {false, true, false}.
    QList<bool> changed;
    {
        // The block destroys this store, and so writes its values out, before the calls below and
        // the receivers of the signal run.
        const auto store = mainStore();
        if (store->value(dateFormatKey, 0).toInt() != dateFormatComboBox->currentIndex())
            store->setValue(dateFormatKey, dateFormatComboBox->currentIndex());

        store->beginGroup(group);
        const QString folder = databasePathEdit->text();
        // The comparison has to come before setValue, after which the two would always be equal. A
        // folder never stored counts as changed, even if the path is empty.
        changed << (!store->contains(folderKey) || store->value(folderKey).toString() != folder);
        store->setValue(folderKey, folder);

        // The nested group yields the same keys that loadStoredValues spells out in full, such as
        // "Capillaroscopy/additionalFields/fields/0".
        store->beginGroup(QStringLiteral("additionalFields"));
        for (int i = 0; i < additionalFieldCount; ++i) {
            store->setValue(indexedKey("fields/", i), additionalFieldEdits.at(i)->text());
            store->setValue(indexedKey("checkbox/", i), additionalFieldCheckBoxes.at(i)->isChecked());
        }
        store->endGroup();

        // Bounded by the list as well as the count, because categoryFields isn't filled in this
        // class and may hold fewer than six entries.
        for (int i = 0; i < categoryCount && i < categoryFields.size(); ++i)
            store->setValue(indexedKey("Category/", i), categoryFields.at(i)->text());

        changed << storeChangedTexts(*store, "notes/", notesTitleEdits);
        changed << storeChangedTexts(*store, "case/", patientFieldEdits);
        store->setValue(QStringLiteral("printedName"), physicianNameEdit->text());
        store->endGroup();
    }
    checkRegisterCountingData();
    saveTessalPreferences();
    emit applyCapillaroscopySettings(changed);
}

// Brings the box in line with the store and writes nothing, so a value changed elsewhere while the
// dialog is open wins over the box.
void DEZSettings::checkRegisterCountingData()
{
    qDebug() << "DEZSettings::checkRegisterCountingData";
    autoRegisterCheckBox->setChecked(mainStore()->value(autoRegisterKey, false).toBool());
}

void DEZSettings::toggleRegisterCountingeData(bool on)
{
    qDebug() << "DEZSettings::toggleRegisterCountingeData";
    mainStore()->setValue(autoRegisterKey, on);
    autoRegisterCheckBox->setChecked(on);
}

void DEZSettings::buttonClickedAdditionalInfo()
{
    // isHidden tells whether the group itself was hidden, whatever the state of its parents.
    // isVisible would also be false while the page around it isn't shown, and the toggle would
    // then go wrong.
    additionalFieldsGroup->setVisible(additionalFieldsGroup->isHidden());
}

void DEZSettings::buttonClickedNotes()
{
    notesTitlesGroup->setVisible(notesTitlesGroup->isHidden());
}

void DEZSettings::buttonClickedCase()
{
    patientFieldsGroup->setVisible(patientFieldsGroup->isHidden());
}

void DEZSettings::chooseFolder()
{
    qDebug() << "DEZSettings::chooseFolder";
    // The stored folder is read here, not the edit, which may hold a choice that hasn't been saved
    // yet. A new choice changes only the edit; savePreferences stores it.
    const QString start = mainStore()->value(group + QLatin1Char('/') + folderKey).toString();
    const QString chosen = CustomDialog::getExistingDirectory(this, databasePathEdit->text(), start);
    if (chosen.isEmpty())
        return;
    // The database files are named folder + name + ".dbb2": the folder ends in "/".
    QString folder = QDir::fromNativeSeparators(chosen);
    // "/data/cap" becomes "/data/cap/", while a root folder "/" already ends in a slash and stays
    // as it is.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    databasePathEdit->setText(folder);
}
