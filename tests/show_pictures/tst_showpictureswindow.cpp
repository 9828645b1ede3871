// Showing pictures in the main window: a saved picture brings back its table and
// calibration, other files go to the desktop, refused files change nothing, an image
// without a file never takes another picture's rows, and the Open dialog.
#include "App/CameraCaptureBox.h"
#include "App/VeridanCustom.h"
#include "Gallery/FileOpener.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "TestSupport.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QImageWriter>
#include <QLabel>
#include <QRandomGenerator>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>

#include <zlib.h>

#include <memory>

#include "HeaderOnlyPng.h"

using TestSupport::headerOnlyPng;

namespace {

// Takes the place of the desktop's file opener, so that no outside program starts during a test.
// It notes the path and reports success. The list is not owned: it belongs to the window that
// installs the opener.
class RecordingOpener : public FileOpener
{
public:
    explicit RecordingOpener(QStringList *opened) : opened(opened) {}
    bool open(const QString &path) override
    {
        opened->append(path);
        return true;
    }
    QStringList *opened;
};

// The real main window with its questions, messages, dialogs and outside calls overridden to
// record what happened instead of waiting for a user. The accessors further down expose inherited
// state, so the tests can compare it before and after a picture is shown.
class PictureWindow : public MainWindowCameraControls
{
public:
    enum class Answer { Ok, Cancel };
    Answer answer = Answer::Ok;
    int questions = 0;
    QStringList messages;
    QStringList opened;
    QStringList comparisonFiles;
    bool comparisonOpen = false;
    bool reportShown = false;
    QStringList reportTexts;
    QString chosenFile;
    QStringList dialogs; // caption, folder and filter of each Open dialog
    QList<bool> tableShown;

    // Called by init() once the window exists. Stopping loadTimer straight after the
    // initialization keeps its timeout from arriving in a test that runs the event loop, and the
    // recording opener is in place before any file is shown.
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop();
        setFileOpener(std::make_unique<RecordingOpener>(&opened));
    }

    // The question is asked only while measurements are unsaved, as the real one.
    void exitOk() override
    {
        if (sceneData.saveFlag)
            return;
        // OK marks the measurements as saved, so the next call returns early and is not counted.
        // Cancel leaves saveFlag false and sets exitCancelled, so the next picture asks again.
        ++questions;
        sceneData.saveFlag = answer == Answer::Ok;
        sceneData.exitCancelled = answer == Answer::Cancel;
    }
    void showWindowMessage(const QString &text) override { messages.append(text); }
    // Records the call and still passes it on, because the tests also look at the table that the
    // base class fills and shows.
    void measurementTableClicked(bool show) override
    {
        tableShown.append(show);
        MainWindowCameraControls::measurementTableClicked(show);
    }
    // True means that the comparison window has taken the file and the main window has to leave
    // its own picture alone. A path is recorded only in that case.
    bool comparisonWindowTakesFile(const QString &path) override
    {
        if (comparisonOpen)
            comparisonFiles.append(path);
        return comparisonOpen;
    }
    bool reportWindowShown() const override { return reportShown; }
    void addReportImage(const QString &, const QString &text) override { reportTexts.append(text); }
    // Each call replaces the list, so it describes the latest dialog: index 0 is the caption, 1
    // the folder and 2 the filter. An empty chosenFile stands for a cancelled dialog.
    QString chooseFileToOpen(const QString &caption, const QString &folder, const QString &filter) override
    {
        dialogs = QStringList{caption, folder, filter};
        return chosenFile;
    }

