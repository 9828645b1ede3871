// The barcode button through the whole window: the synthetic camera, a Data Matrix shown as
// the still picture, real workbooks in a temporary picture folder read back by our own
// workbook layer and by LibreOffice, message boxes and file dialogs answered by timers.
#include "App/FileNameToken.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "BarcodeTemplateParts.h"
#include "MainStore.h"
#include "ModalDialogs.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Platform/Xlsx/XlsxPackage.h"
#include "Platform/Xlsx/XlsxWorkbook.h"
#include "SymbolFixtures.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/VeridanVideoHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using TestSupport::mainStore;

// Derives from the real window so the tests can reach its inherited members. Everything but
// setWorkFolder only hands out state, so the window under test behaves as it does in the program.
class ProbeWindow : public MainWindowCameraControls
{
public:
    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    // 0 is the live picture; the tests take anything else as frozen.
    int shownMode() const { return viewMode; }
    // Includes the trailing underscore: a stored image_prefix of "4711" shows here as "4711_".
    QString prefix() const { return imagePrefix; }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    VeridanMeasurementsHandler *stillScene() const { return measurementScene; }
    VeridanLiveScene *live() const { return liveScene; }
    // May be null when no camera was set up, so callers check it before use.
    VeridanVideoHandler *controller() const { return captureController; }
};

// Answers the modal windows of one call: message boxes by the button named for their
// title (else their default), file dialogs with fileAnswer (empty: cancelled).
class ModalAnswers
{
public:
    // Must be alive before the click that opens a box: a modal box holds up the test in its own
    // event loop, and only this timer still runs there to close it. The timer dies with the
    // object, which ends the connection and its captured pointer.
    ModalAnswers()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start();
    }

    // Window title to button text. The text is compared exactly, and a title that isn't listed
    // yields an empty string, which matches no button.
    QMap<QString, QString> buttonForTitle;
    QString fileAnswer;
    // Grows in step with texts, one entry per answered box in the order shown, so the same index
    // in both belongs to one box.
    QStringList titles;
    QStringList texts;
    int fileDialogs = 0;

private:
    // Handles at most one window per tick; a box that follows another is picked up by a later
    // tick.
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // Between windows, or before a new one is on screen, there is nothing to answer yet; the
        // next tick looks again.
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            titles << box->windowTitle();
            texts << box->text();
            const QString wanted = buttonForTitle.value(box->windowTitle());
            for (QAbstractButton *button : box->buttons()) {
                if (!wanted.isEmpty() && button->text() == wanted) {
                    button->click();
                    return;
                }
            }
            // Reached when no button was asked for and also when the wanted one is absent, so a
            // renamed button can't leave the test hanging in the box.
            box->done(QMessageBox::Ok);
            return;
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // Counted before the answer is looked at, so a cancelled dialog counts as well.
            ++fileDialogs;
            if (fileAnswer.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(fileAnswer);
            TestSupport::acceptDialog(dialog);
        }
    }

    QTimer timer;
};

// A white still picture with a Data Matrix of text on it.
QImage dataMatrixScene(const QByteArray &text, int width = 640, int height = 480)
{
    // The white around the symbol sets it off from the edge of the picture, and leaves no blue in
    // the scene that hasBlue could mistake for the mark.
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    SymbolFixtures::place(canvas, SymbolFixtures::dataMatrix(text), 100, 100);
    return canvas;
}

// Detects the mark that a successful capture draws. White fails on red and green, black fails on
// blue, so neither the paper nor the symbol can pass for it.
bool hasBlue(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            if (qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60)
                return true;
        }
    return false;
}

