// Files the user keeps are replaced only by complete successors: a write that fails half
// way, a folder that cannot take the file and a process killed in the middle of a save all
// leave the previous file as it was.
#include "App/StartUp.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Platform/Files/SafeFileWriter.h"
#include "View/VeridanViewHandler.h"
#include "CountingShutter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QDir>
#include <QGraphicsTextItem>
#include <QProcess>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The real window with a still picture and a table it can save.
class SaverWindow : public MainWindowCameraControls
{
public:
    explicit SaverWindow(const QString &folder)
    {
        setShutterSound(std::make_unique<TestSupport::CountingShutter>(&plays));
        readSettings();
        initializeVeridanSoftware();
        sourceFolder = folder;
    }

    void showStill(const QImage &picture)
    {
        measurementScene->deleteScene();
        measurementScene->clear();
        measurementScene->addPixmap(QPixmap::fromImage(picture));
        measurementScene->setSceneRect(QRectF(QPointF(0, 0), picture.size()));
        measurementScene->storeBackground();
        imageView->setThisScene(measurementScene);
        imageWidth = picture.width();
        imageHeight = picture.height();
        viewMode = 1;
        currentScene = measurementScene;
    }

    void fillTable(int rows)
    {
        measurementTable->setRowCount(rows);
        for (int row = 0; row < rows; ++row) {
            const QStringList cells{QStringLiteral("L%1").arg(row + 1), QStringLiteral("Length"),
                                    QString::number(row * 0.125, 'f', 3), QStringLiteral("mm")};
            for (int column = 0; column < cells.size(); ++column)
                measurementTable->setItem(row, column, new QTableWidgetItem(cells.at(column)));
        }
    }

    bool sceneShows(const QString &text) const
    {
        for (QGraphicsItem *item : measurementScene->items()) {
            auto *shown = dynamic_cast<QGraphicsTextItem *>(item);
            if (shown && shown->toPlainText().contains(text))
                return true;
        }
        return false;
    }

    int plays = 0;
};

QImage cameraLikePicture(const QSize &size, quint32 seed)
{
    QImage picture(size, QImage::Format_RGB888);
    QRandomGenerator noise(seed);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            line[3 * x] = uchar((x / 4 + noise.bounded(16)) & 0xff);
            line[3 * x + 1] = uchar((y / 4 + noise.bounded(16)) & 0xff);
            line[3 * x + 2] = uchar(((x + y) / 8) & 0xff);
        }
    }
    return picture;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Resets the write limit however the test ends.
struct WriteLimit
{
    explicit WriteLimit(qint64 bytes) { SafeFileWriter::setWriteLimitForTesting(bytes); }
    ~WriteLimit() { SafeFileWriter::setWriteLimitForTesting(-1); }
};

const char saveLoopArgument[] = "--save-loop";
const char savedLine[] = "picture saved";

// True once the child has reported a finished save; other output is passed over.
bool takeSavedLine(QProcess &child)
{
    while (child.canReadLine()) {
        if (child.readLine().trimmed() == savedLine)
            return true;
    }
    return false;
}
const QSize largePicture(3840, 2160);
const int largeTableRows = 2000;

// The child of killedDuringSaveLeavesAWholePicture: F10 saves of the same picture under
// the same name until it is killed, a line on standard output after each.
int runSaveLoop(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    SaverWindow window(QString::fromLocal8Bit(argv[2]));
    window.showStill(cameraLikePicture(largePicture, 7));
    window.fillTable(largeTableRows);
    const QString path = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("picture"));
    for (;;) {
        if (!window.saveImageWithMeasurements(path, QString(), true))
            return 1;
        std::printf("%s\n", savedLine);
        std::fflush(stdout);
    }
}

} // namespace

class SafeWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writerFailingHalfWayKeepsTheOldFile();
    void folderThatCannotHoldTheFileFails();
    void completeWriteReplaces();
    void failedSaveLeavesThePictureAndItsSideFile_data();
    void failedSaveLeavesThePictureAndItsSideFile();
    void killedDuringSaveLeavesAWholePicture();
};

void SafeWriteTest::initTestCase()
{
    installFontSubstitutions();
}

void SafeWriteTest::writerFailingHalfWayKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    const QByteArray previous("\"Tool\";\"Parameter\";\"Value\";\"Unit\";\n");
    writeBytes(path, previous);
    const QByteArray next(100000, 'x');

    WriteLimit limit(next.size() / 2);
    QString error;
    QVERIFY(!SafeFileWriter::writeFile(path, next, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), previous);
    QCOMPARE(filesIn(folder.path()), QStringList{"table.csv"});
}

