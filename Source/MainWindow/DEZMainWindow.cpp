// The capillaroscopy layer of the main window: starting the module, opening a case in the
// examination page, rebuilding the module after a change of database or database folder,
// and closing it.
#include "MainWindow/DEZMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/CustomDialog.h"
#include "App/DEZFingerWidgets.h"
#include "App/ExaminationController.h"
#include "App/Logger.h"
#include "App/VeridanCopyWidget.h"
#include "App/VeridanCustom.h"
#include "App/VeridanMessageBox.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DEZSettings.h"
#include "Capillaroscopy/Database/DatabaseNamePrompt.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Gallery/PicturesWidget.h"
#include "Gallery/ReportAttributes.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/VeridanDockWidget.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QActionGroup>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QString defaultDatabaseName = QStringLiteral("VeridanData");
const QString currentDatabaseKey = QStringLiteral("CapillaroscopyDatabases/currentDatabase");
// The folder in use now. The folder of one database lies under databaseFoldersKey with the name
// added, so that of VeridanData is at CapillaroscopyDatabases/databaseDir/VeridanData.
const QString databaseFolderKey = QStringLiteral("Capillaroscopy/databaseDir");
const QString databaseFoldersKey = QStringLiteral("CapillaroscopyDatabases/databaseDir");
const QString databaseCountKey = QStringLiteral("CapillaroscopyDatabases/DatabaseCount");
const char contrastIcon[] = ":/Tessal/images/transparent icons/Image-adjustmentW.png";
// Position of the 200X entry among the magnification actions, as magnificationAction() counts
// them.
constexpr int predefined200x = 2;
constexpr int lastPresetAction = 10;
constexpr int examinationWidgetHeight = 99;
constexpr int folderAttempts = 3;

// Each call opens a store that the caller owns. Several methods below hold it in an inner block,
// so it is closed before a dialog appears or another method opens its own.
std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

void trace(const char *where, const QString &text = QString())
{
    if (text.isEmpty())
        qDebug() << where;
    else
        qDebug() << where << text;
}

// The folders the program stores end with "/", so a database path is folder + name.
QString withSeparator(const QString &folder)
{
    // An empty folder stays empty, because a lone "/" would name the root folder. "D:/data"
    // becomes "D:/data/", and a text that already ends with "/" is returned unchanged.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool isWritableFolder(const QString &folder)
{
    // A folder that does not exist fails isDir(), so it is treated like one without write access.
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// Presets 1 to 10 are offered in a case, "Uncalibrated" (0) outside one.
void showPresetMagnifications(QActionGroup *group, bool inCase)
{
    if (!group)
        return;
    const QList<QAction *> actions = group->actions();
    // With 14 actions, those at 0 to 10 are switched and those at 11 to 13 keep their visibility.
    // A group with fewer actions ends the loop early.
    for (int i = 0; i < actions.size() && i <= lastPresetAction; ++i)
        actions.at(i)->setVisible(inCase ? i != 0 : i == 0);
}

} // namespace

DEZMainWindow::DEZMainWindow(QWidget *parent)
    : VeridanMainWindow(parent)
{
    connect(ui->actionClose_Case, &QAction::triggered, this, &DEZMainWindow::closeCapiDatabase);
    // The Database menu's entries start the module when it is not running. These run after
    // the shell's own connections, whose slots do nothing until the module runs. Made once
    // for the window, so a rebuilt controller never gets a second Database Manager.
    connect(ui->actionDatabase_Manager, &QAction::triggered, this, &DEZMainWindow::openDatabaseManager);
    connect(ui->actionNewCase, &QAction::triggered, this, &DEZMainWindow::addCaseForDatabase);
    // Only a missing module is handled here; with the module running this connection does nothing
    // and the click is left to the shell's own.
    connect(ui->actionCaseManager, &QAction::triggered, this, [this] {
        if (!capiModule || !caseManager)
            initCapilaryModule();
    });
    copyWidget = std::make_unique<VeridanCopyWidget>();
    connect(copyWidget.get(), &VeridanCopyWidget::backupAllDatabases, this, &DEZMainWindow::updateAllDatabases);
    // A copy that finishes and a panel that is closed both settle the offered copy, so the offer
    // does not stay open when the user just closes the panel.
    connect(copyWidget.get(), &VeridanCopyWidget::copyIsFinished, this, [this] { settleOfferedCopy(); });
    connect(copyWidget.get(), &VeridanCopyWidget::copyIsClosed, this, [this] { settleOfferedCopy(); });
    // The casts give the braced list one element type, which the loop needs. The six buttons share
    // one slot, buttonCountFunc().
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->NormalButton),
                                    static_cast<QAbstractButton *>(ui->TortuousButton),
                                    static_cast<QAbstractButton *>(ui->EnlargedButton),
                                    static_cast<QAbstractButton *>(ui->GiantButton_2),
                                    static_cast<QAbstractButton *>(ui->HemorrhageButton),
                                    static_cast<QAbstractButton *>(ui->AvascularButton)})
        connect(button, &QAbstractButton::toggled, this, &DEZMainWindow::buttonCountFunc);
}

