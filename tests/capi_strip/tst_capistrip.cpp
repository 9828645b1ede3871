// The examination picture strip: its order, its context menus, the signed lock and the
// export of selected files.
#include "ModalDialogs.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <memory>

using TestSupport::onModal;

namespace {

// Stands in for the user at the two points a test can't reach from outside: it answers the folder
// question without opening a dialog, and it triggers the strip's own delete action, which is
// reached through the subclass.
class ExportingStrip : public DEZPicturesWidget
{
public:
    // Empty until a test sets it, which to the export means that the user chose no folder.
    QString chosenFolder;
    // Counts how often the export asked for a folder, so a test can show that the export started
    // even when nothing was copied.
    int folderQuestions = 0;
    void pressDelete() { deleteAction->trigger(); }

protected:
    QString chooseExportFolder(const QString &) override
    {
        ++folderQuestions;
        return chosenFolder;
    }
};

// QMap sorts by key, so the order of names is lost here: "2.jpg", "10.jpg", "1.jpg" reach the
// strip as "1.jpg", "10.jpg", "2.jpg". An order seen in the strip is therefore the strip's own
// work. A video name gets the same small picture as the others.
QMap<QString, QImage> mapOf(const QStringList &names)
{
    QMap<QString, QImage> map;
    for (const QString &name : names) {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        map.insert(name, picture);
    }
    return map;
}

QStringList itemTexts(const QListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

// A separator becomes "-", so one comparison checks both the entries and where the groups are
// divided.
QStringList menuTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// An invalid QVariant removes the key, which is a different case from storing false. The store is
// destroyed on return, and QSettings writes pending changes then, so a strip built afterwards
// finds the new value.
void setIconsSorted(const QVariant &value)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (value.isValid())
        store->setValue(QStringLiteral("Icons Sorted"), value);
    else
        store->remove(QStringLiteral("Icons Sorted"));
}

// True only when the file opened and took all the bytes. Opening for writing alone empties an
// existing file first.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the next message box: ticks its check box when asked, then presses button;
// then runs next, which may wait for the box that follows.
void answerBox(QMessageBox::StandardButton button, bool tick, QString *text = nullptr,
               std::function<void(QMessageBox *)> next = {}, QWidget *skip = nullptr)
{
    // Call this before the code that opens the box, because a modal box holds that code until it
    // is answered. The handler runs after this function has returned, so it keeps copies of its
    // arguments, and the string behind text must still exist by then.
    onModal<QMessageBox>([button, tick, text, next](QMessageBox *box) {
        if (text)
            *text = box->text();
        if (tick && box->checkBox())
            box->checkBox()->setChecked(true);
        // Runs while this box is still open. The click below lets the waiting code continue, and
        // that code may open its next box at once, so the answer to it has to be prepared first.
        if (next)
            next(box);
        box->button(button)->click();
    }, skip);
}

} // namespace

// The tests share two things, the temporary folder and the stored "Icons Sorted" value. Qt Test
// runs init before and cleanup after each test function and each data row, so neither carries over
// to the next.
class CapiStripTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void picturesComeFirstInNameOrder_data();
    void picturesComeFirstInNameOrder();
    void emptyMapClearsWithoutLoading();
    void folderIsListedThroughTheLoader();
    void contextMenuFollowsTheItem_data();
    void contextMenuFollowsTheItem();
    void signedExaminationShowsTheMessageOnly();
    void commentFileGoesToTheController();
    void addCountingIsRelayed();
    void exportCancelledCopiesNothing();
    void exportWithGridDrawsOnPicturesOnly();
    void exportKeepsExistingFilesAndSaysSo();

private:
    void fillFolder(ExportingStrip &strip, const QStringList &names);
    std::unique_ptr<QTemporaryDir> files;
};

void CapiStripTest::init()
{
    files = std::make_unique<QTemporaryDir>();
}

void CapiStripTest::cleanup()
{
    // Deletes the folder with its contents. As cleanup also runs after a failed test, a failure
    // leaves no files or setting behind for the next one.
    files.reset();
    setIconsSorted(QVariant());
}

void CapiStripTest::picturesComeFirstInNameOrder_data()
{
    QTest::addColumn<QVariant>("iconsSorted");
    QTest::addColumn<QStringList>("order");
    // Names ending in .jpg come first and the rest follow, each group sorted by itself. Numbers
    // compare by value, so 10 stands above 2, and "scan.JPG" falls in the second group because of
    // its capitals. An absent setting gives the same order as true.
    const QStringList descending{"b.jpg", "10.jpg", "2.jpg", "1.jpg", "scan.JPG", "a.avi"};
    QTest::newRow("absent") << QVariant() << descending;
    QTest::newRow("true") << QVariant(true) << descending;
    QTest::newRow("false") << QVariant(false)
                           << QStringList{"1.jpg", "2.jpg", "10.jpg", "b.jpg", "a.avi", "scan.JPG"};
}

