// The focus-stacking panel: what enters its list from the gallery and the folder dialog,
// stacking with its messages, the list's mouse and keys, help, and the panel's life in
// the picture strip while a stacking runs.
#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "FocusSeries.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <opencv2/imgcodecs.hpp>

namespace {

// Takes the place of the real help launcher for one test. A help request from the panel ends in
// openUrl, which notes the address and reports success, so no viewer starts.
class RecordingHelp : public HelpLauncher
{
public:
    QList<QUrl> opened;

protected:
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
};

// Answers the next file dialog with the given files, typed as the user would. The dialog
// must open in another folder, or its view would select the typed files in its own order.
void chooseInNextDialog(const QStringList &files)
{
    // The zero timer fires inside the dialog's own event loop, because selectImages blocks until
    // the dialog closes. This function must therefore be called before the dialog is opened, not
    // after.
    QTimer::singleShot(0, [files]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // With no modal file dialog up yet, the answer is queued again for the next round of the
        // event loop.
        if (!dialog) {
            chooseInNextDialog(files);
            return;
        }
        QStringList quoted;
        // The name field reads several files as quoted names with spaces between them: "a.png"
        // "b.png".
        for (const QString &file : files)
            quoted << QLatin1Char('"') + file + QLatin1Char('"');
        // fileNameEdit is the object name of the field inside Qt's own widget dialog; a platform
        // dialog has no such child to fill in.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        // QFileDialog::accept is protected, so it is reached by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// A PNG signature and header that declare 20000 x 20000 pixels with no pixel data behind them: 16
// + 8 + 9 = 33 bytes in all.
QByteArray hugePngHeader()
{
    // The explicit length is needed because the literal holds zero bytes, at the first of which a
    // plain C string would end.
    QByteArray bytes("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
    // Width, then height, high byte first: 20000 is 0x4E20, so each side becomes 00 00 4E 20.
    for (quint32 side : {20000u, 20000u})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((side >> shift) & 0xff));
    bytes.append("\x08\x02\x00\x00\x00\x00\x00\x00\x00", 9);
    return bytes;
}

// Every push button of the panel but help.
QList<QPushButton *> runControls(FocusStackingWidget &panel)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : panel.findChildren<QPushButton *>()) {
        // The tool tip is the one mark of the help button, here and in helpOpensTheTopic. If its
        // text changes, help counts as a run control and the checks for disabled buttons see it
        // too.
        if (button->toolTip() != QLatin1String("Help"))
            buttons << button;
    }
    return buttons;
}

// True for an empty list as well. Negated, it says no more than that at least one button is
// enabled.
bool allDisabled(const QList<QPushButton *> &buttons)
{
    for (const QPushButton *button : buttons) {
        if (button->isEnabled())
            return false;
    }
    return true;
}

// Writes a picture under any name; the encoder is chosen by the last real suffix.
void writePicture(const QString &path, const cv::Mat &picture)
{
    // OpenCV picks the encoder by suffix, so the pixels go to a .tmp.png file that is then
    // renamed. A name such as a.JPG thus holds PNG data.
    const QString encoded = path + QStringLiteral(".tmp.png");
    // A failed check returns from this helper alone: the test is marked as failed, but its caller
    // carries on.
    QVERIFY(cv::imwrite(encoded.toStdString(), picture, {cv::IMWRITE_PNG_COMPRESSION, 1}));
    // QFile::rename does not overwrite, so an earlier file must go first; nameAndContentChecks
    // writes the same names again for each of its rows.
    QFile::remove(path);
    QVERIFY(QFile::rename(encoded, path));
}

// Replaces what the file held; an empty array leaves a file of zero bytes. The data is flushed
// when the local QFile is destroyed, before a panel reads it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// The tests share one temporary folder of pictures, written once and reused, while each test
// builds its own panel. Signals are handled directly inside the call that causes them, so most
// checks can follow a click without waiting.
class TestFocusStackPanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests, and init before each test function and each data
    // row.
    void initTestCase();
    void init();