DEZMainWindow::~DEZMainWindow()
{
    // The controller's page and notes panel sit in the window's stack and dock: they go
    // before the window's children, the Patient Manager before its database.
    dropExaminationModule();
    // The resets spell the order out, since members left to themselves are destroyed in reverse
    // order of their declaration.
    caseManager.reset();
    capiDatabase.reset();
    copyWidget.reset();
    qDebug() << "DEZMainWindow::~DEZMainWindow" << "capillaroscopy mainwindow destructor called!";
}

void DEZMainWindow::setCurrentModule(const QString &module)
{
    trace("DEZMainWindow::setCurrentModule", module);
    // The name is also the settings group that writeDefaultTitles() fills and the key by which the
    // camera's module settings are applied, so it has to be set before either is used.
    currentModule = module;
}

void DEZMainWindow::veridanHelpClicked()
{
    // Both tests are needed: after a change of settings the controller can still exist while
    // currentModule already names another module, and the shell's help is then the right one.
    if (capiModule && currentModule == QLatin1String("Capillaroscopy")) {
        trace("DEZMainWindow::veridanHelpClicked", currentModule);
        capiModule->showHelp();
        return;
    }
    VeridanMainWindow::veridanHelpClicked();
}

void DEZMainWindow::disableDEZ()
{
    ui->actionCapillary->setEnabled(false);
}

// ---- Starting the module ---------------------------------------------------------------

void DEZMainWindow::initCapilaryModule()
{
    trace("DEZMainWindow::initCapilaryModule");
    // A deferred start, such as the timer set in changeCapillaryDatabase(), must not build
    // anything once the window is being destroyed.
    if (destroying)
        return;
    if (capiCaseOpen) {
        // The module runs with a case: the examination layout comes back, nothing is rebuilt.
        showModuleToolButtons();
        if (caseManager)
            caseManager->open();
        return;
    }
    // Has to come before initializeCapillary(): that stores a default name through
    // getCurrentDatabase(), and with a name stored the question is not asked any more.
    if (!capiModule)
        askFirstDatabase();
    initializeCapillary();
    ui->capwidget->show();
    // A scene that still measures in pixels has no calibration yet, so the 200X entry is checked
    // and applied. A scene with another unit keeps its own.
    if (sceneData.unit == QLatin1String("pixels")) {
        if (QAction *action = magnificationAction(predefined200x)) {
            action->setChecked(true);
            setCalibration(action);
            checkLensMagnification();
        }
    }
    addContrastWidget(false);
    // With the backup reminder on screen the Patient Manager waits until the user opens it.
    if (caseManager && !copyWidget->isVisible())
        caseManager->show();
}

// A first start of the module, with no database known yet, asks for the name of the first
// one; without an answer the module goes on with "VeridanData".
void DEZMainWindow::askFirstDatabase()
{
    {
        auto store = mainStore();
        // Either key is enough to show that a database is known, and the user is then not asked.
        if (store->contains(currentDatabaseKey) || store->contains(databaseCountKey))
            return;
    }
    bool accepted = false;
    const QString name = DatabaseNamePrompt::ask(&accepted).trimmed();
    if (!accepted || name.isEmpty())
        return;
    // A name the database does not accept is explained but not asked for again; nothing is stored,
    // and the start goes on with the default name.
    const QString problem = DEZDatabase::databaseNameProblem(name);
    if (!problem.isEmpty()) {
        QMessageBox::information(this, tr("Database Error!"), problem);
        return;
    }
    auto store = mainStore();
    // The four values belong together: the current name, a count of 1, the list entry at index 0,
    // and the database's own folder, which is taken from the folder in use.
    store->setValue(currentDatabaseKey, name);
    store->setValue(databaseCountKey, 1);
    store->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/0"), name);
    store->setValue(databaseFoldersKey + QLatin1Char('/') + name, store->value(databaseFolderKey));
}

void DEZMainWindow::callCapiInititialisation()
{
    initCapilaryModule();
}

void DEZMainWindow::initializeCapillary()
{
    // While a case is open nothing is rebuilt, so code that wants a new build has to close the
    // case first.
    if (capiCaseOpen)
        return;
    // Comes first because it may store the default name, which checkDatabaseFolder() then reads
    // back from the store for its message.
    const QString name = getCurrentDatabase();
    checkDatabaseFolder(name);

    trace("DEZMainWindow::initializeCapillary", QStringLiteral("MODULE NOT ACTIVE"));
    ui->actionCreate_Report->setVisible(false);
    // Set ahead of writeDefaultTitles() and updateVideoForModule(), which both work with the
    // current module's name.
    setCurrentModule(QStringLiteral("Capillaroscopy"));
    ui->actionNewCase->setText(tr("New Patient  "));
    ui->actionCaseManager->setText(tr("Patient Manager"));
    migrateOverlayColour();
    ui->actionClose_Case->setVisible(false);
    writeDefaultTitles();
    // A choice of magnification other than "Uncalibrated" is kept; only the uncalibrated state is
    // replaced by 200X.
    if (QAction *uncalibrated = magnificationAction(0); uncalibrated && uncalibrated->isChecked())
        selectPredefined200x();
    trace("Updating contrast amd Flip");
    updateVideoForModule();

    buildPatientManager();
    disableDEZ();
    dropExaminationModule();
    // Needs the Patient Manager built above: the controller receives the new database and its
    // databaseNames signal is connected to the new caseManager.
    buildExaminationModule();

    loadCountingCategories();
    disconnectLineAction();
    distanceTool = 3;
    updateMeasurementToolButton();

    buildCapillaroscopyPreferences();
    showModuleToolButtons();
    caseManager->hideDatabase(false);

    // Read again after the build, because an empty folder setting may have been filled by the
    // database in the meantime.
    databaseDirectory = withSeparator(mainStore()->value(databaseFolderKey).toString());
    ui->databasemanager->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/database-management.png")));
    ui->patientmanager->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/database-white.png")));
    // For the folder "D:/data/" and the name VeridanData the path is "D:/data/VeridanData.dbb2".
    backupDatabase(QDir(databaseDirectory).filePath(name + QStringLiteral(".dbb2")), true);
}