void CapiStripTest::picturesComeFirstInNameOrder()
{
    QFETCH(QVariant, iconsSorted);
    QFETCH(QStringList, order);
    // Stored before the strip is built, so the value is in place whether it is read on
    // construction or on loading.
    setIconsSorted(iconsSorted);
    DEZPicturesWidget strip;
    QSignalSpy loading(&strip, &PicturesWidget::setLoading);
    strip.loadThumbnails(mapOf({"2.jpg", "10.jpg", "1.jpg", "scan.JPG", "a.avi", "b.jpg"}));
    QCOMPARE(itemTexts(strip), order);
    // The signal comes once for the whole map of six, with 100 as its value, and not once for each
    // picture.
    QCOMPARE(loading.size(), 1);
    QCOMPARE(loading.at(0).at(0).toInt(), 100);
    QCOMPARE(strip.item(0)->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(strip.item(0)->font().pointSize(), 9);
}

void CapiStripTest::emptyMapClearsWithoutLoading()
{
    DEZPicturesWidget strip;
    strip.loadThumbnails(mapOf({"1.jpg", "2.jpg"}));
    // Attached after the first load, so that only signals from loading the empty map are counted.
    QSignalSpy loading(&strip, &PicturesWidget::setLoading);
    strip.loadThumbnails({});
    QCOMPARE(strip.count(), 0);
    QCOMPARE(loading.size(), 0);
}

// Writes the named files and lets the strip list them from disk. Names ending in .jpg become real
// JPEG files that can be decoded; the others hold "content of " and their name, which the export
// test later compares byte for byte.
void CapiStripTest::fillFolder(ExportingStrip &strip, const QStringList &names)
{
    for (const QString &name : names) {
        if (name.endsWith(QLatin1String(".jpg"))) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            QVERIFY(picture.save(files->filePath(name), "JPG"));
        } else {
            QVERIFY(writeFile(files->filePath(name), "content of " + name.toUtf8()));
        }
    }
    strip.getThumbnails(files->path() + QLatin1Char('/'));
    // The rows may arrive after getThumbnails returns, so this keeps the event loop running until
    // there is one for each name. A name given twice makes one file, and the wait would time out.
    QTRY_COMPARE(strip.count(), names.size());
}

void CapiStripTest::folderIsListedThroughTheLoader()
{
    ExportingStrip strip;
    fillFolder(strip, {"AB R5-A 1.jpg", "AB R5-A 2.jpg", "A05032024_150000.wav"});
    // No "Icons Sorted" value is stored here, so the descending order applies: 2 before 1, with
    // the sound file after the pictures.
    QCOMPARE(itemTexts(strip), (QStringList{"AB R5-A 2.jpg", "AB R5-A 1.jpg", "A05032024_150000.wav"}));
    QVERIFY(!strip.item(0)->icon().isNull());
}

void CapiStripTest::contextMenuFollowsTheItem_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("isMedia");
    QTest::addColumn<bool>("isPicture");
    QTest::addColumn<bool>("hasObjects");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("picture with counted objects")
        << 1 << true << true << true
        << QStringList{"Comments", "-", "Rename", "Add Counting to Exam. Table", "Save a Copy", "Delete", "-",
                       "Send as Email"};
    QTest::newRow("picture") << 1 << true << true << false
                             << QStringList{"Comments", "-", "Rename", "Save a Copy", "Delete", "-", "Send as Email"};
    QTest::newRow("video or sound") << 1 << true << false << false
                                    << QStringList{"-", "Rename", "Save a Copy", "Delete", "-", "Send as Email"};
    QTest::newRow("document") << 1 << false << false << false
                              << QStringList{"-", "Save a Copy", "Delete", "-", "Send as Email"};
    // The picture flags stay true here to show that the number of selected rows outweighs them:
    // Comments, Rename and Save a Copy go, and Export Selected Files appears.
    QTest::newRow("two or more") << 3 << true << true << false
                                 << QStringList{"Delete", "-", "Send as Email", "Export Selected Files"};
}

void CapiStripTest::contextMenuFollowsTheItem()
{
    QFETCH(int, selected);
    QFETCH(bool, isMedia);
    QFETCH(bool, isPicture);
    QFETCH(bool, hasObjects);
    QFETCH(QStringList, entries);
    DEZPicturesWidget strip;
    // The kind of file is passed to the menu as flags, so the same three pictures serve for the
    // video and document rows too.
    strip.loadThumbnails(mapOf({"1.jpg", "2.jpg", "3.jpg"}));
    for (int row = 0; row < selected; ++row)
        strip.item(row)->setSelected(true);
    QMenu menu;
    strip.addToRightClickMenu(&menu, false, isMedia, isPicture, hasObjects);
    QCOMPARE(menuTexts(menu), entries);
}