    void galleryOffersAtMostForty();
    void dialogKeepsTheFirstForty();
    void duplicatesAreListedOnce();
    void nameAndContentChecks_data();
    void nameAndContentChecks();
    void stackingNeedsTwo();
    void successfulStacking();
    void changedFileFailsTheRun();
    void rightClickOutsideItems();
    void arrowKeyShowsCurrentPicture();
    void secondPressDuringRunIsIgnored();
    void stripSwitchesPanelMidRun();
    void helpOpensTheTopic();

private:
    // Returns the full path of a picture in the shared folder, writing it on first request.
    QString texture(const QString &name, int width = 64, int height = 48);
    void listSeries(FocusStackingWidget &panel, int frames = 3);

    // Deletes the folder and its pictures when the test object goes.
    QTemporaryDir folder;
    // Ends in a slash, so a file name can be appended as it is.
    QString root;
    std::unique_ptr<FocusSeries> series;
};

void TestFocusStackPanel::initTestCase()
{
    QVERIFY(folder.isValid());
    root = folder.path() + QLatin1Char('/');
    // Four frames, saved as focus_0.png to focus_3.png, are all that listSeries can draw on. Their
    // size of 320 x 240 is what successfulStacking expects of the result.
    series = std::make_unique<FocusSeries>(cv::Size(320, 240), 4);
    for (size_t k = 0; k < series->frames().size(); ++k)
        writePicture(root + QStringLiteral("focus_%1.png").arg(k), series->frames()[k]);
}

void TestFocusStackPanel::init()
{
    // What one test has stored must not be there for the next.
    QFile::remove(TestSupport::mainStoreFile());
}

QString TestFocusStackPanel::texture(const QString &name, int width, int height)
{
    const QString path = root + name;
    // An existing file is kept, so width and height count only on the first request for a name.
    // The name also seeds the texture, which gives different names different pictures.
    if (!QFile::exists(path))
        writePicture(path, FocusSeries::makeTexture(cv::Size(width, height), qHash(name)));
    return path;
}

void TestFocusStackPanel::listSeries(FocusStackingWidget &panel, int frames)
{
    for (int k = 0; k < frames; ++k)
        panel.addImage(root, QStringLiteral("focus_%1.png").arg(k));
    // Holds only for a panel that was empty before and for at most four frames.
    QCOMPARE(panel.images().size(), frames);
}

void TestFocusStackPanel::galleryOffersAtMostForty()
{
    FocusStackingWidget panel;
    for (int i = 0; i < 40; ++i)
        panel.addImage(root, QFileInfo(texture(QStringLiteral("many_%1.png").arg(i))).fileName());
    QCOMPARE(panel.images().size(), 40);
    QVERIFY(panel.statusLabel->text().isEmpty());

    // The 41st picture is refused: the list stays at 40 and the message turns red.
    panel.addImage(root, QFileInfo(texture(QStringLiteral("many_40.png"))).fileName());
    QCOMPARE(panel.images().size(), 40);
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Can add a Maximum of 40 Images!"));
    QCOMPARE(panel.statusLabel->styleSheet(), QStringLiteral("color:red;"));
}

void TestFocusStackPanel::dialogKeepsTheFirstForty()
{
    QStringList chosen;
    for (int i = 44; i >= 0; --i) // the dialog's order, not the names'
        chosen << texture(QStringLiteral("many_%1.png").arg(i));
    FocusStackingWidget panel;
    chooseInNextDialog(chosen);
    // Returns once the queued answer has accepted the dialog, so the list is complete for the
    // checks below.
    panel.selectImages();

    // The 45 names run from many_44 down to many_0, so the 40 kept end with many_5. Sorting by
    // name would fail here.
    QCOMPARE(panel.images(), chosen.mid(0, 40));
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Only the first 40 Images are stored!!"));
    QCOMPARE(panel.statusLabel->styleSheet(), QStringLiteral("color:black;"));
    // The stored value is the full path of the first chosen file, not the path of its folder.
    QCOMPARE(readSettingValue(QString(), QStringLiteral("FocusStackingFolder")), chosen.first());
    QCOMPARE(panel.findChild<QListWidget *>()->count(), 40);

    // A choice of nothing readable leaves the stored folder as it was.
    const QString elsewhere = QDir::tempPath() + QStringLiteral("/no-such-folder/picture.png");
    // A recognisable value that no choice in this test could produce, so an unwanted rewrite shows
    // in the last check.
    VeridanCustom::setSettingValue(QString(), QStringLiteral("FocusStackingFolder"), elsewhere);
    FocusStackingWidget other;
    const QString empty = root + QStringLiteral("empty.jpg");
    writeBytes(empty, QByteArray());
    chooseInNextDialog({empty});
    other.selectImages();
    QVERIFY2(other.images().isEmpty(), qPrintable(other.images().join(",")));
    QCOMPARE(readSettingValue(QString(), QStringLiteral("FocusStackingFolder")), elsewhere);
}

