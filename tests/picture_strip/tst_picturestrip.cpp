// The picture strip: listing order, clicks and keys, clipboard copies, menus, the opener
// behind double clicks, and the bounded table scan of hasObjectsRow.
#include "App/VeridanCustom.h"
#include "Gallery/FileOpener.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "Gallery/VeridanPicturesLoader.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Answers true without starting a program and keeps the requested paths in order, so a test can
// compare exactly what would have been opened.
class RecordingOpener : public FileOpener
{
public:
    bool open(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

// Overrides the virtual deletion with a counter, so a test can see that the key reached it without
// having files or a selection.
class CountingStrip : public PicturesWidget
{
public:
    void deleteSelectedFiles() override { ++deletions; }
    int deletions = 0;
};

// The format follows the suffix of the path. QVERIFY2 expands to a plain return, so the helper
// must be void, and a failed save ends only the helper: the failure is recorded, but the calling
// test runs on.
void writePicture(const QString &path, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY2(image.save(path), qPrintable(path));
}

// The default content is one byte, so a file named like a video or a document holds nothing that
// could be recognised as such. The destructor of QFile closes the file and flushes the byte.
void writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A larger number means an older file: 300 puts the time five minutes back. The file has to be
// open for setFileTime, and ReadWrite keeps its content where WriteOnly alone would truncate it.
void setAge(const QString &path, int secondsAgo)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                             QFileDevice::FileModificationTime));
}

QStringList texts(const QListWidget &list)
{
    QStringList result;
    for (int row = 0; row < list.count(); ++row)
        result << list.item(row)->text();
    return result;
}

// Separators are left out, so expected lists name just the real entries, in menu order.
QStringList menuTexts(const QMenu &menu)
{
    QStringList result;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            result << action->text();
    }
    return result;
}

// Lists a folder that has files for the loader, and waits until the strip has built its
// list from that pass (it reports 100 only for a list built from thumbnails).
void list(PicturesWidget &strip, const QString &folder)
{
    // The spy is attached before the request, so a 100 sent early is not missed.
    QSignalSpy loading(&strip, &PicturesWidget::setLoading);
    strip.getThumbnails(folder);
    // QTRY_VERIFY runs the event loop while it polls, which lets queued results reach the strip.
    QTRY_VERIFY_WITH_TIMEOUT(loading.contains(QList<QVariant>{100}), 30000);
    // Every visible file must have a row, pictures or not; subfolders do not count.
    QCOMPARE(strip.count(), QDir(folder).entryList(QDir::Files).size());
}

// Item views take mouse events on their viewport, and visualItemRect answers in the same
// coordinates. The row must exist and the strip must be shown and laid out, which is why callers
// wait for exposure first.
void click(PicturesWidget &strip, int row)
{
    QListWidgetItem *item = strip.item(row);
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, strip.visualItemRect(item).center());
}

// Gives events that are already posted a chance to run, so a late delivery shows up inside the
// test that caused it.
void settle()
{
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

} // namespace

class TestPictureStrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listingOrder_data();
    void listingOrder();
    void upperCaseSuffixIsListedLastYetShown();
    void arrowKeys();
    void emptyFolderGivesNoFullProgress();
    void clipboardKeepsAspect_data();
    void clipboardKeepsAspect();
    void contextMenus();
    void doubleClickOpener_data();
    void doubleClickOpener();
    void shiftDeleteDeletes();
    void hasObjectsRowIsBounded();
    void focusStackingHosting();
    void destroyedWhileBusy();

private:
    // Replacing or destroying this object removes the folder on disk with all its files.
    std::unique_ptr<QTemporaryDir> dir;
    // Ends with a slash, so tests append a bare file name.
    QString folder;
};

// Runs before each test function and again before each data row, so all of them start with an
// empty folder.
void TestPictureStrip::init()
{
    dir = std::make_unique<QTemporaryDir>();
    folder = dir->path() + "/";
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // The setting lives in a store that outlasts a test. Without this, the "false" left by the
    // last row of listingOrder would turn the newest-first order expected by later tests into
    // a.jpg before b.png.
    store->remove("Icons Sorted");
}

// By age the order is b.png (100 s), a.jpg (200 s), a.txt (300 s). In the "false" row plain name
// order would put a.txt second; it is expected third, because files that are not pictures follow
// the pictures.
void TestPictureStrip::listingOrder_data()
{
    QTest::addColumn<QString>("iconsSorted");
    QTest::addColumn<QStringList>("expected");
    const QStringList newest = {"b.png", "a.jpg", "a.txt"};
    QTest::newRow("absent") << QString() << newest;
    QTest::newRow("true") << "true" << newest;
    QTest::newRow("false") << "false" << QStringList{"a.jpg", "b.png", "a.txt"};
}

