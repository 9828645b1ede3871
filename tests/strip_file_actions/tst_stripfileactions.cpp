// The picture strip's file actions in the main window, driven as a user would: the
// right-click menu, Ctrl+C / Ctrl+X / Ctrl+V and Delete on a temporary work folder, the
// rename prompt, the comment pop-up, the workbook and the mail hand-off. Comments are
// read back with exiftool and workbooks with LibreOffice.
#include "App/VeridanCustom.h"
#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/ImageCommentsWidget.h"
#include "Gallery/MapiMail.h"
#include "Gallery/PicturesWidget.h"
#include "LibreOfficeRows.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PictureTextWriter.h"
#include "ModalDialogs.h"
#include "RecordingMailLauncher.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageWriter>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QtEndian>

#include <memory>

#include <unistd.h>

using namespace TestSupport;

namespace {

// Opens members of the window to the tests: the strip they drive and the timer they stop.
class StripWindow : public MainWindowCameraControls
{
public:
    PicturesWidget *strip() const { return pictureStrip; }
    void stopLoading() { loadTimer->stop(); }
};

// Notes the paths it is asked to open and reports success, so no outside program starts during a
// test.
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


using TestSupport::mainStore;

// A missing file gives the same empty result as an empty one, so tests that compare contents check
// existence separately where it matters.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failure in here marks the test as failed but returns only from this helper, not from its
// caller.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Red grows with x and green with y while blue stays at 90; at x = 48 of 96 red is 48 * 255 / 96 =
// 127. The result depends on the size alone, so pictures made with the same size are identical.
QImage gradient(int width = 96, int height = 64)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 90));
    return picture;
}

// An EXIF block (big-endian TIFF, IFD0 with Make and Artist) as an APP1 segment.
QByteArray exifSegment()
{
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // The last four bytes are the offset of IFD0, 8, directly behind this header.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    const QByteArray make("VeridanLab\0", 11);
    const QByteArray artist("Technician\0", 11);
    auto u16 = [&tiff](quint16 v) { char b[2]; qToBigEndian(v, b); tiff.append(b, 2); };
    auto u32 = [&tiff](quint32 v) { char b[4]; qToBigEndian(v, b); tiff.append(b, 4); };
    // Offset of the first value behind the directory: 8 header bytes, 2 for the entry count, two
    // entries of 12 and 4 for the next-directory link make 38. Make therefore starts at 38 and
    // Artist, after Make's 11 bytes, at 49.
    const quint32 data = 8 + 2 + 2 * 12 + 4;
    u16(2);
    // An entry is tag, type (2 is ASCII), count and offset, with the count including the closing
    // zero byte. Values longer than four bytes do not fit in the entry, so both are stored by
    // offset, and the tags stand in ascending order as TIFF requires.
    u16(0x010F), u16(2), u32(quint32(make.size())), u32(data);
    u16(0x013B), u16(2), u32(quint32(artist.size())), u32(data + quint32(make.size()));
    u32(0);
    tiff.append(make).append(artist);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The segment length includes its own two bytes but not the marker. Here the payload is 6 + 60
    // = 66 bytes, so the length is 68, written high byte first as 00 44.
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    return segment + payload;
}

// A JPEG with text keys, as the program writes them, and an EXIF block after JFIF's APP0.
void writeJpegWithExif(const QString &path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    writer.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    writer.setText(QStringLiteral("Device"), QStringLiteral("K70"));
    writer.setText(QStringLiteral("Magnification"), QStringLiteral("Predefined 100x"));
    writer.setText(QStringLiteral("Calibration"), QStringLiteral("0.01"));
    writer.setText(QStringLiteral("Unit"), QStringLiteral("mm"));
    QVERIFY(writer.write(gradient()));
    QByteArray bytes = buffer.data();
    // Two bytes of SOI and two of the APP0 marker come first, so the big-endian length of APP0 is
    // at bytes 4 and 5. This relies on the writer putting APP0 directly after SOI.
    const int app0Length = (uchar(bytes.at(4)) << 8) | uchar(bytes.at(5));
    // The length counts itself, so APP0 ends at 2 + 2 + length. With a length of 16 the EXIF
    // segment goes in at byte 20, in front of whatever followed APP0.
    bytes.insert(2 + 2 + app0Length, exifSegment());
    writeBytes(path, bytes);
}

// The PNG counterpart carries the same text keys except Magnification, and no EXIF block.
void writePng(const QString &path)
{
    QImageWriter writer(path, "png");
    writer.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    writer.setText(QStringLiteral("Device"), QStringLiteral("K70"));
    writer.setText(QStringLiteral("Calibration"), QStringLiteral("0.01"));
    writer.setText(QStringLiteral("Unit"), QStringLiteral("mm"));
    QVERIFY(writer.write(gradient()));
}