void SafeWriteTest::folderThatCannotHoldTheFileFails()
{
    // A folder under a regular file can be neither made nor written, not even by root.
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("blocker")), "x");
    QString error;
    QVERIFY(!SafeFileWriter::writeFile(folder.filePath(QStringLiteral("blocker/a.txt")), "text", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(filesIn(folder.path()), QStringList{"blocker"});
}

void SafeWriteTest::completeWriteReplaces()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    writeBytes(path, "old");
    QVERIFY(SafeFileWriter::writeFile(path, "new text"));
    QCOMPARE(readAll(path), QByteArray("new text"));
    QCOMPARE(filesIn(folder.path()), QStringList{"notes.txt"});

    // A writer dropped before its commit changes nothing.
    {
        SafeFileWriter writer(path);
        QVERIFY(writer.open());
        writer.device()->write("unfinished");
    }
    QCOMPARE(readAll(path), QByteArray("new text"));
    QCOMPARE(filesIn(folder.path()), QStringList{"notes.txt"});
}

void SafeWriteTest::failedSaveLeavesThePictureAndItsSideFile_data()
{
    QTest::addColumn<bool>("withMeasurements");
    QTest::newRow("saved with measurements") << true;
    QTest::newRow("snapshot") << false;
}

void SafeWriteTest::failedSaveLeavesThePictureAndItsSideFile()
{
    QFETCH(bool, withMeasurements);
    QTemporaryDir folder;
    SaverWindow window(folder.path() + QLatin1Char('/'));
    window.showStill(cameraLikePicture(QSize(640, 480), 1));
    window.fillTable(50);
    const QString path = folder.filePath(QStringLiteral("picture"));
    const auto save = [&] {
        return withMeasurements ? window.saveImageWithMeasurements(path, QString(), true)
                                : window.saveImageWithoutMeasurements(path, true);
    };
    QVERIFY(save());
    const QString picture = path + QStringLiteral(".jpg");
    const QByteArray previous = readAll(picture);
    const QByteArray side("Magnification:\tPredefined 100x\n");
    writeBytes(PictureMetadataBlock::sideFilePath(picture), side);
    const QStringList before = filesIn(folder.path());

    window.showStill(cameraLikePicture(QSize(640, 480), 2));
    {
        WriteLimit limit(previous.size() / 2);
        QVERIFY(!save());
    }

    QCOMPARE(readAll(picture), previous);
    QCOMPARE(readAll(PictureMetadataBlock::sideFilePath(picture)), side);
    QCOMPARE(filesIn(folder.path()), before);
    QVERIFY(window.sceneShows(QStringLiteral("Image could not be saved!")));
    QVERIFY(!window.sceneShows(QStringLiteral("Image Saved!")));
}

void SafeWriteTest::killedDuringSaveLeavesAWholePicture()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.jpg"));
    QImage reference;
    QRandomGenerator moments(23);
    int saveMs = 0;
    for (int round = 0; round < 20; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(saveLoopArgument), folder.path()});
        QVERIFY(child.waitForStarted());
        // The first save of the round is whole; the kill falls somewhere into the next.
        // The macro checks its condition once more at the end: a line taken stays taken.
        bool saved = false;
        QTRY_VERIFY_WITH_TIMEOUT((saved = saved || takeSavedLine(child)) || child.state() != QProcess::Running,
                                 120000);
        QVERIFY2(child.state() == QProcess::Running, "the save loop ended");
        if (saveMs == 0) {
            QElapsedTimer clock;
            clock.start();
            bool second = false;
            QTRY_VERIFY_WITH_TIMEOUT(second = second || takeSavedLine(child), 120000);
            saveMs = int(clock.elapsed());
            qInfo() << "one save of the large picture takes" << saveMs << "ms";
        }
        QTest::qWait(int(moments.bounded(quint32(qMax(1, saveMs)))));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        QImageReader reader(picture);
        const QImage written = reader.read();
        QVERIFY2(!written.isNull(), qPrintable(reader.errorString()));
        if (reference.isNull())
            reference = written;
        QCOMPARE(written, reference);
        PictureMetadataBlock::Entries entries;
        PictureMetadataBlock::loadPicture(picture, entries);
        QCOMPARE(PictureMetadataBlock::rowCount(entries), largeTableRows);
    }
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], saveLoopArgument) == 0)
        return runSaveLoop(argc, argv);
    QApplication app(argc, argv);
    SafeWriteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safewrite.moc"
