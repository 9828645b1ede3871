/*
 * Runs the notes panel of an examination and keeps its templates and report switches in the
 * settings store. User input in a text field or the name line reaches notetextChanged, which
 * starts a timer; saveNotes then collects the texts and the signed flag and emits them.
 * Program-made changes go through fillFields, which silences the fields and reports one edit only
 * if asked. Methods that load another examination flush a waiting save first, because saveNotes
 * reads whatever the panel holds when it runs. The signed flag and the read-only reason together
 * decide whether the notes may change.
 */
#include "Capillaroscopy/Examination/DEZNotes.h"

#include "App/CapillaroscopyBox.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/TextEditNotes.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A template is spread over one key per text, all under this group. The name of the template used
// last sits directly in the group, beside the part subgroups, so listing a subgroup does not
// return it.
const QString templateGroupKey = QStringLiteral("Capillaroscopy/NotesTemplate");
const QString currentTemplateKey = QStringLiteral("Capillaroscopy/NotesTemplate/currentTemplate");
// The order matters: openTemplateFunc, setLastUsedTemplate and saveTemplateFunc pair these entries
// with texts by index, 0 for notes up to 3 for actions.
const QStringList templateParts{QStringLiteral("Notes"), QStringLiteral("Anamnesis"), QStringLiteral("Status"),
                                QStringLiteral("Actions")};

// Hands the caller an owned store. QSettings writes unsaved changes when it is destroyed, so a
// temporary from this function is enough for a single setValue.
std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// The part comes before the name: part "Status" and name "Basic" give
// "Capillaroscopy/NotesTemplate/Status/Basic". This lets the constructor find the template names
// by listing one part.
QString templateKey(const QString &part, const QString &name)
{
    return templateGroupKey + QLatin1Char('/') + part + QLatin1Char('/') + name;
}

// Numbers run from 1 to 4 for anamnesis, status, actions and notes, so switchKey(4) is "Enabled
// Notes/Enable_Notes4". This is not the order of templateParts, which begins with the notes.
QString switchKey(int number)
{
    return QStringLiteral("Enabled Notes/Enable_Notes%1").arg(number);
}

QString switchStyle(bool noSpacing)
{
    return QStringLiteral("QCheckBox{background-color:#e7e7e7;%1}"
                          "QCheckBox::indicator:checked{image: url(:/Tessal/images/color icons/checked.png);}"
                          "QCheckBox::indicator:unchecked{image: url(:/Tessal/images/color icons/unchecked.png);}")
        .arg(noSpacing ? QStringLiteral("spacing:0px;") : QString());
}

// Styles the box before exec, which blocks until the user answers. The result is the pressed
// standard button, so callers compare it with QMessageBox::Ok or QMessageBox::Yes.
int showBox(QMessageBox &box, const QIcon &icon)
{
    CapillaroscopyBox::style(box, icon);
    return box.exec();
}

} // namespace

