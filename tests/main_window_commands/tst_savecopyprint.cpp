// Saving a copy, averaged frames and printing through the whole window: real picture
// files, the synthetic camera for live video, and PDF pages read back with poppler-utils.
#include "App/VeridanCustom.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/Items/VeridanLineItem.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The real main window with its message, file dialog, print dialog and write steps overridden, so
// a test scripts the user's answers in the public fields and reads back what was asked. The
// remaining code under test is that of the base class.
class CopyWindow : public MainWindowCameraControls
{
public:
    QStringList messages;
    QStringList copyDialogs; // caption|folder|filter
    // Left empty, it acts as a cancelled file dialog.
    QString chosenFile;
    QString chosenFilter = QStringLiteral("Images (*.jpg *.jpeg *.JPEG *.JPG)");
    bool failWrites = false;
    // Without a function here, execPrintDialog() returns false, as if the user had cancelled.
    std::function<bool(QPrinter *)> printDialog;
    std::function<void(QPrinter *)> printPreview;

    void showWindowMessage(const QString &text) override { messages << text; }
    QString chooseCopyFile(const QString &caption, const QString &folder, const QString &filter,
                           QString *selectedFilter) override
    {
        // Joined into one string so that a test can check the caption at its start and the filters
        // at its end without fixing the folder between them.
        copyDialogs << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        *selectedFilter = chosenFilter;
        return chosenFile;
    }
    bool saveImageWithMeasurements(const QString &path, const QString &format, bool replace) override
    {
        // With failWrites set, the && stops before the base call, so the failure leaves no file
        // behind.
        return !failWrites && MainWindowCameraControls::saveImageWithMeasurements(path, format, replace);
    }
    bool execPrintDialog(QPrinter *printer) override { return printDialog ? printDialog(printer) : false; }
    void execPrintPreview(QPrinter *printer) override
    {
        if (printPreview)
            printPreview(printer);
    }

    // Puts the window in the state of an opened picture without going through a file. The old
    // items go before the picture is added, and storeBackground() runs once the picture is in the
    // scene. The size fields must match the picture, and viewMode 2 is the still picture, next to
    // 0 for live video and 1 for a frozen frame.
    void showStill(const QImage &picture)
    {
        measurementScene->deleteScene();
        measurementScene->addPixmap(QPixmap::fromImage(picture));
        measurementScene->storeBackground();
        imageWidth = picture.width();
        imageHeight = picture.height();
        viewMode = 2;
    }
    int mode() const { return viewMode; }
    // Live video shown, whether or not frames arrive.
    void setLiveShown() { viewMode = 0; }
    void stopLoading() { loadTimer->stop(); }
    bool saveFlag() const { return sceneData.saveFlag; }
    void setSaveFlag(bool saved) { sceneData.saveFlag = saved; }
    QString currentName() const { return sceneData.currentImageName; }
    VeridanMeasurementsHandler *stillScene() const { return measurementScene; }
    VeridanVideoHandler *controller() const { return captureController; }
    VeridanLiveScene *live() const { return liveScene; }
    PicturesWidget *strip() const { return pictureStrip; }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    void setPictureFormat(const QString &format) { snapImageFormat = format; }
};

using TestSupport::mainStore;

// A gradient with red rising to the right and green rising downwards over a constant blue. Integer
// division keeps the values in range: at width 320, x = 160 gives 127 and the last column, x =
// 319, gives 254.
QImage testPicture(int width = 320, int height = 200)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 255) / width, (y * 255) / height, 128));
    return picture;
}

