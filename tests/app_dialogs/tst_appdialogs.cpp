// The shared dialogs: the message box the user can silence, the loading strip, the status
// label, the file and folder choosers, the number and text prompts and their forms.
#include "App/CustomDialog.h"
#include "App/LoadingDialog.h"
#include "App/VeridanCustom.h"
#include "App/VeridanGridDialog.h"
#include "App/VeridanMessageBox.h"
#include "App/VeridanStatusLabel.h"
#include "ModalDialogs.h"
#include "ui_Dialog.h"
#include "ui_GaugeDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using TestSupport::acceptDialog;
using TestSupport::onModal;

namespace {

// The helpers below seed and read the message box's silence choice under this key, so its
// spelling, spaces included, has to match the key the box itself uses.
const QString hideKey = QStringLiteral("Hide Warning Message");
// Plain ints, because exec() returns an int and the result column holds one; QCOMPARE wants both
// sides to have the same type.
const int ok = QMessageBox::Ok;
const int cancel = QMessageBox::Cancel;

// Compared character for character with the buttons' style sheets in both forms, so the leading
// spaces and the line ends are part of the expected value.
const QString promptButtonStyle = QStringLiteral(
    "QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
    " QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
    "  QPushButton:pressed{ background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n");
const QString promptGroupStyle = QStringLiteral(
    "QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;}\n"
    "QGroupBox::title{ subcontrol-origin: margin;subcontrol-position: top left;padding:0 3px; background-color:#e7e7e7;}");

// Returns an invalid QVariant when the key is absent. That lets a test tell "never stored" from a
// stored false, which a plain bool could not show.
QVariant storedHide()
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"), QStringLiteral("Veridan"));
    return store.value(hideKey);
}

// An invalid value removes the key instead of writing an empty one, which is how init() and the
// rows without an earlier choice get back to the never-stored state. The change is written out at
// the latest when the local store is destroyed on return.
void setStoredHide(const QVariant &value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"), QStringLiteral("Veridan"));
    if (value.isValid())
        store.setValue(hideKey, value);
    else
        store.remove(hideKey);
}

// Searches the box's own button list, so it finds a check box that was added as a button; one set
// through QMessageBox::setCheckBox would not be in that list. Returns null when there is none.
QCheckBox *checkBoxOf(QMessageBox *box)
{
    for (QAbstractButton *button : box->buttons()) {
        if (auto *check = qobject_cast<QCheckBox *>(button))
            return check;
    }
    return nullptr;
}