// Widgets created here without a parent get one when they are placed in the layouts below. The
// signal connections come last, so that setting up fields and switches neither starts a save nor
// rewrites the settings.
DEZNotes::DEZNotes(QWidget *parent)
    : QWidget(parent)
    , anamnesisCaption(new QLabel)
    , statusCaption(new QLabel)
    , actionsCaption(new QLabel)
    , anamnesisField(new TextEditNotes)
    , statusField(new TextEditNotes)
    , actionsField(new TextEditNotes)
    , notesField(new TextEditNotes)
    , printedName(new QLineEdit)
    , signButton(new QPushButton(tr("Sign")))
    , headerLabel(new QLabel)
    , menuBar(new QMenuBar)
    , templateGroup(new QActionGroup(this))
    , saveTimer(this)
{
    qDebug() << "DEZNotes::DEZNotes";
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Closing destroys the panel, so it must live on the heap, and a pointer kept elsewhere is
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    setWindowTitle(QStringLiteral("NOTES"));
    panelFont.setFamily(QStringLiteral("Verdana"));
    panelFont.setPixelSize(14);

    const auto store = mainStore();
    anamnesisCaption->setText(store->value(QStringLiteral("Capillaroscopy/notes/0")).toString());
    statusCaption->setText(store->value(QStringLiteral("Capillaroscopy/notes/1")).toString());
    actionsCaption->setText(store->value(QStringLiteral("Capillaroscopy/notes/2")).toString());

    // First start: anamnesis and actions stay out of the report, status and notes go in.
    if (!store->contains(switchKey(1))) {
        // Index 0 belongs to switch 1, hence number - 1 below. The defaults must be stored before
        // createSwitch runs, since it reads the settings and takes a missing value as off.
        const bool defaults[] = {false, true, false, true};
        for (int number = 1; number <= 4; ++number)
            store->setValue(switchKey(number), defaults[number - 1]);
        store->sync();
    }
    anamnesisSwitch = createSwitch(1);
    statusSwitch = createSwitch(2);
    actionsSwitch = createSwitch(3);
    notesSwitch = createSwitch(4);

    for (TextEditNotes *field : {anamnesisField, statusField, actionsField, notesField})
        field->setFont(panelFont);
    notesField->setMinimumHeight(200);
    printedName->setStyleSheet(QStringLiteral("background-color:#fafafa;color:black;"));
    printedName->setMinimumHeight(25);
    printedName->setFont(panelFont);
    headerLabel->setFont(panelFont);

    menuBar->setStyleSheet(QStringLiteral("background-color:#bfbfbf;color:black;"));
    menuBar->setNativeMenuBar(false);
    templatesMenu = menuBar->addMenu(tr("Templates"));
    saveTemplateAction = new QAction(tr("Save Template"), this);
    newTemplateAction = new QAction(tr("New Template"), this);
    deleteTemplateAction = new QAction(tr("Delete template"), this);
    deleteTemplateAction->setEnabled(false);
    openTemplateMenu = new QMenu(tr("Open Template"), this);
    templatesMenu->addAction(newTemplateAction);
    templatesMenu->addMenu(openTemplateMenu);
    templatesMenu->addAction(saveTemplateAction);
    templatesMenu->addAction(deleteTemplateAction);

    // Added before the stored templates, so it stands first in the menu. Untranslated it reads
    // "{empty}"; later code recognises it by its pointer, not by its text.
    emptyTemplateAction = addTemplateEntry(QLatin1Char('{') + tr("empty") + QLatin1Char('}'));
    // saveTemplateFunc writes a key for each part even when the text is empty, so the Notes part
    // alone is enough to list the templates.
    store->beginGroup(templateGroupKey + QStringLiteral("/Notes"));
    const QStringList names = store->childKeys();
    store->endGroup();
    for (const QString &name : names) {
        qDebug() << name;
        addTemplateEntry(name);
    }

    auto *notesLabel = new QLabel(tr("Notes"));
    notesLabel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    auto *printedNameLabel = new QLabel(tr("Printed name of physician"));
    printedNameLabel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    signButton->setMinimumSize(45, 25);
    signButton->setStyleSheet(CapillaroscopyBox::buttonStyle(0));

    auto *box = new QGroupBox;
    box->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;border:none;"));
    box->setFont(panelFont);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(3, 3, 3, 3);
    boxLayout->setAlignment(Qt::AlignTop);
    boxLayout->addWidget(headerLabel);
    boxLayout->addLayout(createRow(anamnesisCaption, anamnesisSwitch));
    boxLayout->addWidget(anamnesisField);
    boxLayout->addLayout(createRow(statusCaption, statusSwitch));
    boxLayout->addWidget(statusField);
    boxLayout->addLayout(createRow(actionsCaption, actionsSwitch));
    boxLayout->addWidget(actionsField);
    boxLayout->addLayout(createRow(notesLabel, notesSwitch));
    boxLayout->addWidget(notesField);
    boxLayout->addWidget(printedNameLabel);
    auto *signRow = new QHBoxLayout;
    signRow->addWidget(printedName);
    signRow->addWidget(signButton);
    boxLayout->addLayout(signRow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(menuBar);
    layout->addWidget(box);

    // The timer repeats until it is stopped, which saveNotes does as its first step after logging.
    saveTimer.setSingleShot(false);
    connect(&saveTimer, &QTimer::timeout, this, &DEZNotes::saveNotes);
    for (TextEditNotes *field : {anamnesisField, statusField, actionsField, notesField})
        connect(field, &QTextEdit::textChanged, this, &DEZNotes::notetextChanged);
    connect(printedName, &QLineEdit::textChanged, this, &DEZNotes::notetextChanged);
    connect(signButton, &QPushButton::released, this, &DEZNotes::signExamination);
    connect(saveTemplateAction, &QAction::triggered, this, &DEZNotes::saveTemplateFunc);
    connect(newTemplateAction, &QAction::triggered, this, &DEZNotes::newTemplateFunc);
    connect(deleteTemplateAction, &QAction::triggered, this, &DEZNotes::deleteTemplateFunc);
    // One connection serves the entries of the open menu, including those added later, because
    // they belong to this group.
    connect(templateGroup, &QActionGroup::triggered, this, &DEZNotes::loadTemplateFunc);
    for (QCheckBox *reportSwitch : {anamnesisSwitch, statusSwitch, actionsSwitch, notesSwitch})
        connect(reportSwitch, &QCheckBox::stateChanged, this, &DEZNotes::addToReport, Qt::DirectConnection);
}

DEZNotes::~DEZNotes()
{
    qDebug() << "DEZNotes::~DEZNotes";
}

// Makes one report switch and sets it from the settings. The constructor connects it only
// afterwards, so setChecked here does not reach addToReport.
QCheckBox *DEZNotes::createSwitch(int number)
{
    auto *reportSwitch = new QCheckBox;
    reportSwitch->setFixedSize(15, 15);
    reportSwitch->setToolTip(tr("Add to the Report"));
    reportSwitch->setStyleSheet(switchStyle(number == 3));
    reportSwitch->setChecked(mainStore()->value(switchKey(number)).toBool());
    return reportSwitch;
}

QHBoxLayout *DEZNotes::createRow(QWidget *caption, QCheckBox *reportSwitch)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 3, 0);
    row->addWidget(caption);
    row->addStretch();
    row->addWidget(reportSwitch);
    return row;
}

