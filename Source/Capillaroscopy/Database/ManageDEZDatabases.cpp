/*
 * Runs the database manager dialog: two patient tables with copy, move and delete between them,
 * plus actions that add, create or drop databases. The list of databases is edited in a working
 * group of the settings store, filled from the permanent list at the start and written back at the
 * end. Picking a database in a box leads to load, which opens a read-only connection for that side
 * and fills its model. Copying and deleting open short-lived connections of their own, after which
 * the affected tables are loaded again.
 */
#include "Capillaroscopy/Database/ManageDEZDatabases.h"

#include "App/CapillaroscopyBox.h"
#include "App/CustomDialog.h"
#include "App/HelpLauncher.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DEZSchema.h"
#include "Capillaroscopy/Database/DatabaseNamePrompt.h"
#include "Capillaroscopy/Database/PatientTransfer.h"
#include "Capillaroscopy/Database/TransferConnection.h"
#include "Capillaroscopy/Database/WriteTransaction.h"

#include "ui_ManageDEZDatabases.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Working list: the key is the database name, the value its path without extension. For
// /data/clinic.dbb2 the key is clinic and the value /data/clinic; code that needs the file appends
// ".dbb2".
const QString filesGroup = QStringLiteral("CopyDatabase/database1/files");
// The presence of this key says that a working list exists. Without it, updateDatabases scans the
// configured folder instead.
const QString countKey = QStringLiteral("CopyDatabase/database1/Count");

std::unique_ptr<QSettings> mainStore()
{
    // The caller owns the store object, so each call makes a short-lived one.
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// A folder text and a name as one path, with exactly one "/" between them.
QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
}

void logLeftOut(const QString &name, const char *source)
{
    qDebug() << source << "left out a database name that is no valid name:" << name;
}

} // namespace

// Sets up in a fixed order: both sides are wired to their widgets, then the signals are connected,
// then the working list is rebuilt, and only then are the boxes filled. Filling a box already
// triggers loads through the signals, so the sides must be complete and the list ready by then.
ManageDEZDatabases::ManageDEZDatabases(const QString &currentDatabase, int caseId)
    : QDialog(nullptr)
    , sortColumn1(QStringLiteral("IdNumber"))
    , sortColumn2(QStringLiteral("IdNumber"))
    , ui(std::make_unique<Ui::ManageDEZDatabases>())
    , currentDatabaseName(currentDatabase)
    , currentCaseId(caseId)
{
    ui->setupUi(this);
    setStyleSheet(styleSheet() + CapillaroscopyBox::buttonStyle(0));
    left.box = ui->database1;
    left.table = ui->tableView1;
    // A side holds pointers to the dialog's own name, path and sort members, so a load or sort
    // through the side changes those members directly.
    left.name = &databaseName1;
    left.path = &databasePath1;
    left.sortColumn = &sortColumn1;
    left.sortAscending = &sortAscending1;
    // Only the left side lets pending events run after a load, which is how a second load can be
    // asked for while one is still running.
    left.processEvents = true;
    right.box = ui->database2;
    right.table = ui->tableView2;
    right.name = &databaseName2;
    right.path = &databasePath2;
    right.sortColumn = &sortColumn2;
    right.sortAscending = &sortAscending2;

    for (QTableView *table : {ui->tableView1, ui->tableView2}) {
        table->verticalHeader()->setFixedWidth(20);
        table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    }
    // The label shows HTML, so the name is escaped to keep characters such as < or & as text.
    ui->databaseinfo->setText(currentDatabaseName.isEmpty()
                                  ? tr("No Database attached to the software!")
                                  : tr("Current Database is: <b>") + currentDatabaseName.toHtmlEscaped()
                                        + QStringLiteral("</b>"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowIcon(CapillaroscopyBox::logo());

    connect(ui->addDatabase, &QPushButton::clicked, this, &ManageDEZDatabases::addExistingDatabase);
    connect(ui->database1, qOverload<int>(&QComboBox::currentIndexChanged), this, &ManageDEZDatabases::database1);
    connect(ui->database2, qOverload<int>(&QComboBox::currentIndexChanged), this, &ManageDEZDatabases::database2);
    connect(ui->databaseComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ManageDEZDatabases::updateCurrentDatabase);
    connect(ui->copy1, &QPushButton::clicked, this, &ManageDEZDatabases::copydatabase1);
    connect(ui->copy2, &QPushButton::clicked, this, &ManageDEZDatabases::copydatabase2);
    // Connected after the copy slot and queued, so the selection the copy works on is cleared only
    // once the copy has finished.
    connect(ui->copy1, &QPushButton::clicked, this, &ManageDEZDatabases::clearSelection, Qt::QueuedConnection);
    connect(ui->copy2, &QPushButton::clicked, this, &ManageDEZDatabases::clearSelection, Qt::QueuedConnection);
    connect(ui->move1, &QPushButton::clicked, this, &ManageDEZDatabases::movedatabase1);
    connect(ui->move2, &QPushButton::clicked, this, &ManageDEZDatabases::movedatabase2);
    connect(ui->closeButton, &QPushButton::clicked, this, &ManageDEZDatabases::accept);
    connect(ui->createDatabase, &QPushButton::clicked, this, &ManageDEZDatabases::newDatabase);
    connect(ui->removeDatabase, &QPushButton::clicked, this, &ManageDEZDatabases::removeDatabase);
    connect(ui->helpButton, &QPushButton::clicked, this, &ManageDEZDatabases::veridanHelpClicked);

    // Must come before the boxes are filled: it removes what an earlier dialog left in the working
    // group and decides whether the names come from the permanent list or from a folder scan.
    removeSettings();
    updateDatabases(ui->databaseComboBox);
    updateDatabases(ui->database1);
    updateDatabases(ui->database2);

    for (QTableView *table : {ui->tableView1, ui->tableView2}) {
        table->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(table, &QWidget::customContextMenuRequested, this, &ManageDEZDatabases::provideContextMenu);
    }
    connect(ui->tableView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ManageDEZDatabases::sortDatabase1);
    connect(ui->tableView2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ManageDEZDatabases::sortDatabase2);
    ui->database1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->database1->view(), &QWidget::customContextMenuRequested, this, &ManageDEZDatabases::ShowContextMenu1);
    ui->database2->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->database2->view(), &QWidget::customContextMenuRequested, this, &ManageDEZDatabases::ShowContextMenu2);

    // Loads the left side explicitly, whether or not filling the box has already done so.
    database1(ui->database1->currentIndex());
    // With two or more databases the right side starts on the second, so that the two sides differ
    // and a copy is possible at once. With a single one both show the same.
    ui->database2->setCurrentIndex(ui->database2->count() >= 2 ? 1 : 0);
}