// Creates the file or overwrites it, with one byte unless told otherwise. The content is flushed
// when the local QFile closes on return, before a chooser looks at the folder. A failed QVERIFY
// marks the test as failed but leaves only this helper; the caller runs on.
void touch(const QString &path, const QByteArray &content = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A parent that counts the presses reaching it.
class PressCounter : public QWidget
{
public:
    // Rises only for presses that a child left unaccepted, since Qt passes those on to the parent
    // widget.
    int presses = 0;

protected:
    // The event stays accepted because the base class is not called, so a press that gets this far
    // is counted once and goes no further.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

// The functions under test mostly block in a nested event loop. A test therefore arms an onModal
// callback first and makes the blocking call afterwards. The callback copies what it sees into
// captured locals and ends the dialog, and the checks follow once the call has returned. A slot
// ending in _data supplies the rows for the slot of the same name.
class AppDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void messageBox_data();
    void messageBox();
    void silencedBoxShowsNothing();

    void loadingStrip();
    void statusLabelKeepsPresses();

    void folderChooserReturnsTheFolder();
    void cancelledChooserLeavesTheStoredFolder();
    void openModeOffersExistingFilesOnly();
    void saveModeAsksBeforeReplacing();
    void threeFilesInTheDialogsOrder();
    void saveDialogStaysAboveItsParent();

    void getDouble_data();
    void getDouble();
    void getDoubleCancelled_data();
    void getDoubleCancelled();
    void getText();

    void textForm();
    void numberForm();

private:
    // Lives as long as the test object, so files made by one test are still there for the next.
    // Tests that depend on a file being absent need a name no other test creates, such as new.png
    // in saveModeAsksBeforeReplacing().
    QTemporaryDir folder;
};

// QtTest calls this before each test function and again before each data row, so a choice stored
// by one row cannot leak into the next.
void AppDialogsTest::init()
{
    setStoredHide(QVariant());
    QVERIFY(folder.isValid());
}

// store before, whether the box is destructive, what the user does, exec, store after.
void AppDialogsTest::messageBox_data()
{
    // An invalid QVariant() in this column or in "after" stands for an absent key, which is not
    // the same as a stored false.
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<bool>("destructive");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVariant>("after");

    QTest::newRow("tick then OK") << QVariant() << false << "tick ok" << ok << QVariant(true);
    // The tick is kept even though the question itself was cancelled: the two answers are
    // independent.
    QTest::newRow("tick then Cancel") << QVariant() << false << "tick cancel" << cancel << QVariant(true);
    // Escape and the close button both count as Cancel, and without a tick they must leave the key
    // absent rather than write false.
    QTest::newRow("Escape") << QVariant() << false << "escape" << cancel << QVariant();
    QTest::newRow("close button") << QVariant() << false << "close" << cancel << QVariant();
    // A stored false does not silence the box, and an untouched check box leaves it at false.
    QTest::newRow("stored false, OK") << QVariant(false) << false << "ok" << ok << QVariant(false);
    // A destructive question is shown in spite of the stored true, and answering it must not
    // disturb that stored choice.
    QTest::newRow("destructive while silenced") << QVariant(true) << true << "cancel" << cancel << QVariant(true);
    QTest::newRow("destructive, no check box") << QVariant() << true << "cancel" << cancel << QVariant();
}

void AppDialogsTest::messageBox()
{
    QFETCH(QVariant, before);
    QFETCH(bool, destructive);
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(QVariant, after);
    // Seeded before the box is constructed, so the value is in place whenever the box reads it.
    setStoredHide(before);

    // The three flags start at values that make a missing callback visible: shown stays false, and
    // for a destructive box checkBoxVisible would stay true where false is expected.
    bool shown = false;
    bool openAfterTick = false;
    bool checkBoxVisible = true;
    {
        // The inner block ends the box's life before the last comparison, so the store can be
        // checked once while the box exists and once after it is gone.
        VeridanMessageBox box;
        box.setTitleAndText(QStringLiteral("Delete"), QStringLiteral("Delete the picture?"));
        box.setDestructive(destructive);
        onModal<QMessageBox>([&](QMessageBox *modal) {
            shown = true;
            QCheckBox *check = checkBoxOf(modal);
            // A missing check box and a hidden one both count as not visible, so the test does not
            // fix how a destructive box leaves it out.
            checkBoxVisible = check && check->isVisible();
            if (action.startsWith(QLatin1String("tick"))) {
                check->click();
                // A click on a message box button normally ends the box. Handling the pending
                // events here gives such a close the chance to happen before visibility is tested.
                QCoreApplication::processEvents();
                openAfterTick = modal->isVisible() && check->isChecked();
            }
            // Matching the end of the word serves both forms: "ok" and "tick ok" press OK,
            // "cancel" and "tick cancel" press Cancel.
            if (action.endsWith(QLatin1String("ok")))
                modal->button(QMessageBox::Ok)->click();
            else if (action.endsWith(QLatin1String("cancel")))
                modal->button(QMessageBox::Cancel)->click();
            else if (action == QLatin1String("escape"))
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
        });
        QCOMPARE(box.exec(), result);
        QVERIFY(shown);
        // Visible for an ordinary question, absent or hidden for a destructive one.
        QCOMPARE(checkBoxVisible, !destructive);
        if (action.startsWith(QLatin1String("tick")))
            QVERIFY(openAfterTick);
        // The box stores only when it goes.
        QCOMPARE(storedHide(), before);
    }
    QCOMPARE(storedHide(), after);
}

// With true stored, exec() must answer OK without ever putting a modal window up, yet still emit
// finished like a box that was really answered.
void AppDialogsTest::silencedBoxShowsNothing()
{
    setStoredHide(true);
    bool anyModal = false;
    QTimer probe;
    // With interval 0 the probe fires whenever an event loop runs, so it would catch a box shown
    // inside exec(). The flag latches: once true it stays true, even if the box has gone by the
    // next tick.
    connect(&probe, &QTimer::timeout, this, [&] { anyModal = anyModal || QApplication::activeModalWidget(); });
    probe.start(0);
    VeridanMessageBox box;
    QSignalSpy finished(&box, &QDialog::finished);
    QCOMPARE(box.exec(), ok);
    // Lets the probe run at least once even if exec() returned without starting an event loop.
    QCoreApplication::processEvents();
    QVERIFY(!anyModal);
    QVERIFY(!box.isVisible());
    // Exactly one signal carrying the OK code, so code that listens to finished instead of using
    // the return value gets the same answer once.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), ok);
}

void AppDialogsTest::loadingStrip()
{
    LoadingDialog strip;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A 300 by 20 strip centred on the primary screen: on 1920 by 1080 it starts at x = 960 - 150
    // = 810 and y = 540 - 10 = 530.
    QCOMPARE(strip.geometry(), QRect(screen.width() / 2 - 150, screen.height() / 2 - 10, 300, 20));
    QCOMPARE(strip.progressBar()->maximum(), 300);
    QVERIFY(strip.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(strip.windowFlags() & Qt::WindowStaysOnTopHint);

    // The argument is a percentage while the bar counts to 300, so 50 becomes 150. The call also
    // shows the strip, which was never shown explicitly.
    strip.setLoading(50);
    QVERIFY(strip.isVisible());
    QCOMPARE(strip.progressBar()->value(), 150);
    // Reaching 100 fills the bar to 300 and hides the strip; no separate call closes it.
    strip.setLoading(100);
    QVERIFY(!strip.isVisible());
    QCOMPARE(strip.progressBar()->value(), 300);
}

void AppDialogsTest::statusLabelKeepsPresses()
{
    PressCounter parent;
    // Owned by the parent on the stack, which deletes it at the end of the test.
    auto *label = new VeridanStatusLabel(&parent);
    label->setText(QStringLiteral("Magnification: 50x"));
    // QTest presses the centre of a widget by default, so the label gets a definite size.
    label->resize(120, 20);
    QSignalSpy rightClicks(label, &VeridanStatusLabel::rightClickEvent);

    // Left and middle presses must raise no signal, but the label still has to accept them: a
    // plain QLabel would ignore them and they would travel on to the parent.
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mousePress(label, Qt::MiddleButton);
    QCOMPARE(rightClicks.count(), 0);
    QTest::mousePress(label, Qt::RightButton);
    QCOMPARE(rightClicks.count(), 1);
    // Covers all three presses at once, the right one included.
    QCOMPARE(parent.presses, 0);
}

void AppDialogsTest::folderChooserReturnsTheFolder()
{
    const QString chosen = folder.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(chosen));
    // The chosen folder is not empty, so the test shows that the folder itself comes back and not
    // something inside it.
    touch(chosen + QStringLiteral("/inside.png"));
    bool foldersOnly = false;
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        // DontUseNativeDialog matters to the tests too: only Qt's own dialog is made of widgets
        // that a callback can find and drive.
        foldersOnly = dialog->fileMode() == QFileDialog::Directory && dialog->testOption(QFileDialog::ShowDirsOnly)
                      && dialog->testOption(QFileDialog::DontUseNativeDialog)
                      && dialog->labelText(QFileDialog::Accept) == QLatin1String("Choose");
        dialog->selectFile(chosen);
        acceptDialog(dialog);
    });
    QCOMPARE(CustomDialog::getExistingDirectory(nullptr, QStringLiteral("Choose"), folder.path()), chosen);
    QVERIFY(foldersOnly);
}

