// The main window's overlay and edit commands: overlays made again, the graticule, clear,
// undo and redo, the select and measuring modes and the category buttons.
#include "CommandWindow.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "TestSupport.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Each case drives a CommandWindow of its own through its public state: a test sets the state,
// calls one command and then reads back the recorded tool calls, the dialogs and the form. The
// slots ending in _data supply the rows for the slot of the same name.
class MainWindowEditTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init();
    void cleanup();

    void foregroundFunctionsInOrder();
    void foregroundFunctionsLeavesOffOverlays();
    void graticule_data();
    void graticule();
    void clearInStillMode();
    void clearCancelled();
    void clearInLiveMode();
    void undoRedo_data();
    void undoRedo();
    void uncalibratedMessage_data();
    void uncalibratedMessage();
    void uncheckCategoryButtons();

private:
    QString writePicture(const QString &name, const QSize &size);
    bool uncalibratedMessageShown() const;

    std::unique_ptr<CommandWindow> window;
    // One directory serves the whole run, so the graticule rows write the same file names over
    // again.
    QTemporaryDir folder;
};

void MainWindowEditTest::init()
{
    // The store is emptied before the window is built. Otherwise the graticule path stored by one
    // row would still be there for the rows that expect a file dialog.
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->clear();
    window = std::make_unique<CommandWindow>();
    window->resize(1800, 1400);
    window->show();
}

void MainWindowEditTest::cleanup()
{
    window.reset();
}

// Returns the full path, or an empty string when the file could not be written; the callers check
// for that before going on.
QString MainWindowEditTest::writePicture(const QString &name, const QSize &size)
{
    // A QImage made from a size holds undefined pixels, hence the fill that follows.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString path = folder.filePath(name);
    if (!picture.save(path))
        return QString();
    return path;
}

// Turns the overlays on without running their own slots, then lets one call to
// foregroundFunctions() make them again and checks which were made and in what order.
void MainWindowEditTest::foregroundFunctionsInOrder()
{
    window->showStill(800, 600);
    Ui_MainWindowCameraControls *ui = window->form();
    for (QAction *action : {ui->actionRuler, ui->actionRectangle, ui->actionGrid, ui->actionCross,
                            ui->actionMeasurement_Display}) {
        // With signals blocked, checking the action draws nothing by itself. An action must also
        // be checkable before it can count as checked.
        const QSignalBlocker quiet(action);
        action->setCheckable(true);
        action->setChecked(true);
    }
    {
        const QSignalBlocker quiet(ui->GiantButton);
        ui->GiantButton->setCheckable(true);
        ui->GiantButton->setChecked(true);
    }
    // Drops whatever showing the picture has recorded, so the list below comes from
    // foregroundFunctions() alone.
    window->tools.clear();
    window->foregroundFunctions();
    // The ruler leaves no entry in this list, so it is checked through the view's own flag on the
    // next line.
    QCOMPARE(window->tools, QStringList({"rectangle:1", "gauge:1", "grid", "cross"}));
    QVERIFY(window->still()->isRulerEnabled());
    // The scale bar of the current calibration is in the scene.
    bool bar = false;
    // A rectangle with a parent belongs to some other item, so only a top-level one counts as the
    // bar.
    for (QGraphicsItem *item : window->still()->items())
        bar = bar || (item->type() == QGraphicsRectItem::Type && !item->parentItem());
    QVERIFY(bar);
}

void MainWindowEditTest::foregroundFunctionsLeavesOffOverlays()
{
    window->showStill(800, 600);
    window->tools.clear();
    window->foregroundFunctions();
    QVERIFY(window->tools.isEmpty());
    QVERIFY(!window->still()->isRulerEnabled());
}