QStringList filesIn(const QString &folder)
{
    // Sorted by name, so the result can be compared with a fixed list. Hidden files are not
    // listed.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Gives an empty array when the file cannot be opened and fewer bytes when it is shorter. Callers
// that pass 1 << 20, which is 1048576, thereby read a small file whole.
QByteArray head(const QString &path, int bytes = 8)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// The standard output of a poppler tool.
QString popplerOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that is not installed, runs longer than 30 seconds or returns a non-zero code
    // gives a null string, which isEmpty() cannot tell from a tool that printed nothing.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the value from a "key: value" line. For the key "Pages", the line "Pages:   1" is cut
// after six characters and trimmed to "1". The colon in the comparison keeps a key from matching a
// longer one that starts alike.
QString pdfInfoLine(const QString &info, const QString &key)
{
    for (const QString &line : info.split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

} // namespace

// init() prepares the settings and folders, and each test then calls makeWindow() itself, because
// the synthetic camera has to be chosen before the window exists.
class SaveCopyPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveCopyWithoutLiveFrames();
    void chosenNames_data();
    void chosenNames();
    void existingFileCancelled();
    void existingFileReplaced();
    void failedCopyIsReported();
    void cancelledDialogResumesLive();
    void averagedFramesRefused_data();
    void averagedFramesRefused();
    void averagedFramesSaved();
    void nothingFrozenToPrint_data();
    void nothingFrozenToPrint();
    void printerThatCannotStart();
    void printAndPreviewFrozenFrame();

private:
    void makeWindow(const QByteArray &devices = QByteArray());
    bool waitForLive();

    std::unique_ptr<QTemporaryDir> workDir;
    std::unique_ptr<CopyWindow> window;
    QString workFolder;
    QString copyFolder;
};

void SaveCopyPrintTest::init()
{
    mainStore()->clear();
    workDir = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes QTest skip the test function, so no test runs on a folder
    // that was not created.
    QVERIFY(workDir->isValid());
    // The slash at the end matters: file names are appended to these strings directly.
    workFolder = workDir->path() + "/work/";
    copyFolder = workDir->path() + "/copies/";
    QVERIFY(QDir().mkpath(workFolder));
    QVERIFY(QDir().mkpath(copyFolder));
}

void SaveCopyPrintTest::cleanup()
{
    window.reset();
    // Objects given to deleteLater() would otherwise wait for an event loop to run. They are
    // destroyed here, before the folder they may still use is removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workDir.reset();
    // The environment belongs to the whole process, so a camera left set would carry over into
    // later code.
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
}

// Builds a started and visible window. With an empty argument there is no synthetic camera and the
// load timer is stopped; with a camera the timer runs on, and the test must call waitForLive()
// before it relies on frames.
void SaveCopyPrintTest::makeWindow(const QByteArray &devices)
{
    if (devices.isEmpty())
        qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    else
        qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
    // Must be stored before readSettings(), which takes the work folder from here.
    mainStore()->setValue("VeridanMainWindow/folder", workFolder);
    window = std::make_unique<CopyWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    window->resize(1600, 1000);
    window->show();
    if (devices.isEmpty())
        window->stopLoading();
}

bool SaveCopyPrintTest::waitForLive()
{
    // The controller is tested first because it may not exist yet. A plausible frame width is not
    // enough: the window must also be in live mode and a picture must have reached the live scene.
    // Gives false after 30 seconds.
    return QTest::qWaitFor([this] {
        return window->controller() && window->controller()->getFrameWidth() >= 10 && window->mode() == 0
               && !window->live()->livePixmap().isNull();
    }, 30000);
}

void SaveCopyPrintTest::saveCopyWithoutLiveFrames()
{
    makeWindow();
    // Live mode without a camera: the window believes it shows video, but no frame exists that
    // could be copied.
    window->setLiveShown();
    window->form()->actionSaveAs->trigger();
    QCOMPARE(window->messages, QStringList{"Switch to live video to capture!"});
    // The refusal has to come before the user is asked for a file name.
    QVERIFY(window->copyDialogs.isEmpty());
    QCOMPARE(window->mode(), 0);
}

void SaveCopyPrintTest::chosenNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("pictureName");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    const QString jpeg = "Images (*.jpg *.jpeg *.JPEG *.JPG)";
    const QString png = "Images(*.png *.PNG)";
    // Only the last suffix is cut off for the picture name, so "a.b.jpg" becomes "a.b".
    QTest::newRow("two dots") << "a.b.jpg" << jpeg << "a.b" << "a.b.jpg" << QByteArray("\xff\xd8\xff");
    // With no suffix typed, the selected filter supplies it: the PNG filter turns "name" into
    // "name.png".
    QTest::newRow("no suffix, PNG filter") << "name" << png << "name" << "name.png" << QByteArray("\x89PNG");
    QTest::newRow("no suffix, JPEG filter") << "name" << jpeg << "name" << "name.jpg" << QByteArray("\xff\xd8\xff");
    // A typed suffix wins over the filter: PNG data is written although the JPEG filter is
    // selected.
    QTest::newRow("png suffix") << "part.png" << jpeg << "part" << "part.png" << QByteArray("\x89PNG");
}

