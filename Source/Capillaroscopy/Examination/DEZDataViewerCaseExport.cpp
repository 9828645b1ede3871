// The case export of the data viewer: the open case written out as a folder per
// examination with its notes and stored files, pictures optionally with a 1 mm grid,
// and the video files copied beside them.
#include "Capillaroscopy/Examination/DEZDataViewer.h"

#include "App/Logger.h"
#include "App/VeridanCopyHelper.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZStoredFileNames.h"
#include "Imaging/PictureLimits.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Platform/Files/SafePictureWriter.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QSettings>
#include <QTextStream>
#include <QVector>

#include <cmath>
#include <memory>

namespace {

// The line is a parameter because __LINE__ must be taken where the message arises; taken in here
// it would give the same number for every entry.
void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// Compares cleaned text, so ".." parts are resolved first. The added slash keeps a sibling out:
// "/x/case2/a" does not lie inside "/x/case", and neither does the folder itself.
bool liesInside(const QString &folder, const QString &path)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// Grid step in pixels for one millimetre at calibration units per pixel.
double millimetreStep(double calibration, const QString &unit)
{
    // Calibration must be finite and above zero, which exportImagewithGrid checks. 5 µm per pixel
    // give 1000 / 5 = 200 pixels.
    if (unit == QStringLiteral("µm"))
        return 1000.0 / calibration;
    if (unit == QLatin1String("inch"))
        return 1.0 / (25.4 * calibration);
    // A mil is a thousandth of an inch: 0.2 mil per pixel give 1000 / 5.08, about 197 pixels.
    if (unit == QLatin1String("mil"))
        return 1000.0 / (25.4 * calibration);
    // Any other unit, an empty one included, counts as millimetres: 0.005 gives 200 pixels.
    return 1.0 / calibration;
}

// Lines step apart across length, placed so that the middle of length lies in the middle
// of a cell; also for a step that is no whole number of pixels.
QVector<double> gridPositions(int length, double step)
{
    // For length 640 and step 200, 320 mod 200 is 120, less half a step is 20: lines fall at 20,
    // 220, 420 and 620, with the middle, 320, halfway between two. The first position can be
    // negative, such as -130 for step 300. Step must be above zero or the loop would not end.
    double position = std::fmod(double(length / 2), step) - step / 2.0;
    QVector<double> positions;
    for (; position < length; position += step)
        positions << position;
    return positions;
}

} // namespace

using DEZStoredFileNames::extensionOf;
using DEZStoredFileNames::initialOf;
using DEZStoredFileNames::sideTextName;

QString DEZDataViewer::exportFileName(QString name)
{
    // NUL goes before the test for dots, so that two dots with a NUL between them are still caught
    // as "..". "../a" needs no such test, as it turns into the plain name "..-a".
    name.remove(QChar(0));
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("_");
    return name;
}

// One video file copied into the export on a worker thread of its own.
struct DEZDataViewer::VideoCopy
{
    QString name;
    std::unique_ptr<VeridanCopyHelper> helper;
    // Set when the copy has ended, whatever its result; copied alone tells whether it worked.
    bool done = false;
    bool copied = false;
};

void DEZDataViewer::setExportClock(std::function<QDateTime()> clock)
{
    exportClock = std::move(clock);
}