void TestFocusStackPanel::duplicatesAreListedOnce()
{
    const QString first = texture(QStringLiteral("dup_a.png"));
    const QString second = texture(QStringLiteral("dup_b.png"));
    FocusStackingWidget panel;
    panel.addImage(root, QStringLiteral("dup_a.png"));
    panel.addImage(root, QStringLiteral("dup_a.png"));
    // The second add of the same file is dropped without a message.
    QCOMPARE(panel.images(), QStringList{first});
    QVERIFY(panel.statusLabel->text().isEmpty());

    // dup_a.png is already listed, so the dialog adds dup_b.png alone. The add below is the
    // reverse case: a gallery pick of a file that came in through the dialog.
    chooseInNextDialog({first, second});
    panel.selectImages();
    QCOMPARE(panel.images(), QStringList({first, second}));
    panel.addImage(root, QStringLiteral("dup_b.png"));
    QCOMPARE(panel.images(), QStringList({first, second}));
    QVERIFY(panel.statusLabel->text().isEmpty());
}

void TestFocusStackPanel::nameAndContentChecks_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("secondName");
    // The number of entries after one or two adds; an empty secondName means a single add.
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("message");

    // The suffix check minds the case: this file holds a readable picture, yet it is left out
    // without a message.
    QTest::newRow("upper-case suffix") << "a.JPG" << QString() << 0 << QString();
    QTest::newRow("suffix inside the name") << "x.png.bak" << QString() << 1 << QString();
    QTest::newRow("grey picture") << "grey.png" << QString() << 1 << QString();
    // A missing file is passed over in silence, whereas the unreadable files below get a message.
    QTest::newRow("missing file") << "gone.png" << QString() << 0 << QString();
    QTest::newRow("zero bytes") << "bad.jpg" << QString() << 0 << "Color images are only allowed!";
    QTest::newRow("declares 20000 x 20000") << "huge.png" << QString() << 0 << "Color images are only allowed!";
    QTest::newRow("second of another size") << "one.png" << "other.png" << 1 << "Images must be of same size!";
    // The same bad.jpg that gets the colour message as a first picture gets the size message as a
    // second one.
    QTest::newRow("second undecodable") << "one.png" << "bad.jpg" << 1 << "Images must be of same size!";
}

void TestFocusStackPanel::nameAndContentChecks()
{
    QFETCH(QString, firstName);
    QFETCH(QString, secondName);
    QFETCH(int, listed);
    QFETCH(QString, message);

    writePicture(root + "a.JPG", FocusSeries::makeTexture(cv::Size(64, 48), 1));
    writePicture(root + "x.png.bak", FocusSeries::makeTexture(cv::Size(64, 48), 2));
    writePicture(root + "one.png", FocusSeries::makeTexture(cv::Size(64, 48), 3));
    writePicture(root + "other.png", FocusSeries::makeTexture(cv::Size(65, 48), 4));
    // A true single-channel picture, which the panel is expected to list.
    QImage grey(64, 48, QImage::Format_Grayscale8);
    grey.fill(90);
    QVERIFY(grey.save(root + "grey.png"));
    writeBytes(root + "bad.jpg", QByteArray());
    writeBytes(root + "huge.png", hugePngHeader());

    FocusStackingWidget panel;
    panel.addImage(root, firstName);
    if (!secondName.isEmpty())
        panel.addImage(root, secondName);
    QCOMPARE(panel.images().size(), listed);
    QCOMPARE(panel.statusLabel->text(), message);
    QCOMPARE(panel.statusLabel->styleSheet(), message.isEmpty() ? QStringLiteral("color:green;")
                                                                : QStringLiteral("color:red;"));
}