    MeasurementSettings &data() { return sceneData; }
    QTableWidget *table() const { return measurementTable; }
    QActionGroup *magnifications() const { return magnification_group; }
    VeridanMeasurementsHandler *scene() const { return measurementScene; }
    QString pixelText() const { return pixelSizeLabel->text(); }
    QString format() const { return formatLabel->text(); }
    QSize pictureSize() const { return {imageWidth, imageHeight}; }
    bool fromFile() const { return imageFromFile; }
    int mode() const { return viewMode; }
    QString path() const { return currentImagePath; }
    QString title() const { return imageTitle; }
    // These tests never show the window, so isVisible() would be false for all its children.
    // isVisibleTo() tells whether a child would be seen if the window were shown.
    bool stillShown() const { return imageScrollArea->isVisibleTo(this) && !liveScrollArea->isVisibleTo(this); }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    CameraCaptureBox *box() const { return captureBox.get(); }
    // Sets the index alone. No magnification action is triggered or checked by it.
    void select(int index) { sceneData.magnificationIndex = index; }
};

using TestSupport::mainStore;

// A soft diagonal gradient, so that a person looking at a saved copy sees a picture.
QImage picture(int width, int height)
{
    // RGB888 has 3 bytes per pixel and QImage pads each line to a multiple of 4 bytes, so the
    // lines are reached through scanLine() and not by counting on from the first one.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Multiplying before dividing keeps the integer result from dropping to 0. For x = 960
            // and a width of 1920 this is 40 + 144000 / 1920 = 115. Red stays within 40 to 189 and
            // green within 120 to 219, so both fit in a byte.
            line[3 * x] = uchar(40 + 150 * x / width);
            line[3 * x + 1] = uchar(120 + 100 * y / height);
            line[3 * x + 2] = 200;
        }
    }
    return image;
}


bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A cell that was never set has no item. It reads as an empty string here, so a missing cell fails
// a comparison instead of crashing the test.
QString cell(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class ShowPicturesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Only the window goes here. The folder stays until the next init() replaces it, so the files
    // outlive the window that shows them.
    void cleanup() { window.reset(); }
    void savedPictureRestoresTableAndCalibration();
    void pictureSuffixesShowAlike_data();
    void pictureSuffixesShowAlike();
    void cancelKeepsThePicture();
    void otherFilesGoToTheDesktop_data();
    void otherFilesGoToTheDesktop();
    void comparisonWindowTakesTheFile();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void frozenFrameNeverTakesAnotherPicturesRows();
    void imageWithItsOwnBlock();
    void refusedReportStillRestores();
    void snapMarkerSurvivesANewPicture();
    void openDialog();
    void openDialogCancelled();

private:
    // A 1920 x 1080 JPEG saved by the window with two rows and 0.01 mm at "Predefined 100x".
    QString savedPicture(const QString &name);
    // A plain JPEG with a side file of one row.
    QString pictureWithSideFile(const QString &name);

    std::unique_ptr<PictureWindow> window;
    std::unique_ptr<QTemporaryDir> folder;
};

void ShowPicturesWindowTest::init()
{
    // The store is emptied before the window is built and reads its settings, so nothing that an
    // earlier test left there reaches this one.
    mainStore()->clear();
    folder = std::make_unique<QTemporaryDir>();
    window = std::make_unique<PictureWindow>();
    window->start();
    // "The image is not calibrated." of pictures without a block is informational.
    mainStore()->setValue(QStringLiteral("Hide Warning Message"), true);
}

// Lets the window itself produce the file: the table, the magnification index and the calibration
// are set up by hand, saveTable() hands them to the writer, and the picture is written with them.
// Afterwards the window is put back to an uncalibrated state with an empty table, so whatever a
// test finds later was read from the file.
QString ShowPicturesWindowTest::savedPicture(const QString &name)
{
    QTableWidget *table = window->table();
    const QStringList rows[] = {{"L1", "Length", "1.5", "mm"}, {"C1", "Diameter", "0.25", "mm"}};
    table->setRowCount(2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            table->setItem(row, column, new QTableWidgetItem(rows[row].at(column)));
    }
    window->select(3);
    window->data().calibration = 0.01;
    window->data().unit = QStringLiteral("mm");
    const QString path = folder->filePath(name);
    QImageWriter writer(path, "jpg");
    // What is set on a QImageWriter counts for the write that follows, so the table has to be
    // handed over before write().
    window->saveTable(&writer);
    // A failed write only leaves a warning in the log. The path is returned all the same, and the
    // caller's own checks then fail.
    if (!writer.write(picture(1920, 1080)))
        qWarning() << writer.errorString();
    // Nothing of the writer's state may leak into what is read back.
    window->clearTable();
    window->data().calibration = 1.0;
    window->data().unit = QStringLiteral("pixels");
    window->data().calibrated = false;
    return path;
}