// An absent tool or one that overruns a minute gives an empty string. Callers take that as "cannot
// be checked here" and leave out the checks that depend on the tool.
QString toolOutput(const QString &program, const QStringList &arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Sub-folders are left out and the names come sorted, so results compare directly with a sorted
// list of expected names. A folder that does not exist gives an empty list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QStringList texts(const QListWidget &list)
{
    QStringList result;
    for (int row = 0; row < list.count(); ++row)
        result << list.item(row)->text();
    return result;
}

// A folder where nothing can be written, also for root (which ignores permission bits):
// then one below a regular file.
QString unwritableFolder(const QString &base)
{
    const QString folder = base + "/readonly";
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Whether the folder is locked is found out by trying to create a file, since root succeeds in
    // spite of the permission bits.
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly))
        return folder + "/";
    probe.remove();
    // No folder can be made and no file opened below a regular file, whoever the user is, so this
    // path fails for root as well.
    writeBytes(base + "/blocker", "x");
    return base + "/blocker/inside/";
}

} // namespace

// Each test starts from the same seven files in a fresh work folder and a newly built window
// listing them. The tests act through select(), key() and chooseFromMenu(), then check the disk,
// the strip's signals and the message boxes. After files change, list() brings the strip back in
// step, because select() and the menu helper find items by their shown names.
class StripFileActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyPasteNumbersTheCopies();
    void cutPasteMovesUnderACopyName();
    void copyPastesIntoAnotherFolder();
    void selectedSideFileIsTakenOnce();
    void cutIntoUnwritableFolderKeepsTheSources();
    void vanishedFileEmptiesTheList();
    void menuAndRenamePromptRendered();
    void rename_data();
    void rename();
    void deleteAsksEvenWhenSilenced();
    void deleteRemovesPictureButNotSideFile();
    void deleteImageFileWithoutAsking();
    void commentsEntry_data();
    void commentsEntry();
    void commentStoredKeepsEveryOtherByte_data();
    void commentStoredKeepsEveryOtherByte();
    void commentOnUnwritablePictureLeavesIt();
    void textWriterRefusesOtherContent();
    void saveACopy_data();
    void saveACopy();
    void sendImageToExcel();
    void sendEmailHandsTheSelection();

private:
    void makeWindow();
    void list(const QString &folderPath);
    void select(const QStringList &names);
    void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens the right-click menu on name and chooses caption (or only closes it when the
    // caption is empty); returns the menu's captions.
    QStringList chooseFromMenu(const QString &name, const QString &caption, QImage *picture = nullptr);
    // Has to be called before the menu entry is chosen: the prompt is modal, so the answer must
    // already be waiting when it opens.
    void answerRename(const QString &typed, QImage *picture = nullptr);
    ImageCommentsWidget *shownPopup() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<StripWindow> window;
    // Belongs to the window and is valid from makeWindow() until cleanup() destroys the window.
    PicturesWidget *strip = nullptr;
    // Both folder paths end in a slash, so tests append file names directly.
    QString folder;
    QString second;
};

void StripFileActionsTest::initTestCase()
{
    // Keeps QStandardPaths away from the real user's settings and data folders for the whole run.
    QStandardPaths::setTestModeEnabled(true);
}

void StripFileActionsTest::init()
{
    // The store outlives the single test, so values such as the silenced warning would otherwise
    // carry over. It is cleared before the window is built, as the window reads its settings at
    // that point.
    mainStore()->clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    folder = dir->path() + "/work/";
    second = dir->path() + "/second/";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(second));
    // a.jpg and a.txt share a base name, which makes the text file the picture's side file; b.jpg
    // and p.png have none.
    writeJpegWithExif(folder + "a.jpg");
    writeBytes(folder + "a.txt", "Magnification: 100x\n");
    writePng(folder + "p.png");
    writeJpegWithExif(folder + "b.jpg");
    writeBytes(folder + "clip.avi", "RIFF....AVI ");
    writeBytes(folder + "s.wav", "RIFF....WAVE");
    QVERIFY(gradient().save(folder + "t.tif", "TIFF"));
    makeWindow();
    list(folder);
}

void StripFileActionsTest::cleanup()
{
    // The launcher installed by the mail test is a local object of that test and is gone by now,
    // so the pointer to it must not remain installed.
    MapiMail::install(nullptr);
    window.reset();
    // Objects given to deleteLater() are destroyed here, since control does not return to an event
    // loop that would do it before the folder goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The locked folder gets its write permission back so that the temporary folder can be
    // removed. The folder object is missing if init() never got as far as making it.
    if (dir)
        QFile::setPermissions(dir->path() + "/readonly", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dir.reset();
}

void StripFileActionsTest::makeWindow()
{
    // The folder must be in the store before readSettings() runs below.
    mainStore()->setValue("VeridanMainWindow/folder", folder);
    window = std::make_unique<StripWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    // Stopped after the initialisation, so that from here on the strip is filled by the tests' own
    // list() calls.
    window->stopLoading();
    window->resize(1400, 900);
    window->show();
    // Mouse clicks are aimed at item rectangles, which are dependable once the window is on screen
    // and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    strip = window->strip();
    QVERIFY(strip);
}

// Lists folderPath and waits until the strip shows exactly its files.
void StripFileActionsTest::list(const QString &folderPath)
{
    strip->getThumbnails(folderPath);
    // The thumbnails need not all be there when getThumbnails() returns. The lambda is evaluated
    // again on every try, reading both strip and folder, until they agree or 20 seconds have
    // passed.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        QStringList shown = texts(*strip);
        shown.sort();
        return shown == filesIn(folderPath);
    }(), 20000);
}

