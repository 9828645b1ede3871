// The report's menu and its header templates in the store "Veridan_Templates".
#include "Gallery/SimpleReport.h"

#include "App/DialogStyle.h"
#include "Gallery/ReferenceScene.h"
#include "Gallery/ReportView.h"
#include "ui_report.h"

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>

#include <memory>

namespace {

// Top-level group that openReportGroup enters, so the title of a template called Lab is stored as
// report/title/Lab.
const char group[] = "report";
// Present while a template is loaded: setTemplate and saveTemplateFunc write it, newTemplateFunc
// removes it, and addMenu reads it to restore the last template at start-up.
const char currentKey[] = "currentTemplate";
// Holds a bool, true for 32 pictures and false for 16. It describes the layout on screen; the
// count belonging to a saved template is a number under its own Pictures key.
const char picturesKey[] = "Template Pictures";
// The sub-groups of a template, in the order a deletion removes them.
const char *const templateParts[] = {"logo", "Pictures", "title", "subtitle", "companyDetails"};

// The caller owns a fresh settings object that already stands inside the group. Nested groups end
// with the object, so callers need no endGroup.
std::unique_ptr<QSettings> openReportGroup()
{
    std::unique_ptr<QSettings> store(SimpleReport::openTemplateStore());
    store->beginGroup(QLatin1String(group));
    return store;
}

QString subKey(const char *part, const QString &name)
{
    return QLatin1String(part) + QLatin1Char('/') + name;
}

} // namespace

// Builds the actions, then the picture slots, then loads the remembered template. That order
// matters: setTemplate switches saveTemplateAction and may replace the slots through
// updateReportTemplate, so both must exist before it runs.
void SimpleReport::addMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));
    reportMenu = new QMenu(tr("&Menu"), this);
    menuBar->addMenu(reportMenu);

    savePdfAction = new QAction(tr("Save As PDF"), this);
    reportMenu->addAction(savePdfAction);
    reportMenu->addSeparator();

    newTemplateMenu = new QMenu(tr("New Template"), this);
    pictureCountGroup = new QActionGroup(this);
    pictureCountGroup->setExclusive(false);
    const QStringList countTexts{QStringLiteral("16 Pictures"), QStringLiteral("32 Pictures")};
    for (int i = 0; i < countTexts.size(); ++i) {
        auto *action = new QAction(countTexts.at(i), pictureCountGroup);
        // This index becomes the argument of updateReportTemplate: 0 stands for 16 pictures, 1 for
        // 32.
        action->setData(i);
        newTemplateMenu->addAction(action);
    }
    reportMenu->addMenu(newTemplateMenu);

    openTemplateMenu = new QMenu(tr("Open Template"), this);
    templateGroup = new QActionGroup(this);
    templateGroup->setExclusive(false);
    reportMenu->addMenu(openTemplateMenu);

    saveTemplateAction = new QAction(tr("Save Template"), this);
    reportMenu->addAction(saveTemplateAction);
    deleteTemplateAction = new QAction(tr("Delete template"), this);
    deleteTemplateAction->setEnabled(false);
    reportMenu->addAction(deleteTemplateAction);
    reportMenu->addSeparator();
    sendEmailAction = new QAction(tr("Send as Email"), this);
    reportMenu->addAction(sendEmailAction);

    {
        auto store = openReportGroup();
        // A missing or false entry gives 16 pictures and is written back as false. The columns
        // follow the count, so that 16 / 4 and 32 / 8 both come to four.
        if (store->contains(QLatin1String(picturesKey)) && store->value(QLatin1String(picturesKey)).toBool()) {
            pictureCount = 32;
            pictureColumns = 8;
        } else {
            pictureCount = 16;
            pictureColumns = 4;
            store->setValue(QLatin1String(picturesKey), false);
        }
    }
    addImages();

    QStringList names;
    {
        auto store = openReportGroup();
        if (store->contains(QLatin1String(currentKey))) {
            templateName = store->value(QLatin1String(currentKey)).toString();
        } else {
            templateName.clear();
            addLogoPlaceholder();
        }
        // Entered after currentKey has been read, because later keys are looked up below logo.
        // Templates are listed by their logo key, which saveTemplateFunc writes whether or not a
        // picture was chosen.
        store->beginGroup(QStringLiteral("logo"));
        names = store->childKeys();
    }
    for (const QString &name : names) {
        auto *action = new QAction(name, templateGroup);
        openTemplateMenu->addAction(action);
        // The matching action is remembered so that deleteTemplateFunc can take its entry out of
        // the menu.
        if (name == templateName) {
            currentTemplateAction = action;
            setTemplate(name);
            deleteTemplateAction->setEnabled(true);
            saveTemplateAction->setEnabled(false);
        }
    }

    connect(savePdfAction, &QAction::triggered, this, &SimpleReport::saveReportFunc);
    connect(pictureCountGroup, &QActionGroup::triggered, this, &SimpleReport::changeReportTemplates);
    connect(templateGroup, &QActionGroup::triggered, this, &SimpleReport::openTemplateFunc);
    connect(saveTemplateAction, &QAction::triggered, this, &SimpleReport::saveTemplateFunc);
    connect(deleteTemplateAction, &QAction::triggered, this, &SimpleReport::deleteTemplateFunc);
    connect(sendEmailAction, &QAction::triggered, this, &SimpleReport::sendEmail);
}