void SaveCopyPrintTest::chosenNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(QString, pictureName);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    makeWindow();
    window->showStill(testPicture());
    window->setSaveFlag(false);
    window->chosenFile = copyFolder + chosen;
    window->chosenFilter = filter;

    window->saveAsImageClicked();
    QCOMPARE(window->copyDialogs.size(), 1);
    QVERIFY(window->copyDialogs.first().startsWith("Save Copy As|"));
    QVERIFY(window->copyDialogs.first().endsWith("|Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)"));
    // Comparing the whole listing also shows that no second file was written under the name as
    // typed.
    QCOMPARE(filesIn(copyFolder), QStringList{written});
    // Reads as many bytes as the expected signature has, three for JPEG and four for PNG, so the
    // content is checked and not just the suffix.
    QCOMPARE(head(copyFolder + written, magic.size()), magic);
    QCOMPARE(window->currentName(), pictureName);
    QVERIFY(window->saveFlag());
    QVERIFY(window->messages.isEmpty());
    // The copy's folder becomes the shared folder location, held without the closing slash;
    // cleanPath() removes it from copyFolder too.
    QCOMPARE(VeridanCustom::getFolderLocation(), QDir::cleanPath(copyFolder));
    PictureMetadataBlock::Entries entries;
    // Loading the copy back shows that the picture kept its size and that the metadata was stored
    // along with it.
    QCOMPARE(PictureMetadataBlock::loadPicture(copyFolder + written, entries).size(), QSize(320, 200));
    QCOMPARE(entries.value("Format"), QStringLiteral("320x200"));
}

void SaveCopyPrintTest::existingFileCancelled()
{
    makeWindow();
    window->showStill(testPicture());
    // Sets up focus stacking before the save, because the last check reads the panel's list.
    window->strip()->initFocusStacking();
    window->setSaveFlag(false);
    // A picture of another size than the 320x200 still, so that an overwrite would change the
    // bytes compared below.
    QVERIFY(testPicture(32, 32).save(copyFolder + "dup.jpg"));
    const QByteArray before = head(copyFolder + "dup.jpg", 1 << 20);
    window->chosenFile = copyFolder + "dup.jpg";

    QString question;
    TestSupport::onModal<QMessageBox>([&question](QMessageBox *box) {
        question = box->windowTitle() + '|' + box->text();
        box->done(QMessageBox::Cancel);
    });
    window->saveAsImageClicked();
    QCOMPARE(question, QStringLiteral("Save File|'dup' already exist in the current directory. Do you want to overwrite it?"));
    QCOMPARE(head(copyFolder + "dup.jpg", 1 << 20), before);
    QVERIFY(!window->saveFlag());
    // Cancelling keeps the file as it was, yet its path is put into the focus stacking panel.
    QCOMPARE(window->strip()->focusStackingPanel()->images(), QStringList{copyFolder + "dup.jpg"});
}

void SaveCopyPrintTest::existingFileReplaced()
{
    makeWindow();
    window->showStill(testPicture());
    QFile old(copyFolder + "dup.jpg");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closed so that the bytes are on disk before the save meets the file.
    old.close();
    window->chosenFile = copyFolder + "dup.jpg";
    // "Hide Warning Message" never answers an overwrite.
    mainStore()->setValue("Hide Warning Message", true);

    // Without this flag the test would also pass if the file were replaced with no question asked.
    bool asked = false;
    TestSupport::onModal<QMessageBox>([&asked](QMessageBox *box) {
        asked = true;
        box->done(QMessageBox::Ok);
    });
    window->saveAsImageClicked();
    QVERIFY(asked);
    // The old content was plain text, so a JPEG signature proves the replacement.
    QCOMPARE(head(copyFolder + "dup.jpg", 3), QByteArray("\xff\xd8\xff"));
    QCOMPARE(filesIn(copyFolder), QStringList{"dup.jpg"});
}

