/*
 * Coordinates one patient's examinations on screen: signals from the side panel, the picture strip
 * and the gallery end in calls on data, and the views are then reloaded from what data holds.
 * openCase() fills the examination list and selects its first row; that selection runs
 * selectedExaminationIndex(), which loads files, flags, signed state, summary and report in turn.
 * The strip and the gallery both load their pictures from tempFolder. Methods that open, store or
 * show a case use data without a test, so setDataController() has to come first.
 */
#include "Capillaroscopy/Examination/DEZController.h"

#include "App/DialogStyle.h"
#include "App/ElapsedTimeLogger.h"
#include "App/HelpLauncher.h"
#include "App/Logger.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Capillaroscopy/Examination/DEZDataController.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/DEZStoredFileNames.h"
#include "Capillaroscopy/Examination/DEZStyle.h"
#include "Capillaroscopy/Examination/DEZTempFolder.h"
#include "Capillaroscopy/Examination/ImageGallery.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Gallery/ImageCommentsWidget.h"
#include "Imaging/PictureLimits.h"
#include "App/VeridanCustom.h"
#include "App/VeridanMessageBox.h"
#include "App/ZaruzaveButtons.h"
#include "Capillaroscopy/Examination/PatternTableForm.h"
#include "Platform/Files/SafePictureWriter.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

namespace {

// The views pass full paths while the data controller is mostly asked by bare name; an empty path
// gives an empty name.
QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

const QString crlf = QStringLiteral("\r\n");

} // namespace

// The widget itself gets no parent: parent goes to the panel alone, and addWidget() below then
// moves the panel under this widget, which deletes it as a child. The comments dialog and the
// summary are created without a parent, so the destructor has to free them.
DEZController::DEZController(QWidget *parent, const QString &tempFolder)
    : QWidget(nullptr), tempFolder(tempFolder), clock([] { return QDateTime::currentDateTime(); })
{
    gallery = std::make_unique<ImageGallery>();
    qDebug() << "DEZController::DEZController";
    lockTimer = new QTimer(this);
    lockTimer->setSingleShot(true);
    lockTimer->setInterval(lockIntervalMs);
    connect(lockTimer, &QTimer::timeout, this, &DEZController::lockTimeout);
    imageProperties = new ImageCommentsWidget(nullptr, true);
    connect(imageProperties, &ImageCommentsWidget::txtFileChanged, this, &DEZController::txtFileChanged);
    summary = new DEZDocument;
    connect(summary, &DEZDocument::windowClosed, this, &DEZController::closeSummary);
    connect(summary, &DEZDocument::exportExcelFile, this, &DEZController::exportExcelSummary);
    panel = new NVCGUI(tempFolder, parent);
    connectSidePanel();
    connectGallery();
    connectFlagsAndSummary();
    // The panel's controls show inside this widget.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    panel->examinationsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel->examinationsList, &QWidget::customContextMenuRequested, this, &DEZController::provideContextMenu);
    // pictureNamePrefix() needs a position before any picture has been clicked, so A is the start
    // value.
    changePosition(QStringLiteral("A"));
}

DEZController::~DEZController()
{
    qDebug() << "DEZController::~DEZController";
    // The main window lends the gallery page to its stack; it goes with the gallery.
    if (QWidget *page = gallery->widget(); page && page->parent() != gallery.get())
        page->setParent(gallery.get());
    // manager is null unless its window is open, and deleting null does nothing.
    // closeManageDatabases() clears the pointer after deleteLater(), so a window already on its
    // way out is not deleted twice.
    delete manager;
    delete imageProperties;
    delete summary;
}

QString DEZController::createTempfolderPath(const QString &name)
{
    // The leading :: picks the free function of the same name; without it the method would call
    // itself without end.
    return ::createTempfolderPath(name);
}

void DEZController::connectGallery()
{
    ImageGallery *g = gallery.get();
    connect(g, &ImageGallery::renameFile, this, &DEZController::renameFile);
    // The gallery's request goes to the two-argument overload with true, so a JPEG or PNG opens
    // the properties dialog instead of becoming the shown picture. Text files take the same route
    // as in a plain selection.
    connect(g, &ImageGallery::openTextFile, this, [this](const QString &path) { selectImage(path, true); });
    connect(g, &ImageGallery::showGallery, this, &DEZController::showGallery);
    connect(g, &ImageGallery::clickFinger, this, &DEZController::clickFinger);
    connect(g, &ImageGallery::deleteFile, this, &DEZController::deleteFile);
    connect(g, &ImageGallery::selectImage, this, qOverload<const QString &>(&DEZController::selectImage));
    connect(g, &ImageGallery::compareImagesFiles, this, &DEZController::compareImages);
    connect(g, &ImageGallery::changeExamination, this, &DEZController::galleryExaminationChosen);
    connect(panel->showGalleryButton, &QToolButton::clicked, this, &DEZController::openGallery);
    connect(this, &DEZController::audiovideoSelected, this, &DEZController::aviWavSelected);
}

QWidget *DEZController::galleryWidget() const
{
    return gallery->widget();
}

void DEZController::openGallery()
{
    qDebug() << "DEZController::openGallery";
    gallery->updateCurrentImage();
    emit showGallery(true);
}