// An action whose parent is an action group joins that group by itself. The entry therefore shows
// up in templateEntries and triggers loadTemplateFunc without further wiring.
QAction *DEZNotes::addTemplateEntry(const QString &name)
{
    auto *entry = new QAction(name, templateGroup);
    openTemplateMenu->addAction(entry);
    return entry;
}

QList<QAction *> DEZNotes::templateEntries() const
{
    return templateGroup->actions();
}

// A running timer is the only mark of an unsaved edit, so with a stopped timer this does nothing.
void DEZNotes::runPendingSave()
{
    if (saveTimer.isActive())
        saveNotes();
}

void DEZNotes::setNotesExamination(const QString &examinationDate)
{
    qDebug() << "DEZNotes::setNotesExamination" << examinationDate;
    // The save has to go out before the date changes: a directly connected receiver that asks
    // notesExamination during the signal still gets the examination the texts belong to.
    runPendingSave();
    examination = examinationDate;
}

void DEZNotes::addNotes(const QStringList &texts, const QList<bool> &signedState)
{
    qDebug() << "DEZNotes::addNotes" << signedState;
    // saveNotes reads the fields and examinationSigned, so it must run while both still describe
    // the previous examination.
    runPendingSave();
    {
        // The name line is blocked here because fillFields covers only the four note fields.
        // Without this, setText would count as an edit and start the save timer.
        const QSignalBlocker blockName(printedName);
        // value() yields an empty string past the end of the list, so a short list empties the
        // remaining note fields instead of failing.
        fillFields(texts.value(0), texts.value(1), texts.value(2), texts.value(3), false);
        const auto store = mainStore();
        // A name saved with the examination wins over the general one from the settings, which
        // serves only as a proposal and is not saved by being shown.
        if (!texts.value(4).isEmpty())
            printedName->setText(texts.value(4));
        else if (store->contains(QStringLiteral("Capillaroscopy/printedName")))
            printedName->setText(store->value(QStringLiteral("Capillaroscopy/printedName")).toString());
    }
    examinationSigned = signedState.value(0, false);
    setFieldsEnabled(!examinationSigned);
}

