// One request's road through the real window, as a new user takes it: live video from a
// synthetic camera, a snapshot with F11, a calibrated line measured, the picture saved with
// its measurements with F10, and both pictures in the picture strip, the measured one
// showing again with its table when its thumbnail is clicked.
#include "App/ShutterSound.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "TestSupport.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"
#include "CountingShutter.h"

#include <QAction>
#include <QDir>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The real window; the test reads what a user would see.
class RoadWindow : public MainWindowCameraControls
{
public:
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    VeridanLiveScene *live() const { return liveScene; }
    VeridanMeasurementsHandler *stillScene() const { return measurementScene; }
    VeridanViewHandler *stillView() const { return imageView; }
    PicturesWidget *strip() const { return pictureStrip; }
    QTableWidget *table() const { return measurementTable; }
    QProgressBar *progress() const { return progressBar; }
    int mode() const { return viewMode; }
    QString unitText() const { return sceneData.unit; }
};

QStringList picturesIn(const QString &folder)
{
    return QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
}

bool showsImageSaved(QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (text && text->toPlainText().contains(QStringLiteral("Image Saved!")))
            return true;
    }
    return false;
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A drag with the left button across the still view, from and to in picture pixels.
void dragOnPicture(VeridanViewHandler *view, QPointF from, QPointF to)
{
    QWidget *viewport = view->viewport();
    const QPoint start = view->mapFromScene(from);
    const QPoint end = view->mapFromScene(to);
    sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        sendMouse(viewport, QEvent::MouseMove, start + (end - start) * step / 8, Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

QAction *actionNamed(QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class RequestRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void liveSnapshotLineSaveAndStrip();
};

void RequestRoadTest::initTestCase()
{
    installFontSubstitutions();
}

void RequestRoadTest::liveSnapshotLineSaveAndStrip()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString folder = work.path() + QLatin1Char('/');
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue("VeridanMainWindow/folder", folder);

    // 1. Live video.
    int plays = 0;
    auto window = std::make_unique<RoadWindow>();
    window->setShutterSound(std::make_unique<TestSupport::CountingShutter>(&plays));
    window->readSettings();
    window->initializeVeridanSoftware();
    window->generateSourcePath();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(window->mode() == 0 && !window->live()->livePixmap().isNull(), 30000);

    // F11 takes the snapshot.
    QTest::keyClick(window.get(), Qt::Key_F11);
    QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), 1, 10000);
    const QString snapshot = picturesIn(folder).first();
    QVERIFY2(QRegularExpression("^Name_\\d{4}-\\d\\d-\\d\\d-T\\d{9}\\.jpg$").match(snapshot).hasMatch(),
             qPrintable(snapshot));
    QCOMPARE(plays, 1);

    // 2. "Predefined 100x" on the live picture, the line tool (it freezes the picture, the
    // calibration stays), a line dragged, F10.
    QAction *magnification = actionNamed(window.get(), QStringLiteral("Predefined 100x"));
    QVERIFY(magnification);
    magnification->trigger();
    QCOMPARE(window->unitText(), QStringLiteral("mm"));
    window->form()->actionsimple_line->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window->mode() != 0, 10000);
    QCOMPARE(window->unitText(), QStringLiteral("mm"));
    QCoreApplication::processEvents();
    dragOnPicture(window->stillView(), QPointF(100, 200), QPointF(500, 200));
    QTRY_VERIFY_WITH_TIMEOUT(window->table()->rowCount() >= 1, 5000);
    const QString tool = window->table()->item(0, 0)->text();
    const QString length = window->table()->item(0, 2)->text();

    QTest::keyClick(window.get(), Qt::Key_F10);
    QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), 2, 10000);
    QVERIFY(showsImageSaved(window->stillScene()));
    QCOMPARE(plays, 2);
    QString measured;
    for (const QString &name : picturesIn(folder)) {
        if (name.endsWith(QStringLiteral("_measured.jpg")))
            measured = name;
    }
    QVERIFY2(!measured.isEmpty(), qPrintable(picturesIn(folder).join(',')));

    // 4. The picture's text keys hold the table and the magnification.
    const PictureMetadataBlock::Entries entries = PictureMetadataBlock::readEntries(QImage(), folder + measured);
    QCOMPARE(entries.value("Magnification"), QStringLiteral("Predefined 100x"));
    QCOMPARE(entries.value("rowCount"), QString::number(window->table()->rowCount()));
    QCOMPARE(entries.value("columnCount"), QStringLiteral("4"));
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 0)), tool);
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 2)), length);
    QCOMPARE(entries.value(PictureMetadataBlock::cellKey(0, 3)), QStringLiteral("mm"));

    // 3. The strip shows the measured picture, then the snapshot.
    PicturesWidget *strip = window->strip();
    QCOMPARE(strip->getFolderPath(), folder);
    QTRY_COMPARE_WITH_TIMEOUT(strip->count(), 2, 20000);
    QCOMPARE(strip->item(0)->text(), measured);
    QCOMPARE(strip->item(1)->text(), snapshot);
    QTRY_COMPARE_WITH_TIMEOUT(window->progress()->format(), QStringLiteral("Loaded data files 100%"), 20000);

    // 5. A click on its thumbnail shows it with its table.
    window->table()->setRowCount(0);
    const QPoint thumbnail = strip->visualItemRect(strip->item(0)).center();
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier, thumbnail);
    QTRY_COMPARE_WITH_TIMEOUT(window->table()->rowCount(), entries.value("rowCount").toInt(), 10000);
    QCOMPARE(window->table()->item(0, 0)->text(), tool);
    QCOMPARE(window->table()->item(0, 3)->text(), QStringLiteral("mm"));

    window->grab().save(TestSupport::outputFolder() + "/request_road.png");
}

QTEST_MAIN(RequestRoadTest)
#include "tst_requestroad.moc"
