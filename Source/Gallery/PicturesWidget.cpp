/*
 * Shows the files of one folder as a strip of icons and carries out the file actions on them.
 * getThumbnails stores the folder and asks the loader; its done signal leads to showThumbnails and
 * loadThumbnails, which rebuild the rows, and actions that change files end with a new request. A
 * row's text is its file name, and paths are made by joining folder and name directly, so folder
 * must end with a separator. Mouse clicks, arrow keys and stepping all meet in itemClicked and
 * changeIcon. Row pointers such as shownItem hold only until the next rebuild.
 */
#include "Gallery/PicturesWidget.h"

#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/VeridanGridDialog.h"
#include "App/VeridanMessageBox.h"
#include "Gallery/DesktopFileOpener.h"
#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/ImageCommentsWidget.h"
#include "Gallery/MapiMail.h"
#include "Gallery/VeridanPicturesLoader.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PictureTextWriter.h"
#include "Imaging/PictureLimits.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <memory>

namespace {

// The loader gets these two lists to choose what it makes thumbnails for. The rows come from the
// directory itself, so a file that matches neither list is still shown, with a blank icon if the
// loader gave none.
const QStringList pictureFilters = {QStringLiteral("*.jpg"), QStringLiteral("*.bmp"),
                                    QStringLiteral("*.tif"), QStringLiteral("*.tiff"),
                                    QStringLiteral("*.png")};
const QStringList documentFilters = {QStringLiteral("*.dxf"), QStringLiteral("*.pdf"),
                                     QStringLiteral("*.doc"), QStringLiteral("*.docx"),
                                     QStringLiteral("*.xls"), QStringLiteral("*.xlsx"),
                                     QStringLiteral("*.avi"), QStringLiteral("*.wav")};

// The stepping test: the same extensions, in the stepping order.
bool stepsToPicture(const QString &name)
{
    // The test finds the text anywhere in the name and minds upper and lower case; ".tif"
    // therefore covers "a.tiff" as well.
    return name.contains(QLatin1String(".jpg")) || name.contains(QLatin1String(".bmp"))
           || name.contains(QLatin1String(".tif")) || name.contains(QLatin1String(".png"));
}

QString suffixOf(const QString &path)
{
    // Only the last dot counts, and it is left out of the result: "a.b.jpg" gives "jpg", and a
    // path without a dot gives an empty string.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

// The click test: the suffix lower-cased.
bool showsAsPicture(const QString &path)
{
    // The whole suffix is compared, so "A.JPG" passes here although the stepping test skips it,
    // while "tiff" does not pass.
    const QString suffix = suffixOf(path).toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("bmp")
           || suffix == QLatin1String("tif") || suffix == QLatin1String("png");
}

bool containsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (text.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

} // namespace

// Decides which group a row belongs to in loadThumbnails, where pictures are listed ahead of all
// other files.
bool PicturesWidget::namesPicture(const QString &name)
{
    return name.contains(QLatin1String(".jpg")) || name.contains(QLatin1String(".png"))
           || name.contains(QLatin1String(".tif")) || name.contains(QLatin1String(".bmp"));
}

// A store without the key counts as newest first, so the setting matters only once it has been
// written. The store is opened anew on each call, and a change takes effect at the next rebuild of
// the list.
bool PicturesWidget::iconsNewestFirst()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QString key = QStringLiteral("Icons Sorted");
    return !store->contains(key) || store->value(key).toBool();
}

// Members are initialised in the order of their declaration, so desktopOpener has to be declared
// ahead of opener, which takes its pointer here.
PicturesWidget::PicturesWidget(bool reverseNameOrder)
    : reverseNameOrder(reverseNameOrder),
      desktopOpener(std::make_unique<DesktopFileOpener>()),
      opener(desktopOpener.get())
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setGridSize(QSize(125, 109));
    setIconSize(QSize(119, 95));
    // Batched layout places ten items at a time and handles events in between, so a folder with
    // many files does not block the window.
    setLayoutMode(QListView::Batched);
    setBatchSize(10);
    setMovement(QListView::Free);
    setWrapping(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::CopyAction);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setStyleSheet(QStringLiteral(
        "QListWidget{background-color: rgb(231, 231, 231);color:black;}"
        "QListWidget{padding-left:2px;padding-right:0px}"
        "QListView::item{border: 2px solid rgb(231, 231, 231); background-color:#eaeaea;}"
        "QListView::item:selected{border: 2px solid #5097b5;color:black;}"));
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical {width:10px;}"));

