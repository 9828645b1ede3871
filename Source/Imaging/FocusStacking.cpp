/*
 * Merges a series of equally sized pictures into one, taking each pixel's colour from the picture
 * with the strongest smoothed edge energy there. Pictures first land as numbered files in a
 * temporary folder, in-memory ones through pool tasks gathered in saves. focusStack waits for
 * those tasks, reads the files back in number order, lets each compete against maxMap for its
 * pixels in result, then empties the folder. The first recorded failure makes later additions
 * return false and the stack come out empty.
 */
#include "Imaging/FocusStacking.h"

#include "Imaging/ImageEditing.h"
#include "Imaging/PictureLimits.h"
#include "Platform/Files/SafeFileWriter.h"

#include <QBuffer>
#include <QImageWriter>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <opencv2/imgproc.hpp>

// The folder is private to this object (mkdtemp, mode 0700): a shared fixed name in the
// temporary folder could be planted, or linked elsewhere, by another user.
FocusStacking::FocusStacking()
{
    // An empty path means $TMPDIR names no folder; the name would then fall into "/".
    const QString temporary = QDir::tempPath();
    if (!temporary.isEmpty())
        folder = std::make_unique<QTemporaryDir>(temporary + QLatin1String("/VeridanFSDir-XXXXXX"));
    if (hasWorkFolder())
        workDir = QDir(folder->path());
    else
        qWarning() << "FocusStacking: cannot create a work folder in" << qgetenv("TMPDIR")
                   << (folder ? folder->errorString() : QString());
}

FocusStacking::~FocusStacking()
{
    // Running tasks use this object and its folder, so they must end before the members are
    // destroyed.
    saves.waitForFinished();
}

bool FocusStacking::hasWorkFolder() const
{
    // The pointer is null when there was no temporary path; isValid is false when creating the
    // folder failed.
    return folder && folder->isValid();
}

QString FocusStacking::numberedPath(int number) const
{
    // Number 3 gives 3.jpg in the work folder; clearWorkFolder recognises files by this same name
    // form.
    return workDir.absolutePath() + QLatin1Char('/') + QString::number(number) + QLatin1String(".jpg");
}

void FocusStacking::recordFailure(const QString &text)
{
    qWarning() << "FocusStacking:" << text;
    // Pool tasks and the calling thread can both report, hence the lock. Later failures are only
    // logged.
    const std::lock_guard<std::mutex> lock(failureLock);
    if (firstFailure.isEmpty())
        firstFailure = text;
}

bool FocusStacking::hasFailed() const
{
    // Does not wait: a save still running may fail just after this returned false.
    const std::lock_guard<std::mutex> lock(failureLock);
    return !firstFailure.isEmpty();
}

QString FocusStacking::failure()
{
    // Wait before locking: a failing task needs failureLock to finish, so waiting while holding it
    // would deadlock.
    saves.waitForFinished();
    const std::lock_guard<std::mutex> lock(failureLock);
    return firstFailure;
}

bool FocusStacking::addImage(const QImage &image)
{
    if (!hasWorkFolder() || hasFailed() || image.isNull() || image.isGrayscale())
        return false;
    if (imageCount == 0) {
        rows = image.height();
        cols = image.width();
    } else if (image.height() != rows || image.width() != cols) {
        return false;
    }
    ++imageCount;
    // The task gets its own copy of the number, since imageCount moves on with the next picture.
    // Saves may finish in any order; the number keeps the sequence.
    const int number = imageCount;
    saves.addFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                      [this, image, number] { saveImage(image, number); }));
    return true;
}

void FocusStacking::saveImage(QImage image, int number)
{
    const QString path = numberedPath(number);
    // Encoded in memory first: the file writer gives the system's reason (a full disk), the
    // image writer would not.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    if (!writer.write(image)) {
        recordFailure(QStringLiteral("Cannot write %1: %2").arg(path, writer.errorString()));
        return;
    }
    QString error;
    if (!SafeFileWriter::writeFile(path, encoded, &error))
        recordFailure(error);
}

bool FocusStacking::addImageFile(const QString &path)
{
    if (!hasWorkFolder() || hasFailed())
        return false;
    // Every picture is read at the first one's size, so the size decides before a number is used.
    const QSize size = PictureLimits::boundedSize(path);
    if (!size.isValid())
        return false;
    if (imageCount == 0) {
        rows = size.height();
        cols = size.width();
    } else if (size.height() != rows || size.width() != cols) {
        return false;
    }
    // The number stays used even if the copy fails; the recorded failure then keeps focusStack
    // from reading a series with a gap.
    ++imageCount;
    QFile source(path);
    if (!source.copy(numberedPath(imageCount))) {
        recordFailure(QStringLiteral("Cannot copy %1 into %2: %3").arg(path, workDir.absolutePath(), source.errorString()));
        return false;
    }
    return true;
}

void FocusStacking::focusStack()
{
    qDebug() << "FocusStacking::focusStack";
    // Must precede the failure check, or a save failing late would go unnoticed.
    saves.waitForFinished();
    if (!hasWorkFolder())
        return;
    if (hasFailed()) {
        // A series with a picture missing would be stacked from the wrong files.
        result.release();
        clearWorkFolder();
        return;
    }
    edgeDetection();
    clearWorkFolder();
    if (enhanced)
        enhancedFS();
}