void AppDialogsTest::cancelledChooserLeavesTheStoredFolder()
{
    VeridanCustom::setFolderLocation(folder.path());
    // Kind 0 is the folder chooser, 1 opens a file, 2 saves one and 3 picks several. The callback
    // is armed anew in each turn, for that turn's one dialog.
    for (int kind = 0; kind < 4; ++kind) {
        onModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        const QString start = VeridanCustom::getFolderLocation();
        QString result;
        if (kind == 0)
            result = CustomDialog::getExistingDirectory(nullptr, QStringLiteral("Folder"), start);
        else if (kind == 3)
            result = CustomDialog::getFileNames(nullptr, QStringLiteral("Files"), start, QStringLiteral("*.png")).join(QString());
        else
            result = CustomDialog::getFileName(nullptr, QStringLiteral("File"), start, QStringLiteral("*.png"), kind == 1);
        // The list from getFileNames is joined to a string above, so one emptiness check serves
        // all four kinds; the message names the kind that failed.
        QVERIFY2(result.isEmpty(), qPrintable(QString::number(kind)));
        // Read straight from the settings rather than through getFolderLocation(), so it is the
        // stored value that is compared.
        QCOMPARE(readSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("FolderLocation")), folder.path());
    }
}

void AppDialogsTest::openModeOffersExistingFilesOnly()
{
    const QString existing = folder.filePath(QStringLiteral("old.png"));
    touch(existing);
    bool openMode = false;
    bool asked = false;
    // A question over the chosen file would be a modal box of its own.
    QTimer probe;
    // The file dialog is itself modal but fails the cast, so only a message box sets the flag.
    // Rejecting it keeps an unexpected question from blocking the test for good.
    connect(&probe, &QTimer::timeout, this, [&asked] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = true;
            box->reject();
        }
    });
    probe.start(5);
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        openMode = dialog->fileMode() == QFileDialog::ExistingFile && dialog->acceptMode() == QFileDialog::AcceptOpen
                   && dialog->labelText(QFileDialog::Accept) == QLatin1String("Open");
        dialog->selectFile(existing);
        acceptDialog(dialog);
    });
    QCOMPARE(CustomDialog::getFileName(nullptr, QStringLiteral("Open"), folder.path(), QStringLiteral("*.png"), true),
             existing);
    QVERIFY(openMode);
    QVERIFY(!asked);
}