// Up to three attempts to reach a writable database folder; the third cancel takes the
// Documents folder. An empty setting is left to the database, which makes its default folder.
void DEZMainWindow::checkDatabaseFolder(const QString &name)
{
    // Each pass reads the store again, so a folder chosen in one pass is tested in the next like
    // the original one. A cancel in pass 0 or 1 brings the message back; a cancel in pass 2 stores
    // the Documents folder.
    for (int attempt = 0; attempt < folderAttempts; ++attempt) {
        QString current;
        {
            auto store = mainStore();
            databaseDirectory = store->value(databaseFolderKey).toString();
            current = store->value(currentDatabaseKey).toString();
        }
        // An empty folder also ends the check, so the user is asked only about a folder that is
        // set and cannot be written.
        if (databaseDirectory.isEmpty() || isWritableFolder(databaseDirectory))
            return;
        QMessageBox::information(this, tr("Database Error!"),
                                 current + tr(" is not writable. Choose a directory to create new database."));
        const QString chosen = chooseWorkFolder(tr("Choose Folder"), databaseDirectory);
        if (!chosen.isEmpty()) {
            storeDatabaseFolder(name, chosen);
            continue;
        }
        if (attempt == folderAttempts - 1) {
            storeDatabaseFolder(name, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            QMessageBox::information(this, tr("Database Error!"),
                                     name + tr(" is not writable! Automatically selected a writable path. New "
                                               "database will be created in the auto selected path if the "
                                               "database is not available with the path."));
        }
    }
}

void DEZMainWindow::storeDatabaseFolder(const QString &name, const QString &folder)
{
    auto store = mainStore();
    const QString stored = withSeparator(folder);
    const QString perDatabaseKey = databaseFoldersKey + QLatin1Char('/') + name;
    // databaseDirectory still holds the former folder here and must not be updated earlier. If the
    // database's own entry equals it, both move to the new folder; an entry that names a different
    // place is left alone.
    if (store->value(perDatabaseKey).toString() == databaseDirectory)
        store->setValue(perDatabaseKey, stored);
    store->setValue(databaseFolderKey, stored);
    databaseDirectory = stored;
}

void DEZMainWindow::migrateOverlayColour()
{
    auto store = mainStore();
    const QString key = QStringLiteral("Font&Color/Color of Overlay Patterns");
    // Only this exact opaque colour is replaced. A missing setting or another colour is kept, and
    // a second run finds the new value and returns.
    if (!store->contains(key) || store->value(key).value<QColor>() != QColor(0, 178, 255, 255))
        return;
    overlayColor = QColor(0, 106, 153, 255);
    store->setValue(key, overlayColor);
}

void DEZMainWindow::writeDefaultTitles()
{
    auto store = mainStore();
    // Numbers the texts from 0 below the group that is open at the time of the call: the prefix
    // "case/" with four texts fills case/0 to case/3 of the current module.
    const auto writeList = [&store](const QString &prefix, const QStringList &texts) {
        for (int i = 0; i < texts.size(); ++i)
            store->setValue(prefix + QString::number(i), texts.at(i));
    };
    store->beginGroup(currentModule);
    trace("check default categories");
    const QString first = QStringLiteral("Category/0");
    // Entry 0 stands for the whole list. When it is missing or still holds the placeholder
    // "Category", all six titles are written; otherwise the stored ones are kept.
    if (!store->contains(first) || store->value(first).toString() == tr("Category")) {
        trace("check default capillaries");
        writeList(QStringLiteral("Category/"), {QStringLiteral("Capillary"), QStringLiteral("Giant Capillary"),
                                                QStringLiteral("Enlarged Loop"), QStringLiteral("Hemorrhage"),
                                                QStringLiteral("Ramification"), QStringLiteral("Disorganisation")});
    }
    if (!store->contains(QStringLiteral("case/0"))) {
        trace("set default case text");
        writeList(QStringLiteral("case/"), {QStringLiteral("Name"), QStringLiteral("Surname"),
                                            QStringLiteral("ID Number"), QStringLiteral("Date of Birth")});
    }
    // The group is closed because the date setting lies outside the module's group; it is opened
    // again below for the notes.
    store->endGroup();
    if (!store->contains(QStringLiteral("date/Select date")))
        store->setValue(QStringLiteral("date/Select date"), 0);
    store->beginGroup(currentModule);
    // As with the case titles, a stored entry 0 protects the whole list from being overwritten.
    if (!store->contains(QStringLiteral("notes/0"))) {
        trace("check default capillaries");
        writeList(QStringLiteral("notes/"),
                  {QStringLiteral("Anamnesis"), QStringLiteral("Status"), QStringLiteral("Actions")});
    }
    store->endGroup();
}

void DEZMainWindow::selectPredefined200x()
{
    QAction *action = magnificationAction(predefined200x);
    // The menu may lack this entry, and then neither the calibration nor the button's text
    // changes.
    if (!action)
        return;
    setCalibration(action);
    action->setChecked(true);
    ui->PredefinedButton->setText(QStringLiteral("200X"));
    ui->PredefinedButton->setToolTip(QStringLiteral("200X"));
}

// The module's stored contrast and flips apply to the running camera.
void DEZMainWindow::updateVideoForModule()
{
    // Without a running camera there is nothing to update.
    if (!captureController)
        return;
    captureController->updateDeviceSettings(currentModule);
    captureController->updateFlip(currentModule);
}

void DEZMainWindow::buildPatientManager()
{
    // The Patient Manager works on a plain pointer to the database, so it is deleted before the
    // database and made after it.
    caseManager.reset();
    capiDatabase.reset();
    trace("Starting DEZ");
    capiDatabase = std::make_unique<DEZDatabase>();
    // It gets no parent, which leaves caseManager as its only owner.
    caseManager = std::make_unique<DEZCaseGUI>(nullptr, capiDatabase.get());
    // The connections vanish with the old Patient Manager, so they are made again for each new
    // one.
    connect(caseManager.get(), &DEZCaseGUI::mainOpenCase, this, &DEZMainWindow::openCapiModule);
    connect(caseManager.get(), &DEZCaseGUI::deleteACase, this, &DEZMainWindow::deleteACase);
    connect(caseManager.get(), &DEZCaseGUI::capishow, this, &DEZMainWindow::caseManagerFunc);
    connect(caseManager.get(), &DEZCaseGUI::changeDatabase, this, &DEZMainWindow::changeCapillaryDatabase);
}

void DEZMainWindow::dropExaminationModule()
{
    // Returns at once when there is no controller, so the destructor and the closing and
    // rebuilding paths can call it without a test of their own.
    if (!capiModule)
        return;
    capiModule->moduleClosing();
    // Page 0 is brought to the front first, so neither of the two pages is the current one when it
    // is removed.
    ui->stackedWidget->setCurrentIndex(0);
    // The gallery page is the controller's: it leaves the stack before the controller goes.
    ui->stackedWidget->removeWidget(capiModule->galleryWidget());
    // removeWidget() takes a page out of the stack without deleting it; the deletion is left to
    // the reset of capiModule below.
    ui->stackedWidget->removeWidget(capiModule.get());
    // Both pointers merely refer to the controller and are cleared before it is deleted. The
    // comparison leaves a pointer alone that refers to something else.
    if (capiController == capiModule.get())
        capiController = nullptr;
    if (examinationPanel == capiModule.get())
        examinationPanel = nullptr;
    capiModule.reset();
}

// Every build, the first and a rebuild, gets all connections: a rebuilt controller keeps the
// Database Manager menu and the grid export working.
void DEZMainWindow::buildExaminationModule()
{
    capiModule = std::make_unique<DEZManipulator>(nullptr, capiDatabase.get(),
                                                  DEZController::createTempfolderPath(QStringLiteral("Capillaroscopy")));
    capiController = capiModule.get();
    ui->stackedWidget->setCurrentIndex(0);
    // addWidget() makes the stack the parent of the page, although capiModule owns it. That is why
    // dropExaminationModule() has to remove the page before the controller is deleted.
    ui->stackedWidget->addWidget(capiModule.get());
    ui->stackedWidget->addWidget(capiModule->galleryWidget());

    DEZManipulator *module = capiModule.get();
    // These connections last as long as the controller. Those that belong to an open case are made
    // in connectCaseSignals() and cut again when the case closes.
    connect(module, &DEZController::clickFinger, this, &DEZMainWindow::changeFinger);
    connect(module, &DEZController::showGallery, this, &DEZMainWindow::showGallery);
    // Once per controller: each Page Up or Page Down moves the finger panel once.
    connect(module, &DEZController::getFingermoved, this, &DEZMainWindow::moveCapiFinger, Qt::UniqueConnection);
    connect(module, &DEZController::openImage, this, &DEZMainWindow::changeDEZScene);
    connect(module, &DEZController::loadMeasurement, this, &DEZMainWindow::putMeasurementInTable);
    connect(module, &DEZController::imageSelected, this, &DEZMainWindow::changeImage);
    connect(module, &DEZController::videoDoubleClicked, this, &DEZMainWindow::changeVideo);
    connect(module, &DEZManipulator::databaseNames, caseManager.get(), &DEZCaseGUI::updateDatabaseNames);
    connect(module, &DEZController::saveAsImageClicked, this, &DEZMainWindow::saveAsImageClicked);
    connect(module, &DEZController::saveAudioAs, this, &DEZMainWindow::saveAudioAs);
    connect(module, &DEZController::saveVideoAs, this, &DEZMainWindow::saveVideoAs);
    connect(module, &DEZController::setLoading, this, &DEZMainWindow::setLoading);
    connect(module, &DEZController::addGridToExportImages, this, &DEZMainWindow::addGridToImages);
}

void DEZMainWindow::buildCapillaroscopyPreferences()
{
    // The font dialog stays; a deferred build must not later put the general dialog back.
    ensurePreferenceDialogs();
    // The window is the old dialog's only owner: its deletion cannot fail here.
    preferencesDialog.reset();
    auto dialog = std::make_unique<DEZSettings>();
    connectPreferencesDialog(dialog.get());
    // The slot may give this dialog up while its signal is still being handled, which is why
    // applyCapillaroscopySettings() deletes it later and not at once.
    connect(dialog.get(), &DEZSettings::applyCapillaroscopySettings, this,
            &DEZMainWindow::applyCapillaroscopySettings);
    dialog->updateCategories(currentModule);
    preferencesDialog = std::move(dialog);
}

void DEZMainWindow::showModuleToolButtons()
{
    // Runs when the module starts, when a case closes, and when a start is asked for with a case
    // open, so the two buttons are put back into their grid cells each time.
    ui->frame_2->show();
    sideMenu->hide();
    ui->gridLayout_3->addWidget(ui->PreferencesButton, 1, 2);
    ui->gridLayout_3->addWidget(ui->ContrastButton, 0, 0);
    ui->ContrastButton->setIcon(QIcon(QLatin1String(contrastIcon)));
}

// ---- A patient case ----------------------------------------------------------------------

void DEZMainWindow::openCapiModule(int caseId)
{
    trace("DEZMainWindow::openCapiModule", QString::number(caseId));
    if (!capiModule)
        return;
    // The former case is closed completely first, so its connections and layout are undone before
    // those of the new case are made.
    if (capiCaseOpen)
        closeCapiDatabase();
    // Set before the layout and the case are built; recordingDone() and stripFileFolder() go by
    // this flag and would otherwise still act as if no case were open.
    capiCaseOpen = true;
    measurementTableClicked(false);
    showExaminationLayout(caseId);

    ui->widget->setFixedHeight(examinationWidgetHeight);
    ui->capwidget->hide();
    if (notesDock)
        notesDock->setWidget(capiModule->notesWidget());
    // Made before openCase(), so a signal sent while the case loads already finds its slot.
    connectCaseSignals();

    capiModule->openCase(caseId);
    // Lets pending layout and paint events through. User input is handled here as well, so other
    // slots of the window can run before this method has ended.
    QApplication::processEvents();
    capiModule->show();
    QApplication::processEvents();

    disableFingerFlags(QStringLiteral("R5"));
    ui->actionClose_Case->setVisible(true);
    ui->frame_2->show();
    captureBox->recordAudioButton->hide();
    sideMenu->hide();
    showPresetMagnifications(magnification_group, true);
    if (viewMode != 0)
        playPauseVideoSwitch();
    QApplication::processEvents();
    repaint();
}

// Made when a case opens and undone when it closes, so each runs once per press.
void DEZMainWindow::connectCaseSignals()
{
    DEZManipulator *module = capiModule.get();
    // With this flag Qt refuses a second identical connection, so a repeated call does not double
    // the slots. It works for member functions but not for lambdas, so the slots here have to stay
    // member functions.
    const auto unique = Qt::UniqueConnection;
    connect(module, &DEZController::databasepressed, this, &DEZMainWindow::caseManagerFunc, unique);
    connect(module, &DEZController::compareImages, this, &DEZMainWindow::openCompareWindow, unique);
    connect(module, &DEZController::databasepluspressed, this, &DEZMainWindow::newCaseClicked, unique);
    connect(module, &DEZController::databaseupdatepressed, this, &DEZMainWindow::updateDatabase, unique);
    // The finger box may be missing; its flag connections are then left out and the remaining
    // signals still work.
    if (fingerBox) {
        connect(fingerBox, &DEZFingerWidgets::flagHovered, this, &DEZMainWindow::flagHovered, unique);
        connect(module, &DEZController::getFingerFlags, fingerBox, &DEZFingerWidgets::changeFingerFlags, unique);
        connect(module, &DEZController::getFingerFollowFlags, fingerBox, &DEZFingerWidgets::changeFingerFollowFlags,
                unique);
    }
    connect(module, &DEZController::dateandtimewidgetclicked, this, &DEZMainWindow::selectfinger, unique);
    connect(module, &DEZController::notesButtonPressed, this, &DEZMainWindow::notesButtonClicked, unique);
}

void DEZMainWindow::disconnectCaseSignals()
{
    if (DEZManipulator *module = capiModule.get()) {
        disconnect(module, &DEZController::databasepressed, this, nullptr);
        disconnect(module, &DEZController::databasepluspressed, this, nullptr);
        disconnect(module, &DEZController::databaseupdatepressed, this, nullptr);
        // A null receiver cuts the signal from whatever it is connected to. The flag signals below
        // need this, because they go to the finger box and not to the window; where the window is
        // named, connections to other objects stay.
        disconnect(module, &DEZController::compareImages, nullptr, nullptr);
        disconnect(module, &DEZController::dateandtimewidgetclicked, this, nullptr);
        disconnect(module, &DEZController::notesButtonPressed, this, nullptr);
        disconnect(module, &DEZController::getFingerFlags, nullptr, nullptr);
        disconnect(module, &DEZController::getFingerFollowFlags, nullptr, nullptr);
        disconnect(module, &DEZController::positionChosen, nullptr, nullptr);
    }
    if (!fingerBox)
        return;
    disconnect(fingerBox, &DEZFingerWidgets::flagHovered, this, nullptr);
    // connectCaseSignals() does not make the button connections below, but they are cut with the
    // case too, so a press after it has closed no longer reaches the window.
    disconnect(fingerBox, &DEZFingerWidgets::signalNailbuttonClicked, nullptr, nullptr);
    disconnect(fingerBox, &DEZFingerWidgets::signalFingerClicked, nullptr, nullptr);
    disconnect(fingerBox->playPauseButton, &QToolButton::clicked, this, nullptr);
    disconnect(fingerBox->saveImageButton, &QToolButton::clicked, this, nullptr);
    disconnect(fingerBox->captureImageButton, &QToolButton::clicked, this, nullptr);
    for (const DEZFingerWidgets::Finger &finger : fingerBox->fingers)
        disconnect(finger.followUpFlag, &QPushButton::clicked, this, nullptr);
}

void DEZMainWindow::closeCapiDatabase()
{
    trace("DEZMainWindow::closeCapiDatabase");
    // The controller closes its case while the flag is still set. Without an open case this step
    // is skipped, and the rest still brings the inspection layout back.
    if (capiCaseOpen && capiModule)
        capiModule->closeCase();
    capiCaseOpen = false;
    examinationLayoutShown = false;
    showInspectionLayout();
    ui->actionTable->setChecked(false);
    // The notes signal is sent only if the panel was really visible, so a panel that is already
    // hidden causes no second notice.
    if (notesDock && notesDock->isVisible()) {
        notesDock->hide();
        if (capiModule)
            emit capiModule->notesbuttontoggled(false);
    }
    ui->stackedWidget->setCurrentIndex(0);
    repaint();
    // The database stays current: the Patient Manager, the Database Manager and the next
    // start go on with it.
    disconnectCaseSignals();
    showPresetMagnifications(magnification_group, false);
    showModuleToolButtons();
}

QString DEZMainWindow::getCurrentDatabase()
{
    trace("DEZMainWindow::getCurrentDatabase");
    auto store = mainStore();
    if (store->contains(currentDatabaseKey)) {
        const QString current = store->value(currentDatabaseKey).toString();
        if (!current.isEmpty() && current != QLatin1String("0"))
            return current;
        const QString perDatabaseKey = databaseFoldersKey + QLatin1Char('/') + current;
        if (store->contains(databaseFoldersKey) && store->contains(perDatabaseKey)) {
            store->setValue(databaseFolderKey, store->value(perDatabaseKey));
            return current;
        }
    }
    // Reached when no usable name is stored. The default is written as well as returned, so a call
    // can change the store and the next one finds a name.
    store->setValue(currentDatabaseKey, defaultDatabaseName);
    return defaultDatabaseName;
}

// ---- Closing and rebuilding --------------------------------------------------------------

void DEZMainWindow::moduleClosed()
{
    trace("DEZMainWindow::moduleClosed");
    saveMagSettings();
    // The controller, the Patient Manager and the database go in this order, because the first two
    // work on the database.
    dropExaminationModule();
    caseManager.reset();
    capiDatabase.reset();
    setCurrentModule(QStringLiteral("SemiCapillaroscopy"));
    if (pictureStrip)
        pictureStrip->show();
}

void DEZMainWindow::changeCapillaryDatabase(const QString &)
{
    trace("DEZMainWindow::changeCapillaryDatabase");
    // The Patient Manager is the sender of this signal, so it is hidden and not deleted here. The
    // name it sends is not used: the new build reads the current database from the store.
    if (caseManager)
        caseManager->hide();
    dropExaminationModule();
    // After the Patient Manager's signal has returned; the Patient Manager is rebuilt too.
    QTimer::singleShot(10, this, &DEZMainWindow::callCapiInititialisation);
}

void DEZMainWindow::applyCapillaroscopySettings(const QList<bool> &changed)
{
    trace("DEZMainWindow::applyCapillaroscopySettings");
    // Entry 0 asks for a rebuild and entry 2 for the restart notice. value() gives false for a
    // position the list does not have, so a short list is accepted.
    if (changed.value(0)) {
        // The case has to be closed first, because initializeCapillary() does nothing while one is
        // open.
        if (capiCaseOpen)
            closeCapiDatabase();
        if (pictureStrip)
            ui->verticalLayout_4->addWidget(pictureStrip);
        setSourcePath(sourceFolder);
        setCurrentModule(QStringLiteral("SemiCapillaroscopy"));
        onlyShowCalibrations(QList<int>());
        updateVideoForModule();
        // The dialog that sent this is still on the stack: it goes after the event.
        VeridanSettings *dialog = preferencesDialog.release();
        // The rebuild waits for destroyed(), so it starts only when the old dialog is gone.
        // release() has already emptied preferencesDialog, and the build then puts a new dialog
        // there.
        connect(dialog, &QObject::destroyed, this, &DEZMainWindow::reinitialiseSettings);
        dialog->deleteLater();
        return;
    }
    if (changed.value(2)) {
        VeridanMessageBox box;
        box.setTitleAndText(QStringLiteral("VERIDAN"), tr("Restart the software to apply all the settings!"));
        box.exec();
    }
}

void DEZMainWindow::reinitialiseSettings()
{
    trace("DEZMainWindow::reinitialiseSettings");
    // destroyed() can also arrive while the window itself is being destroyed, and no module may be
    // built then.
    if (destroying)
        return;
    refreshCapilaryModule();
}

// One build over the current database; the patient chosen in the old Patient Manager is
// opened again in the new one.
void DEZMainWindow::refreshCapilaryModule()
{
    trace("DEZMainWindow::refreshCapilaryModule");
    // The value -1 stands for no patient and makes the search below end before its first row.
    selectedPatientCase = -1;
    if (caseManager && caseManager->validSelection()) {
        const QModelIndex index = caseManager->currentPatientCase();
        // The number in column 0 is kept and not the index, because the index belongs to a model
        // that the rebuild replaces.
        selectedPatientCase = index.sibling(index.row(), 0).data().toInt();
    }
    getCurrentDatabase();
    initializeCapillary();
    trace("REFRESHING DEZ MODULE");
    const QSqlQueryModel *patients = capiDatabase ? capiDatabase->currentPatientModel() : nullptr;
    // The patient is looked up by number and not by row: number 42 may have been in row 3 and be
    // in row 5 now. If it is not found, no case is opened.
    for (int row = 0; selectedPatientCase >= 0 && patients && row < patients->rowCount(); ++row) {
        const QModelIndex index = patients->index(row, 0);
        if (index.data().toInt() == selectedPatientCase) {
            caseManager->openCase(index);
            break;
        }
    }
    repaint();
}

// Stand-ins of the layer's other operations, filled by their own work.
void DEZMainWindow::checkDatabase() {}
void DEZMainWindow::renameFileDatabase(const QString &, const QString &) {}

bool DEZMainWindow::ensureModuleStarted()
{
    if (!capiModule || !caseManager)
        initCapilaryModule();
    // The start can return without building anything, for instance while the window is being
    // destroyed, so the result is tested and not assumed.
    return capiModule && caseManager;
}

// The Database menu's "New Patient" when the module is not running: it starts, then the
// new patient is asked for (newCaseClicked has done nothing without the module).
void DEZMainWindow::addCaseForDatabase()
{
    trace("DEZMainWindow::addCaseForDatabase");
    // With the module running, the shell's own connection has already handled the click; going on
    // would ask for the new patient twice.
    if (capiModule && caseManager)
        return;
    if (ensureModuleStarted())
        newCaseClicked();
}

// The Database menu's "Database Manager": the module starts first when it is not running.
void DEZMainWindow::openDatabaseManager()
{
    trace("DEZMainWindow::openDatabaseManager");
    // Noted before the start, because afterwards a module that was already running cannot be told
    // from a new one. A Patient Manager the user had open stays visible.
    const bool started = capiModule && caseManager;
    if (!ensureModuleStarted())
        return;
    // The Patient Manager a start shows would hold the Database Manager's input.
    if (!started)
        caseManager->hide();
    emit capiModule->databaseManagerClicked();
}

QString DEZMainWindow::liveMeasurementsFolder() const
{
    // An empty result tells the caller that there is no database folder to use, either because the
    // module is not running or because no folder is known.
    if (!capiModule || databaseDirectory.isEmpty())
        return QString();
    return databaseDirectory;
}

QWidget *DEZMainWindow::examinationGallery() const
{
    return capiModule ? capiModule->galleryWidget() : nullptr;
}

CameraCaptureBox *DEZMainWindow::examinationCaptureBox() const
{
    return fingerBox;
}

// ---- Saving recordings and sound ---------------------------------------------------------

namespace {

// name in folder, or the first of "name (2).suffix", "name (3).suffix" … that is free:
// a recording never replaces another.
QString freeFileName(const QString &folder, const QString &name)
{
    // If "note.wav" and "note (2).wav" exist, the result is "note (3).wav"; a name without a
    // suffix gets no dot. The folder is joined directly to the name, so it has to end with "/".
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = folder + name;
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = folder + info.completeBaseName() + QStringLiteral(" (%1)").arg(number) + suffix;
    return candidate;
}

const int panTool = 23;

} // namespace

void DEZMainWindow::recordingDone(const QString &tempPath, const QString &fileName)
{
    // Outside a case there is no examination to store the recording in, so it is left where it is.
    if (!capiCaseOpen || !capiController)
        return;
    const QString source = tempPath + QLatin1Char('/') + fileName;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        Logger::getInstance().Log(QStringLiteral("ERROR: Failed to open the file %1.").arg(source),
                                  "DEZMainWindow::recordingDone", __LINE__);
        return;
    }
    const QString keptWhere = tr("The recording stays in %1.").arg(QDir::toNativeSeparators(QFileInfo(source).path()));
    // Tested before the file is read, so a recording above the limit is not loaded into memory.
    // The temporary file is not removed, and the message names its folder.
    if (file.size() > ExaminationController::maxStoredFileBytes) {
        showCaptureMessage(tr("The recording %1 is too large to be stored in the examination.").arg(fileName)
                           + QLatin1Char('\n') + keptWhere);
        return;
    }
    const QByteArray data = file.readAll();
    // readAll() cannot report an error of its own; a read that broke off shows only in the number
    // of bytes.
    if (data.size() != file.size()) {
        Logger::getInstance().Log(QStringLiteral("ERROR: Failed to read the file %1.").arg(source),
                                  "DEZMainWindow::recordingDone", __LINE__);
        showCaptureMessage(tr("The recording %1 could not be read.").arg(fileName) + QLatin1Char('\n') + keptWhere);
        return;
    }
    file.close();
    // The database comes first: if it refuses the recording, nothing is written to the examination
    // folder and the user is told where the file remains.
    if (!writeFileToDatabase(fileName, data)) {
        showCaptureMessage(tr("The recording %1 could not be stored in the examination.").arg(fileName)
                           + QLatin1Char('\n') + keptWhere);
        return;
    }
    // The same bytes in the examination folder: the file there is the whole recording
    // already, before the folder is rebuilt from the database.
    QString error;
    // A failure here is only logged, because the recording is already in the database at this
    // point.
    if (!SafeFileWriter::writeFile(capiController->examinationFolder() + fileName, data, &error))
        Logger::getInstance().Log(QStringLiteral("The recording %1 is stored, but not written to the examination folder: %2")
                                      .arg(fileName, error),
                                  "DEZMainWindow::recordingDone", __LINE__);
}