void TestFocusStackPanel::stackingNeedsTwo()
{
    FocusStackingWidget panel;
    QSignalSpy stacked(&panel, &FocusStackingWidget::focusStackedImage);
    listSeries(panel, 1);
    // click() runs the connected slot before it returns, so the refusal can be checked at once.
    panel.manualButton->click();
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Select a minimum of 2 images!!"));
    QCOMPARE(panel.statusLabel->styleSheet(), QStringLiteral("color:red;"));
    QCOMPARE(stacked.size(), 0);
    QCOMPARE(panel.images().size(), 1);
}

void TestFocusStackPanel::successfulStacking()
{
    FocusStackingWidget panel;
    listSeries(panel, 4);
    QStringList order;
    const QString written = root + QStringLiteral("stacked_result.jpg");
    connect(&panel, &FocusStackingWidget::checkPlay, this, [&order]() { order << "checkPlay"; });
    // The image arrives by reference and is saved inside the handler, while the run is still on
    // the stack.
    connect(&panel, &FocusStackingWidget::focusStackedImage, this, [&order, &written](QImage &image) {
        order << "focusStackedImage";
        // The picture is valid only now, as the main window's saver uses it.
        QVERIFY(image.save(written));
    });
    panel.manualButton->click();

    QCOMPARE(order, QStringList({"checkPlay", "focusStackedImage"}));
    // Success empties the list and leaves the bar at 100; changedFileFailsTheRun shows the
    // opposite outcome.
    QVERIFY(panel.images().isEmpty());
    QCOMPARE(panel.findChild<QListWidget *>()->count(), 0);
    QCOMPARE(panel.progressBar->value(), 100);
    QVERIFY(panel.statusLabel->text().isEmpty());
    QCOMPARE(QImageReader(written).size(), QSize(320, 240));
    QVERIFY(!panel.isStacking());
    QVERIFY(allDisabled(runControls(panel)) == false);
}

void TestFocusStackPanel::changedFileFailsTheRun()
{
    FocusStackingWidget panel;
    const QString doomed = root + QStringLiteral("doomed.png");
    // A copy of a series frame has the right size, so the panel accepts it. Deleting it afterwards
    // makes the loss show only when the run reads the files.
    QVERIFY(QFile::copy(root + "focus_2.png", doomed));
    listSeries(panel, 2);
    panel.addImage(root, QStringLiteral("doomed.png"));
    const QStringList listed = panel.images();
    QVERIFY(QFile::remove(doomed));

    QSignalSpy stacked(&panel, &FocusStackingWidget::focusStackedImage);
    panel.manualButton->click();
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Failed to Process. Check Images!!"));
    QCOMPARE(panel.statusLabel->styleSheet(), QStringLiteral("color:red;"));
    QCOMPARE(panel.progressBar->value(), 0);
    // A failed run keeps the list, the missing file included, and puts the bar back to 0.
    QCOMPARE(panel.images(), listed);
    QCOMPARE(stacked.size(), 0);
}

void TestFocusStackPanel::rightClickOutsideItems()
{
    FocusStackingWidget panel;
    panel.resize(270, 600);
    panel.show();
    // The list must be laid out before positions in its viewport mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    listSeries(panel, 2);
    // Leftovers of an earlier run, set by hand so that their reset can be seen.
    panel.progressBar->setValue(40);
    panel.statusLabel->setText(QStringLiteral("something"));
    auto *list = panel.findChild<QListWidget *>();

    // Two pixels in from the lower right corner, clear of both items. Emitting the signal directly
    // spares a real mouse event.
    emit list->customContextMenuRequested(QPoint(list->viewport()->width() - 2, list->viewport()->height() - 2));
    QCOMPARE(panel.images().size(), 2);
    QCOMPARE(list->count(), 2);
    QCOMPARE(panel.progressBar->value(), 0);
    QVERIFY(panel.statusLabel->text().isEmpty());

    // A right click on an item removes it: row 1 is focus_1.png, so focus_0.png remains.
    const QPoint onSecond = list->visualItemRect(list->item(1)).center();
    emit list->customContextMenuRequested(onSecond);
    QCOMPARE(panel.images(), QStringList{root + "focus_0.png"});
    QCOMPARE(list->count(), 1);
}

