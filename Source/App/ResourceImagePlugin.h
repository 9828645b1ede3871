#pragma once

#include <QImageIOPlugin>

// Reads the PNG pictures of our resources. Without a plugin for "png", every reader of a
// ".png" name (a style sheet's image url, a QPixmap of a resource) loads each of the
// toolkit's image plugins to ask whether it reads PNG before taking the built-in reader;
// this plugin answers for resource files, so the start loads none of them. It decodes with
// that same built-in reader (ResourceImageHandler). Files on disk go the toolkit's way.
// Linked into the program as a static plugin (Q_IMPORT_PLUGIN in main).
class ResourceImagePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "ResourceImagePlugin.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};
