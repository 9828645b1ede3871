/*
 * Shows the files of an examination as a sorted thumbnail list and lets the user act on the
 * selection. loadThumbnails rebuilds the list, addToRightClickMenu offers the actions that fit the
 * selected files, and exportFiles copies the selection to a chosen folder. The signed flag and the
 * read-only reason are stored state that the menu and the deletion consult at the moment of use,
 * so a change of either needs no refresh of the list.
 */
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"

#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/ElapsedTimeLogger.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZStyle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <memory>

namespace {

// What the grid writer can draw on, told by the suffix in any case.
bool isPictureFile(const QString &name)
{
    // Matching by contained text also accepts longer forms: "Scan.TIFF" gives "tiff", which
    // contains "tif". Only the part after the last dot is looked at.
    const QString suffix = QFileInfo(name).suffix().toLower();
    for (const char *kind : {"jpg", "bmp", "tif", "png"}) {
        if (suffix.contains(QLatin1String(kind)))
            return true;
    }
    return false;
}

void sortNames(QStringList &names, bool descending)
{
    // One per call: a collator is not shared between threads. The C locale has no collation
    // of its own and would compare code points, numbers included.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    // Digits are compared as numbers, so "img2" comes before "img10" and not after it.
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), [&collator, descending](const QString &a, const QString &b) {
        // Descending swaps the arguments instead of negating the result. Names that compare equal
        // then give false both ways, as std::sort requires of its comparison.
        return descending ? collator.compare(b, a) < 0 : collator.compare(a, b) < 0;
    });
}

QString signedText()
{
    // A free function has no tr of its own; the class's tr keeps the text in the translation
    // context of the widget.
    return DEZPicturesWidget::tr("Current examination is signed,\n therefore it cannot be changed");
}

} // namespace

DEZPicturesWidget::DEZPicturesWidget()
    : PicturesWidget(true)
{
    addCounting = new QAction(tr("Add Counting to Exam. Table"), this);
    exportAction = new QAction(QStringLiteral("Export Selected Files"), this);
    connect(addCounting, &QAction::triggered, this, &DEZPicturesWidget::clickedOnAddSummaryData);
    connect(exportAction, &QAction::triggered, this, &DEZPicturesWidget::exportFiles);
}

DEZPicturesWidget::~DEZPicturesWidget()
{
    qDebug() << "DEZPicturesWidget::~DEZPicturesWidget";
}

// Only records the state. Menu and deletion read it when they are used.
void DEZPicturesWidget::setSigned(bool isSigned)
{
    examinationSigned = isSigned;
}

void DEZPicturesWidget::loadThumbnails(const QMap<QString, QImage> &thumbnails)
{
    qDebug() << "DEZPicturesWidget::loadThumbnails" << thumbnails.size();
    Logger::getInstance().Log(QStringLiteral("Started loading thumbnails(%1) to the pictures widget").arg(thumbnails.size()),
                              "DEZPicturesWidget::loadThumbnails", __LINE__);
    const ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("load thumbnails"),
                                  "DEZPicturesWidget::loadThumbnails", __LINE__);
    const bool descending = iconsNewestFirst();
    QStringList pictures;
    QStringList others;
    // Splits the names so that pictures precede the other files in either sort direction.
    // Descending order turns each group around but does not swap the groups.
    for (auto it = thumbnails.cbegin(); it != thumbnails.cend(); ++it)
        (namesPicture(it.key()) ? pictures : others).append(it.key());
    sortNames(pictures, descending);
    sortNames(others, descending);

    clear();
    // clear() deletes the list's items, so a remembered item pointer has to be dropped with them.
    shownItem = nullptr;
    QFont font(QStringLiteral("Verdana"));
    font.setStretch(75);
    font.setWordSpacing(-1);
    font.setPointSize(9);
    previousName.clear();
    for (const QString &name : pictures + others) {
        // Passing the widget as parent appends the item to the list, so the creation order is the
        // display order. The image is looked up by name because the sorted order differs from the
        // map's.
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnails.value(name))), name, this);
        item->setTextAlignment(Qt::AlignJustify);
        item->setFont(font);
    }
    // An empty map brings no report of 100, so a receiver cannot count on the signal after each
    // call.
    if (!thumbnails.isEmpty())
        emit setLoading(100);
    Logger::getInstance().Log(QStringLiteral("Finished loading thumbnails(%1) to the pictures widget").arg(thumbnails.size()),
                              "DEZPicturesWidget::loadThumbnails", __LINE__);
}