void StripFileActionsTest::select(const QStringList &names)
{
    for (int index = 0; index < names.size(); ++index) {
        // An exact match keeps "x.jpg.png" or a copy from being taken for the name asked for, and
        // a count other than one stops the selection.
        const QList<QListWidgetItem *> found = strip->findItems(names.at(index), Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(names.at(index)));
        // The item is scrolled into view before its rectangle is read; a click at a position
        // outside the viewport would miss it.
        strip->scrollToItem(found.first());
        const QPoint centre = strip->visualItemRect(found.first()).center();
        // The plain first click replaces an earlier selection and the Ctrl clicks add to it, so
        // names are selected in the order given.
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, index == 0 ? Qt::NoModifier : Qt::ControlModifier, centre);
    }
    QCOMPARE(strip->selectedItems().size(), names.size());
}

void StripFileActionsTest::key(int keyCode, Qt::KeyboardModifiers modifiers)
{
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key(keyCode), modifiers);
}

// An unknown or ambiguous name returns an empty list without opening a menu. Otherwise the
// captions are collected by a timer that works while the menu is open, and are complete when the
// context menu event has been handled.
QStringList StripFileActionsTest::chooseFromMenu(const QString &name, const QString &caption, QImage *picture)
{
    const QList<QListWidgetItem *> found = strip->findItems(name, Qt::MatchExactly);
    if (found.size() != 1)
        return {};
    const QPoint centre = strip->visualItemRect(found.first()).center();
    // The test's synthetic right click brings the press and release to the strip but no context
    // menu event; that one is sent separately below.
    QTest::mousePress(strip->viewport(), Qt::RightButton, {}, centre);
    QTest::mouseRelease(strip->viewport(), Qt::RightButton, {}, centre);

    QStringList captions;
    QTimer poll;
    poll.setInterval(5);
    // The menu blocks the sendEvent() call below while it is open, so the choice has to come from
    // inside its event loop. The captured locals stay valid because this function has not returned
    // yet.
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        // Stopped at the first visible menu, or the timer would fire again and handle the same
        // menu twice.
        poll.stop();
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                captions << action->text();
        }
        // The picture is taken before anything is chosen, since choosing closes the menu.
        if (picture)
            *picture = menu->grab().toImage();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == caption)
                chosen = action;
        }
        // A caption the menu does not have closes it, which also ends the blocking call below.
        if (!chosen) {
            menu->close();
            return;
        }
        // Return triggers the active entry, so the choice runs through the menu's own key handling
        // instead of a direct trigger().
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, strip->viewport()->mapToGlobal(centre));
    // Returns once the menu has closed and the strip has handled the choice, including a modal
    // prompt opened by it.
    QApplication::sendEvent(strip->viewport(), &event);
    return captions;
}

// Types into the rename prompt once it shows and presses OK.
void StripFileActionsTest::answerRename(const QString &typed, QImage *picture)
{
    // The arguments are captured by value because the prompt shows after this function has
    // returned; the picture pointer must therefore stay valid until then.
    onModal<QDialog>([typed, picture](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>();
        // A dialog without a text field is not the rename prompt and is dismissed, so that the
        // test fails on its checks instead of hanging.
        if (!field)
            return dialog->reject();
        field->setText(typed);
        if (picture)
            *picture = dialog->grab().toImage();
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("OK"))
                return button->click();
        }
        // Reached if no button reads exactly "OK"; the dialog is then accepted directly.
        dialog->accept();
    });
}

// The pop-up is looked for among the top-level widgets, and a hidden one left from earlier does
// not count.
ImageCommentsWidget *StripFileActionsTest::shownPopup() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *popup = qobject_cast<ImageCommentsWidget *>(widget);
        if (popup && popup->isVisible())
            return popup;
    }
    return nullptr;
}

void StripFileActionsTest::copyPasteNumbersTheCopies()
{
    select({"a.jpg"});
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QFile::exists(folder + "a - Copy.jpg"));
    QVERIFY(QFile::exists(folder + "a - Copy.txt"));
    // Compared after the existence checks, since two unreadable files would compare equal as well.
    QCOMPARE(readAll(folder + "a - Copy.jpg"), readAll(folder + "a.jpg"));
    list(folder);
    // The copied list stays: a second paste, through the menu's Paste on empty space.
    chooseFromMenu("a.jpg", "Paste");
    // "a - Copy.jpg" is taken by the first paste, so the next free name is "a - Copy (2).jpg", and
    // the side file gets the same number.
    QVERIFY(QFile::exists(folder + "a - Copy (2).jpg"));
    QVERIFY(QFile::exists(folder + "a - Copy (2).txt"));
    QVERIFY(QFile::exists(folder + "a.jpg"));
    list(folder);
}