void DEZController::connectSidePanel()
{
    DEZPicturesWidget *strip = panel->picturesWidget;
    connect(panel, &NVCGUI::databasebuttonpressed, this, &DEZController::databasepressed);
    connect(panel, &NVCGUI::databaseplusbuttonpressed, this, &DEZController::databasepluspressed);
    connect(panel, &NVCGUI::databaseupdatebuttonpressed, this, &DEZController::databaseupdatepressed);
    connect(strip, &PicturesWidget::deleteFile, this, &DEZController::deleteFile);
    connect(strip, &DEZPicturesWidget::openTxtFile, this,
            qOverload<const QString &, bool>(&DEZController::selectImage));
    connect(strip, &PicturesWidget::renameFile, this, &DEZController::renameFile);
    connect(strip, &PicturesWidget::selectImage, this, qOverload<const QString &>(&DEZController::selectImage));
    connect(strip, &PicturesWidget::saveAsImageClicked, this, &DEZController::saveAsImageClicked);
    connect(strip, &PicturesWidget::setLoading, this, &DEZController::setLoading);
    connect(strip, &PicturesWidget::saveAudioAs, this, &DEZController::saveAudioAs);
    connect(strip, &PicturesWidget::saveVideoAs, this, &DEZController::saveVideoAs);
    connect(strip, &QListWidget::itemDoubleClicked, this, &DEZController::iconDoubleClicked);
    connect(strip, &DEZPicturesWidget::exportFile, this, &DEZController::addGridToExportImages);
    connect(panel, &NVCGUI::createReportTriggered, this, &DEZController::createReportTriggered);
    connect(panel, &NVCGUI::exportCaseTriggered, this, &DEZController::exportCaseTriggered);
    connect(panel, &NVCGUI::saveAudioFile, this, qOverload<const QString &, const QByteArray &>(&DEZController::saveFile));
    connect(panel, &NVCGUI::txtFileChanged, this, &DEZController::txtFileChanged);
    // setChecked() emits toggled() but not clicked(), so mirroring the state of the notes into the
    // button does not call notesButtonPressed() back.
    connect(this, &DEZController::notesbuttontoggled, panel->notesButton, &QToolButton::setChecked);
    connect(panel->notesButton, &QToolButton::clicked, this, &DEZController::notesButtonPressed);
    // imageSelected is this class's own signal, looped back: selectImage() sorts out media and
    // text files first, and what is left reaches imageClicked() by way of the signal.
    connect(this, &DEZController::imageSelected, this, qOverload<const QString &>(&DEZController::imageClicked));
    connect(panel, &NVCGUI::imageClicked, this,
            qOverload<const QString &, const QString &>(&DEZController::imageClicked));
    connect(panel, &NVCGUI::newExaminationTriggered, this, &DEZController::newExaminationTriggered);
    connect(panel, &NVCGUI::selectedExaminationIndex, this, &DEZController::selectedExaminationIndex);
    connect(panel, &NVCGUI::showAllImagesFunc, this, &DEZController::showAllImages);
    connect(panel, &NVCGUI::deleteExaminationClicked, this, &DEZController::deleteExaminationClicked);
    connect(panel, &NVCGUI::setFingerFolder, this, &DEZController::setFingerFolder);
    connect(panel->databaseManagerButton, &QToolButton::clicked, this, &DEZController::modifyDatabases);
}

void DEZController::setDataController(DEZDataController *controller)
{
    data = controller;
}

// -1 stands for a missing data controller, so the id can be asked for before setDataController()
// has run.
int DEZController::getCurrentCaseId() const
{
    if (!data) {
        qDebug() << "DEZController::getCurrentCaseId" << "ERROR: moduleDataBase is 0";
        return -1;
    }
    return data->getCaseId();
}

QString DEZController::getCurrentExamination() const
{
    if (!data) {
        qDebug() << "DEZController::getCurrentExamination" << "ERROR: moduleDataBase is 0";
        return QString();
    }
    return data->getCurrentExamination();
}

QString DEZController::moduleName()
{
    return data ? data->moduleName() : QString();
}

QString DEZController::helpFileName()
{
    return QStringLiteral("capillaroscopy");
}

void DEZController::showHelp()
{
    HelpLauncher::showTopic(helpFileName(), QStringLiteral("index.html"));
}

bool DEZController::isExaminationSigned() const
{
    return data && data->isSigned();
}

// An empty text means that writing is allowed, so callers use the result both as the test and as
// the message or tool tip. Without a data controller it is empty too.
QString DEZController::readOnlyReason() const
{
    return data && data->isReadOnly() ? DEZCaseGUI::readOnlyReason() : QString();
}

// Guard for the head of a command that writes: true means the user has already been told why, and
// the caller just returns.
bool DEZController::refusedReadOnly()
{
    const QString reason = readOnlyReason();
    if (reason.isEmpty())
        return false;
    showMessage(reason);
    return true;
}

// Pushes the lock state of the open examination into the controls and returns nothing. It has to
// run after a change of examination, as in selectedExaminationIndex() and imageClicked();
// otherwise the controls would keep the locks of the examination before. Signed and read-only are
// handed on separately, because only read-only comes with a reason to show.
void DEZController::getSigned()
{
    qDebug() << "DEZController::getSigned";
    const bool locked = isExaminationSigned();
    // Read-only: the commands that write are disabled with the reason as their tool tip.
    const QString reason = readOnlyReason();
    panel->picturesWidget->setSigned(locked);
    panel->picturesWidget->setReadOnlyReason(reason);
    gallery->setSigned(locked);
    gallery->setReadOnlyReason(reason);
    summary->setReadOnly(locked || !reason.isEmpty());
    panel->setReadOnlyReason(reason);
    panel->recordAudioButton->setEnabled(!locked && reason.isEmpty());
}

// Sets the value and tells nobody; a caller that needs listeners to follow emits positionChosen
// itself, as imageClicked() does.
void DEZController::changePosition(const QString &position)
{
    qDebug() << "DEZController::changePosition";
    panel->currentPosition = position;
}