void TestPictureStrip::listingOrder()
{
    QFETCH(QString, iconsSorted);
    QFETCH(QStringList, expected);
    // An empty column leaves the key absent, as init() made it. The value is written before the
    // strip exists, so the strip finds it whenever it reads it.
    if (!iconsSorted.isEmpty())
        VeridanCustom::setSettingValue(QString(), "Icons Sorted", iconsSorted);
    writePicture(folder + "a.jpg");
    writePicture(folder + "b.png");
    writeFile(folder + "a.txt");
    // Files written in quick succession have nearly equal times, so the ages are set explicitly
    // and far apart.
    setAge(folder + "a.txt", 300);
    setAge(folder + "a.jpg", 200);
    setAge(folder + "b.png", 100);
    PicturesWidget strip;
    list(strip, folder);
    QCOMPARE(texts(strip), expected);
    const int txtRow = expected.indexOf("a.txt");
    // A file without a thumbnail still gets a row, but no icon.
    QVERIFY(strip.item(txtRow)->icon().isNull());
}

// C.JPG is the newest of the three and would lead a pure newest-first list, yet it must come last
// while still having a thumbnail.
void TestPictureStrip::upperCaseSuffixIsListedLastYetShown()
{
    writePicture(folder + "C.JPG");
    writePicture(folder + "a.jpg");
    writePicture(folder + "b.png");
    setAge(folder + "C.JPG", 10);
    setAge(folder + "b.png", 20);
    setAge(folder + "a.jpg", 30);
    PicturesWidget strip;
    strip.resize(270, 400);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    list(strip, folder);
    QCOMPARE(texts(strip), (QStringList{"b.png", "a.jpg", "C.JPG"}));
    QVERIFY(!strip.item(2)->icon().isNull());

    QSignalSpy shown(&strip, &PicturesWidget::selectImage);
    strip.setCurrentRow(0);
    strip.loadNextImage();
    QCOMPARE(strip.currentRow(), 1);
    strip.loadNextImage();
    // Row 2 exists, but stepping forward stops at row 1; from row 2, stepping back still leads to
    // row 1.
    QCOMPARE(strip.currentRow(), 1);
    strip.setCurrentRow(2);
    strip.loadPreviousImage();
    QCOMPARE(strip.currentRow(), 1);

    // Drops whatever the stepping emitted, so the count below belongs to the click alone.
    shown.clear();
    click(strip, 2);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), folder + "C.JPG");
}

// Left and Right wrap around the ends of the list, while Up stops at the top.
void TestPictureStrip::arrowKeys()
{
    for (int i = 0; i < 3; ++i) {
        writePicture(folder + QStringLiteral("p%1.jpg").arg(i));
        // Ages of 10, 20 and 30 seconds put p0, p1 and p2 in rows 0, 1 and 2.
        setAge(folder + QStringLiteral("p%1.jpg").arg(i), 10 * (i + 1));
    }
    PicturesWidget strip;
    strip.resize(270, 400);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    list(strip, folder);
    QSignalSpy shown(&strip, &PicturesWidget::selectImage);

    click(strip, 2);
    QTest::keyClick(&strip, Qt::Key_Right);
    QCOMPARE(strip.currentRow(), 0);
    QCOMPARE(shown.last().at(0).toString(), folder + strip.item(0)->text());

    QTest::keyClick(&strip, Qt::Key_Left);
    QCOMPARE(strip.currentRow(), 2);

    click(strip, 0);
    // Counted after the click, so a selectImage sent for Up would raise the number even though the
    // row stays the same.
    const int before = shown.size();
    QTest::keyClick(&strip, Qt::Key_Up);
    QCOMPARE(strip.currentRow(), 0);
    QCOMPARE(shown.size(), before);
}