void StripFileActionsTest::cutPasteMovesUnderACopyName()
{
    select({"a.jpg"});
    chooseFromMenu("a.jpg", "Cut");
    key(Qt::Key_V, Qt::ControlModifier);
    // The source still occupies a.jpg when the target name is chosen, so even a move within one
    // folder ends under a copy name.
    QVERIFY(QFile::exists(folder + "a - Copy.jpg"));
    QVERIFY(QFile::exists(folder + "a - Copy.txt"));
    QVERIFY(!QFile::exists(folder + "a.jpg"));
    QVERIFY(!QFile::exists(folder + "a.txt"));
    list(folder);
    // A cut pastes once.
    key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!QFile::exists(folder + "a - Copy (2).jpg"));
}

void StripFileActionsTest::copyPastesIntoAnotherFolder()
{
    select({"a.jpg"});
    key(Qt::Key_C, Qt::ControlModifier);
    writeBytes(second + "other.png", "x");
    list(second);
    key(Qt::Key_V, Qt::ControlModifier);
    // The target folder has no a.jpg, so picture and side file keep their names, and the side file
    // comes along without having been selected.
    QCOMPARE(filesIn(second), (QStringList{"a.jpg", "a.txt", "other.png"}));
    QCOMPARE(readAll(second + "a.jpg"), readAll(folder + "a.jpg"));
}

void StripFileActionsTest::selectedSideFileIsTakenOnce()
{
    select({"a.jpg", "a.txt"});
    key(Qt::Key_C, Qt::ControlModifier);
    list(second);
    // Written after the listing, so the name clash exists on disk but not in the strip. The
    // expected "a - Copy.txt" shows that the disk decides, and a.jpg, which has no clash, keeps
    // its name.
    writeBytes(second + "a.txt", "already here");
    key(Qt::Key_V, Qt::ControlModifier);
    // Taken twice, the side file would also have given "a - Copy (2).txt".
    QCOMPARE(filesIn(second), (QStringList{"a - Copy.txt", "a.jpg", "a.txt"}));
}

void StripFileActionsTest::cutIntoUnwritableFolderKeepsTheSources()
{
    const QString locked = unwritableFolder(dir->path());
    select({"a.jpg"});
    key(Qt::Key_X, Qt::ControlModifier);
    // Called directly instead of through list(), as this only has to set the paste target.
    strip->getThumbnails(locked);
    key(Qt::Key_V, Qt::ControlModifier);
    // Also holds if the folder does not exist, as with the one below a regular file.
    QVERIFY(filesIn(locked).isEmpty());
    QVERIFY(QFile::exists(folder + "a.jpg"));
    QVERIFY(QFile::exists(folder + "a.txt"));
}

void StripFileActionsTest::vanishedFileEmptiesTheList()
{
    select({"a.jpg", "b.jpg"});
    key(Qt::Key_C, Qt::ControlModifier);
    // The file disappears between copy and paste. The paste still delivers a.jpg and its side
    // file, but the list is empty afterwards, which the second paste into the work folder shows by
    // producing nothing.
    QVERIFY(QFile::remove(folder + "b.jpg"));
    list(second);
    key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(filesIn(second), (QStringList{"a.jpg", "a.txt"}));
    list(folder);
    key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!QFile::exists(folder + "a - Copy.jpg"));
}

