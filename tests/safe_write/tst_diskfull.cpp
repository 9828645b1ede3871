// Every writer of files the user keeps, run against the real kernel on a disk that fills:
// a child process whose file size limit is below the new file (SIGXFSZ ignored, so the
// system answers with a short write and then "File too large"), and, where a mount
// namespace can be had, a small tmpfs with 64 KB left ("No space left on device"). The
// previous file must stay byte for byte, no temporary file may stay behind and the error
// must name the file and the system's reason.
#include "Measurements/CsvWriter.h"
#include "Measurements/PictureTextWriter.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Platform/Files/SafePictureWriter.h"
#include "Platform/Xlsx/XlsxWorkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The test program starts itself again with this word as its first argument, and main then runs
// the child in place of the tests. The child answers with one marked line, which the mark lets the
// parent pick out of other output.
const char childArgument[] = "--disk-full-child";
const char resultMark[] = "RESULT ";
// Every new file is larger than this, so that both limits below cut it.
const qint64 smallestNewFile = 128 * 1024;
// The "none" round guards these sizes: there the second file must reach smallestNewFile, 128 KB,
// so a writer whose output shrinks fails that round instead of slipping under the 32 KB limit or
// into the 64 KB of free room.
const rlim_t sizeLimit = 32 * 1024;
const qint64 tmpfsRoom = 64 * 1024;

// Random bytes hardly compress, so even the compressed formats stay well above the limits: 640 x
// 480 x 3 is 921600 bytes before encoding. The same seed gives the same picture and another seed a
// different one, which is how old and new files are told apart.
QImage noise(int seed)
{
    QImage picture(640, 480, QImage::Format_RGB888);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < picture.height(); ++y) {
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < 3 * picture.width(); ++x)
            line[x] = uchar(random.bounded(256));
    }
    return picture;
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the writer's file with content made from seed; false with error on failure.
bool runWriter(const QString &writer, const QString &path, int seed, QString *error)
{
    if (writer == QLatin1String("file")) {
        QByteArray bytes;
        QRandomGenerator random{quint32(seed)};
        // 300 * 1024 is 307200 bytes, more than twice smallestNewFile.
        for (int i = 0; i < 300 * 1024; ++i)
            bytes += char(random.bounded(256));
        return SafeFileWriter::writeFile(path, bytes, error);
    }
    if (writer == QLatin1String("png") || writer == QLatin1String("jpg") || writer == QLatin1String("tif")
        || writer == QLatin1String("bmp")) {
        SafePictureWriter out(path, writer.toLatin1());
        // A high quality keeps the JPEG of the noise large; a low one would bring it nearer to the
        // limits.
        out.writer().setQuality(95);
        const bool written = out.write(noise(seed));
        *error = out.errorString();
        return written;
    }
    if (writer == QLatin1String("measured picture")) {
        // The seed doubles as the step here. Seed 1 makes the picture with its text entry; any
        // other seed rewrites only the text of the picture already there, 12.5 to 12.75, so the
        // picture must exist before the second step.
        if (seed == 1) {
            SafePictureWriter out(path, "png");
            out.writer().setText(QStringLiteral("Measurement"), QStringLiteral("L1\tLength\t12.5\tmm"));
            const bool written = out.write(noise(seed));
            *error = out.errorString();
            return written;
        }
        return PictureTextWriter::setFileEntries(
            path, {{QStringLiteral("Measurement"), QStringLiteral("L1\tLength\t12.75\tmm")}}, error);
    }
    if (writer == QLatin1String("csv")) {
        return CsvWriter::writeFile(path, ";", [seed](CsvWriter &csv) {
            // Each row holds at least 15 characters of cell text, so 20000 rows come to some 300
            // KB or more. Multiplying by the seed makes the second table differ from the first in
            // every row but row 0.
            for (int row = 0; row < 20000; ++row) {
                csv << QStringLiteral("Line %1").arg(row) << "Length" << std::to_string(row * seed) << "mm";
                csv.endLine();
            }
        }, error);
    }
    if (writer == QLatin1String("workbook")) {
        XlsxWorkbook workbook;
        workbook.createNew();
        workbook.openSheet(0);
        QRandomGenerator random{quint32(seed)};
        // The workbook is a zip archive, so repeated text would shrink to almost nothing. 20000
        // random cells of up to seven base 36 characters keep it large. Rows and columns count
        // from 1 here, the sheet from 0.
        for (int row = 1; row <= 4000; ++row) {
            for (int column = 1; column <= 5; ++column)
                workbook.setCell(0, row, column, QString::number(random.generate(), 36));
        }
        const bool written = workbook.save(path);
        *error = workbook.errorString();
        return written;
    }
    if (writer == QLatin1String("pdf")) {
        // As the report does it: the PDF printer writes beside the target, which it replaces once whole.
        QTemporaryFile partial(QFileInfo(path).absolutePath() + QStringLiteral("/.report.pdf.XXXXXX"));
        // Opening is what creates the file under its unique name. It is closed again so that
        // QPdfWriter can write to it by name, while partial still owns it and removes whatever is
        // left under that name when the function ends.
        if (!partial.open())
            return false;
        partial.close();
        {
            // The block ends the document before it is placed: painter, declared last, is
            // destroyed first and finishes the drawing, then pdf goes. Without the block,
            // placeFinished would look at a file still being written.
            QPdfWriter pdf(partial.fileName());
            QPainter painter(&pdf);
            for (int page = 0; page < 3; ++page) {
                if (page > 0)
                    pdf.newPage();
                painter.drawImage(QRect(0, 0, 4000, 3000), noise(seed + page));
            }
        }
        // A PDF ends with this mark, so a file cut short by a full disk is refused here although
        // the printer reported nothing.
        return SafeFileWriter::placeFinished(partial.fileName(), path, QByteArrayLiteral("%%EOF"), error);
    }
    *error = QStringLiteral("no writer %1").arg(writer);
    return false;
}