// Runs the examinations one after the other, then waits for the video copies that were started on
// the way. Returns the case folder, or a null string after a cancel. Single failures do not change
// the result; they are collected for filesNotExported.
QString DEZDataViewer::exportCaseToDir(const QString &folder, bool withGrid)
{
    qDebug() << "DEZDataViewer::exportCaseToDir";
    const QDateTime now = exportClock ? exportClock() : QDateTime::currentDateTime();
    // Dots stand between hours, minutes and seconds because Windows allows no colon in a file
    // name.
    const QString stamp = now.toString(QStringLiteral("dd-MM-yyyy hh.mm.ss"));
    const QString caseName = exportFileName(idNumber + QLatin1Char(' ') + initialOf(firstName) + initialOf(lastName)
                                        + QLatin1Char(' ') + stamp);
    // Made absolute and with forward slashes, since the paths below are joined with "/" and
    // liesInside compares them as text.
    const QString caseFolder = QDir::fromNativeSeparators(QDir::cleanPath(QDir(folder).absoluteFilePath(caseName)));
    // A cancelled export removes its case folder again, but never one it did not make.
    const bool folderWasThere = QFileInfo::exists(caseFolder);
    if (!QDir().mkpath(caseFolder))
        log(QStringLiteral("The case folder cannot be created"), "DEZDataViewer::exportCaseToDir", __LINE__);

    // These members describe the last run and stay readable after it, so they are reset at the
    // start and not at the end.
    notExported.clear();
    videoCopies.clear();
    exportCancelled = false;
    exportedFiles = 0;
    // The loop works on its own copy: slots run during the export, and the index sent with
    // exportExcelAs must keep counting in the same list.
    const QStringList exported = examinations;
    for (int index = 0; index < exported.size() && !exportCancelled; ++index) {
        const QString examinationFolder = caseFolder + QLatin1Char('/') + exportFileName(exported.at(index));
        if (!QDir().mkpath(examinationFolder))
            log(QStringLiteral("An examination folder cannot be created"), "DEZDataViewer::exportCaseToDir",
                __LINE__);
        exportExamination(caseFolder, examinationFolder, exported.at(index), withGrid);
        // Asked again because the cancel may have come while the files of this examination were
        // written.
        if (!exportCancelled)
            emit exportExcelAs(examinationFolder, index);
    }
    // Also needed after a cancel: the copies write into the case folder, so they have to end
    // before it is removed. A cancel can still arrive during this wait, which is why the flag is
    // tested after it.
    waitForVideoCopies();
    if (!exportCancelled)
        return caseFolder;
    // Nothing of a cancelled export is kept, so a list of single missing files would mislead.
    notExported.clear();
    if (!folderWasThere && !QDir(caseFolder).removeRecursively())
        log(QStringLiteral("The cancelled export's folder cannot be removed: ") + caseFolder,
            "DEZDataViewer::exportCaseToDir", __LINE__);
    log(QStringLiteral("The case export was cancelled"), "DEZDataViewer::exportCaseToDir", __LINE__);
    return QString();
}

// Meant to be called while exportCaseToDir is still running, from a slot of its signals or from
// the event loop of the wait. It only sets the flag and stops the copies; the export itself
// notices the flag and cleans up.
void DEZDataViewer::cancelExport()
{
    if (exportCancelled)
        return;
    exportCancelled = true;
    // The entries stay in the list, because waitForVideoCopies still needs the finished signal of
    // each.
    for (const auto &copy : videoCopies)
        copy->helper->stop();
}

// Complete only once exportCaseToDir has returned, as failed video copies are added at the end of
// the wait.
QStringList DEZDataViewer::filesNotExported() const
{
    return notExported;
}

void DEZDataViewer::exportExamination(const QString &caseFolder, const QString &examinationFolder,
                                      const QString &examination, bool withGrid)
{
    // The notes are written first and do not count in exportProgress, which covers stored files
    // only.
    writeExportFile(examinationFolder + QStringLiteral("/notes.txt"), notesText(examination));

    const bool read = database->visitExaminationFiles(caseId, examination, [&](const QString &name,
                                                                                const QByteArray &data) {
        // The visitor cannot end the visit, so after a cancel each remaining file is passed over
        // here, before it is counted.
        if (exportCancelled)
            return;
        // Each file counts once its turn is over, written or not: the progress can answer
        // a cancel between two files.
        struct Counted
        {
            // A local struct cannot use the lambda's captured this, hence the pointer. The
            // destructor runs on each way out below, so three files of which one is refused still
            // count to three.
            DEZDataViewer *viewer;
            ~Counted() { emit viewer->exportProgress(++viewer->exportedFiles); }
        } counted{this};
        const QString path = examinationFolder + QLatin1Char('/') + exportFileName(name);
        if (!liesInside(caseFolder, path)) {
            log(QStringLiteral("A stored name leads outside the case folder"), "DEZDataViewer::exportCaseToDir",
                __LINE__);
            // The stored name is listed, not the one made for the path, since no file was created
            // under the latter.
            notExported << name;
            return;
        }
        const QString extension = extensionOf(name);
        // For a video the database holds its path as UTF-8 text, not the film itself.
        if (extension == QLatin1String(".avi")) {
            copyVideo(QString::fromUtf8(data), path);
        } else if (withGrid && (extension == QLatin1String(".jpg") || extension == QLatin1String(".png"))) {
            // The calibration may stand in a separate text stored beside the picture. Only
            // pictures with a grid are decoded and encoded anew; without one they go out byte for
            // byte in the last branch.
            const QByteArray sideText = database->getExaminationFile(caseId, examination, sideTextName(name));
            if (!exportImagewithGrid(path, data, extension, sideText))
                notExported << QFileInfo(path).fileName();
        } else {
            writeExportFile(path, data);
        }
    });
    if (!read)
        log(QStringLiteral("The stored files of an examination could not be read"), "DEZDataViewer::exportCaseToDir",
            __LINE__);
}