void StripFileActionsTest::menuAndRenamePromptRendered()
{
    QImage menuPicture;
    QImage promptPicture;
    select({"a.jpg"});
    // The answer is prepared first, because chooseFromMenu() does not return until the prompt has
    // been dealt with.
    answerRename("renamed", &promptPicture);
    const QStringList captions = chooseFromMenu("a.jpg", "Rename", &menuPicture);
    // Captions are compared in menu order, with separators left out.
    QCOMPARE(captions, (QStringList{"Copy", "Cut", "Paste", "Send as Email", "Send Image To Excel", "Comments",
                                    "Rename", "Delete"}));
    QVERIFY(QFile::exists(folder + "renamed.jpg"));
    QVERIFY(!menuPicture.isNull());
    QVERIFY(!promptPicture.isNull());

    // Leaves 10 pixels around and between the pictures: widths of 200 and 300 give a sheet of 530,
    // with the second picture at x = 220.
    QImage sheet(menuPicture.width() + promptPicture.width() + 30,
                 qMax(menuPicture.height(), promptPicture.height()) + 20, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(10, 10, menuPicture);
    painter.drawImage(menuPicture.width() + 20, 10, promptPicture);
    // Painting has to end before the image is saved.
    painter.end();
    QVERIFY(sheet.save(outputFolder() + "/strip_menu.png"));
}

void StripFileActionsTest::rename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("blocking"); // a file made first
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("signalled"); // "old|new", empty: no signal

    QTest::newRow("side file follows") << "a.jpg" << "b2" << "" << QStringList{"b2.jpg", "b2.txt"}
                                       << QStringList{"a.jpg", "a.txt"} << "a.jpg|b2.jpg";
    // b.jpg is one of the standard files, so this name is taken without a blocking file.
    QTest::newRow("picture exists") << "a.jpg" << "b.jpg" << "" << QStringList{"a.jpg", "a.txt", "b.jpg"}
                                    << QStringList{} << "";
    // The picture's own target c.jpg is free and only c.txt is taken. Neither file may move, or
    // picture and side file would part.
    QTest::newRow("side file target exists") << "a.jpg" << "c" << "c.txt" << QStringList{"a.jpg", "a.txt", "c.txt"}
                                             << QStringList{"c.jpg"} << "";
    QTest::newRow("parent folder") << "a.jpg" << "../x" << "" << QStringList{"a.jpg", "a.txt"} << QStringList{}
                                   << "";
    QTest::newRow("sub-folder") << "a.jpg" << "x/y" << "" << QStringList{"a.jpg", "a.txt"} << QStringList{} << "";
    QTest::newRow("backslash") << "a.jpg" << "x\\y" << "" << QStringList{"a.jpg", "a.txt"} << QStringList{} << "";
    // With the extension added, an empty name would become ".jpg" and ".." in the next row
    // "...jpg"; neither may appear.
    QTest::newRow("empty") << "a.jpg" << "" << "" << QStringList{"a.jpg", "a.txt"} << QStringList{".jpg"} << "";
    QTest::newRow("dots") << "a.jpg" << ".." << "" << QStringList{"a.jpg", "a.txt"} << QStringList{"...jpg"} << "";
    // The typed ending does not replace the real one: "clip.png" becomes "clip.png.avi", so the
    // file keeps its type.
    QTest::newRow("extension kept") << "clip.avi" << "clip.png" << "" << QStringList{"clip.png.avi"}
                                    << QStringList{"clip.avi", "clip.png"} << "clip.avi|clip.png.avi";
}

void StripFileActionsTest::rename()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, blocking);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QString, signalled);
    if (!blocking.isEmpty()) {
        writeBytes(folder + blocking, "in the way");
        list(folder);
    }
    // With x in place, "x/y" names a target that could really be created, so its absence comes
    // from the refusal and not from a missing folder.
    QDir().mkpath(folder + "x");
    QSignalSpy renamed(strip, &PicturesWidget::renameFile);
    // Has to exist before the prompt is answered, since the refusal brings up a message box within
    // that call.
    MessageBoxWatcher boxes;
    select({name});
    answerRename(typed);
    chooseFromMenu(name, "Rename");
    for (const QString &file : present)
        QVERIFY2(QFile::exists(folder + file), qPrintable(file));
    for (const QString &file : absent)
        QVERIFY2(!QFile::exists(folder + file), qPrintable(file));
    // This is where "../x" would have led from the work folder.
    QVERIFY(!QFile::exists(dir->path() + "/x.jpg"));
    QVERIFY(QDir(folder + "x").isEmpty());
    if (signalled.isEmpty()) {
        QCOMPARE(renamed.size(), 0);
        // Each refused name gives the same message, whatever the reason for the refusal.
        QTRY_COMPARE(boxes.seen, QStringList{"Rename File(s)|File with same name already exists! choose a different name."});
    } else {
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(renamed.at(0).at(0).toString() + "|" + renamed.at(0).at(1).toString(), signalled);
        // Gives a late message box the time to show up before its absence is checked.
        QTest::qWait(50);
        QVERIFY(boxes.seen.isEmpty());
    }
    list(folder);
}

void StripFileActionsTest::deleteAsksEvenWhenSilenced()
{
    // This setting must not silence the question, because the deletion is permanent.
    mainStore()->setValue("Hide Warning Message", true);
    QSignalSpy deleted(strip, &PicturesWidget::deleteFile);
    select({"a.jpg"});
    {
        // The watcher lives in its own block, so it is gone before the next one answers with OK.
        MessageBoxWatcher cancel(QMessageBox::Cancel);
        key(Qt::Key_Delete);
        QCOMPARE(cancel.seen, QStringList{"Delete File(s)| Are you sure to delete selected file(s) permanently ?"});
    }
    QVERIFY(QFile::exists(folder + "a.jpg"));
    QCOMPARE(deleted.size(), 0);
    {
        MessageBoxWatcher ok(QMessageBox::Ok);
        chooseFromMenu("a.jpg", "Delete");
        QCOMPARE(ok.seen.size(), 1);
    }
    QVERIFY(!QFile::exists(folder + "a.jpg"));
    QCOMPARE(deleted.size(), 1);
}

