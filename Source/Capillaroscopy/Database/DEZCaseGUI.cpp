/*
 * Runs the patient manager dialog: a table of patients with search, sorting, editing and export,
 * and the list of known databases. Search text, search column and sort order all end in the
 * database's searchModel(), whose result showModel() puts into the table. The keys in searchKeys
 * run parallel to the entries of the search box, so the two have to be changed together. Changes
 * to patients are stored inside a transaction, and opening or deleting one is announced by a
 * signal. A choice of database is written to the main settings store before changeDatabase is
 * emitted, because the database opens the stored name.
 */
#include "Capillaroscopy/Database/DEZCaseGUI.h"

#include "App/CapillaroscopyBox.h"
#include "App/CustomDialog.h"
#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/AdditionalFieldSettings.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DEZEditCase.h"
#include "Capillaroscopy/Database/DEZNewCase.h"
#include "Capillaroscopy/Database/DatabaseNamePrompt.h"
#include "Capillaroscopy/Database/WriteTransaction.h"
#include "Gallery/ExcelWorkbook.h"
#include "Measurements/CsvWriter.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Platform/SqlCipher/QSqlCipherResult.h"

#include "ui_openCaseDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTemporaryFile>

#include <memory>
#include <stdexcept>

namespace {

// Looks texts up in the form's context, openCaseDialog, not in this class's own as tr() does. A
// translation filed under the wrong one of the two is not found.
QString translated(const char *text)
{
    return QCoreApplication::translate("openCaseDialog", text);
}

// The caller owns the store. QSettings writes pending changes at the latest when it is destroyed.
std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// The module's plain box: no parent, modal, the module's icon and buttons.
void showBox(const QString &text, const QIcon &icon = QIcon(),
             Qt::WindowModality modality = Qt::WindowModal)
{
    QMessageBox box;
    CapillaroscopyBox::style(box, icon);
    box.setWindowModality(modality);
    box.setText(text);
    box.exec();
}

// The patient list's columns 0 (case id) and 4 (date of birth, stored as typed, day-month-
// year) go in as a number and a date, so a spreadsheet sorts and computes with them;
// names, ID numbers and additional fields stay text, whatever they look like.
bool writePatientCell(ExcelWorkbook &workbook, int row, int column, int modelColumn, const QString &text)
{
    // Empty or non-numeric text leaves isNumber false, so such a case id goes in as text. An ID
    // number "0042" sits in column 3 and therefore keeps its zeros.
    bool isNumber = false;
    const qlonglong caseId = text.toLongLong(&isNumber);
    if (modelColumn == 0 && isNumber)
        return workbook.setNumber(row, column, double(caseId), 0);
    if (modelColumn == 4)
        return workbook.setDateText(row, column, text);
    return workbook.setCell(row, column, text);
}

// Calls visit(row, column, value) for every cell of the patient table. A query model is
// read through its query, and on our driver straight from the rows it holds: the item
// interface costs several times more per cell, which shows on long lists.
template <typename Visit>
void visitCells(const QAbstractItemModel *model, Visit visit)
{
    if (!model)
        return;
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    const auto *queryModel = qobject_cast<const QSqlQueryModel *>(model);
    // The copy shares its result with the model's query, so the seeks below move the position of
    // that one too.
    QSqlQuery query = queryModel ? queryModel->query() : QSqlQuery();
    // Direct reading needs an active query that can seek to any row and has as many columns as the
    // model. Otherwise query columns and model columns might not correspond, and the item
    // interface is used.
    const bool direct = queryModel && query.isActive() && !query.isForwardOnly()
                        && query.record().count() == columns;
    // Null when another driver made the result; the values then come from query.value().
    const auto *cipher = direct ? dynamic_cast<const QSqlCipherResult *>(query.result()) : nullptr;
    for (int row = 0; row < rows; ++row) {
        if (!direct) {
            for (int column = 0; column < columns; ++column)
                visit(row, column, model->index(row, column).data());
            continue;
        }
        // The row must be reached before the held values are fetched. If the seek fails, each
        // column is still visited with an empty value, so the exported table keeps its shape.
        const bool onRow = query.seek(row);
        const QVector<QVariant> *held = onRow && cipher ? cipher->heldValues() : nullptr;
        if (held && held->size() == columns) {
            for (int column = 0; column < columns; ++column)
                visit(row, column, held->at(column));
            continue;
        }
        for (int column = 0; column < columns; ++column)
            visit(row, column, onRow ? query.value(column) : QVariant());
    }
}

} // namespace