// With the initials J and D, finger R5 and position A the prefix is "JD R5-A". It follows the
// finger of data and the position of the panel, so both must be current when a name is built.
QString DEZController::pictureNamePrefix() const
{
    using DEZStoredFileNames::initialOf;
    return initialOf(data->getFirstName()) + initialOf(data->getLastName()) + QLatin1Char(' ')
           + data->getCurrentFinger() + QLatin1Char('-') + panel->currentPosition;
}

QString DEZController::currentPictureFolder() const
{
    return panel->picturesWidget->getFolderPath();
}

void DEZController::refreshThumbnails()
{
    panel->picturesWidget->getThumbnails(currentPictureFolder());
}

void DEZController::removeFolderThumbnail(const QString &path)
{
    qDebug() << "DEZController::removeFolderThumbnail";
    panel->picturesWidget->removeThumbnail(path);
}

void DEZController::refreshFiles()
{
    getFiles();
}

void DEZController::getFiles()
{
    qDebug() << "DEZController::getFiles";
    const ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("Get files from database"),
                                  "DEZController::getFiles", __LINE__);
    // The data controller goes first: the strip and the gallery below load from tempFolder, and
    // loading them earlier would show the files of the state before.
    data->getFiles();
    const ElapsedTimeLogger thumbnails(QTime::currentTime(), QStringLiteral("getThumbnails"),
                                       "DEZController::getFiles", __LINE__);
    panel->picturesWidget->getThumbnails(tempFolder);
    // The gallery decodes off the GUI thread; nothing waits for it.
    gallery->loadImages(tempFolder, data->getCurrentExamination());
    gallery->checkFinger(data->getCurrentFinger());
}

QString DEZController::signedStoreText()
{
    return tr("Current examination is signed,\n therefore the image will not be saved to the database.");
}

QString DEZController::signedChangeText()
{
    return tr("Current examination is signed,\n therefore it cannot be changed");
}

void DEZController::showMessage(const QString &text)
{
    QMessageBox box;
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.setText(text);
    box.exec();
}

// Runs only after data has reported Stored, so a refused or failed store leaves the views as they
// are. The signal comes last, after files and flags have been reloaded.
void DEZController::afterStore()
{
    getFiles();
    getFlags();
    emit getFingerFollowFlags(data->getCurrentFinger(), data->getCurrentFingerFlag());
}

// A refusal is explained to the user here, while StoreFailed shows no message in this method and
// reaches the caller as false. Read-only and signed are decided by data, so this method needs no
// check of its own before the call.
bool DEZController::saveFile(const QString &fileName, const QByteArray &bytes)
{
    qDebug() << "DEZController::saveFile";
    const int result = data->saveFileWithData(fileName, bytes);
    if (result == DEZDataController::StoreRefusedReadOnly)
        showMessage(readOnlyReason());
    else if (result == DEZDataController::StoreRefusedSigned)
        showMessage(signedStoreText());
    else if (result == DEZDataController::Stored)
        afterStore();
    return result == DEZDataController::Stored;
}

void DEZController::saveFile(const QString &fileName, const QString &filePath, bool updateSummary)
{
    qDebug() << "DEZController::saveFile";
    int result = DEZDataController::StoreFailed;
    {
        // The inner block limits the timer to the write itself; the reload of the views in
        // afterStore() lies outside it.
        const ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("write file"), "DEZController::saveFile",
                                      __LINE__);
        result = data->saveFileFromPath(fileName, filePath);
    }
    if (result == DEZDataController::StoreRefusedReadOnly)
        showMessage(readOnlyReason());
    else if (result == DEZDataController::StoreRefusedSigned)
        showMessage(signedStoreText());
    else if (result == DEZDataController::Stored) {
        afterStore();
        if (updateSummary)
            updateSummaryData();
    }
}

bool DEZController::deleteFile(const QString &fileName)
{
    qDebug() << "DEZController::deleteFile";
    // Read first: the gallery removes a picture's file before it asks for the delete.
    const QHash<QString, QString> pictureText = pictureEntries(fileNameOf(fileName));
    const int result = data->deleteFile(fileName);
    switch (result) {
    case DEZDataController::DeleteRefusedReadOnly:
        showMessage(readOnlyReason());
        return true;
    case DEZDataController::DeleteRefusedSigned:
        showMessage(signedStoreText());
        return true;
    case DEZDataController::DeletedPicture:
    case DEZDataController::DeletedTiff:
        // Pictures and TIFFs also have counts and a thumbnail to take back, and this needs the
        // text read before the delete. Videos and sounds enter at the labels below and get only
        // the shared refresh.
        removeCountsOf(fileNameOf(fileName), pictureText);
        emit removeThumbnail(tempFolder + fileNameOf(fileName));
        Q_FALLTHROUGH();
    case DEZDataController::DeletedVideo:
    case DEZDataController::DeletedSound:
        getFiles();
        refreshFingerImageFlags();
        emit getFingerFollowFlags(data->getCurrentFinger(), data->getCurrentFingerFlag());
        break;
    default:
        break;
    }
    qDebug() << "DEZController::deleteFile" << "END";
    return true;
}

void DEZController::renameFile(const QString &oldName, const QString &newName)
{
    qDebug() << "DEZController::renameFile";
    if (refusedReadOnly())
        return;
    data->renameFile(oldName, newName);
    refreshFiles();
}

