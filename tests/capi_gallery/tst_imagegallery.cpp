// The examination gallery: loading and order, the finger and examination choices, and the
// file operations of its context menu, with the locks of a signed examination.
#include "GalleryFixture.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

using namespace GalleryFixture;
using TestSupport::MessageBoxWatcher;

namespace {

// The line break and the space after it belong to the text, which is compared as a whole.
const QString signedMessage = QStringLiteral("Current examination is signed,\n therefore it cannot be changed");

// Answers the next text prompt with text (OK) or cancels it.
void answerPrompt(const QString &text, bool accept = true)
{
    // Has to be called before the action that opens the prompt, since that action blocks until the
    // prompt is closed. The handler runs after this function has returned, hence the captures by
    // value.
    TestSupport::onModal<QDialog>([text, accept](QDialog *dialog) {
        if (auto *field = dialog->findChild<QLineEdit *>())
            field->setText(text);
        accept ? dialog->accept() : dialog->reject();
    });
}

} // namespace

// Each test works on its own temporary folder and a new gallery, which it drives through public
// calls, child widgets found by object name and simulated clicks. Results are read from signals,
// message boxes and the files on disk.
class ImageGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sortOrder_data();
    void sortOrder();
    void latestLoadingWins();
    void choosingAndLeaving();
    void fingersAndExaminations();
    void rename_data();
    void rename();
    void renameRefusesPaths_data();
    void renameRefusesPaths();
    void deleteAsks_data();
    void deleteAsks();
    void signedExaminationIsLocked();
    void saveCopyReplaces();
    void saveCopyFailure_data();
    void saveCopyFailure();
    void menuEntries();
    void userClicksThroughGallery();
    void renderGallery();

private:
    QString folder() const { return work->path() + QStringLiteral("/pictures/"); }
    // Waits until the loading is shown. The examination text is what tells one loading from
    // another, so a second load in the same test needs a different text.
    void load(const QString &pictureFolder, int expected, const QString &examination = QStringLiteral("05-03-2024      14.07"));

    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<ImageGallery> gallery;
};

void ImageGalleryTest::init()
{
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    // Five files: four readable pictures and broken.png. This is the 5 that the tests pass to
    // load().
    QVERIFY(makeTableFolder(folder()));
    // An invalid value removes the key, so each test starts with the default order, whatever a row
    // of sortOrder() stored before.
    setIconsSorted(QVariant());
    gallery = std::make_unique<ImageGallery>();
    // The pointer tests click at item rectangles, which depend on this size.
    gallery->resize(1200, 900);
}

void ImageGalleryTest::cleanup()
{
    // The gallery goes before the folder it has loaded from.
    gallery.reset();
    work.reset();
}

void ImageGalleryTest::load(const QString &pictureFolder, int expected, const QString &examination)
{
    gallery->loadImages(pictureFolder, examination);
    // Waits for the label and not for the count: when a folder is loaded again the count is
    // already right, and the wait would end on the old list. The count below is checked once
    // without waiting, so the list has to be complete by the time the label changes.
    QTRY_COMPARE(gallery->findChild<QLabel *>(QStringLiteral("examination"))->text(),
                 QStringLiteral("Examination Details: ") + examination);
    QCOMPARE(pictureList(*gallery)->count(), expected);
}

void ImageGalleryTest::sortOrder_data()
{
    QTest::addColumn<QVariant>("iconsSorted");
    QTest::addColumn<QStringList>("order");
    // Numbers are ordered by value, so 2 comes before 10, and case is ignored: by character code
    // the capital X would come before the small b.
    const QStringList ascending{"1.jpg", "2.jpg", "10.jpg", "broken.png", "X.JPG"};
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // A missing setting has to act like true, so this row and the next expect the same order.
    QTest::newRow("absent: latest first") << QVariant() << descending;
    QTest::newRow("true: latest first") << QVariant(true) << descending;
    QTest::newRow("false: in name order") << QVariant(false) << ascending;
}