// Builds a top-level dialog: the parent argument is not used. The database is a plain pointer that
// is used without a null check and must outlive the dialog.
DEZCaseGUI::DEZCaseGUI(QWidget *, DEZDatabase *db)
    : QDialog(nullptr)
    , ui(std::make_unique<Ui::openCaseDialog>())
    , database(db)
{
    ui->setupUi(this);
    setStyleSheet(styleSheet() + CapillaroscopyBox::buttonStyle());
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setStyleSheet(CapillaroscopyBox::buttonStyle(0));
    // These start out hidden. A click in the patient table brings up okbutton, and hideDatabase()
    // controls displayDatabaseBox.
    ui->createDatabase->hide();
    ui->addDatabase->hide();
    ui->displayDatabaseBox->hide();
    ui->okbutton->hide();
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);

    QAbstractItemView *databaseList = ui->databaseComboBox->view();
    // Mouse events of a list view arrive at its viewport, so eventFilter() has to watch that and
    // not the view itself.
    databaseList->viewport()->installEventFilter(this);
    databaseList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(databaseList, &QWidget::customContextMenuRequested, this, &DEZCaseGUI::ShowContextMenu);

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    connectWidgets();

    updateDatabaseNames();
    ui->tableView->setSortingEnabled(true);
    // Must be false before fillSearchColumns() runs, so that filling the search box does not start
    // a search by itself.
    searchReady = false;
    const auto store = mainStore();
    const QString selectedKey = QStringLiteral("CapillaroscopyDatabases/selectedIndex");
    // The current database by its name: the list may have changed since its index was
    // stored, and the database object opens the stored name.
    const QString current = store->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString();
    const int listed = current.isEmpty() ? -1
                                         : ui->databaseComboBox->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (listed >= 0) {
        ui->databaseComboBox->setCurrentIndex(listed);
        // Called by hand because the list is connected through activated, which Qt emits for a
        // user's choice and not for setCurrentIndex().
        currentDatabaseChanged(listed);
    } else if (store->contains(selectedKey)) {
        const int selected = store->value(selectedKey).toInt();
        ui->databaseComboBox->setCurrentIndex(selected);
        currentDatabaseChanged(selected);
    }

    // The order matters: the choice above is already stored, open() uses it, and only then can the
    // read-only state and the patient model be asked for.
    database->open();
    showDatabaseAccess();
    showModel(database->getModel());
    fillSearchColumns();
    showSortIndicator();

    newCaseDialog = std::make_unique<DEZNewCase>(nullptr);
    newCaseDialog->setWindowFlags(newCaseDialog->windowFlags() | Qt::WindowStaysOnTopHint);
    // The dialog only collects the entries; createNewCase() stores them. Cancelling has to be
    // passed on as capishow, since newCase() hides the patient manager before the dialog runs.
    connect(newCaseDialog.get(), &DEZNewPatient::ok, this, &DEZCaseGUI::createNewCase);
    connect(newCaseDialog.get(), &DEZNewPatient::cancel, this, &DEZCaseGUI::capishow);
    ui->tableView->resizeColumnsToContents();

    editCaseDialog = std::make_unique<DEZEditCase>(database);
    // No connection for cancel is needed here: editCase() leaves the patient manager visible
    // behind the dialog.
    connect(editCaseDialog.get(), &DEZNewPatient::ok, this, &DEZCaseGUI::updateCurrentCase);
}

DEZCaseGUI::~DEZCaseGUI() = default;

// One text for the button hints and for the refusal in newCase().
QString DEZCaseGUI::readOnlyReason()
{
    return tr("The database is open read-only: its folder cannot be written.");
}

// A database opened read-only (its folder cannot be written) says so in the title, and the
// commands that would change its patients are off, saying why.
void DEZCaseGUI::showDatabaseAccess()
{
    if (!database->isReadOnly())
        return;
    // Extends the title as it stands, so a second call would add the suffix again.
    setWindowTitle(tr("%1 (read-only)").arg(windowTitle()));
    const QString reason = readOnlyReason();
    // Only the commands that write are switched off; opening, searching and exporting stay
    // available.
    for (QPushButton *button : {ui->newButton, ui->editButton, ui->deleteButton}) {
        button->setEnabled(false);
        button->setToolTip(reason);
    }
}

void DEZCaseGUI::connectWidgets()
{
    connect(ui->newButton, &QPushButton::clicked, this, &DEZCaseGUI::newCase);
    connect(ui->tableView, &QAbstractItemView::doubleClicked, this,
            qOverload<const QModelIndex &>(&DEZCaseGUI::openCase), Qt::UniqueConnection);
    connect(ui->tableView, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            ui->okbutton->show();
    });
    // The button serves both ways: it opens the selected patient, or closes the dialog if the
    // selection has gone in the meantime.
    connect(ui->okbutton, &QPushButton::clicked, this, [this] {
        if (currentPatientCase().isValid())
            openCase(currentPatientCase());
        else
            close();
    });
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this, &DEZCaseGUI::selectedHeader);
    // Reacts to the press, not to the completed click as the other buttons do.
    connect(ui->openButton, &QPushButton::pressed, this, qOverload<>(&DEZCaseGUI::openCase), Qt::UniqueConnection);
    connect(ui->editButton, &QPushButton::clicked, this, &DEZCaseGUI::editCase, Qt::UniqueConnection);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->helpButton, &QPushButton::clicked, this, &DEZCaseGUI::veridanHelpClicked);
    connect(ui->deleteButton, &QPushButton::clicked, this, &DEZCaseGUI::deleteCase);
    connect(ui->searchField, &QLineEdit::textChanged, this, &DEZCaseGUI::filter);
    // Unlike activated below, this signal also comes when code changes the index.
    // fillSearchColumns() relies on that for the first search.
    connect(ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &DEZCaseGUI::currentIndexChanged);
    connect(ui->createDatabase, &QPushButton::clicked, this, &DEZCaseGUI::createDatabase);
    connect(ui->databaseComboBox, qOverload<int>(&QComboBox::activated), this, &DEZCaseGUI::currentDatabaseChanged);
    connect(ui->addDatabase, &QPushButton::clicked, this, &DEZCaseGUI::addExistingDatabase);
    connect(ui->exportButton, &QPushButton::clicked, this, &DEZCaseGUI::saveAsExcel);
}

