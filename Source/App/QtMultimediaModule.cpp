/*
 * Loads the sound library at run time and looks up functions in it by name. The first resolve call
 * searches the folders and keeps the outcome for the rest of the run, so callers must be ready for
 * a null pointer.
 */
#include "App/QtMultimediaModule.h"

#include "App/Logger.h"
#include "App/ProgramFolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {

const QString moduleFile = QStringLiteral("libveridan_qtmultimedia.so");

// Beside the program in the build, in the installed module folder, and where the build
// put it for the build tree's tests and tools.
QStringList places()
{
    // The program's folder is known only once an application object exists; without one, just the
    // build's folder is left.
    if (QCoreApplication::instance())
        return ProgramFolders::moduleFolders(QCoreApplication::applicationDirPath());
#ifdef VERIDAN_MODULE_DIR
    return {QStringLiteral(VERIDAN_MODULE_DIR)};
#else
    return {};
#endif
}

QLibrary *loadedModule()
{
    static QLibrary module;
    // The initialiser runs once, even with several threads calling. A failure is remembered too:
    // the module is not searched for again and the log gets one line.
    static const bool loaded = [] {
        QStringList tried;
        for (const QString &folder : places()) {
            const QString path = folder + QLatin1Char('/') + moduleFile;
            // Absent files are passed over silently, so a log line without error texts means that
            // no folder held the module.
            if (!QFileInfo::exists(path))
                continue;
            module.setFileName(path);
            if (module.load()) {
                Logger::getInstance().Log(QStringLiteral("Sound module: %1").arg(path),
                                          "QtMultimediaModule::resolve", __LINE__);
                return true;
            }
            // A module that exists but fails to load does not end the search; the next folder is
            // still tried.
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
    // A missing module was already logged by loadedModule, so only a missing function is reported
    // here, on every call.
    if (module && !function)
        Logger::getInstance().Log(QStringLiteral("Sound is not available: %1 has no %2")
                                      .arg(moduleFile, QString::fromLatin1(name)),
                                  "QtMultimediaModule::resolve", __LINE__);
    return function;
}

} // namespace QtMultimediaModule