    // The loader's signals are connected before its thread starts, so that a result of the first
    // pass cannot be missed.
    loader = new VeridanPicturesLoader;
    connect(loader, &VeridanPicturesLoader::done, this, &PicturesWidget::showThumbnails);
    connect(loader, &VeridanPicturesLoader::setLoading, this, &PicturesWidget::setLoading);
    // itemChanged reports every change to a row's data, not just a new name; thumbnailChanged
    // sorts out the renames.
    connect(this, &QListWidget::itemChanged, this, &PicturesWidget::thumbnailChanged);
    loader->start(QThread::InheritPriority);

    createActions();
    connect(this, &QListWidget::itemClicked, this, &PicturesWidget::changeIcon);

    setContentsMargins(0, 0, 0, 0);
    // Several rows can be selected at once, and the current row can then lie outside the
    // selection. Methods below therefore ask for currentItem() or selectedItems() on purpose.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMaximumWidth(270);
}

PicturesWidget::~PicturesWidget()
{
    // The loader stops and joins its thread before anything it reports to goes.
    delete loader;
    // This action was created without a parent, so no parent deletes it; the other actions are
    // children of the widget. The comments pop-up has no parent either.
    delete excelAction;
    delete propertiesPopup;
    qDeleteAll(copiedFiles);
    if (focusStacking)
        disconnectFocusStacking();
}

// With a null parent the caller has to delete the action, as the destructor does for excelAction.
QAction *PicturesWidget::createAction(const char *caption, void (PicturesWidget::*slot)(),
                                      QObject *parent)
{
    auto *action = new QAction(tr(caption), parent);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void PicturesWidget::createActions()
{
    saveCopyAction = createAction("Save a Copy", &PicturesWidget::savePictureCopy, this);
    deleteAction = createAction("Delete", &PicturesWidget::deletePicture, this);
    copyAction = createAction("Copy", &PicturesWidget::copyPicture, this);
    cutAction = createAction("Cut", &PicturesWidget::cutPicture, this);
    pasteAction = createAction("Paste", &PicturesWidget::pastePicture, this);
    infoFileAction = createAction("Open Info File", &PicturesWidget::openTextFile, this);
    renameAction = createAction("Rename", &PicturesWidget::renamePicture, this);
    emailAction = createAction("Send as Email", &PicturesWidget::sendEmail, this);
    excelAction = createAction("Send Image To Excel", &PicturesWidget::sendImageToExcel, nullptr);
}

// The replacement is not owned: it must stay alive until it is replaced or the widget goes. Null
// brings back the widget's own desktop opener.
void PicturesWidget::setFileOpener(FileOpener *replacement)
{
    opener = replacement ? replacement : desktopOpener.get();
}

// The folder is stored before the request goes out, because showThumbnails and loadThumbnails read
// it when the answer comes. The rows on show stay until then.
void PicturesWidget::getThumbnails(const QString &folder)
{
    this->folder = folder;
    loader->createThumbnails(folder, pictureFilters, documentFilters, reverseNameOrder);
}

QString PicturesWidget::getFileName() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

void PicturesWidget::removeThumbnail(const QString &path)
{
    loader->removeThumbnail(path);
}

void PicturesWidget::showThumbnails()
{
    // The loader's first pass at its start answers no request: the list stays as it is.
    if (folder.isEmpty())
        return;
    loadThumbnails(loader->getThumbnails());
}

void PicturesWidget::loadThumbnails(const QMap<QString, QImage> &thumbnails)
{
    // Before the first request the folder is empty: the strip stays empty.
    QStringList names;
    if (!folder.isEmpty()) {
        QDir::SortFlags sort = QDir::Time;
        if (!iconsNewestFirst())
            sort |= QDir::Reversed;
        // The directory decides which rows exist and the map only supplies icons, so a file
        // deleted since the request gets no row. QDir::Time puts the newest first; Reversed turns
        // that round.
        names = QDir(folder).entryList(QDir::Files, sort);
    }
    QStringList pictures;
    QStringList others;
    // Each group keeps the time order: b.pdf, a.jpg, c.png is shown as a.jpg, c.png, b.pdf.
    for (const QString &name : qAsConst(names))
        (namesPicture(name) ? pictures : others).append(name);

    // Painting is held back while the rows are replaced, and must be switched on again before the
    // method ends.
    setUpdatesEnabled(false);
    clear();
    // clear() has deleted the rows, so the old pointer would dangle. A name remembered for a
    // rename belongs to a deleted row as well.
    shownItem = nullptr;
    previousName.clear();

    QFont font(QStringLiteral("Verdana"), 9);
    font.setStretch(75);
    font.setWordSpacing(-1);
    for (const QString &name : pictures + others) {
        // Text, alignment and font are set before addItem: an item outside a list sends no
        // itemChanged, so filling the strip does not enter thumbnailChanged.
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnails.value(name))), name);
        item->setTextAlignment(Qt::AlignJustify);
        item->setFont(font);
        addItem(item);
    }
    setUpdatesEnabled(true);
    // An empty map leaves the loading display as it is.
    if (!thumbnails.isEmpty())
        emit setLoading(100);
}