// The opposite of open mode: picking an existing file brings up a question, and only a Yes lets
// the path through.
void AppDialogsTest::saveModeAsksBeforeReplacing()
{
    const QString existing = folder.filePath(QStringLiteral("report.png"));
    touch(existing);
    QString question;
    bool saveMode = false;
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        saveMode = dialog->fileMode() == QFileDialog::AnyFile && dialog->acceptMode() == QFileDialog::AcceptSave
                   && dialog->labelText(QFileDialog::Accept) == QLatin1String("Save");
        // Armed before the accept below, because the question opens inside that accept and blocks
        // it. Clicking Yes lets the inner accept finish, and then getFileName() returns.
        onModal<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        }, dialog);
        dialog->selectFile(existing);
        acceptDialog(dialog);
    });
    QCOMPARE(CustomDialog::getFileName(nullptr, QStringLiteral("Save"), folder.path(), QStringLiteral("*.png"), false),
             existing);
    QVERIFY(saveMode);
    // The question starts out empty, so this also fails if no box appeared.
    QVERIFY2(question.contains(QLatin1String("report.png")), qPrintable(question));

    // A new name is taken without a question.
    const QString fresh = folder.filePath(QStringLiteral("new.png"));
    // No handler for a question is armed this time, because the name does not exist in the folder
    // and none is expected.
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(fresh);
        acceptDialog(dialog);
    });
    QCOMPARE(CustomDialog::getFileName(nullptr, QStringLiteral("Save"), folder.path(), QStringLiteral("*.png"), false),
             fresh);
}

