#include "MainWindow/ProgramStart.h"

#include "App/PlainMessage.h"
#include "App/SettingsFileGuard.h"
#include "App/StartUp.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "VeridanVersion.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QScreen>
#include <QSplashScreen>
#include <QStyleFactory>
#include <QTimer>

namespace {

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

void showSplashMessage(QSplashScreen *splash, const QString &step)
{
    if (splash)
        splash->showMessage(splashMessage(step), Qt::AlignVCenter, Qt::white);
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

// Settings files refused since the last notice (set aside, the program on defaults), in
// one message.
void tellRefusedSettings()
{
    const QStringList notices = SettingsFileGuard::takeNotices();
    if (!notices.isEmpty())
        PlainMessage::show(notices.join(QStringLiteral("\n\n")));
}

} // namespace

namespace ProgramStart {

void setUpApplication()
{
    // The window manager matches the windows with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VERIDAN_APP_ID));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    installFontSubstitutions();
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("MS Shell Dlg 2"));
    font.setPointSize(8);
    QApplication::setFont(font);
    QApplication::setStyle(new QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))));
}

bool chooseLanguage()
{
    const int language = languageSettings();
    if (language == 0)
        return false;
    installTranslators(language - 1);
    return true;
}

std::unique_ptr<MainWindowCameraControls> openMainWindow(QSplashScreen *splash)
{
    auto window = std::make_unique<MainWindowCameraControls>();
    window->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));

    showSplashMessage(splash, QStringLiteral("Reading Settings.... "));
    storeDefaultFolders();
    window->readSettings();
    showSplashMessage(splash, QStringLiteral("Setting up Video Device... "));
    window->initializeVeridanSoftware();
    window->generateSourcePath();
    fitIntoScreen(window.get());
    window->show();
    window->activateWindow();
    if (splash)
        splash->finish(window.get());

    window->showMaximized();
    fillScreenWithoutWindowManager(window.get());
    window->scheduleDeferredStart();
    // Files refused before the window existed are told once it is up, later ones as they come.
    QTimer::singleShot(0, window.get(), tellRefusedSettings);
    QObject::connect(SettingsFileGuard::instance(), &SettingsFileGuard::noticeAdded, window.get(),
                     tellRefusedSettings, Qt::QueuedConnection);
    return window;
}

} // namespace ProgramStart