void FocusStacking::edgeDetection()
{
    qDebug() << "FocusStacking::edgeDetection" << imageCount;
    // Measures are never negative, so against this zero map picture 1 fills every pixel of result.
    maxMap = cv::Mat::zeros(rows, cols, CV_16UC1);
    current.create(rows, cols, CV_8UC3);
    cv::Mat grey(rows, cols, CV_8UC1);
    result.create(rows, cols, CV_8UC3);
    // Picture 1 has to come first, because it sets referenceMean for the others.
    for (int number = 1; number <= imageCount; ++number) {
        current = ImageEditing::readPicture(numberedPath(number));
        cv::cvtColor(current, grey, cv::COLOR_BGR2GRAY);
        processImage(grey, number);
    }
}

void FocusStacking::processImage(cv::Mat &grey, int number)
{
    // A file whose decoded size differs (a turned JPEG, say) must not be read past its end.
    CV_Assert(grey.type() == CV_8UC1 && grey.rows == rows && grey.cols == cols);
    CV_Assert(current.type() == CV_8UC3 && current.size() == grey.size());

    const float m = mean(grey);
    if (number == 1)
        referenceMean = m;
    else
        cv::add(grey, cv::Scalar(cv::saturate_cast<uchar>(referenceMean - m)), grey);

    cv::Mat smoothed;
    // Smooths noise but keeps edges; the Laplacian would otherwise answer to noise as if it were
    // detail.
    cv::bilateralFilter(grey, smoothed, 11, 60, 60, cv::BORDER_REPLICATE);
    cv::Mat laplacian;
    // Signed 16-bit, because the response is negative on one side of an edge.
    cv::Laplacian(smoothed, laplacian, CV_16S, 3, 1, 0, cv::BORDER_DEFAULT);
    // 2 L^2, saturating at 32767 in 16-bit arithmetic.
    cv::Mat energy;
    // A response of 100 gives 20000; from 128 upwards the doubled square reaches the limit, so
    // stronger edges count the same.
    cv::multiply(laplacian, laplacian, energy);
    cv::add(energy, energy, energy);
    // The size must be odd. With sigma 30, 35 cuts the weights off 17 pixels from the centre, 101
    // only at 50.
    const int kernel = enhanced ? 101 : 35;
    cv::Mat measure;
    cv::GaussianBlur(energy, measure, cv::Size(kernel, kernel), 30, 30, cv::BORDER_REPLICATE);
    selectSharper(measure);
}

void FocusStacking::selectSharper(const cv::Mat &measure)
{
    // Each row writes only its own pixels of maxMap and result.
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range &band) {
        for (int row = band.start; row < band.end; ++row) {
            const short *candidate = measure.ptr<short>(row);
            ushort *best = maxMap.ptr<ushort>(row);
            const uchar *source = current.ptr<uchar>(row);
            uchar *target = result.ptr<uchar>(row);
            for (int column = 0; column < cols; ++column) {
                // Lossless, as a blurred sum of squares is not negative.
                const ushort value = ushort(candidate[column]);
                // On a tie the later picture wins, so an area measuring 0 throughout takes the
                // last picture's colours.
                if (value < best[column])
                    continue;
                best[column] = value;
                target[3 * column] = source[3 * column];
                target[3 * column + 1] = source[3 * column + 1];
                target[3 * column + 2] = source[3 * column + 2];
            }
        }
    });
}

float FocusStacking::mean(const cv::Mat &grey)
{
    CV_Assert(grey.type() == CV_8UC1 && !grey.empty());
    // Summed exactly (integer blocks, then double): a running single-precision sum of a
    // 1080p frame drifts by levels.
    const double sum = cv::sum(grey)[0];
    // A white 1920 x 1080 picture sums to 528768000, far beyond the 16777216 up to which a float
    // holds every integer.
    const float m = float(sum / (double(grey.cols) * double(grey.rows)));
    qDebug() << "FocusStacking::mean" << m;
    return m;
}

void FocusStacking::enhancedFS()
{
    qDebug() << "FocusStacking::enhancedFS";
    if (result.empty())
        return;
    cv::Mat blurred;
    cv::GaussianBlur(result, blurred, cv::Size(5, 5), 30, 30);
    cv::Mat detail;
    // Differences below zero clip to 0 in 8 bits: 100 over a blurred 90 becomes 110, while 90 over
    // a blurred 100 stays 90.
    cv::subtract(result, blurred, detail);
    cv::add(result, detail, result);
}

bool FocusStacking::clearWorkFolder()
{
    // Otherwise a task could still write a file after the folder was listed.
    saves.waitForFinished();
    if (!hasWorkFolder())
        return false;
    const QRegularExpression numbered(QStringLiteral("^[0-9]+\\.jpg$"));
    bool allRemoved = true;
    const QFileInfoList entries = workDir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        // Only regular files named like 12.jpg are removed; links and other names stay.
        if (entry.isSymLink() || !entry.isFile() || !numbered.match(entry.fileName()).hasMatch())
            continue;
        // One failed removal does not stop the rest; it only turns the return value false.
        if (!QFile::remove(entry.absoluteFilePath()))
            allRemoved = false;
    }
    return allRemoved;
}
