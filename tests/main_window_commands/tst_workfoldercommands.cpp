// The work-folder tree's commands on a real folder tree in the test's home: prompts are
// answered as a user would, through the dialog that is shown.
#include "App/FolderOperations.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The real main window with its messages recorded and its folder dialog answered from
// chosenFolder. Name prompts and question boxes stay real dialogs, which answerPrompt() and
// answerQuestion() reply to.
class FolderWindow : public MainWindowCameraControls
{
public:
    QStringList messages;
    // Left empty, it acts as a cancelled folder dialog.
    QString chosenFolder;
    QStringList folderDialogs;

    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop();
        // Called directly because the load timer has been stopped. Afterwards the stored folder is
        // the work folder and is selected in the tree.
        generateSourcePath();
    }
    void showWindowMessage(const QString &text) override { messages << text; }
    QString chooseWorkFolder(const QString &caption, const QString &folder) override
    {
        folderDialogs << caption + QLatin1Char('|') + folder;
        return chosenFolder;
    }
    QString workFolder() const { return sourceFolder; }
    // Changes the field alone; the tree selection stays where it was, unlike after
    // setSourcePath().
    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    QTreeView *tree() const { return folderTree; }
    QFileSystemModel *model() const { return folderModel; }
    // An invalid root index means that the tree shows the whole file system.
    bool narrowed() const { return rootIndex.isValid(); }
    QString rootFolder() const { return rootIndex.isValid() ? folderModel->filePath(rootIndex) : QString(); }
    void narrowTo(const QString &folder) { setRootOnly(folderModel->index(folder)); }
    QString selectedFolder() const { return folderModel->filePath(folderTree->currentIndex()); }
    PicturesWidget *strip() const { return pictureStrip; }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    // Lets a test make the removal of chosen files fail without changing access rights.
    void useRemover(FolderOperations::FileRemover remover) { folderOperations = FolderOperations(remover); }
    // A command of the tree's context menu, by its text.
    void treeCommand(const QString &text)
    {
        // Finds the action by its visible text. Prompts open while trigger() runs, so the answer
        // has to be set up before this call.
        for (QAction *action : folderTree->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        // QFAIL marks the test as failed but returns from this helper only; the calling test goes
        // on.
        QFAIL(qPrintable("no tree command " + text));
    }
};

using TestSupport::mainStore;

// An existing file is truncated. The result is true only if the file opened and took the full
// number of bytes.
bool writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Types the answer into the next text prompt and presses OK.
void answerPrompt(const QString &text, QString *shownText = nullptr)
{
    // The answer is captured by value because the dialog appears after this function has returned.
    // A shownText pointer must stay valid until then.
    TestSupport::onModal<QDialog>([text, shownText](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>();
        if (shownText)
            *shownText = field ? field->text() : QString();
        if (field)
            field->setText(text);
        dialog->accept();
    });
}

// Answers the next question box.
void answerQuestion(QMessageBox::StandardButton button, QString *question = nullptr)
{
    TestSupport::onModal<QMessageBox>([button, question](QMessageBox *box) {
        if (question)
            *question = box->windowTitle() + QLatin1Char('|') + box->text();
        // The button's value becomes the result of the box, as if that button had been pressed.
        box->done(button);
    });
}

QStringList entries(const QString &folder)
{
    // Hidden and system entries are included, so dot files and links whose target is gone are
    // listed too. Sorting allows comparison with a fixed list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// The tests work on real files below the home folder. "w" is the tree the commands act on,
// "outside" must survive them, and "copy" receives copies; init() rebuilds the first two for each
// row.
class WorkFolderCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createRenameDelete();
    void refusedNames_data();
    void refusedNames();
    void renameToTakenOrEmptyName_data();
    void renameToTakenOrEmptyName();
    void newFolderUnderTheFileSystemRoot();
    void deleteDirKeepsLinkTargets();
    void failedRemovalKeepsTheRest();
    void homeIsNeverDeleted();
    void usersDataFolders_data();
    void usersDataFolders();
    void copyDirCopiesLinksAsLinks();
    void storedRootGone();
    void selectFolderWidensTheTree();
    void cancelledFolderDialog();
    void openedFolderLosesStaleSaveTemporaries();

private:
    std::unique_ptr<FolderWindow> makeWindow();

    QString home;
    QString work;
};