void CapiStripTest::signedExaminationShowsTheMessageOnly()
{
    ExportingStrip strip;
    fillFolder(strip, {"AB R5-A 1.jpg"});
    strip.setSigned(true);
    strip.item(0)->setSelected(true);

    QString text;
    // Prepared before the menu is requested, because createContextMenu shows the box itself and
    // does not return until it is answered.
    answerBox(QMessageBox::Ok, false, &text);
    const std::unique_ptr<QMenu> menu = strip.createContextMenu(strip.item(0));
    QVERIFY(menu->isEmpty());
    QCOMPARE(text, QStringLiteral("Current examination is signed,\n therefore it cannot be changed"));

    // Without this the comparison below could pass on the text left from the first box.
    text.clear();
    answerBox(QMessageBox::Ok, false, &text);
    strip.pressDelete();
    QCOMPARE(text, QStringLiteral("Current examination is signed,\n therefore it cannot be changed"));
    QVERIFY(QFile::exists(files->filePath(QStringLiteral("AB R5-A 1.jpg"))));
}

void CapiStripTest::commentFileGoesToTheController()
{
    DEZPicturesWidget strip;
    QSignalSpy opened(&strip, &DEZPicturesWidget::openTxtFile);
    // The file need not exist: the strip just passes the path on, with true as the second
    // argument.
    strip.openTXTFile(QStringLiteral("/tmp/x/AB R5-A 1.jpg"));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("/tmp/x/AB R5-A 1.jpg"));
    QCOMPARE(opened.at(0).at(1).toBool(), true);
}

void CapiStripTest::addCountingIsRelayed()
{
    DEZPicturesWidget strip;
    QSignalSpy added(&strip, &DEZPicturesWidget::clickedOnAddSummaryData);
    strip.addCountingAction()->trigger();
    QCOMPARE(added.size(), 1);
}

void CapiStripTest::exportCancelledCopiesNothing()
{
    ExportingStrip strip;
    fillFolder(strip, {"AB R5-A 1.jpg", "AB R5-A 2.jpg"});
    QTemporaryDir target;
    strip.chosenFolder = target.path();
    strip.selectAll();
    QString text;
    // Ticks the check box and then cancels, so the test also shows that a ticked box does not
    // start an export.
    answerBox(QMessageBox::Cancel, true, &text);
    strip.exportFilesAction()->trigger();
    QCOMPARE(text, QStringLiteral("Exporting an examination may take several minutes.\nFiles to export:2"));
    QVERIFY(QDir(target.path()).isEmpty());

    // No folder chosen: no question either.
    strip.chosenFolder.clear();
    // No answer is prepared for this call, so a message box would stay open. The count of 2 below
    // is one folder question from the action and one from this call.
    strip.exportFiles();
    QCOMPARE(strip.folderQuestions, 2);
}

void CapiStripTest::exportWithGridDrawsOnPicturesOnly()
{
    ExportingStrip strip;
    fillFolder(strip, {"AB R5-A 1.jpg", "20240305_150000.avi"});
    QTemporaryDir target;
    strip.chosenFolder = target.path();
    strip.selectAll();
    // With the box ticked, a picture leaves the strip as exportFile(source, target). Nothing but
    // this spy listens, so the test checks the two paths and not a drawn file. The video is copied
    // by the strip itself.
    QSignalSpy gridded(&strip, &DEZPicturesWidget::exportFile);
    answerBox(QMessageBox::Ok, true);
    strip.exportFiles();
    QCOMPARE(gridded.size(), 1);
    QCOMPARE(gridded.at(0).at(0).toString(), files->filePath(QStringLiteral("AB R5-A 1.jpg")));
    QCOMPARE(gridded.at(0).at(1).toString(), QDir(target.path()).filePath(QStringLiteral("AB R5-A 1.jpg")));
    QFile video(QDir(target.path()).filePath(QStringLiteral("20240305_150000.avi")));
    QVERIFY(video.open(QIODevice::ReadOnly));
    QCOMPARE(video.readAll(), QByteArray("content of 20240305_150000.avi"));
}

void CapiStripTest::exportKeepsExistingFilesAndSaysSo()
{
    ExportingStrip strip;
    fillFolder(strip, {"AB R5-A 1.jpg", "notes.pdf", "other.pdf"});
    QTemporaryDir target;
    // One of the three selected files already has a namesake in the target, with other content.
    // Expected are one file reported, this one unchanged, and the other two copied.
    QVERIFY(writeFile(QDir(target.path()).filePath(QStringLiteral("notes.pdf")), "the user's own"));
    strip.chosenFolder = target.path();
    strip.selectAll();
    QString report;
    // Two boxes follow each other: the question, then the report. The second answer is prepared
    // while the first box is still open, so that box is passed as the one to skip.
    answerBox(QMessageBox::Ok, false, nullptr, [&report](QMessageBox *first) {
        answerBox(QMessageBox::Ok, false, &report, {}, first);
    });
    strip.exportFiles();
    // The second answer may be handled after exportFiles returns, so the report is waited for.
    QTRY_VERIFY(!report.isEmpty());
    QVERIFY(report.startsWith(QLatin1String("1 file(s) were not exported")));
    QFile kept(QDir(target.path()).filePath(QStringLiteral("notes.pdf")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the user's own"));
    QVERIFY(QFile::exists(QDir(target.path()).filePath(QStringLiteral("other.pdf"))));
    QVERIFY(QFile::exists(QDir(target.path()).filePath(QStringLiteral("AB R5-A 1.jpg"))));
}

QTEST_MAIN(CapiStripTest)
#include "tst_capistrip.moc"