void SaveCopyPrintTest::failedCopyIsReported()
{
    makeWindow();
    window->showStill(testPicture());
    window->setSaveFlag(false);
    window->failWrites = true;
    window->chosenFile = copyFolder + "copy.jpg";
    window->saveAsImageClicked();
    QCOMPARE(window->messages, QStringList{"The copy could not be saved."});
    // The flag was cleared beforehand: a failed write must not mark the picture as saved.
    QVERIFY(!window->saveFlag());
    QVERIFY(filesIn(copyFolder).isEmpty());
}

void SaveCopyPrintTest::cancelledDialogResumesLive()
{
    makeWindow("Synthetic Camera,formats=YUYV:640x480");
    QVERIFY(waitForLive());
    // The empty name cancels the dialog. Afterwards the window must be back in mode 0, with no
    // file in either folder.
    window->chosenFile.clear();
    window->saveAsImageClicked();
    QCOMPARE(window->copyDialogs.size(), 1);
    QVERIFY(filesIn(copyFolder).isEmpty());
    QVERIFY(filesIn(workFolder).isEmpty());
    QCOMPARE(window->mode(), 0);
    QVERIFY(window->messages.isEmpty());
}

void SaveCopyPrintTest::averagedFramesRefused_data()
{
    QTest::addColumn<bool>("still");
    QTest::newRow("still picture shown") << true;
    QTest::newRow("live without frames") << false;
}

void SaveCopyPrintTest::averagedFramesRefused()
{
    QFETCH(bool, still);
    makeWindow();
    window->setLiveShown();
    // showStill() replaces mode 0 with 2, so the two rows differ in mode; both must get the same
    // refusal.
    if (still)
        window->showStill(testPicture());
    window->saveFrameStackingClicked();
    QCOMPARE(window->messages, QStringList{"Switch to live video to save averaged frames!"});
    QVERIFY(filesIn(workFolder).isEmpty());
}

void SaveCopyPrintTest::averagedFramesSaved()
{
    makeWindow("Synthetic Camera,formats=YUYV:640x480");
    QVERIFY(waitForLive());
    window->setPictureFormat(".png");
    window->saveFrameStackingClicked();
    // The averaged picture is not there when the call returns, so the folder is polled for up to
    // 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(filesIn(workFolder).size(), 1, 20000);
    QVERIFY(window->messages.isEmpty());
    // The file is read again until its size fits, since being listed does not prove that it is
    // complete.
    QTRY_COMPARE_WITH_TIMEOUT(QImage(workFolder + filesIn(workFolder).first()).size(), QSize(640, 480), 5000);
}

void SaveCopyPrintTest::nothingFrozenToPrint_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("preview") << true;
    QTest::newRow("print") << false;
}

void SaveCopyPrintTest::nothingFrozenToPrint()
{
    QFETCH(bool, preview);
    makeWindow();
    window->setLiveShown();
    int dialogs = 0;
    // Counts the call and accepts the dialog in one expression. Both hooks share the counter, so a
    // dialog of the wrong kind would be noticed as well.
    window->printDialog = [&dialogs](QPrinter *) { return ++dialogs > 0; };
    window->printPreview = [&dialogs](QPrinter *) { ++dialogs; };
    (preview ? window->form()->actionPreview : window->form()->actionPrint)->trigger();
    QCOMPARE(window->messages,
             QStringList{"There is no freezed image.\nThis function requires live image to be freezed first"});
    QCOMPARE(dialogs, 0);
}

void SaveCopyPrintTest::printerThatCannotStart()
{
    makeWindow();
    window->showStill(testPicture());
    // Accepts the dialog but sends the output to a PDF file in a folder that does not exist, which
    // makes painting on the printer fail at its start.
    window->printDialog = [this](QPrinter *printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(workDir->path() + "/no-such-folder/page.pdf");
        return true;
    };
    window->printFunc();
    QCOMPARE(window->messages, QStringList{"Failed to start the printer program. Select a default printer in the PC "
                                           "settings and restart the computer!"});
}