// A file that can't be opened gives an empty array, which still differs from the non-empty old
// content the tests compare with.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sheet counts from 0, rows and columns from 1: (3, 1) is A3. An unreadable workbook gives a
// marker text instead of an empty string, so a test expecting a blank cell can't pass on a broken
// file.
QString cellOf(const QString &workbookPath, int row, int column)
{
    XlsxWorkbook workbook;
    if (workbook.load(workbookPath) != XlsxWorkbook::LoadResult::Loaded || !workbook.openSheet(0))
        return QStringLiteral("<unreadable>");
    return workbook.cellText(0, row, column);
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also
    // break the exact comparisons in the tests.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString testOutputFolder()
{
    // Without the variable the result is empty, and the caller then keeps no copies of its picture
    // and workbook.
    const QString folder = qEnvironmentVariable("VERIDAN_TEST_OUTPUT");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

} // namespace

// Qt Test calls init and cleanup around every test and every data row, so each starts with empty
// settings and a new folder. The window tests share one path: makeWindow, showFrozen where a still
// is needed, a ModalAnswers object, the click, then checks on boxes, files and prefix.
class BarcodeCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileNameTokens_data();
    void fileNameTokens();
    void embeddedTemplateMatchesItsGenerator();

    void liveWithoutSymbolResumesLive();
    void frozenDataMatrixWritesTheWorkbook();
    void frozenFailureStaysFrozen();
    void hostileCodesStayInTheFolder_data();
    void hostileCodesStayInTheFolder();
    void wideStillIsHalved();
    void sameCodeTwice_data();
    void sameCodeTwice();
    void failingSaveKeepsTheOldWorkbook();
    void userTemplateIsCopied();
    void rightPressChoosesTheTemplate_data();
    void rightPressChoosesTheTemplate();

private:
    void makeWindow(bool live);
    // The still picture shown frozen, as after a pause.
    void showFrozen(const QImage &picture);
    void clickBarcodeButton();

    // Declared before the window, so that the window is destroyed first even without cleanup.
    std::unique_ptr<QTemporaryDir> workDir;
    std::unique_ptr<ProbeWindow> window;
    // Ends in a slash; file names are appended to it directly.
    QString workFolder;
};

void BarcodeCaptureTest::init()
{
    auto settings = mainStore();
    // Otherwise a prefix or template path saved by an earlier test would change what the next
    // window starts with.
    settings->clear();
    settings->sync();
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    // One level below the temporary folder, so a file name that climbs out with "../" lands where
    // hostileCodesStayInTheFolder looks for it.
    workFolder = workDir->path() + "/work/";
    QVERIFY(QDir().mkpath(workFolder));
    // No "Templates/Default-Barcode-Template.xlsx" under the working directory.
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void BarcodeCaptureTest::cleanup()
{
    // The limit is static and would outlast the test that set it; resetting it here also covers a
    // test that failed halfway.
    SafeFileWriter::setWriteLimitForTesting(-1);
    window.reset();
    // Objects the window handed to deleteLater are destroyed now, while the temporary folder still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    workDir.reset();
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
}

void BarcodeCaptureTest::makeWindow(bool live)
{
    // The environment is set before the window is built, so the synthetic camera is present or
    // absent from its first look at the devices.
    if (live)
        qputenv("VERIDAN_SYNTHETIC_DEVICES", "Synthetic Camera");
    else
        qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    mainStore()->setValue("VeridanMainWindow/folder", workFolder);
    // Closes any box raised during start-up. It ends with this function, so those titles don't mix
    // with the ones a test collects in its own object.
    ModalAnswers startMessages;
    window = std::make_unique<ProbeWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    // Set after the settings are read, so the folder under test holds whatever was loaded.
    window->setWorkFolder(workFolder);
    window->resize(1280, 800);
    window->show();
    // Live tests may only go on once a real frame has been drawn. The null check on the controller
    // comes first because it may not exist on the early rounds.
    if (live)
        QVERIFY(QTest::qWaitFor([this] {
            return window->controller() && window->controller()->getFrameWidth() >= 10
                   && !window->live()->livePixmap().isNull();
        }, 30000));
    // A disabled button would ignore the simulated mouse events, and the tests would then wait for
    // boxes that never come.
    window->menu()->barcodeButton->setEnabled(true);
    window->menu()->barcodeButton->show();
}

void BarcodeCaptureTest::showFrozen(const QImage &picture)
{
    // With a camera running, the video is paused before the picture is swapped, so that the still
    // isn't competing with new frames.
    if (window->controller())
        window->pauseVideo();
    window->changeScene(picture);
    QVERIFY(window->shownMode() != 0);
}

void BarcodeCaptureTest::clickBarcodeButton()
{
    // Returns only after the capture and its boxes are done, so callers can check files and titles
    // on the next line.
    QTest::mouseClick(window->menu()->barcodeButton, Qt::LeftButton);
}

void BarcodeCaptureTest::fileNameTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("token");
    QTest::newRow("plain") << "4711" << "4711";
    // Separators become underscores, giving ".._.._x", and the leading dots go, which leaves
    // "_.._x". The dots in the middle are harmless without a separator and stay.
    QTest::newRow("parent folders") << "../../x" << "_.._x";
    QTest::newRow("parent folder") << "../x" << "_x";
    QTest::newRow("absolute") << "/etc/x" << "_etc_x";
    QTest::newRow("backslash and colon") << "a\\b:c" << "a_b_c";
    QTest::newRow("wildcards") << "a*b?c\"d<e>f|g" << "a_b_c_d_e_f_g";
    QTest::newRow("control") << QString(QChar(1)) << "_";
    QTest::newRow("delete") << QString("a") + QChar(0x7F) << "a_";
    // QString keeps its own length, so the NUL is a real character in the middle and the "b" after
    // it must survive.
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << "a_b";
    // Nothing is left once the dots are stripped, so the fallback name passed by the test is
    // expected; the empty row ends the same way.
    QTest::newRow("dots") << ".." << "barcode";
    QTest::newRow("blanks and dots") << " . x . " << "x";
    QTest::newRow("empty") << "" << "barcode";
    QTest::newRow("umlauts") << QString::fromUtf8("ID-ÄÖ") << QString::fromUtf8("ID-ÄÖ");
    // 300 digits are cut to 100, which leaves room for a prefix or an extension in the file name.
    QTest::newRow("long") << QString(300, '9') << QString(100, '9');
}

