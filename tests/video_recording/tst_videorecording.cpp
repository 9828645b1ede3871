/*
 * Tests the H.264 encoder on its own and the recorder that queues camera frames in front of it,
 * mostly by reading the finished file back. A file is complete only once its writer or recorder is
 * destroyed, so these objects live in inner blocks and the file is read after the block. Before
 * each test init supplies a new temporary folder and clears the two settings the recorder uses.
 * Where a test needs a known queue, a recorder subclass stops the writer thread at a gate until it
 * is released.
 */
#include "VideoFileReader.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "TestSupport.h"
#include "Video/Recording/VeridanVideoWrite.h"
#include "Video/Recording/VideoWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>

namespace {

// The recorder stores the name of its file under the first key and takes its time limit in minutes
// from the second; the tests reach both directly through the settings store.
const QString recordFileNameKey = QStringLiteral("Video Record Filename");
const QString timeLimitKey = QStringLiteral("Video Recording Time Limit");

// A gradient with the frame number drawn on it and stored in the first pixel.
cv::Mat syntheticFrame(int width, int height, int number)
{
    cv::Mat frame(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        auto *row = frame.ptr<uchar>(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = uchar(x * 255 / width);
            row[3 * x + 1] = uchar(y * 255 / height);
            // This value wraps after 32 frames, so it cannot tell frames apart on its own.
            row[3 * x + 2] = uchar(number * 8);
        }
    }
    cv::putText(frame, std::to_string(number), cv::Point(width / 10, height / 2),
                cv::FONT_HERSHEY_SIMPLEX, height / 120.0, cv::Scalar(255, 255, 255),
                qMax(1, height / 100));
    // Low byte first, then high byte: frame 300 is stored as 44 and 1, and frameNumber gives back
    // 44 + 256. It is written last because the gradient would overwrite it.
    frame.at<cv::Vec3b>(0, 0) = cv::Vec3b(uchar(number % 256), uchar(number / 256), 0);
    return frame;
}

// Pictures that do not compress, so that every frame reaches the disk at once.
cv::Mat noiseFrame(int width, int height, int number)
{
    cv::Mat frame(height, width, CV_8UC3);
    // Each number has its own repeatable picture. Adding one avoids the seed 0, which cv::RNG
    // replaces with a default of its own.
    cv::RNG random(uint64(number) + 1);
    random.fill(frame, cv::RNG::UNIFORM, 0, 256);
    return frame;
}

QString logText()
{
    QFile log(QString::fromStdString(Logger::getInstance().logFilePath()));
    // The log is read anew on each call, so a test can poll it; a log that cannot be opened counts
    // as empty.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

rlimit fileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    return limit;
}

void setFileSizeLimit(const rlimit &limit)
{
    setrlimit(RLIMIT_FSIZE, &limit);
}

int frameNumber(const cv::Mat &frame)
{
    const cv::Vec3b first = frame.at<cv::Vec3b>(0, 0);
    return first[0] + 256 * first[1];
}

QDateTime fixedStart()
{
    // With this clock a recording is named 20260314_093005.avi, and two recorders can be made to
    // start in the same second.
    return QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5));
}

void addFrame(VeridanVideoWrite &recorder, cv::Mat frame)
{
    // Only the address, the columns and the rows are passed, without a row step or a type, so the
    // frame has to be continuous with three bytes a pixel. The matrix parameter keeps the pixels
    // alive during the call.
    recorder.addFrame(frame.data, frame.cols, frame.rows);
}

QVariant storedValue(const QString &key)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(key);
}

void storeValue(const QString &key, const QVariant &value)
{
    // The store is destroyed when the function returns, and QSettings writes pending changes then,
    // so a recorder started afterwards finds the value.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // An invalid variant removes the key, which is how a test asks for an absent setting.
    if (value.isValid())
        store->setValue(key, value);
    else
        store->remove(key);
}

// A recorder whose writer stops at its first frame until released.
class HeldRecorder : public VeridanVideoWrite
{
public:
    HeldRecorder() { setClock(fixedStart); }
    ~HeldRecorder() override
    {
        // The gate must open before the wait, or the wait would never end. Both have to happen in
        // this destructor: once it is done the gate and the overridden method are gone, while the
        // writer thread could still be using them.
        release();
        waitUntilIdle();
    }