void DEZCaseGUI::fillSearchColumns()
{
    // Key i belongs to search entry i and to table column i + 1, because column 0 is the case id.
    // These four stay at the front; showEvent() replaces only what follows them.
    searchKeys = QStringList{QStringLiteral("name"), QStringLiteral("lastname"), QStringLiteral("idNumber"),
                             QStringLiteral("birthDate")};
    QStringList titles = {translated("Name"), translated("Surname"), translated("ID Number"),
                          translated("Birth Date")};
    const auto store = mainStore();
    store->beginGroup(QStringLiteral("Capillaroscopy"));
    // Only the first title is tested. If it is there, all four are taken from the store, and one
    // that is missing becomes empty.
    if (store->contains(QStringLiteral("case/0"))) {
        for (int i = 0; i < titles.size(); ++i)
            titles[i] = store->value(QStringLiteral("case/%1").arg(i)).toString();
    }
    // The first entry only arms searchReady; making entry 1 current runs the first search.
    for (const QString &title : qAsConst(titles))
        ui->comboBox->addItem(title + QLatin1Char(':'));
    ui->comboBox->setCurrentIndex(1);
}

void DEZCaseGUI::showModel(QSqlQueryModel *model)
{
    ui->tableView->setModel(model);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->show();
    // The case id stays in the model because getCurrentIndex(), openCase() and deleteCase() read
    // it from column 0. It is only hidden, anew for each model shown.
    ui->tableView->hideColumn(0);
}

// Takes the text from the search field and ignores its argument, so it serves both as the slot for
// typing and as a reload after patients were changed.
void DEZCaseGUI::filter(const QString &)
{
    const QString text = ui->searchField->text();
    // Table sections count from 1 here, keys from 0: section 2 sorts by searchKeys[1], "lastname".
    // value() gives an empty key for an index outside the list, where at() would not allow it.
    const QString sortKey = searchKeys.value(sortSection - 1);
    const QString searchKey = searchKeys.value(searchColumnIndex);
    qDebug() << "DEZCaseGUI::filter" << text << sortKey << searchKey;
    showModel(database->searchModel(text, sortKey, searchKey, sortAscending));
    ui->tableView->resizeColumnsToContents();
}

void DEZCaseGUI::currentIndexChanged(int index)
{
    qDebug() << "DEZCaseGUI::currentIndexChanged";
    searchColumnIndex = index;
    // The first call comes from the first entry added to the search box and only sets searchReady.
    // From the second call on, a change of column searches at once.
    if (searchReady)
        filter();
    else
        searchReady = true;
}

void DEZCaseGUI::selectedHeader(int section)
{
    qDebug() << "DEZCaseGUI::selectedHeader" << section;
    // Section 0 (the hidden id) and anything beyond the patient columns has no sort key.
    if (section < 1 || section > 4 || section > searchKeys.size())
        return;
    ui->tableView->setSortingEnabled(true);
    // A new column starts ascending, the same one turns round. With section 2 ascending, a click
    // on 2 gives descending, and a click on 3 after that ascending again.
    sortAscending = section != sortSection ? true : !sortAscending;
    const QString text = ui->searchField->text();
    const QString sortKey = searchKeys.at(section - 1);
    const QString searchKey = searchKeys.value(searchColumnIndex);
    qDebug() << "Search text:" << text << "Sort header:" << sortKey << "Search type:" << searchKey;
    showModel(database->searchModel(text, sortKey, searchKey, sortAscending));
    // Set only now because the comparison above needs the previous section.
    sortSection = section;
    showSortIndicator();
}

// The header's arrow follows the order the list was given, not the header's own toggling.
void DEZCaseGUI::showSortIndicator()
{
    ui->tableView->horizontalHeader()->setSortIndicator(sortSection, sortAscending ? Qt::AscendingOrder
                                                                                   : Qt::DescendingOrder);
}

