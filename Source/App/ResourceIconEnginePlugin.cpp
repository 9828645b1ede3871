#include "App/ResourceIconEnginePlugin.h"

#include "App/ResourceIconEngine.h"

// QIcon::addFile hands the file to the new engine itself, right after this.
QIconEngine *ResourceIconEnginePlugin::create(const QString &)
{
    return new ResourceIconEngine;
}

// Built here, with QT_STATICPLUGIN (see CMakeLists.txt), for the static plugin's entry.
#include "moc_ResourceIconEnginePlugin.cpp"