    bool waitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(gateMutex);
        // The result is false if no frame reaches the writer within a minute, so a test fails
        // instead of hanging.
        return gate.wait_for(lock, std::chrono::seconds(60), [this] { return writerHeld; });
    }

    void release()
    {
        std::lock_guard<std::mutex> lock(gateMutex);
        // The gate never closes again, so after the release frames pass it without stopping.
        holding = false;
        gate.notify_all();
    }

    QVector<int> queuedFrameNumbers() const
    {
        // The writer thread takes frames out of the same queue, so it is walked under the
        // recorder's own lock. The numbers come oldest first.
        std::lock_guard<std::mutex> lock(queueMutex);
        QVector<int> numbers;
        for (const cv::Mat &frame : frameQueue)
            numbers.append(frameNumber(frame));
        return numbers;
    }

protected:
    void encodeQueuedFrame(const cv::Mat &frame) override
    {
        {
            std::unique_lock<std::mutex> lock(gateMutex);
            // The frame stopped here has already left the queue, so tests count it apart from the
            // queued ones.
            writerHeld = true;
            gate.notify_all();
            // Waiting gives up the lock, so release can get in, and the block ends before the
            // encoding starts so that the gate is not locked during it.
            gate.wait(lock, [this] { return !holding; });
        }
        VeridanVideoWrite::encodeQueuedFrame(frame);
    }

private:
    std::mutex gateMutex;
    std::condition_variable gate;
    bool holding = true;
    bool writerHeld = false;
};

} // namespace

// QtTest needs this to carry a matrix in a column of test data.
Q_DECLARE_METATYPE(cv::Mat)

class TestVideoRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietCodecLogs(); }
    void init();

    // The encoder on its own.
    void writesH264Avi();
    void fileWithoutFrames();
    void skipsUnfitPictures_data();
    void skipsUnfitPictures();
    void qualityOptions_data();
    void qualityOptions();
    void initFailures_data();
    void initFailures();
    void drainsEncoder_data();
    void drainsEncoder();
    void fullDiskIsReported();
    void recorderSurvivesWriteError();

    // The recorder.
    void refusals_data();
    void refusals();
    void timeLimit_data();
    void timeLimit();
    void queueDropsOldest();
    void droppedFramesKeepThePlayingTime();
    void pathPrefix_data();
    void pathPrefix();
    void sameSecondCollision();
    void destructionFinishesQueue();
    void frameSizeChange();
    void recording1080p();

private:
    QString path(const QString &name) const { return folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder;
};

void TestVideoRecording::init()
{
    // Replacing the pointer deletes the folder of the previous test together with its files.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Settings outlive a test, so a time limit left behind by one would stop the recordings of the
    // next.
    storeValue(recordFileNameKey, QVariant());
    storeValue(timeLimitKey, QVariant());
}

