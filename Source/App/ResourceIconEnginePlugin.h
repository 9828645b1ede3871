#pragma once

#include <QIconEnginePlugin>

// Gives QIcon the ResourceIconEngine for every ".png" file. Linked into the program as a
// static plugin (Q_IMPORT_PLUGIN in main), so the forms built by uic use it too.
class ResourceIconEnginePlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "ResourceIconEnginePlugin.json")

public:
    QIconEngine *create(const QString &fileName = QString()) override;
};
