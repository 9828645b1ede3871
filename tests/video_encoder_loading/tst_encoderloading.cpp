// The video library loads FFmpeg with the first recording, not with the program: before it
// no FFmpeg library is in the process, and a recording made then is a whole file.

#include "Video/Recording/VideoWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool ffmpegMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maps.readAll();
    return text.contains("libavcodec.so") || text.contains("libavformat.so");
}

} // namespace

class EncoderLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void loadedByTheFirstRecording();
};

void EncoderLoadingTest::loadedByTheFirstRecording()
{
    QVERIFY(!ffmpegMapped());
    {
        VideoWrite refused;
        QVERIFY(!refused.Init(0, 48, 25, "unused.avi", 1)); // a refusal loads it too, harmlessly
    }
    QVERIFY(ffmpegMapped());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("first.avi"));
    {
        VideoWrite writer;
        QVERIFY(writer.Init(64, 48, 25, QFile::encodeName(path).constData(), 1));
        cv::Mat picture(48, 64, CV_8UC3, cv::Scalar(40, 120, 200));
        for (int i = 0; i < 10; ++i)
            writer.writeFrame(picture);
        QVERIFY(!writer.hasWriteFailed());
    }
    QVERIFY(QFileInfo(path).size() > 1000);
}

QTEST_GUILESS_MAIN(EncoderLoadingTest)
#include "tst_encoderloading.moc"
