#include "App/ResourceImageHandler.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QVariant>

namespace {

// Set while the built-in reader works for a handler of this thread.
thread_local bool delegating = false;

class Delegation
{
public:
    Delegation() { delegating = true; }
    ~Delegation() { delegating = false; }
    Delegation(const Delegation &) = delete;
    Delegation &operator=(const Delegation &) = delete;
};

// The built-in PNG reader on a device: a format named and no detection, so no plugin but
// this one is asked, and this one declines while delegating.
class BuiltInReader : public QImageReader
{
public:
    explicit BuiltInReader(QIODevice *device) : QImageReader(device, "png") { setAutoDetectImageFormat(false); }
};

} // namespace

bool ResourceImageHandler::canRead(QIODevice *device)
{
    if (delegating || !device)
        return false;
    const auto *file = qobject_cast<const QFile *>(device);
    return file && file->fileName().startsWith(QLatin1Char(':'))
           && device->peek(8) == QByteArrayLiteral("\x89PNG\r\n\x1a\n");
}

bool ResourceImageHandler::canRead() const
{
    return canRead(device());
}

bool ResourceImageHandler::read(QImage *image)
{
    const Delegation scope;
    *image = BuiltInReader(device()).read();
    return !image->isNull();
}

bool ResourceImageHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ImageFormat || option == Description;
}

// Asked before the read: the built-in reader looks at the header, and the device goes back
// to where the read starts.
QVariant ResourceImageHandler::option(ImageOption option) const
{
    if (!supportsOption(option) || !device() || device()->isSequential())
        return {};
    const qint64 start = device()->pos();
    QVariant value;
    {
        const Delegation scope;
        BuiltInReader reader(device());
        if (option == Size) {
            value = reader.size();
        } else if (option == ImageFormat) {
            value = int(reader.imageFormat());
        } else {
            QStringList pairs;
            for (const QString &key : reader.textKeys())
                pairs << key + QStringLiteral(": ") + reader.text(key);
            value = pairs.join(QStringLiteral("\n\n"));
        }
    }
    device()->seek(start);
    return value;
}