// Shows the model of getModel() without passing on the search text, which stays in its field. To
// reload with the search applied, use filter().
void DEZCaseGUI::updateModel()
{
    qDebug() << "DEZCaseGUI::updateModel";
    showModel(database->getModel());
}

QModelIndex DEZCaseGUI::currentPatientCase() const
{
    return ui->tableView->currentIndex();
}

bool DEZCaseGUI::validSelection() const
{
    return ui->tableView->currentIndex().isValid();
}

// Gives the case id of the selected row, not its position. Without a selection it tells the user
// and returns -1, which callers must check for.
int DEZCaseGUI::getCurrentIndex()
{
    qDebug() << "DEZCaseGUI::getCurrentIndex";
    const QModelIndex current = ui->tableView->currentIndex();
    if (!current.isValid()) {
        showBox(translated("You have to select a case."), windowIcon());
        return -1;
    }
    return current.sibling(current.row(), 0).data().toInt();
}

void DEZCaseGUI::openCase(const QModelIndex &index)
{
    qDebug() << "DEZCaseGUI::openCase";
    // The index must be valid: an invalid one would yield id 0. Any cell of the row will do, since
    // the id is fetched from column 0.
    const int id = index.sibling(index.row(), 0).data().toInt();
    emit mainOpenCase(id);
    hide();
}

