// The snapshot through the whole window: real picture files in a temporary work folder or
// examination folder, read back through the picture metadata block, with a fixed clock, a
// counting shutter sound and a recording examination controller.
#include "App/DEZFingerWidgets.h"
#include "App/ExaminationController.h"
#include "App/Logger.h"
#include "App/ShutterSound.h"
#include "App/VeridanCustom.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"
#include "CountingShutter.h"
#include "ModalDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The 17 milliseconds show the padding to three digits: a work folder name contains "T142233017".
// A name in an open case stops at the seconds, "14.22.33".
const QDateTime fixedTime(QDate(2024, 3, 5), QTime(14, 22, 33, 17));

using TestSupport::mainStore;

// The examination of an open case, recording what the window asks of it.
class FakeExamination : public QWidget, public ExaminationController
{
    Q_OBJECT

public:
    bool examinationSigned = false;
    // Contains a space and a hyphen, and the expected file names contain both unchanged.
    QString stem = QStringLiteral("AB 1042-7");
    QString folder;
    // Keeps the calls in the order they arrive, so tests can check the order as well as the
    // number.
    QStringList calls;
    QStringList positions;
    QStringList fingerFolders;

    bool isExaminationSigned() const override { return examinationSigned; }
    QString fileNameStem() const override { return stem; }
    QString examinationFolder() const override { return folder; }
    void saveFile(const QString &fileName, const QString &imagePath, bool updateSummary) override
    {
        // This form of arg() fills all three places in one pass, so a percent sign in a file name
        // or path is not taken for another place to fill.
        calls << QStringLiteral("saveFile(%1, %2, %3)").arg(fileName, imagePath, updateSummary ? "true" : "false");
    }
    // Logged with a byte count instead of a path, so the two forms of saveFile() can be told apart
    // in the log. It always reports success.
    bool saveFile(const QString &fileName, const QByteArray &data) override
    {
        calls << QStringLiteral("saveFile(%1, %2 bytes)").arg(fileName).arg(data.size());
        return true;
    }
    bool deleteFile(const QString &fileName) override
    {
        calls << QStringLiteral("deleteFile(%1)").arg(fileName);
        return true;
    }
    void removeFolderThumbnail(const QString &path) override
    {
        calls << QStringLiteral("removeFolderThumbnail(%1)").arg(path);
    }
    // The page is this object itself. The window places it in its side view and so becomes its
    // parent, which cleanup() undoes.
    QWidget *widget() override { return this; }

public slots:
    // Declared as slots so that the window can connect the finger box to them. They receive a
    // position letter such as "B" and a finger such as "L3".
    void changePosition(QString position) { positions << position; }
    void setFingerFolder(QString finger) { fingerFolders << finger; }
};

// The real main window with its state opened to the tests and one hook inside the picture write.
// Snapshots still go through the inherited code.
class ProbeWindow : public MainWindowCameraControls
{
public:
    // Runs inside the write, after the picture was taken and before it reaches the disk.
    std::function<void()> duringWrite;

    void showStill(const QImage &picture)
    {
        // The background is stored after the picture has been added, since storing an emptied
        // scene would keep nothing. Size and mode are set along with it because the window holds
        // them apart from the scene. A null picture gives a size of 0 by 0.
        measurementScene->deleteScene();
        measurementScene->addPixmap(QPixmap::fromImage(picture));
        measurementScene->storeBackground();
        imageWidth = picture.width();
        imageHeight = picture.height();
        viewMode = 2;
    }
    // Changes the mode alone; a still picture already in its scene stays there.
    void setLiveShown() { viewMode = 0; }
    void openCase(bool open) { capiCaseOpen = open; }
    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    void setPictureFormat(const QString &format) { snapImageFormat = format; }
    void setSaveFlag(bool saved) { sceneData.saveFlag = saved; }
    bool saveFlag() const { return sceneData.saveFlag; }
    void setDeviceName(const QString &name) { deviceName = name; }
    void setScreenMagnification(const QString &text) { screenMagnification = text; }
    // Adds a magnification named name and makes it current.
    void selectMagnification(const QString &name, double calibration, const QString &unit)
    {
        QAction *action = magnification_group->addAction(name);
        action->setCheckable(true);
        // The index is looked up after adding, since it is the action's place in the group and
        // depends on the entries the window already has there.
        sceneData.magnificationIndex = magnification_group->actions().indexOf(action);
        sceneData.calibration = calibration;
        sceneData.unit = unit;
    }
    // -1 stands for no selected entry; the written picture then says "No Magnification".
    void selectNoMagnification() { sceneData.magnificationIndex = -1; }
    VeridanMeasurementsHandler *stillScene() const { return measurementScene; }
    VeridanLiveScene *live() const { return liveScene; }
    VeridanVideoView *liveVideo() const { return liveView; }
    VeridanVideoHandler *controller() const { return captureController; }
    PicturesWidget *strip() const { return pictureStrip; }
    bool layoutShown() const { return examinationLayoutShown; }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    CameraCaptureBox *generalBox() const { return captureBox.get(); }

protected:
    bool writeSnapshotPicture(QImageWriter &writer, const QImage &picture) override
    {
        // Calling an empty std::function would throw, and most tests set no hook. The hook runs
        // first, so it sees the window in the middle of a snapshot; the result of the real write
        // is passed on unchanged.
        if (duringWrite)
            duringWrite();
        return MainWindowCameraControls::writeSnapshotPicture(writer, picture);
    }
};