void WorkFolderCommandsTest::init()
{
    mainStore()->clear();
    home = QDir::homePath();
    work = home + "/w";
    // Leftovers of a run that was broken off before cleanup() would change the listings.
    QDir(work).removeRecursively();
    QDir(home + "/outside").removeRecursively();
    QDir(home + "/copy").removeRecursively();
    QVERIFY(QDir().mkpath(work + "/a/b"));
    QVERIFY(QDir().mkpath(home + "/outside"));
    QVERIFY(writeFile(work + "/a/.h"));
    QVERIFY(writeFile(work + "/a/b/c.txt"));
    QVERIFY(writeFile(home + "/outside/sentinel.txt", "keep me"));
    // Both links in "a" lead out of the tree, one to a folder and one to a file. A command that
    // followed them would damage or duplicate "outside", which the tests then check.
    QVERIFY(QFile::link(home + "/outside", work + "/a/link"));
    QVERIFY(QFile::link(home + "/outside/sentinel.txt", work + "/a/f"));
}

void WorkFolderCommandsTest::cleanup()
{
    QDir(work).removeRecursively();
    QDir(home + "/outside").removeRecursively();
    QDir(home + "/copy").removeRecursively();
}

std::unique_ptr<FolderWindow> WorkFolderCommandsTest::makeWindow()
{
    mainStore()->setValue("VeridanMainWindow/folder", QString(work + "/"));
    // With no stored root the tree starts unnarrowed.
    mainStore()->remove("VeridanMainWindow/root");
    auto window = std::make_unique<FolderWindow>();
    window->start();
    return window;
}

void WorkFolderCommandsTest::createRenameDelete()
{
    auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    // The tree gives the path without a closing slash, while workFolder() has one.
    QCOMPARE(window->selectedFolder(), work);

    answerPrompt("run 2");
    window->treeCommand("New Folder");
    QVERIFY(QFileInfo(work + "/run 2").isDir());
    // The new folder must become current in three places: the window, the picture strip and the
    // stored settings.
    QCOMPARE(window->workFolder(), work + "/run 2/");
    QCOMPARE(window->strip()->getFolderPath(), work + "/run 2/");
    QCOMPARE(mainStore()->value("VeridanMainWindow/folder").toString(), work + "/run 2/");

    QString shownName;
    answerPrompt("run 3", &shownName);
    window->treeCommand("Rename Folder");
    // The rename prompt starts with the present name filled in.
    QCOMPARE(shownName, QStringLiteral("run 2"));
    QVERIFY(!QFileInfo::exists(work + "/run 2"));
    QVERIFY(QFileInfo(work + "/run 3").isDir());
    QCOMPARE(window->workFolder(), work + "/run 3/");

    // The file system model loads in the background, so the tree gets time to catch up before the
    // picture is taken.
    QTest::qWait(200);
    const QImage shot = window->grab().toImage();
    QVERIFY(shot.save(TestSupport::outputFolder() + "/work_folder.png"));

    QString question;
    answerQuestion(QMessageBox::Ok, &question);
    window->treeCommand("Delete Folder");
    QCOMPARE(question, QStringLiteral("Remove directory|Are you sure you want to remove the folder 'run 3' and all its contents?"));
    QVERIFY(!QFileInfo::exists(work + "/run 3"));
    // Once the current folder is deleted, its parent becomes the work folder.
    QCOMPARE(window->workFolder(), work + "/");
    QVERIFY(window->messages.isEmpty());

    // The work folder is now "w" itself; taken relative to it, "../x" would lead to "x" in the
    // home folder, which is checked below.
    answerPrompt("../x");
    window->treeCommand("Rename Folder");
    QCOMPARE(window->messages, QStringList{"A folder name cannot contain \"/\" or be \".\" or \"..\"."});
    QVERIFY(QFileInfo(work).isDir());
    QVERIFY(!QFileInfo::exists(home + "/x"));
}

