#pragma once

// Fixtures of the report tests: pictures that carry the metadata block, the default logo
// in a working folder of the test's own, and the poppler tools that read a PDF back.
#include "Gallery/FileOpener.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace ReportFixtures {

// Keeps the paths a report would have opened in the desktop's viewer.
class RecordingOpener : public FileOpener
{
public:
    explicit RecordingOpener(QStringList *opened) : opened(opened) {}
    bool open(const QString &path) override
    {
        opened->append(path);
        return true;
    }
    QStringList *opened;
};

// A soft gradient, so a person looking at a saved page sees a picture.
inline QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            line[3 * x] = uchar(40 + 150 * x / width);
            line[3 * x + 1] = uchar(120 + 100 * y / height);
            line[3 * x + 2] = 200;
        }
    }
    return image;
}

// A PNG with the header keys, the table rows (four cells each) and the comment.
inline bool writeMeasuredPicture(const QString &path, const QSize &size, const QList<QStringList> &rows,
                                 const QString &comment)
{
    QImageWriter writer(path, "png");
    writer.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    writer.setText(QStringLiteral("Device"), QStringLiteral("Synthetic Camera"));
    writer.setText(QStringLiteral("Format"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    writer.setText(QStringLiteral("Magnification"), QStringLiteral("Predefined 100x"));
    writer.setText(QStringLiteral("Calibration"), QStringLiteral("0.00125"));
    writer.setText(QStringLiteral("Unit"), QString::fromUtf8("µm"));
    writer.setText(QStringLiteral("Comments"), comment);
    writer.setText(QStringLiteral("ScreenMagnification"), QStringLiteral("100"));
    if (!rows.isEmpty()) {
        writer.setText(QStringLiteral("rowCount"), QString::number(rows.size()));
        writer.setText(QStringLiteral("columnCount"), QStringLiteral("4"));
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows.at(row).size(); ++column)
                writer.setText(QString::number(row) + QString::number(column), rows.at(row).at(column));
        }
    }
    return writer.write(gradient(size.width(), size.height()));
}

// Makes folder the working folder and puts the default logo into it.
inline bool useWorkingFolderWithLogo(const QString &folder)
{
    if (!QDir::setCurrent(folder))
        return false;
    QFile::remove(QStringLiteral("Veridan.png"));
    return QFile::copy(QStringLiteral(VERIDAN_REPORT_LOGOS "/Veridan.png"), QStringLiteral("Veridan.png"));
}

inline QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfInfo(const QString &pdf, int *exitCode = nullptr)
{
    return run(QStringLiteral("pdfinfo"), {pdf}, exitCode);
}

inline int pdfPages(const QString &pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo(pdf));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QString pdfText(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

} // namespace ReportFixtures
