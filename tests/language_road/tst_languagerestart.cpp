// A new language with an unsaved measurement, as a user meets it: the restart asks first to
// save the measurements. Cancel keeps the program running with the measurement (and the
// language it runs in), Discard restarts, Save writes the measured picture and restarts; the
// program comes back in the new language with the magnification it had, not a camera preset.
#include "RoadDriver.h"

#include "App/VeridanCustom.h"
#include "MainWindow/MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGraphicsView>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

const char *const formContext = "MainWindowCameraControls";
const QString question = QStringLiteral("save the measurements first");

QString translated(const char *context, const char *source)
{
    return RoadDriver::visibleText(QCoreApplication::translate(context, source));
}

int storedLanguage()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(QStringLiteral("Language/Select Language"), -1).toInt();
}

// Runs step in the application's own event loop, as the program runs it: the loop's end
// code, 10 for a restart, or 7 when the loop still ran after the step.
int runInEventLoop(const std::function<void()> &step)
{
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        step();
        QTimer::singleShot(0, &context, [] { QCoreApplication::exit(7); });
    });
    QTimer::singleShot(30000, &context, [] { QCoreApplication::exit(-1); });
    return QCoreApplication::exec();
}

// The magnification the status bar and the checked entry of the magnifications menu show.
QString shownMagnification(RoadDriver &road)
{
    const QString prefix = QCoreApplication::translate("VeridanMainWindow", "Magnification: ");
    for (const QString &text : road.statusTexts()) {
        if (text.startsWith(prefix))
            return text.mid(prefix.size());
    }
    return QString();
}

QString checkedMagnification(RoadDriver &road)
{
    auto *menu = road.window()->findChild<QMenu *>(QStringLiteral("menuMagnifications"));
    if (!menu)
        return QStringLiteral("(no menu)");
    for (QAction *action : menu->actions()) {
        if (action->isCheckable() && action->isChecked())
            return action->text();
    }
    return QString();
}

bool measureLine(RoadDriver &road)
{
    if (!road.clickButton(translated(formContext, "Measure Distance")))
        return false;
    if (!QTest::qWaitFor([&] { return road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"); },
                         10000))
        return false;
    if (!road.dragOnPicture(QPointF(100, 200), QPointF(500, 200)))
        return false;
    return QTest::qWaitFor([&] { return road.measurementTable().size() == 1; }, 5000);
}

// The language command from the menu, choosing language, with the save question answered.
int chooseFromMenu(RoadDriver &road, const QString &language, const QString &answer)
{
    road.onNextDialog(translated("VeridanMainWindow", "Select Language (Requires Restart to Apply Changes):"),
                      [language](QWidget *dialog) {
                          auto *input = qobject_cast<QInputDialog *>(dialog);
                          input->setTextValue(language);
                          input->accept();
                      });
    road.answerNext(QCoreApplication::translate("VeridanMainWindow", "The program restarts to show the new language.\n"
                                                                     "Do you want to save the measurements first?").section(QLatin1Char('\n'), 1),
                    answer);
    return runInEventLoop([&] {
        if (!road.triggerMenu(translated(formContext, "File") + QLatin1Char('/') + translated(formContext, "Language")))
            qWarning() << "The language command:" << road.why();
    });
}

QStringList measuredPictures(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*_measured.jpg")}, QDir::Files);
}

} // namespace

class LanguageRestartTest : public QObject
{
    Q_OBJECT

private slots:
    void restartAsksForUnsavedMeasurements();
    void automaticMagnificationLeavesWithItsCamera();
};