void PicturesWidget::changeIcon(QListWidgetItem *item)
{
    Logger::getInstance().Log("Requested to change icon", "PicturesWidget::changeIcon", __LINE__);
    if (!item) {
        Logger::getInstance().Log("Selected image has been removed.", "PicturesWidget::changeIcon",
                                  __LINE__);
        return;
    }
    // Recorded for files that are not pictures too. keyPressEvent compares it with the current row
    // to tell whether an arrow key has moved.
    shownItem = currentItem();
    const QString path = folder + item->text();
    if (showsAsPicture(path))
        showPicture(item);
    Logger::getInstance().Log("Finished changing image", "PicturesWidget::changeIcon", __LINE__);
}

// Hands the picture to three places: the viewer through selectImage, the focus stacking panel if
// one is open, and the clipboard. Each picture shown therefore replaces what the clipboard held,
// also when it was reached by an arrow key.
void PicturesWidget::showPicture(QListWidgetItem *item)
{
    const QString path = folder + item->text();
    emit selectImage(path);
    addFocusStackingImage(folder, item->text());
    addImageToClipBoard(path);
}

// Pictures are shown inside the program just as on a click; other files go to the opener, which
// may be a replacement set by setFileOpener.
void PicturesWidget::openVideoFilesOrExcel(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString path = folder + item->text();
    shownItem = currentItem();
    if (showsAsPicture(path)) {
        showPicture(item);
        return;
    }
    // The test is made here, ahead of the opener, so it holds whichever opener is set. A refusal
    // is logged and shows no message.
    if (!FileOpener::mayOpen(path)) {
        Logger::getInstance().Log(QStringLiteral("Not opening %1: it could run as a program")
                                      .arg(path),
                                  "PicturesWidget::openVideoFilesOrExcel", __LINE__);
        return;
    }
    opener->open(path);
}

// Gives the picture for the clipboard, no wider than clipboardMaxWidth. The declared size is
// checked before read() decodes the pixels, so an oversized picture costs no memory for them.
QImage PicturesWidget::clipboardImage(const QString &path)
{
    const std::unique_ptr<QIODevice> file = PictureLimits::openBounded(path);
    QImageReader reader(file.get());
    const QSize declared = reader.size(); // a top-down BMP declares a negative height
    const QSize size(declared.width(), qAbs(declared.height()));
    // A size that cannot be read is -1 by -1; qAbs makes the height 1, but the width stays -1 and
    // is refused. The product is taken in 64 bits because 50000 x 50000 is 2,500,000,000, more
    // than an int holds.
    if (size.width() <= 0 || size.height() <= 0
        || qint64(size.width()) * size.height() > VeridanPicturesLoader::maxPixels)
        return QImage();
    const QImage image = reader.read();
    // A failed read gives a null image of width 0, which leaves here too. Narrow pictures are not
    // enlarged.
    if (image.width() <= clipboardMaxWidth)
        return image;
    return image.scaledToWidth(clipboardMaxWidth, Qt::SmoothTransformation);
}

void PicturesWidget::addImageToClipBoard(const QString &path)
{
    QApplication::clipboard()->setImage(clipboardImage(path));
}

// Looks through the table rows stored with the picture for one whose cell in column 1 is the
// translated word "Objects". A file without a metadata block gives false at once.
bool PicturesWidget::hasObjectsRow(const QString &path)
{
    const PictureMetadataBlock::Entries entries = PictureMetadataBlock::readEntries(QImage(), path);
    if (!PictureMetadataBlock::hasBlock(entries))
        return false;
    // Bounded by the cell keys present, whatever "rowCount" claims.
    const int rows = PictureMetadataBlock::rowCount(entries);
    const QString objects = tr("Objects");
    for (int row = 0; row < rows; ++row) {
        if (entries.value(PictureMetadataBlock::cellKey(row, 1)) == objects)
            return true;
    }
    return false;
}