void SaveCopyPrintTest::printAndPreviewFrozenFrame()
{
    makeWindow("Synthetic Camera,formats=YUYV:1920x1080");
    QVERIFY(waitForLive());
    QCOMPARE(window->controller()->getFrameWidth(), 1920);
    const QString output = TestSupport::outputFolder();
    const QString printed = output + "/print_page.pdf";
    const QString previewed = output + "/preview_page.pdf";
    // The output folder is not the temporary one, so a PDF of an earlier run could otherwise
    // satisfy the checks.
    QFile::remove(printed);
    QFile::remove(previewed);

    int orientationOfPrint = -1;
    window->printDialog = [&](QPrinter *printer) {
        // Read inside the hook, before the test changes the printer, so it is the orientation the
        // window itself has set. Printing starts in portrait and the preview in landscape.
        orientationOfPrint = printer->pageLayout().orientation();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    };
    window->printFunc();
    // Printing live video freezes the frame first, which the mode now shows.
    QCOMPARE(window->mode(), 1);
    QCOMPARE(orientationOfPrint, int(QPageLayout::Portrait));

    // A measured line on the frozen frame: it is printed with it. The first page was
    // printed without it; print again.
    auto *line = new VeridanLineItem(QPen(Qt::red, 6), QFont("Arial", 40), QBrush(Qt::red), 1, window->stillScene());
    line->setCalibration("mm", 0.01);
    // Three steps as with a mouse: press, move and release. The line runs along the middle row, y
    // = 540 of 1080, and ends 1500 pixels to the right of its start.
    line->initiateRendering(QPointF(200, 540));
    line->renderScene(QPointF(900, 540));
    line->finishRendering(QPointF(1700, 540));
    // Writes to the same file name again, so the checks below see the page with the line.
    window->printFunc();

    int orientationOfPreview = -1;
    window->printPreview = [&](QPrinter *printer) {
        orientationOfPreview = printer->pageLayout().orientation();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(previewed);
        // The window's own print() paints the page, on a printer that now writes to a file.
        window->print(printer);
    };
    window->previewFunc();
    QCOMPARE(orientationOfPreview, int(QPageLayout::Landscape));
    QVERIFY(window->messages.isEmpty());

    const QString printInfo = popplerOutput("pdfinfo", {printed});
    const QString previewInfo = popplerOutput("pdfinfo", {previewed});
    QCOMPARE(pdfInfoLine(printInfo, "Pages"), QStringLiteral("1"));
    QCOMPARE(pdfInfoLine(previewInfo, "Pages"), QStringLiteral("1"));
    QVERIFY2(pdfInfoLine(printInfo, "Page size").contains("(A4)"), qPrintable(printInfo));
    QVERIFY2(pdfInfoLine(previewInfo, "Page size").contains("(A4)"), qPrintable(previewInfo));
    // A4 is 210 x 297 mm; at 72 points per inch, 210 / 25.4 * 72 gives about 595 and 297 / 25.4 *
    // 72 about 842. The preview has the two swapped because its page is landscape.
    QVERIFY(pdfInfoLine(printInfo, "Page size").startsWith("595 x 842"));
    QVERIFY(pdfInfoLine(previewInfo, "Page size").startsWith("842 x 595"));

    for (const QString &pdf : {printed, previewed}) {
        // The "-" sends the text to standard output. Finding the caption there shows that it was
        // printed as text and not as part of an image.
        const QString text = popplerOutput("pdftotext", {pdf, "-"});
        QVERIFY2(text.contains("Untitled"), qPrintable(text));
        QVERIFY2(text.contains("Device Name:"), qPrintable(text));
        QVERIFY2(text.contains("Image resolution: Format: 1920x1080"), qPrintable(text));
    }

    const QString stem = workDir->path() + "/print";
    // "-singlefile" leaves the page number out of the name, so the result is stem + ".png". The
    // output is empty on failure too; the check that the page loaded is what decides.
    QVERIFY(popplerOutput("pdftoppm", {"-r", "20", "-png", "-singlefile", printed, stem}).isEmpty());
    const QImage page(stem + ".png");
    QVERIFY(!page.isNull());
    // The caption takes the first lines below the title; the picture lies under it.
    int marked = 0;
    // At 20 dots per inch the page is about 165 x 234 pixels, so the first 29 rows with the title
    // are skipped.
    for (int y = page.height() / 8; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 230)
                ++marked;
        }
    }
    // Asks for more dark pixels than five full rows hold, about 830 here, which a nearly blank
    // page would not reach.
    QVERIFY2(marked > page.width() * 5, qPrintable(QString::number(marked)));
}

QTEST_MAIN(SaveCopyPrintTest)
#include "tst_savecopyprint.moc"