void StripFileActionsTest::deleteRemovesPictureButNotSideFile()
{
    // Both pictures are put on the stacking panel to show that deleting one takes out that one and
    // leaves the other.
    strip->initFocusStacking();
    strip->addFocusStackingImage(folder, "a.jpg");
    strip->addFocusStackingImage(folder, "b.jpg");
    QCOMPARE(strip->focusStackingPanel()->images().size(), 2);

    // A copy waits; after the deletion the menu's Paste does nothing, the key still pastes.
    select({"p.png"});
    // p.png is copied before a.jpg is selected and deleted, so the waiting copy has nothing to do
    // with the deleted file.
    key(Qt::Key_C, Qt::ControlModifier);
    QSignalSpy deleted(strip, &PicturesWidget::deleteFile);
    select({"a.jpg"});
    MessageBoxWatcher ok(QMessageBox::Ok);
    key(Qt::Key_Delete);
    QVERIFY(!QFile::exists(folder + "a.jpg"));
    // Unlike copy, cut and rename, a deletion leaves the side file where it is.
    QVERIFY(QFile::exists(folder + "a.txt"));
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.at(0).at(0).toString(), QString("a.jpg"));
    // The clicks fed the panel too; the deleted picture left it.
    QVERIFY(!strip->focusStackingPanel()->images().contains(folder + "a.jpg"));
    QVERIFY(strip->focusStackingPanel()->images().contains(folder + "b.jpg"));
    list(folder);

    const QStringList captions = chooseFromMenu("b.jpg", "Paste");
    // The entry is still in the menu, so the missing copy means that choosing it had no effect,
    // not that it was absent.
    QVERIFY(captions.contains("Paste"));
    QVERIFY(!QFile::exists(folder + "p - Copy.png"));
    key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QFile::exists(folder + "p - Copy.png"));
}

void StripFileActionsTest::deleteImageFileWithoutAsking()
{
    MessageBoxWatcher boxes;
    strip->deleteImageFile("b.jpg");
    QVERIFY(!QFile::exists(folder + "b.jpg"));
    // The path leads back to an a.jpg that does exist, so the file survives because a name with a
    // path in it is refused.
    strip->deleteImageFile("../work/a.jpg");
    QVERIFY(QFile::exists(folder + "a.jpg"));
    QTest::qWait(50);
    QVERIFY(boxes.seen.isEmpty());
    list(folder);
}

// A JPEG with a side file opens that file; without one, and for a PNG, the comment pop-up appears
// instead.
void StripFileActionsTest::commentsEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removeSideFile");
    QTest::addColumn<QString>("opened"); // empty: none
    QTest::addColumn<bool>("popup");
    QTest::newRow("side file") << "a.jpg" << false << "a.txt" << false;
    QTest::newRow("no side file") << "a.jpg" << true << "" << true;
    QTest::newRow("png") << "p.png" << false << "" << true;
}

void StripFileActionsTest::commentsEntry()
{
    QFETCH(QString, name);
    QFETCH(bool, removeSideFile);
    QFETCH(QString, opened);
    QFETCH(bool, popup);
    if (removeSideFile) {
        QVERIFY(QFile::remove(folder + "a.txt"));
        list(folder);
    }
    RecordingOpener opener;
    // The opener is a local object, so the strip is detached from it again at the end of the test.
    strip->setFileOpener(&opener);
    select({name});
    chooseFromMenu(name, "Comments");
    QCOMPARE(opener.opened, opened.isEmpty() ? QStringList() : QStringList{folder + opened});
    QCOMPARE(shownPopup() != nullptr, popup);
    if (ImageCommentsWidget *shown = shownPopup())
        shown->close();
    strip->setFileOpener(nullptr);
}

void StripFileActionsTest::commentStoredKeepsEveryOtherByte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comment");
    QTest::newRow("jpeg with exif") << "b.jpg" << "Scratch near the edge";
    QTest::newRow("png") << "p.png" << "Crack: 0.3 mm";
    // The bytes e2 89 88 are U+2248, a character outside Latin-1, which a PNG text stored as
    // Latin-1 would lose.
    QTest::newRow("png, not latin-1") << "p.png" << QString::fromUtf8("Riss \xe2\x89\x88 0,3 mm");
    // The name contains ".jpg" but ends in ".png", so a search for the ending anywhere in the name
    // would take the wrong way.
    QTest::newRow("png named jpg") << "x.jpg.png" << "Still a PNG";
}