// Sorted by name, so a result can be compared with a literal list. A folder that does not exist
// gives an empty list, the same as one without files.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

bool showsImageSaved(QGraphicsScene *scene)
{
    // The notice is one text item among the scene's other items, hence the cast. The search is
    // made in its HTML, so formatting around the words does not matter.
    for (QGraphicsItem *item : scene->items()) {
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->toHtml().contains("Image Saved!"))
            return true;
    }
    return false;
}

// The 64 entries of the luminance quantisation table (table 0) of a baseline JPEG.
QVector<int> luminanceTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray jpeg = file.readAll();
    // Reading past the end gives -1, which matches no marker, so a file cut short is read without
    // leaving the array.
    auto byte = [&jpeg](int at) { return at < jpeg.size() ? int(uchar(jpeg.at(at))) : -1; };
    // Starts after the two bytes that open each JPEG. One step needs four bytes: 0xFF, the marker
    // and a two-byte length.
    for (int at = 2; at + 4 <= jpeg.size();) {
        if (byte(at) != 0xFF)
            return {};
        const int marker = byte(at + 1);
        // The length has its high byte first and counts its own two bytes but not the marker. A
        // segment with a single 8-bit table has length 2 + 1 + 64 = 67, so the next one starts 69
        // bytes on.
        const int length = byte(at + 2) * 256 + byte(at + 3);
        if (marker == 0xDB) {
            // One segment may hold several tables, so the loop moves on by one header byte plus
            // the table's size until the segment ends.
            for (int table = at + 4; table < at + 2 + length;) {
                // The upper half of the byte tells the entry size: 0 for one byte each (64 in
                // all), otherwise two bytes each (128). The lower half is the table's number.
                const int precision = byte(table) >> 4;
                const int id = byte(table) & 0x0F;
                const int size = precision ? 128 : 64;
                if (id == 0 && precision == 0) {
                    QVector<int> entries;
                    for (int i = 0; i < 64; ++i)
                        entries << byte(table + 1 + i);
                    return entries;
                }
                table += 1 + size;
            }
        }
        // Compressed picture data follows this marker, and it is not divided into segments with
        // lengths. The walk has to stop here, and a file with no matching table before it gives an
        // empty result.
        if (marker == 0xDA)
            return {};
        at += 2 + length;
    }
    return {};
}

// Red grows from left to right and green from top to bottom, with blue fixed at 128, so a mirrored
// or shifted picture would be noticed. At width 320, column 160 gets red 160 * 255 / 320 = 127.
// The slow changes also survive JPEG compression with small differences.
QImage testPicture(int width = 320, int height = 200)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 255) / width, (y * 255) / height, 128));
    return picture;
}

// Largest channel difference between two pictures of one size; 256 when the sizes differ.
int largestDifference(const QImage &a, const QImage &b)
{
    // Two channel values differ by at most 255, so 256 fails every limit used in the tests.
    if (a.size() != b.size())
        return 256;
    // Both sides are brought to one pixel format first, since a file may be read back in another
    // format than the picture was made in.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = qMax(largest, qMax(qAbs(qRed(p) - qRed(q)),
                                         qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    }
    return largest;
}