void TestVideoRecording::writesH264Avi()
{
    const QString file = path(QStringLiteral("ten.avi"));
    {
        VideoWrite writer;
        QVERIFY(writer.Init(640, 480, 25, file.toUtf8().constData(), 2));
        QVERIFY(writer.isReady());
        for (int n = 0; n < 10; ++n)
            writer.writeFrame(syntheticFrame(640, 480, n));
        // The index counts the pictures taken, so it is also the number the next one will get.
        QCOMPARE(writer.nextFrameIndex(), qint64(10));
        // One file per object: no second file, and the first goes on.
        QVERIFY(!writer.Init(640, 480, 25, path(QStringLiteral("other.avi")).toUtf8().constData(), 2));
        QVERIFY(writer.isReady());
    }
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("other.avi"))));
    const VideoFileFacts facts = readVideoFile(file);
    QVERIFY(facts.opened);
    QCOMPARE(facts.formatName, QStringLiteral("avi"));
    QCOMPARE(facts.streamCount, 1);
    QCOMPARE(facts.codecId, h264CodecId());
    QCOMPARE(facts.timeBaseNum, 1);
    QCOMPARE(facts.timeBaseDen, 25);
    QCOMPARE(facts.width, 640);
    QCOMPARE(facts.height, 480);
    QCOMPARE(facts.level, 51);
    QCOMPARE(facts.pixelFormat, QStringLiteral("yuv420p"));
    // With a time base of 1/25 a frame lasts one tick, so ten frames are stamped 0 to 9 without
    // gaps or reordering, each with a duration of 1.
    QCOMPARE(facts.dts, (QVector<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(facts.durations, QVector<qint64>(10, 1));
    QCOMPARE(facts.decodedFrames, 10);
    QCOMPARE(facts.decodeErrors, 0);
}

void TestVideoRecording::fileWithoutFrames()
{
    const QString file = path(QStringLiteral("empty.avi"));
    {
        VideoWrite writer;
        QVERIFY(writer.Init(640, 480, 25, file.toUtf8().constData(), 1));
    }
    const VideoFileFacts facts = readVideoFile(file);
    QVERIFY(facts.opened);
    QCOMPARE(facts.streamCount, 1);
    QCOMPARE(facts.codecId, h264CodecId());
    // A recording closed before its first picture is still a readable file with its stream
    // described, only without packets.
    QCOMPARE(facts.packetCount(), 0);
}

void TestVideoRecording::skipsUnfitPictures_data()
{
    QTest::addColumn<cv::Mat>("picture");
    // This picture has the right size and differs in its channel count alone, as the 16-bit one
    // does in its depth.
    QTest::newRow("4 channels") << cv::Mat(480, 640, CV_8UC4, cv::Scalar(1, 2, 3, 4));
    QTest::newRow("empty") << cv::Mat();
    QTest::newRow("wrong size") << syntheticFrame(320, 240, 1);
    QTest::newRow("16-bit") << cv::Mat(480, 640, CV_16UC3, cv::Scalar(1, 2, 3));
}

void TestVideoRecording::skipsUnfitPictures()
{
    QFETCH(cv::Mat, picture);
    const QString file = path(QStringLiteral("skipped.avi"));
    {
        VideoWrite writer;
        QVERIFY(writer.Init(640, 480, 25, file.toUtf8().constData(), 2));
        writer.writeFrame(picture);
        // A skipped picture must not use up an index, or it would leave a gap in the time stamps.
        QCOMPARE(writer.nextFrameIndex(), qint64(0));
    }
    QCOMPARE(readVideoFile(file).packetCount(), 0);
}

void TestVideoRecording::qualityOptions_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<double>("crf");
    QTest::addColumn<float>("qcompress");
    // Quality 0 is the row with its own crf; the others share 23 and differ in qcompress. The 7
    // stands for any value without a setting of its own, which falls back to 0.5.
    QTest::newRow("lossless") << 0 << 18.0 << 0.1f;
    QTest::newRow("low") << 1 << 23.0 << 0.1f;
    QTest::newRow("high") << 3 << 23.0 << 0.8f;
    QTest::newRow("unknown") << 7 << 23.0 << 0.5f;
}

void TestVideoRecording::qualityOptions()
{
    QFETCH(int, quality);
    QFETCH(double, crf);
    QFETCH(float, qcompress);
    VideoWrite writer;
    QVERIFY(writer.Init(640, 480, 25, path(QStringLiteral("q.avi")).toUtf8().constData(), quality));
    // The option comes back as text, so it is compared as a number and its count of decimals does
    // not matter.
    QCOMPARE(QString::fromStdString(writer.encoderOption("crf")).toDouble(), crf);
    QCOMPARE(writer.encoderQCompress(), qcompress);
    QCOMPARE(QString::fromStdString(writer.encoderOption("preset")), QStringLiteral("ultrafast"));
    QCOMPARE(QString::fromStdString(writer.encoderOption("tune")), QStringLiteral("zerolatency"));
    QCOMPARE(writer.encoderLevel(), 51);
    QCOMPARE(writer.encoderThreadType(), 2);
}

void TestVideoRecording::initFailures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("framesPerSecond");
    // The three rows fail for different reasons: the file cannot be created, the rate is zero, or
    // the name has no extension to tell the container from.
    QTest::newRow("missing folder") << QStringLiteral("missing/folder/x.avi") << 25;
    QTest::newRow("fps 0") << QStringLiteral("fps0.avi") << 0;
    QTest::newRow("no container") << QStringLiteral("noextension") << 25;
}