void DEZCaseGUI::openCase()
{
    qDebug() << "DEZCaseGUI::openCase";
    // Both buttons of this box do the same, nothing: its answer is not looked at.
    if (ui->tableView->currentIndex().row() == -1) {
        QMessageBox box(QMessageBox::Information, translated("Veridan"),
                        translated("Select an existing patient or create a new one."),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
        CapillaroscopyBox::style(box, windowIcon());
        box.exec();
        return;
    }
    openCase(ui->tableView->currentIndex());
}

// Returns whether the dialog was accepted, not whether the patient was stored. The storing happens
// in createNewCase() through the dialog's ok signal, and a failure there is reported there.
bool DEZCaseGUI::newCase()
{
    qDebug() << "DEZCaseGUI::newCase";
    if (database->isReadOnly()) {
        // The main window's command reaches here with the button off.
        showBox(readOnlyReason(), windowIcon(), Qt::ApplicationModal);
        return false;
    }
    // Hidden before the entry dialog runs; cancelling it or failing to store leads to capishow.
    hide();
    ui->okbutton->hide();
    newCaseDialog->updatedNewCase();
    return newCaseDialog->exec() == QDialog::Accepted;
}

// Pads the titles with empty ones to seven, and the texts by as many.
QStringList DEZCaseGUI::paddedTitles(QStringList titles, QStringList &texts)
{
    // Both lists should arrive equally long, as each gets the same number of empty entries: three
    // titles with three texts become seven and seven. The texts are changed in place, the titles
    // are a copy.
    while (titles.size() < AdditionalFieldSettings::fieldCount) {
        titles.append(QString());
        texts.append(QString());
    }
    return titles;
}

void DEZCaseGUI::createNewCase(const QStringList &patient, const QStringList &additionalTexts)
{
    qDebug() << "DEZCaseGUI::createNewCase" << patient << additionalTexts;
    ui->okbutton->hide();
    // The patient, its fields and its first examination are stored together or not at all.
    WriteTransaction transaction(database->currentConnection());
    // If the transaction could not begin, nothing is written and the id is -1, so the steps below
    // are skipped.
    const int id = transaction.isActive() ? database->addCase(patient) : -1;
    bool stored = id != -1;
    if (stored && !additionalTexts.isEmpty()) {
        QStringList texts = additionalTexts;
        const QStringList titles = paddedTitles(AdditionalFieldSettings::shownTitles(), texts);
        stored = database->writeAdditionalFields(id, titles, texts);
    }
    // Each step runs only if the ones before it succeeded. An empty result from addExamination()
    // counts as a failure and keeps the commit from running.
    stored = stored && !database->addExamination(id).isEmpty();
    stored = stored && transaction.commit();
    if (!stored) {
        transaction.rollback();
        showBox(translated("Could not add patient. Please check if the id already exists or check if the "
                           "database drive is disconnected!"));
        // The patient manager was hidden by newCase(), so a failure is passed on by the same
        // signal as a cancelled entry.
        emit capishow();
        return;
    }
    // Announced after the commit, so whoever opens the case finds patient and examination stored.
    emit mainOpenCase(id);
    qDebug() << "end";
}

void DEZCaseGUI::editCase()
{
    qDebug() << "DEZCaseGUI::editCase";
    ui->okbutton->hide();
    const int id = getCurrentIndex();
    if (id == -1)
        return;
    // The dialog's ok signal leads to updateCurrentCase(), which reads the id from the table
    // again. The selection therefore has to stay the same while the dialog is open.
    editCaseDialog->loadPatient(id);
    editCaseDialog->exec();
}

void DEZCaseGUI::updateCurrentCase(const QStringList &patient, const QStringList &additionalTexts)
{
    qDebug() << "DEZCaseGUI::updateCurrentCase";
    const int id = getCurrentIndex();
    if (id == -1)
        return;
    // As in createNewCase(), patient and additional fields are stored together or not at all.
    WriteTransaction transaction(database->currentConnection());
    bool stored = transaction.isActive() && database->updateCase(id, patient);
    if (stored && !additionalTexts.isEmpty()) {
        QStringList texts = additionalTexts;
        // The titles come from the edit dialog, where the texts were entered, and not from the
        // settings as they do for a new patient.
        const QStringList titles = paddedTitles(editCaseDialog->additionalFieldTitles(), texts);
        stored = database->writeAdditionalFields(id, titles, texts);
    }
    stored = stored && transaction.commit();
    if (!stored) {
        transaction.rollback();
        showBox(translated("Could not change patient. Please check if the id already exists or check if the "
                           "database drive is disconnected!"));
    }
    // Reloads after a failure too, so the table shows what the database holds. The search and the
    // sort order are kept.
    filter();
}

// Only finds the case id and announces it. The question to the user and the deletion itself are in
// procedeDeletingCase(), which is given the id.
void DEZCaseGUI::deleteCase()
{
    qDebug() << "DEZCaseGUI::deleteCase";
    const QModelIndex current = ui->tableView->currentIndex();
    if (!current.isValid()) {
        QMessageBox box;
        CapillaroscopyBox::style(box, windowIcon());
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
        box.setText(translated("Select an existing patient."));
        box.exec();
        return;
    }
    const int id = current.sibling(current.row(), 0).data().toInt();
    qDebug() << "Unique ID is " << id;
    emit deleteACase(id);
}

void DEZCaseGUI::procedeDeletingCase(int caseId)
{
    qDebug() << "DEZCaseGUI::procedeDeletingCase";
    ui->okbutton->hide();
    // A plain box: the "Hide Warning Message" setting never answers a deletion.
    QMessageBox box(QMessageBox::Question, translated("Delete Case"),
                    translated(" Are you sure to delete selected patient information permanently ?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    CapillaroscopyBox::style(box);
    // The deletion runs only after Ok, and the message appears only if it ran and failed; a
    // cancelled question stays silent. lastFailure() supplies the reason.
    if (box.exec() == QMessageBox::Ok && !database->deleteCase(caseId))
        showBox(translated("Could not delete patient. Please check if the database drive is disconnected!")
                + QStringLiteral("\n\n") + database->lastFailure());
    filter();
}

void DEZCaseGUI::showEvent(QShowEvent *event)
{
    qDebug() << "DEZCaseGUI::showEvent";
    // Everything after the four fixed keys is an additional field. With six keys two are removed,
    // both times entry 4, because the later ones move up.
    const int toRemove = searchKeys.size() - 4;
    qDebug() << "DEZCaseGUI::showEvent"
             << "Amount to remove:" << toRemove;
    for (int i = 0; i < toRemove; ++i) {
        // The key goes before the entry: if the removed entry was the current one, the box changes
        // its index and a search may start during this loop.
        searchKeys.removeLast();
        ui->comboBox->removeItem(4);
    }
    // Read again each time the dialog is shown, so changes in the preferences turn up without a
    // restart. Entry and key are added in the same order to keep their indexes equal.
    const QStringList titles = AdditionalFieldSettings::shownTitles();
    for (const QString &title : titles) {
        ui->comboBox->addItem(title + QLatin1Char(':'));
        searchKeys.append(title);
    }
    qDebug() << "DEZCaseGUI::showEvent"
             << "Amount added" << titles.size();
    QDialog::showEvent(event);
}

bool DEZCaseGUI::eventFilter(QObject *watched, QEvent *event)
{
    // A right click on the database list opens its menu without picking an entry.
    if (watched == ui->databaseComboBox->view()->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        return true;
    return QDialog::eventFilter(watched, event);
}

void DEZCaseGUI::closeEvent(QCloseEvent *event)
{
    qDebug() << "DEZCaseGUI::closeEvent";
    QDialog::closeEvent(event);
}

void DEZCaseGUI::veridanHelpClicked()
{
    qDebug() << "DEZCaseGUI::veridanHelpClicked";
    ui->okbutton->hide();
    HelpLauncher::showTopic(QStringLiteral("NerolaHelp"), QStringLiteral("OpenPatientManager.htm"));
}

// Replaces the database controls by a plain label, or brings them back. The label's name is taken
// at the moment of hiding and does not follow later changes.
void DEZCaseGUI::hideDatabase(bool hide)
{
    qDebug() << "DEZCaseGUI::hideDatabase" << hide;
    ui->dataBox->setVisible(!hide);
    if (hide)
        ui->infoLabel->setText(translated("Database Name: ") + ui->databaseComboBox->currentText());
    ui->displayDatabaseBox->setVisible(hide);
}

// --- the list of known databases --------------------------------------------------------

namespace {

// The other keys here are written out in full for a store without an open group.
// saveDatabaseList() opens listGroup instead, so its "DatabaseCount" is the same entry as
// countKey.
const QString listGroup = QStringLiteral("CapillaroscopyDatabases");
const QString countKey = QStringLiteral("CapillaroscopyDatabases/DatabaseCount");
const QString folderKeyPrefix = QStringLiteral("CapillaroscopyDatabases/databaseDir/");
const QString addPathKey = QStringLiteral("CapillaroscopyDatabases/addDatabasePath");

// Turns "/data/clinic.dbb2" into "/data/", the form in which the folder of an added database is
// stored.
QString folderWithSlash(const QFileInfo &file)
{
    return file.absolutePath() + QLatin1Char('/');
}

} // namespace

void DEZCaseGUI::updateDatabaseNames()
{
    qDebug() << "DEZCaseGUI::updateDatabaseNames";
    QComboBox *list = ui->databaseComboBox;
    // Must be read before the list is cleared, as it decides below whether the current database
    // has survived.
    const QString remembered = list->count() > 0 ? list->currentText() : QString();
    // Clearing and refilling would change the index several times. The box stays silent meanwhile,
    // and changeDatabase is emitted by hand if it is needed.
    const QSignalBlocker blocker(list);
    list->clear();
    const auto store = mainStore();
    if (store->contains(countKey)) {
        const int count = store->value(countKey).toInt();
        for (int i = 0; i < count; ++i)
            list->addItem(store->value(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i)).toString());
    } else {
        // A store without a list gets one entry, with the folder that is currently set as its own.
        const QString name = QStringLiteral("VeridanData");
        store->setValue(countKey, 1);
        store->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/0"), name);
        store->setValue(folderKeyPrefix + name, store->value(QStringLiteral("Capillaroscopy/databaseDir")));
        list->addItem(name);
    }
    // The exact name: "clinic" and "Clinic" are two databases.
    const int kept = remembered.isEmpty() ? -1 : list->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The name is still listed, perhaps at another position, so the database stays the same and no
    // signal is sent.
    if (kept >= 0) {
        qDebug() << "No Change" << remembered;
        list->setCurrentIndex(kept);
        return;
    }
    qDebug() << "Change" << (remembered.isEmpty() ? QStringLiteral("default") : remembered);
    // The former database is gone or there was none: the first entry takes over.
    list->setCurrentIndex(0);
    emit changeDatabase(list->currentText());
}

// Takes the name from the text the box shows, so the box must already stand on the new entry when
// this is called. The index is only stored.
void DEZCaseGUI::currentDatabaseChanged(int index)
{
    const QString name = ui->databaseComboBox->currentText();
    qDebug() << "DEZCaseGUI::currentDatabaseChanged" << name << index;
    const auto store = mainStore();
    store->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), name);
    store->setValue(QStringLiteral("CapillaroscopyDatabases/selectedIndex"), index);
    // The folder belonging to the name becomes the current one under both keys. All of this has to
    // be stored before the signal, since its receivers may open the database by the stored values.
    const QString folder = store->value(folderKeyPrefix + name).toString();
    store->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    store->setValue(QStringLiteral("Database/dir"), folder);
    emit changeDatabase(name);
}

void DEZCaseGUI::saveDatabaseList()
{
    QComboBox *list = ui->databaseComboBox;
    const int current = list->currentIndex();
    const auto store = mainStore();
    store->beginGroup(listGroup);
    // Without this a shortened list would leave its old tail behind: going from three entries to
    // two, DatabaseList/2 would remain.
    store->remove(QStringLiteral("DatabaseList"));
    store->setValue(QStringLiteral("DatabaseCount"), list->count());
    for (int i = 0; i < list->count(); ++i)
        store->setValue(QStringLiteral("DatabaseList/%1").arg(i), list->itemText(i));
    store->endGroup();
    list->setCurrentIndex(current);
}

bool DEZCaseGUI::isListed(const QString &name) const
{
    return ui->databaseComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

// Refuses, with its message, a name the folder or the list cannot take.
bool DEZCaseGUI::refuseName(const QString &name, const QIcon &icon)
{
    // The rules for names come first, then the list, and only the first problem found is shown.
    // Returning true means the user has been told already.
    QString problem = DEZDatabase::databaseNameProblem(name);
    if (problem.isEmpty() && isListed(name))
        problem = translated("Cannot Add Database! Database with the same name already exists!!");
    if (problem.isEmpty())
        return false;
    showBox(problem, icon);
    return true;
}

// Expects a name that has been checked and is not yet listed. The entry must be in the box before
// saveDatabaseList(), which writes what the box contains. The current database does not change.
void DEZCaseGUI::registerDatabase(const QString &name, const QString &folder)
{
    mainStore()->setValue(folderKeyPrefix + name, folder);
    ui->databaseComboBox->addItem(name);
    saveDatabaseList();
}

void DEZCaseGUI::createDatabase()
{
    qDebug() << "DEZCaseGUI::createDatabase";
    bool accepted = false;
    const QString name = DatabaseNamePrompt::ask(&accepted);
    // A cancelled prompt ends here before the name is tested, so no message follows.
    if (!accepted || refuseName(name, CapillaroscopyBox::logo()))
        return;
    // The file is made when the database is first opened.
    registerDatabase(name, mainStore()->value(QStringLiteral("Capillaroscopy/databaseDir")).toString());
}

void DEZCaseGUI::addExistingDatabase()
{
    qDebug() << "DEZCaseGUI::addExistingDatabase";
    const auto store = mainStore();
    // Whether a folder is remembered from an earlier addition decides both the dialog's title and
    // where it starts.
    const bool known = store->contains(addPathKey);
    const QString file = CustomDialog::getFileName(
        this, known ? translated("Open Database File") : translated("Add Database File"),
        known ? store->value(addPathKey).toString() : QStringLiteral("/home"), translated("Database (*.dbb2)"), true);
    if (file.isEmpty()) {
        showBox(translated("No Database Added!"), windowIcon());
        return;
    }
    const QFileInfo info(file);
    // The comparison is case-sensitive and looks at the last extension only: "a.b.dbb2" passes and
    // gets the name "a.b", while "a.DBB2" is turned down.
    if (info.suffix() != QLatin1String("dbb2")) {
        showBox(translated("Only database files (*.dbb2) can be added!"), windowIcon());
        return;
    }
    // Remembered before the name is checked, so the next dialog starts in this folder even if the
    // name is refused.
    store->setValue(addPathKey, folderWithSlash(info));
    const QString name = info.completeBaseName();
    if (refuseName(name, CapillaroscopyBox::logo()))
        return;
    registerDatabase(name, folderWithSlash(info));
}

// Adds a database without asking or telling the user: a file that addExistingDatabase() would
// refuse with a message is only logged here.
void DEZCaseGUI::addDatabase(const QString &path)
{
    qDebug() << "DEZCaseGUI::addDatabase" << path;
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    mainStore()->setValue(addPathKey, folderWithSlash(info));
    const QString name = info.completeBaseName();
    // The same conditions as in addExistingDatabase(): extension, permitted name, not listed yet.
    if (info.suffix() != QLatin1String("dbb2") || !DEZDatabase::isValidDatabaseName(name) || isListed(name)) {
        qDebug() << "DEZCaseGUI::addDatabase: ignored" << path;
        return;
    }
    registerDatabase(name, folderWithSlash(info));
}

void DEZCaseGUI::ShowContextMenu(const QPoint &pos)
{
    qDebug() << "DEZCaseGUI::ShowContextMenu";
    QAbstractItemView *listView = ui->databaseComboBox->view();
    const QModelIndex item = listView->indexAt(pos);
    if (!item.isValid())
        return;
    const QString name = item.data().toString();
    QString entry = translated("Remove Database");
    // A translation may or may not have a place for the name; arg() is called only where there is
    // one.
    if (entry.contains(QLatin1String("%1")))
        entry = entry.arg(name);
    QMenu menu;
    QAction *remove = menu.addAction(entry);
    // A menu closed without a choice returns null and so does nothing.
    if (menu.exec(listView->viewport()->mapToGlobal(pos)) == remove) {
        QComboBox *list = ui->databaseComboBox;
        // One entry must always remain. Removing forgets the name and its folder, while the
        // database file is not touched.
        if (list->count() > 1) {
            list->removeItem(list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
            mainStore()->remove(folderKeyPrefix + name);
            saveDatabaseList();
            // The first entry becomes current after any removal, also if a different database was
            // in use. The slot is called directly because setCurrentIndex() does not emit
            // activated.
            list->setCurrentIndex(0);
            currentDatabaseChanged(0);
        } else {
            showBox(translated("Cannot delete last database!"), windowIcon(), Qt::ApplicationModal);
        }
    }
    qDebug() << "DEZCaseGUI::ShowContextMenu" << "END";
}

// --- export of the patient list --------------------------------------------------------

namespace {

const QString exportFolderKey = QStringLiteral("Patients/Excelfilesaveas");

// Returns the button pressed, which writeAsExcelFile() uses to ask about the CSV export.
int exportBox(const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(QMessageBox::NoIcon, translated("Export Error!"), text, buttons);
    CapillaroscopyBox::style(box, QIcon(), 90);
    return box.exec();
}

// Without mandatory locks, a workbook counts as open while LibreOffice's lock file lies
// beside it.
bool isOpenInSpreadsheet(const QFileInfo &file)
{
    // For "patientInfo.xlsx" this looks for ".~lock.patientInfo.xlsx#" in the same folder.
    return QFileInfo::exists(file.absolutePath() + QStringLiteral("/.~lock.") + file.fileName() + QLatin1Char('#'));
}

// Tested without opening the target for writing, so a refused export leaves it whole.
bool mayWrite(const QFileInfo &file)
{
    // A folder of that name is refused as well, since it is not a file.
    if (file.exists())
        return file.isFile() && file.isWritable();
    // For a new file the folder is what counts, so a temporary file is tried there. It disappears
    // again when the function ends.
    QTemporaryFile probe(file.absolutePath() + QStringLiteral("/.patientInfo-XXXXXX"));
    return probe.open();
}

} // namespace

void DEZCaseGUI::saveAsExcel()
{
    qDebug() << "DEZCaseGUI::saveAsExcel";
    const auto store = mainStore();
    // Only the first export stores its folder. Later ones start from that folder and leave it as
    // it is, wherever they save.
    const bool firstExport = !store->contains(exportFolderKey);
    const QString path = CustomDialog::getFileName(this, translated("Export Excel As"),
                                                   store->value(exportFolderKey).toString()
                                                       + QStringLiteral("/patientInfo.xlsx"),
                                                   translated("ExcelFile (*.xlsx)"), false);
    if (firstExport)
        store->setValue(exportFolderKey, path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
    if (path.isEmpty())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QFileInfo target(path);
    if (isOpenInSpreadsheet(target) || !mayWrite(target)) {
        // The waiting cursor has to go before the message box, which needs the user.
        QApplication::restoreOverrideCursor();
        exportBox(translated("Failed to export Excel Sheet! Cannot write while the excel sheet is open!"));
        return;
    }
    writeAsExcelFile(path);
    // Does nothing if writeAsExcelFile() has already restored the cursor on failure and no other
    // override is left.
    QApplication::restoreOverrideCursor();
}

void DEZCaseGUI::writeAsExcelFile(const QString &path)
{
    qDebug() << "DEZCaseGUI::writeAsExcelFile" << path;
    const QAbstractItemModel *model = ui->tableView->model();
    bool written = true;
    std::unique_ptr<ExcelWorkbook> workbook;
    try {
        workbook = std::make_unique<ExcelWorkbook>(nullptr, false);
        // Titles begin in sheet column 2, because column 1 takes the case id and has no title. The
        // first key, "name", thus stands above model column 1.
        for (int k = 0; k < searchKeys.size(); ++k)
            written = workbook->setCell(1, k + 2, searchKeys.at(k)) && written;
        visitCells(model, [&workbook, &written](int row, int column, const QVariant &value) {
            // Sheet rows and columns count from 1 and row 1 holds the titles, so model cell (0, 0)
            // goes to row 2, column 1. After the first failure no further cell is written.
            written = written && writePatientCell(*workbook, row + 2, column + 1, column, value.toString());
        });
        // The path stays as given: "/" is this platform's separator.
        written = written && workbook->saveAs(path);
        if (written)
            workbook->close();
    } catch (const std::exception &failure) {
        qDebug() << "DEZCaseGUI::writeAsExcelFile:" << failure.what();
        written = false;
    }
    if (written)
        return;
    // Closing would hand the unsaved workbook over to the desktop as a copy: a failed
    // export opens nothing.
    if (workbook)
        workbook->discard();
    // Taken off before the question below, which waits for an answer.
    QApplication::restoreOverrideCursor();
    if (exportBox(translated("Failed to export Excel Sheet! Probably excel is not installed!\n Would you like to export as CSV?"),
                  QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok)
        writeAsCSVFile(VeridanMeasurementsHandler::csvFileName(path));
}

void DEZCaseGUI::writeAsCSVFile(const QString &path)
{
    qDebug() << "DEZCaseGUI::writeAsCSVFile" << path;
    const QAbstractItemModel *model = ui->tableView->model();
    const QStringList keys = searchKeys;
    QString error;
    const bool written = CsvWriter::writeFile(path, ";", [model, &keys](CsvWriter &writer) {
        // An empty title for the case id column, which has no search key; otherwise each title
        // would stand one column too far left.
        writer << "";
        for (const QString &key : keys)
            writer << key.toStdString();
        writer.endLine();
        int lastRow = -1;
        visitCells(model, [&writer, &lastRow](int row, int, const QVariant &value) {
            // visitCells() does not report the end of a row, so a new row number ends the previous
            // line. The start value -1 prevents an empty line after the titles.
            if (row != lastRow && lastRow >= 0)
                writer.endLine();
            lastRow = row;
            // Strings, the usual case, are written straight from the variant without making a
            // copy; other types are converted first.
            if (value.userType() == QMetaType::QString)
                writer << *static_cast<const QString *>(value.constData());
            else
                writer << value.toString();
        });
        // Ends the last row, which has no successor to do it. For two rows, one line ends when row
        // 1 begins and the other here; an empty table leaves just the titles.
        if (lastRow >= 0)
            writer.endLine();
    }, &error);
    if (!written) {
        qDebug() << "DEZCaseGUI::writeAsCSVFile failed:" << error;
        exportBox(translated("Failed to export CSV Sheet!"));
    }
}
