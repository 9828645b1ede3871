#include "App/CustomDialog.h"
#include "App/ResourcePicture.h"
#include "App/StartUp.h"
#include "App/StartupProbe.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/OleScope.h"
#include "Platform/SingleInstanceLock.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "VeridanVersion.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QBitmap>
#include <QPixmap>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QSplashScreen>
#include <QStyleFactory>
#include <QTextCodec>
#include <QtPlugin>

#include <memory>

// PNG icons of our resources are decoded when first shown, not all at the start, and our
// PNG pictures are read without loading the toolkit's image plugins.
Q_IMPORT_PLUGIN(ResourceIconEnginePlugin)
Q_IMPORT_PLUGIN(ResourceImagePlugin)

namespace {

const int restartExitCode = 10;

QString splashMessage(const QString &step)
{
    const QString indent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    QString block = QStringLiteral("<br/>").repeated(9);
    block += QStringLiteral("<b>") + indent + QStringLiteral("Version: ")
             + QStringLiteral(VERIDAN_VERSION) + QStringLiteral("</b><br/>");
    block += indent + QStringLiteral("<b>Build date: ") + QStringLiteral(VERIDAN_BUILD_DATE)
             + QStringLiteral("</b><br/>");
    block += indent;
    return QStringLiteral("<span style='color:#ffffff;'>%1</span>")
        .arg(block + step + QStringLiteral("<br/>"));
}

// Starts the same program again with the same arguments. The program file and the
// working folder are absolute, so the restart works whatever folder the run moved to.
void restartProgram()
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments,
                                 QCoreApplication::applicationDirPath()))
        qWarning() << "Restart failed:" << QCoreApplication::applicationFilePath();
}

// Maximising is the window manager's job; on a bare X server (a kiosk, Xvfb) there is
// none, so a window that kept its own size is given the screen's available area.
void fillScreenWithoutWindowManager(QWidget *window)
{
    QTimer::singleShot(500, window, [window] {
        const QScreen *screen = window->screen();
        if (!screen || !window->isMaximized())
            return;
        const QRect available = screen->availableGeometry();
        if (window->frameGeometry() != available)
            window->setGeometry(available);
    });
}

// The form is taller than most screens and the window is maximised right after it shows:
// a first size larger than the screen would only paint what nobody sees.
void fitIntoScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QSize available = screen->availableGeometry().size();
    if (window->width() > available.width() || window->height() > available.height())
        window->resize(window->size().boundedTo(available));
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
    installFontSubstitutions();

    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("MS Shell Dlg 2"));
    font.setPointSize(8);
    QApplication::setFont(font);
    QApplication::setStyle(new QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))));

    const StartupProbe probe;
    probe.recordStart();
    probe.answerLanguageDialog();

    const int language = languageSettings();
    if (language == 0)
        return 0;
    installTranslators(language - 1);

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

    auto window = std::make_unique<MainWindowCameraControls>();
    window->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));

    splash->showMessage(splashMessage(QStringLiteral("Reading Settings.... ")), Qt::AlignVCenter, Qt::white);
    window->readSettings();
    splash->showMessage(splashMessage(QStringLiteral("Setting up Video Device... ")), Qt::AlignVCenter, Qt::white);
    window->initializeVeridanSoftware();
    qDebug() << "read settings done!";
    window->generateSourcePath();
    fitIntoScreen(window.get());
    window->show();
    window->activateWindow();
    splash->finish(window.get());

    window->showMaximized();
    fillScreenWithoutWindowManager(window.get());
    probe.scheduleExit(window.get());
    window->scheduleDeferredStart();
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
    app.reset();
    return result;
}