void ImageGalleryTest::sortOrder()
{
    QFETCH(QVariant, iconsSorted);
    QFETCH(QStringList, order);
    // Stored before loading, so that the loading finds the value of this row.
    setIconsSorted(iconsSorted);
    load(folder(), 5);
    QCOMPARE(shownNames(*gallery), order);
    QCOMPARE(gallery->findChild<QLabel *>(QStringLiteral("examination"))->text(),
             QStringLiteral("Examination Details: 05-03-2024      14.07"));
    QListWidget *list = pictureList(*gallery);
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        // Compares two truth values: the icon is missing for broken.png and present for the other
        // four. An unreadable picture is still listed.
        QCOMPARE(item->icon().isNull(), item->text() == QLatin1String("broken.png"));
        QCOMPARE(item->textAlignment(), int(Qt::AlignJustify));
        QVERIFY(!(item->flags() & Qt::ItemIsEditable));
    }
    // QIcon does not enlarge a pixmap on request, so a 64 x 48 picture yields the full size just
    // when the gallery stretched it beforehand. Item 0 is X.JPG or 1.jpg depending on the row,
    // never broken.png, so there is an icon to ask for.
    const QPixmap icon = list->item(0)->icon().pixmap(ImageGallery::iconWidth, ImageGallery::iconHeight);
    QCOMPARE(icon.size(), QSize(ImageGallery::iconWidth, ImageGallery::iconHeight)); // stretched, not fitted
}

void ImageGalleryTest::latestLoadingWins()
{
    // Three pictures of 12 million pixels each keep the first loading busy while the second one
    // starts.
    const QString slow = work->path() + QStringLiteral("/slow/");
    QDir().mkpath(slow);
    for (int i = 0; i < 3; ++i)
        QVERIFY(writePicture(slow + QStringLiteral("large%1.png").arg(i), QSize(4000, 3000), Qt::gray));
    // No events are handled between the two calls, so the first loading is overtaken before the
    // list can show its results.
    gallery->loadImages(slow, QStringLiteral("first"));
    gallery->loadImages(folder(), QStringLiteral("second"));
    QTRY_COMPARE(pictureList(*gallery)->count(), 5);
    // Whatever the first loading still delivers is dropped.
    QThreadPool::globalInstance()->waitForDone();
    // With the worker threads done, what they queued for this thread is delivered now. Checking
    // without this step could miss a late result.
    QCoreApplication::processEvents();
    // Late results of the first loading would make it up to 5 + 3 = 8 items.
    QCOMPARE(pictureList(*gallery)->count(), 5);
    QVERIFY(!shownNames(*gallery).contains(QStringLiteral("large0.png")));
    QCOMPARE(gallery->findChild<QLabel *>(QStringLiteral("examination"))->text(),
             QStringLiteral("Examination Details: second"));
}

void ImageGalleryTest::choosingAndLeaving()
{
    load(folder(), 5);
    // The spies are created after loading, so they hold nothing but what the steps below cause.
    QSignalSpy shown(gallery.get(), &ImageGallery::showGallery);
    QSignalSpy selected(gallery.get(), &ImageGallery::selectImage);

    // Leaving before any click announces no picture.
    gallery->findChild<QToolButton *>(QStringLiteral("close_button"))->click();
    QCOMPARE(shown.count(), 1);
    // takeFirst() also removes the entry, so later counts start from 0 again.
    QCOMPARE(shown.takeFirst().at(0).toBool(), false);
    QCOMPARE(selected.count(), 0);
    // Announces the chosen picture once more. With none chosen it has to stay silent.
    gallery->updateCurrentImage();
    QCOMPARE(selected.count(), 0);

    QListWidget *list = pictureList(*gallery);
    // Sent to the viewport, because item rectangles are given in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(*gallery, QStringLiteral("2.jpg")));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.takeFirst().at(0).toString(), folder() + QStringLiteral("2.jpg"));
    gallery->updateCurrentImage();
    QCOMPARE(selected.takeFirst().at(0).toString(), folder() + QStringLiteral("2.jpg"));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(*gallery, QStringLiteral("10.jpg")));
    // A double click leaves the gallery as the close button does: showGallery comes once, with
    // false. How often selectImage comes on the way is left open, so just its last value is
    // checked.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOf(*gallery, QStringLiteral("10.jpg")));
    QVERIFY(!selected.isEmpty());
    QCOMPARE(selected.last().at(0).toString(), folder() + QStringLiteral("10.jpg"));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.takeFirst().at(0).toBool(), false);

    // A new loading forgets the chosen picture.
    load(folder(), 5, QStringLiteral("06-03-2024      10.00"));
    // Drops whatever the reloading itself may have announced, so the check below is about the
    // close button alone.
    selected.clear();
    gallery->findChild<QToolButton *>(QStringLiteral("close_button"))->click();
    QCOMPARE(selected.count(), 0);
}