// A comment edit rewrites the picture with its comment and replaces the stored bytes in
// place: the stored row, its id and its counts in the pattern table stay.
void DEZController::txtFileChanged(const QString &path, const QString &text)
{
    qDebug() << "DEZController::txtFileChanged" << text;
    if (refusedReadOnly())
        return;
    if (isExaminationSigned()) {
        showMessage(signedChangeText());
        return;
    }
    const QString name = fileNameOf(path);
    // Any other name is taken as a text file whose whole content is the comment, so the new text
    // simply replaces the stored bytes as UTF-8 and no picture is decoded.
    if (!name.contains(QLatin1String(".jpg")) && !name.contains(QLatin1String(".png"))) {
        data->changeFileWithData(path, text.toUtf8());
        return;
    }
    const std::unique_ptr<QIODevice> file = PictureLimits::openBounded(path);
    // file may be null here. The reader merely holds the pointer, and the test below checks file
    // before it uses the reader or the size. The reader is declared after file, so it is destroyed
    // before the device it reads from.
    QImageReader reader(file.get());
    if (!file || !PictureLimits::decodable(reader, file->size())) {
        showMessage(tr("The picture could not be read; its comment was not changed."));
        return;
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        showMessage(tr("The picture could not be read; its comment was not changed."));
        return;
    }
    // imageInfoToString() returns nothing for a picture without SaveFlag, and addToReport() turns
    // away a picture for which it finds no text. The rewritten file therefore has to carry the
    // flag.
    picture.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    picture.setText(QStringLiteral("Comments"), text);
    SafePictureWriter writer(path, name.contains(QLatin1String(".jpg")) ? "JPG" : "PNG");
    // A comment edit encodes the whole picture anew; for a JPEG the highest quality keeps the loss
    // of repeated edits small.
    writer.writer().setQuality(100);
    QFile written(path);
    // The order within the condition matters: the picture is written, then the finished file is
    // opened, then its bytes are stored. || stops at the first failure, so the stored bytes are
    // replaced only with a file that was written and opened.
    if (!writer.write(picture) || !written.open(QIODevice::ReadOnly)
        || !data->changeFileWithData(name, written.readAll())) {
        showMessage(tr("The comment could not be stored."));
        return;
    }
    removeFolderThumbnail(path);
}