// Makes a stored template the current one: records its name, fills the header from its keys and
// locks the fields, then adapts the number of picture slots. Enabling the delete action is left to
// the callers.
void SimpleReport::setTemplate(const QString &name)
{
    templateName = name;
    templateLoaded = true;
    saveTemplateAction->setEnabled(false);
    auto store = openReportGroup();
    store->setValue(QLatin1String(currentKey), name);

    const QPixmap picture = store->value(subKey("logo", name)).value<QPixmap>();
    clearLogoScene();
    // A missing entry, or one that holds no pixmap, ends here too; the box frame then marks the
    // empty logo area.
    if (picture.isNull()) {
        qDebug() << "Failed to load logo Image";
        ui->logoImage->setFrameShape(QFrame::Box);
    } else {
        ui->logoImage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QGraphicsPixmapItem *item = logoScene->addPixmap(picture);
        ui->logoImage->fitInView(item, Qt::KeepAspectRatio);
        ui->logoImage->setFrameShape(QFrame::NoFrame);
    }

    ui->titleEdit->setText(store->value(subKey("title", name)).toString());
    ui->subtitleEdit->setText(store->value(subKey("subtitle", name)).toString());
    ui->companyEdit->setPlainText(store->value(subKey("companyDetails", name)).toString());
    // A loaded template is shown read-only; newTemplateFunc unlocks the three fields again.
    ui->titleEdit->setReadOnly(true);
    ui->subtitleEdit->setReadOnly(true);
    ui->companyEdit->setReadOnly(true);

    const QString countKey = subKey("Pictures", name);
    // A template without a stored count is taken as 16 pictures. A stored value other than 16
    // selects the 32-picture layout.
    const bool sixteen = !store->contains(countKey) || store->value(countKey).toInt() == 16;
    // Closed first, since updateReportTemplate opens the store itself to record the new layout.
    store.reset();
    updateReportTemplate(sixteen ? 0 : 1);
}

void SimpleReport::openTemplateFunc(QAction *action)
{
    if (!action)
        return;
    currentTemplateAction = action;
    setTemplate(action->text());
    deleteTemplateAction->setEnabled(true);
    saveTemplateAction->setEnabled(false);
}

// Returns the header to editable default texts with no current template. Removing currentKey keeps
// addMenu from restoring the old template at the next start. The logo is emptied before updateLogo
// runs, so the previous picture is not carried over.
void SimpleReport::newTemplateFunc()
{
    templateLoaded = false;
    templateName.clear();
    logo = QPixmap();
    ui->companyEdit->setPlainText(tr("Company/institute name and address,\ntelephone"));
    ui->titleEdit->setText(tr("REPORT"));
    ui->subtitleEdit->setText(tr("subtitle"));
    ui->titleEdit->setReadOnly(false);
    ui->subtitleEdit->setReadOnly(false);
    ui->companyEdit->setReadOnly(false);
    deleteTemplateAction->setEnabled(false);
    saveTemplateAction->setEnabled(true);
    openReportGroup()->remove(QLatin1String(currentKey));
    clearLogoScene();
    updateLogo();
}

