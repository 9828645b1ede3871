// Snapshot file names, writer formats and the embedded shutter sound.
#include "App/ShutterSoundEffect.h"
#include "MainWindow/SnapshotNaming.h"

#include <QAudioDeviceInfo>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Month, day and milliseconds are small, so the expected names also prove zero padding: 17 ms must
// come out as 017 in "142233017".
const QDateTime fixedTime(QDate(2024, 3, 5), QTime(14, 22, 33, 17));

// Leaves an empty file behind; the QFile destructor closes it. A failing QVERIFY returns from this
// helper, not from the calling test, which records the failure and runs on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Does no bounds check: the caller must know that four bytes exist at this offset. The offset need
// not be aligned.
quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row of that
// table.
class SnapshotNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void takenNamesGetASuffix();
    void suffixesRunOutWithAnEmptyName();
    void writerFormats_data();
    void writerFormats();
    void namePartsStayInTheirFolder_data();
    void namePartsStayInTheirFolder();
    void folderSeparator();
    void shutterSoundIsAShortMonoClip();
    void shutterSoundWithoutOutputReturns();
};

void SnapshotNamesTest::names_data()
{
    QTest::addColumn<bool>("examination");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default prefix") << false << "Name_" << "Name_2024-03-05-T142233017";
    QTest::newRow("prefix Part") << false << "Part_" << "Part_2024-03-05-T142233017";
    // The examination form puts the day first and has no milliseconds, so two pictures within one
    // second get the same stem.
    QTest::newRow("examination stem") << true << "AB 1042-7" << "AB 1042-7 05-03-2024 14.22.33";
}

void SnapshotNamesTest::names()
{
    QFETCH(bool, examination);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString name = examination ? SnapshotNaming::examinationName(text, fixedTime)
                                     : SnapshotNaming::workFolderName(text, fixedTime);
    QCOMPARE(name, expected);
}

void SnapshotNamesTest::takenNamesGetASuffix()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QCOMPARE(SnapshotNaming::unusedName(folder, "Name_x", ".jpg"), QString("Name_x"));
    touch(folder + "Name_x.jpg");
    // The plain name counts as the first, so numbering starts at _2. The result carries no
    // extension; the caller appends it.
    QCOMPARE(SnapshotNaming::unusedName(folder, "Name_x", ".jpg"), QString("Name_x_2"));
    touch(folder + "Name_x_2.jpg");
    QCOMPARE(SnapshotNaming::unusedName(folder, "Name_x", ".jpg"), QString("Name_x_3"));
    // Another extension does not take the name.
    QCOMPARE(SnapshotNaming::unusedName(folder, "Name_x", ".png"), QString("Name_x"));
}

void SnapshotNamesTest::suffixesRunOutWithAnEmptyName()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    touch(folder + "n.jpg");
    // The bound is inclusive: with n.jpg and n_2 up to n_maxSuffix all present, no candidate is
    // left. One gap would be returned as a free name, and the check for an empty result would
    // fail.
    for (int i = 2; i <= SnapshotNaming::maxSuffix; ++i)
        touch(folder + QStringLiteral("n_%1.jpg").arg(i));
    QVERIFY(SnapshotNaming::unusedName(folder, "n", ".jpg").isEmpty());
}

void SnapshotNamesTest::writerFormats_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << ".jpg" << QByteArray("JPG");
    QTest::newRow("png") << ".png" << QByteArray("PNG");
    QTest::newRow("upper case already") << ".BMP" << QByteArray("BMP");
    QTest::newRow("every dot goes") << "..tif" << QByteArray("TIF");
}

void SnapshotNamesTest::writerFormats()
{
    QFETCH(QString, extension);
    QFETCH(QByteArray, format);
    QCOMPARE(SnapshotNaming::writerFormat(extension), format);
}

// These prefixes would change the folder or break the name if they were joined to the path as they
// are.
void SnapshotNamesTest::namePartsStayInTheirFolder_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("parent folder") << "../../escape_";
    QTest::newRow("absolute") << "/tmp/escape_";
    QTest::newRow("backslash") << "..\\escape_";
    QTest::newRow("line break") << "two\nlines_";
}

void SnapshotNamesTest::namePartsStayInTheirFolder()
{
    QFETCH(QString, prefix);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString name = SnapshotNaming::workFolderName(prefix, fixedTime);
    QVERIFY(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('\n')));
    const QFileInfo file(folder + name + ".jpg");
    // A separator that survived in the name would make the parent differ from the temporary
    // folder.
    QCOMPARE(file.absolutePath(), QDir(dir.path()).absolutePath());
    touch(file.filePath());
    QVERIFY(QFileInfo::exists(file.filePath()));
}

void SnapshotNamesTest::folderSeparator()
{
    QCOMPARE(SnapshotNaming::folderWithSeparator("/a/b"), QString("/a/b/"));
    QCOMPARE(SnapshotNaming::folderWithSeparator("/a/b/"), QString("/a/b/"));
    // An empty folder stays empty; adding a slash would turn it into the root folder.
    QVERIFY(SnapshotNaming::folderWithSeparator(QString()).isEmpty());
}

void SnapshotNamesTest::shutterSoundIsAShortMonoClip()
{
    QFile file(":/Tessal/sounds/shutter_photo.wav");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // 44 bytes is the plain WAV header: 12 for RIFF/WAVE, 24 for a 16-byte format chunk and 8 for
    // the data chunk's head. A clip needs samples beyond that.
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the id and the size field itself, 8 bytes together.
    QCOMPARE(int(le32(wav, 4)), wav.size() - 8);
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
    QVERIFY(wav.contains("Generated by tools/shuttersound"));

    int formatAt = -1;
    int dataSize = -1;
    // Chunks start after the 12-byte RIFF head. The condition keeps the size read at offset 4
    // inside the buffer.
    for (int at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const int size = int(le32(wav, at + 4));
        if (id == "fmt ")
            formatAt = at + 8;
        else if (id == "data")
            dataSize = size;
        // RIFF pads chunks to an even length without counting the pad byte: a 5-byte chunk
        // advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size % 2);
    }
    QVERIFY(formatAt > 0);
    QCOMPARE(le16(wav, formatAt), quint16(1));        // PCM
    QCOMPARE(le16(wav, formatAt + 2), quint16(1));    // mono
    QCOMPARE(le32(wav, formatAt + 4), quint32(44100));
    QCOMPARE(le16(wav, formatAt + 14), quint16(16));
    // Two bytes per mono sample: 7056 bytes are 3528 samples, or 80 ms. Without a data chunk
    // dataSize stays -1, and the negative result fails the range check.
    const double ms = 1000.0 * dataSize / 2 / 44100;
    QVERIFY2(ms >= 60 && ms <= 100, qPrintable(QString::number(ms)));
}

void SnapshotNamesTest::shutterSoundWithoutOutputReturns()
{
    // Whatever this machine has for sound, play returns and plays at most the short clip.
    ShutterSoundEffect sound;
    // No output is reported before the first play, even on a machine that has a sound device.
    QVERIFY(!sound.hasOutput());
    sound.play();
    sound.play();
    QCOMPARE(sound.hasOutput(), !QAudioDeviceInfo::defaultOutputDevice().isNull());
}

QTEST_MAIN(SnapshotNamesTest)
#include "tst_snapshotnames.moc"