void TestVideoRecording::initFailures()
{
    QFETCH(QString, fileName);
    QFETCH(int, framesPerSecond);
    {
        VideoWrite writer;
        QVERIFY(!writer.Init(640, 480, framesPerSecond, path(fileName).toUtf8().constData(), 2));
        QVERIFY(!writer.isReady());
        // Writing to a writer that failed to start must do nothing, and the index stays at 0.
        writer.writeFrame(syntheticFrame(640, 480, 0));
        QCOMPARE(writer.nextFrameIndex(), qint64(0));
    }
    QVERIFY(!QFileInfo::exists(path(fileName)));
}

void TestVideoRecording::drainsEncoder_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1 frame") << 1 << 640 << 480;
    QTest::newRow("37 frames") << 37 << 640 << 480;
    // Odd sizes need a row of their own because yuv420p stores colour at half the width and
    // height, and 201 does not halve evenly.
    QTest::newRow("odd size") << 12 << 201 << 201;
}

void TestVideoRecording::drainsEncoder()
{
    QFETCH(int, frames);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString file = path(QStringLiteral("drain.avi"));
    {
        VideoWrite writer;
        QVERIFY(writer.Init(width, height, 30, file.toUtf8().constData(), 0));
        for (int n = 0; n < frames; ++n)
            writer.writeFrame(syntheticFrame(width, height, n));
    }
    const VideoFileFacts facts = readVideoFile(file);
    // The encoder may still hold frames after the last writeFrame; equal counts show that closing
    // the file wrote them all.
    QCOMPARE(facts.packetCount(), frames);
    QCOMPARE(facts.decodedFrames, frames);
    QCOMPARE(facts.decodeErrors, 0);
}

void TestVideoRecording::fullDiskIsReported()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    const QString file = path(QStringLiteral("full.avi"));
    // Each write to /dev/full fails as if the disk were full, and the link gives the device a name
    // ending in .avi, from which the container is chosen.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), file));
    {
        VideoWrite writer;
        const bool opened = writer.Init(640, 480, 25, file.toUtf8().constData(), 2);
        for (int n = 0; n < 10; ++n)
            writer.writeFrame(noiseFrame(640, 480, n));
        // The failure may show while the file is being opened or only with the frames, so either
        // is accepted.
        QVERIFY(!opened || writer.hasWriteFailed());
    }
    // The message may reach the log file with a delay, so the log is polled.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(file), 30000);
    // Ten failing frames must leave one line naming the file, not one for each frame.
    QCOMPARE(logText().count(file), 1);
    QVERIFY(logText().contains(QStringLiteral("No space left on device")));
}

// The file outgrows the process's file-size limit while frames are still coming: the
// recorder reports it once, goes on taking frames and closes cleanly.
void TestVideoRecording::recorderSurvivesWriteError()
{
    const rlimit limit = fileSizeLimit();
    // Passing the size limit raises SIGXFSZ, which ends the process by default. While it is
    // ignored, the write fails with an error the recorder can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QString file;
    {
        VeridanVideoWrite recorder;
        QVERIFY(recorder.initializeVideo(folder->path() + QStringLiteral("/big"), 640, 480, 25, 0));
        file = recorder.outputPath();
        // Only the soft limit drops, to 262144 bytes, and the hard limit stays so that the old
        // value can be restored. A raw frame has 921600 bytes and noise hardly compresses, so the
        // limit is hit early.
        setFileSizeLimit(rlimit{256 * 1024, limit.rlim_max});
        for (int n = 0; n < 40; ++n) {
            addFrame(recorder, noiseFrame(640, 480, n));
            // Waiting for an empty queue brings each of the 40 frames to the failing writer; fed
            // without a pause, some would be dropped before they got there.
            QTRY_COMPARE_WITH_TIMEOUT(recorder.queuedFrameCount(), 0, 30000);
        }
        QCOMPARE(recorder.acceptedFrameCount(), 40);
    }
    // The limit applies to the whole process and the signal handling too, so both are put back
    // before the log is examined.
    setFileSizeLimit(limit);
    std::signal(SIGXFSZ, previousHandler);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(file), 30000);
    QCOMPARE(logText().count(file), 1);
    QVERIFY(logText().contains(QStringLiteral("File too large")));
}