QString DEZController::getTextData(const QString &fileName)
{
    qDebug() << "DEZController::getTextData" << fileName;
    const QByteArray bytes = data->getCurrentFingerFile(fileName);
    // The text ends at the first zero byte: "abc" followed by two zero bytes gives end = 3 and
    // "abc". Without a zero byte end is -1 and the bytes are taken whole.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

QString DEZController::getImageData(const QString &fileName)
{
    qDebug() << "DEZController::getImageData";
    // The comment lies in the picture's embedded text under the same key that txtFileChanged()
    // writes. A picture that cannot be read gives an empty comment.
    return PictureLimits::readBounded(data->getCurrentFingerFile(fileName)).text(QStringLiteral("Comments"));
}

// Turns the texts embedded in a picture into tab-separated lines, with the measurement table
// between the device data and the comment. An empty result means that SaveFlag is missing;
// addToReport() relies on this to recognise a picture it cannot take.
QString DEZController::imageInfoToString(const QImage &picture)
{
    if (picture.text(QStringLiteral("SaveFlag")).isEmpty())
        return QString();
    QString text;
    for (const char *key : {"Device", "Format", "Magnification", "Calibration", "Unit"})
        text += QLatin1String(key) + QStringLiteral(":\t") + picture.text(QLatin1String(key)) + crlf;
    text += QStringLiteral("ScreenMagnification:\t") + picture.text(QStringLiteral("ScreenMagnification")) + crlf
            + QLatin1Char('\n');
    // toInt() gives 0 for a missing or unreadable count, which leaves out the table along with its
    // heading.
    const int rows = picture.text(QStringLiteral("rowCount")).toInt();
    if (rows >= 1) {
        text += QStringLiteral("Tool\tPhysicalQuantity\tValue\tUnit") + crlf;
        // The count comes from the file: the rows present end the table, and so does the cap.
        for (int row = 0; row < qMin(rows, maxTableRows); ++row) {
            // A cell's key is the row number followed by one column digit: row 2 has the keys 20
            // to 23, row 12 has 120 to 123. The first cell shows whether the row exists, so a
            // count of 5 with only rows 0 and 1 present gives two lines.
            const QString first = QString::number(row) + QLatin1Char('0');
            if (!picture.textKeys().contains(first))
                break;
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells.append(picture.text(QString::number(row) + QString::number(column)));
            text += cells.join(QLatin1Char('\t')) + crlf;
        }
    }
    text += QStringLiteral("Comments:\t") + picture.text(QStringLiteral("Comments")) + crlf;
    return text;
}

void DEZController::exportExcelFile(const QString &path)
{
    qDebug() << "DEZController::exportExcelFile";
    summary->exportExcelSheet(path, true);
}

// Builds one flat list for the report table: four patient values, the titled fields, the middle
// notes, and the first note at the end. The last note is not part of the list when there are
// several; it goes to writePrintedNameToReport().
void DEZController::writeToReport()
{
    qDebug() << "DEZController::writeToReport";
    QStringList values{data->getFirstName() + QLatin1Char(' ') + data->getLastName(), data->getIdNumber(),
                       data->getBirthDate(), data->getCurrentExamination()};
    QStringList notes;
    QList<bool> marks;
    QStringList titles;
    QStringList fields;
    data->getNotesAndFields(notes, marks, titles, fields);
    // n is the index of the last note. With four notes n is 3, so notes 1 and 2 are appended here,
    // note 0 follows at the end and note 3 is the printed name. Without notes n is -1, the loop
    // does not run, and the method returns before it touches the report.
    const int n = notes.size() - 1;
    qDebug() << "DEZController::writeToReport" << "Size of notes:" << n;
    for (int i = 1; i < n; ++i)
        values.append(notes.at(i));
    QStringList shownTitles;
    for (int i = 0; i < fields.size(); ++i) {
        if (titles.value(i).isEmpty())
            continue;
        // The notes are already in the list, so the fields are inserted behind the four patient
        // values. Fields titled X, untitled and Y put the first at index 4 and the third at index
        // 5; counting the shown titles instead of i leaves no gap for the untitled one.
        values.insert(4 + shownTitles.size(), fields.at(i));
        shownTitles.append(titles.at(i));
    }
    // An odd number of fields is filled up with one empty value: three fields take the indices 4
    // to 6 and the filler takes 7. The titles get no filler.
    if (shownTitles.size() % 2 == 1)
        values.insert(4 + shownTitles.size(), QString());
    if (notes.isEmpty())
        return;
    values.append(notes.at(0));
    setReportTable(values, shownTitles);
    writePrintedNameToReport(notes.value(n));
}

// Videos, sounds and text files chosen in a list; false for anything else.
bool DEZController::selectMediaOrText(const QString &path)
{
    const QString name = fileNameOf(path);
    // An empty name counts as media too, so an empty path ends here and never reaches the picture
    // branches of the callers.
    if (name.isEmpty() || name.contains(QLatin1String(".avi")) || name.contains(QLatin1String(".wav"))) {
        emit audiovideoSelected(path);
        return true;
    }
    if (name.contains(QLatin1String(".txt"))) {
        emit txtFileSelected(path);
        executeTXTfileInfo(name);
        return true;
    }
    return false;
}

void DEZController::selectImage(const QString &path)
{
    qDebug() << "DEZController::selectImage";
    // The signal leads back to imageClicked(), which does the work for the chosen picture.
    if (!selectMediaOrText(path))
        emit imageSelected(path);
}

// Differs from the one-argument form for JPEG and PNG: these are not made the shown picture but
// open the properties dialog, and with showInformation false nothing happens to them. Other files,
// such as TIFFs, are announced with imageSelected as usual.
void DEZController::selectImage(const QString &path, bool showInformation)
{
    if (selectMediaOrText(path))
        return;
    const QString name = fileNameOf(path);
    if (name.contains(QLatin1String(".jpg")) || name.contains(QLatin1String("png"))) {
        if (showInformation)
            executeImagefileInfo(path);
    } else {
        emit imageSelected(path);
    }
}

// Shows the stored comment, not the one in the file on disk. An edit in the dialog comes back
// through txtFileChanged(), which writes both.
void DEZController::executeImagefileInfo(const QString &path)
{
    qDebug() << "DEZController::executeImagefileInfo";
    imageProperties->exec(path, getImageData(fileNameOf(path)), ImageInfoRecord());
}

void DEZController::executeTXTfileInfo(const QString &name)
{
    qDebug() << "DEZController::executeTXTfileInfo" << name;
    imageProperties->exec(name, getTextData(name), ImageInfoRecord());
}

void DEZController::imageClicked(const QString &path)
{
    qDebug() << "DEZController::imageClicked";
    const QString name = fileNameOf(path);
    if (panel->showAllImagesButton->isChecked()) {
        QString examination;
        QString finger;
        // With all images on show, the picture may belong to another examination or finger than
        // the current one. data is moved to the picture's own place first, because the lock state,
        // the position check and the report below work with the current finger and examination.
        data->getFileLocation(name, examination, finger);
        qDebug() << "Image Info " << examination << finger;
        data->setCurrentFinger(finger);
        data->setExamination(examination);
        getSigned(); // the picture's examination may be signed
        markExaminationRow(examination);
    }
    // The picture shown names the position its counts and measured copies belong to.
    QString finger;
    QString position;
    // The position follows the picture only within the current finger. With R5 and A current, a
    // picture of R5 at B switches to B and announces it, while a picture of another finger changes
    // nothing, and so does one whose name gives no finger and position.
    if (fingerAndPosition(name, finger, position) && finger == data->getCurrentFinger()
        && position != panel->currentPosition) {
        changePosition(position);
        emit positionChosen(position);
    }
    // The stored bytes are needed for the report alone, so they are not read while it is hidden.
    if (!isReportVisible())
        return;
    QByteArray stored;
    QPixmap picture;
    data->getPictureWithText(name, stored, picture);
    addToReport(picture, stored, name, data->getCurrentFinger(), data->getCurrentFingerFlag());
}

void DEZController::imageClicked(const QString &fileName, const QString &examinationDate)
{
    qDebug() << "DEZController::imageClicked" << fileName << examinationDate;
    const QByteArray bytes = data->getHistoryFingerFile(examinationDate, fileName);
    // The measurement text has the picture's name with another ending: only the part after the
    // last dot is replaced, so "a.b.jpg" gives "a.b.txt". Without a dot the whole name is kept and
    // ".txt" is added.
    const QString textName = fileName.left(fileName.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".txt");
    const QByteArray text = data->getHistoryFingerFile(examinationDate, textName);
    const QImage picture = PictureLimits::readBounded(bytes);
    if (picture.isNull()) {
        Logger::getInstance().Log(QStringLiteral("History picture not readable: ") + fileName,
                                  "DEZController::imageClicked", __LINE__);
        return;
    }
    // A picture that the visible report turns away is not opened either: the method returns before
    // both signals.
    if (isReportVisible()) {
        const QString finger = data->getHistoryFinger();
        if (!addToReport(QPixmap::fromImage(picture), text, fileName, finger, data->getFlag(examinationDate, finger)))
            return;
    }
    emit openImage(picture);
    // Sent after openImage, so the picture is announced before the measurements that belong to it.
    emit loadMeasurement(text);
}

// The stored text takes precedence; without one the text is built from the picture's embedded
// entries. If both are empty, the user is told and the result is false, which imageClicked() for a
// history picture uses to stop.
bool DEZController::addToReport(const QPixmap &picture, const QByteArray &storedText, const QString &fileName,
                                const QString &finger, int flag)
{
    const QString text = storedText.isEmpty() ? imageInfoToString(picture.toImage()) : QString::fromUtf8(storedText);
    if (text.isEmpty()) {
        QMessageBox box;
        box.setWindowIcon(windowIcon());
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.setStyleSheet(DialogStyle::pushButtons());
        box.setText(tr("Image cannot be added to a report because it was not saved in Tessal\n"
                       "Save the image using the Tessal and then put it into report"));
        box.exec();
        return false;
    }
    addImageToReport(picture, fileName, finger, flag, text);
    return true;
}

void DEZController::iconDoubleClicked(QListWidgetItem *item)
{
    qDebug() << "DEZController::iconDoubleClicked";
    if (!item)
        return;
    const QString text = item->text();
    // Pictures are ignored on a double click; only videos and sounds have a player to open.
    if (text.contains(QLatin1String(".avi")) || text.contains(QLatin1String(".wav")))
        doubleClickedOnOtherFile(text);
}

void DEZController::doubleClickedOnOtherFile(const QString &path)
{
    const QFileInfo file(path);
    QString target;
    // For a video the stored bytes are not the film but the path to it as UTF-8 text, which is why
    // they are decoded into target and passed on with the signal.
    if (file.suffix() == QLatin1String("avi"))
        target = QString::fromUtf8(data->getCurrentFingerFile(file.fileName()));
    else if (file.suffix() == QLatin1String("wav"))
        target = path;
    target.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (path.contains(QLatin1String(".avi"))) {
        emit videoDoubleClicked(target);
        return;
    }
    // Sounds get this far. They are opened as files from the folder the strip shows, so the file
    // has to lie there already.
    if (!openWithDesktop(QDir(currentPictureFolder()).filePath(file.fileName())))
        qDebug() << "DEZController::doubleClickedOnOtherFile" << "failed to open";
}

bool DEZController::openWithDesktop(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Replaces the time source of the lock on new examinations; lockedMinute() and lockTimeout() both
// read it. The function must be callable, since an empty std::function throws when it is called.
void DEZController::setClock(std::function<QDateTime()> replacement)
{
    clock = std::move(replacement);
}

// If the timer is already running, Qt starts the wait again with the new interval.
void DEZController::setLockInterval(int ms)
{
    lockTimer->setInterval(ms);
}

// The signals are blocked because emptying and filling the list can change its current row, and a
// row change opens an examination. Afterwards no row is current; the caller selects one, and that
// opens it.
void DEZController::fillExaminationList()
{
    const QSignalBlocker blocker(panel->examinationsList);
    panel->examinationsList->clear();
    panel->examinationsList->addItems(data->getExaminations());
    gallery->addExaminations(data->getExaminations());
}

// Highlights a row without opening it: with its signals blocked, the list does not report the
// change, so nothing is reloaded. A text that matches no row leaves the highlight where it was.
void DEZController::markExaminationRow(const QString &examination)
{
    QListWidget *list = panel->examinationsList;
    const QSignalBlocker blocker(list);
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == examination)
            list->setCurrentRow(row);
    }
}