void TestPictureStrip::emptyFolderGivesNoFullProgress()
{
    PicturesWidget strip;
    QSignalSpy loading(&strip, &PicturesWidget::setLoading);
    QSignalSpy done(strip.thumbnailLoader(), &VeridanPicturesLoader::done);
    strip.getThumbnails(folder);
    // done() may already have arrived during getThumbnails; waiting for another one would then run
    // into the timeout.
    QVERIFY(!done.isEmpty() || done.wait(30000));
    // Queued behind the loader's done(): once this runs, the strip has built its list.
    bool flushed = false;
    QMetaObject::invokeMethod(&strip, [&flushed] { flushed = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(flushed);
    QCOMPARE(strip.count(), 0);
    QVERIFY(!loading.contains(QList<QVariant>{100}));
}

// 4000 x 3000 is reduced to a width of 1920, and the height follows as 3000 * 1920 / 4000 = 1440.
// A picture exactly 1920 wide is copied unchanged.
void TestPictureStrip::clipboardKeepsAspect_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("copied");
    QTest::newRow("wide") << QSize(4000, 3000) << QSize(1920, 1440);
    QTest::newRow("1920 wide") << QSize(1920, 1080) << QSize(1920, 1080);
}

void TestPictureStrip::clipboardKeepsAspect()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, copied);
    writePicture(folder + "p.png", picture);
    PicturesWidget strip;
    strip.resize(270, 400);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    list(strip, folder);
    // A plain click is enough to put the picture on the clipboard; no copy command is involved.
    click(strip, 0);
    QCOMPARE(QApplication::clipboard()->image().size(), copied);
}

void TestPictureStrip::contextMenus()
{
    writePicture(folder + "a.jpg");
    // Qt writes TIFF through an image format plugin, so this step fails where that plugin is not
    // installed.
    writePicture(folder + "t.tif");
    writeFile(folder + "clip.avi");
    PicturesWidget strip;
    list(strip, folder);
    // value(0) gives a null pointer when no row has that name.
    const auto row = [&strip](const QString &name) {
        return strip.findItems(name, Qt::MatchExactly).value(0);
    };

    // With several files selected, the video among them, just the two entries that suit a group
    // remain.
    strip.selectAll();
    auto menu = strip.createContextMenu(row("a.jpg"));
    QCOMPARE(menuTexts(*menu), (QStringList{"Send as Email", "Delete"}));

    // setSelected adds to the selection, so the earlier one has to go for the menu to see a single
    // file.
    strip.clearSelection();
    row("clip.avi")->setSelected(true);
    menu = strip.createContextMenu(row("clip.avi"));
    QVERIFY(menuTexts(*menu).contains("Rename"));
    QVERIFY(!menuTexts(*menu).contains("Comments"));

    strip.clearSelection();
    row("t.tif")->setSelected(true);
    menu = strip.createContextMenu(row("t.tif"));
    QCOMPARE(menuTexts(*menu), (QStringList{"Copy", "Cut", "Paste", "Send as Email",
                                            "Send Image To Excel", "Comments", "Rename",
                                            "Delete"}));

    menu = strip.createContextMenu(nullptr);
    QVERIFY(menu->isEmpty()); // nothing waits to be pasted
}

// The kind column tells the test how to create the file. The two links have harmless names, so
// they can be refused only by looking at what they point to.
void TestPictureStrip::doubleClickOpener_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opened");
    QTest::newRow("pdf") << "notes.pdf" << "plain" << true;
    QTest::newRow("desktop entry") << "x.desktop" << "plain" << false;
    QTest::newRow("executable script") << "run.doc" << "executable" << false;
    QTest::newRow("link to a desktop entry") << "link.pdf" << "link to desktop" << false;
    QTest::newRow("link to a script") << "other.xls" << "link to executable" << false;
}

void TestPictureStrip::doubleClickOpener()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, opened);
    const QString path = folder + name;
    writeFile(folder + "keep.pdf"); // gives the loader a file to report
    if (kind == "plain") {
        writeFile(path);
    } else if (kind == "executable") {
        writeFile(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        // The target lies in the listed folder too and gets a row of its own, which the count in
        // list() includes.
        const QString target = dir->path() + (kind == "link to desktop" ? "/t.desktop" : "/t.sh");
        writeFile(target, "#!/bin/sh\n");
        if (kind == "link to executable")
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFile::link(target, path));
    }
    PicturesWidget strip;
    RecordingOpener opener;
    strip.setFileOpener(&opener);
    connect(&strip, &QListWidget::itemDoubleClicked, &strip, &PicturesWidget::openVideoFilesOrExcel);
    strip.resize(270, 400);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    list(strip, folder);
    QListWidgetItem *item = strip.findItems(name, Qt::MatchExactly).value(0);
    QVERIFY(item);
    // A real double click: the first press makes the item current.
    const QPoint centre = strip.visualItemRect(item).center();
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(strip.viewport(), Qt::LeftButton, {}, centre);
    // The list must match exactly: one double click opens the path once, and the single click
    // before it opens nothing.
    QCOMPARE(opener.opened, opened ? QStringList{path} : QStringList{});
}