ManageDEZDatabases::~ManageDEZDatabases()
{
    // Runs in the destructor body because it reads the names from database1, which needs ui alive.
    // Repeating a write already made by accept or closeEvent gives the same result, as the working
    // list is still in the store.
    changeSettings();
    for (Side *side : {&left, &right})
        emptyTable(*side);
}

// --- the working list -------------------------------------------------------------------

bool ManageDEZDatabases::isListed(const QString &name) const
{
    return mainStore()->contains(filesGroup + QLatin1Char('/') + name);
}

// Gives the stored path without extension, or an empty string for a name that is not listed.
QString ManageDEZDatabases::entryOf(const QString &name) const
{
    return mainStore()->value(filesGroup + QLatin1Char('/') + name).toString();
}

void ManageDEZDatabases::storeEntry(const QString &name, const QString &entry)
{
    mainStore()->setValue(filesGroup + QLatin1Char('/') + name, entry);
}

// Rebuilds the working list from the permanent one. When no permanent count is stored, the working
// count stays absent too, and the next updateDatabases falls back to scanning the folder.
void ManageDEZDatabases::removeSettings()
{
    qDebug() << "ManageDEZDatabases::removeSettings";
    const auto store = mainStore();
    store->remove(filesGroup);
    store->remove(countKey);
    const QString listCount = QStringLiteral("CapillaroscopyDatabases/DatabaseCount");
    if (!store->contains(listCount))
        return;
    const int count = store->value(listCount).toInt();
    for (int i = 0; i < count; ++i) {
        // The permanent list is split in two: an index leads to a name, and the name to its
        // folder. DatabaseList/0 = clinic with databaseDir/clinic = /data/ becomes the working
        // entry clinic = /data/clinic.
        const QString name = store->value(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i)).toString();
        if (!DEZDatabase::isValidDatabaseName(name)) {
            logLeftOut(name, "ManageDEZDatabases::removeSettings");
            continue;
        }
        const QString folder = store->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name).toString();
        store->setValue(filesGroup + QLatin1Char('/') + name, joined(folder, name));
    }
    // What counts here is that the key exists, which keeps updateDatabases from scanning. That
    // method later replaces the number with the count of names it finds.
    store->setValue(countKey, count);
}

// Refills one box from the working list. The boxes must all be filled this way, since
// updateCurrentDatabase passes an index from one box to another and relies on the same name
// standing at the same position.
void ManageDEZDatabases::updateDatabases(QComboBox *box)
{
    qDebug() << "ManageDEZDatabases::updateDatabases" << box->objectName();
    // Clearing a filled table box signals index -1, which makes runLoad drop that side's table and
    // connection. The first name added afterwards signals index 0 and loads that database.
    box->clear();
    const auto store = mainStore();
    if (!store->contains(countKey)) {
        checkDatabase(box);
        return;
    }
    // Inside the group childKeys gives the bare names. The group has to be ended before countKey
    // is written, or the key would land below filesGroup.
    store->beginGroup(filesGroup);
    QStringList names = store->childKeys();
    store->endGroup();
    // QString comparison is case-sensitive and goes by character code, so Zeta comes before alpha.
    std::sort(names.begin(), names.end());
    for (const QString &name : qAsConst(names))
        addDatabase(box, name);
    store->setValue(countKey, names.size());
}

// Builds the working list from the .dbb2 files in the configured folder, for the case that no list
// is stored. Subfolders are not searched.
void ManageDEZDatabases::checkDatabase(QComboBox *box)
{
    qDebug() << "ManageDEZDatabases::checkDatabase";
    box->clear();
    const auto store = mainStore();
    const QString folder = DEZDatabase::configuredDatabaseFolder();
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.dbb2")}, QDir::Files, QDir::Unsorted);
    int stored = 0;
    for (const QFileInfo &file : files) {
        // Only the last suffix is cut off: clinic.v2.dbb2 is listed as clinic.v2, and appending
        // ".dbb2" later leads back to the same file.
        const QString name = file.completeBaseName();
        if (!DEZDatabase::isValidDatabaseName(name)) {
            logLeftOut(name, "ManageDEZDatabases::checkDatabase");
            continue;
        }
        store->setValue(filesGroup + QLatin1Char('/') + name, joined(folder, name));
        ++stored;
    }
    // Written even when nothing was found. Without this key updateDatabases would call back into
    // this method without end.
    store->setValue(countKey, QString::number(stored));
    // Every box lists the names in one order, also the one the scan filled.
    updateDatabases(box);
}