// The picture itself is saved without any measurement data. Its single row and its 0.5 mm come
// from the text file beside it, whose fields are separated by tabs. The values differ from those
// of savedPicture(), so the two sources cannot be mistaken for each other.
QString ShowPicturesWindowTest::pictureWithSideFile(const QString &name)
{
    const QString path = folder->filePath(name);
    picture(320, 200).save(path, "JPEG");
    // The name of the side file is asked from PictureMetadataBlock, so the test follows its naming
    // rule and does not repeat it.
    writeFile(PictureMetadataBlock::sideFilePath(path),
              "Veridan\nPicture\nDevice:\tcam\nFormat:\t320x200\nMagnification:\tPredefined 100x\n"
              "Calibrated Pixel Size:\t0.5\tmm\n\nTool\tParameter\tValue\tUnit\nL1\tLength\t7\tmm\n"
              "Comments:\n");
    return path;
}

void ShowPicturesWindowTest::savedPictureRestoresTableAndCalibration()
{
    const QString path = savedPicture(QStringLiteral("round trip.jpg"));
    // A copy to open by hand in the program.
    const QString copy = TestSupport::outputFolder() + QStringLiteral("/measured 1920x1080.jpg");
    // QFile::copy() does not overwrite, so a copy from an earlier run has to go first. The result
    // is ignored because there may be none.
    QFile::remove(copy);
    QVERIFY(QFile::copy(path, copy));
    window->changeImage(path);

    QCOMPARE(window->table()->rowCount(), 2);
    QCOMPARE(cell(window->table(), 0, 0), QStringLiteral("L1"));
    QCOMPARE(cell(window->table(), 1, 1), QStringLiteral("Diameter"));
    QCOMPARE(window->pixelText(), QStringLiteral("Calibrated Pixel Size: 0.010000 mm"));
    // savedPicture() left the calibration at 1.0 and the calibrated flag false, so 0.01 here and
    // true on the next line can only come from the file.
    QCOMPARE(window->data().calibration, 0.01);
    QVERIFY(window->data().calibrated);
    // savedPicture() set the index without touching the actions, so the check mark was set while
    // the file was being shown.
    QVERIFY(window->magnifications()->actions().at(3)->isChecked());
    QCOMPARE(window->format(), QStringLiteral("Format: 1920x1080"));
    QCOMPARE(window->pictureSize(), QSize(1920, 1080));
    QCOMPARE(window->data().currentImageName, QStringLiteral("round trip.jpg"));
    QCOMPARE(window->path(), path);
    QCOMPARE(window->mode(), 2);
    QVERIFY(window->fromFile());
    QVERIFY(window->stillShown());
    // Comparing the whole list proves that the table was asked for exactly once, and with true.
    QCOMPARE(window->tableShown, QList<bool>{true});
    QVERIFY(window->box()->playPauseButton->isChecked());
    QCOMPARE(window->questions, 0);
}

void ShowPicturesWindowTest::pictureSuffixesShowAlike_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << "a.jpg" << QByteArray("JPEG");
    QTest::newRow("JPG") << "b.JPG" << QByteArray("JPEG");
    QTest::newRow("jpeg") << "c.jpeg" << QByteArray("JPEG");
    QTest::newRow("tiff") << "d.tiff" << QByteArray("TIFF");
    QTest::newRow("png") << "e.png" << QByteArray("PNG");
    QTest::newRow("bmp") << "f.bmp" << QByteArray("BMP");
}