void TestVideoRecording::refusals_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("framesPerSecond");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("200 wide") << 200 << 480 << 30 << false;
    QTest::newRow("200 high") << 640 << 200 << 30 << false;
    QTest::newRow("4 fps") << 640 << 480 << 4 << false;
    // This row lies just above the refused values: a side of 200 is too small and 201 is enough, 4
    // frames a second are too few and 5 will do.
    QTest::newRow("201 x 201 at 5 fps") << 201 << 201 << 5 << true;
}

void TestVideoRecording::refusals()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, framesPerSecond);
    QFETCH(bool, accepted);
    const QString prefix = folder->path() + QLatin1Char('/');
    {
        VeridanVideoWrite recorder;
        recorder.setClock(fixedStart);
        QCOMPARE(recorder.initializeVideo(prefix, width, height, framesPerSecond, 2), accepted);
        if (accepted)
            addFrame(recorder, syntheticFrame(width, height, 1));
    }
    const QStringList files = QDir(folder->path()).entryList(QDir::Files);
    if (accepted) {
        QCOMPARE(files, QStringList{QStringLiteral("20260314_093005.avi")});
        // The stored name is the bare file name without its folder.
        QCOMPARE(storedValue(recordFileNameKey).toString(), files.first());
        QCOMPARE(readVideoFile(path(files.first())).packetCount(), 1);
    } else {
        // A refused recording leaves no file and no stored name behind.
        QVERIFY(files.isEmpty());
        QVERIFY(!storedValue(recordFileNameKey).isValid());
    }
}

void TestVideoRecording::timeLimit_data()
{
    QTest::addColumn<QVariant>("minutes");
    QTest::addColumn<int>("framesToFeed");
    QTest::addColumn<int>("expectedStopFrame");
    // The limit is counted in frames: minutes * 60 * 30, which makes 1800 for one minute, 90 for
    // 0.05 and 2700 for 1.5. Feeding goes on past that number to show that the signal comes once.
    // An expected frame of 0 means no signal at all.
    QTest::newRow("1 min") << QVariant(1) << 1801 << 1800;
    QTest::newRow("0.05 min") << QVariant(0.05) << 120 << 90;
    QTest::newRow("1.5 min as text") << QVariant(QStringLiteral("1.5")) << 2701 << 2700;
    QTest::newRow("absent") << QVariant() << 200 << 0;
    QTest::newRow("0") << QVariant(0) << 200 << 0;
    QTest::newRow("negative") << QVariant(-2) << 200 << 0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 200 << 0;
}

void TestVideoRecording::timeLimit()
{
    QFETCH(QVariant, minutes);
    QFETCH(int, framesToFeed);
    QFETCH(int, expectedStopFrame);
    storeValue(timeLimitKey, minutes);

    VeridanVideoWrite recorder;
    QVERIFY(recorder.initializeVideo(folder->path() + QLatin1Char('/'), 320, 240, 30, 2));
    QVector<int> stopFrames;
    int fed = 0;
    // A direct connection runs the lambda at the moment of the signal, so fed still holds the
    // number of the frame that reached the limit.
    connect(&recorder, &VeridanVideoWrite::stopRecording, this, [&] { stopFrames.append(fed); },
            Qt::DirectConnection);
    cv::Mat frame = syntheticFrame(320, 240, 0);
    for (fed = 1; fed <= framesToFeed; ++fed)
        addFrame(recorder, frame);
    if (expectedStopFrame > 0)
        QCOMPARE(stopFrames, QVector<int>{expectedStopFrame});
    else
        QVERIFY(stopFrames.isEmpty());
    // The signal is only a request: the recorder goes on taking frames until its owner ends it.
    QCOMPARE(recorder.acceptedFrameCount(), framesToFeed);
}