void DEZMainWindow::saveAudio(const QString &fileName, const QByteArray &data)
{
    // The recording exists only in memory: when it cannot be written, the user picks another place.
    const QString name = QFileInfo(fileName).fileName();
    // Only this first target gets a free name; a file chosen by the user afterwards is taken as it
    // is.
    QString target = freeFileName(workFolder(), name);
    QString error;
    // Repeats until a write succeeds or the choice comes back empty. In the second case the loop
    // ends without a file, and the sound is not kept.
    while (!SafeFileWriter::writeFile(target, data, &error)) {
        Logger::getInstance().Log(QStringLiteral("failed to write %1: %2").arg(target, error),
                                  "DEZMainWindow::saveAudio", __LINE__);
        showCaptureMessage(tr("The sound recording could not be saved as %1.").arg(QDir::toNativeSeparators(target))
                           + QLatin1Char('\n') + error + QLatin1Char('\n') + tr("Choose another place for it."));
        target = chooseSoundFile(name);
        if (target.isEmpty())
            break;
    }
    if (pictureStrip)
        pictureStrip->getThumbnails(workFolder());
}

QString DEZMainWindow::chooseSoundFile(const QString &name)
{
    // Proposes the same file name in the home folder, not in the work folder where the first
    // attempt was made. An empty answer ends the loop in saveAudio().
    return CustomDialog::getFileName(this, tr("Save Sound As"), QDir::homePath() + QLatin1Char('/') + name,
                                     tr("Sound (*.wav)"), false);
}