void ImageGalleryTest::fingersAndExaminations()
{
    QSignalSpy fingers(gallery.get(), &ImageGallery::clickFinger);
    // The finger buttons carry the finger's name as object name.
    auto *l3 = gallery->findChild<QToolButton *>(QStringLiteral("L3"));
    auto *r5 = gallery->findChild<QToolButton *>(QStringLiteral("R5"));
    QVERIFY(r5->isChecked());
    // The button's text starts with a line break, but the signal below gives the bare name.
    QCOMPARE(l3->text(), QStringLiteral("\nL3"));
    QTest::mouseClick(l3, Qt::LeftButton);
    QCOMPARE(fingers.count(), 1);
    QCOMPARE(fingers.takeFirst().at(0).toString(), QStringLiteral("L3"));
    // The finger buttons exclude each other: checking L3 unchecks R5.
    QVERIFY(l3->isChecked() && !r5->isChecked());

    // Checking a finger from code moves the mark without emitting clickFinger; the count of 0
    // below covers this call and the next.
    gallery->checkFinger(QStringLiteral("R2"));
    QVERIFY(gallery->findChild<QToolButton *>(QStringLiteral("R2"))->isChecked());
    // R1 is not taken up: the mark stays on R2.
    gallery->checkFinger(QStringLiteral("R1"));
    QVERIFY(gallery->findChild<QToolButton *>(QStringLiteral("R2"))->isChecked());
    QCOMPARE(fingers.count(), 0);

    gallery->updateFingerFlag(QStringLiteral("R3"), true);
    const QString flagged = gallery->findChild<QToolButton *>(QStringLiteral("R3"))->styleSheet();
    // The flag swaps the image of the unchecked state. The checked state keeps its own image, as
    // the next check shows.
    QVERIFY(flagged.startsWith(QLatin1String("QToolButton:!checked{ image: url(:/Tessal/images/capillaroscopy/finger_flagged.png)")));
    QVERIFY(flagged.contains(QLatin1String("finger_selected.png")));
    gallery->updateFingerFlag(QStringLiteral("R3"), false);
    QVERIFY(gallery->findChild<QToolButton *>(QStringLiteral("R3"))->styleSheet().contains(QLatin1String("finger_unselected.png")));

    auto *box = gallery->findChild<QComboBox *>(QStringLiteral("examinationBox"));
    // Created before the box is filled, so a signal caused by any of the calls from code would be
    // counted.
    QSignalSpy changed(gallery.get(), &ImageGallery::changeExamination);
    gallery->addExaminations({QStringLiteral("06-03-2024      10.00"), QStringLiteral("05-03-2024      14.07")});
    gallery->setCurrentExamination(QStringLiteral("05-03-2024      14.07"));
    QCOMPARE(box->currentIndex(), 1);
    // An examination that is not in the box leaves the current one, index 1, as it is.
    gallery->setCurrentExamination(QStringLiteral("07-03-2024      10.00"));
    // The trailing space makes this a different text. Removal needs an exact match, so both
    // entries stay.
    gallery->removeExamination(QStringLiteral("05-03-2024      14.07 "));
    gallery->removeExamination(QStringLiteral("unknown"));
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(changed.count(), 0); // only the user's choice is announced
    gallery->removeExamination(QStringLiteral("06-03-2024      10.00"));
    QCOMPARE(box->count(), 1);
    // One entry is left and none is current. Adding two gives 2 and not 3, so addExaminations()
    // replaces the old entries instead of appending.
    box->setCurrentIndex(-1);
    gallery->addExaminations({QStringLiteral("A"), QStringLiteral("B")});
    QCOMPARE(box->count(), 2);
    gallery->clearExaminations();
    QCOMPARE(box->count(), 0);
}