void DEZPicturesWidget::addToRightClickMenu(QMenu *menu, bool, bool isMediaFile, bool isPicture, bool hasObjects)
{
    // For a signed examination the menu gets no entries from here; the message takes their place.
    if (examinationSigned) {
        DEZStyle::showSignedMessage(signedText(), nullptr, false);
        return;
    }
    // These actions work on one file and are left out for a multiple selection, while delete and
    // email below are offered for any number.
    if (selectedItems().size() == 1) {
        if (isPicture) {
            infoFileAction->setText(tr("Comments"));
            menu->addAction(infoFileAction);
        }
        menu->addSeparator();
        if (isMediaFile)
            menu->addAction(renameAction);
        if (hasObjects)
            menu->addAction(addCounting);
        menu->addAction(saveCopyAction);
    }
    menu->addAction(deleteAction);
    menu->addSeparator();
    menu->addAction(emailAction);
    if (isExportFilesEnabled())
        menu->addAction(exportAction);
    // The same actions serve every menu: each one says afresh whether it may change the database.
    for (QAction *change : {renameAction, addCounting, deleteAction}) {
        // In read-only mode the actions stay visible but disabled, with the reason as tooltip. An
        // empty reason enables them again and clears the tooltip.
        change->setEnabled(readOnlyReason.isEmpty());
        change->setToolTip(readOnlyReason);
    }
    // QMenu does not show the tooltips of its actions by default, so they are switched on while
    // there is a reason to read.
    menu->setToolTipsVisible(!readOnlyReason.isEmpty());
}

void DEZPicturesWidget::openTXTFile(QString path)
{
    emit openTxtFile(path, true);
}

void DEZPicturesWidget::deleteSelectedFiles()
{
    // The menu's disabled action is not relied on: the check is repeated here for whatever calls
    // this method, and the base class deletes only after both tests have passed.
    if (!readOnlyReason.isEmpty()) {
        DEZStyle::showSignedMessage(readOnlyReason, this, true);
        return;
    }
    if (examinationSigned) {
        DEZStyle::showSignedMessage(signedText(), this, true);
        return;
    }
    PicturesWidget::deleteSelectedFiles();
}

QString DEZPicturesWidget::chooseExportFolder(const QString &startFolder)
{
    return CustomDialog::getExistingDirectory(nullptr, tr("Export Case Directory"), startFolder);
}

// Asks for the folder first and then, in one box, for confirmation and the grid option. Cancelling
// either leaves without copying anything.
void DEZPicturesWidget::exportFiles()
{
    qDebug() << "DEZPicturesWidget::exportFiles";
    QMessageBox box;
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.setWindowTitle(tr("Export Files"));
    // The box takes the check box over and lives until the function returns, so its state can
    // still be read in the copy loop after exec.
    auto *withGrid = new QCheckBox(QStringLiteral("Export Images with 1 mm grid"));
    box.setCheckBox(withGrid);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);

    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QString startFolder = store->value(QStringLiteral("Last Used Location")).toString();
    // The store is released before the folder dialog opens, so it is not held while the user
    // chooses.
    store.reset();
    const QString target = chooseExportFolder(startFolder);
    if (target.isEmpty())
        return;
    const QList<QListWidgetItem *> selection = selectedItems();
    box.setText(QStringLiteral("Exporting an examination may take several minutes.\nFiles to export:")
                + QString::number(selection.size()));
    if (box.exec() != QMessageBox::Ok)
        return;

    // Override cursors are stacked, so this needs the matching restore after the loop. Inside the
    // loop use continue, not return, or the wait cursor would stay.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Counts refused names, files already present in the target and failed copies. With five files
    // selected, one of them present and one unreadable video, the report says 2.
    int skipped = 0;
    for (const QListWidgetItem *item : selection) {
        const QString name = item->text();
        // Tested before the name is joined to a folder, so a refused name is used neither for
        // reading nor for writing.
        if (!DEZDatabase::isSafeFileName(name)) {
            ++skipped;
            continue;
        }
        const QString source = QDir(folder).filePath(name);
        const QString destination = QDir(target).filePath(name);
        if (QFileInfo::exists(destination)) {
            ++skipped; // an existing file is never overwritten
            continue;
        }
        // The grid is drawn on pictures only; videos, sounds and texts are copied as they are.
        if (withGrid->isChecked() && isPictureFile(name))
            emit exportFile(source, destination);
        else if (!QFile::copy(source, destination))
            ++skipped;
    }
    QApplication::restoreOverrideCursor();
    if (skipped > 0) {
        QMessageBox report;
        report.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
        report.setStyleSheet(DialogStyle::pushButtons());
        report.setWindowTitle(tr("Export Files"));
        // Qt replaces %n with the count passed as the last argument and lets a translation choose
        // the plural form by it.
        report.setText(tr("%n file(s) were not exported: a file of the same name exists in the folder, "
                          "or the file could not be read.", nullptr, skipped));
        report.exec();
    }
}