// An empty "stored" means no path in the store, and an empty "chosen" means the file dialog was
// cancelled. "dialogs" is the number of file dialogs expected.
void MainWindowEditTest::graticule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("shown");
    QTest::newRow("stored path") << "fits.png" << "" << false << 0 << "" << true;
    // The context menu asks for a file even though a usable path is stored.
    QTest::newRow("context menu asks") << "fits.png" << "fits.png" << true << 1 << "" << true;
    QTest::newRow("cancelled") << "" << "" << false << 1 << "" << false;
    QTest::newRow("unreadable") << "" << "broken.png" << false << 1 << "The image could not be loaded." << false;
    // wide.png is 1921 pixels wide, one more than the live frame, so a single pixel of difference
    // is enough for a refusal.
    QTest::newRow("other size") << "" << "wide.png" << false << 1
                                << "The loaded image need to have the same size as live image (1920x1080)"
                                << false;
}

void MainWindowEditTest::graticule()
{
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QFETCH(bool, contextMenu);
    QFETCH(int, dialogs);
    QFETCH(QString, message);
    QFETCH(bool, shown);
    QVERIFY(!writePicture(QStringLiteral("fits.png"), QSize(1920, 1080)).isEmpty());
    QVERIFY(!writePicture(QStringLiteral("wide.png"), QSize(1921, 1080)).isEmpty());
    QFile broken(folder.filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes the buffered bytes out, so the window finds a file that exists but holds no
    // image.
    broken.close();
    if (!stored.isEmpty())
        std::unique_ptr<QSettings>(VeridanCustom::createMainStore())
            ->setValue(QStringLiteral("Graticule/path"), folder.filePath(stored));
    // The empty name is handled apart because filePath() of an empty name would still give the
    // directory's path, which is not a cancelled dialog.
    window->graticuleAnswer = chosen.isEmpty() ? QString() : folder.filePath(chosen);
    window->showLive(1920, 1080);
    // Starts from a value other than the 3 expected at the end, which holds for failed and
    // cancelled rows too.
    window->compareMenuMode = 0;

    // Has to be in place before the command runs, so that a message box is answered and its text
    // collected.
    BoxAnswer answer(QMessageBox::Ok);
    if (contextMenu) {
        // sendEvent() delivers at once, so the results can be checked straight after it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
        QCoreApplication::sendEvent(window->graticulePopup(), &event);
    } else {
        // setChecked() emits toggled() but not triggered(), so this route works through the
        // toggle.
        window->form()->actionGraticule->setChecked(true);
    }
    QCOMPARE(window->dialogFolders.size(), dialogs);
    if (stored.isEmpty() && dialogs)
        QCOMPARE(window->dialogFolders.first(), QDir::homePath());
    QCOMPARE(answer.texts, message.isEmpty() ? QStringList() : QStringList({message}));
    QCOMPARE(window->graticuleShown, shown);
    QCOMPARE(window->fullScreen, shown);
    // After a failure or a cancel the action must have gone back to unchecked. The context menu
    // row leaves the action alone, so it is not checked there.
    if (!contextMenu)
        QCOMPARE(window->form()->actionGraticule->isChecked(), shown);
    QCOMPARE(window->compareMenuMode, 3);
    if (shown) {
        QVERIFY(window->graticuleItem);
        // A second call leaves full screen, which takes the graticule item away.
        window->fullScreenView();
        QVERIFY(!window->graticuleItem);
    }
}

void MainWindowEditTest::clearInStillMode()
{
    window->showStill(800, 600);
    // One edit of the main form and one of the counting form start above zero, to show that
    // clearing reaches both.
    window->form()->NormalEdit->setText(QStringLiteral("5"));
    window->counting()->GiantEdit->setText(QStringLiteral("3"));
    BoxAnswer answer(QMessageBox::Ok);
    window->clearButtonClicked();
    QCOMPARE(answer.texts, QStringList({"Measurements data will be deleted.\nAre you sure you want to continue?"}));
    QCOMPARE(window->hint()->text(), QStringLiteral("Select an item by left mouse button."));
    QVERIFY(window->measurementsConfirmed);
    QCOMPARE(window->form()->NormalEdit->text(), QStringLiteral("0"));
    QCOMPARE(window->counting()->GiantEdit->text(), QStringLiteral("0"));
    QCOMPARE(window->sceneData.activeTool, 1);

    // The first answer is remembered in measurementsConfirmed, so a second clear raises no box and
    // the count of texts stays at 1.
    window->clearButtonClicked();
    QCOMPARE(answer.texts.size(), 1); // asked once
}

void MainWindowEditTest::clearCancelled()
{
    window->showStill(800, 600);
    // Unchecked beforehand, so that the checked state found below must come from the cancelled
    // clear.
    window->box()->playPauseButton->setChecked(false);
    window->form()->NormalEdit->setText(QStringLiteral("5"));
    BoxAnswer answer(QMessageBox::Cancel);
    window->clearButtonClicked();
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY(!window->measurementsConfirmed);
    QVERIFY(window->box()->playPauseButton->isChecked());
    QCOMPARE(window->form()->NormalEdit->text(), QStringLiteral("0"));
}

void MainWindowEditTest::clearInLiveMode()
{
    window->showLive(640, 480);
    // Any tool other than 1 would do; clearing has to bring back tool 1.
    window->sceneData.activeTool = 4;
    window->form()->NormalEdit->setText(QStringLiteral("5"));
    BoxAnswer answer(QMessageBox::Ok);
    window->clearButtonClicked();
    // Live mode clears without asking and so leaves the confirmation unset.
    QVERIFY(answer.texts.isEmpty());
    QVERIFY(!window->measurementsConfirmed);
    QCOMPARE(window->form()->NormalEdit->text(), QStringLiteral("0"));
    QCOMPARE(window->sceneData.activeTool, 1);
}

void MainWindowEditTest::undoRedo_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("still") << false;
    QTest::newRow("live") << true;
}