// Gives an empty string if the log cannot be opened. The callers ask repeatedly for some seconds,
// because a line may reach the file after the call that logged it.
QString logText()
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class PictureCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void snapshotOfTheStillPicture_data();
    void snapshotOfTheStillPicture();
    void magnificationKeys_data();
    void magnificationKeys();
    void sameClockTwiceGivesTwoFiles();
    void replacingInACaseDeletesTheRecordFirst();
    void failedWriteLeavesNoTrace_data();
    void failedWriteLeavesNoTrace();
    void noLiveImageWritesNothing();
    void caseWithoutExaminationFolderWritesNothing();
    void emptyStillSceneWritesNothing();
    void signedExaminationWritesNothing();
    void writeIsTimedInTheLog();
    void examinationLayoutShownTwiceCapturesOnce();
    void fingerFlags_data();
    void fingerFlags();
    void liveFrameStandsStillDuringTheWrite_data();
    void liveFrameStandsStillDuringTheWrite();
    void stillPictureWinsOverAvailableLive();
    void f11StrokeTakesOnePicture();
    void inspectionLayoutAfterTheExamination();

private:
    // A window after both start-up stages, with its work folder, clock and sound set.
    void makeWindow(const QByteArray &devices = QByteArray());
    // Waits for live frames on screen.
    bool waitForLive();

    // A fresh folder for each test; it is deleted with its contents when this pointer is reset.
    std::unique_ptr<QTemporaryDir> workDir;
    // Owned here even while the window is its parent, so cleanup() has to take it out of the
    // window before the window is destroyed.
    std::unique_ptr<FakeExamination> examination;
    std::unique_ptr<ProbeWindow> window;
    QString workFolder;
    // The counting shutter gets a pointer to this number, so the number has to outlive the window
    // that owns the shutter.
    int plays = 0;
};

void PictureCaptureTest::init()
{
    auto settings = mainStore();
    // The store is shared by the tests of this program, so a prefix, format or case id left by the
    // previous test would change the next one.
    settings->clear();
    settings->sync();
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    // The trailing slash matters: tests join folder and file name directly.
    workFolder = workDir->path() + "/work/";
    QVERIFY(QDir().mkpath(workFolder));
    QVERIFY(QDir().mkpath(workDir->path() + "/exam"));
    examination = std::make_unique<FakeExamination>();
    examination->folder = workDir->path() + "/exam/";
    plays = 0;
}

void PictureCaptureTest::cleanup()
{
    // The layout put the examination page into the window; it stays the test's.
    if (examination)
        examination->setParent(nullptr);
    // The window was given a plain pointer to the examination, so it is destroyed while the
    // examination still exists. Its deferred deletions are then carried out by hand, as no event
    // loop is running.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    examination.reset();
    workDir.reset();
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
}

void PictureCaptureTest::makeWindow(const QByteArray &devices)
{
    // The device list has to be in the environment before the window is made. An empty argument
    // removes the variable, so the window starts without a synthetic camera.
    if (devices.isEmpty())
        qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    else
        qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
    {
        auto settings = mainStore();
        // Stored before readSettings() below, which should find the test's folder there.
        settings->setValue("VeridanMainWindow/folder", workFolder);
    }
    // Takes the messages the start-up may show, so they are not mixed with those a test records
    // later.
    TestSupport::MessageBoxWatcher startMessages;
    window = std::make_unique<ProbeWindow>();
    // The two start-up stages have to run in this order, settings first. Clock, sound and
    // examination are handed over afterwards, so they replace whatever the start-up put in their
    // place.
    window->readSettings();
    window->initializeVeridanSoftware();
    window->setCaptureClock([] { return fixedTime; });
    window->setShutterSound(std::make_unique<TestSupport::CountingShutter>(&plays));
    window->setExaminationController(examination.get());
    // Set directly as well, so the tests know the folder whatever the start-up made of the stored
    // one.
    window->setWorkFolder(workFolder);
}

bool PictureCaptureTest::waitForLive()
{
    return QTest::qWaitFor([this] {
        // The controller is checked before it is used, since it may not exist yet. Both a usable
        // frame width and a drawn picture are needed: a device can report its size before its
        // first frame is on screen.
        return window->controller() && window->controller()->getFrameWidth() >= 10
               && !window->live()->livePixmap().isNull();
    }, 30000);
}

void PictureCaptureTest::snapshotOfTheStillPicture_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("caseOpen");
    QTest::addColumn<QString>("expectedName");

    // The null prefix leaves the setting unset, and the name then begins with "Name". The rest is
    // the date and the time down to the milliseconds.
    QTest::newRow("no case, no prefix") << QString() << ".jpg" << false << "Name_2024-03-05-T142233017.jpg";
    QTest::newRow("prefix Part") << "Part" << ".jpg" << false << "Part_2024-03-05-T142233017.jpg";
    QTest::newRow("png") << QString() << ".png" << false << "Name_2024-03-05-T142233017.png";
    // In a case the name begins with the examination's stem instead, followed by day, month, year
    // and the time without milliseconds.
    QTest::newRow("case open") << QString() << ".jpg" << true << "AB 1042-7 05-03-2024 14.22.33.jpg";
}