// Moves to the next picture in the direction of step, which both callers give as 1 or -1, passing
// over other files. It stops at either end without wrapping, and the current row stays if no
// picture is found.
void PicturesWidget::stepToPicture(int step)
{
    // Without a current row, a forward step begins at row 0, while a backward step begins at -2
    // and ends at once.
    const int start = currentItem() ? currentRow() : -1;
    for (int row = start + step; row >= 0 && row < count(); row += step) {
        if (stepsToPicture(item(row)->text())) {
            // The row must be current before the signal goes out, since changeIcon records
            // currentItem() and not the item it is given.
            setCurrentRow(row);
            emit itemClicked(item(row));
            return;
        }
    }
}

void PicturesWidget::loadNextImage()
{
    stepToPicture(1);
}

void PicturesWidget::loadPreviousImage()
{
    stepToPicture(-1);
}

void PicturesWidget::keyPressEvent(QKeyEvent *event)
{
    // The base class goes first and moves the current row where it can; the code below then looks
    // at where it ended up.
    QListWidget::keyPressEvent(event);
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
        QListWidgetItem *current = currentItem();
        if (!current)
            return;
        // Still on the shown row means that the base class had nowhere to go, as at the end of a
        // line of icons. Left and Right then go on by row number and wrap: with five rows, Right
        // on row 4 goes to 0 and Left on row 0 goes to 4. Up and Down do nothing.
        if (current == shownItem) {
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                return;
            const int last = count() - 1;
            int row = currentRow();
            if (key == Qt::Key_Right)
                row = row >= last ? 0 : row + 1;
            else
                row = row <= 0 ? last : row - 1;
            setCurrentRow(row);
        }
        emit itemClicked(currentItem());
    } else if (key == Qt::Key_Delete) {
        // Delete, copy, paste and cut share the methods behind the menu. The file list they use is
        // copiedFiles, not the system clipboard.
        deleteSelectedFiles();
    } else if (event->matches(QKeySequence::Copy)) {
        saveCopyFiles(false);
    } else if (event->matches(QKeySequence::Paste)) {
        pasteFiles();
    } else if (event->matches(QKeySequence::Cut)) {
        saveCopyFiles(true);
    }
}

// The signal carries null when no row is current, so receivers have to test the item.
void PicturesWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    // No in-place editing: a double click always acts on the current item.
    emit itemDoubleClicked(currentItem());
}

// Builds the menu for the row under the mouse; null means the empty area, where Paste is offered
// if files are waiting. The caller owns the menu, but the actions belong to the widget and outlive
// it, because QMenu does not take over an action added this way.
std::unique_ptr<QMenu> PicturesWidget::createContextMenu(QListWidgetItem *item)
{
    auto menu = std::make_unique<QMenu>();
    if (!item) {
        if (pasteAvailable)
            menu->addAction(pasteAction);
        return menu;
    }
    const QString path = folder + item->text();
    const QString suffix = suffixOf(path);
    const bool hasInfoFile = suffix.contains(QLatin1String("jpg"))
                             && QFileInfo::exists(PictureMetadataBlock::sideFilePath(path));
    // Parts of the suffix are enough here, so "tiff" counts through "tif". Upper-case suffixes do
    // not match.
    const bool isMediaFile = containsAny(suffix, {"jpg", "bmp", "tif", "png", "avi", "wav"});
    const bool isPicture = containsAny(suffix, {"jpg", "bmp", "tif", "png"});
    // The file's metadata is read only for pictures, since && stops at the first false.
    const bool hasObjects = isPicture && hasObjectsRow(path);
    addToRightClickMenu(menu.get(), hasInfoFile, isMediaFile, isPicture, hasObjects);
    return menu;
}

void PicturesWidget::addToRightClickMenu(QMenu *menu, bool, bool isMediaFile, bool isPicture, bool)
{
    // The number of selected rows decides, not the row that was clicked: anything but exactly one
    // leaves just mail and delete.
    if (selectedItems().size() == 1) {
        menu->addAction(copyAction);
        menu->addAction(cutAction);
        // Paste is added without a test, because pastePicture does nothing when no files are
        // waiting.
        menu->addAction(pasteAction);
        menu->addSeparator();
        menu->addAction(emailAction);
        menu->addAction(excelAction);
        if (isPicture) {
            infoFileAction->setText(tr("Comments"));
            menu->addAction(infoFileAction);
        }
        if (isMediaFile)
            menu->addAction(renameAction);
    } else {
        menu->addAction(emailAction);
    }
    menu->addAction(deleteAction);
}

void PicturesWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QListWidgetItem *item = itemAt(event->pos());
    const std::unique_ptr<QMenu> menu = createContextMenu(item);
    // An empty menu comes from a click on the empty area with nothing to paste, and is not shown.
    if (!menu->isEmpty())
        menu->exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void PicturesWidget::dropEvent(QDropEvent *event)
{
    QListWidget::dropEvent(event);
}

// Lets go of the focus stacking panel; the pointer must not be null, which every caller checks
// first.
void PicturesWidget::disconnectFocusStacking()
{
    // All its connections are cut first, so a run that ends later no longer sends its result to
    // this widget.
    focusStacking->disconnect();
    focusStackingActive = false;
    // A running stacking still holds the panel's progress bar: that panel goes once the
    // run has returned.
    if (focusStacking->isStacking())
        focusStacking->closeWhenIdle();
    else
        delete focusStacking;
    focusStacking = nullptr;
}

// Starts with a fresh panel: one that is already open is let go, along with the pictures collected
// in it. The new panel has no parent and so is released through disconnectFocusStacking.
void PicturesWidget::initFocusStacking()
{
    if (focusStacking)
        disconnectFocusStacking();
    focusStacking = new FocusStackingWidget;
    focusStackingActive = true;
    connect(focusStacking, &FocusStackingWidget::focusStackedImage, this,
            &PicturesWidget::resultFocusStackedImage);
    // A signal is tied to a signal: a picture the panel wants shown leaves this widget as its own
    // selectImage.
    connect(focusStacking, &FocusStackingWidget::showFocusImage, this,
            &PicturesWidget::selectImage);
}

void PicturesWidget::removeFocusStacking()
{
    if (focusStacking)
        disconnectFocusStacking();
}

// Does nothing while no panel is open, so showPicture can call it for every picture.
void PicturesWidget::addFocusStackingImage(const QString &folder, const QString &name)
{
    if (!name.isEmpty() && focusStacking)
        focusStacking->addImage(folder, name);
}

bool PicturesWidget::isExportFilesEnabled() const
{
    return selectedItems().size() > 1;
}

void PicturesWidget::deletePicture()
{
    deleteSelectedFiles();
}

void PicturesWidget::copyPicture()
{
    saveCopyFiles(false);
}

void PicturesWidget::cutPicture()
{
    saveCopyFiles(true);
}

void PicturesWidget::pastePicture()
{
    if (pasteAvailable)
        pasteFiles();
}

// Notes the files for a later paste; nothing on disk is touched, and the QFile objects just hold
// paths. These are full paths fixed now, so the files can be pasted after changing to another
// folder. A new copy or cut replaces the one before it.
void PicturesWidget::saveCopyFiles(bool cut)
{
    qDeleteAll(copiedFiles);
    copiedFiles.clear();
    cutPending = cut;

    // The selected names are collected first, so that a side file which is itself selected is not
    // added twice: a.jpg and a.txt selected together give two entries, not three.
    QStringList names;
    for (const QListWidgetItem *item : selectedItems())
        names << item->text();
    for (const QString &name : qAsConst(names)) {
        copiedFiles << new QFile(folder + name);
        if (!suffixOf(name).contains(QLatin1String("jpg")))
            continue;
        const QString side = PictureMetadataBlock::sideFilePath(folder + name);
        if (QFileInfo::exists(side) && !names.contains(QFileInfo(side).fileName()))
            copiedFiles << new QFile(side);
    }
    // After a Ctrl-click the current row can be unselected; its file is taken along as well.
    const QListWidgetItem *current = currentItem();
    if (current && !current->isSelected())
        copiedFiles << new QFile(folder + current->text());
    pasteAvailable = !copiedFiles.isEmpty();
}

// The first of "name.suffix", "name - Copy.suffix", "name - Copy (2).suffix" … that is free.
QString PicturesWidget::pasteTarget(const QString &source) const
{
    // The folder is the one shown now, not the source's. completeBaseName keeps inner dots:
    // "a.b.jpg" splits into "a.b" and "jpg".
    const QFileInfo info(source);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = folder + info.completeBaseName();
    QString target = base + suffix;
    // With a.jpg and "a - Copy.jpg" present, the first pass tries the taken copy name and the
    // second ends at "a - Copy (2).jpg".
    for (int copy = 1; QFileInfo::exists(target); ++copy) {
        const QString tag = copy == 1 ? QStringLiteral(" - Copy") : QStringLiteral(" - Copy (%1)").arg(copy);
        target = base + tag + suffix;
    }
    return target;
}