void MainWindowEditTest::undoRedo()
{
    QFETCH(bool, live);
    if (live)
        window->showLive(640, 480);
    else
        window->showStill(640, 480);
    window->tools.clear();
    window->undoButtonClicked();
    window->redoButtonClicked();
    // In a still picture the scene's undo and redo refresh the table, which recounts too.
    QCOMPARE(window->tools.count(), live ? 2 : 4);
    // Equal counts mean the list holds nothing but recounts: one for each command when live, two
    // for each in a still picture.
    QCOMPARE(window->tools.count(QStringLiteral("sumCategoryCounts")), window->tools.count());
}

bool MainWindowEditTest::uncalibratedMessageShown() const
{
    for (QGraphicsItem *item : window->still()->items()) {
        // The cast gives null for items of another type, which skips them.
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
            if (text->toPlainText().contains(QStringLiteral("Camera is uncalibrated!")))
                return true;
    }
    return false;
}

void MainWindowEditTest::uncalibratedMessage_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("message");
    // The message needs both conditions, the generic UVC device and the unit "pixels"; each of the
    // other two rows breaks one of them.
    QTest::newRow("generic UVC, pixels") << "GENERAL - UVC" << "pixels" << true;
    QTest::newRow("generic UVC, calibrated") << "GENERAL - UVC" << "mm" << false;
    QTest::newRow("other camera, pixels") << "Synthetic Camera" << "pixels" << false;
}

void MainWindowEditTest::uncalibratedMessage()
{
    QFETCH(QString, device);
    QFETCH(QString, unit);
    QFETCH(bool, message);
    window->showStill(800, 600);
    // Name and unit are set before changeCursor(), whose outcome depends on both.
    window->deviceName = device;
    window->sceneData.unit = unit;
    window->changeCursor(false);
    QCOMPARE(uncalibratedMessageShown(), message);
    QVERIFY(!window->form()->actionSelect->isChecked());
}

void MainWindowEditTest::uncheckCategoryButtons()
{
    window->showStill(800, 600);
    window->form()->TortuousButton->setChecked(true);
    // The counting tool keeps the chosen category.
    window->sceneData.activeTool = 18;
    window->changeCursor(false);
    QVERIFY(window->form()->TortuousButton->isChecked());

    // A checked button in an exclusive group cannot simply be unchecked, so exclusivity has to be
    // lifted for the moment; the last check makes sure it is back.
    window->uncheckCategoryButtons();
    for (QAbstractButton *button : window->categories()->buttons())
        QVERIFY(!button->isChecked());
    QVERIFY(window->categories()->exclusive());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here.
QTEST_MAIN(MainWindowEditTest)
#include "tst_mainwindowedit.moc"