QByteArray DEZDataViewer::notesText(const QString &examination)
{
    QStringList texts;
    QList<bool> signedMarks;
    database->getNotes(caseId, examination, texts, signedMarks);
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Capillaroscopy"));
    // Labels and notes belong together by position: the first and last label are fixed, the three
    // between come from the settings.
    const QStringList labels = {tr("Notes:"), store->value(QStringLiteral("notes/0")).toString(),
                                store->value(QStringLiteral("notes/1")).toString(),
                                store->value(QStringLiteral("notes/2")).toString(), tr("Printed name:")};
    QString text = tr("Current document includes the notes\n\n");
    // value() gives an empty text for a missing note, so all five labels appear even when fewer
    // notes are stored.
    for (int i = 0; i < labels.size(); ++i)
        text += labels.at(i) + QLatin1Char('\n') + texts.value(i) + QStringLiteral("\n\n");
    // UTF-8 with its mark, so that any editor reads notes in any script.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

// A failure is logged and listed but not returned, so one bad file does not stop the export.
void DEZDataViewer::writeExportFile(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (SafeFileWriter::writeFile(path, bytes, &error))
        return;
    log(QStringLiteral("error file open: ") + error, "DEZDataViewer::exportCaseToDir", __LINE__);
    notExported << QFileInfo(path).fileName();
}

// Only videos of this database's "Videos" folder are copied: the entry is a path any
// database could hold, and the export must not carry out other files.
void DEZDataViewer::copyVideo(const QString &storedPath, const QString &target)
{
    log(QStringLiteral("DEZDataViewer::exportCaseToDir video ") + storedPath + QStringLiteral(" to ") + target,
        "DEZDataViewer::exportCaseToDir", __LINE__);
    if (!QFileInfo::exists(storedPath))
        return;
    // The copy reads from the canonical path returned here, so the file that was checked is the
    // file that is copied.
    const QString video = videoInVideosFolder(storedPath);
    if (video.isEmpty()) {
        log(QStringLiteral("A video outside the videos folder is not copied"), "DEZDataViewer::exportCaseToDir",
            __LINE__);
        notExported << QFileInfo(target).fileName();
        return;
    }
    // The lambdas below keep a plain pointer to this object, so its address must hold while the
    // list grows. A shared pointer in them would form a ring: the copy owns the helper, whose
    // connections would own the copy.
    auto copy = std::make_shared<VideoCopy>();
    copy->name = QFileInfo(target).fileName();
    copy->helper = std::make_unique<VeridanCopyHelper>(video, target);
    VideoCopy *pending = copy.get();
    // Connected before beginCopy so that no signal is missed. With this as context the lambdas run
    // in the viewer's thread, and done and copied need no lock.
    connect(copy->helper.get(), &VeridanCopyHelper::newStatus, this,
            [this, pending](const QString &text) { emit videoCopyStatus(pending->name + QStringLiteral(": ") + text); });
    connect(copy->helper.get(), &VeridanCopyHelper::finished, this, [pending](uint result) {
        pending->done = true;
        // Only the result 1 counts as success.
        pending->copied = result == 1;
    });
    copy->helper->beginCopy();
    videoCopies.push_back(std::move(copy));
}

// The export is reported only once its copies have ended; user input waits meanwhile.
void DEZDataViewer::waitForVideoCopies()
{
    // True for an empty list too, so an export without videos does not enter the loop.
    auto allDone = [this] {
        for (const auto &copy : videoCopies) {
            if (!copy->done)
                return false;
        }
        return true;
    };
    QEventLoop loop;
    for (const auto &copy : videoCopies)
        connect(copy->helper.get(), &VeridanCopyHelper::finished, &loop, [&] {
            // The slot that sets done was connected earlier, in copyVideo, so it has run for this
            // signal before allDone is asked.
            if (allDone())
                loop.quit();
        });
    // User input reaches only the export's own progress window, which is modal: its
    // Cancel must still be heard while videos copy.
    if (!allDone())
        loop.exec(QEventLoop::AllEvents);
    // Tests copied and not done, as a copy that failed has ended as well.
    for (const auto &copy : videoCopies) {
        if (!copy->copied)
            notExported << copy->name;
    }
    videoCopies.clear();
}

// Text keys inside the picture come before the side text. Without a usable calibration the picture
// is still written, only without lines, and that counts as success.
bool DEZDataViewer::exportImagewithGrid(const QString &path, const QByteArray &pictureData, const QString &extension,
                                        const QByteArray &sideText)
{
    log(QStringLiteral("DEZDataViewer::exportImagewithGrid"), "DEZDataViewer::exportImagewithGrid", __LINE__);
    QImage picture = PictureLimits::readBounded(pictureData);
    if (picture.isNull()) {
        log(QStringLiteral("A stored picture cannot be decoded"), "DEZDataViewer::exportImagewithGrid", __LINE__);
        return false;
    }
    double calibration = 0.0;
    QString unit;
    // SaveFlag alone decides: if it is set but the Calibration key is missing, the value is 0 and
    // the side text is not asked.
    if (!picture.text(QStringLiteral("SaveFlag")).isEmpty()) {
        unit = picture.text(QStringLiteral("Unit"));
        calibration = picture.text(QStringLiteral("Calibration")).toDouble();
    } else if (sideText.isNull()) {
        return savePicture(path, picture, extension);
    } else {
        readTXTImageCalibration(sideText, calibration, unit);
    }

    // Zero, negative, infinite and NaN calibrations all end up as step 0.
    const double step = calibration > 0.0 && std::isfinite(calibration) ? millimetreStep(calibration, unit) : 0.0;
    // Written as a negation so that NaN is refused too. Lines less than a pixel apart would cover
    // the picture: 1500 µm per pixel give a step of 0.67 and so no grid.
    if (!(step >= 1.0) || !std::isfinite(step)) {
        log(QStringLiteral("No usable calibration (%1 %2): the picture is written without a grid")
                .arg(calibration)
                .arg(unit),
            "DEZDataViewer::exportImagewithGrid", __LINE__);
        return savePicture(path, picture, extension);
    }
    drawGrid(picture, step);
    return savePicture(path, picture, extension);
}

void DEZDataViewer::drawGrid(QImage &picture, double step)
{
    // QPainter cannot paint on an 8-bit indexed image, and a 1-bit one has no room for the overlay
    // colour. As picture is a reference, the converted image is also the one saved.
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono
        || picture.format() == QImage::Format_MonoLSB)
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);

    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QPen pen(store->value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>());
    // Width 0, the default, is Qt's cosmetic pen: one pixel wide.
    pen.setWidthF(store->value(QStringLiteral("Font&Color/Item Thickness"), 0).toDouble());
    pen.setStyle(Qt::SolidLine);
    const QFont font = store->contains(QStringLiteral("Font Type"))
                           ? store->value(QStringLiteral("Font Type")).value<QFont>()
                           : QFont(QStringLiteral("Verdana"), 12);

    QVector<QLineF> lines;
    for (double x : gridPositions(picture.width(), step))
        lines << QLineF(x, 0, x, picture.height());
    for (double y : gridPositions(picture.height(), step))
        lines << QLineF(0, y, picture.width(), y);

    QPainter painter(&picture);
    painter.setPen(pen);
    painter.drawLines(lines);
    painter.setFont(font);
    // Set after the lines are drawn, so that the label is black whatever the overlay colour.
    painter.setPen(Qt::black);
    // Paints a half transparent white behind the letters, which keeps them readable on a dark
    // picture.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor(255, 255, 255, 120));
    painter.drawText(QPointF(50, picture.height() - 30), tr("Grid Size: 1 mm"));
}

