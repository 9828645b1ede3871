/*
 * Puts the functions of PictureFileCheck through data-driven Qt tests: which suffixes count as
 * pictures, which files load, which are refused and how a size is written out. The loading tests
 * write real files into one temporary folder that lives as long as the test object, so each row
 * uses a file name of its own. A load answers with an empty string on success and with a message
 * on refusal, and it fills the image passed by pointer.
 */
#include "Measurements/PictureFileCheck.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

#include "HeaderOnlyPng.h"

using TestSupport::headerOnlyPng;

namespace {

// True only if the file opens and the whole array is written. An empty array writes 0 bytes, which
// equals its size, so creating an empty file succeeds.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class ShowPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureSuffixes_data();
    void pictureSuffixes();
    void picturesLoad_data();
    void picturesLoad();
    void refusedFiles_data();
    void refusedFiles();
    void formatText();

private:
    QTemporaryDir dir;
};

void ShowPicturesTest::pictureSuffixes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("picture");
    for (const char *suffix : {"jpg", "JPG", "jpeg", "JPEG", "tiff", "TIF", "png", "PNG", "bmp"})
        QTest::newRow(suffix) << suffix << true;
    // Near misses such as "jp" and "jpgx" show that the whole suffix has to match. The empty
    // suffix gets the row name "none" so that it can be told apart in the test log.
    for (const char *suffix : {"avi", "pdf", "wav", "txt", "", "jp", "jpgx", "gif"})
        QTest::newRow(*suffix ? suffix : "none") << suffix << false;
}

void ShowPicturesTest::pictureSuffixes()
{
    QFETCH(QString, suffix);
    QFETCH(bool, picture);
    QCOMPARE(PictureFileCheck::isPictureSuffix(suffix), picture);
}

void ShowPicturesTest::picturesLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << "a.jpg" << QByteArray("JPG");
    QTest::newRow("JPG") << "b.JPG" << QByteArray("JPG");
    QTest::newRow("tiff") << "c.tiff" << QByteArray("TIFF");
    QTest::newRow("png") << "d.png" << QByteArray("PNG");
}

void ShowPicturesTest::picturesLoad()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);

    QImage source(64, 48, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 40));
    const QString path = dir.filePath(name);
    QVERIFY(source.save(path, format.constData()));

    QImage picture;
    QCOMPARE(PictureFileCheck::load(path, &picture), QString());
    QCOMPARE(picture.size(), QSize(64, 48));
    // JPEG is lossy, so the red of 200 may come back slightly changed: 193 to 207 passes.
    QVERIFY(qAbs(QColor(picture.pixel(10, 10)).red() - 200) < 8);
}

void ShowPicturesTest::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    QByteArray noise(4096, '\0');
    // The fixed seed gives the same bytes on every run.
    QRandomGenerator generator(14);
    for (char &byte : noise)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << "noise.jpg" << noise;
    QTest::newRow("100000 x 100000") << "huge.png" << headerOnlyPng(100000, 100000);
    QTest::newRow("one side too long") << "long.png" << headerOnlyPng(40000, 10);
    // Each side is below the 40000 of the row above, but 30000 x 30000 pixels at 4 bytes make 3.6
    // billion bytes, against 1073741824 in 1 GiB.
    QTest::newRow("over 1 GiB decoded") << "big.png" << headerOnlyPng(30000, 30000);
    QTest::newRow("header only, small") << "cut.png" << headerOnlyPng(16, 16);
    QTest::newRow("empty file") << "empty.jpg" << QByteArray();
}

void ShowPicturesTest::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    const QString path = dir.filePath(name);
    QVERIFY(writeFile(path, bytes));
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString message = PictureFileCheck::load(path, &picture);
    QVERIFY(message.contains(name));
    QVERIFY(message.startsWith(QStringLiteral("The picture")));
    // The picture shown before stays.
    QCOMPARE(picture.size(), QSize(5, 5));
    QCOMPARE(picture.pixel(2, 2), QColor(Qt::blue).rgb());
}

void ShowPicturesTest::formatText()
{
    QCOMPARE(PictureFileCheck::formatText(QSize(1920, 1080)), QStringLiteral("Format: 1920x1080"));
}

QTEST_MAIN(ShowPicturesTest)
#include "tst_showpictures.moc"