// Copies the noted files into the current folder one by one; a file that is missing or fails is
// passed over and the rest go on. Cutting is a copy followed by removing the source.
void PicturesWidget::pasteFiles()
{
    qDebug() << "PicturesWidget::pasteFiles" << folder;
    bool vanished = false;
    for (QFile *file : qAsConst(copiedFiles)) {
        const QString source = file->fileName();
        if (!file->exists()) {
            vanished = true;
            continue;
        }
        const QString target = pasteTarget(source);
        // QFile::copy refuses an existing target, so a file that appears after pasteTarget has
        // looked is not overwritten.
        if (!QFile::copy(source, target)) {
            Logger::getInstance().Log(QStringLiteral("Could not paste %1 as %2").arg(source, target),
                                      "PicturesWidget::pasteFiles", __LINE__);
            continue;
        }
        // The source is removed only after its copy has succeeded; a failed copy has already left
        // the loop above.
        if (cutPending && !QFile::remove(source))
            Logger::getInstance().Log(QStringLiteral("Could not remove the cut file %1").arg(source),
                                      "PicturesWidget::pasteFiles", __LINE__);
    }
    // After a plain copy the list stays, so the same files can be pasted again. A cut, or a file
    // that has vanished, ends it.
    if (cutPending || vanished) {
        qDeleteAll(copiedFiles);
        copiedFiles.clear();
        pasteAvailable = false;
    }
    cutPending = false;
    getThumbnails(folder);
}

// Keeps a name inside the folder it is joined to: "../a.jpg" and "sub\a.jpg" are refused for their
// separators, "." and ".." by name. Renaming and deleteImageFile rely on it.
bool PicturesWidget::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// The typed name with the old name's extension when the typed one lacks it.
QString PicturesWidget::completedName(const QString &oldName, const QString &typed)
{
    // From "a.jpg", typing "b" gives "b.jpg". From "a.tiff", typing "b" gives "b.tif" here, and
    // nameWithExtension later restores ".tiff".
    for (const char *extension : {".jpg", ".bmp", ".tif", ".png", ".avi", ".wav"}) {
        if (oldName.contains(QLatin1String(extension)) && !typed.contains(QLatin1String(extension)))
            return typed + QLatin1String(extension);
    }
    return typed;
}

void PicturesWidget::renamePicture()
{
    QListWidgetItem *item = currentItem();
    if (!item)
        return;
    // Remembering the old name is what lets thumbnailChanged take the text change below as a
    // rename; with an empty previousName it returns at once.
    previousName = item->text();
    const QString oldName = previousName;
    bool ok = false;
    const QString typed = VeridanGridDialog::getText(tr("Rename"), tr("New name:"), oldName, &ok);
    if (!ok)
        return;
    const QString newName = completedName(oldName, typed);
    if (newName == oldName)
        return;
    // Cleared so that a name left from an earlier rename cannot pass for success. setText runs
    // thumbnailChanged before it returns, so the outcome is known on the line after it.
    renamedTo.clear();
    item->setText(newName); // thumbnailChanged renames the file
    // thumbnailChanged fills this only when the disk rename worked, and with the name the file
    // really has, which can differ from the typed one.
    if (!renamedTo.isEmpty())
        emit renameFile(oldName, renamedTo);
}

void PicturesWidget::thumbnailChanged(QListWidgetItem *item)
{
    // Lets through just a selected row whose text differs from the remembered name; other changes
    // to a row's data end here.
    if (!item || !item->isSelected() || previousName.isEmpty() || item->text() == previousName)
        return;
    const QString oldName = previousName;
    const QString newName = item->text();
    // Cleared before the work starts, so one request leads to one rename.
    previousName.clear();
    if (renameOnDisk(oldName, newName))
        renamedTo = nameWithExtension(oldName, newName);
    else
        showRenameFailure();
    // Reloaded after a failure too, so that the row gets the name on disk back.
    getThumbnails(folder);
}

// The new name's base with the old name's extension: the file keeps its type.
QString PicturesWidget::nameWithExtension(const QString &oldName, const QString &newName)
{
    // Old "a.jpg" with new "b.png" gives "b.jpg"; old "notes" without an extension turns "b.txt"
    // into "b".
    const int oldDot = oldName.lastIndexOf(QLatin1Char('.'));
    const QString oldExtension = oldDot < 0 ? QString() : oldName.mid(oldDot);
    const int newDot = newName.lastIndexOf(QLatin1Char('.'));
    return (newDot < 0 ? newName : newName.left(newDot)) + oldExtension;
}

