/*
 * Offers reading, never writing, of devices that the handler's static check accepts, and makes the
 * handlers for them.
 */
#include "App/ResourceImagePlugin.h"

#include "App/ResourceImageHandler.h"


QImageIOPlugin::Capabilities ResourceImagePlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // An empty format is declined too, before the device is looked at; "PNG" passes, as case is
    // folded.
    if (format.toLower() != "png" || !ResourceImageHandler::canRead(device))
        return {};
    return CanRead;
}

QImageIOHandler *ResourceImagePlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new ResourceImageHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArrayLiteral("png") : format);
    // The caller owns the handler.
    return handler;
}

// Built here, with QT_STATICPLUGIN (see CMakeLists.txt), for the static plugin's entry.
#include "moc_ResourceImagePlugin.cpp"