void BarcodeCaptureTest::fileNameTokens()
{
    QFETCH(QString, text);
    QFETCH(QString, token);
    QCOMPARE(fileNameToken(text, "barcode"), token);
}

// Fails when the generator was changed but the embedded template wasn't rebuilt from it. Contents
// are compared part by part, so differences in the packing alone don't matter.
void BarcodeCaptureTest::embeddedTemplateMatchesItsGenerator()
{
    XlsxPackage embedded;
    QVERIFY(embedded.load(":/Tessal/ExcelTemplate/Default-Barcode-Template.xlsx"));
    const XlsxPackage fresh = BarcodeTemplateParts::package();
    QCOMPARE(embedded.partNames(), fresh.partNames());
    for (const QString &name : fresh.partNames())
        QVERIFY2(embedded.part(name) == fresh.part(name), qPrintable(name));

    const QString copy = workDir->filePath("template.xlsx");
    QVERIFY(QFile::copy(":/Tessal/ExcelTemplate/Default-Barcode-Template.xlsx", copy));
    // Row 3 holds the column headings; the capture fills the rows above it, and the LibreOffice
    // check later expects the same three texts.
    QCOMPARE(cellOf(copy, 3, 1), QString("Task"));
    QCOMPARE(cellOf(copy, 3, 2), QString("Date and time"));
    QCOMPARE(cellOf(copy, 3, 3), QString("Notes"));
}

void BarcodeCaptureTest::liveWithoutSymbolResumesLive()
{
    makeWindow(true);
    QCOMPARE(window->shownMode(), 0);
    ModalAnswers answers;
    clickBarcodeButton();
    QCOMPARE(answers.titles, QStringList{"Barcode reader failure"});
    QCOMPARE(answers.texts.first(),
             QString("No barcode or datamatrix is found. Zoom in to get higher magnification and try again."));
    QCOMPARE(window->shownMode(), 0);
    // Mode 0 alone doesn't prove that pictures are arriving. A new pixmap has a new cache key, so
    // a changed key shows that the camera is delivering again.
    const qint64 key = window->live()->livePixmap().cacheKey();
    QTRY_VERIFY_WITH_TIMEOUT(window->live()->livePixmap().cacheKey() != key, 20000);
    QVERIFY(filesIn(workFolder).isEmpty());
}