// The file and its side file (a picture's ".txt", or a side file's ".jpg") both or neither:
// both targets are checked first, and a failed second rename undoes the first.
bool PicturesWidget::renameOnDisk(const QString &oldName, const QString &newName)
{
    const int oldDot = oldName.lastIndexOf(QLatin1Char('.'));
    const QString oldExtension = oldDot < 0 ? QString() : oldName.mid(oldDot);
    const QString oldBase = oldDot < 0 ? oldName : oldName.left(oldDot);
    const QString target = nameWithExtension(oldName, newName);
    const QString newBase = target.left(target.size() - oldExtension.size());
    // The base is checked apart from the whole name: ".jpg" typed for a.jpg is a plain name, but
    // its base is empty and it is refused.
    if (!isPlainFileName(newBase) || !isPlainFileName(target))
        return false;

    QString partnerExtension;
    if (oldExtension == QLatin1String(".jpg"))
        partnerExtension = QStringLiteral(".txt");
    else if (oldExtension == QLatin1String(".txt"))
        partnerExtension = QStringLiteral(".jpg");
    // Without a partner extension this is merely the path without a suffix; withPartner is then
    // false and neither partner path is used.
    const QString partner = folder + oldBase + partnerExtension;
    const bool withPartner = !partnerExtension.isEmpty() && QFileInfo::exists(partner);
    const QString partnerTarget = folder + newBase + partnerExtension;

    // Renaming a.jpg with its a.txt to b needs both b.jpg and b.txt to be free, checked before
    // anything is moved.
    if (QFileInfo::exists(folder + target) || (withPartner && QFileInfo::exists(partnerTarget)))
        return false;
    if (!QFile::rename(folder + oldName, folder + target))
        return false;
    if (withPartner && !QFile::rename(partner, partnerTarget)) {
        if (!QFile::rename(folder + target, folder + oldName))
            Logger::getInstance().Log(QStringLiteral("Could not give %1 its old name back").arg(folder + target),
                                      "PicturesWidget::renameOnDisk", __LINE__);
        return false;
    }
    return true;
}

void PicturesWidget::showRenameFailure()
{
    VeridanMessageBox box;
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.setTitleAndText(tr("Rename File(s)"), tr("File with same name already exists! choose a different name."));
    box.exec();
}

bool PicturesWidget::confirmDeletion()
{
    // Deleting is permanent: the question is asked even when the user silenced warnings.
    VeridanMessageBox box;
    box.setDestructive(true);
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.setTitleAndText(tr("Delete File(s)"), tr(" Are you sure to delete selected file(s) permanently ?"));
    // Any answer but Ok keeps the files.
    return box.exec() == QMessageBox::Ok;
}

// Serves both the Delete key and the menu. An empty selection returns before the question is
// asked, and one answer covers all selected files.
void PicturesWidget::deleteSelectedFiles()
{
    if (selectedItems().isEmpty() || !confirmDeletion())
        return;
    for (const QListWidgetItem *item : selectedItems()) {
        const QString name = item->text();
        const QString path = folder + name;
        // The thumbnail goes even if the file then cannot be removed; the reload at the end asks
        // for the folder's thumbnails again.
        loader->removeThumbnail(path);
        // The files noted for pasting may be among those deleted, so the menu's Paste is withdrawn
        // until the next copy or cut.
        pasteAvailable = false;
        if (!QFile::remove(path)) {
            // The file is still there: the examination keeps its record of it.
            Logger::getInstance().Log(QStringLiteral("Could not delete %1").arg(path),
                                      "PicturesWidget::deleteSelectedFiles", __LINE__);
            continue;
        }
        // Sent only once the file is gone, and with the bare name instead of the path.
        emit deleteFile(name);
        if (focusStacking)
            focusStacking->removeFile(path);
    }
    getThumbnails(folder);
}

// Deletes one file by name without asking and without sending deleteFile, so the caller has to see
// to both. The name comes from outside and must therefore be a plain one.
void PicturesWidget::deleteImageFile(const QString &name)
{
    if (!isPlainFileName(name))
        return;
    loader->removeThumbnail(folder + name);
    if (!QFile::remove(folder + name))
        Logger::getInstance().Log(QStringLiteral("Could not delete %1").arg(folder + name),
                                  "PicturesWidget::deleteImageFile", __LINE__);
    getThumbnails(folder);
}

void PicturesWidget::openTextFile()
{
    const QListWidgetItem *item = currentItem();
    if (!item)
        return;
    const QString name = item->text();
    if (!name.contains(QLatin1String("jpg")) && !name.contains(QLatin1String("png")))
        return;
    const QString path = folder + name;
    const QString side = PictureMetadataBlock::sideFilePath(path);
    // An existing side file is preferred: a.txt does not name a picture, so openTXTFile passes it
    // to the opener. Otherwise the picture itself opens the comments pop-up.
    openTXTFile(QFileInfo::exists(side) ? side : path);
}