void WorkFolderCommandsTest::refusedNames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    // Three names for two commands give six rows. "a/b" would reach into another folder, and the
    // other two name existing ones.
    for (const char *name : {"a/b", "..", "."}) {
        QTest::newRow(qPrintable(QStringLiteral("new ") + name)) << "New Folder" << name;
        QTest::newRow(qPrintable(QStringLiteral("rename ") + name)) << "Rename Folder" << name;
    }
}

void WorkFolderCommandsTest::refusedNames()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    auto window = makeWindow();
    window->setSourcePath(work + "/a");
    // The three listings cover the places where a wrongly accepted name could leave a trace:
    // inside "a", beside it, and one level higher.
    const QStringList before = entries(work) + entries(work + "/a") + entries(home);

    answerPrompt(name);
    window->treeCommand(command);
    QCOMPARE(window->messages.size(), 1);
    QVERIFY(window->messages.first().startsWith("A folder name cannot contain"));
    QCOMPARE(entries(work) + entries(work + "/a") + entries(home), before);
    QCOMPARE(window->workFolder(), work + "/a/");
}

void WorkFolderCommandsTest::renameToTakenOrEmptyName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("workFolder");
    // The work folder moves to the path the refused name gives: "x" leads to w/x, while the empty
    // name leads to "w" itself, which exists and so counts as taken.
    QTest::newRow("taken") << "x" << "'x' already exists. Choose a different folder name" << "/w/x/";
    QTest::newRow("empty") << "" << "'' already exists. Choose a different folder name" << "/w/";
}

void WorkFolderCommandsTest::renameToTakenOrEmptyName()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, workFolder);
    QVERIFY(QDir().mkpath(work + "/x"));
    QVERIFY(QDir().mkpath(work + "/y"));
    auto window = makeWindow();
    window->setSourcePath(work + "/y");

    answerPrompt(name);
    window->treeCommand("Rename Folder");
    QCOMPARE(window->messages, QStringList{message});
    QVERIFY(QFileInfo(work + "/y").isDir());
    // QTest runs the data function before init(), which sets home, so the column holds the part
    // below home and the two are joined here.
    QCOMPARE(window->workFolder(), home + workFolder);
}

void WorkFolderCommandsTest::newFolderUnderTheFileSystemRoot()
{
    auto window = makeWindow();
    // The work folder and the selected folder now disagree. The new folder must appear neither
    // below "w" nor directly under the root.
    window->setWorkFolder("/");
    answerPrompt("zzz");
    window->treeCommand("New Folder");
    QVERIFY(!QFileInfo::exists(work + "/zzz"));
    QVERIFY(!QFileInfo::exists("/zzz"));
}

void WorkFolderCommandsTest::deleteDirKeepsLinkTargets()
{
    auto window = makeWindow();
    // deleteDir() returns true when something could not be removed, so false is success here.
    QVERIFY(!window->deleteDir(QDir(work + "/a")));
    QVERIFY(!QFileInfo::exists(work + "/a"));
    QCOMPARE(entries(work), QStringList());
    // The links in "a" are gone, but the folder and file they pointed to are intact.
    QCOMPARE(entries(home + "/outside"), QStringList{"sentinel.txt"});
    QFile sentinel(home + "/outside/sentinel.txt");
    QVERIFY(sentinel.open(QIODevice::ReadOnly));
    QCOMPARE(sentinel.readAll(), QByteArray("keep me"));
    // Nothing left to remove is no failure.
    QVERIFY(!window->deleteDir(QDir(work + "/a")));
}