void TestVideoRecording::queueDropsOldest()
{
    HeldRecorder recorder;
    QVERIFY(recorder.initializeVideo(folder->path() + QLatin1Char('/'), 640, 480, 25, 2));
    addFrame(recorder, syntheticFrame(640, 480, 0));
    // The writer has now taken frame 0 out of the queue and is stopped with it, so the ten frames
    // that follow meet an empty queue and nothing drains it.
    QVERIFY(recorder.waitUntilHeld());
    for (int n = 1; n <= 10; ++n)
        addFrame(recorder, syntheticFrame(640, 480, n));
    // The queue holds six frames. Frames 7 to 10 each push out the oldest one, so 1 to 4 are gone.
    QCOMPARE(recorder.queuedFrameNumbers(), (QVector<int>{5, 6, 7, 8, 9, 10}));
    // A full queue does not turn the camera away, since room is made by dropping.
    QVERIFY(recorder.readyForFrame);
}

// A writer too slow for its camera drops frames: the file still plays as long as the
// recording took, at the rate of the frames it holds.
void TestVideoRecording::droppedFramesKeepThePlayingTime()
{
    constexpr int framesToFeed = 50;
    QString file;
    qint64 fedMs = 0;
    {
        HeldRecorder recorder;
        QVERIFY(recorder.initializeVideo(folder->path() + QLatin1Char('/'), 320, 240, 25, 2));
        file = recorder.outputPath();
        QElapsedTimer feeding;
        QTimer camera;
        // 40 ms between frames matches the 25 frames a second given to the recorder.
        camera.setInterval(40);
        int next = 0;
        connect(&camera, &QTimer::timeout, this, [&] {
            // The clock starts with the first frame, not with the timer, so 50 frames span 49
            // intervals, about 1960 ms.
            if (next == 0)
                feeding.start();
            addFrame(recorder, syntheticFrame(320, 240, next));
            if (++next == 20)
                recorder.release();
            if (next == framesToFeed) {
                fedMs = feeding.elapsed();
                camera.stop();
            }
        });
        camera.start();
        // The waiting macro runs the event loop, without which the camera timer would not fire.
        // The count reaches 50 because it includes frames that were accepted and dropped later.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.acceptedFrameCount(), framesToFeed, 60000);
    }
    const VideoFileFacts facts = readVideoFile(file);
    // Held for 20 frames behind a queue of six: at least 13 never reached the file.
    QVERIFY2(facts.packetCount() <= framesToFeed - 13, qPrintable(QString::number(facts.packetCount())));
    QCOMPARE(facts.decodedFrames, facts.packetCount());
    // The time base read back is the rate the file ended up with, which differs from the 25 asked
    // for when frames were lost.
    const double rate = double(facts.timeBaseDen) / facts.timeBaseNum;
    // For example, 37 frames at 19 a second play 1947 ms against 1960 ms fed, and the check allows
    // about 104 ms there.
    const double playedMs = facts.packetCount() * 1000.0 / rate;
    // Whole frames a second: up to half a frame a second off, and one frame's time.
    QVERIFY2(std::abs(playedMs - fedMs) <= 0.5 / rate * fedMs + 1000.0 / rate,
             qPrintable(QStringLiteral("%1 frames at %2/%3 play %4 ms, fed in %5 ms")
                            .arg(facts.packetCount()).arg(facts.timeBaseDen).arg(facts.timeBaseNum)
                            .arg(playedMs).arg(fedMs)));
}

void TestVideoRecording::pathPrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expectedFile");
    // The prefix is put before the time stamp as plain text, so a folder needs its own slash and
    // anything after the last slash becomes part of the name.
    QTest::newRow("empty") << QString() << QStringLiteral("20260314_093005.avi");
    QTest::newRow("folder") << QStringLiteral("dir/") << QStringLiteral("dir/20260314_093005.avi");
    QTest::newRow("name part") << QStringLiteral("dir/cam")
                               << QStringLiteral("dir/cam20260314_093005.avi");
}