// Leaves the printed name alone, so templates do not touch it.
void DEZNotes::fillFields(const QString &notes, const QString &anamnesis, const QString &status,
                          const QString &actions, bool countsAsEdit)
{
    const QList<QPair<TextEditNotes *, QString>> fills{
        {notesField, notes}, {anamnesisField, anamnesis}, {statusField, status}, {actionsField, actions}};
    for (const auto &fill : fills) {
        // setPlainText emits textChanged, which would start a save. The blocker lasts for one pass
        // of the loop, so user edits are noticed again right after.
        const QSignalBlocker blocker(fill.first);
        fill.first->setPlainText(fill.second);
    }
    // One call stands in for the four blocked signals, so the whole fill leads to a single save.
    if (countsAsEdit)
        notetextChanged();
}

void DEZNotes::setReadOnlyReason(const QString &reason)
{
    readOnlyReason = reason;
    // Passing the signed state again means that lifting the reason unlocks the fields only if the
    // examination is not signed.
    setFieldsEnabled(!examinationSigned);
}

void DEZNotes::setFieldsEnabled(bool enabled)
{
    for (QWidget *field : {static_cast<QWidget *>(anamnesisField), static_cast<QWidget *>(statusField),
                           static_cast<QWidget *>(actionsField), static_cast<QWidget *>(notesField),
                           static_cast<QWidget *>(printedName)}) {
        // Both conditions must hold. The read-only reason is tested here and not by the callers,
        // so setFieldsEnabled(true) cannot unlock a read-only panel.
        field->setEnabled(enabled && readOnlyReason.isEmpty());
        field->setToolTip(readOnlyReason);
    }
    signButton->setEnabled(readOnlyReason.isEmpty());
    signButton->setToolTip(readOnlyReason);
}

void DEZNotes::notetextChanged()
{
    // Starting a running timer begins the wait anew, so quick typing ends in one save: changes at
    // 0, 300 and 600 ms lead to a save at about 1100 ms.
    saveTimer.start(500);
    saveTemplateAction->setEnabled(true);
}

void DEZNotes::saveNotes()
{
    qDebug() << "DEZNotes::saveNotes";
    qDebug() << examinationSigned;
    // Stopped before the read-only return, too; otherwise the repeating timer would call this
    // again every 500 ms.
    saveTimer.stop();
    if (!readOnlyReason.isEmpty())
        return;
    // Same order as addNotes expects, with the notes first, although the panel shows them below
    // the other three.
    const QStringList texts{notesField->toPlainText(), anamnesisField->toPlainText(), statusField->toPlainText(),
                            actionsField->toPlainText(), printedName->text()};
    emit saveNote(texts, {examinationSigned});
}

// Writes the four states whichever switch was changed, and syncs before updateReport so that the
// settings are already current when the signal's receivers run.
void DEZNotes::addToReport()
{
    qDebug() << "DEZNotes::addToReport";
    const auto store = mainStore();
    // The order must match the numbers of switchKey: index 0 is switch 1, anamnesis.
    const QCheckBox *switches[] = {anamnesisSwitch, statusSwitch, actionsSwitch, notesSwitch};
    for (int number = 1; number <= 4; ++number)
        store->setValue(switchKey(number), switches[number - 1]->isChecked());
    store->sync();
    emit updateReport();
}