void ImageGalleryTest::rename_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("newName"); // empty: nothing emitted
    // The typed name has no suffix, so .jpg is appended.
    QTest::newRow("suffix added") << QStringLiteral("nail") << QStringLiteral("nail.jpg");
    // A different suffix does not count as one: .jpg is appended after it, and nail.png becomes
    // nail.png.jpg.
    QTest::newRow("first missing suffix") << QStringLiteral("nail.png") << QStringLiteral("nail.png.jpg");
    // Confirming the old name is no renaming, so no signal may come.
    QTest::newRow("unchanged") << QStringLiteral("sample.jpg") << QString();
}

void ImageGalleryTest::rename()
{
    QFETCH(QString, answer);
    QFETCH(QString, newName);
    // A sixth picture beside the five of the table, hence the 6 below.
    QVERIFY(writePicture(folder() + QStringLiteral("sample.jpg"), QSize(32, 24), Qt::cyan, "JPG"));
    load(folder(), 6);
    select(*gallery, {QStringLiteral("sample.jpg")});
    QSignalSpy renamed(gallery.get(), &ImageGallery::renameFile);
    // Prepared first, because renamePicture() does not return until the prompt has been answered.
    answerPrompt(answer);
    gallery->renamePicture();
    if (newName.isEmpty()) {
        QCOMPARE(renamed.count(), 0);
        return;
    }
    QCOMPARE(renamed.count(), 1);
    // Old and new name, both without the folder.
    QCOMPARE(renamed.at(0), (QVariantList{QStringLiteral("sample.jpg"), newName}));
    // The item already shows the new name without another loading.
    QCOMPARE(pictureList(*gallery)->currentItem()->text(), newName);
}

void ImageGalleryTest::renameRefusesPaths_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("up the tree") << QStringLiteral("../x");
    QTest::newRow("into a folder") << QStringLiteral("a/b");
    // The back slash is refused as well, even though the file systems of Unix allow it in a name.
    QTest::newRow("back slash") << QStringLiteral("a\\b");
}

void ImageGalleryTest::renameRefusesPaths()
{
    QFETCH(QString, answer);
    load(folder(), 5);
    select(*gallery, {QStringLiteral("2.jpg")});
    QSignalSpy renamed(gallery.get(), &ImageGallery::renameFile);
    MessageBoxWatcher boxes;
    answerPrompt(answer);
    gallery->renamePicture();
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(boxes.texts.size(), 1);
    // The message has to quote what the user typed.
    QVERIFY(boxes.texts.first().contains(answer));
    QCOMPARE(pictureList(*gallery)->currentItem()->text(), QStringLiteral("2.jpg"));
    QVERIFY(QFile::exists(folder() + QStringLiteral("2.jpg")));

    // The text is typed before the prompt is cancelled, so this also shows that it is dropped.
    answerPrompt(QStringLiteral("ignored"), false); // a cancelled prompt changes nothing
    gallery->renamePicture();
    QCOMPARE(renamed.count(), 0);
}

void ImageGalleryTest::deleteAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