void StripFileActionsTest::commentStoredKeepsEveryOtherByte()
{
    QFETCH(QString, name);
    QFETCH(QString, comment);
    if (name == "x.jpg.png") {
        QVERIFY(QFile::copy(folder + "p.png", folder + name));
        list(folder);
    }
    const QString path = folder + name;
    const QByteArray before = readAll(path);
    // Decided by the ending, so "x.jpg.png" goes through the PNG checks.
    const bool jpeg = name.endsWith(".jpg");
    PictureMetadataBlock::Entries oldEntries;
    QByteArray oldRest;
    // Splits the file into its comment entries and all remaining bytes, so that the remainder can
    // be compared byte for byte afterwards.
    if (jpeg)
        QVERIFY(PictureMetadataBlock::readJpegComments(before, oldEntries, &oldRest));

    select({name});
    chooseFromMenu(name, "Comments");
    ImageCommentsWidget *popup = shownPopup();
    QVERIFY(popup);
    popup->findChild<QTextEdit *>()->setPlainText(comment);
    QPushButton *ok = nullptr;
    for (QPushButton *button : popup->findChildren<QPushButton *>()) {
        if (button->text() == "OK")
            ok = button;
    }
    QVERIFY(ok);
    // A real click runs the pop-up's own handler, which stores the comment in the file.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QByteArray after = readAll(path);
    PictureMetadataBlock::Entries entries = PictureMetadataBlock::readEntries(QImage(), path);
    if (jpeg) {
        QByteArray rest;
        // For a JPEG the entries are read again from the file's bytes, so the comparison rests on
        // the same reader that produced the old ones.
        entries.clear();
        QVERIFY(PictureMetadataBlock::readJpegComments(after, entries, &rest));
        QCOMPARE(rest, oldRest); // EXIF, tables and every pixel byte as they were
        QCOMPARE(entries.value("Device"), oldEntries.value("Device"));
        QCOMPARE(entries.value("Magnification"), oldEntries.value("Magnification"));
        // A second, independent reader. Without exiftool the output is empty and these checks are
        // left out.
        const QString exif = toolOutput("exiftool", {"-a", "-s", "-Make", "-Artist", "-Comment", path});
        if (!exif.isEmpty()) {
            QVERIFY2(exif.contains(QRegularExpression("Make\\s+: VeridanLab")), qPrintable(exif));
            QVERIFY2(exif.contains(QRegularExpression("Artist\\s+: Technician")), qPrintable(exif));
            QVERIFY2(exif.contains("Comments: " + comment), qPrintable(exif));
        }
    } else {
        QVERIFY(after.startsWith("\x89PNG"));
        // QImage's comparison also looks at the format, so the reference is converted first and
        // the pixels decide.
        QCOMPARE(QImage(path), QImage(folder + "p.png").convertToFormat(QImage(path).format()));
        QCOMPARE(entries.value("Device"), QString("K70"));
        const QString exif = toolOutput("exiftool", {"-s", "-Comments", "-Device", path});
        if (!exif.isEmpty())
            QVERIFY2(exif.contains(QRegularExpression("Comments\\s+: " + QRegularExpression::escape(comment))),
                     qPrintable(exif));
    }
    QCOMPARE(entries.value("Comments"), comment);
    QCOMPARE(entries.value("SaveFlag"), QString("1"));
    // Qt's own image reader must find the comment too, not just the program's reader.
    QCOMPARE(QImage(path).text("Comments"), comment);
}

void StripFileActionsTest::commentOnUnwritablePictureLeavesIt()
{
    // A picture whose content is no JPEG or PNG (a BMP named .jpg) is not rewritten.
    QVERIFY(gradient().save(folder + "bmp.jpg", "BMP"));
    const QByteArray before = readAll(folder + "bmp.jpg");
    MessageBoxWatcher boxes;
    // Called directly, past the pop-up, so what is tested is the writing itself: the content
    // decides, not the .jpg ending.
    strip->changeImageTextInfo(folder + "bmp.jpg", "text");
    QCOMPARE(readAll(folder + "bmp.jpg"), before);
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY(boxes.seen.first().contains("bmp.jpg"));
}

void StripFileActionsTest::textWriterRefusesOtherContent()
{
    QByteArray garbage("not a picture at all");
    QVERIFY(!PictureTextWriter::setEntries(garbage, {{"Comments", "x"}}));
    QCOMPARE(garbage, QByteArray("not a picture at all"));

    // A JPEG comment beyond one marker's room is refused, the bytes unchanged.
    QByteArray jpeg = readAll(folder + "a.jpg");
    const QByteArray original = jpeg;
    // A JPEG segment's length is a 16-bit number that includes its own two bytes, leaving at most
    // 65533 for the content; 70000 characters cannot fit.
    QVERIFY(!PictureTextWriter::setEntries(jpeg, {{"Comments", QString(70000, 'x')}}));
    QCOMPARE(jpeg, original);
    // A repeated store replaces the entry instead of adding one.
    QVERIFY(PictureTextWriter::setEntries(jpeg, {{"Comments", "one"}}));
    QVERIFY(PictureTextWriter::setEntries(jpeg, {{"Comments", "two"}}));
    // Two entries with the same key would leave it to each reader which comment it shows.
    QCOMPARE(jpeg.count("Comments: "), 1);
    PictureMetadataBlock::Entries entries;
    QVERIFY(PictureMetadataBlock::readJpegComments(jpeg, entries, nullptr));
    QCOMPARE(entries.value("Comments"), QString("two"));
}