void BarcodeCaptureTest::frozenDataMatrixWritesTheWorkbook()
{
    makeWindow(true);
    showFrozen(dataMatrixScene("4711"));
    // Remembered rather than written as a number: what counts is that the capture leaves the mode
    // as it found it.
    const int frozenMode = window->shownMode();

    ModalAnswers answers;
    clickBarcodeButton();
    QCOMPARE(answers.titles, QStringList{"Barcode Information!"});
    QCOMPARE(answers.texts.first(), QString("Barcode Type: DataMatrix\n Barcode Data: :4711\n Saved Excel File: ")
                                        + workFolder + "4711.xlsx");

    // The marked picture is the still picture and on the clipboard; live stays frozen.
    const QImage still = window->stillScene()->fetchBackgroundImage();
    QVERIFY(hasBlue(still));
    const QImage clipped = QGuiApplication::clipboard()->image();
    // A 640 by 480 picture keeps its size; wideStillIsHalved covers the large one.
    QCOMPARE(clipped.size(), QSize(640, 480));
    QVERIFY(hasBlue(clipped));
    QCOMPARE(window->shownMode(), frozenMode);

    QCOMPARE(filesIn(workFolder), QStringList{"4711.xlsx"});
    const QString workbook = workFolder + "4711.xlsx";
    QCOMPARE(cellOf(workbook, 2, 1), QString("ID:4711"));
    // Only checked for being filled, since no fixed text can be expected there; A2 and A3 are
    // compared exactly.
    QVERIFY(!cellOf(workbook, 1, 1).isEmpty());
    QCOMPARE(cellOf(workbook, 3, 1), QString("Task"));
    // A file copied out of Qt resources is read-only, so the user could not edit the workbook
    // unless the owner's write permission is added. Others must not gain it.
    QVERIFY(QFile::permissions(workbook) & QFile::WriteOwner);
    QVERIFY(!(QFile::permissions(workbook) & QFile::WriteOther));

    // The window's prefix has the underscore, the stored value doesn't.
    QCOMPARE(window->prefix(), QString("4711_"));
    QCOMPARE(mainStore()->value("VeridanSettings/image_prefix").toString(), QString("4711"));

    // The next F11 snapshot carries the code.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
    // sendEvent runs the handler before it returns, so the snapshot can be looked for straight
    // away.
    QApplication::sendEvent(window.get(), &release);
    QStringList pictures = filesIn(workFolder);
    pictures.removeAll("4711.xlsx");
    QCOMPARE(pictures.size(), 1);
    QVERIFY2(pictures.first().startsWith("4711_"), qPrintable(pictures.first()));

    const QString output = testOutputFolder();
    if (!output.isEmpty()) {
        window->grab().save(output + "/barcode_capture.png");
        // QFile::copy refuses to replace an existing file, so the copy from an earlier run has to
        // go first.
        QFile::remove(output + "/barcode_4711.xlsx");
        QVERIFY(QFile::copy(workbook, output + "/barcode_4711.xlsx"));
    }

    // LibreOffice reads it as well.
    const QString soffice = QStandardPaths::findExecutable("soffice");
    // A missing LibreOffice fails the test instead of skipping it, so the check can't drop out
    // unnoticed.
    QVERIFY2(!soffice.isEmpty(), "LibreOffice (libreoffice-calc-nogui) is not installed: run scripts/deps");
    QProcess process;
    // Error output is merged in, so the failure message below shows why no CSV file was made.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A profile of its own inside the temporary folder keeps the conversion apart from the user's
    // settings and from an instance already running.
    process.start(soffice, {"-env:UserInstallation=file://" + workDir->filePath("profile"), "--headless",
                            "--convert-to", "csv", "--outdir", workDir->filePath("csv"), workbook});
    QVERIFY(process.waitForFinished(120000));
    QFile csv(workDir->filePath("csv/4711.csv"));
    QVERIFY2(csv.open(QIODevice::ReadOnly), process.readAll().constData());
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n');
    QVERIFY(lines.size() >= 3);
    QVERIFY(!lines.at(0).section(',', 0, 0).isEmpty());
    QCOMPARE(lines.at(1).section(',', 0, 0), QString("ID:4711"));
    QCOMPARE(lines.at(2).trimmed(), QString("Task,Date and time,Notes"));
}

void BarcodeCaptureTest::frozenFailureStaysFrozen()
{
    makeWindow(true);
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    showFrozen(blank);
    const int frozenMode = window->shownMode();
    ModalAnswers answers;
    clickBarcodeButton();
    QCOMPARE(answers.titles, QStringList{"Barcode reader failure"});
    QCOMPARE(window->shownMode(), frozenMode);
    QVERIFY(filesIn(workFolder).isEmpty());
    // "Name_" is what the window starts with when the settings are empty, so a failed read has not
    // touched the prefix.
    QCOMPARE(window->prefix(), QString("Name_"));
}

void BarcodeCaptureTest::hostileCodesStayInTheFolder_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("parent folders") << QByteArray("../../x") << "_.._x.xlsx";
    QTest::newRow("absolute") << QByteArray("/etc/x") << "_etc_x.xlsx";
    // The name has nothing usable left, so the fallback is expected for the file while the cell
    // still gets "..".
    QTest::newRow("dots") << QByteArray("..") << "barcode.xlsx";
}