// Outside the view of all images the list already shows the examination the file belongs to, so
// there is nothing to look up.
void DEZController::aviWavSelected(const QString &path)
{
    qDebug() << "DEZController::aviWavSelected";
    if (!panel->showAllImagesButton->isChecked())
        return;
    QString examination;
    QString finger;
    data->getFileLocation(fileNameOf(path), examination, finger);
    qDebug() << "avi/wav Info " << examination << finger;
    markExaminationRow(examination);
}

// Lets through only a text that equals a row. setCurrentExamination() falls back to row 0 when
// nothing matches, so an unknown name from the gallery would otherwise open the newest
// examination.
void DEZController::galleryExaminationChosen(const QString &text)
{
    const QListWidget *list = panel->examinationsList;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text) {
            setCurrentExamination(text);
            return;
        }
    }
}

void DEZController::openCase(int caseId)
{
    qDebug() << "DEZController::openCase";
    data->openCase(caseId);
    // Also when the patient has no examination to open (a database open read-only adds none).
    panel->setReadOnlyReason(readOnlyReason());
    panel->resetShowAllImages();
    panel->nameLabel->setText(data->getFirstName() + QLatin1Char(' ') + data->getLastName());
    panel->patientIdLabel->setText(QStringLiteral("ID: ") + data->getIdNumber());
    panel->birthDateLabel->setText(QStringLiteral("DOB: ") + data->getBirthDate());
    // The list must be filled before a row is selected, because selectRow() does nothing for a row
    // that does not exist. For a patient without examinations the labels are shown and no
    // examination is loaded.
    fillExaminationList();
    panel->setfocusListWidget();
    selectNewestExamination();
    panel->update();
    qDebug() << "Open Case Function End";
}

void DEZController::closeCase()
{
    qDebug() << "DEZController::closeCase";
    data->closeCase();
}

// Row 0 becomes current, which opens it; when it already was, it is opened again.
void DEZController::selectNewestExamination()
{
    selectRow(0);
}