void ManageDEZDatabases::addDatabase(QComboBox *box, const QString &name)
{
    if (!DEZDatabase::isValidDatabaseName(name)) {
        if (!name.isEmpty())
            logLeftOut(name, "ManageDEZDatabases::addDatabase");
        return;
    }
    // The comparison is exact, so Clinic and clinic are two entries, while a name already in the
    // box is not added twice.
    if (box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        box->addItem(name);
}

// Writes the working list back as the permanent one, taking names and order from the box
// database1. That box must therefore match the working list whenever this runs; refillAll sees to
// it after each change.
void ManageDEZDatabases::changeSettings()
{
    qDebug() << "ManageDEZDatabases::changeSettings";
    const auto store = mainStore();
    store->remove(QStringLiteral("CapillaroscopyDatabases/databaseDir"));
    store->remove(QStringLiteral("CapillaroscopyDatabases/DatabaseList"));
    store->remove(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"));
    // Without a working list there is nothing to write back, and the permanent list stays empty.
    if (!store->contains(countKey))
        return;
    const int count = ui->database1->count();
    for (int i = 0; i < count; ++i) {
        const QString name = ui->database1->itemText(i);
        // QFileInfo only splits the stored path here: /data/clinic gives the list name clinic and
        // the folder /data, to which the closing slash is added again.
        const QFileInfo entry(store->value(filesGroup + QLatin1Char('/') + name).toString());
        store->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i), entry.fileName());
        store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name,
                        QString(entry.absolutePath() + QLatin1Char('/')));
    }
    store->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), count);
}

void ManageDEZDatabases::refillAll(bool comboFirst)
{
    // Refilling databaseComboBox moves the index of database1 through updateCurrentDatabase. Done
    // first, this hits the old entries of database1, which are rebuilt right after. Done last, it
    // sets the index in the box that is already rebuilt.
    if (comboFirst)
        updateDatabases(ui->databaseComboBox);
    updateDatabases(ui->database1);
    updateDatabases(ui->database2);
    if (!comboFirst)
        updateDatabases(ui->databaseComboBox);
}

// --- boxes ------------------------------------------------------------------------------

void ManageDEZDatabases::showBox(const QString &text, const QString &title, bool warning)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    CapillaroscopyBox::style(box, windowIcon());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    box.exec();
}

// Refuses a name the folder or the lists cannot take, and a name already listed.
void ManageDEZDatabases::showNameProblem(const QString &name, bool *refused)
{
    // The name rules are checked before the list is asked. Only the list counts for duplicates: a
    // file of that name on disk is no reason to refuse, because createDatabaseFile can work on an
    // existing one.
    const QString problem = DEZDatabase::databaseNameProblem(name);
    *refused = true;
    if (!problem.isEmpty())
        showBox(problem, tr("Create Database Failed!"), true);
    else if (isListed(name))
        showBox(tr("Database with the same name already exists."), tr("Create Database Failed!"), true);
    else
        *refused = false;
}

// --- list actions -----------------------------------------------------------------------

void ManageDEZDatabases::addExistingDatabase()
{
    qDebug() << "ManageDEZDatabases::addExistingDatabase";
    const auto store = mainStore();
    const QString start = store->contains(QStringLiteral("databaseDir"))
                              ? store->value(QStringLiteral("databaseDir")).toString()
                              : QStringLiteral("/home");
    const QString file = CustomDialog::getFileName(this, tr("Add Database"), start, tr("DatabaseFile (*.dbb2)"), true);
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // The list stores paths without extension and ".dbb2" is appended later, so a file with any
    // other suffix could not be found again. The comparison is case-sensitive: clinic.DBB2 is
    // refused.
    if (info.suffix() != QLatin1String("dbb2")) {
        showBox(tr("Only database files (*.dbb2) can be added!"), tr("Create Database Failed!"), true);
        return;
    }
    const QString name = info.completeBaseName();
    bool refused = false;
    showNameProblem(name, &refused);
    if (refused)
        return;
    // The file is listed where it lies; nothing is copied or opened at this point.
    storeEntry(name, joined(info.absolutePath(), name));
    refillAll(true);
}

