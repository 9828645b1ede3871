#include "App/QtMultimediaModule.h"

#include "App/Logger.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {

const QString moduleFile = QStringLiteral("libveridan_qtmultimedia.so");

// Beside the program; a program of the build tree (a test, a tool) finds it where the
// build put it.
QStringList places()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
#ifdef VERIDAN_MODULE_DIR
    folders << QStringLiteral(VERIDAN_MODULE_DIR);
#endif
    return folders;
}

QLibrary *loadedModule()
{
    static QLibrary module;
    static const bool loaded = [] {
        QStringList tried;
        for (const QString &folder : places()) {
            const QString path = folder + QLatin1Char('/') + moduleFile;
            if (!QFileInfo::exists(path))
                continue;
            module.setFileName(path);
            if (module.load())
                return true;
            tried << module.errorString();
        }
        Logger::getInstance().Log(QStringLiteral("Sound is not available: %1 could not be loaded %2")
                                      .arg(moduleFile, tried.join(QStringLiteral("; "))),
                                  "QtMultimediaModule::resolve", __LINE__);
        return false;
    }();
    return loaded ? &module : nullptr;
}

} // namespace

namespace QtMultimediaModule {

QFunctionPointer resolve(const char *name)
{
    QLibrary *module = loadedModule();
    const QFunctionPointer function = module ? module->resolve(name) : nullptr;
    if (module && !function)
        Logger::getInstance().Log(QStringLiteral("Sound is not available: %1 has no %2")
                                      .arg(moduleFile, QString::fromLatin1(name)),
                                  "QtMultimediaModule::resolve", __LINE__);
    return function;
}

} // namespace QtMultimediaModule