void DEZController::selectExamination(const QString &examination)
{
    const QListWidget *list = panel->examinationsList;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == examination) {
            selectRow(row);
            return;
        }
    }
    // An examination that is no longer in the list gives way to the newest.
    selectRow(0);
}

void DEZController::selectRow(int row)
{
    QListWidget *list = panel->examinationsList;
    if (row >= list->count())
        return;
    // Qt reports no change when the row is already current, so the handler is called directly;
    // otherwise setCurrentRow() brings it about through the signal. Calling both would load the
    // examination twice.
    if (list->currentRow() == row)
        selectedExaminationIndex(row);
    else
        list->setCurrentRow(row);
}

// The one place where an examination is loaded into the views. openCase(), a new examination and a
// deletion come here by way of selectRow(), a click by way of the panel's signal.
void DEZController::selectedExaminationIndex(int index)
{
    qDebug() << "DEZController::selectedExaminationIndex" << "index: " << index;
    // A cleared selection arrives as -1, and item() would return null for it.
    if (index < 0 || index >= panel->examinationsList->count())
        return;
    const ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("Refresh examination files"),
                                  "DEZController::selectedExaminationIndex", __LINE__);
    Logger::getInstance().Log("SELECT Examination", "DEZController::selectedExaminationIndex", __LINE__);
    const QString date = panel->examinationsList->item(index)->text();
    // data moves to the examination before the loads below, since they ask it for the current one.
    // Done later, the files, flags and lock state would be those of the previous examination.
    data->openExamination(date);
    gallery->setCurrentExamination(date);
    {
        // The settings object is destroyed at the end of this block, which hands the new value
        // over for storage before the slower loading begins.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("currentExamination"), date);
    }
    getFiles();
    getFlags();
    getSigned();
    // The summary is read before the report is filled, because writeSummaryToReport() takes its
    // content from summary.
    readSummary();
    writeToReport();
    setReportExamination(getCurrentCaseId(), date, summary);
    writeSummaryToReport(summary->getSummaryData(), QString());
    // A newly opened examination starts at finger R5, whichever finger was shown before.
    setFingerFolder(QStringLiteral("R5"));
    emit dateandtimewidgetclicked();
    emit openingCaseAndExamination(getCurrentCaseId(), date);
    emit updateNotes();
    // The notes dock is shown afterwards whether it was shown or not.
    if (panel->notesButton->isChecked())
        emit panel->notesButton->clicked();
    // Emitting clicked() runs notesButtonPressed() but does not by itself flip the checked state
    // as a real click would. With the button checked the signal goes out twice in a row, otherwise
    // only here.
    emit panel->notesButton->clicked();
    panel->update();
}

// Looks for a row that contains the text, so a part of a name is enough. The last match wins: with
// matches in rows 1 and 3, row 3 is chosen. Without a match it is row 0.
void DEZController::setCurrentExamination(const QString &examination)
{
    QListWidget *list = panel->examinationsList;
    int row = 0;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().contains(examination))
            row = i;
    }
    // Fails only for an empty list, where row is 0 and the count is 0 as well.
    if (row < list->count())
        list->setCurrentRow(row);
    // selectedExaminationIndex() tells the gallery when the row changes; this covers the case that
    // the row was current already. For an empty list currentItem() is null and the gallery is left
    // alone.
    if (const QListWidgetItem *current = list->currentItem())
        gallery->setCurrentExamination(current->text());
}

// Two times give the same text exactly when they lie in the same minute of the same day: 14:07:01
// and 14:07:59 are equal, 14:08:00 is not.
QString DEZController::lockedMinute() const
{
    return clock().toString(QStringLiteral("yyyyMMddhhmm"));
}

void DEZController::newExaminationTriggered()
{
    qDebug() << "DEZController::newExaminationTriggered";
    if (refusedReadOnly())
        return;
    if (newExaminationLocked) {
        warningNewToolButton();
        return;
    }
    closeSummary();
    panel->resetShowAllImages();
    // newExamination() returns nothing that is used here, so the count tells whether one was
    // added: three examinations before and three after mean that the database already had one for
    // this minute.
    const int before = data->getExaminations().size();
    data->newExamination();
    // The lock is set before the count is compared, so it also holds when nothing was added. The
    // minute is noted along with it, because lockTimeout() compares against it.
    newExaminationLocked = true;
    newExaminationMinute = lockedMinute();
    lockTimer->start();
    if (data->getExaminations().size() == before) {
        // The database kept the examination of this minute: nothing was added.
        warningNewToolButton();
        return;
    }
    addedExaminations.append(data->getCurrentExamination());
    // The refill puts the new examination at the top, so the steps below work with row 0. It is
    // opened by selectNewestExamination(), which does so whether or not focusing the list has
    // already made that row current.
    fillExaminationList();
    emit updateNotes();
    panel->examinationsList->item(0)->setSelected(true);
    panel->examinationsList->setFocus();
    selectNewestExamination();
    getFlags();
    panel->newButton->setStyleSheet(DEZStyle::pressStyle());
}

void DEZController::lockTimeout()
{
    if (lockedMinute() == newExaminationMinute) {
        // The interval is over, the minute of the new examination is not: wait for the next one.
        const QDateTime now = clock();
        // The time left in the current minute, in milliseconds: at 14:07:42.500 it is 60000 -
        // 42500 = 17500. The result lies between 1 and 60000, and the timer then fires in the next
        // minute and checks again.
        const int rest = 60000 - (now.time().second() * 1000 + now.time().msec());
        lockTimer->start(qMax(1, rest));
        return;
    }
    enableNewToolButton();
}