void PicturesWidget::openTXTFile(QString path)
{
    const QString name = QFileInfo(path).fileName();
    if (!name.contains(QLatin1String("jpg")) && !name.contains(QLatin1String("png"))) {
        if (FileOpener::mayOpen(path))
            opener->open(path);
        else
            Logger::getInstance().Log(QStringLiteral("Not opening %1: it could run as a program").arg(path),
                                      "PicturesWidget::openTXTFile", __LINE__);
        return;
    }
    if (propertiesPopup)
        propertiesPopup->deleteLater(); // a pop-up cancelled before stays hidden until now
    propertiesPopup = new ImageCommentsWidget(nullptr, true);
    PictureMetadataBlock::Entries entries;
    // loadPicture also fills entries, so it has to run before the stored comment is taken from
    // them. A picture without a comment gives an empty text.
    const QImage picture = PictureMetadataBlock::loadPicture(path, entries);
    propertiesPopup->exec(path, entries.value(QStringLiteral("Comments")),
                          ImageCommentsWidget::getImageInfo(picture, path));
    connect(propertiesPopup, &ImageCommentsWidget::txtFileChanged, this, &PicturesWidget::changeImageTextInfo);
}

void PicturesWidget::changeImageTextInfo(QString path, QString comment)
{
    // Only the two text entries change: the pixels, EXIF and other entries keep their bytes.
    QString error;
    if (!PictureTextWriter::setFileEntries(path, {{QStringLiteral("SaveFlag"), QStringLiteral("1")},
                                                  {QStringLiteral("Comments"), comment}},
                                           &error)) {
        Logger::getInstance().Log(QStringLiteral("The comment was not stored: %1").arg(error),
                                  "PicturesWidget::changeImageTextInfo", __LINE__);
        showError(tr("Comments"), tr("The comment could not be stored in %1; the picture is unchanged.")
                                      .arg(QFileInfo(path).fileName()));
    }
    if (propertiesPopup) {
        // The pop-up may be the sender of the signal being handled, so it is deleted later instead
        // of at once. The null pointer keeps the destructor from deleting it a second time.
        propertiesPopup->deleteLater();
        propertiesPopup = nullptr;
    }
    getThumbnails(folder);
}

// Saves nothing itself: the extension picks the signal that asks for it. Video and audio pass on
// the file name, pictures pass none, and other types do nothing.
void PicturesWidget::savePictureCopy()
{
    const QListWidgetItem *item = currentItem();
    if (!item)
        return;
    const QString name = item->text();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    if (extension == QLatin1String(".jpg") || extension == QLatin1String(".png"))
        emit saveAsImageClicked();
    else if (extension == QLatin1String(".avi"))
        emit saveVideoAs(name);
    else if (extension == QLatin1String(".wav"))
        emit saveAudioAs(name);
}

void PicturesWidget::showError(const QString &title, const QString &text)
{
    QMessageBox box;
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(DialogStyle::pushButtons());
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void PicturesWidget::sendImageToExcel()
{
    const QListWidgetItem *item = currentItem();
    if (!item)
        return;
    const QString picture = folder + item->text();
    // Paths stay as given: the workbook layer takes "/" paths.
    const QString workbookPath = CustomDialog::getFileName(this, tr("Select Existing Excel Sheet"), folder,
                                                           tr("ExcelFile (*.xlsx)"), true);
    if (workbookPath.isEmpty())
        return;
    bool written = false;
    try {
        ExcelWorkbook workbook(workbookPath, true);
        // save() is reached only if the picture was added; otherwise the workbook is discarded.
        written = workbook.addPicture(picture) && workbook.save();
        if (!written)
            workbook.discard();
    } catch (const std::exception &failure) {
        Logger::getInstance().Log(QString::fromUtf8(failure.what()), "PicturesWidget::sendImageToExcel", __LINE__);
    }
    // A false result and an exception both arrive here with written still false, so the user gets
    // one message and the log holds the exception's text.
    if (!written)
        showError(tr("Excel File Save Error"),
                  QStringLiteral("Failed to save the image to the excel file due to not enough permissions or invalid license."));
}

// Mails all selected files by full path, not just the clicked one; without a selection no mail is
// started.
void PicturesWidget::sendEmail()
{
    QStringList files;
    for (const QListWidgetItem *item : selectedItems())
        files << folder + item->text();
    if (!files.isEmpty())
        MapiMail::sendWithMessages(this, files);
}