// The database's "Videos" folder (the database folder when it has none), ending with "/";
// empty while no capillaroscopy database is current.
QString DEZMainWindow::databaseVideosFolder() const
{
    const QString group = capiController ? capiController->databaseSettingsGroup() : QString();
    if (group.isEmpty())
        return QString();
    const QString databaseDir = readSettingValue(group, QStringLiteral("databaseDir"));
    if (databaseDir.isEmpty())
        return QString();
    const QDir database(databaseDir);
    const QString videos = database.filePath(QStringLiteral("Videos"));
    // For the database folder "D:/data" this gives "D:/data/Videos/" when that folder exists and
    // "D:/data/" when it does not. A plain file named Videos does not count as a folder.
    return (QFileInfo(videos).isDir() ? videos : database.path()) + QLatin1Char('/');
}

QString DEZMainWindow::stripFileFolder() const
{
    // The callers join the file name directly to the result, so both folders have to end with "/".
    if (capiCaseOpen && capiController)
        return capiController->examinationFolder();
    return workFolder();
}

void DEZMainWindow::reapplyMouseMode()
{
    // Sets the mouse mode again from the active tool: tool 23 gets the pan mode, and any other
    // tool gets the select mode.
    if (sceneData.activeTool == panTool)
        mousePanCursor();
    else
        mouseSelectCursor();
}

VeridanCopyWidget &DEZMainWindow::copyPanel()
{
    // Made at the first use and kept for later copies. It is separate from copyWidget, whose end
    // signals settle the offered copy, so saving a single file does not set that off.
    if (!fileCopyPanel)
        fileCopyPanel = std::make_unique<VeridanCopyWidget>();
    return *fileCopyPanel;
}

void DEZMainWindow::saveVideoAs(const QString &iconName)
{
    reapplyMouseMode();
    QString folder = stripFileFolder();
    // An "avi" file is taken from the database's video folder when there is one. Other files, and
    // "avi" files without a current database, come from the folder the strip shows.
    if (QFileInfo(folder + iconName).completeSuffix() == QLatin1String("avi")) {
        const QString videos = databaseVideosFolder();
        if (!videos.isEmpty())
            folder = videos;
    }
    copyPanel().copyVideo(folder + iconName);
}

void DEZMainWindow::saveAudioAs(const QString &iconName)
{
    reapplyMouseMode();
    // Sound is taken from the strip's folder in each case; the database's video folder plays no
    // part here.
    copyPanel().show(stripFileFolder() + iconName);
}
