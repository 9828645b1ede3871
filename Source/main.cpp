#include "App/AbandonedThreads.h"
#include "App/Logger.h"
#include "App/ResourcePicture.h"
#include "App/StartupProbe.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "MainWindow/ProgramStart.h"
#include "Platform/OleScope.h"
#include "Platform/SingleInstanceLock.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QBitmap>
#include <QPixmap>
#include <QProcess>
#include <QSplashScreen>
#include <QTextCodec>
#include <QtPlugin>

#include <chrono>
#include <cstdio>
#include <memory>

#include <unistd.h>

// PNG icons of our resources are decoded when first shown, not all at the start, and our
// PNG pictures are read without loading the toolkit's image plugins.
Q_IMPORT_PLUGIN(ResourceIconEnginePlugin)
Q_IMPORT_PLUGIN(ResourceImagePlugin)

namespace {

const int restartExitCode = 10;

// Starts the same program again with the same arguments. The program file and the
// working folder are absolute, so the restart works whatever folder the run moved to.
void restartProgram()
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments,
                                 QCoreApplication::applicationDirPath()))
        qWarning() << "Restart failed:" << QCoreApplication::applicationFilePath();
}

} // namespace

int main(int argc, char *argv[])
{
    registerSqlCipherDriver();
    SingleInstanceLock instanceLock(QStringLiteral("Veridan_IS_RUNNING"));
    if (!instanceLock.tryAcquire())
        return 0;

    auto ole = std::make_unique<OleScope>();

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setDesktopSettingsAware(true);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    // Nothing in the program draws with OpenGL: without the toolkit's GLX set-up the start
    // loads no GL driver (a tenth of a second and tens of megabytes with a software one).
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    auto app = std::make_unique<QApplication>(argc, argv);
    app->setQuitOnLastWindowClosed(true);
    ProgramStart::setUpApplication();

    const StartupProbe probe;
    probe.recordStart();
    probe.answerLanguageDialog();

    if (!ProgramStart::chooseLanguage())
        return 0;

    auto picture = std::make_unique<QPixmap>(
        ResourcePicture::pixmap(QStringLiteral(":/Tessal/images/color icons/Loadingnew.png")));
    auto splash = std::make_unique<QSplashScreen>(*picture);
    splash->setMask(picture->mask());
    splash->show();
    const QString firstMessage = QStringLiteral("\n").repeated(17)
                                 + QStringLiteral("       Loading Veridan.... ") + QStringLiteral("\n");
    QCoreApplication::processEvents();
    splash->showMessage(firstMessage, Qt::AlignVCenter | Qt::AlignLeft, Qt::white);
    QCoreApplication::processEvents();

    auto window = ProgramStart::openMainWindow(splash.get());
    qDebug() << "read settings done!";
    probe.scheduleExit(window.get());
    const int result = QApplication::exec();

    qDebug() << "Application exits";
    ole.reset();
    if (result == restartExitCode) {
        instanceLock.release();
        restartProgram();
    }

    window.reset();
    splash.reset();
    picture.reset();
    // Every worker is joined by now, but one given up as stuck in its device: it still
    // reaches objects the statics' destruction would free, so then the process ends here.
    const bool allThreadsEnded = AbandonedThreads::waitForAll(std::chrono::seconds(2));
    app.reset();
    Logger::getInstance().shutDown();
    if (!allThreadsEnded) {
        std::fflush(nullptr);
        instanceLock.release();
        _exit(result);
    }
    return result;
}