void WorkFolderCommandsTest::failedRemovalKeepsTheRest()
{
    // A second file beside the held one shows that the removal goes on after a failure.
    QVERIFY(writeFile(work + "/a/b/d.txt"));
    auto window = makeWindow();
    const QString held = work + "/a/b/c.txt";
    // Refuses c.txt alone and really deletes the others. Unlike withdrawn write permission, this
    // works whatever rights the test runs with.
    window->useRemover([held](const QString &path) { return path != held && QFile::remove(path); });
    window->setSourcePath(work + "/a");

    answerQuestion(QMessageBox::Ok);
    window->treeCommand("Delete Folder");
    QCOMPARE(window->messages, QStringList{"Could not remove the specified folder!"});
    // Just the path to the held file is left: "a" keeps "b", and "b" keeps c.txt. The links and
    // the hidden file are gone.
    QCOMPARE(entries(work + "/a"), QStringList{"b"});
    QCOMPARE(entries(work + "/a/b"), QStringList{"c.txt"});
    QCOMPARE(entries(home + "/outside"), QStringList{"sentinel.txt"});
    // After a failed removal the work folder stays, instead of moving to the parent.
    QCOMPARE(window->workFolder(), work + "/a/");
    // The remover is still in place, so a second attempt fails too and gives true.
    QVERIFY(window->deleteDir(QDir(work + "/a")));
}

void WorkFolderCommandsTest::homeIsNeverDeleted()
{
    auto window = makeWindow();
    window->setSourcePath(home);
    QCOMPARE(window->selectedFolder(), home);
    // Were the question asked, it is cancelled.
    answerQuestion(QMessageBox::Cancel);
    window->treeCommand("Delete Folder");
    QCOMPARE(window->messages, QStringList{"Could not remove the specified folder!"});
    QVERIFY(QFileInfo(work + "/a/b/c.txt").isFile());
    // The refusal comes without a question, so no dialog may be left open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void WorkFolderCommandsTest::usersDataFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("refused");
    QTest::newRow("/") << "/" << true;
    QTest::newRow("home") << QDir::homePath() << true;
    QTest::newRow("home with slash") << QDir::homePath() + "/" << true;
    // The parent of the home folder is refused because deleting it would take the home folder
    // along.
    QTest::newRow("holds home") << QFileInfo(QDir::homePath()).absolutePath() << true;
    // Folders inside the home folder may be deleted, and a path that does not exist is not refused
    // either.
    QTest::newRow("inside home") << QDir::homePath() + "/w" << false;
    QTest::newRow("missing") << QDir::homePath() + "/nothing" << false;
}

void WorkFolderCommandsTest::usersDataFolders()
{
    QFETCH(QString, folder);
    QFETCH(bool, refused);
    QCOMPARE(FolderOperations::holdsUsersData(folder), refused);
}

void WorkFolderCommandsTest::copyDirCopiesLinksAsLinks()
{
    // The link points back to the folder that holds it, so a copy that followed it would never
    // come to an end.
    QVERIFY(QFile::link(work + "/a", work + "/a/loop"));
    QVERIFY(QDir().mkpath(home + "/copy"));
    // This file is already at the destination under a name that the source has too; its old
    // content must survive the copy.
    QVERIFY(writeFile(home + "/copy/.h", "old"));
    auto window = makeWindow();

    // The destination comes first and the source second. True means success here, the opposite of
    // deleteDir().
    QVERIFY(window->copyDir(QDir(home + "/copy"), QDir(work + "/a")));
    QCOMPARE(entries(home + "/copy"), QStringList({".h", "b", "f", "link", "loop"}));
    QVERIFY(QFileInfo(home + "/copy/loop").isSymLink());
    QVERIFY(QFileInfo(home + "/copy/link").isSymLink());
    QVERIFY(QFileInfo(home + "/copy/b/c.txt").isFile());
    QFile kept(home + "/copy/.h");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    // A source that does not exist is a failure.
    QVERIFY(!window->copyDir(QDir(home + "/copy"), QDir(home + "/missing")));
}