// QTest hands the key straight to the widget, so the strip needs neither a window nor rows.
void TestPictureStrip::shiftDeleteDeletes()
{
    CountingStrip strip;
    QTest::keyClick(&strip, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(strip.deletions, 1);
}

void TestPictureStrip::hasObjectsRowIsBounded()
{
    // Stores the table as text entries inside the image file. A failed write ends just this
    // lambda, not the test.
    const auto write = [this](const QString &name, const QString &rowCount, const QString &cell11) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        QImageWriter writer(folder + name);
        writer.setText("SaveFlag", "1");
        writer.setText("rowCount", rowCount);
        writer.setText("01", "Line");
        writer.setText("11", cell11);
        QVERIFY(writer.write(image));
    };
    // No cell says "Objects", so nothing ends the search early: a scan that trusted this row count
    // would try almost a billion rows before answering false.
    write("huge.png", "999999999", "Length");
    write("objects.png", "2", "Objects");
    // The same huge count must not hide a match that sits in the first cells.
    write("objects.jpg", "999999999", "Objects");
    write("noflag.png", "2", "Objects");
    {
        // Loads the finished picture and saves it again with an empty flag. The "Objects" cell is
        // left alone, so the flag is what makes the answer false.
        QImage image(folder + "noflag.png");
        image.setText("SaveFlag", QString());
        QVERIFY(image.save(folder + "noflag.png"));
    }
    PicturesWidget strip;
    QVERIFY(!strip.hasObjectsRow(folder + "huge.png"));
    QVERIFY(strip.hasObjectsRow(folder + "objects.png"));
    QVERIFY(strip.hasObjectsRow(folder + "objects.jpg"));
    QVERIFY(!strip.hasObjectsRow(folder + "noflag.png"));
    QVERIFY(!strip.hasObjectsRow(folder + "missing.png"));
}

void TestPictureStrip::focusStackingHosting()
{
    writePicture(folder + "a.jpg");
    PicturesWidget strip;
    strip.resize(270, 400);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    list(strip, folder);
    QVERIFY(!strip.isFocusStackingActive());
    strip.initFocusStacking();
    QVERIFY(strip.isFocusStackingActive());
    // While stacking is active, a click hands the picture to the panel.
    click(strip, 0);
    QCOMPARE(strip.focusStackingPanel()->images(), QStringList{folder + "a.jpg"});

    // Attached after the click, so only what the panel emits is counted.
    QSignalSpy result(&strip, &PicturesWidget::resultFocusStackedImage);
    QSignalSpy shown(&strip, &PicturesWidget::selectImage);
    QImage stacked(4, 4, QImage::Format_RGB32);
    // The panel's signals are emitted by hand; the strip has to pass each one on exactly once.
    emit strip.focusStackingPanel()->focusStackedImage(stacked);
    emit strip.focusStackingPanel()->showFocusImage(folder + "a.jpg");
    QCOMPARE(result.size(), 1);
    QCOMPARE(shown.size(), 1);

    strip.removeFocusStacking();
    QVERIFY(!strip.isFocusStackingActive());
    QVERIFY(!strip.focusStackingPanel());
}

// Passes by getting to its end: destroying the strip during loading must neither crash nor hang.
void TestPictureStrip::destroyedWhileBusy()
{
    QVERIFY(QDir(folder).mkpath("A") && QDir(folder).mkpath("B"));
    for (int i = 0; i < 10; ++i) {
        writePicture(folder + QStringLiteral("A/a%1.png").arg(i), QSize(800, 600));
        writePicture(folder + QStringLiteral("B/b%1.jpg").arg(i), QSize(800, 600));
    }
    auto strip = std::make_unique<PicturesWidget>();
    // The requests alternate between the folders without returning to the event loop, so new ones
    // pile up on unfinished ones. The last, i = 999, asks for B.
    for (int i = 0; i < 1000; ++i)
        strip->getThumbnails(folder + (i % 2 ? "B/" : "A/"));
    QSignalSpy progress(strip.get(), &PicturesWidget::setLoading);
    // Returns at the first progress report, when loading has begun but need not be over.
    QVERIFY(progress.wait(30000));
    strip.reset();
    // Anything still queued for the destroyed strip would be delivered here.
    settle();
}

QTEST_MAIN(TestPictureStrip)
#include "tst_picturestrip.moc"