void ShowPicturesWindowTest::pictureSuffixesShowAlike()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString path = folder->filePath(name);
    // The format is given explicitly, so the way the file is written does not depend on the suffix
    // under test.
    QVERIFY(picture(64, 48).save(path, format.constData()));
    window->changeImage(path);
    QCOMPARE(window->pictureSize(), QSize(64, 48));
    QCOMPARE(window->format(), QStringLiteral("Format: 64x48"));
    QCOMPARE(window->path(), path);
    QVERIFY(window->stillShown());
    // An empty list shows that no picture suffix was taken for a file that belongs to the desktop.
    QVERIFY(window->opened.isEmpty());
    QVERIFY(window->messages.isEmpty());
}

// Follows saveFlag through three calls. With false and Cancel the question is asked and the first
// picture stays. The flag is still false, so the second call asks again, and OK sets it to true.
// The third call then asks nothing and the count remains 2.
void ShowPicturesWindowTest::cancelKeepsThePicture()
{
    const QString first = savedPicture(QStringLiteral("first.jpg"));
    window->changeImage(first);
    const QString second = folder->filePath(QStringLiteral("second.png"));
    QVERIFY(picture(64, 48).save(second, "PNG"));

    window->data().saveFlag = false; // something was drawn
    window->answer = PictureWindow::Answer::Cancel;
    window->changeImage(second);
    QCOMPARE(window->questions, 1);
    QCOMPARE(window->pictureSize(), QSize(1920, 1080));
    QCOMPARE(window->path(), first);
    QCOMPARE(window->table()->rowCount(), 2);
    QVERIFY(window->opened.isEmpty());

    window->answer = PictureWindow::Answer::Ok;
    window->changeImage(second);
    QCOMPARE(window->questions, 2);
    QCOMPARE(window->pictureSize(), QSize(64, 48));
    // Shown without asking from now on, until something is drawn again.
    window->changeImage(first);
    QCOMPARE(window->questions, 2);
}

void ShowPicturesWindowTest::otherFilesGoToTheDesktop_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("after OK") << true;
    QTest::newRow("after Cancel") << false;
}

// Both answers end alike: the question is asked once, the file goes to the opener and the picture
// stays with its two rows. A file that is not a picture replaces nothing in the window, so even
// Cancel does not hold it back.
void ShowPicturesWindowTest::otherFilesGoToTheDesktop()
{
    QFETCH(bool, confirmed);
    const QString first = savedPicture(QStringLiteral("first.jpg"));
    window->changeImage(first);
    const QString video = folder->filePath(QStringLiteral("clip.avi"));
    // The length is needed because the literal contains zero bytes. Without it the array would end
    // after "RIFF", 4 bytes instead of 12.
    QVERIFY(writeFile(video, QByteArray("RIFF\0\0\0\0AVI ", 12)));

    window->data().saveFlag = false;
    window->answer = confirmed ? PictureWindow::Answer::Ok : PictureWindow::Answer::Cancel;
    window->changeImage(video);
    QCOMPARE(window->questions, 1);
    QCOMPARE(window->opened, QStringList{video});
    QCOMPARE(window->pictureSize(), QSize(1920, 1080));
    QCOMPARE(window->table()->rowCount(), 2);
    QVERIFY(window->messages.isEmpty());

    // changeVideo() hands the path to the same opener, so the list now holds it twice.
    window->changeVideo(video);
    QCOMPARE(window->opened, (QStringList{video, video}));
}

void ShowPicturesWindowTest::comparisonWindowTakesTheFile()
{
    const QString path = savedPicture(QStringLiteral("for dxf.jpg"));
    // With unsaved measurements the question would normally be due. The count of 0 below shows
    // that the comparison window is offered the file before anything is asked.
    window->data().saveFlag = false;
    window->comparisonOpen = true;
    const int mode = window->mode();
    window->changeImage(path);
    QCOMPARE(window->comparisonFiles, QStringList{path});
    QCOMPARE(window->questions, 0);
    QCOMPARE(window->mode(), mode);
    // The table was emptied by savedPicture(), and the two rows in the file must not have been
    // read into it.
    QCOMPARE(window->table()->rowCount(), 0);
}