void DEZNotes::signExamination()
{
    qDebug() << "DEZNotes::signExamination";
    if (!readOnlyReason.isEmpty()) {
        refuseChange();
        return;
    }
    QMessageBox box(QMessageBox::Question, tr("Sign Examination"), tr("Are you sure to sign and lock the examination?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (showBox(box, QIcon()) != QMessageBox::Ok)
        return;
    // Set before saveNotes, which emits the flag along with the texts. In the other order the
    // examination would go out as unsigned.
    examinationSigned = true;
    saveNotes();
    setFieldsEnabled(false);
}

bool DEZNotes::refuseChange()
{
    // Tested before the signed state, so a signed examination in a read-only database gives the
    // read-only reason.
    if (!readOnlyReason.isEmpty()) {
        QMessageBox box;
        box.setText(readOnlyReason);
        showBox(box, windowIcon());
        return true;
    }
    if (!examinationSigned)
        return false;
    QMessageBox box;
    box.setText(tr("Current examination is signed, therefore it cannot be changed!"));
    showBox(box, windowIcon());
    return true;
}

void DEZNotes::newTemplateFunc()
{
    qDebug() << "DEZNotes::newTemplateFunc";
    if (refuseChange())
        return;
    // The fields hold the examination's notes: they are emptied only when the user agrees.
    bool written = false;
    // The printed name is not looked at, because an empty template does not clear it. Text is
    // compared untrimmed, so a single space counts as written.
    for (const TextEditNotes *field : {notesField, anamnesisField, statusField, actionsField})
        written = written || !field->toPlainText().isEmpty();
    if (written) {
        QMessageBox box(QMessageBox::Question, tr("New Template"),
                        tr("The notes of this examination will be replaced by an empty template.\n"
                           "Do you want to continue?"),
                        QMessageBox::Yes | QMessageBox::No);
        // Enter and Escape both end in No, so neither key can clear the notes by accident.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        if (showBox(box, windowIcon()) != QMessageBox::Yes)
            return;
    }
    startEmptyTemplate();
}

void DEZNotes::startEmptyTemplate()
{
    saveTemplateAction->setEnabled(true);
    deleteTemplateAction->setEnabled(false);
    deleteTemplateAction->setText(tr("Delete template"));
    // Counted as an edit, so the emptied texts are saved after the usual delay and replace the old
    // ones.
    fillFields(QString(), QString(), QString(), QString(), true);
}

// Puts the stored texts into the fields as an edit and remembers the name for setLastUsedTemplate.
// A part missing from the store reads as empty text.
void DEZNotes::openTemplateFunc(const QString &name)
{
    qDebug() << "DEZNotes::openTemplateFunc" << name;
    if (refuseChange())
        return;
    const auto store = mainStore();
    fillFields(store->value(templateKey(templateParts[0], name)).toString(),
               store->value(templateKey(templateParts[1], name)).toString(),
               store->value(templateKey(templateParts[2], name)).toString(),
               store->value(templateKey(templateParts[3], name)).toString(), true);
    store->setValue(currentTemplateKey, name);
    currentTemplateName = name;
}

void DEZNotes::loadTemplateFunc(QAction *action)
{
    qDebug() << "DEZNotes::loadTemplateFunc" << (action ? action->text() : QString());
    if (!action)
        return;
    // The empty entry has no stored texts, so it goes to newTemplateFunc, which asks before
    // clearing written notes.
    if (action == emptyTemplateAction) {
        deleteTemplateAction->setEnabled(false);
        // "NULL" stands for the empty template; setLastUsedTemplate tests for it before it
        // searches the entries.
        mainStore()->setValue(currentTemplateKey, QStringLiteral("NULL"));
        newTemplateFunc();
        return;
    }
    currentTemplateAction = action;
    openTemplateFunc(action->text());
    deleteTemplateAction->setText(tr("Delete") + QStringLiteral(" '") + action->text() + QLatin1Char('\''));
    deleteTemplateAction->setEnabled(true);
}

// Asks until the name is free or the user cancels, then stores the four note texts under it. The
// examination's own notes are neither changed nor saved by this.
void DEZNotes::saveTemplateFunc()
{
    qDebug() << "DEZNotes::saveTemplateFunc";
    QString proposed = tr("Template Name");
    QString name;
    for (;;) {
        bool ok = false;
        name = QInputDialog::getText(this, tr("Save Template"), tr("Enter a name for the template."), QLineEdit::Normal,
                                     proposed, &ok);
        if (!ok)
            return;
        bool taken = false;
        // The empty entry is in the list as well, so its displayed text cannot be taken as a
        // template name. The comparison is case-sensitive.
        for (const QAction *entry : templateEntries())
            taken = taken || entry->text() == name;
        if (!taken)
            break;
        QMessageBox box;
        box.setText(tr("Template with this name already exists.\nPlease enter another name"));
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        showBox(box, QIcon());
        // The refused name is offered again, so the user can alter it instead of typing it anew.
        proposed = name;
    }
    if (name.isEmpty())
        return;

    const auto store = mainStore();
    const QString texts[] = {notesField->toPlainText(), anamnesisField->toPlainText(), statusField->toPlainText(),
                             actionsField->toPlainText()};
    // texts follows the order of templateParts; changing one without the other would store texts
    // under the wrong part.
    for (int part = 0; part < templateParts.size(); ++part)
        store->setValue(templateKey(templateParts[part], name), texts[part]);
    store->setValue(currentTemplateKey, name);
    store->sync();
    currentTemplateName = name;
    currentTemplateAction = addTemplateEntry(name);
    deleteTemplateAction->setText(tr("Delete") + QStringLiteral(" '") + name + QLatin1Char('\''));
    deleteTemplateAction->setEnabled(true);
    // Nothing is left to save until the next edit, when notetextChanged enables the action again.
    saveTemplateAction->setEnabled(false);
}

void DEZNotes::deleteTemplateFunc()
{
    qDebug() << "DEZNotes::deleteTemplateFunc" << currentTemplateName;
    QMessageBox box(QMessageBox::NoIcon, tr("Deleting a template"),
                    tr("Are you sure you want to delete the current template?"), QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    if (showBox(box, QIcon()) != QMessageBox::Yes)
        return;
    const auto store = mainStore();
    for (const QString &part : templateParts)
        store->remove(templateKey(part, currentTemplateName));
    store->sync();
    // The entry leaves the group and the menu before it is deleted, and the pointer is cleared so
    // that a later call cannot use the destroyed action.
    if (currentTemplateAction) {
        templateGroup->removeAction(currentTemplateAction);
        openTemplateMenu->removeAction(currentTemplateAction);
        delete currentTemplateAction;
        currentTemplateAction = nullptr;
    }
    // The deletion was asked for already.
    if (!refuseChange())
        startEmptyTemplate();
}

void DEZNotes::setLastUsedTemplate(bool countsAsEdit)
{
    qDebug() << "DEZNotes::setLastUsedTemplate" << countsAsEdit;
    // Returns without a message, unlike refuseChange: this fill is not a direct request by the
    // user.
    if (!readOnlyReason.isEmpty())
        return;
    const auto store = mainStore();
    if (!store->contains(currentTemplateKey))
        return;
    const QString last = store->value(currentTemplateKey).toString();
    if (last == QLatin1String("NULL")) {
        if (refuseChange())
            return;
        fillFields(QString(), QString(), QString(), QString(), countsAsEdit);
        deleteTemplateAction->setEnabled(false);
        deleteTemplateAction->setText(tr("Delete template"));
        return;
    }
    // The remembered name may no longer have an entry, for example after deleteTemplateFunc, which
    // leaves the stored name in place. The loop then ends without touching the fields.
    for (QAction *entry : templateEntries()) {
        if (entry == emptyTemplateAction || entry->text() != last)
            continue;
        // Asked only once a match is found, so no message appears when there is nothing to fill
        // in.
        if (refuseChange())
            return;
        currentTemplateAction = entry;
        fillFields(store->value(templateKey(templateParts[0], last)).toString(),
                   store->value(templateKey(templateParts[1], last)).toString(),
                   store->value(templateKey(templateParts[2], last)).toString(),
                   store->value(templateKey(templateParts[3], last)).toString(), countsAsEdit);
        currentTemplateName = last;
        deleteTemplateAction->setText(tr("Delete") + QStringLiteral(" '") + last + QLatin1Char('\''));
        deleteTemplateAction->setEnabled(true);
        return;
    }
}

void DEZNotes::setExaminationLabel(const QString &text)
{
    headerLabel->setText(text);
}

void DEZNotes::closeEvent(QCloseEvent *event)
{
    qDebug() << "DEZNotes::closeEvent";
    // Called directly and not through runPendingSave, so the texts go out on closing even without
    // a recent edit. It must happen here, as the fields are destroyed after the close.
    saveNotes();
    event->accept();
}