// The expected text is the request the strip emits with the file name for video and audio; an
// empty one means that no request goes out.
void StripFileActionsTest::saveACopy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("jpg") << "a.jpg" << "image";
    QTest::newRow("png") << "p.png" << "image";
    QTest::newRow("avi") << "clip.avi" << "video:clip.avi";
    QTest::newRow("wav") << "s.wav" << "audio:s.wav";
    QTest::newRow("txt") << "a.txt" << "";
    QTest::newRow("tif") << "t.tif" << "";
}

void StripFileActionsTest::saveACopy()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Only the strip's requests are looked at: the window's own saving is not started.
    disconnect(strip, &PicturesWidget::saveAsImageClicked, nullptr, nullptr);
    // A null receiver and method remove every connection of this signal, including the window's.
    disconnect(strip, &PicturesWidget::saveVideoAs, nullptr, nullptr);
    disconnect(strip, &PicturesWidget::saveAudioAs, nullptr, nullptr);
    QStringList emitted;
    connect(strip, &PicturesWidget::saveAsImageClicked, this, [&] { emitted << "image"; });
    connect(strip, &PicturesWidget::saveVideoAs, this, [&](const QString &file) { emitted << "video:" + file; });
    connect(strip, &PicturesWidget::saveAudioAs, this, [&](const QString &file) { emitted << "audio:" + file; });
    MessageBoxWatcher uncalibrated; // the TIFF carries no calibration: the window says so
    select({name});
    strip->savePictureCopy();
    // The whole list is compared, so a second or a wrong request fails the test as well.
    QCOMPARE(emitted, expected.isEmpty() ? QStringList() : QStringList{expected});
}

void StripFileActionsTest::sendImageToExcel()
{
    const QString workbookPath = second + "book.xlsx";
    {
        // The block ends with the workbook saved and closed, so the file is complete before its
        // bytes are read as the reference.
        ExcelWorkbook book(QString(), false);
        QVERIFY(book.setCell(1, 1, "Inspection"));
        QVERIFY(book.saveAs(workbookPath));
        book.close();
    }
    const QByteArray before = readAll(workbookPath);
    select({"a.jpg"});
    MessageBoxWatcher boxes;
    // The first round cancels the file dialog, and the workbook must stay as it was to the byte.
    onModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    chooseFromMenu("a.jpg", "Send Image To Excel");
    QCOMPARE(readAll(workbookPath), before);

    onModal<QFileDialog>([&](QFileDialog *dialog) {
        // The second round picks the existing workbook, so the picture has to be added to it
        // without losing its content.
        dialog->selectFile(workbookPath);
        acceptDialog(dialog);
    });
    chooseFromMenu("a.jpg", "Send Image To Excel");
    QVERIFY(readAll(workbookPath) != before);
    QTest::qWait(50);
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.seen.join('\n')));

    // LibreOffice's own reading: the first sheet kept, a picture on a second sheet.
    const QString flat = libreOfficeRows(workbookPath, "fods", dir->path() + "/office").join('\n');
    // Everything above has been checked by now; what is skipped is LibreOffice's reading alone.
    if (flat.isEmpty())
        QSKIP("LibreOffice is not installed");
    // Searches on from one character behind the first table and so finds the second; with a single
    // sheet the result is -1, which the next check reports.
    const int secondSheet = flat.indexOf("<table:table ", flat.indexOf("<table:table ") + 1);
    QVERIFY2(secondSheet > 0, "no second sheet");
    // Searching backwards from the second sheet finds the text only in front of it, that is, on
    // the first sheet.
    QVERIFY(flat.lastIndexOf("Inspection", secondSheet) > 0);
    QVERIFY2(flat.indexOf("<draw:frame", secondSheet) > secondSheet, "no picture on the new sheet");
    // The first frame in the whole document lies behind the start of the second sheet, so the
    // original sheet has received no picture.
    QVERIFY(flat.indexOf("<draw:frame") > secondSheet);
}

void StripFileActionsTest::sendEmailHandsTheSelection()
{
    TestSupport::RecordingMailLauncher launcher;
    MapiMail::install(&launcher);
    // Selected against the alphabet on purpose of the check below: the attachments are expected in
    // the order of selection, and the right click on a.jpg must keep both selected.
    select({"p.png", "a.jpg"});
    MessageBoxWatcher boxes;
    chooseFromMenu("a.jpg", "Send as Email");
    QCOMPARE(launcher.attachments, (QStringList{folder + "p.png", folder + "a.jpg"}));
    QTest::qWait(50);
    QVERIFY(boxes.seen.isEmpty());
}

QTEST_MAIN(StripFileActionsTest)
#include "tst_stripfileactions.moc"