bool DEZDataViewer::savePicture(const QString &path, const QImage &picture, const QString &extension)
{
    // The format name is the extension without its dot: ".jpg" gives "jpg".
    SafePictureWriter writer(path, extension.mid(1).toLatin1());
    if (writer.write(picture))
        return true;
    log(QStringLiteral("error file open: ") + writer.errorString(), "DEZDataViewer::exportImagewithGrid", __LINE__);
    return false;
}

bool DEZDataViewer::readTXTImageCalibration(const QByteArray &sideText, double &calibration, QString &unit)
{
    QTextStream stream(sideText);
    // Without this the locale's codec could garble "µm", and millimetreStep would then take the
    // unit as millimetres.
    stream.setCodec("UTF-8");
    QString line;
    for (int number = 1; number <= 6; ++number) {
        if (stream.atEnd()) {
            // Without the clearing, a text of four lines would have its fourth read as the sixth.
            line.clear();
            break;
        }
        line = stream.readLine();
    }
    const QStringList fields = line.split(QLatin1Char('\t'));
    // Fields are parted by tabs and the first is ignored: a line with the fields "a", "5.0" and
    // "µm" gives 5.0 and "µm". Missing fields, or a number with a decimal comma, give 0, so
    // callers judge by the calibration.
    calibration = fields.value(1).toDouble();
    unit = fields.value(2);
    log(QStringLiteral("DEZDataViewer::readTXTImageCalibration"), "DEZDataViewer::readTXTImageCalibration", __LINE__);
    return true;
}