void BarcodeCaptureTest::hostileCodesStayInTheFolder()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, fileName);
    makeWindow(false);
    showFrozen(dataMatrixScene(code));
    ModalAnswers answers;
    clickBarcodeButton();
    QCOMPARE(answers.titles, QStringList{"Barcode Information!"});
    QCOMPARE(filesIn(workFolder), QStringList{fileName});
    // Nothing beside the picture folder; the raw code only goes into the cell.
    QCOMPARE(QDir(workDir->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(cellOf(workFolder + fileName, 2, 1), QString("ID:") + QString::fromUtf8(code));
    // Cutting the five characters of ".xlsx" gives the cleaned name: "_etc_x.xlsx" leads to the
    // prefix "_etc_x_". Snapshots are named with it, so it must be as harmless as the workbook's
    // name.
    QCOMPARE(window->prefix(), fileName.chopped(5) + "_");
}

void BarcodeCaptureTest::wideStillIsHalved()
{
    makeWindow(false);
    showFrozen(dataMatrixScene("4711", 2592, 1200));
    ModalAnswers answers;
    clickBarcodeButton();
    QCOMPARE(answers.titles, QStringList{"Barcode Information!"});
    // 2592 by 1200 becomes 1296 by 600, both sides halved, and the symbol must still have been
    // read.
    QCOMPARE(window->stillScene()->fetchBackgroundImage().size(), QSize(1296, 600));
}

void BarcodeCaptureTest::sameCodeTwice_data()
{
    // The button pressed in the question, the name given in the file dialog (empty: cancelled) and
    // the file expected to be written (empty: none).
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("Cancel") << "Cancel" << "" << "";
    QTest::newRow("Overwrite") << "Overwrite" << "" << "4711.xlsx";
    // The extension is added when missing. The next two rows expect that it isn't doubled, and
    // that upper case counts as an extension too.
    QTest::newRow("Save As batch") << "Save As" << "batch" << "batch.xlsx";
    QTest::newRow("Save As batch.xlsx") << "Save As" << "batch.xlsx" << "batch.xlsx";
    QTest::newRow("Save As BATCH.XLSX") << "Save As" << "BATCH.XLSX" << "BATCH.XLSX";
    QTest::newRow("Save As cancelled") << "Save As" << "" << "";
}

void BarcodeCaptureTest::sameCodeTwice()
{
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    makeWindow(false);
    // Deliberately not a workbook: any write to the file shows up as changed bytes.
    const QByteArray old("an older workbook");
    {
        // The inner block closes the file, so its content is on disk before the capture looks at
        // it.
        QFile file(workFolder + "4711.xlsx");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // A value other than the default, so an untouched prefix can be told from one that was reset.
    // The window already exists and has to read the settings again, after which the folder is set
    // once more.
    mainStore()->setValue("VeridanSettings/image_prefix", "before");
    window->readSettings();
    window->setWorkFolder(workFolder);
    showFrozen(dataMatrixScene("4711"));

    ModalAnswers answers;
    answers.buttonForTitle.insert("Excel File Exists", button);
    answers.fileAnswer = answer.isEmpty() ? QString() : workFolder + answer;
    clickBarcodeButton();
    // value(0) gives an empty string if no box came up, so the comparison fails with a message
    // instead of reading past the end of the list.
    QCOMPARE(answers.titles.value(0), QString("Excel File Exists"));
    QCOMPARE(answers.texts.value(0), QString("Excel File with barcode name(4711) already exists in the path. "
                                             "Do you want to overwrite the file or create new file?"));

    QStringList expectedFiles{"4711.xlsx"};
    // Overwriting adds no second name; only a Save As under another name leaves two files.
    if (!written.isEmpty() && written != "4711.xlsx")
        expectedFiles << written;
    expectedFiles.sort();
    QCOMPARE(filesIn(workFolder), expectedFiles);
    // Cancelling the question and cancelling the file dialog must both leave everything as it was,
    // the prefix included.
    if (written.isEmpty()) {
        QCOMPARE(fileBytes(workFolder + "4711.xlsx"), old);
        QCOMPARE(window->prefix(), QString("before_"));
        return;
    }
    QCOMPARE(answers.titles.last(), QString("Barcode Information!"));
    QVERIFY(answers.texts.last().endsWith(workFolder + written));
    QCOMPARE(cellOf(workFolder + written, 2, 1), QString("ID:4711"));
    if (written != "4711.xlsx")
        QCOMPARE(fileBytes(workFolder + "4711.xlsx"), old);
    QCOMPARE(window->prefix(), QString("4711_"));
}

void BarcodeCaptureTest::failingSaveKeepsTheOldWorkbook()
{
    makeWindow(false);
    const QByteArray old("an older workbook");
    {
        QFile file(workFolder + "4711.xlsx");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    showFrozen(dataMatrixScene("4711"));
    // Set only now, so that starting the window and showing the picture aren't affected; the save
    // made by the capture is the first to meet the limit.
    SafeFileWriter::setWriteLimitForTesting(0);
    ModalAnswers answers;
    answers.buttonForTitle.insert("Excel File Exists", "Overwrite");
    clickBarcodeButton();
    QCOMPARE(answers.titles, QStringList({"Excel File Exists", "Error Saving Excel File!"}));
    QCOMPARE(answers.texts.last(), QString("Failed to create an excel file. The image is saved to clipboard for "
                                           "saving the image manually."));
    // Neither a partial workbook nor a hidden temporary file may remain beside the old one.
    QCOMPARE(filesIn(workFolder), QStringList{"4711.xlsx"});
    QCOMPARE(fileBytes(workFolder + "4711.xlsx"), old);
    // The code was read, but the prefix only changes once the workbook has been saved.
    QCOMPARE(window->prefix(), QString("Name_"));
}

void BarcodeCaptureTest::userTemplateIsCopied()
{
    // A template of the user's own, with a heading of its own in A3.
    XlsxWorkbook own;
    own.createNew();
    QVERIFY(own.openSheet(0));
    QVERIFY(own.setCell(0, 3, 1, "Own heading"));
    const QString templatePath = workDir->filePath("own.xlsx");
    QVERIFY(own.save(templatePath));
    // Stored before the window is built, so it is there when the settings are read.
    mainStore()->setValue("BarCodeScanner/path", templatePath);

    makeWindow(false);
    showFrozen(dataMatrixScene("4711"));
    ModalAnswers answers;
    clickBarcodeButton();
    QCOMPARE(answers.titles, QStringList{"Barcode Information!"});
    QCOMPARE(cellOf(workFolder + "4711.xlsx", 3, 1), QString("Own heading"));
    QCOMPARE(cellOf(workFolder + "4711.xlsx", 2, 1), QString("ID:4711"));
    // The ID goes into the copy only. A blank A2 also proves that the template is still readable,
    // since a broken one would give the marker text.
    QCOMPARE(cellOf(templatePath, 2, 1), QString());
}

void BarcodeCaptureTest::rightPressChoosesTheTemplate_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void BarcodeCaptureTest::rightPressChoosesTheTemplate()
{
    QFETCH(bool, choose);
    const QString chosen = workDir->filePath("mine.xlsx");
    QVERIFY(QFile::copy(":/Tessal/ExcelTemplate/Default-Barcode-Template.xlsx", chosen));
    makeWindow(false);
    // Compared again in the cancelled row, where the text must not change.
    const QString tooltipBefore = window->menu()->barcodeButton->toolTip();

    ModalAnswers answers;
    answers.fileAnswer = choose ? chosen : QString();
    QTest::mousePress(window->menu()->barcodeButton, Qt::RightButton);
    QTest::mouseRelease(window->menu()->barcodeButton, Qt::RightButton);
    QCOMPARE(answers.fileDialogs, 1);
    QVERIFY(answers.titles.isEmpty()); // no capture ran
    if (choose) {
        QCOMPARE(mainStore()->value("BarCodeScanner/path").toString(), chosen);
        QCOMPARE(window->menu()->barcodeButton->toolTip(),
                 "Scan the barcode and save the ID to the Excel workbook template\n" + chosen);
    } else {
        // init emptied the store, so cancelling must leave the key absent, not merely empty.
        QVERIFY(!mainStore()->contains("BarCodeScanner/path"));
        QCOMPARE(window->menu()->barcodeButton->toolTip(), tooltipBefore);
    }
}

// The test class is declared in this .cpp file, so its generated moc code has to be included below
// for the slots to be found.
QTEST_MAIN(BarcodeCaptureTest)
#include "tst_barcodecapture.moc"