void SimpleReport::changeReportTemplates(QAction *action)
{
    if (!action)
        return;
    const int toThirtyTwo = action->data().toInt();
    // The header is reset even when the chosen count is already in use, whereas
    // updateReportTemplate returns early in that case.
    newTemplateFunc();
    updateReportTemplate(toThirtyTwo);
}

void SimpleReport::updateReportTemplate(int toThirtyTwo)
{
    qDebug() << "SimpleReport::updateReportTemplate" << toThirtyTwo;
    const int wanted = toThirtyTwo != 0 ? 32 : 16;
    // With the count unchanged the existing slots stay, together with whatever they show.
    if (pictureCount == wanted)
        return;
    // Each slot leaves the list and the layout before it is deleted, so neither keeps a pointer to
    // a dead widget.
    while (!pictureSlots.isEmpty()) {
        ReportView *slot = pictureSlots.takeLast();
        ui->imagesLayout->removeWidget(slot);
        delete slot;
    }
    pictureCount = wanted;
    pictureColumns = wanted == 32 ? 8 : 4;
    addImages();
    openReportGroup()->setValue(QLatin1String(picturesKey), pictureCount == 32);
}

void SimpleReport::showTemplateMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, tr("Save Template"), text, QMessageBox::Ok);
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons(70));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

// Asks until the name is usable or the dialog is cancelled, then stores the header and picture
// count under that name and makes it the current template. Nothing is written before the name has
// passed the checks, so cancelling leaves the store as it was.
void SimpleReport::saveTemplateFunc()
{
    QString proposal = tr("Template Name");
    QString name;
    for (;;) {
        QInputDialog dialog(this, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
        dialog.setWindowTitle(tr("Save Template"));
        dialog.setLabelText(tr("Enter a name for the template."));
        dialog.setTextValue(proposal);
        if (dialog.exec() != QDialog::Accepted)
            return;
        name = dialog.textValue();
        bool taken = false;
        for (const QAction *action : templateGroup->actions())
            taken = taken || action->text() == name;
        if (taken) {
            showTemplateMessage(tr("Template with this name already exists.\nPlease enter another name"));
            // The rejected name is offered again for editing; after an empty entry the earlier
            // proposal stays.
            proposal = name;
        } else if (name.isEmpty()) {
            showTemplateMessage(tr("Template name cannot be empty.\nPlease enter a valid name"));
        } else if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
            // The store would take such a name for a sub-group and never list it again.
            showTemplateMessage(tr("A template name cannot contain \"/\" or \"\\\"."));
            proposal = name;
        } else {
            break;
        }
    }

    {
        // The fields keep their text and stay editable after saving; they become read-only when
        // setTemplate loads the template.
        auto store = openReportGroup();
        store->setValue(subKey("logo", name), logo);
        store->setValue(subKey("title", name), ui->titleEdit->text());
        store->setValue(subKey("Pictures", name), pictureCount);
        store->setValue(subKey("subtitle", name), ui->subtitleEdit->text());
        store->setValue(subKey("companyDetails", name), ui->companyEdit->toPlainText());
        store->setValue(QLatin1String(currentKey), name);
    }
    templateName = name;
    templateLoaded = true;
    auto *action = new QAction(name, templateGroup);
    currentTemplateAction = action;
    openTemplateMenu->addAction(action);
    deleteTemplateAction->setEnabled(true);
    saveTemplateAction->setEnabled(false);
}

// Removes the current template after a confirmation. The store entries must go before
// newTemplateFunc, which clears the templateName they are found by.
void SimpleReport::deleteTemplateFunc()
{
    if (!askYesNo(tr("Deleting a template"), tr("Are you sure you want to delete the current template?")))
        return;
    {
        auto store = openReportGroup();
        for (const char *part : templateParts)
            store->remove(subKey(part, templateName));
    }
    if (currentTemplateAction) {
        templateGroup->removeAction(currentTemplateAction);
        // Destroying the action also takes it out of the Open Template menu; the pointer is
        // cleared so that it cannot be used again.
        delete currentTemplateAction;
        currentTemplateAction = nullptr;
    }
    logo = QPixmap();
    newTemplateFunc();
}