void TestFocusStackPanel::arrowKeyShowsCurrentPicture()
{
    FocusStackingWidget panel;
    panel.resize(270, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    listSeries(panel, 3);
    auto *list = panel.findChild<QListWidget *>();
    list->setCurrentRow(1);
    list->setFocus();
    QSignalSpy shown(&panel, &FocusStackingWidget::showFocusImage);

    // An arrow key reports the current picture and does not move the selection, so Down below
    // reports row 1 again.
    QTest::keyClick(list, Qt::Key_Left);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), root + "focus_1.png");
    QCOMPARE(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(shown.size(), 2);
}

void TestFocusStackPanel::secondPressDuringRunIsIgnored()
{
    FocusStackingWidget panel;
    listSeries(panel, 4);
    QSignalSpy stacked(&panel, &FocusStackingWidget::focusStackedImage);
    int checks = 0;
    // The bar moves in the middle of a run, so this handler acts while the panel is stacking. The
    // values 0 and 100 mark its ends and are skipped.
    connect(panel.progressBar, &QProgressBar::valueChanged, this, [&](int value) {
        if (value == 0 || value == 100)
            return;
        ++checks;
        QVERIFY(panel.isStacking());
        QVERIFY(allDisabled(runControls(panel)));
        panel.processFocusStacking();
        panel.manualButton->click();
        panel.clearImageWidget();
        QCOMPARE(panel.images().size(), 0); // the run stacks its own copy of the list
    });
    panel.manualButton->click();
    // Four frames give three values strictly between 0 and 100. The count also proves that the
    // handler ran at all.
    QCOMPARE(checks, 3);
    QCOMPARE(stacked.size(), 1);
    QVERIFY(!panel.isStacking());
    for (QPushButton *button : runControls(panel))
        QVERIFY(button->isEnabled());
}

void TestFocusStackPanel::stripSwitchesPanelMidRun()
{
    PicturesWidget strip;
    strip.initFocusStacking();
    // QPointer turns null when the panel is deleted, which is how this test follows its life.
    QPointer<FocusStackingWidget> running = strip.focusStackingPanel();
    listSeries(*running, 4);
    QSignalSpy results(&strip, &PicturesWidget::resultFocusStackedImage);
    // Makes the switch happen once; later progress of the old panel is ignored.
    bool switched = false;
    connect(running->progressBar, &QProgressBar::valueChanged, this, [&](int value) {
        if (switched || value == 0)
            return;
        switched = true;
        // Called from within the old panel's own signal, so the panel may be hidden here but not
        // yet deleted: its run is still on the stack.
        strip.removeFocusStacking();
        strip.initFocusStacking();
        QVERIFY(running);
        QVERIFY(running->isHidden());
    });
    running->manualButton->click();

    QVERIFY(switched);
    // The result of a run whose panel was removed must not reach the strip's listeners.
    QCOMPARE(results.size(), 0);
    QVERIFY(strip.focusStackingPanel() && strip.focusStackingPanel() != running);
    // The deletion comes later through the event loop, which this macro keeps turning while it
    // waits.
    QTRY_VERIFY(!running);

    // A panel that is not stacking goes at once.
    QPointer<FocusStackingWidget> idle = strip.focusStackingPanel();
    strip.removeFocusStacking();
    QVERIFY(!idle);
}

void TestFocusStackPanel::helpOpensTheTopic()
{
    RecordingHelp recorder;
    HelpLauncher::install(&recorder);
    FocusStackingWidget panel;
    for (QPushButton *button : panel.findChildren<QPushButton *>()) {
        if (button->toolTip() == QLatin1String("Help"))
            button->click();
    }
    // The recorder is a local object and a failed check returns early, so it is taken out before
    // the first check.
    HelpLauncher::install(nullptr);
    QCOMPARE(recorder.opened.size(), 1);
    QVERIFY(recorder.opened.first().isLocalFile());
    QCOMPARE(QFileInfo(recorder.opened.first().toLocalFile()).fileName(), QStringLiteral("FocusStacking.htm"));
}

// The widgets need the application object that this macro creates. The .moc file is included
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFocusStackPanel)
#include "tst_focusstackpanel.moc"