void ImageGalleryTest::deleteAsks()
{
    QFETCH(bool, yes);
    {
        // A user who silenced warnings is still asked before pictures go.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Hide Warning Message"), true);
    }
    load(folder(), 5);
    // Neither in the order of the list nor next to each other, and X.JPG has its suffix in
    // capitals.
    const QStringList names{QStringLiteral("1.jpg"), QStringLiteral("X.JPG"), QStringLiteral("10.jpg")};
    select(*gallery, names);
    QSignalSpy deleted(gallery.get(), &ImageGallery::deleteFile);
    // The watcher answers the question with this button.
    MessageBoxWatcher boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    gallery->findChild<QToolButton *>(QStringLiteral("delete_button"))->click();
    // One question for all three pictures, not one for each.
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(deleted.count(), yes ? 3 : 0);
    // The order of the signals is left open; each carries a bare file name.
    for (int i = 0; i < deleted.count(); ++i)
        QVERIFY(names.contains(deleted.at(i).at(0).toString()));
    // The gallery itself removes the files, so they are gone as soon as the click returns. After a
    // No all three are still there.
    for (const QString &name : names)
        QCOMPARE(QFile::exists(folder() + name), !yes);
    QVERIFY(QFile::exists(folder() + QStringLiteral("2.jpg")));
    QCOMPARE(pictureList(*gallery)->count(), 5); // the controller's refresh reloads the list
}

void ImageGalleryTest::signedExaminationIsLocked()
{
    load(folder(), 5);
    gallery->setSigned(true);
    select(*gallery, {QStringLiteral("2.jpg")});
    QSignalSpy deleted(gallery.get(), &ImageGallery::deleteFile);
    QSignalSpy renamed(gallery.get(), &ImageGallery::renameFile);
    QSignalSpy comments(gallery.get(), &ImageGallery::openTextFile);
    // Yes would confirm a deletion, so a question that got past the lock would show up as a
    // missing file.
    MessageBoxWatcher boxes(QMessageBox::Yes);

    gallery->deleteItems();
    gallery->renamePicture(); // no prompt shows: the refusal comes first
    ContextMenu menu;
    menu.openAt(*gallery, centreOf(*gallery, QStringLiteral("2.jpg")),
                [](QMenu *shown) { ContextMenu::pick(shown, QStringLiteral("Comments")); });
    QVERIFY(menu.shown);
    // One refusal each for deleting, renaming and the comments, and no other box in between.
    QCOMPARE(boxes.texts, (QStringList{signedMessage, signedMessage, signedMessage}));
    // Counts cannot be negative, so a sum of 0 means that none of the three signals came.
    QCOMPARE(deleted.count() + renamed.count() + comments.count(), 0);
    QVERIFY(QFile::exists(folder() + QStringLiteral("2.jpg")));

    gallery->setSigned(false);
    // A new object, because openAt() adds to entries and does not reset shown.
    menu = ContextMenu();
    menu.openAt(*gallery, centreOf(*gallery, QStringLiteral("2.jpg")),
                [](QMenu *shown) { ContextMenu::pick(shown, QStringLiteral("Comments")); });
    QCOMPARE(comments.count(), 1);
    // Here the signal carries the full path, unlike the bare names of renameFile and deleteFile.
    QCOMPARE(comments.at(0).at(0).toString(), folder() + QStringLiteral("2.jpg"));
}