void TestVideoRecording::pathPrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QString, expectedFile);
    const QString previous = QDir::currentPath();
    // These prefixes are relative, so the working directory decides where the files go.
    QVERIFY(QDir::setCurrent(folder->path()));
    QVERIFY(QDir().mkpath(QStringLiteral("dir")));
    bool opened = false;
    {
        VeridanVideoWrite recorder;
        recorder.setClock(fixedStart);
        opened = recorder.initializeVideo(prefix, 640, 480, 25, 2);
    }
    // The outcome is kept in variables and checked only after the directory is restored, because a
    // failing check returns at once and would leave the later tests in a folder that gets deleted.
    const bool exists = QFileInfo::exists(path(expectedFile));
    QDir::setCurrent(previous);
    QVERIFY(opened);
    QVERIFY(exists);
    // The stored name lacks the whole prefix, including a name part such as cam.
    QCOMPARE(storedValue(recordFileNameKey).toString(), QStringLiteral("20260314_093005.avi"));
}

void TestVideoRecording::sameSecondCollision()
{
    const QString prefix = folder->path() + QStringLiteral("/cam");
    // This recorder stays open through the whole test, so its file is in use while the others look
    // for a name.
    VeridanVideoWrite first;
    first.setClock(fixedStart);
    QVERIFY(first.initializeVideo(prefix, 640, 480, 25, 2));
    addFrame(first, syntheticFrame(640, 480, 1));
    QCOMPARE(storedValue(recordFileNameKey).toString(), QStringLiteral("20260314_093005.avi"));

    {
        VeridanVideoWrite second;
        second.setClock(fixedStart);
        QVERIFY(second.initializeVideo(prefix, 640, 480, 25, 2));
        // A name already taken gets the next free number before the extension, and the setting
        // follows the recorder started last.
        QCOMPARE(second.outputPath(), prefix + QStringLiteral("20260314_093005_1.avi"));
        QCOMPARE(storedValue(recordFileNameKey).toString(), QStringLiteral("20260314_093005_1.avi"));
        addFrame(second, syntheticFrame(640, 480, 2));
        addFrame(second, syntheticFrame(640, 480, 3));
    }
    {
        VeridanVideoWrite third;
        third.setClock(fixedStart);
        QVERIFY(third.initializeVideo(prefix, 640, 480, 25, 2));
        QCOMPARE(storedValue(recordFileNameKey).toString(), QStringLiteral("20260314_093005_2.avi"));
    }
    // The second file holds its own two frames only, so nothing from the other recorders went into
    // it.
    QCOMPARE(readVideoFile(prefix + QStringLiteral("20260314_093005_1.avi")).packetCount(), 2);
    // The first recording is still being written and was not touched by the others.
    addFrame(first, syntheticFrame(640, 480, 4));
}

void TestVideoRecording::destructionFinishesQueue()
{
    QString file;
    {
        HeldRecorder recorder;
        QVERIFY(recorder.initializeVideo(folder->path() + QLatin1Char('/'), 640, 480, 25, 2));
        file = recorder.outputPath();
        addFrame(recorder, syntheticFrame(640, 480, 0));
        QVERIFY(recorder.waitUntilHeld());
        for (int n = 1; n <= 4; ++n)
            addFrame(recorder, syntheticFrame(640, 480, n));
        // One frame is held by the writer and four wait, below the six the queue can take, so none
        // is dropped and the file must end up with five.
        QCOMPARE(recorder.queuedFrameCount(), 4);
        // The destructor releases the writer and waits for the queue to be written.
    }
    const VideoFileFacts facts = readVideoFile(file);
    QCOMPARE(facts.packetCount(), 5);
    QCOMPARE(facts.decodedFrames, 5);
}

void TestVideoRecording::frameSizeChange()
{
    QString file;
    {
        VeridanVideoWrite recorder;
        QVERIFY(recorder.initializeVideo(folder->path() + QLatin1Char('/'), 640, 480, 25, 2));
        file = recorder.outputPath();
        addFrame(recorder, syntheticFrame(640, 480, 0));
        // This must be registered before the frame is sent. QtTest hides the matching message and
        // fails the test if it never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("dropped.*800 x 600")));
        const cv::Mat larger = syntheticFrame(800, 600, 1);
        addFrame(recorder, larger);
        addFrame(recorder, larger);
        // Frames of another size are not counted and do not end the recording: the next one with
        // the original size is accepted again.
        QCOMPARE(recorder.acceptedFrameCount(), 1);
        QVERIFY(recorder.readyForFrame);
        addFrame(recorder, syntheticFrame(640, 480, 2));
        QCOMPARE(recorder.acceptedFrameCount(), 2);
    }
    QCOMPARE(readVideoFile(file).packetCount(), 2);
}