void AppDialogsTest::threeFilesInTheDialogsOrder()
{
    // Deliberately not alphabetical: a result sorted by name would give a, b, c and fail the
    // comparison.
    const QStringList names = {QStringLiteral("c.png"), QStringLiteral("a.png"), QStringLiteral("b.png")};
    QStringList expected;
    for (const QString &name : names) {
        touch(folder.filePath(name));
        expected << folder.filePath(name);
    }
    bool manyFiles = false;
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        manyFiles = dialog->fileMode() == QFileDialog::ExistingFiles;
        // This is the object name of the name field inside Qt's own file dialog; the lookup finds
        // nothing in a native one.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // Qt's dialog reads several names from this field when each is quoted and they are
        // separated by spaces. Typing them fixes the order, which selecting them in the view would
        // not.
        edit->setText(QStringLiteral("\"c.png\" \"a.png\" \"b.png\""));
        acceptDialog(dialog);
    });
    QCOMPARE(CustomDialog::getFileNames(nullptr, QStringLiteral("Pictures"), folder.path(), QStringLiteral("*.png")),
             expected);
    QVERIFY(manyFiles);
}

void AppDialogsTest::saveDialogStaysAboveItsParent()
{
    // The parent is both on top and application modal, the case in which a file dialog could end
    // up behind it or get no input.
    QWidget panel(nullptr, Qt::WindowStaysOnTopHint);
    panel.setWindowModality(Qt::ApplicationModal);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Both locals start at the opposite of what is expected, so the test fails if the callback
    // never runs.
    QWindow *transientParent = nullptr;
    QWidget *qtParent = &panel;
    onModal<QFileDialog>([&](QFileDialog *dialog) {
        // The native window exists only once the dialog has been shown, so this has to be read in
        // the callback.
        transientParent = dialog->windowHandle()->transientParent();
        qtParent = dialog->parentWidget();
        dialog->reject();
    }, &panel);
    CustomDialog::getFileName(&panel, QStringLiteral("Save"), folder.path(), QStringLiteral("*.avi"), false);
    // The dialog is tied to the panel at window level only: the panel's window is its transient
    // parent, while its QWidget parent stays null. Window stacking follows the first, and widget
    // inheritance such as style sheets follows the second.
    QCOMPARE(transientParent, panel.windowHandle());
    QCOMPARE(qtParent, nullptr);
}

void AppDialogsTest::getDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    // Both what the spin box displays on opening and what OK returns when nothing is edited.
    QTest::addColumn<double>("shown");

    QTest::newRow("grid size in pixels") << 600.0 << 5.0 << 2147483647.0 << 0 << 2.0 << 600.0;
    QTest::newRow("grid size calibrated") << 12.5 << 0.11 << 100.01 << 2 << 0.51 << 12.5;
    QTest::newRow("gauge in micrometres") << 50.0 << 10.0 << 1000.0 << 2 << 1.0 << 50.0;
    // 50 lies above the maximum and is pulled down to it. With two decimals the limit 39.3701 is
    // itself rounded, so the box shows 39.37.
    QTest::newRow("gauge in mils, above the range") << 50.0 << 0.393701 << 39.3701 << 2 << 1.0 << 39.37;
    // Clamping works at the lower end too: 1 is raised to the minimum of 5.
    QTest::newRow("below the range") << 1.0 << 5.0 << 2147483647.0 << 0 << 2.0 << 5.0;
}