// The child and the test both use this name, for the folder listing and for the search in the
// error message. A picture writer's name is also its extension: "tif" gives "picture.tif".
QString fileNameOf(const QString &writer)
{
    if (writer == QLatin1String("measured picture"))
        return QStringLiteral("picture_measured.png");
    if (writer == QLatin1String("csv"))
        return QStringLiteral("table.csv");
    if (writer == QLatin1String("workbook"))
        return QStringLiteral("table.xlsx");
    if (writer == QLatin1String("file"))
        return QStringLiteral("recording.wav");
    if (writer == QLatin1String("pdf"))
        return QStringLiteral("report.pdf");
    return QStringLiteral("picture.") + writer;
}

// Returns 0 for failures too: the verdict travels in the line, and the exit code matters only when
// no line arrives.
int report(const QString &text)
{
    std::printf("%s%s\n", resultMark, qPrintable(text));
    std::fflush(stdout);
    return 0;
}

// Fills the mounted folder until only room bytes are free.
bool fillUpTo(const QString &folder, qint64 room)
{
    struct statvfs space;
    if (::statvfs(QFile::encodeName(folder).constData(), &space) != 0)
        return false;
    // Blocks available to an ordinary user times the fragment size, the unit in which statvfs
    // counts them.
    const qint64 freeBytes = qint64(space.f_bavail) * qint64(space.f_frsize);
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    // A folder with less room than asked for is already full enough. The filler must stay until
    // the child is done, so runChild strikes its name from the listing.
    return freeBytes <= room || filler.write(QByteArray(int(freeBytes - room), 'f')) == freeBytes - room;
}

