#pragma once

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

#include <vector>

struct DmtxImage_struct;

// The result of one Data Matrix decode: the decoded regions with their messages, in the
// order found, and the library image over the decoded pixels. Owns both; moved, never
// copied.
class QdmtxData : public QObject
{
public:
    struct Entry
    {
        QRectF region;
        QString message;
    };

    QdmtxData() = default;
    QdmtxData(QdmtxData &&other) noexcept;
    QdmtxData &operator=(QdmtxData &&other) noexcept;
    ~QdmtxData() override;

    int size() const { return int(entries.size()); }
    // Empty for an index out of range.
    QString messageAt(int index) const;
    QRectF regionAt(int index) const;
    const std::vector<Entry> &results() const { return entries; }
    // The library image, null before a decode and after clear.
    DmtxImage_struct *image() const { return libraryImage; }
    // Releases the entries and the library image now.
    void clear();

private:
    friend class QdmtxDecoder;

    void swap(QdmtxData &other) noexcept;

    std::vector<Entry> entries;
    DmtxImage_struct *libraryImage = nullptr;
    // Keeps the pixels the library image reads alive as long as it.
    QImage pixels;
};