void ShowPicturesWindowTest::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QByteArray noise(4096, '\0');
    QRandomGenerator generator(14);
    for (char &byte : noise)
        byte = char(generator.bounded(256));
    noise[0] = 'x'; // never a JPEG start by chance
    QTest::newRow("random bytes") << "noise.jpg" << noise;
    QTest::newRow("100000 x 100000 PNG") << "huge.png" << headerOnlyPng(100000, 100000);
    QTest::newRow("empty") << "empty.tif" << QByteArray();
}

// Shows a good picture first and then a bad file, and checks that one message is all that comes of
// it: picture, path, name, table and calibration are still those of the first.
void ShowPicturesWindowTest::refusedFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString first = savedPicture(QStringLiteral("first.jpg"));
    window->changeImage(first);
    const QString refused = folder->filePath(name);
    QVERIFY(writeFile(refused, bytes));

    // The file is checked before the question is asked. Otherwise the user could give up the
    // unsaved measurements for a picture that never appears, so the count has to stay 0 and the
    // flag false.
    window->data().saveFlag = false;
    window->changeImage(refused);
    QCOMPARE(window->messages.size(), 1);
    QVERIFY2(window->messages.first().contains(name), qPrintable(window->messages.first()));
    QCOMPARE(window->questions, 0);
    QVERIFY(!window->data().saveFlag); // the drawn measurements are still unsaved
    QCOMPARE(window->pictureSize(), QSize(1920, 1080));
    QCOMPARE(window->path(), first);
    QCOMPARE(window->data().currentImageName, QStringLiteral("first.jpg"));
    QCOMPARE(window->table()->rowCount(), 2);
    QCOMPARE(window->pixelText(), QStringLiteral("Calibrated Pixel Size: 0.010000 mm"));
    // The bad files have picture suffixes, so they are refused with a message and not passed on to
    // the desktop.
    QVERIFY(window->opened.isEmpty());
}

// Starts with a picture whose row came from a side file, then shows images that have no file. The
// rows, the title and, with changeScene(), the file flag of the earlier picture must not carry
// over to them.
void ShowPicturesWindowTest::frozenFrameNeverTakesAnotherPicturesRows()
{
    window->chosenFile = pictureWithSideFile(QStringLiteral("with side.jpg"));
    window->openFileClicked();
    QVERIFY(window->table()->rowCount() >= 1);
    QCOMPARE(cell(window->table(), 0, 0), QStringLiteral("L1"));
    QCOMPARE(cell(window->table(), 0, 2), QStringLiteral("7"));
    QVERIFY(window->fromFile());

    window->changeScene(picture(640, 480));
    QCOMPARE(window->table()->rowCount(), 0);
    // The scene's row counter has to go back together with the table, or the two would disagree
    // about where the next row belongs.
    QCOMPARE(window->scene()->currentRow(), 0);
    QCOMPARE(window->title(), QStringLiteral("Untitled"));
    QVERIFY(!window->fromFile());
    QCOMPARE(window->pictureSize(), QSize(640, 480));
    QCOMPARE(window->mode(), 2);

    // The capillaroscopy module's images leave the file flag alone.
    window->changeImage(window->chosenFile);
    window->changeDEZScene(picture(320, 240));
    QVERIFY(window->fromFile());
    QCOMPARE(window->table()->rowCount(), 0);
}

// The counterpart of the frozen frame: this image has no file either, but it carries its
// measurements as text entries. The row and column counts say how many cells to read, and each
// cell has a key of its own. Its single row therefore appears in the table.
void ShowPicturesWindowTest::imageWithItsOwnBlock()
{
    QImage image = picture(100, 80);
    image.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    image.setText(QStringLiteral("rowCount"), QStringLiteral("1"));
    image.setText(QStringLiteral("columnCount"), QStringLiteral("4"));
    const QStringList row{"A1", "Area", "3", "mm"};
    for (int column = 0; column < 4; ++column)
        image.setText(PictureMetadataBlock::cellKey(0, column), row.at(column));
    window->changeScene(image);
    QCOMPARE(window->table()->rowCount(), 1);
    QCOMPARE(cell(window->table(), 0, 0), QStringLiteral("A1"));
}