// The child: mode is "none" (no limit), "rlimit" or "tmpfs" (folder becomes a small tmpfs).
int runChild(const QString &mode, const QString &writer, const QString &folder)
{
    // The mount covers the test's folder inside the child's own namespace only. A refused mount is
    // reported as "skip", which the test turns into a skipped row rather than a failure.
    if (mode == QLatin1String("tmpfs")) {
        if (::mount("none", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=8m") != 0)
            return report(QStringLiteral("skip mount: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    const QString path = folder + QLatin1Char('/') + fileNameOf(writer);
    QString error;
    // The first file is written while there is still room; the limit or the filler comes only
    // afterwards.
    if (!runWriter(writer, path, 1, &error))
        return report(QStringLiteral("fail the first file: ") + error);
    const QByteArray previous = readAll(path);

    if (mode == QLatin1String("tmpfs") && !fillUpTo(folder, tmpfsRoom))
        return report(QStringLiteral("fail filling the disk"));
    if (mode == QLatin1String("rlimit")) {
        // By default this signal ends the process, so it has to be ignored before the limit is
        // set. The limit concerns regular files only; the result line still gets out because
        // standard output is a pipe to the parent.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{sizeLimit, sizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return report(QStringLiteral("fail setrlimit"));
    }
    const bool written = runWriter(writer, path, 2, &error);
    // Hidden files count as well, since a temporary file may start with a dot, as the PDF's does.
    // The comparison fails both for a file left over and for a previous file that has gone.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(QStringLiteral("filler"));
    if (files != QStringList{fileNameOf(writer)})
        return report(QStringLiteral("fail files left: ") + files.join(QLatin1Char(' ')));
    const QByteArray now = readAll(path);
    // The control round: without a limit the second write must succeed, change the file and be
    // large enough. Otherwise a writer that fails for some other reason would look right in the
    // limited rounds.
    if (mode == QLatin1String("none")) {
        if (!written)
            return report(QStringLiteral("fail the second file: ") + error);
        if (now == previous || now.size() < smallestNewFile)
            return report(QStringLiteral("fail not replaced, %1 bytes").arg(now.size()));
        // What remains after these exclusions are the picture formats, the measured PNG among
        // them; they are decoded once more to show that the new file is readable.
        if (writer != QLatin1String("file") && writer != QLatin1String("csv") && writer != QLatin1String("workbook")
            && writer != QLatin1String("pdf") && QImageReader(path).read().isNull())
            return report(QStringLiteral("fail unreadable"));
        return report(QStringLiteral("ok"));
    }
    if (written)
        return report(QStringLiteral("fail reported as written"));
    if (now != previous)
        return report(QStringLiteral("fail the previous file changed: %1 of %2 bytes").arg(now.size()).arg(previous.size()));
    return report(QStringLiteral("ok ") + error);
}

} // namespace

// Each row runs in a child process, because the size limit and the mount would otherwise stay in
// force for the rows after it.
class DiskFullTest : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsThePreviousFile_data();
    void fullDiskKeepsThePreviousFile();

private:
    QString runChildProcess(const QString &program, QStringList arguments);
};

// Returns the text after the result mark. A child that crashes or cannot run leaves the prepared
// "fail no result" with its exit code, so silence counts as failure.
QString DiskFullTest::runChildProcess(const QString &program, QStringList arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForStarted())
        return QStringLiteral("fail not started");
    if (!child.waitForFinished(120000))
        return QStringLiteral("fail still running");
    QString result = QStringLiteral("fail no result, exit %1").arg(child.exitCode());
    // If several lines carry the mark, the last one wins.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith(resultMark))
            result = QString::fromLocal8Bit(line.mid(int(qstrlen(resultMark))));
    }
    return result;
}

// Nine writers in three modes give 27 rows, named like "png rlimit".
void DiskFullTest::fullDiskKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("mode");
    const QStringList writers{QStringLiteral("file"), QStringLiteral("png"), QStringLiteral("jpg"),
                              QStringLiteral("tif"), QStringLiteral("bmp"), QStringLiteral("measured picture"),
                              QStringLiteral("csv"), QStringLiteral("workbook"), QStringLiteral("pdf")};
    for (const QString &mode : {QStringLiteral("none"), QStringLiteral("rlimit"), QStringLiteral("tmpfs")}) {
        for (const QString &writer : writers)
            QTest::newRow(qPrintable(writer + QLatin1Char(' ') + mode)) << writer << mode;
    }
}

void DiskFullTest::fullDiskKeepsThePreviousFile()
{
    QFETCH(QString, writer);
    QFETCH(QString, mode);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Four arguments after the program name make the argc of 5 that main looks for; their order is
    // the one main reads them in.
    QStringList arguments{QString::fromLatin1(childArgument), mode, writer, folder.path()};
    QString program = QCoreApplication::applicationFilePath();
    if (mode == QLatin1String("tmpfs")) {
        // A mount namespace of its own: root's, or a user namespace's where that is allowed.
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("no unshare to make a mount namespace");
        // The program itself becomes an argument of unshare: "unshare --mount --propagation
        // private program --disk-full-child tmpfs png folder". Mapping to root lets an ordinary
        // user mount inside the namespace, and private propagation keeps the mount from showing
        // outside it.
        arguments.prepend(program);
        arguments = (::geteuid() == 0 ? QStringList{QStringLiteral("--mount")}
                                      : QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                                    QStringLiteral("--mount")})
                    + QStringList{QStringLiteral("--propagation"), QStringLiteral("private")} + arguments;
        program = unshare;
    }
    const QString result = runChildProcess(program, arguments);
    if (result.startsWith(QLatin1String("skip")))
        QSKIP(qPrintable(result));
    QVERIFY2(result.startsWith(QLatin1String("ok")), qPrintable(result));
    if (mode == QLatin1String("none"))
        return;
    // The PDF printer does not tell a refused write: its file lacks its end.
    const QString reason = writer == QLatin1String("pdf") ? QStringLiteral("not written completely")
                           : mode == QLatin1String("rlimit") ? QStringLiteral("File too large")
                                                             : QStringLiteral("No space left on device");
    QVERIFY2(result.contains(reason), qPrintable(result));
    QVERIFY2(result.contains(fileNameOf(writer)), qPrintable(result));
    if (mode == QLatin1String("rlimit")) {
        // The folder outlives the child here: look once more from outside.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileNameOf(writer)});
    }
}

// The child is recognised before QTest sees the arguments, which it would take for names of test
// functions. Both ways need a QGuiApplication, as the PDF writer paints.
int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], childArgument) == 0) {
        QGuiApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    }
    QGuiApplication app(argc, argv);
    DiskFullTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diskfull.moc"