void WorkFolderCommandsTest::storedRootGone()
{
    mainStore()->setValue("VeridanMainWindow/folder", QString(work + "/"));
    mainStore()->setValue("VeridanMainWindow/root", QString(home + "/gone"));
    // Built here and not by makeWindow(), which would remove the stored root.
    FolderWindow window;
    window.start();
    // A root that no longer exists is dropped, and the work folder is still opened and selected.
    QVERIFY(!window.narrowed());
    QVERIFY(!window.tree()->rootIndex().isValid());
    QCOMPARE(window.selectedFolder(), work);
    QCOMPARE(window.workFolder(), work + "/");
}

void WorkFolderCommandsTest::selectFolderWidensTheTree()
{
    auto window = makeWindow();
    window->narrowTo(work);
    QCOMPARE(window->rootFolder(), work);
    // This folder lies outside the narrowed root and could not be shown in the tree, so choosing
    // it must lift the narrowing.
    window->chosenFolder = home + "/outside";
    window->form()->actionBrowse->trigger();
    QCOMPARE(window->folderDialogs.size(), 1);
    QVERIFY(window->folderDialogs.first().startsWith("Select Folder|"));
    QVERIFY(!window->narrowed());
    QVERIFY(!window->tree()->rootIndex().isValid());
    QCOMPARE(window->workFolder(), home + "/outside/");
    QCOMPARE(window->selectedFolder(), home + "/outside");
    // The shared folder location follows the choice and has no closing slash.
    QCOMPARE(VeridanCustom::getFolderLocation(), home + "/outside");
}

void WorkFolderCommandsTest::cancelledFolderDialog()
{
    auto window = makeWindow();
    window->narrowTo(work);
    window->chosenFolder.clear();
    window->selectFolderClicked();
    // Cancelling must leave both the narrowed root and the work folder as they were.
    QCOMPARE(window->rootFolder(), work);
    QCOMPARE(window->workFolder(), work + "/");
}

// A save killed in an earlier run left its hidden temporary file in the folder; opening the
// folder takes it away, and nothing else.
void WorkFolderCommandsTest::openedFolderLosesStaleSaveTemporaries()
{
    const QString folder = work + "/a/b";
    const QString stale = folder + "/.picture.jpg.veridan-0a1b2c";
    // Named after the same pattern as the stale file, so only the time of the last write tells the
    // two apart.
    const QString fresh = folder + "/.picture.jpg.veridan-00beef";
    QVERIFY(writeFile(folder + "/picture.jpg", "picture"));
    QVERIFY(writeFile(stale, "half a picture"));
    QVERIFY(writeFile(fresh, "a save of this run"));
    // Last written an hour ago, long before this run began.
    const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    // The first entry of times is the access time, left alone by UTIME_OMIT, and the second is the
    // modification time, set back 3600 seconds. A result of 0 means success.
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(stale).constData(), times, 0), 0);

    auto window = makeWindow();
    // Starting in "w" does not clean the folders below it; the file goes when its own folder is
    // opened.
    QVERIFY(QFile::exists(stale));
    window->setSourcePath(folder);
    QCOMPARE(window->workFolder(), folder + "/");
    QVERIFY(!QFile::exists(stale));
    // Written after this run began, so it may belong to a save still under way and is kept.
    QVERIFY(QFile::exists(fresh));
    QVERIFY(QFile::exists(folder + "/picture.jpg"));
    QVERIFY(QFile::exists(folder + "/c.txt"));
}

QTEST_MAIN(WorkFolderCommandsTest)
#include "tst_workfoldercommands.moc"
