// The language command ends the event loop with the restart code after storing the
// chosen language; the help commands open the page of the module in front.
#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "MainStore.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_magnificationDialog.h"

#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// The base openTopic() still does the real page lookup, so a test checks the actual help files;
// the two hooks below it record the outcome instead of opening a page or showing a message.
class RecordingLauncher : public HelpLauncher
{
public:
    QStringList requests; // "set/topic" of each request
    QList<QUrl> opened;
    QStringList missing;

    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        requests << helpFile + QLatin1Char('/') + topic;
        return HelpLauncher::openTopic(helpFile, topic);
    }

protected:
    bool openUrl(const QUrl &url) override
    {
        // Returning true tells the base class that the page was opened, although nothing outside
        // the test starts.
        opened << url;
        return true;
    }
    void reportMissingPage(const QString &helpFile, const QString &topic) override
    {
        missing << helpFile + QLatin1Char('/') + topic;
    }
};

class HelpWindow : public MainWindowCameraControls
{
public:
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        // Stopped after initialisation, so a timeout still pending cannot fire while a test runs
        // the event loop.
        loadTimer->stop();
    }
    void setModule(const QString &module) { currentModule = module; }
    void setCapillaroscopyOpen(bool open) { capillaroscopyOpen = open; }
    // setHidden() changes the button's own flag, which holds whether or not the window is on
    // screen.
    void showStackingButton(bool shown) { sideMenu->focusStackingButton->setHidden(!shown); }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    QPushButton *managerHelp() const { return magnificationUi->Help; }
};

using TestSupport::mainStore;

QString readPage(const QUrl &url)
{
    // A URL that is no local file gives an empty name, open() fails, and the empty text then fails
    // the caller's search for a heading.
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class LanguageHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void chosenLanguageRestarts_data();
    void chosenLanguageRestarts();
    void quickHelp_data();
    void quickHelp();
    void magnificationHelp_data();
    void magnificationHelp();
    void missingPageIsReported();
    void reTranslateRestoresTexts();

private:
    RecordingLauncher launcher;
    std::unique_ptr<HelpWindow> window;
};

void LanguageHelpTest::init()
{
    // The window reads its settings in start(), so the store is emptied first. The launcher
    // outlives the rows, so its lists must be cleared as well.
    mainStore()->clear();
    launcher.requests.clear();
    launcher.opened.clear();
    launcher.missing.clear();
    HelpLauncher::install(&launcher);
    window = std::make_unique<HelpWindow>();
    window->start();
}

void LanguageHelpTest::cleanup()
{
    // The window goes before the recorder is uninstalled, so nothing it does while closing can
    // reach another launcher.
    window.reset();
    HelpLauncher::install(nullptr);
}

void LanguageHelpTest::chosenLanguageRestarts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QVariant>("stored");
    // 7 is this test's own exit: the loop was still running after the command.
    QTest::newRow("Español") << "Español" << 10 << QVariant(6);
    QTest::newRow("English") << "English" << 10 << QVariant(0);
    QTest::newRow("Svenska") << "Svenska" << 10 << QVariant(3);
    // The null language makes the test reject the dialog: the 2 stored beforehand stays, and the
    // loop ends with 7.
    QTest::newRow("cancel") << QString() << 7 << QVariant(2);
}

void LanguageHelpTest::chosenLanguageRestarts()
{
    QFETCH(QString, language);
    QFETCH(int, exitCode);
    QFETCH(QVariant, stored);
    // 2 preselects "English", but choosing English stores 0, so the English row can tell a new
    // store from the untouched setting.
    mainStore()->setValue("Language/Select Language", 2);

    QString preselected;
    // Set up before the command is triggered, because the modal dialog holds up trigger() until it
    // is answered.
    TestSupport::onModal<QInputDialog>([&](QInputDialog *dialog) {
        preselected = dialog->textValue();
        if (language.isNull()) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(language);
        dialog->accept();
    });
    // The application's own loop, as the program runs it.
    QObject context;
    // exit() has no effect before exec() runs, so the command is triggered from inside the loop.
    QTimer::singleShot(0, &context, [&] {
        window->form()->actionLanguage->trigger();
        // Queued once the command has returned; a loop the command did not end stops here instead
        // of running on. A shot still pending dies with context.
        QTimer::singleShot(0, &context, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(QCoreApplication::exec(), exitCode);
    QCOMPARE(preselected, QStringLiteral("English"));
    QCOMPARE(mainStore()->value("Language/Select Language"), stored);
}

void LanguageHelpTest::quickHelp_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("request");
    QTest::newRow("capillaroscopy") << "Capillaroscopy" << "NerolaHelp/WorkingwithVeridanSoftware.htm";
    QTest::newRow("inspection") << "VeridanCustom" << "VeridanHelp/WorkingwithVeridanSoftware.htm";
}

void LanguageHelpTest::quickHelp()
{
    QFETCH(QString, module);
    QFETCH(QString, request);
    window->setModule(module);
    window->form()->actionQuick_Help_2->trigger();
    QCOMPARE(launcher.requests, QStringList{request});
    QCOMPARE(launcher.opened.size(), 1);
    // Reads the page from disk, so a row also fails when the file is absent or has no heading.
    QVERIFY(readPage(launcher.opened.first()).contains("<h1>"));
}

void LanguageHelpTest::magnificationHelp_data()
{
    QTest::addColumn<bool>("capillaroscopyOpen");
    QTest::addColumn<bool>("stackingShown");
    QTest::addColumn<QString>("request");
    QTest::newRow("inspection") << false << false << "VeridanHelp/MagnificationManager.htm";
    // The stacking button decides first: while it is shown, an open capillaroscopy module still
    // gets the VeridanHelp page.
    QTest::newRow("stacking button shown in capillaroscopy") << true << true << "VeridanHelp/MagnificationManager.htm";
    QTest::newRow("capillaroscopy") << true << false << "NerolaHelp/CalibratingMagnifications1.htm";
}

void LanguageHelpTest::magnificationHelp()
{
    QFETCH(bool, capillaroscopyOpen);
    QFETCH(bool, stackingShown);
    QFETCH(QString, request);
    window->setCapillaroscopyOpen(capillaroscopyOpen);
    window->showStackingButton(stackingShown);
    window->managerHelp()->click();
    QCOMPARE(launcher.requests, QStringList{request});
    QCOMPARE(launcher.opened.size(), 1);
    QVERIFY(readPage(launcher.opened.first()).contains("<h1>"));
}

void LanguageHelpTest::missingPageIsReported()
{
    // This page exists in NerolaHelp, as the capillaroscopy row above shows, but not in
    // VeridanHelp; the lookup must not fall back to the other set.
    QVERIFY(!HelpLauncher::showTopic("VeridanHelp", "CalibratingMagnifications1.htm"));
    QCOMPARE(launcher.missing, QStringList{"VeridanHelp/CalibratingMagnifications1.htm"});
    QVERIFY(launcher.opened.isEmpty());
}

void LanguageHelpTest::reTranslateRestoresTexts()
{
    // A text no translation would give, so the comparison proves that reTranslateUI() set it anew.
    window->form()->actionLanguage->setText("x");
    window->reTranslateUI();
    QCOMPARE(window->form()->actionLanguage->text(), QStringLiteral("Language"));
}

QTEST_MAIN(LanguageHelpTest)
#include "tst_languagehelp.moc"