void ImageGalleryTest::saveCopyReplaces()
{
    const QString target = work->filePath(QStringLiteral("kept.jpg"));
    // The target already exists with other contents, so the copy has to replace it and not be
    // appended.
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older picture") > 0);
    old.close();
    load(folder(), 5);
    select(*gallery, {QStringLiteral("2.jpg")});
    MessageBoxWatcher boxes(QMessageBox::Yes); // the chooser asks before replacing
    // Runs while savePictureCopy() waits in the chooser, so it has to be registered before that
    // call.
    TestSupport::onModal<QFileDialog>([target](QFileDialog *dialog) {
        dialog->selectFile(target);
        TestSupport::acceptDialog(dialog);
    });
    gallery->savePictureCopy();
    QFile copy(target);
    QFile source(folder() + QStringLiteral("2.jpg"));
    QVERIFY(copy.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    // Equal byte for byte: the file is copied as it is and not encoded again.
    QCOMPARE(copy.readAll(), source.readAll());
    // The folder of the saved copy is remembered, here the parent of kept.jpg.
    QCOMPARE(VeridanCustom::getFolderLocation(), work->path());
    // No helper file may stay behind next to the copy. The pictures folder is not listed, since
    // QDir::Files leaves out folders.
    QCOMPARE(QDir(work->path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.jpg")});
}

void ImageGalleryTest::saveCopyFailure_data()
{
    QTest::addColumn<bool>("readOnlyFolder"); // else the target's folder is a regular file
    QTest::newRow("read-only folder") << true;
    QTest::newRow("folder that is a file") << false;
}

void ImageGalleryTest::saveCopyFailure()
{
    QFETCH(bool, readOnlyFolder);
    // Permission bits do not stop root, so the first row cannot fail as intended there. The second
    // row works for root too, because a path cannot lead through a regular file.
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const QString locked = work->path() + QStringLiteral("/locked");
    if (readOnlyFolder) {
        QVERIFY(QDir().mkpath(locked));
        // The folder can be listed and entered, but no file can be created in it.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    } else {
        // Opening for writing creates an empty file, which is closed at the end of this block.
        QFile file(locked);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString target = locked + QStringLiteral("/copy.jpg");
    load(folder(), 5);
    select(*gallery, {QStringLiteral("2.jpg")});
    MessageBoxWatcher boxes(QMessageBox::Ok);
    // The chooser cannot walk into a file; the path reaches the copy as typed.
    TestSupport::onModal<QFileDialog>([target](QFileDialog *dialog) {
        dialog->selectFile(target);
        TestSupport::acceptDialog(dialog);
    });
    gallery->savePictureCopy();
    // The rights are given back before the checks, since a failing QVERIFY returns from the
    // function at once.
    if (readOnlyFolder)
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!QFile::exists(target));
    QVERIFY(!boxes.texts.isEmpty());
    // The chooser may show boxes of its own first, so the last one is checked; it has to name the
    // target.
    QVERIFY(boxes.texts.last().contains(QLatin1String("copy.jpg")));
}

void ImageGalleryTest::menuEntries()
{
    load(folder(), 5);
    gallery->show(); // laid out, so empty space is empty
    QVERIFY(QTest::qWaitForWindowExposed(gallery.get()));
    select(*gallery, {QStringLiteral("2.jpg")});
    ContextMenu one;
    // Closing the menu without choosing is enough here, as its entries are recorded before this
    // function runs.
    one.openAt(*gallery, centreOf(*gallery, QStringLiteral("2.jpg")), [](QMenu *menu) { menu->close(); });
    QCOMPARE(one.entries, (QStringList{"Comments", "Rename", "Save a Copy", "Delete", "Add Counting to Exam. Table",
                                       "Open Compare Window", "Send as Email"}));

    QSignalSpy counting(gallery.get(), &ImageGallery::clickedOnAddSummaryData);
    ContextMenu add;
    add.openAt(*gallery, centreOf(*gallery, QStringLiteral("2.jpg")),
               [](QMenu *menu) { ContextMenu::pick(menu, QStringLiteral("Add Counting to Exam. Table")); });
    QCOMPARE(counting.count(), 1);
    // Just the file name, while comparing below hands over full paths.
    QCOMPARE(counting.at(0).at(0).toString(), QStringLiteral("2.jpg"));

    select(*gallery, {QStringLiteral("10.jpg"), QStringLiteral("1.jpg")});
    QSignalSpy compared(gallery.get(), &ImageGallery::compareImagesFiles);
    ContextMenu two;
    two.openAt(*gallery, centreOf(*gallery, QStringLiteral("1.jpg")),
               [](QMenu *menu) { ContextMenu::pick(menu, QStringLiteral("Open Compare Window")); });
    // With two pictures selected, the menu shrinks from seven entries to the two that can take
    // several pictures.
    QCOMPARE(two.entries, (QStringList{"Open Compare Window", "Send as Email"}));
    QCOMPARE(compared.count(), 1);
    QCOMPARE(compared.at(0).at(0).toStringList(),
             (QStringList{folder() + QStringLiteral("10.jpg"), folder() + QStringLiteral("1.jpg")}));

    ContextMenu empty;
    // Two pixels inside the lower right corner. The next line makes sure that no item lies there,
    // otherwise the test would say nothing about empty space.
    const QPoint corner(pictureList(*gallery)->viewport()->width() - 2, pictureList(*gallery)->viewport()->height() - 2);
    QVERIFY(!pictureList(*gallery)->itemAt(corner));
    empty.openAt(*gallery, corner, [](QMenu *menu) { menu->close(); });
    // Without a menu openAt() runs nothing, so shown keeps its false.
    QVERIFY(!empty.shown);
}

// As a user does it, with the pointer: a right click on a picture, "Rename", a new name.
void ImageGalleryTest::userClicksThroughGallery()
{
    load(folder(), 5);
    gallery->show();
    QVERIFY(QTest::qWaitForWindowExposed(gallery.get()));
    QListWidget *list = pictureList(*gallery);
    const QPoint point = centreOf(*gallery, QStringLiteral("X.JPG"));
    // The left click selects the picture first, as the rename works on the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    QSignalSpy renamed(gallery.get(), &ImageGallery::renameFile);

    QTimer menuWatch;
    menuWatch.setInterval(5);
    // The open menu blocks inside sendEvent() below, so it has to be handled from a timer that is
    // started beforehand.
    connect(&menuWatch, &QTimer::timeout, this, [&menuWatch] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        menuWatch.stop();
        // Prepared before the entry is triggered, because "Rename" opens its prompt at once and
        // waits for it.
        answerPrompt(QStringLiteral("renamed"));
        ContextMenu::pick(menu, QStringLiteral("Rename"));
    });
    menuWatch.start();
    // The event needs the point twice: in the viewport's own coordinates and on the screen.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
    QApplication::sendEvent(list->viewport(), &rightClick);

    // Checked without waiting: menu, prompt and renaming all run inside sendEvent().
    QCOMPARE(renamed.count(), 1);
    // Unlike sample.jpg in rename(), the picture with the capital suffix gets nothing appended to
    // the typed name.
    QCOMPARE(renamed.at(0), (QVariantList{QStringLiteral("X.JPG"), QStringLiteral("renamed")}));
}

// Draws the gallery into a picture file for looking at. Nothing is compared with a stored picture;
// the test fails when loading, showing or saving does.
void ImageGalleryTest::renderGallery()
{
    const QString six = work->path() + QStringLiteral("/six/");
    QDir().mkpath(six);
    const QColor colours[] = {QColor(200, 80, 70), QColor(190, 110, 90), QColor(170, 70, 90),
                              QColor(210, 130, 110), QColor(150, 60, 60), QColor(220, 150, 140)};
    for (int i = 0; i < 6; ++i) {
        // The digit goes into the minutes, so the names run from 14.00.00 to 14.05.00.
        QVERIFY(writePicture(six + QStringLiteral("CC R3-A 05-03-2024 14.0%1.00.jpg").arg(i), QSize(640, 480),
                             colours[i], "JPG"));
    }
    gallery->updateFingerFlag(QStringLiteral("R3"), true);
    gallery->addExaminations({QStringLiteral("05-03-2024      14.07")});
    QWidget *view = gallery->widget();
    // Looked up while the view still belongs to the gallery, because pictureList() searches the
    // gallery's children.
    QListWidget *list = pictureList(*gallery);
    view->resize(1750, 1000);
    // Without a parent the view becomes a window of its own. Changing the parent hides a widget,
    // so show() has to come afterwards.
    view->setParent(nullptr);
    view->show();
    gallery->loadImages(six, QStringLiteral("05-03-2024      14.07"));
    QTRY_COMPARE(list->count(), 6);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QString path = TestSupport::outputFolder() + QStringLiteral("/capi_gallery.png");
    QVERIFY(view->grab().save(path));
    view->setParent(gallery.get()); // back to its owner
}

QTEST_MAIN(ImageGalleryTest)
#include "tst_imagegallery.moc"