void PictureCaptureTest::snapshotOfTheStillPicture()
{
    QFETCH(QString, prefix);
    QFETCH(QString, format);
    QFETCH(bool, caseOpen);
    QFETCH(QString, expectedName);

    // Tests for null, not for empty: a null prefix means the setting is not written at all. Prefix
    // and format are stored before makeWindow() so that the start-up finds them.
    if (!prefix.isNull())
        mainStore()->setValue("VeridanSettings/image_prefix", prefix);
    mainStore()->setValue("snapImageFormat", format);
    makeWindow();
    const QImage picture = testPicture();
    window->showStill(picture);
    window->openCase(caseOpen);
    window->setDeviceName("Synthetic Camera");
    window->selectMagnification("Lens 10x", 0.0125, "mm");
    // The stacking panel has to exist before the snapshot for the picture to be added to it, which
    // is checked below.
    window->strip()->initFocusStacking();
    // Cleared so that the checks below show the snapshot setting it, both in the window and in the
    // file.
    window->setSaveFlag(false);

    window->captureImageClicked();

    const QString folder = caseOpen ? examination->folder : workFolder;
    QCOMPARE(filesIn(folder), QStringList{expectedName});
    // The picture must go to one folder only, so the other one is checked to be empty.
    QVERIFY(filesIn(caseOpen ? workFolder : examination->folder).isEmpty());
    const QString path = folder + expectedName;

    PictureMetadataBlock::Entries entries;
    const QImage written = PictureMetadataBlock::loadPicture(path, entries);
    QCOMPARE(written.size(), picture.size());
    // PNG keeps every pixel, so no difference is allowed. JPEG loses a little even at high
    // quality, hence a limit of 8 steps per channel.
    QVERIFY(largestDifference(written, picture) <= (format == ".png" ? 0 : 8));
    QCOMPARE(entries.value("SaveFlag"), QString("1"));
    QCOMPARE(entries.value("Device"), QString("Synthetic Camera"));
    QCOMPARE(entries.value("Format"), QString("320x200"));
    QCOMPARE(entries.value("Magnification"), QString("Lens 10x"));
    QCOMPARE(entries.value("Calibration"), QString("0.0125"));
    QCOMPARE(entries.value("Unit"), QString("mm"));
    // Comments has to be there even when empty. The two keys checked after it have to be missing:
    // this magnification does not bring the screen magnification, and no measurement table was
    // filled.
    QVERIFY(entries.contains("Comments") && entries.value("Comments").isEmpty());
    QVERIFY(!entries.contains("ScreenMagnification"));
    QVERIFY(!entries.contains("rowCount"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(8);
    if (format == ".png") {
        // The length is given so that all eight bytes of the PNG signature are compared.
        QCOMPARE(head, QByteArray("\x89PNG\r\n\x1a\n", 8));
    } else {
        // The quality can be read from the table. The standard table starts with 16; quality 75
        // scales it by 50 percent, which gives 8. Quality 100 scales it to 0, and the smallest
        // allowed entry is 1, so all 64 entries are 1.
        const QVector<int> table = luminanceTable(path);
        QCOMPARE(table.size(), 64);
        if (caseOpen)
            QCOMPARE(table.first(), 8); // quality 75
        else
            QCOMPARE(table, QVector<int>(64, 1)); // quality 100
    }

    QCOMPARE(plays, 1);
    QVERIFY(window->saveFlag());
    QVERIFY(showsImageSaved(window->stillScene()));
    QCOMPARE(window->strip()->focusStackingPanel()->images().size(), 1);
    // In a case the examination is told of the file first and then asked to drop the folder's
    // thumbnail, each once. The false means that no update of the summary was asked for. Outside a
    // case it hears nothing.
    if (caseOpen)
        QCOMPARE(examination->calls, QStringList({QStringLiteral("saveFile(%1, %2, false)").arg(expectedName, path),
                                                  QStringLiteral("removeFolderThumbnail(%1)").arg(path)}));
    else
        QVERIFY(examination->calls.isEmpty());
}

void PictureCaptureTest::magnificationKeys_data()
{
    QTest::addColumn<QString>("magnification");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<bool>("screenMagnificationWritten");

    // The screen magnification belongs to the automatic calibration and the PC camera alone; an
    // entry the user made, or none, leaves it out.
    QTest::newRow("none selected") << QString() << "No Magnification" << false;
    QTest::newRow("automatic calibration") << "K70 Auto" << "K70 Auto" << true;
    QTest::newRow("PC camera") << "PC Camera" << "PC Camera" << true;
    QTest::newRow("user entry") << "Sample 5x" << "Sample 5x" << false;
}

void PictureCaptureTest::magnificationKeys()
{
    QFETCH(QString, magnification);
    QFETCH(QString, expectedText);
    QFETCH(bool, screenMagnificationWritten);

    makeWindow();
    window->showStill(testPicture(64, 48));
    // Set in every row, so that a missing key can come only from the chosen magnification and not
    // from a missing value.
    window->setScreenMagnification("12.5x");
    if (magnification.isNull())
        window->selectNoMagnification();
    else
        window->selectMagnification(magnification, 0.5, "µm");
    window->captureImageClicked();

    QCOMPARE(filesIn(workFolder).size(), 1);
    PictureMetadataBlock::Entries entries;
    PictureMetadataBlock::loadPicture(workFolder + filesIn(workFolder).first(), entries);
    QCOMPARE(entries.value("Magnification"), expectedText);
    QCOMPARE(entries.contains("ScreenMagnification"), screenMagnificationWritten);
    if (screenMagnificationWritten)
        QCOMPARE(entries.value("ScreenMagnification"), QString("12.5x"));
    QCOMPARE(entries.value("Format"), QString("64x48"));
}

void PictureCaptureTest::sameClockTwiceGivesTwoFiles()
{
    makeWindow();
    const QImage first = testPicture(40, 30);
    window->showStill(first);
    window->captureImageClicked();
    QImage second = testPicture(40, 30);
    // White differs clearly from the first picture, so the comparisons below would notice if the
    // second snapshot had overwritten the first or the two files were swapped.
    second.fill(Qt::white);
    window->showStill(second);
    window->captureImageClicked();

    // With the clock standing still both snapshots want the same name, and the second gets "_2"
    // before the ending.
    QCOMPARE(filesIn(workFolder), QStringList({"Name_2024-03-05-T142233017.jpg", "Name_2024-03-05-T142233017_2.jpg"}));
    QVERIFY(largestDifference(QImage(workFolder + "Name_2024-03-05-T142233017.jpg"), first) <= 8);
    QVERIFY(largestDifference(QImage(workFolder + "Name_2024-03-05-T142233017_2.jpg"), second) <= 8);
    QCOMPARE(plays, 2);

    // In a case the name has only seconds: the second snapshot of the second gets its own file too.
    window->openCase(true);
    window->captureImageClicked();
    window->captureImageClicked();
    QCOMPARE(filesIn(examination->folder),
             QStringList({"AB 1042-7 05-03-2024 14.22.33.jpg", "AB 1042-7 05-03-2024 14.22.33_2.jpg"}));
}

void PictureCaptureTest::replacingInACaseDeletesTheRecordFirst()
{
    makeWindow();
    window->showStill(testPicture(40, 30));
    window->openCase(true);
    // Given without an ending; the window adds ".jpg" from the picture format.
    const QString path = examination->folder + "picture";
    QVERIFY(window->saveImageWithoutMeasurements(path, true));
    // The old record is deleted before the new one is saved, even on this first call, when no such
    // file exists yet. In the reverse order the deletion would remove the new record.
    QCOMPARE(examination->calls, QStringList({"deleteFile(picture.jpg)",
                                              QStringLiteral("saveFile(picture.jpg, %1.jpg, false)").arg(path),
                                              QStringLiteral("removeFolderThumbnail(%1.jpg)").arg(path)}));
    // replace keeps its meaning: the same path is written again, not renamed.
    examination->calls.clear();
    QVERIFY(window->saveImageWithoutMeasurements(path, true));
    QCOMPARE(filesIn(examination->folder), QStringList{"picture.jpg"});
    QCOMPARE(examination->calls.first(), QString("deleteFile(picture.jpg)"));
}

void PictureCaptureTest::failedWriteLeavesNoTrace_data()
{
    QTest::addColumn<bool>("caseOpen");
    QTest::newRow("work folder") << false;
    QTest::newRow("examination folder") << true;
}

void PictureCaptureTest::failedWriteLeavesNoTrace()
{
    QFETCH(bool, caseOpen);
    // A folder under a regular file cannot be made or written, even by root.
    const QString blocker = workDir->path() + "/plain-file";
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    makeWindow();
    // Both folders are spoiled only after makeWindow(), so the start-up itself still works with a
    // usable one.
    window->setWorkFolder(blocker + "/work/");
    examination->folder = blocker + "/exam/";
    window->showStill(testPicture(40, 30));
    window->openCase(caseOpen);
    window->strip()->initFocusStacking();
    window->setSaveFlag(false);

    window->captureImageClicked();

    // The sound, the record, the stacking panel and the notice on the picture each announce a
    // saved file, so none of them may come after a failed write.
    QCOMPARE(plays, 0);
    QVERIFY(examination->calls.isEmpty());
    QVERIFY(window->strip()->focusStackingPanel()->images().isEmpty());
    QVERIFY(!showsImageSaved(window->stillScene()));
    QVERIFY(window->saveFlag()); // the work on screen is as saved as it was asked to be
    // Both rows pass this check, since the work folder and the examination folder both begin with
    // the blocker's path.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Could not write " + blocker), 10000);
}

void PictureCaptureTest::noLiveImageWritesNothing()
{
    makeWindow();
    window->setLiveShown(); // no camera: no frame width at all
    window->setSaveFlag(false);
    TestSupport::MessageBoxWatcher messages;
    window->captureImageClicked();
    QCOMPARE(messages.texts, QStringList{"There is no live image to capture!"});
    QVERIFY(filesIn(workFolder).isEmpty());
    // The flag stays false here, unlike after a failed write: the snapshot is turned down before
    // any saving begins.
    QVERIFY(!window->saveFlag());
    QCOMPARE(plays, 0);
}

void PictureCaptureTest::caseWithoutExaminationFolderWritesNothing()
{
    makeWindow();
    window->showStill(testPicture(40, 30));
    window->openCase(true);
    examination->folder.clear();
    window->setSaveFlag(false);
    window->captureImageClicked();
    // A missing examination folder must not send a patient's picture to the general work folder.
    QVERIFY(filesIn(workFolder).isEmpty());
    QVERIFY(examination->calls.isEmpty());
    QCOMPARE(plays, 0);
    QVERIFY(!showsImageSaved(window->stillScene()));
    // As after a failed write, the flag is set although no file was made.
    QVERIFY(window->saveFlag());
}

void PictureCaptureTest::emptyStillSceneWritesNothing()
{
    makeWindow();
    window->showStill(QImage());
    window->captureImageClicked();
    QVERIFY(filesIn(workFolder).isEmpty());
    QCOMPARE(plays, 0);
    QVERIFY(!showsImageSaved(window->stillScene()));
    // Two lines are expected: the reason and then the path that could not be written.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("No picture on display to write"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Could not write " + workFolder), 10000);
}

void PictureCaptureTest::signedExaminationWritesNothing()
{
    makeWindow();
    window->showStill(testPicture(40, 30));
    window->openCase(true);
    examination->examinationSigned = true;
    window->setSaveFlag(false);
    // The layout is needed for its finger box, whose own capture button is pressed below instead
    // of calling the window's method.
    window->showExaminationLayout(7);
    TestSupport::MessageBoxWatcher messages;
    window->examinationFingerBox()->captureImageButton->click();
    QCOMPARE(messages.texts, QStringList{"Current examination is signed, therefore it cannot be changed!"});
    QVERIFY(filesIn(examination->folder).isEmpty());
    QVERIFY(filesIn(workFolder).isEmpty());
    // The refusal comes before anything else: no folder is written to, the examination gets no
    // call and the flag keeps its value.
    QVERIFY(examination->calls.isEmpty());
    QVERIFY(!window->saveFlag());
    QCOMPARE(plays, 0);
}

void PictureCaptureTest::writeIsTimedInTheLog()
{
    makeWindow();
    window->showStill(testPicture(40, 30));
    window->captureImageClicked();
    // The source line and the milliseconds vary from run to run, so the pattern accepts any number
    // there. The rest of the text has to stay as it is.
    QTRY_VERIFY_WITH_TIMEOUT(QRegularExpression("\\[DEZMainWindow::saveImageWithoutMeasurements:\\d+\\] "
                                                "Time taken to saveImageWithoutMeasurements\\.jpg is \\d+ ms")
                                 .match(logText()).hasMatch(),
                             10000);
}

void PictureCaptureTest::examinationLayoutShownTwiceCapturesOnce()
{
    makeWindow();
    window->showStill(testPicture(40, 30));
    window->openCase(true);
    window->showExaminationLayout(42);
    // The second call must not connect the buttons again, or one click would take two pictures. As
    // the clock stands still, the second would show up as an extra "_2" file.
    window->showExaminationLayout(42);
    QVERIFY(window->layoutShown());
    QCOMPARE(mainStore()->value("currentID").toInt(), 42);
    DEZFingerWidgets *box = window->examinationFingerBox();
    // isVisibleTo() asks whether the widget would be seen if the window were, so the answer does
    // not depend on the window being on screen.
    QVERIFY(box && box->panelWidget->isVisibleTo(window.get()));
    // The finger box takes the general box's place in the main row; the page is in the side view.
    QVERIFY(window->form()->horizontalLayout->indexOf(box->panelWidget) >= 0);
    // -1 means that the general box has left the layout, not merely been hidden in it.
    QCOMPARE(window->form()->horizontalLayout->indexOf(window->generalBox()->boxWidget), -1);
    QVERIFY(!window->generalBox()->boxWidget->isVisibleTo(window.get()));
    QCOMPARE(examination->parentWidget(), window->form()->sideViewWidget);
    QCOMPARE(window->form()->sideViewWidget->width(), 330);
    QVERIFY(window->strip()->isHidden());
    QVERIFY(box->positionButtons[0]->isChecked()); // position A

    box->captureImageButton->click();
    QCOMPARE(filesIn(examination->folder).size(), 1);
    QCOMPARE(plays, 1);
    // Counts the entries that begin with saveFile, so the thumbnail call that follows a saved
    // picture is left out.
    QCOMPARE(examination->calls.filter(QRegularExpression("^saveFile")).size(), 1);

    // The index is the finger's place in the box. fingerFlags uses the same order, with R5 at 0
    // and L5 at 7.
    box->fingers[5].fingerButton->click(); // L3
    QCOMPARE(examination->fingerFolders, QStringList{"L3"});
    box->positionButtons[1]->click();
    QCOMPARE(examination->positions, QStringList{"B"});

    // Shown again for the same case: the stored case id stays the first one.
    mainStore()->setValue("currentID", 5);
    // 5 is neither of the ids passed to the layout. If the call stored its id again, the check
    // would find 43.
    window->showExaminationLayout(43);
    QCOMPARE(mainStore()->value("currentID").toInt(), 5);
}

void PictureCaptureTest::fingerFlags_data()
{
    QTest::addColumn<QString>("finger");
    QTest::addColumn<int>("enabledFlag"); // -1: every flag keeps its state
    QTest::newRow("L3") << "L3" << 5;
    QTest::newRow("R5") << "R5" << 0;
    QTest::newRow("L5") << "L5" << 7;
    // A name that matches no finger leaves every flag alone. The last row shows that the
    // comparison takes account of case.
    QTest::newRow("unknown") << "NA" << -1;
    QTest::newRow("lower case") << "l3" << -1;
}

void PictureCaptureTest::fingerFlags()
{
    QFETCH(QString, finger);
    QFETCH(int, enabledFlag);
    makeWindow();
    window->showExaminationLayout(1);
    DEZFingerWidgets *box = window->examinationFingerBox();
    // A mixed start, so that "unchanged" is seen.
    for (int i = 0; i < DEZFingerWidgets::fingerCount; ++i)
        box->fingers[i].followUpFlag->setEnabled(i % 2 == 0);
    window->disableFingerFlags(finger);
    for (int i = 0; i < DEZFingerWidgets::fingerCount; ++i) {
        // For a known finger its flag alone ends up enabled. With "L3", flag 5 starts disabled and
        // is switched on, while 0, 2, 4 and 6 are switched off. With -1 the even flags stay
        // enabled, as set above.
        const bool expected = enabledFlag < 0 ? i % 2 == 0 : i == enabledFlag;
        QCOMPARE(box->fingers[i].followUpFlag->isEnabled(), expected);
    }
    // At both ends of the row the name's number is twice the index plus 2: index 0 gives label2
    // and index 7 gives label16.
    QCOMPARE(box->fingers[0].followUpFlag->objectName(), QString("label2"));
    QCOMPARE(box->fingers[7].followUpFlag->objectName(), QString("label16"));
}

void PictureCaptureTest::liveFrameStandsStillDuringTheWrite_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("written") << true;
    QTest::newRow("write fails") << false;
}

void PictureCaptureTest::liveFrameStandsStillDuringTheWrite()
{
    QFETCH(bool, writable);
    makeWindow("Synthetic Camera");
    QVERIFY(waitForLive());
    window->setLiveShown();
    if (!writable) {
        const QString blocker = workDir->path() + "/plain-file";
        QFile file(blocker);
        // Creates a regular file where the work folder should be, so the write has to fail. The
        // window still goes through the whole snapshot, including restarting the live picture.
        QVERIFY(file.open(QIODevice::WriteOnly));
        window->setWorkFolder(blocker + "/");
    }

    qint64 keyDuringWrite = 0;
    // Starts as true, so the test also fails if the hook never runs.
    bool changedDuringWrite = true;
    window->duringWrite = [&] {
        // The cache key changes when the pixmap gets new content, so equal keys mean that the same
        // frame stayed on display.
        keyDuringWrite = window->live()->livePixmap().cacheKey();
        // qWait() lets events through while it waits, so timers and frames would have every chance
        // to change the picture.
        QTest::qWait(300); // many render ticks and frames would pass if they were running
        changedDuringWrite = window->live()->livePixmap().cacheKey() != keyDuringWrite;
    };
    window->captureImageClicked();
    QVERIFY(!changedDuringWrite);
    // Delivery and drawing run again afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(window->live()->livePixmap().cacheKey() != keyDuringWrite, 20000);

    // The original work folder is counted in both rows; after a failed write it has to be empty,
    // so the window chose no other place by itself.
    QCOMPARE(filesIn(workFolder).size(), writable ? 1 : 0);
    QCOMPARE(plays, writable ? 1 : 0);
    QCOMPARE(showsImageSaved(window->live()), writable);
    if (writable) {
        PictureMetadataBlock::Entries entries;
        const QImage written = PictureMetadataBlock::loadPicture(workFolder + filesIn(workFolder).first(), entries);
        // The frame size is up to the synthetic camera, so the entry is compared with the size of
        // the picture that was actually written.
        QCOMPARE(entries.value("Format"), QStringLiteral("%1x%2").arg(written.width()).arg(written.height()));
        QVERIFY(written.width() >= 10);
    }
}

void PictureCaptureTest::stillPictureWinsOverAvailableLive()
{
    makeWindow("Synthetic Camera");
    QVERIFY(waitForLive());
    const QImage picture = testPicture(96, 64);
    // Shown while the camera keeps delivering. The mode now decides the source, and the written
    // picture has to match this one and not a live frame.
    window->showStill(picture);
    window->captureImageClicked();
    QCOMPARE(filesIn(workFolder).size(), 1);
    const QImage written(workFolder + filesIn(workFolder).first());
    QVERIFY(largestDifference(written, picture) <= 8);
    // The notice appears on the scene that was saved, here the still one.
    QVERIFY(showsImageSaved(window->stillScene()));
}

void PictureCaptureTest::f11StrokeTakesOnePicture()
{
    makeWindow();
    window->showStill(testPicture());
    // A held key: repeated presses and releases, then the real release.
    for (int i = 0; i < 5; ++i) {
        // The first press is a real one, and the four after it carry the auto-repeat mark, as a
        // held key sends them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(window.get(), &press);
        if (i > 0) {
            QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(window.get(), &repeatedRelease);
        }
    }
    // Nothing may be written while the key is held. The picture is taken on the release without
    // the auto-repeat mark, so one long stroke gives one file.
    QVERIFY(filesIn(workFolder).isEmpty());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &release);
    QCOMPARE(filesIn(workFolder).size(), 1);
    QCOMPARE(plays, 1);
}

void PictureCaptureTest::inspectionLayoutAfterTheExamination()
{
    makeWindow();
    window->openCase(true);
    window->showExaminationLayout(42);
    DEZFingerWidgets *box = window->examinationFingerBox();
    // Confirms that the examination layout was really up, since the checks after the change would
    // otherwise prove little.
    QVERIFY(box && !box->panelWidget->isHidden());

    window->showInspectionLayout();
    // isHidden() reports that the widget itself was hidden, whether or not the window is on
    // screen.
    QVERIFY(box->panelWidget->isHidden());
    QVERIFY(examination->isHidden());
    // The finger box has to leave the main row as well, to make room for the general box again.
    QCOMPARE(window->form()->horizontalLayout->indexOf(box->panelWidget), -1);
    QVERIFY(!window->generalBox()->boxWidget->isHidden());
    QVERIFY(!window->strip()->isHidden());
    // The side view goes back from the 330 of the examination layout to 270.
    QCOMPARE(window->form()->sideViewWidget->width(), 270);
}

// Two classes here carry Q_OBJECT, FakeExamination and the test itself, and the include below
// brings in the meta-object code for both.
QTEST_MAIN(PictureCaptureTest)
#include "tst_picturecapture.moc"