void AppDialogsTest::getDouble()
{
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(double, shown);

    // Below the minimum of every row, so it cannot pass for a value read from the spin box.
    double seen = -1;
    QString title, label;
    bool limits = false;
    onModal<QDialog>([&](QDialog *dialog) {
        // getDouble() builds its dialog internally, so the widgets can be reached only by the
        // object names the form gives them. Renaming one in the form makes this lookup return
        // null.
        auto *spin = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
        seen = spin->value();
        limits = spin->decimals() == decimals && qFuzzyCompare(spin->singleStep(), step);
        title = dialog->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
        label = dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    bool accepted = false;
    const double result = VeridanGridDialog::getDouble(QStringLiteral("Grid size"), QStringLiteral("Size:"), value,
                                                       minimum, maximum, decimals, step, &accepted);
    QVERIFY(accepted);
    QCOMPARE(seen, shown);
    QCOMPARE(result, shown);
    QVERIFY(limits);
    QCOMPARE(title, QStringLiteral("Grid size"));
    QCOMPARE(label, QStringLiteral("Size:"));
}

void AppDialogsTest::getDoubleCancelled_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close") << "close";
}

void AppDialogsTest::getDoubleCancelled()
{
    QFETCH(QString, action);
    onModal<QDialog>([action](QDialog *dialog) {
        if (action == QLatin1String("cancel"))
            dialog->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
        else if (action == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    // Starts as true, so the prompt has to write false on cancel and not merely leave the flag
    // alone.
    bool accepted = true;
    // A cancelled prompt returns 0 although the range is 10 to 1000. Where 0 would be a legal
    // value, only the flag tells the two cases apart.
    QCOMPARE(VeridanGridDialog::getDouble(QStringLiteral("Gauge Diameter"), QString(), 50, 10, 1000, 2, 1, &accepted),
             0.0);
    QVERIFY(!accepted);

    // The same answers for the text prompt.
    onModal<QDialog>([action](QDialog *dialog) {
        // The text form calls its button cancelButton, while the number form calls it cancel.
        if (action == QLatin1String("cancel"))
            dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        else if (action == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    accepted = true;
    const QString text = VeridanGridDialog::getText(QStringLiteral("Rename"), QStringLiteral("New name:"),
                                                    QStringLiteral("old.jpg"), &accepted);
    // Null, not just empty: getText() below shows that an accepted empty entry comes back as a
    // non-null string.
    QVERIFY(text.isNull());
    QVERIFY(!accepted);
}

void AppDialogsTest::getText()
{
    QString proposed;
    QString windowTitle;
    Qt::WindowFlags flags;
    onModal<QDialog>([&](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        proposed = edit->text();
        windowTitle = dialog->windowTitle();
        flags = dialog->windowFlags();
        // Accepting an emptied field is a valid answer, which must stay distinguishable from a
        // cancel.
        edit->clear();
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    bool accepted = false;
    const QString text = VeridanGridDialog::getText(QStringLiteral("Rename"), QStringLiteral("New name:"),
                                                    QStringLiteral("old.jpg"), &accepted);
    QVERIFY(accepted);
    QVERIFY(!text.isNull());
    QVERIFY(text.isEmpty());
    QCOMPARE(proposed, QStringLiteral("old.jpg"));
    // The caption passed in does not become the window title, which stays the one the form sets.
    QCOMPARE(windowTitle, QStringLiteral("Annotation text"));
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);

    onModal<QDialog>([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("new.jpg"));
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    QCOMPARE(VeridanGridDialog::getText(QStringLiteral("Rename"), QString(), QStringLiteral("old.jpg"), &accepted),
             QStringLiteral("new.jpg"));
}

// Checks the form straight after setupUi, with nothing applied by getText(), so these are the
// texts and sizes the prompt starts from.
void AppDialogsTest::textForm()
{
    QDialog dialog;
    Ui_Dialog form;
    form.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(400, 152));
    // Minimum, maximum and actual size agree, so the window cannot be resized.
    QCOMPARE(dialog.minimumSize(), QSize(400, 152));
    QCOMPARE(dialog.maximumSize(), QSize(400, 152));
    QCOMPARE(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.styleSheet(), QStringLiteral("background-color:#e7e7e7;"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Annotation text"));

    QCOMPARE(form.gridLayout_2->objectName(), QStringLiteral("gridLayout_2"));
    QCOMPARE(form.gridLayout->objectName(), QStringLiteral("gridLayout"));
    QCOMPARE(form.horizontalLayout->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(form.groupBox->title(), QStringLiteral("Database"));
    QCOMPARE(form.groupBox->minimumHeight(), 100);
    QCOMPARE(form.groupBox->maximumHeight(), 100);
    QCOMPARE(form.groupBox->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(form.groupBox->font().pointSize(), 9);
    QCOMPARE(form.groupBox->styleSheet(), promptGroupStyle);
    QCOMPARE(form.label->text(), QStringLiteral("Enter annotation text: "));
    QCOMPARE(form.label->font().pointSize(), 10);
    QCOMPARE(form.lineEdit->minimumSize(), QSize(261, 25));
    QCOMPARE(form.lineEdit->maximumSize(), QSize(300, 25));
    QCOMPARE(form.lineEdit->styleSheet(), QStringLiteral("background-color:#fafafa;"));
    QCOMPARE(form.horizontalSpacer->sizeHint(), QSize(40, 20));
    QCOMPARE(form.horizontalSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(form.okButton->objectName(), QStringLiteral("okButton"));
    QCOMPARE(form.cancelButton->objectName(), QStringLiteral("cancelButton"));
    for (QPushButton *button : {form.okButton, form.cancelButton}) {
        QCOMPARE(button->minimumSize(), QSize(90, 25));
        QCOMPARE(button->maximumSize(), QSize(90, 25));
        QCOMPARE(button->styleSheet(), promptButtonStyle);
    }
    QCOMPARE(form.okButton->text(), QStringLiteral("OK"));
    QCOMPARE(form.cancelButton->text(), QStringLiteral("Cancel"));
    // setupUi connects nothing: OK stays open until its user connects it.
    form.okButton->click();
    // accept() would have made this 1, the value of QDialog::Accepted.
    QCOMPARE(dialog.result(), 0);
}

void AppDialogsTest::numberForm()
{
    QDialog dialog;
    Ui_GaugeDialog form;
    form.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("GaugeDialog"));
    QCOMPARE(dialog.size(), QSize(400, 156));
    QCOMPARE(dialog.minimumSize(), QSize(400, 156));
    QCOMPARE(dialog.maximumSize(), QSize(400, 156));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("GaugeDialog"));
    QCOMPARE(form.groupBox->title(), QStringLiteral("Gauge"));
    QCOMPARE(form.groupBox->styleSheet(), promptGroupStyle);
    // The same default text as in the text form; getDouble() has to replace it with its own label.
    QCOMPARE(form.label->text(), QStringLiteral("Enter annotation text: "));
    // The label has no font of its own, unlike the text form's.
    QVERIFY(!form.label->testAttribute(Qt::WA_SetFont));
    // Fixed numbers are expected for spacing and margins, so the form must set them itself and not
    // fall back on the defaults of the current style.
    for (QLayout *layout : {static_cast<QLayout *>(form.gridLayout_2), static_cast<QLayout *>(form.gridLayout)}) {
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
    }
    QCOMPARE(form.horizontalLayout->spacing(), 6);
    QCOMPARE(form.doubleSpinBox->objectName(), QStringLiteral("doubleSpinBox"));
    QCOMPARE(form.doubleSpinBox->minimumHeight(), 22);
    QCOMPARE(form.doubleSpinBox->maximumHeight(), 22);
    QCOMPARE(form.doubleSpinBox->styleSheet(), QStringLiteral("background-color:#fafafa;"));
    QCOMPARE(form.ok->objectName(), QStringLiteral("ok"));
    QCOMPARE(form.cancel->objectName(), QStringLiteral("cancel"));
    for (QPushButton *button : {form.ok, form.cancel}) {
        QCOMPARE(button->minimumSize(), QSize(90, 25));
        QCOMPARE(button->maximumSize(), QSize(90, 25));
        QCOMPARE(button->styleSheet(), promptButtonStyle);
    }
}

// Creates the QApplication the widgets need and runs the private slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AppDialogsTest)
#include "tst_appdialogs.moc"
