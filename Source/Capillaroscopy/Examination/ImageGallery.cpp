/*
 * Shows the pictures of one folder as thumbnails and turns clicks, menu entries and buttons into
 * signals or file operations. loadImages numbers each request and hands it to a worker, which
 * lists, sorts and decodes; the result returns through a queued call to showLoaded, where the list
 * and folder are replaced. latestLoading ties the threads together: a result carrying an older
 * number is dropped. folder and currentName then serve the code that selects, with a null
 * currentName meaning that no picture is chosen. Deleting and renaming first pass the read-only
 * and the signed check.
 */
#include "Capillaroscopy/Examination/ImageGallery.h"

#include "App/CapillaroscopyBox.h"
#include "App/CustomDialog.h"
#include "App/VeridanCustom.h"
#include "App/VeridanGridDialog.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Gallery/MapiMail.h"
#include "Platform/Files/FileCopy.h"

#include "ui_capillaroscopygallery.h"
#include "Imaging/PictureLimits.h"

#include <QAction>
#include <QCollator>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QtConcurrent>

#include <algorithm>
#include <memory>

namespace {

const QString plainFingerStyle = QStringLiteral(
    "QToolButton:!checked{ image: url(:/Tessal/images/capillaroscopy/finger_unselected.png);background:#e7e7e7;"
    "border:0px solid #b3b3b3;color:black;} QToolButton:hover{ image: "
    "url(:/Tessal/images/capillaroscopy/finger_hovered.png);background:#e7e7e7;} QToolButton:checked{ image: "
    "url(:/Tessal/images/capillaroscopy/finger_selected.png);background:#e7e7e7;border:0px solid "
    "#aa0000;color:black;}");

QString flaggedFingerStyle()
{
    // The flag replaces the picture of the unchecked state alone; a flagged finger keeps the usual
    // hovered and selected pictures. The replacement searches for the file name in
    // plainFingerStyle, so the two texts must stay in step.
    QString style = plainFingerStyle;
    return style.replace(QLatin1String("finger_unselected.png"), QLatin1String("finger_flagged.png"));
}

// Marked here for the translation tools and looked up later by translated(), which must use the
// same context name.
const char *const signedText =
    QT_TRANSLATE_NOOP("capillaroscopygallery", "Current examination is signed,\n therefore it cannot be changed");

QString translated(const char *text)
{
    return QCoreApplication::translate("capillaroscopygallery", text);
}

// The suffixes a renamed file keeps, tried in this order.
const char *const keptSuffixes[] = {".jpg", ".bmp", ".tif", ".png", ".avi", ".wav"};

// The typed name with the first suffix the old name has and the typed one lacks.
QString completedName(const QString &oldName, const QString &typed)
{
    for (const char *suffix : keptSuffixes) {
        const QLatin1String text(suffix);
        // The search is case-sensitive and looks anywhere in the name: "a.jpg" renamed to "b"
        // gives "b.jpg", and to "b.png" gives "b.png.jpg", since the typed name lacks ".jpg".
        if (oldName.contains(text) && !typed.contains(text))
            return typed + text;
    }
    return typed;
}

QImage decodedPicture(const QString &path)
{
    const std::unique_ptr<QIODevice> file = PictureLimits::openBounded(path);
    QImageReader reader(file.get());
    const QSize size = reader.size();
    // The product is taken in 64 bits, as 50000 x 50000 overflows an int. A picture of exactly
    // 10000 x 10000 is still decoded. A file whose size cannot be told in advance passes this
    // check and goes on to read().
    if (size.isValid() && qint64(size.width()) * size.height() > ImageGallery::maxPicturePixels)
        return QImage();
    reader.setScaledSize(QSize(ImageGallery::iconWidth, ImageGallery::iconHeight));
    return reader.read();
}

// Runs of digits compare by value. The C locale's collator compares code points only, so
// a program started without a locale takes English rules for the order.
QCollator numericCollator()
{
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    return collator;
}

void showBox(const QString &text, const QIcon &icon = QIcon())
{
    QMessageBox box;
    CapillaroscopyBox::style(box, icon);
    box.setWindowModality(Qt::ApplicationModal);
    box.setText(text);
    box.exec();
}

// A question that no setting answers: only Yes goes on.
bool confirmed(const QString &text, const QIcon &icon)
{
    QMessageBox box;
    CapillaroscopyBox::style(box, icon);
    box.setWindowModality(Qt::ApplicationModal);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    // Escape and closing the window count as No, like the default button.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

ImageGallery::ImageGallery(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::capillaroscopygallery>())
{
    ui->setupUi(this);
    for (QToolButton *button : fingerButtons()) {
        button->setStyleSheet(plainFingerStyle);
        // setFinger finds the button through sender(), so one slot serves all the finger buttons.
        connect(button, &QToolButton::clicked, this, &ImageGallery::setFinger);
    }
    connect(ui->close_button, &QToolButton::clicked, this, &ImageGallery::closeGallery);
    connect(ui->capiImages, &QListWidget::itemClicked, this, &ImageGallery::choose);
    // The picture is chosen before the gallery is hidden, so selectImage precedes
    // showGallery(false).
    connect(ui->capiImages, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        choose(item);
        emit showGallery(false);
    });
    connect(ui->delete_button, &QToolButton::clicked, this, &ImageGallery::deleteItems);
    connect(ui->capiImages, &QListWidget::customContextMenuRequested, this, &ImageGallery::showContextMenu);
    // textActivated comes from a choice by the user; filling the box or setting its index from
    // code does not emit changeExamination.
    connect(ui->examinationBox, &QComboBox::textActivated, this, &ImageGallery::changeExamination);
}

ImageGallery::~ImageGallery()
{
    latestLoading = 0; // running loadings stop at their next picture
    QMutexLocker lock(&loadingsLock);
    // Requests are numbered from 1, so 0 matches none. The workers read latestLoading and post to
    // this object, hence they must end before its members go. They do not take loadingsLock, so
    // waiting while holding it cannot block them.
    for (QFuture<void> &loading : loadings)
        loading.waitForFinished();
    ui->capiImages->clear();
}

QWidget *ImageGallery::widget() const
{
    return ui->capiGallery;
}

// pictureFolder must end in a slash: file names are appended to it directly, here and later
// through folder.
void ImageGallery::loadImages(const QString &pictureFolder, const QString &examination)
{
    qDebug() << "ImageGallery::loadImages" << pictureFolder << examination;
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Without a stored setting the order is descending.
    const bool descending = !store->contains(QStringLiteral("Icons Sorted"))
                            || store->value(QStringLiteral("Icons Sorted")).toBool();
    // The lock keeps the numbering and the list of futures together when calls come from different
    // threads.
    QMutexLocker lock(&loadingsLock);
    const quint64 generation = ++latestLoading;
    // Finished futures are removed so that the list does not grow with each request.
    loadings.erase(std::remove_if(loadings.begin(), loadings.end(), [](const QFuture<void> &f) { return f.isFinished(); }),
                   loadings.end());
    loadings << QtConcurrent::run([this, pictureFolder, examination, generation, descending] {
        const Loaded loaded = listAndDecode(pictureFolder, examination, generation, descending, latestLoading);
        // Saves posting an outdated result; showLoaded tests again, because a newer request can
        // come while the call waits in the queue.
        if (loaded.generation == latestLoading)
            QMetaObject::invokeMethod(this, [this, loaded] { showLoaded(loaded); }, Qt::QueuedConnection);
    });
}

// Runs off the GUI thread: no widget, no pixmap.
ImageGallery::Loaded ImageGallery::listAndDecode(const QString &folder, const QString &examination,
                                                 quint64 generation, bool descending,
                                                 const std::atomic<quint64> &latest)
{
    Loaded loaded;
    loaded.generation = generation;
    loaded.folder = folder;
    loaded.examination = examination;
    const QStringList patterns{QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.tif"),
                               QStringLiteral("*.tiff"), QStringLiteral("*.png")};
    // QDir matches these patterns without regard to case, so "A.JPG" is listed too.
    loaded.names = QDir(folder).entryList(patterns, QDir::Files);
    const QCollator collator = numericCollator();
    std::sort(loaded.names.begin(), loaded.names.end(),
              [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    if (descending)
        std::reverse(loaded.names.begin(), loaded.names.end());

    // Decoding is most of the cost: the pictures are decoded side by side, and a newer
    // request stops this one at its next picture.
    loaded.pictures = QtConcurrent::blockingMapped<QVector<QImage>>(
        QVector<QString>(loaded.names.begin(), loaded.names.end()),
        std::function<QImage(const QString &)>([&folder, generation, &latest](const QString &name) {
            // Once request 2 arrives, the remaining pictures of request 1 come back null at once.
            // The result still has one entry per name in the same order, as showLoaded pairs them
            // by index.
            return latest == generation ? decodedPicture(folder + name) : QImage();
        }));
    return loaded;
}

void ImageGallery::showLoaded(const Loaded &loaded)
{
    if (loaded.generation != latestLoading)
        return;
    // The earlier choice belonged to the folder being replaced; a null name stops closeGallery and
    // updateCurrentImage from announcing it.
    currentName = QString();
    folder = loaded.folder;
    ui->examination->setText(QStringLiteral("Examination Details: ") + loaded.examination);
    ui->capiImages->clear();

    QFont font(QStringLiteral("Verdana"), 9);
    font.setStretch(75);
    font.setWordSpacing(-1);
    for (int i = 0; i < loaded.names.size(); ++i) {
        const QImage &picture = loaded.pictures.at(i);
        // A picture that was too large or could not be read keeps its entry without an icon. The
        // pixmap is made here because this runs on the GUI thread.
        auto *item = new QListWidgetItem(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)),
                                         loaded.names.at(i));
        item->setTextAlignment(Qt::AlignJustify);
        item->setFont(font);
        // No in-place editing: a new name has to pass the checks in renamePicture.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        ui->capiImages->addItem(item);
    }
}

void ImageGallery::choose(QListWidgetItem *item)
{
    currentName = item->text();
    if (!currentName.isNull())
        emit selectImage(folder + currentName);
}

// Announces the last choice once more before hiding; without one, the gallery just closes.
void ImageGallery::closeGallery()
{
    if (!currentName.isNull())
        emit selectImage(folder + currentName);
    emit showGallery(false);
}

void ImageGallery::setFinger()
{
    // The button's object name serves as the finger's name, such as "R5", and fingerButton looks
    // it up again.
    if (QObject *button = sender())
        emit clickFinger(button->objectName());
}

QList<QToolButton *> ImageGallery::fingerButtons() const
{
    return {ui->R5, ui->R4, ui->R3, ui->R2, ui->L2, ui->L3, ui->L4, ui->L5};
}

QToolButton *ImageGallery::fingerButton(const QString &finger) const
{
    for (QToolButton *button : fingerButtons()) {
        if (button->objectName() == finger)
            return button;
    }
    return nullptr;
}

void ImageGallery::checkFinger(const QString &finger)
{
    // An unknown finger is ignored. setChecked does not emit clicked, so marking a finger from
    // code does not send clickFinger.
    if (QToolButton *button = fingerButton(finger))
        button->setChecked(true);
}

void ImageGallery::updateFingerFlag(const QString &finger, bool flagged)
{
    if (QToolButton *button = fingerButton(finger))
        button->setStyleSheet(flagged ? flaggedFingerStyle() : plainFingerStyle);
}

void ImageGallery::updateCurrentImage()
{
    if (!currentName.isNull())
        emit selectImage(folder + currentName);
}

void ImageGallery::setSigned(bool isSigned)
{
    examinationSigned = isSigned;
}

void ImageGallery::addExaminations(const QStringList &examinations)
{
    ui->examinationBox->clear();
    ui->examinationBox->addItems(examinations);
}

void ImageGallery::clearExaminations()
{
    ui->examinationBox->clear();
}

void ImageGallery::removeExamination(const QString &examination)
{
    const int index = ui->examinationBox->findText(examination, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->examinationBox->removeItem(index);
}

void ImageGallery::setCurrentExamination(const QString &examination)
{
    // findText gives -1 for an examination not in the box; the current choice then stays.
    const int index = ui->examinationBox->findText(examination, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->examinationBox->setCurrentIndex(index);
}

// Tells the caller whether to stop: true means that the message has already been shown.
bool ImageGallery::refusedWhileSigned()
{
    if (!examinationSigned)
        return false;
    showBox(translated(signedText));
    return true;
}

bool ImageGallery::refusedReadOnly()
{
    if (readOnlyReason.isEmpty())
        return false;
    showBox(readOnlyReason);
    return true;
}

QStringList ImageGallery::selectedPaths() const
{
    QStringList paths;
    for (const QListWidgetItem *item : ui->capiImages->selectedItems())
        paths << folder + item->text();
    return paths;
}

void ImageGallery::deleteItems()
{
    qDebug() << "ImageGallery::deleteItems";
    const QList<QListWidgetItem *> selected = ui->capiImages->selectedItems();
    // The order matters: an empty selection ends without a message, and a read-only database is
    // reported before the signature, so at most one box appears.
    if (selected.isEmpty() || refusedReadOnly() || refusedWhileSigned())
        return;
    if (!confirmed(translated("Are you sure you want to delete the selected pictures?"), windowIcon()))
        return;
    // The names are copied before deleteFile goes out: a receiver that refills the list would
    // delete the items.
    QStringList names;
    for (const QListWidgetItem *item : selected)
        names << item->text();
    ui->capiImages->setCurrentItem(nullptr);
    for (const QString &name : names) {
        // A failed removal is logged and the signal is sent all the same. The entry itself stays
        // in the list until a later loading refills it.
        if (!QFile::remove(folder + name))
            qDebug() << "ImageGallery::deleteItems: cannot remove" << folder + name;
        emit deleteFile(name);
    }
}

void ImageGallery::sendEmail()
{
    qDebug() << "ImageGallery::sendEmail" << folder;
    MapiMail::sendWithMessages(this, selectedPaths());
}

void ImageGallery::showContextMenu(const QPoint &position)
{
    QListWidgetItem *item = ui->capiImages->itemAt(position);
    if (!item)
        return;
    const QString name = item->text();
    QMenu menu;
    // These entries need exactly one selected picture; with two or more, just comparing and
    // mailing are offered.
    if (ui->capiImages->selectedItems().size() == 1) {
        QList<QAction *> changes;
        // The action holds the name, not the item, which a refilled list would have deleted.
        changes << menu.addAction(QStringLiteral("Comments"), this, [this, name] {
            if (!refusedReadOnly() && !refusedWhileSigned())
                emit openTextFile(folder + name);
        });
        menu.addSeparator();
        changes << menu.addAction(QStringLiteral("Rename"), this, &ImageGallery::renamePicture);
        menu.addAction(QStringLiteral("Save a Copy"), this, &ImageGallery::savePictureCopy);
        changes << menu.addAction(QStringLiteral("Delete"), this, &ImageGallery::deleteItems);
        menu.addSeparator();
        changes << menu.addAction(QStringLiteral("Add Counting to Exam. Table"), this,
                                  [this, name] { emit clickedOnAddSummaryData(name); });
        // A database open read-only takes no change: the entries say why.
        for (QAction *change : changes) {
            change->setEnabled(readOnlyReason.isEmpty());
            change->setToolTip(readOnlyReason);
        }
        menu.setToolTipsVisible(!readOnlyReason.isEmpty());
    }
    menu.addAction(QStringLiteral("Open Compare Window"), this, [this] {
        const QStringList paths = selectedPaths();
        if (!paths.isEmpty())
            emit compareImagesFiles(paths);
    });
    menu.addSeparator();
    menu.addAction(QStringLiteral("Send as Email"), this, &ImageGallery::sendEmail);
    // The position is relative to the list's viewport, hence the mapping from there. exec()
    // returns when the menu closes, so a local menu is enough.
    menu.exec(ui->capiImages->viewport()->mapToGlobal(position));
}

void ImageGallery::renamePicture()
{
    QListWidgetItem *item = ui->capiImages->currentItem();
    if (!item || refusedReadOnly() || refusedWhileSigned())
        return;
    const QString oldName = item->text();
    bool ok = false;
    const QString typed = VeridanGridDialog::getText(translated("Rename"), translated("New name:"), oldName, &ok);
    if (!ok)
        return;
    // Completed before the comparison, so typing "a" for "a.jpg" counts as no change.
    const QString newName = completedName(oldName, typed);
    if (newName == oldName)
        return;
    if (!DEZDatabase::isSafeFileName(newName)) {
        showBox(translated("The name \"%1\" cannot be used: a file name must not be empty and must not contain "
                           "\"/\" or \"\\\".")
                    .arg(typed));
        return;
    }
    // Just the label changes here; renaming the stored file is left to the receiver of renameFile.
    item->setText(newName);
    emit renameFile(oldName, newName);
}

// Copies the current picture, also while the examination is signed or read-only, because nothing
// stored in it changes.
void ImageGallery::savePictureCopy()
{
    QListWidgetItem *item = ui->capiImages->currentItem();
    if (!item)
        return;
    const QString startFolder = VeridanCustom::getFolderLocation();
    qDebug() << "ImageGallery::savePictureCopy" << startFolder;
    const QString target = CustomDialog::getFileName(
        this, translated("Save Copy As"), startFolder,
        translated("Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)"), false);
    if (target.isEmpty())
        return;
    // The chooser already asked before an existing file is replaced; the old file stays
    // until the copy is whole.
    const std::atomic<int> noCancel{0};
    const FileCopy::Result copied = FileCopy::copyFileWithProgress(folder + item->text(), target, {}, noCancel);
    if (!copied.ok) {
        qDebug() << "ImageGallery::savePictureCopy failed" << FileCopy::errorText(copied.error);
        showBox(translated("The copy could not be saved to %1.").arg(QDir::toNativeSeparators(target)));
        return;
    }
    // Remembered after success alone, so a target that failed does not become the next starting
    // folder.
    VeridanCustom::setFolderLocation(QFileInfo(target).absolutePath());
}