void LanguageRestartTest::restartAsksForUnsavedMeasurements()
{
    RoadDriver::Options options;
    options.syntheticDevices = QStringLiteral("Veridan DM,formats=YUYV:640x480");
    RoadDriver road(QStringLiteral("language_restart"), options);
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());

    // A magnification of the user's choice, then a line measured and not saved.
    road.choosePopupEntry(QStringLiteral("Predefined 100x"));
    QVERIFY2(road.clickButton(QStringLiteral("Predefined Calibrations")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_COMPARE(shownMagnification(road), QStringLiteral("Predefined 100x"));
    QVERIFY2(measureLine(road), road.why());

    // Cancel: the program runs on with the measurement, in its language.
    QCOMPARE(chooseFromMenu(road, QStringLiteral("Deutsch"), QStringLiteral("Cancel")), 7);
    QVERIFY2(road.answersUsed(), road.why());
    QCOMPARE(road.measurementTable().size(), 1);
    QCOMPARE(storedLanguage(), 0);
    QVERIFY(road.window()->isVisible());
    road.screenshot(QStringLiteral("cancelled"));

    // From the Preferences dialog: Cancel leaves the language the program runs in stored
    // and shown, so that choosing German again asks again; Discard stops the camera and
    // restarts.
    QString listed;
    const auto choosePreference = [&](const QString &answer) {
        road.onNextDialog(QStringLiteral("Preferences"), [&road, &listed, answer](QWidget *dialog) {
            QCoreApplication::sendPostedEvents(); // the dialog's own set-up on showing
            auto *list = dialog->findChild<QComboBox *>();
            listed = list ? list->currentText() : QString();
            if (!road.chooseComboEntry(QStringLiteral("Deutsch"), dialog)) {
                static_cast<QDialog *>(dialog)->reject();
                return;
            }
            road.answerNext(question, answer);
            road.clickButton(QStringLiteral("OK"), dialog);
        });
        return runInEventLoop([&] { road.triggerMenu(QStringLiteral("File/Preferences")); });
    };
    QCOMPARE(choosePreference(QStringLiteral("Cancel")), 7);
    QVERIFY2(road.answersUsed(), road.why());
    QCOMPARE(listed, QStringLiteral("English"));
    QCOMPARE(storedLanguage(), 0);
    QCOMPARE(road.measurementTable().size(), 1);
    QCOMPARE(choosePreference(QStringLiteral("Discard")), 10);
    QVERIFY2(road.answersUsed(), road.why());
    QCOMPARE(listed, QStringLiteral("English"));
    QCOMPARE(storedLanguage(), 2);

    // The new start: German, and the magnification stored, not a camera preset.
    QVERIFY2(road.startAfterExit(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    QCOMPARE(road.window()->findChild<QMenu *>(QStringLiteral("menuFile"))->title(), translated(formContext, "File"));
    QVERIFY(translated(formContext, "File") != QLatin1String("File"));
    QTRY_COMPARE(shownMagnification(road), QStringLiteral("Predefined 100x"));
    QCOMPARE(checkedMagnification(road), QStringLiteral("Predefined 100x"));
    road.screenshot(QStringLiteral("restarted in German"));

    // Save: the measured picture is written, then the program restarts.
    QVERIFY2(measureLine(road), road.why());
    const QStringList before = measuredPictures(road.workFolder());
    const int saved = chooseFromMenu(road, QStringLiteral("Svenska"), translated("QPlatformTheme", "Save"));
    QVERIFY2(road.answersUsed(), road.why());
    QVERIFY2(saved == 10, qPrintable(QStringLiteral("exit %1, dialogs answered: %2; unexpected: %3")
                                         .arg(saved)
                                         .arg(road.answeredDialogs().join(QLatin1Char('|')),
                                              road.unexpectedDialogs().join(QLatin1Char('|')))));
    QCOMPARE(measuredPictures(road.workFolder()).size(), before.size() + 1);
    QCOMPARE(storedLanguage(), 3);
    QVERIFY2(road.unexpectedDialogs().isEmpty(), qPrintable(road.unexpectedDialogs().join(QStringLiteral("\n"))));
}

// A P70 on its serial port, its control connected: the program follows the camera's zoom
// with the automatic "P70 Auto". After a restart for a new language, before any camera
// reports again, the magnification shown is the one stored and the list holds no
// automatic entry of a camera that is not connected.
void LanguageRestartTest::automaticMagnificationLeavesWithItsCamera()
{
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    RoadDriver::Options options;
    options.serialCamera = QStringLiteral("P70");
    RoadDriver road(QStringLiteral("language_restart_p70"), options);
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->clear();
    }
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road.why());
    // The camera's control window is left open as a user leaves it.
    road.leaveOpenNext(QStringLiteral("Camera Control"));
    QVERIFY2(road.rightClickButton(QStringLiteral("Camera Controls")), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(checkedMagnification(road), QStringLiteral("P70 Auto"), 30000);
    road.screenshot(QStringLiteral("automatic magnification"));

    QCOMPARE(chooseFromMenu(road, QStringLiteral("Deutsch"), QStringLiteral("Discard")), 10);
    road.forgetAnswers();
    QCOMPARE(storedLanguage(), 2);
    QVERIFY2(road.startAfterExit(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    QStringList listed;
    for (QAction *action : road.window()->findChild<QMenu *>(QStringLiteral("menuMagnifications"))->actions())
        listed << action->text();
    QVERIFY2(!listed.contains(QStringLiteral("P70 Auto")), qPrintable(listed.join(QLatin1Char(','))));
    int stored = -1;
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        stored = store->value(QStringLiteral("Veridan/Current Mag"), 0).toInt();
    }
    QString storedName;
    for (QAction *action : road.window()->findChild<QMenu *>(QStringLiteral("menuMagnifications"))->actions()) {
        if (action->isCheckable() && action->data().toInt() == stored)
            storedName = action->text();
    }
    QVERIFY(!storedName.isEmpty());
    QCOMPARE(checkedMagnification(road), storedName);
    QTRY_COMPARE(shownMagnification(road), storedName);
    road.screenshot(QStringLiteral("restarted"));
}

QTEST_MAIN(LanguageRestartTest)
#include "tst_languagerestart.moc"