// The plain picture has neither measurement data of its own nor a side file, so the report refuses
// it with a message. The window must still show it and drop the previous calibration. The picture
// with a side file then goes into the report, and the number of messages stays at 1.
void ShowPicturesWindowTest::refusedReportStillRestores()
{
    window->changeImage(savedPicture(QStringLiteral("calibrated.jpg")));
    QVERIFY(window->data().calibrated);
    const QString plain = folder->filePath(QStringLiteral("plain.jpg"));
    QVERIFY(picture(200, 100).save(plain, "JPEG"));

    window->reportShown = true;
    window->changeImage(plain);
    // Just the report's refusal is counted. The notice about a missing calibration is switched off
    // by the setting made in init().
    QCOMPARE(window->messages.size(), 1);
    QVERIFY(window->messages.first().startsWith(QStringLiteral("Image cannot be added to a report")));
    QVERIFY(window->reportTexts.isEmpty());
    // Shown and restored: nothing of the previous picture's calibration stays.
    QCOMPARE(window->pictureSize(), QSize(200, 100));
    QVERIFY(!window->data().calibrated);
    QCOMPARE(window->pixelText(), QStringLiteral("Calibrated Pixel Size: Uncalibrated"));
    QCOMPARE(window->table()->rowCount(), 0);

    const QString withSide = pictureWithSideFile(QStringLiteral("side.jpg"));
    window->changeImage(withSide);
    QCOMPARE(window->messages.size(), 1);
    QCOMPARE(window->reportTexts.size(), 1);
    // The report text holds the row as it stands in the side file, with tabs between the fields.
    QVERIFY(window->reportTexts.first().contains(QStringLiteral("L1\tLength\t7\tmm")));
}

// The snap marker is one item reached through a static function, while a scene deletes the items
// it holds when it is cleared. A new picture therefore has to take the marker out of the scene
// first. The test checks that the pointer is the same, that it belongs to no scene, and that it
// can be added again.
void ShowPicturesWindowTest::snapMarkerSurvivesANewPicture()
{
    window->changeScene(picture(64, 48));
    window->scene()->enableHighlightItems();
    QGraphicsEllipseItem *marker = VeridanMeasurementsSegment::snapMarkerCircle();
    QCOMPARE(marker->scene(), window->scene());

    window->displayFreezedImage(picture(80, 60));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle(), marker);
    QVERIFY(!marker->scene());
    marker->setVisible(true); // still alive
    window->scene()->enableHighlightItems();
    QCOMPARE(marker->scene(), window->scene());
}

// Goes through the whole dialog path: the chosen file is shown like any other picture, and its
// folder is remembered without the file name.
void ShowPicturesWindowTest::openDialog()
{
    const QString path = savedPicture(QStringLiteral("opened.jpg"));
    window->chosenFile = path;
    window->openFileClicked();
    QCOMPARE(window->dialogs.value(0), QStringLiteral("Open File"));
    QCOMPARE(window->dialogs.value(2),
             QStringLiteral("Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)"));
    QCOMPARE(window->path(), path);
    QCOMPARE(window->table()->rowCount(), 2);
    QCOMPARE(VeridanCustom::getFolderLocation(), QFileInfo(path).absolutePath());

    // The next dialog starts in that folder.
    window->chosenFile.clear();
    window->openFileClicked();
    QCOMPARE(window->dialogs.value(1), QFileInfo(path).absolutePath());
}

// chosenFile is empty in a new window, so this dialog counts as cancelled. Neither the remembered
// folder nor the view mode may change.
void ShowPicturesWindowTest::openDialogCancelled()
{
    const QString before = VeridanCustom::getFolderLocation();
    const int mode = window->mode();
    window->openFileClicked();
    QCOMPARE(window->dialogs.value(1), before);
    QCOMPARE(VeridanCustom::getFolderLocation(), before);
    QCOMPARE(window->mode(), mode);
}

QTEST_MAIN(ShowPicturesWindowTest)
#include "tst_showpictureswindow.moc"