// 90 full-HD frames handed over at 30 frames a second from the pool, as the live view
// does; each waits for room in the queue so that none is dropped on a slow machine.
void TestVideoRecording::recording1080p()
{
    const QString output = TestSupport::outputFolder();
    QVERIFY(QDir().mkpath(output));
    const QString file = output + QStringLiteral("/recording_1080p.avi");
    // QFile::rename does not replace an existing file, so the result of an earlier run has to go
    // first.
    QFile::remove(file);
    const QString prefix = folder->path() + QLatin1Char('/');
    // 0.05 minutes at 30 frames a second are 90 frames, so the last one fed triggers the one stop
    // signal expected below.
    storeValue(timeLimitKey, 0.05);

    // The pictures are drawn beforehand so that drawing them does not slow the feeding that is
    // being timed.
    QVector<cv::Mat> frames;
    for (int n = 0; n < 90; ++n)
        frames.append(syntheticFrame(1920, 1080, n));

    QString written;
    qint64 fed = 0;
    {
        VeridanVideoWrite recorder;
        QVERIFY(recorder.initializeVideo(prefix, 1920, 1080, 30, 2));
        written = recorder.outputPath();
        QSignalSpy stops(&recorder, &VeridanVideoWrite::stopRecording);
        QTimer pacer;
        pacer.setInterval(33);
        int next = 0;
        connect(&pacer, &QTimer::timeout, this, [&] {
            // At most one frame goes out per tick, and none while more than four are waiting. That
            // leaves room in the queue of six for a frame still on its way through the pool.
            if (next == frames.size() || !recorder.readyForFrame || recorder.queuedFrameCount() > 4)
                return;
            cv::Mat frame = frames.at(next++);
            // The task holds the recorder by reference and its own matrix header, which shares the
            // pixels with the list of frames.
            QtConcurrent::run(QThreadPool::globalInstance(),
                              [&recorder, frame] { addFrame(recorder, frame); });
        });
        QElapsedTimer feeding;
        feeding.start();
        pacer.start();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.acceptedFrameCount(), 90, 120000);
        fed = feeding.elapsed();
        pacer.stop();
        QTRY_COMPARE_WITH_TIMEOUT(stops.count(), 1, 10000);
        // No task may still be using the recorder when the block ends and destroys it.
        QThreadPool::globalInstance()->waitForDone();
    }
    // The finished file is moved out of the temporary folder, which would otherwise delete it
    // after the test.
    QVERIFY(QFile::rename(written, file));
    const VideoFileFacts facts = readVideoFile(file);
    QCOMPARE(facts.codecId, h264CodecId());
    QCOMPARE(facts.width, 1920);
    QCOMPARE(facts.height, 1080);
    QCOMPARE(facts.pixelFormat, QStringLiteral("yuv420p"));
    QCOMPARE(facts.level, 51);
    // 30 a second, or the rate the frames came at when a loaded machine fed them slower:
    // the file plays as long as the recording took, at a rate in whole frames a second.
    const double played = double(facts.timeBaseDen) / facts.timeBaseNum;
    // 90 frames span 89 intervals: fed in 4450 ms they came at 20 a second. The 0.5 allows for
    // rounding to a whole rate and the 5 percent for the timing of the feed, 1.5 in all at that
    // rate.
    QVERIFY2(facts.timeBaseDen == 30 || std::abs(played - 89 * 1000.0 / fed) < 0.5 + 0.05 * played,
             qPrintable(QStringLiteral("%1/%2 for 90 frames in %3 ms").arg(facts.timeBaseDen).arg(facts.timeBaseNum).arg(fed)));
    // All 90 must be in the file, which also shows that the pacing above kept the queue from
    // dropping any.
    QCOMPARE(facts.packetCount(), 90);
    QCOMPARE(facts.decodedFrames, 90);
    QCOMPARE(facts.decodeErrors, 0);
}

// The timers and waits need an event loop but no window, so a core application without a display
// is enough.
QTEST_GUILESS_MAIN(TestVideoRecording)
#include "tst_videorecording.moc"
