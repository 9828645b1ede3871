#pragma once

#include <QImageIOHandler>

// The reader ResourceImagePlugin gives for a PNG resource: it hands the device to the
// toolkit's built-in PNG reader, so the pixels, the size and the text keys are the
// toolkit's own. While it does, the plugin declines, so that reader is not this one again.
class ResourceImageHandler : public QImageIOHandler
{
public:
    // A PNG picture in a resource file, and not asked from inside this handler.
    static bool canRead(QIODevice *device);

    bool canRead() const override;
    bool read(QImage *image) override;
    bool supportsOption(ImageOption option) const override;
    QVariant option(ImageOption option) const override;
};
