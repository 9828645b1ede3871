#pragma once

#include "Gallery/FileOpener.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>

// "Save As PDF" of a report against its peer: pictures made here, a viewer that shows
// nothing, and the peer's own PDF writer.
namespace BenchSupport {

// The written PDF is not shown.
class NoViewer : public FileOpener
{
public:
    bool open(const QString &) override { return true; }
};

// An RGB picture whose pixel (x, y) is set by fill(x, y, rgb).
template <class Fill>
QPixmap syntheticPicture(int width, int height, Fill fill)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            fill(x, y, line + 3 * x);
    }
    return QPixmap::fromImage(image);
}

// An A4 PDF at the reports' 320 dpi, drawn without the reports' print steps.
class PeerPdf
{
public:
    explicit PeerPdf(const QString &path) : writer(path)
    {
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(320);
        painter.begin(&writer);
    }

    // The painter on a page of its own (the first page needs no new one).
    QPainter &newPage()
    {
        if (pages++ > 0)
            writer.newPage();
        return painter;
    }

    // Each picture scaled to 2000 pixels wide on a page of its own.
    void addPictures(const QList<QPixmap> &pictures)
    {
        for (const QPixmap &picture : pictures)
            newPage().drawPixmap(0, 0, picture.scaledToWidth(2000, Qt::FastTransformation));
    }

private:
    QPdfWriter writer;
    QPainter painter;
    int pages = 0;
};

} // namespace BenchSupport