void DEZController::warningNewToolButton()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Veridan"), tr("New Examination is Already Added"));
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.addButton(tr("ok"), QMessageBox::AcceptRole);
    box.exec();
}

// Runs when the minute is over, or earlier when the examination just added is deleted again, since
// its minute is then free.
void DEZController::enableNewToolButton()
{
    lockTimer->stop();
    lockTimer->setInterval(lockTimer->interval()); // the next lock starts from the full interval
    newExaminationLocked = false;
}

void DEZController::deleteExaminationClicked()
{
    qDebug() << "DEZController::deleteExaminationClicked";
    if (refusedReadOnly())
        return;
    QListWidget *list = panel->examinationsList;
    // A patient keeps at least one examination, so the deletion is refused before the user is
    // asked to confirm anything.
    if (list->count() <= 1) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral(" Delete Examination"),
                        tr("You cannot delete the last examination"), QMessageBox::Ok);
        box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
        box.setStyleSheet(DialogStyle::pushButtons());
        box.exec();
        return;
    }
    if (isExaminationSigned()) {
        DEZStyle::showSignedMessage(signedChangeText(), this, true);
        return;
    }
    VeridanMessageBox confirmation;
    // A permanent deletion is always asked, whatever "Hide Warning Message" says.
    confirmation.setDestructive(true);
    confirmation.setStyleSheet(DialogStyle::pushButtons());
    confirmation.setTitleAndText(tr("Delete Examination"),
                                 tr("Are you sure to delete current examination") + QStringLiteral(" (")
                                     + getCurrentExamination() + QStringLiteral(") ") + tr("permanently?"));
    if (confirmation.exec() != QMessageBox::Ok)
        return;
    // The row and the name are taken before the deletion: afterwards data may name another
    // examination, and the refill clears the current row.
    const bool newestDeleted = list->currentRow() == 0;
    const QString examination = getCurrentExamination();
    gallery->removeExamination(examination);
    const bool deleted = data->deleteCurrentExamination();
    // newExaminationLocked is lifted only if the deletion succeeded and concerned row 0; deleting
    // an older examination leaves the current minute taken.
    if (!deleted)
        showMessage(tr("The examination could not be deleted.") + QStringLiteral("\n\n") + data->databaseFailure());
    else if (newExaminationLocked && newestDeleted)
        enableNewToolButton();
    // The list follows what the database holds now; an examination that stayed stays shown.
    data->openCase(getCurrentCaseId());
    // The refill leaves no row current, so the selection in either branch below is a real change
    // and loads the examination afresh.
    fillExaminationList();
    if (deleted)
        selectNewestExamination();
    else
        selectExamination(examination);
}

// The position only places the menu; the command deletes the current examination and does not look
// up the row under the pointer.
void DEZController::provideContextMenu(const QPoint &position)
{
    QMenu menu;
    QAction *remove = menu.addAction(tr("Delete"));
    if (const QString reason = readOnlyReason(); !reason.isEmpty()) {
        remove->setEnabled(false);
        remove->setToolTip(reason);
        // A QMenu does not show the tool tips of its actions unless told to, so without this the
        // reason for the disabled command would stay hidden.
        menu.setToolTipsVisible(true);
    }
    const QAction *chosen = menu.exec(panel->examinationsList->mapToGlobal(position));
    if (chosen && chosen->text().contains(QLatin1String("Delete")))
        deleteExaminationClicked();
}

// Switches between the files of one examination and those of the whole patient. While all are
// shown the list is disabled, and imageClicked() and aviWavSelected() mark the row that a chosen
// file belongs to.
void DEZController::showAllImages(bool on)
{
    qDebug() << "DEZController::showAllImages" << on;
    QListWidget *list = panel->examinationsList;
    if (on) {
        data->getAllFiles();
        panel->picturesWidget->getThumbnails(tempFolder);
        {
            // Clearing the row under blocked signals keeps the handler from running for a change
            // that opens nothing.
            const QSignalBlocker blocker(list);
            list->setCurrentRow(-1);
        }
        list->setEnabled(false);
        return;
    }
    list->setEnabled(true);
    // Row 0 is current here if a file of the newest examination was marked in the meantime; that
    // examination is loaded again. Any other mark is cleared without loading, so the next click on
    // a row counts as a change.
    if (list->currentRow() == 0)
        selectedExaminationIndex(0);
    else {
        const QSignalBlocker blocker(list);
        list->setCurrentRow(-1);
    }
}

void DEZController::modifyDatabases()
{
    qDebug() << "DEZController::modifyDatabases";
    // A non-null pointer means that the window is still open, so a second click does not create
    // another one.
    if (manager)
        return;
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QString currentDatabase = store->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString();
    store.reset();
    manager = new ManageDEZDatabases(currentDatabase, getCurrentCaseId());
    connect(manager, &ManageDEZDatabases::dialogClosed, this, &DEZController::closeManageDatabases);
    manager->show();
    qDebug() << "DEZController::modifyDatabases" << "end";
}

void DEZController::closeManageDatabases()
{
    qDebug() << "DEZController::closeManageDatabases";
    if (!manager)
        return;
    // It emits from inside its own close handling: it goes once control is back in the loop.
    manager->disconnect(this);
    // The connection is cut first, so a further dialogClosed before the deletion no longer arrives
    // here. Clearing the pointer right away lets modifyDatabases() open a new window without
    // waiting for the old one to go.
    manager->deleteLater();
    manager = nullptr;
    // The names are read again on closing, since the user may have changed the databases in that
    // window.
    refreshDatabaseNames();
}