void ManageDEZDatabases::removeDatabase()
{
    qDebug() << "ManageDEZDatabases::removeDatabase";
    const QString name = ui->databaseComboBox->currentText();
    // At least one database has to stay listed.
    if (ui->databaseComboBox->count() == 1) {
        showBox(tr("Cannot remove the last database!"));
        return;
    }
    // A case id of -1 means that no patient is open. The current database may be removed then, but
    // not while one of its patients is being worked on.
    if (name == currentDatabaseName && currentCaseId != -1) {
        showBox(tr("Cannot remove active database. Please close the patient and try again!"));
        return;
    }
    QMessageBox question(QMessageBox::Question, QString(),
                         tr("Are you sure to remove <b>'") + name.toHtmlEscaped() + tr("'</b> Database permanently?"),
                         QMessageBox::Yes | QMessageBox::No);
    CapillaroscopyBox::style(question);
    question.setWindowModality(Qt::ApplicationModal);
    question.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    if (question.exec() != QMessageBox::Yes)
        return;
    ui->database1->removeItem(ui->database1->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Only the list entry goes. The file stays in its folder and can be added again.
    mainStore()->remove(filesGroup + QLatin1Char('/') + name);
    refillAll(true);
}

// Asks for a folder, then for a name, and stops without a trace if either is cancelled. The
// database enters the list only after its file was completed, so a failed creation leaves no
// entry.
void ManageDEZDatabases::newDatabase()
{
    qDebug() << "ManageDEZDatabases::newDatabase";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString defaultFolder = documents + QStringLiteral("/VeridanDatabase");
    QString start = defaultFolder;
    // The dialog starts in the VeridanDatabase folder if it exists, otherwise in the documents
    // folder, and in the home folder when that is missing too.
    if (!QFileInfo(start).isDir())
        start = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QString folder = CustomDialog::getExistingDirectory(this, tr("Choose Database Path"), start);
    if (folder.isEmpty())
        return;
    // createDatabaseFile and the list entry both append the name directly, so the folder needs its
    // closing slash here.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    bool accepted = false;
    const QString name = DatabaseNamePrompt::ask(&accepted);
    if (!accepted)
        return;

    bool refused = false;
    showNameProblem(name, &refused);
    if (refused)
        return;
    QString problem;
    if (!createDatabaseFile(folder, name, &problem)) {
        showBox(problem, tr("Create Database Failed!"), true);
        return;
    }
    storeEntry(name, folder + name);
    refillAll(true);
}

// Creates the file with the full layout, or brings an existing file of that name up to
// it, in one transaction after the key was proven. A file this call created is removed
// again when anything fails.
bool ManageDEZDatabases::createDatabaseFile(const QString &folder, const QString &name, QString *problem)
{
    const QString path = folder + name + QStringLiteral(".dbb2");
    // Must be asked before the connection is opened, since opening in Create mode can make the
    // file. The answer also decides whether a failure may delete it.
    const bool existed = QFileInfo::exists(path);
    bool created = false;
    {
        // The block ends the transaction and the connection before the clean-up below touches the
        // file.
        TransferConnection connection(QStringLiteral("create"), path, name,
                                      existed ? TransferConnection::ReadWrite : TransferConnection::Create);
        if (!connection.isOpen()) {
            *problem = tr("The database %1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), connection.errorText());
        } else {
            QSqlDatabase db = connection.database();
            WriteTransaction transaction(db);
            QString error;
            // The steps depend on each other from left to right: the layout is written only inside
            // an active transaction and committed only if it was written in full.
            created = transaction.isActive() && DEZSchema::create(db, &error) && transaction.commit();
            // DEZSchema::create may not have run or may have succeeded before the commit failed.
            // The error text is empty then, and the connection's last error is shown instead.
            if (!created) {
                *problem = tr("The tables of %1 cannot be written: %2")
                               .arg(QDir::toNativeSeparators(path), error.isEmpty() ? db.lastError().text() : error);
            }
        }
    }
    if (!created && !existed) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
    return created;
}

// --- patient tables ---------------------------------------------------------------------

void ManageDEZDatabases::database1(int index)
{
    qDebug() << "ManageDEZDatabases::database1";
    load(left, index);
}

void ManageDEZDatabases::database2(int index)
{
    qDebug() << "ManageDEZDatabases::database2";
    load(right, index);
}

// A load asked for while another runs (from the events the left load processes) runs
// after it, with its box's index at that time.
void ManageDEZDatabases::load(Side &side, int index)
{
    if (loading) {
        // Only the wish is noted, not the index. Several requests for one side during a running
        // load thus end in a single reload with the latest choice.
        side.loadPending = true;
        return;
    }
    loading = true;
    runLoad(side, index);
    // A load run here can set a flag again, so the loop goes on until neither side is waiting. If
    // both are, the left one goes first.
    while (left.loadPending || right.loadPending) {
        Side &next = left.loadPending ? left : right;
        next.loadPending = false;
        runLoad(next, next.box->currentIndex());
    }
    loading = false;
}

void ManageDEZDatabases::emptyTable(Side &side)
{
    // The view lets go of the model before it is destroyed. Afterwards the table has no selection
    // model, which is why the copy and move code tests for null.
    side.table->setModel(nullptr);
    side.model.reset();
}

void ManageDEZDatabases::runLoad(Side &side, int index)
{
    // An emptied box arrives here with index -1. The side then gives up its model before the
    // connection that the model's query uses.
    if (index < 0 || index >= side.box->count()) {
        emptyTable(side);
        side.connection.reset();
        side.connectedPath.clear();
        return;
    }
    const QString name = side.box->itemText(index);
    const QString path = entryOf(name) + QStringLiteral(".dbb2");
    *side.name = name;
    *side.path = path;
    // Sorting or reloading the same file keeps the open connection; only another path replaces it.
    // The model is dropped first because its query belongs to the old connection.
    if (!side.connection || side.connectedPath != path) {
        emptyTable(side);
        side.connection = std::make_unique<TransferConnection>(&side == &left ? QStringLiteral("left")
                                                                              : QStringLiteral("right"),
                                                               path, name,
                                                               TransferConnection::ReadOnly);
        side.connectedPath = path;
    }
    if (!side.connection->isOpen()) {
        // The reason is copied before the connection goes. Dropping the failed connection and its
        // path makes the next load of this database try to open it again.
        const QString reason = side.connection->errorText();
        emptyTable(side);
        side.connection.reset();
        side.connectedPath.clear();
        qDebug() << "ManageDEZDatabases: cannot open" << path << reason;
        ui->infoLabel->setText(tr("Database '%1' cannot be opened: %2").arg(name, reason));
        return;
    }
    qDebug() << "ManageDEZDatabases::runLoad" << "databaseName: " << name;

    auto model = std::make_unique<QSqlQueryModel>();
    QSqlQuery query(side.connection->database());
    // A column name cannot be bound as a value, so it is put into the text. It comes from the
    // initial IdNumber or the fixed names in sortSide, not from user input, and gives for example
    // ORDER BY IdNumber DESC.
    query.exec(QStringLiteral("SELECT id,name, lastname, IdNumber, birthDate FROM cases ORDER BY ") + *side.sortColumn
               + (*side.sortAscending ? QString() : QStringLiteral(" DESC")));
    model->setQuery(query);
    // The model fetches rows in blocks, so all are fetched now. An unfinished SELECT could also
    // hold a read lock on a file that a copy or delete writes through another connection.
    while (model->canFetchMore())
        model->fetchMore();
    const QStringList headers = {tr("ID"), tr("First Name"), tr("Last Name"), tr("ID Number"), tr("Birth Date")};
    for (int i = 0; i < headers.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, headers.at(i));
    // The view switches to the new model before the next line frees the old one.
    side.table->setModel(model.get());
    side.model = std::move(model);
    // Column 0 holds the case id. It is hidden from the user, yet copying, moving and deleting
    // read it from here.
    side.table->hideColumn(0);
    side.table->show();
    // Handlers run in here may ask for further loads; load defers those until this one has
    // returned.
    if (side.processEvents)
        QCoreApplication::processEvents();
}

// Sets the sort column and direction of one side and reloads it, since the sorting is done by the
// SELECT and not by the view.
void ManageDEZDatabases::sortSide(Side &side, int column)
{
    static const char *const orderColumns[] = {"id", "name", "lastname", "IdNumber"};
    // Birth Date, column 4, is shown but not sortable, and a click on it changes nothing.
    if (column < 0 || column > 3)
        return;
    const QString order = QLatin1String(orderColumns[column]);
    // A newly chosen column starts descending, and each further click on it flips the direction.
    // Sorted by IdNumber descending, a click on ID Number gives ascending and the next one
    // descending again.
    const bool ascending = order == *side.sortColumn && !*side.sortAscending;
    *side.sortColumn = order;
    *side.sortAscending = ascending;
    side.table->horizontalHeader()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    load(side, side.box->currentIndex());
}

void ManageDEZDatabases::sortDatabase1(int column)
{
    qDebug() << "ManageDEZDatabases::sortDatabase1";
    sortSide(left, column);
}

void ManageDEZDatabases::sortDatabase2(int column)
{
    qDebug() << "ManageDEZDatabases::sortDatabase2";
    sortSide(right, column);
}

void ManageDEZDatabases::showFirstDatabases()
{
    ui->database1->setCurrentIndex(0);
    ui->database2->setCurrentIndex(0);
}

// Offers to remove the entry under the mouse in the opened list of a box. In the left list the
// current database gets no menu at all; in the right list it does, but removal is refused while a
// patient is open.
void ManageDEZDatabases::showRemoveMenu(QComboBox *box, const QPoint &pos, bool leftList)
{
    QAbstractItemView *list = box->view();
    const QModelIndex item = list->indexAt(pos);
    if (!item.isValid())
        return;
    const QString name = item.data().toString();
    if (leftList && name == currentDatabaseName)
        return;
    QMenu menu;
    QAction *remove = menu.addAction(tr("Remove Database"));
    // Dismissing the menu gives a null action, which matches nothing, so the code goes straight on
    // to the reset below.
    if (menu.exec(list->viewport()->mapToGlobal(pos)) == remove) {
        if (box->count() < 2) {
            showBox(tr("Cannot delete last database!"));
        } else if (name == currentDatabaseName && currentCaseId != -1) {
            showBox(tr("Cannot remove active database. Please close the patient and try again!"));
        } else {
            // The entry is looked up again by its name rather than by its position. As in
            // removeDatabase, the file itself is left alone.
            box->removeItem(box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
            mainStore()->remove(filesGroup + QLatin1Char('/') + name);
            refillAll(!leftList);
        }
    }
    // Reached after a dismissed menu or a refusal too: both sides return to the first database in
    // each of these cases.
    showFirstDatabases();
    if (leftList) {
        // setCurrentIndex(0) signals nothing if the index was already 0, so both loads are asked
        // for explicitly.
        database1(0);
        database2(0);
    } else {
        database2(0);
        database1(0);
    }
}

void ManageDEZDatabases::ShowContextMenu1(const QPoint &pos)
{
    qDebug() << "ManageDEZDatabases::ShowContextMenu1";
    showRemoveMenu(ui->database1, pos, true);
}

void ManageDEZDatabases::ShowContextMenu2(const QPoint &pos)
{
    qDebug() << "ManageDEZDatabases::ShowContextMenu2";
    showRemoveMenu(ui->database2, pos, false);
}

// --- the dialog -------------------------------------------------------------------------

void ManageDEZDatabases::updateCurrentDatabase(int index)
{
    // Works by position, which holds because the boxes list the same names in the same order.
    ui->database1->setCurrentIndex(index);
}

// The list is stored before dialogClosed: the Patient Manager rereads it from there at once.
void ManageDEZDatabases::accept()
{
    QDialog::accept();
    changeSettings();
    emit dialogClosed();
}

void ManageDEZDatabases::closeEvent(QCloseEvent *event)
{
    // Closing the window by its title bar does not go through accept, so the list is stored and
    // announced here as well, in the same order.
    changeSettings();
    emit dialogClosed();
    event->accept();
}

void ManageDEZDatabases::veridanHelpClicked()
{
    HelpLauncher::showTopic(QStringLiteral("NerolaHelp"), QStringLiteral("OpenDatabaseManager.htm"));
}

// --- copying, moving and deleting patients --------------------------------------------

QString ManageDEZDatabases::fileOf(const QString &name) const
{
    return entryOf(name) + QStringLiteral(".dbb2");
}

void ManageDEZDatabases::showProgress(int percent)
{
    ui->progressBar->setValue(percent);
    // Copying and deleting run in the GUI thread without returning to the event loop, so the new
    // state is painted at once instead of when events are next handled.
    repaint();
}

void ManageDEZDatabases::copydatabase1()
{
    qDebug() << "ManageDEZDatabases::copydatabase1";
    copySelected(left, right);
}

void ManageDEZDatabases::copydatabase2()
{
    qDebug() << "ManageDEZDatabases::copydatabase2";
    copySelected(right, left);
}

// Copies the selected patients one by one and records a result for each. A failure does not stop
// the rest. Nothing is deleted here; moveSelected does that afterwards from the results.
void ManageDEZDatabases::copySelected(Side &from, Side &to)
{
    // From here on number 1 means the source and 2 the target, whichever side they are on. A copy
    // from right to left puts the right database into databaseName1. copyIntoDatabase relies on
    // these four members.
    databaseName1 = from.box->currentText();
    databaseName2 = to.box->currentText();
    databasePath1 = fileOf(databaseName1);
    databasePath2 = fileOf(databaseName2);
    ui->progressBar->setValue(0);
    ui->infoLabel->setText(QStringLiteral("...."));
    // Both name and file must be equal for a refusal.
    if (databaseName1 == databaseName2 && databasePath1 == databasePath2) {
        showBox(tr("Cannot copy/move databases with same name and destination."), tr("Copying Failed!"), true);
        return;
    }
    const QModelIndexList rows = from.table->selectionModel() ? from.table->selectionModel()->selectedRows()
                                                              : QModelIndexList();
    if (rows.isEmpty())
        return;
    // Holds one entry per selected row in selection order. moveSelected pairs entry k with its
    // k-th case id, so each way through the loop has to add exactly one.
    copyResults.clear();
    const QString count = QString::number(rows.size());
    for (int i = 1; i <= rows.size(); ++i) {
        const QModelIndex row = rows.at(i - 1);
        const int caseId = row.sibling(row.row(), 0).data().toInt();
        const QString failedText = QStringLiteral(" Case ") + QString::number(i) + QStringLiteral(" Copying Failed!");
        ui->infoLabel->setText(QStringLiteral("Copying Case ") + QString::number(i) + QLatin1Char('/') + count
                               + QStringLiteral("...."));
        // The open patient is skipped, but still recorded as false to keep the later results at
        // their positions.
        if (databaseName1 == currentDatabaseName && caseId == currentCaseId) {
            showBox(tr("Cannot copy/move open cases!"), tr("Copying Failed!"), true);
            copyResults << false;
            ui->infoLabel->setText(failedText);
            continue;
        }
        const bool copied = copyIntoDatabase(row.sibling(row.row(), 3).data().toString(), caseId);
        copyResults << copied;
        ui->progressBar->setValue(copied ? 100 : 0);
        ui->infoLabel->setText(copied ? QStringLiteral("Copy Successful!") : failedText);
        repaint();
    }
    // Only the target has new rows, so the source table and its selection are left as they are.
    load(to, to.box->currentIndex());
}

// Copies one patient from database 1 to database 2 over two connections opened for this call, and
// returns true only for a completed copy. Failures are reported to the user here, so the caller
// needs no box of its own.
bool ManageDEZDatabases::copyIntoDatabase(const QString &idNumber, int caseId)
{
    qDebug() << "ManageDEZDatabases::copyIntoDatabase" << caseId;
    showProgress(5);
    TransferConnection source(QStringLiteral("copy-source"), databasePath1, databaseName1,
                              TransferConnection::ReadOnly);
    TransferConnection target(QStringLiteral("copy-target"), databasePath2, databaseName2,
                              TransferConnection::ReadWrite);
    PatientTransfer::CopyResult result;
    if (!source.isOpen() || !target.isOpen()) {
        // When a connection is not open only the reason is set, and the switch below works with
        // the outcome that CopyResult starts out with. If both failed, the source's error is the
        // one shown.
        result.reason = source.isOpen() ? target.errorText() : source.errorText();
    } else {
        result = PatientTransfer::copyPatient(source.database(), target.database(), caseId, idNumber,
                                              [this](int percent) {
                                                  // The waiting text is set when the copy reports
                                                  // exactly 10 percent, and then stays while the bar
                                                  // moves on.
                                                  if (percent == 10)
                                                      ui->infoLabel->setText(tr("Please wait while the files are being copied.."));
                                                  showProgress(percent);
                                              });
    }
    switch (result.outcome) {
    case PatientTransfer::Outcome::Copied:
        ui->infoLabel->setText(tr("Copy Successful!"));
        return true;
    // A duplicate ID number gets its own message and is not logged as an error. A failed copy
    // leaves the switch and reaches the logging below.
    case PatientTransfer::Outcome::DuplicateIdNumber:
        showBox(tr("Cannot copy case! A case with same id already exists!"), tr("Error!"), true);
        return false;
    case PatientTransfer::Outcome::Failed:
        break;
    }
    qDebug() << "Failed!!!!!!!!!!!!!!!!" << result.reason;
    Logger::getInstance().Log(QStringLiteral("ERROR: Copying patient %1 from %2 to %3 failed: %4")
                                  .arg(caseId)
                                  .arg(databasePath1, databasePath2, result.reason),
                              "ManageDEZDatabases::copyIntoDatabase", __LINE__);
    showBox(tr("The patient could not be copied from %1 to %2:\n%3").arg(databasePath1, databasePath2, result.reason),
            tr("Copying Failed!"), true);
    ui->infoLabel->setText(tr("Copy Failed!"));
    ui->progressBar->setValue(0);
    return false;
}

// Deletes one patient from the database currently chosen in the right or left box. It asks no
// question; its callers here have the user confirm beforehand.
bool ManageDEZDatabases::deleteCases(bool inDatabase2, int caseId)
{
    qDebug() << "ManageDEZDatabases::deleteCases" << caseId;
    const QString name = (inDatabase2 ? ui->database2 : ui->database1)->currentText();
    bool deleted = false;
    {
        TransferConnection connection(QStringLiteral("delete"), fileOf(name), name, TransferConnection::ReadWrite);
        // The deletion is tried only on an open connection. The same test below picks the matching
        // error source: the database's last error or the reason for not opening.
        deleted = connection.isOpen() && PatientTransfer::deletePatient(connection.database(), caseId);
        if (!deleted) {
            const QString reason = connection.isOpen() ? connection.database().lastError().text() : connection.errorText();
            qDebug() << "ManageDEZDatabases::deleteCases" << "FALSE DELETING" << reason;
            Logger::getInstance().Log(QStringLiteral("ERROR: Deleting patient %1 from %2 failed: %3")
                                          .arg(caseId)
                                          .arg(fileOf(name), reason),
                                      "ManageDEZDatabases::deleteCases", __LINE__);
            showBox(tr("The patient could not be deleted from %1:\n%2").arg(fileOf(name), reason), tr("Delete Failed!"),
                    true);
        }
    }
    repaint();
    return deleted;
}

void ManageDEZDatabases::clearSelection()
{
    qDebug() << "ManageDEZDatabases::clearSelection";
    ui->tableView1->clearSelection();
    ui->tableView2->clearSelection();
    QCoreApplication::processEvents();
}

void ManageDEZDatabases::movedatabase1()
{
    qDebug() << "ManageDEZDatabases::movedatabase1";
    moveSelected(left, right);
}

void ManageDEZDatabases::movedatabase2()
{
    qDebug() << "ManageDEZDatabases::movedatabase2";
    moveSelected(right, left);
}

// Copies first; a patient is deleted from its database only after its copy committed,
// so a stop in between leaves it in both and loses nothing.
void ManageDEZDatabases::moveSelected(Side &from, Side &to)
{
    // Without a loaded model the table has no selection model, which is treated like an empty
    // selection.
    const QModelIndexList rows = from.table->selectionModel() ? from.table->selectionModel()->selectedRows()
                                                              : QModelIndexList();
    if (rows.isEmpty())
        return;
    ui->infoLabel->setText(tr("Please wait..."));
    if (from.box->currentText() == to.box->currentText()) {
        ui->infoLabel->setText(tr("Move Failed!"));
        return;
    }
    // The open patient stays where its examination is: refused before anything is asked.
    if (from.box->currentText() == currentDatabaseName) {
        for (const QModelIndex &row : rows) {
            if (row.sibling(row.row(), 0).data().toInt() == currentCaseId) {
                showBox(tr("Cannot copy/move open cases!"), tr("Copying Failed!"), true);
                ui->infoLabel->setText(tr("Move Failed!"));
                return;
            }
        }
    }
    QStringList caseIds;
    // Copied ids rather than row indexes are kept for the deletion after the copy. An empty list
    // afterwards means that the user said no.
    checkSelectedCaseIdsAndrequestConfirmation(from.table, from.box->currentText(), rows, &caseIds);
    if (caseIds.isEmpty())
        return;
    copySelected(from, to);
    int moved = 0;
    for (int k = 0; k < caseIds.size(); ++k) {
        // Deletion depends on the patient's own copy result, and a missing result reads as false.
        // Comparing the addresses of the sides tells deleteCases which box holds the source
        // database.
        if (copyResults.value(k) && deleteCases(&from == &right, caseIds.at(k).toInt()))
            ++moved;
        else
            ui->infoLabel->setText(tr("Move Failed for Case ") + QString::number(k + 1) + QLatin1Char('!'));
        repaint();
    }
    // With three patients selected and two moved, the text is "2/3 cases moved successfully!".
    if (moved == caseIds.size())
        ui->infoLabel->setText(QStringLiteral("Move Successful!"));
    else if (moved == 0)
        ui->infoLabel->setText(QStringLiteral("Move Failed!"));
    else
        ui->infoLabel->setText(QString::number(moved) + QLatin1Char('/') + QString::number(caseIds.size())
                               + QStringLiteral(" cases moved successfully!"));
    // Cleared so that no result of this move can be taken for one of a later move.
    copyResults.clear();
    from.table->clearSelection();
    // The source lost rows in the deletions, after copySelected had reloaded the target alone.
    load(from, from.box->currentIndex());
    load(to, to.box->currentIndex());
}

// Collects ids, names and ID numbers in row order and has the user confirm the list. Refusal is
// reported by clearing caseIds, so the caller has to pass an empty list and test it afterwards.
void ManageDEZDatabases::checkSelectedCaseIdsAndrequestConfirmation(QTableView *table, const QString &databaseName,
                                                                     const QModelIndexList &rows, QStringList *caseIds)
{
    qDebug() << "ManageDEZDatabases::checkSelectedCaseIdsAndrequestConfirmation" << rows.size();
    Q_UNUSED(table)
    QStringList names;
    QStringList idNumbers;
    for (const QModelIndex &row : rows) {
        caseIds->append(QString::number(row.sibling(row.row(), 0).data().toInt()));
        names << row.sibling(row.row(), 1).data().toString() + QLatin1Char(' ')
                     + row.sibling(row.row(), 2).data().toString() + QStringLiteral("    ");
        idNumbers << row.sibling(row.row(), 3).data().toString();
    }
    if (!requestConfirmation(databaseName, names, idNumbers))
        caseIds->clear();
}

// Builds the question as HTML with a row per patient. Names, ID numbers and the database name are
// escaped, since markup in them would otherwise change what the user is asked to confirm. Moving
// uses the same text as deleting, because both remove the patients from this database.
QString ManageDEZDatabases::confirmationText(const QString &databaseName, const QStringList &names,
                                             const QStringList &idNumbers)
{
    QString text = QStringLiteral("<html><head><style>table{font-family: arial, sans-serif;\t\twidth: 100 %;}"
                                  "\t\tth, td {padding: 15px;text-align: center;}</style></head>\t\t<body>"
                                  "<h2>List of selected patients to be deleted:</h2><table><tr><td><b>Name</b></td>"
                                  "<td><b>ID Number</b></td></tr>");
    for (int k = 0; k < names.size(); ++k) {
        text += QStringLiteral("<tr><td>") + names.at(k).toHtmlEscaped() + QStringLiteral("     </td><td>")
                + idNumbers.value(k).toHtmlEscaped() + QStringLiteral("</td></tr>");
    }
    text += QStringLiteral("</table></body></html><br>");
    text += QStringLiteral("<font size='+1'><b>") + QString::number(names.size())
            + QStringLiteral("</b> Patient(s) will be deleted.</font><br>");
    text += QStringLiteral("Are you sure you want to delete the listed patients in the <b>") + databaseName.toHtmlEscaped()
            + QStringLiteral("</b> database?");
    return text;
}

bool ManageDEZDatabases::requestConfirmation(const QString &databaseName, const QStringList &names,
                                             const QStringList &idNumbers)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Veridan Database"),
                    confirmationText(databaseName, names, idNumbers), QMessageBox::Yes | QMessageBox::No);
    CapillaroscopyBox::style(box, windowIcon());
    // Set explicitly so that the table is rendered without relying on the box to recognise HTML.
    box.setTextFormat(Qt::RichText);
    // Both Escape and Enter lead to No, so deleting takes a deliberate click or key for Yes.
    box.setEscapeButton(QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

// Handles a right-click in either patient table and deletes the clicked patient after a
// confirmation. Only that one row is deleted, even when several are selected.
void ManageDEZDatabases::provideContextMenu(const QPoint &pos)
{
    // One slot serves both tables, so the sender tells the side. Anything but tableView1 is taken
    // as the right one.
    const bool isLeft = sender() && sender()->objectName() == QStringLiteral("tableView1");
    qDebug() << (isLeft ? "tableView1" : "tableView2");
    Side &side = isLeft ? left : right;
    Side &other = isLeft ? right : left;
    const QModelIndex at = side.table->indexAt(pos);
    const int row = at.isValid() ? at.row() : -1;
    const int caseId = row >= 0 ? at.sibling(row, 0).data().toInt() : -1;
    // The open patient gets no menu. A click below the rows gives case id -1 and ends either here
    // or at the next test.
    if (side.box->currentText() == currentDatabaseName && caseId == currentCaseId)
        return;
    if (row < 0)
        return;
    // An unselected row becomes the selection, so the user sees which patient the menu is about;
    // an existing selection that includes the row is kept.
    if (!side.table->selectionModel()->isRowSelected(row, QModelIndex()))
        side.table->selectRow(row);

    QMenu menu;
    QAction *deleteCase = menu.addAction(tr("Delete Case"));
    const bool chosen = menu.exec(side.table->viewport()->mapToGlobal(pos)) == deleteCase;
    // Sets number 1 to the left and 2 to the right database again, which a copy from right to left
    // may have left swapped.
    databaseName1 = ui->database1->currentText();
    databaseName2 = ui->database2->currentText();
    databasePath1 = fileOf(databaseName1);
    databasePath2 = fileOf(databaseName2);
    if (!chosen)
        return;
    // A patient with all its examinations goes for good: the user confirms it first.
    const QString name = at.sibling(row, 1).data().toString() + QLatin1Char(' ') + at.sibling(row, 2).data().toString()
                         + QStringLiteral("    ");
    if (!requestConfirmation(side.box->currentText(), {name}, {at.sibling(row, 3).data().toString()}))
        return;

    ui->infoLabel->setText(tr("Please wait...."));
    repaint();
    qDebug() << "int " << caseId;
    showProgress(20);
    const bool deleted = deleteCases(!isLeft, caseId);
    showProgress(70);
    // Both sides are reloaded because both boxes can show the same database, and the deleted
    // patient must vanish from each.
    load(side, side.box->currentIndex());
    showProgress(80);
    load(other, other.box->currentIndex());
    repaint();
    // Set after the loads, since a load that cannot open its database writes to the same label.
    ui->infoLabel->setText(deleted ? tr("Delete Successful!") : tr("Delete Failed!"));
    ui->progressBar->setValue(deleted ? 100 : 0);
}
