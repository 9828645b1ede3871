// Counting by category in the real main window: the counting action and its floating
// panel, clicks on the picture counted per category into both displays and the main
// store, the category names, the totals out of the measurement table, the stored counts
// new markers continue from, and the colour picker tool.
#include "App/VeridanCustom.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "View/VeridanViewHandler.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QImageWriter>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

using Rows = QList<QPair<QString, QString>>;

using TestSupport::mainStore;

// Opens to the tests the members of the main window that a derived class can reach, without
// changing how the window behaves. The accessors hand out plain pointers to objects the window
// holds, so none of them may be used after cleanup has reset the window.
class CountingWindow : public MainWindowCameraControls
{
public:
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        // The start's delayed second half, run now instead of after its two seconds.
        loadTimer->stop();
        // Called by hand only after the timer is stopped, so this half does not run a second time
        // once a test waits and the event loop turns.
        windowsDidLoad();
    }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    Ui_CountingForm *panelForm() const { return countingForm.get(); }
    QWidget *panel() const { return countingWindow.get(); }
    VeridanViewHandler *view() const { return imageView; }
    QTableWidget *table() const { return measurementTable; }
    int activeTool() const { return sceneData.activeTool; }
    int mode() const { return viewMode; }
    QString hint() const { return statusLabel->text(); }
    void setDevice(const QString &name) { deviceName = name; }
    void setCapillaroscopyOpen(bool open) { capillaroscopyOpen = open; }
    // Sets the flag that storedCountingValues varies: with it on, saveCountingValues stores the
    // current counts, with it off it stores zeros.
    void setRestoredCounts(bool restored) { sideFileTable = restored; }
    QList<QLineEdit *> sideFields() const { return sideCategoryFields(); }
    QList<QLabel *> sideLabels() const { return sideCategoryLabels(); }
    // The order is the category index 0 to 5 and has to match sideFields and storedCounts, because
    // the tests compare all three by position with one expected list.
    QList<QLineEdit *> panelFields() const
    {
        return {countingForm->NormalEdit, countingForm->TortuousEdit, countingForm->EnlargedEdit,
                countingForm->GiantEdit, countingForm->HemorrhageEdit, countingForm->AvascularEdit};
    }
    // Lists the labels in the same category order as panelFields, so index 2 is the label that
    // belongs to EnlargedEdit.
    QStringList panelLabelTexts() const
    {
        QStringList texts;
        for (QLabel *label : {countingForm->cataLabel, countingForm->catbLabel, countingForm->catcLabel,
                              countingForm->catdLabel, countingForm->cateLabel, countingForm->catfLabel})
            texts << label->text();
        return texts;
    }
};

QStringList textsOf(const QList<QLineEdit *> &fields)
{
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts;
}

// Reads the six counts through a handle of its own, so it sees what reached the store and not what
// a field shows. A key that was never written gives an empty text, not "0", so a comparison with
// "0" also proves that the window wrote the key.
QStringList storedCounts()
{
    QStringList counts;
    auto settings = mainStore();
    for (int i = 0; i < 6; ++i)
        counts << settings->value(QStringLiteral("Capillary/id%1").arg(i)).toString();
    return counts;
}

// One even colour is enough, since the tests look at where a click lands and not at what is in the
// picture. The size sets the range for clickPicture: points have to stay within 640 by 480.
QImage testPicture()
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(90, 30, 30));
    return picture;
}

// The menu of the menu bar that holds action.
QMenu *menuOf(QAction *action)
{
    // An action may also sit on a tool bar, so widgets that are no menu are passed over. Null
    // comes back when no menu holds the action, which the caller has to check.
    for (QWidget *widget : action->associatedWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(widget))
            return menu;
    }
    return nullptr;
}

// Stores name i under the key group/Category/i. An empty list writes nothing, which leaves the
// store without names, as in the first row of categoryNames_data. The names have to be stored
// before the window loads its categories.
void setCategoryNames(const QString &group, const QStringList &names)
{
    auto settings = mainStore();
    for (int i = 0; i < names.size(); ++i)
        settings->setValue(group + QStringLiteral("/Category/%1").arg(i), names.at(i));
}

} // namespace

// Runs each test on an emptied store with a window of its own. The order inside a test matters:
// names go into the store first, then makeWindow, then showPicture where clicks on the picture are
// needed, and then the counting tool.
class CountingPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void countingActionShowsAndHidesThePanel();
    void okButtonEndsCounting();
    void reopenedPictureRestoresItsCounts();
    void clicksCountTheCheckedCategory();
    void noCategoryCheckedPlacesNothing();
    void sideButtonCountsWithoutThePanel();
    void countingFreezesLiveVideo();
    void tableRowsGiveCounts_data();
    void tableRowsGiveCounts();
    void categoryNames_data();
    void categoryNames();
    void namesAreNeverCut_data();
    void namesAreNeverCut();
    void storedCountingValues_data();
    void storedCountingValues();
    void colourPickerTwice();

private:
    void makeWindow(const QByteArray &devices = QByteArray());
    void showPicture();
    void clickCountingAction();
    void clickPicture(const QPoint &scenePoint);

    // Declared before the window because members are destroyed in reverse order, so the window
    // goes first here too, as it does in cleanup.
    std::unique_ptr<TestSupport::MessageBoxWatcher> messages;
    std::unique_ptr<CountingWindow> window;
};

// Qt Test calls this before each test function and again before each data row, so names and counts
// stored by one row cannot reach the next.
void CountingPanelTest::init()
{
    auto settings = mainStore();
    settings->clear();
    // Writes the clearing out now instead of leaving it to a later pass of the event loop.
    settings->sync();
}

void CountingPanelTest::cleanup()
{
    // The window goes before the watcher, so the watcher is still there while the window is being
    // torn down.
    window.reset();
    messages.reset();
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
}

// Builds and starts a window with the given synthetic devices, or with the variable removed when
// the list is empty. The variable is set before the window is constructed, so the start already
// sees it.
void CountingPanelTest::makeWindow(const QByteArray &devices)
{
    if (devices.isEmpty())
        qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    else
        qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
    messages = std::make_unique<TestSupport::MessageBoxWatcher>();
    window = std::make_unique<CountingWindow>();
    window->start();
    window->resize(1280, 900);
    window->show();
    // Clicks and layout sizes mean little before the window is on screen, so the tests go on only
    // after it has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void CountingPanelTest::showPicture()
{
    window->displayFreezedImage(testPicture());
    // The view may appear some time after the call, and clickPicture needs a visible viewport to
    // map its points into.
    QTRY_VERIFY(window->view()->isVisible());
}

// Opens the counting action's menu and clicks the action, as a user does.
void CountingPanelTest::clickCountingAction()
{
    QAction *action = window->form()->actionCount;
    QMenu *menu = menuOf(action);
    QVERIFY(menu);
    // Unlike exec(), popup() returns at once, which lets the test itself send the click into the
    // open menu.
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The place of the entry is known only once the menu is laid out, hence the wait before it. An
    // action that is hidden in the menu gives an invalid rectangle and fails the check below.
    const QRect place = menu->actionGeometry(action);
    QVERIFY(place.isValid());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
    QTRY_VERIFY(!menu->isVisible());
}

// Takes a point in scene coordinates and turns it into viewport coordinates, so the same point of
// the picture is hit whatever the zoom or scroll position is.
void CountingPanelTest::clickPicture(const QPoint &scenePoint)
{
    QWidget *viewport = window->view()->viewport();
    const QPoint at = window->view()->mapFromScene(scenePoint);
    // A point scrolled out of sight would send the click outside the viewport, and the count would
    // then be missing for a reason that has nothing to do with counting.
    QVERIFY(viewport->rect().contains(at));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

// The action works as a switch, and each click has to move the panel, the active tool, the hint
// and the check mark together. Tool 18 goes with the counting hint and tool 1 with the selecting
// hint.
void CountingPanelTest::countingActionShowsAndHidesThePanel()
{
    makeWindow();
    showPicture();

    clickCountingAction();
    QVERIFY(window->panel()->isVisible());
    QCOMPARE(window->panel()->pos(), QPoint(1000, 100));
    QCOMPARE(window->activeTool(), 18);
    QCOMPARE(window->hint(), QStringLiteral("Count objects by pressing them."));
    QVERIFY(window->form()->actionTable->isChecked());
    QVERIFY(window->form()->actionCount->isChecked());
    // init emptied the store, so no names are stored and the labels fall back to the letters.
    QCOMPARE(window->panelLabelTexts(), QStringList({"A", "B", "C", "D", "E", "F"}));

    clickCountingAction();
    QVERIFY(!window->panel()->isVisible());
    QCOMPARE(window->activeTool(), 1);
    QCOMPARE(window->hint(), QStringLiteral("Select an item by left mouse button."));
    QVERIFY(!window->form()->actionCount->isChecked());

    // A third click is a first one again.
    clickCountingAction();
    QVERIFY(window->panel()->isVisible());
    QCOMPARE(window->activeTool(), 18);
}

// The panel's button has to leave the same state as switching the action off. If the action stayed
// checked, its next click would switch counting off instead of starting it, which the last part of
// the test would show.
void CountingPanelTest::okButtonEndsCounting()
{
    makeWindow();
    showPicture();
    clickCountingAction();
    QVERIFY(window->panel()->isVisible());

    QTest::mouseClick(window->panelForm()->doneButton, Qt::LeftButton);
    QVERIFY(!window->panel()->isVisible());
    QCOMPARE(window->activeTool(), 1);
    QCOMPARE(window->hint(), QStringLiteral("Select an item by left mouse button."));
    QVERIFY(!window->form()->actionCount->isChecked());

    // The action starts counting again at its next click.
    clickCountingAction();
    QVERIFY(window->panel()->isVisible());
    QCOMPARE(window->activeTool(), 18);
    QVERIFY(window->form()->actionCount->isChecked());
}

// A picture saved with its counts and opened again: its counts are the ones new markers
// continue from.
void CountingPanelTest::reopenedPictureRestoresItsCounts()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    makeWindow();
    showPicture();
    clickCountingAction();
    // This button belongs to category index 2, so the two clicks below have to come back as
    // EnlargedEdit, id2 and CapillaryObject2.
    QTest::mouseClick(window->panelForm()->catcButton, Qt::LeftButton);
    clickPicture(QPoint(100, 100));
    clickPicture(QPoint(300, 200));
    // The count may arrive only after the events of the click are handled, so it is waited for
    // before the table is saved.
    QTRY_COMPARE(window->form()->EnlargedEdit->text(), QStringLiteral("2"));
    const QString path = folder.filePath(QStringLiteral("counted.png"));
    {
        QImageWriter writer(path, "png");
        // The writer is handed over before write(), because anything that is to travel with the
        // picture has to be set on it by then. The block ends the writer's life, so the file is
        // closed before it is read again.
        window->saveTable(&writer);
        QVERIFY2(writer.write(testPicture()), qPrintable(writer.errorString()));
    }
    // Table and counts are emptied first, so the 2 found after reopening can only come from the
    // saved file.
    window->table()->setRowCount(0);
    window->setCategoryCounts(0, 0, 0, 0, 0, 0);

    QImage reopened(path);
    QVERIFY(!reopened.isNull());
    window->readTxtToTable(reopened, path);
    QCOMPARE(window->form()->EnlargedEdit->text(), QStringLiteral("2"));
    QCOMPARE(storedCounts(), QStringList({"0", "0", "2", "0", "0", "0"}));
    auto settings = mainStore();
    // A true switch marks the stored values as restored counts. CapillaryObject2 then holds the 2
    // from the file, while a category without markers holds "0" and not an empty text.
    QCOMPARE(settings->value(QStringLiteral("CapValues/Switch")).toBool(), true);
    QCOMPARE(settings->value(QStringLiteral("CapValues/CapillaryObject2")).toString(), QStringLiteral("2"));
    QCOMPARE(settings->value(QStringLiteral("CapValues/CapillaryObject0")).toString(), QStringLiteral("0"));
}

void CountingPanelTest::clicksCountTheCheckedCategory()
{
    makeWindow();
    showPicture();
    clickCountingAction();
    QTest::mouseClick(window->panelForm()->catcButton, Qt::LeftButton);
    QVERIFY(window->panelForm()->catcButton->isChecked());

    for (const QPoint &point : {QPoint(100, 100), QPoint(300, 200), QPoint(500, 400)})
        clickPicture(point);

    // Three clicks with one category checked give 3 in the third place and leave the others at 0.
    // Only the panel is waited for: once it shows 3, the side field and the store must hold it as
    // well.
    QTRY_COMPARE(window->panelForm()->EnlargedEdit->text(), QStringLiteral("3"));
    QCOMPARE(window->form()->EnlargedEdit->text(), QStringLiteral("3"));
    QCOMPARE(storedCounts(), QStringList({"0", "0", "3", "0", "0", "0"}));

    // The chosen category is seen on the panel: its button looks unlike an unchecked one.
    QCOMPARE(window->panelForm()->cataButton->size(), window->panelForm()->catcButton->size());
    // The sizes were compared first, since two grabs of different size are unequal whatever they
    // show.
    QVERIFY(window->panelForm()->catcButton->grab().toImage() != window->panelForm()->cataButton->grab().toImage());

    // The grabbed panel is kept in the output folder, so its look can also be judged by eye.
    const QString path = TestSupport::outputFolder() + QStringLiteral("/counting_panel.png");
    QVERIFY(window->panel()->grab().save(path));
}

// The counting tool alone is not enough for a marker: with no category button checked, the click
// must add no row and leave all counts at 0.
void CountingPanelTest::noCategoryCheckedPlacesNothing()
{
    makeWindow();
    showPicture();
    clickCountingAction();
    clickPicture(QPoint(200, 200));
    // Anything the click posted is handled before the table is read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window->table()->rowCount(), 0);
    QCOMPARE(textsOf(window->sideFields()), QStringList({"0", "0", "0", "0", "0", "0"}));

    // Checking the side panel's button of the same category counts the next click there.
    QTest::mouseClick(window->form()->EnlargedButton, Qt::LeftButton);
    clickPicture(QPoint(220, 220));
    QTRY_COMPARE(window->form()->EnlargedEdit->text(), QStringLiteral("1"));
}

// A category button in the side column starts the counting tool by itself and leaves the floating
// panel closed. The count still goes into both displays, so the hidden panel has to be kept up to
// date.
void CountingPanelTest::sideButtonCountsWithoutThePanel()
{
    makeWindow();
    showPicture();
    QTest::mouseClick(window->form()->GiantButton_2, Qt::LeftButton);
    QCOMPARE(window->activeTool(), 18);
    QVERIFY(!window->panel()->isVisible());
    QVERIFY(window->form()->actionTable->isChecked());
    QCOMPARE(window->hint(), QStringLiteral("Count objects by pressing them."));
    clickPicture(QPoint(320, 240));
    QTRY_COMPARE(window->form()->GiantEdit->text(), QStringLiteral("1"));
    QCOMPARE(window->panelForm()->GiantEdit->text(), QStringLiteral("1"));

    // The select tool unchecks the category buttons, which starts no counting again.
    window->form()->actionSelect->trigger();
    QCOMPARE(window->activeTool(), 1);
    QVERIFY(!window->form()->GiantButton_2->isChecked());
    QCOMPARE(window->hint(), QStringLiteral("Select an item by left mouse button."));
    QVERIFY(!window->panel()->isVisible());
}

void CountingPanelTest::countingFreezesLiveVideo()
{
    makeWindow("Synthetic Camera");
    // Mode 0 is live video here. The camera needs time to start, so the wait is much longer than
    // the usual one.
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 30000);
    clickCountingAction();
    // Checked without waiting: the mode has to have left live video by the time the click on the
    // action is done.
    QVERIFY(window->mode() != 0);
    QVERIFY(window->panel()->isVisible());
    QCOMPARE(window->activeTool(), 18);
    QCOMPARE(mainStore()->value(QStringLiteral("CapValues/Switch")).toBool(), false);
}

void CountingPanelTest::tableRowsGiveCounts_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("expected");

    const QStringList standard = {"Normal", "Tortuous", "Enlarged", "Giant", "Hemorrhage", "Avascular"};
    QTest::newRow("rows of two categories")
        << standard << Rows{{"Normal", "3"}, {"Normal", "2"}, {"Giant", "1"}}
        << QStringList({"5", "0", "0", "1", "0", "0"});
    QTest::newRow("names that match no row")
        << QStringList({"P", "Q", "R", "S", "T", "U"}) << Rows{{"Normal", "3"}, {"Giant", "1"}}
        << QStringList({"0", "0", "0", "0", "0", "0"});
    // "Normal" stands at index 0 and index 2. The rows add up to 3 + 2 = 5, and the sum goes to
    // the first of the two only, so index 2 stays at 0.
    QTest::newRow("two categories of one name")
        << QStringList({"Normal", "Tortuous", "Normal", "Giant", "Hemorrhage", "Avascular"})
        << Rows{{"Normal", "3"}, {"Normal", "2"}} << QStringList({"5", "0", "0", "0", "0", "0"});
    // The text "x" adds nothing and does not stop the sum: 0 + 4 gives 4 for index 1.
    QTest::newRow("a value that is no number")
        << standard << Rows{{"Tortuous", "x"}, {"Tortuous", "4"}} << QStringList({"0", "4", "0", "0", "0", "0"});
}

void CountingPanelTest::tableRowsGiveCounts()
{
    QFETCH(QStringList, names);
    QFETCH(Rows, rows);
    QFETCH(QStringList, expected);

    setCategoryNames(QStringLiteral("Veridan"), names);
    makeWindow();
    // The labels have to carry the stored names before the rows are summed, since a row counts for
    // the category whose name it bears.
    window->setCountingCategoryLabels();
    QTableWidget *table = window->table();
    // The rows must exist before setItem, which puts nothing into a row outside the table. The
    // table takes ownership of the items.
    table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows.at(row).first));
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Objects")));
        table->setItem(row, 2, new QTableWidgetItem(rows.at(row).second));
        table->setItem(row, 3, new QTableWidgetItem(QStringLiteral("pcs")));
    }
    // Adds column 2 of the rows to the category named in column 0. The result has to be the same
    // in the side fields, the panel and the store.
    window->sumCategoryCounts();

    QCOMPARE(textsOf(window->sideFields()), expected);
    QCOMPARE(textsOf(window->panelFields()), expected);
    QCOMPARE(storedCounts(), expected);
}

void CountingPanelTest::categoryNames_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("expected");

    const QStringList letters = {"A", "B", "C", "D", "E", "F"};
    const QStringList capillary = {"Capillary", "Giant Capillary", "Enlarged Loop", "Hemorrhage", "Ramification",
                                   "Disorganisation"};
    QTest::newRow("no names, another camera") << QStringList() << "Industrial X" << letters;
    QTest::newRow("own names") << QStringList({"Nucleus", "Cell", "Debris", "Fibre", "Pore", "Spot"})
                               << "Industrial X" << QStringList({"Nucleus", "Cell", "Debris", "Fibre", "Pore", "Spot"});
    // This row and the next differ only in the device: with the module closed, the capillary names
    // reach the panel for the generic UVC camera, while another camera gets the letters. Own
    // names, as in the row above, are shown for the other camera too.
    QTest::newRow("capillary names, module closed, another camera") << capillary << "Industrial X" << letters;
    QTest::newRow("capillary names, module closed, generic UVC camera") << capillary << "GENERAL-UVC" << capillary;
}

void CountingPanelTest::categoryNames()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, device);
    QFETCH(QStringList, expected);

    setCategoryNames(QStringLiteral("Veridan"), stored);
    makeWindow();
    // Device and module state are set after the start, so the start cannot replace them, and the
    // categories are then loaded again to apply them.
    window->setDevice(device);
    window->setCapillaroscopyOpen(false);
    window->loadCountingCategories();
    QCOMPARE(window->panelLabelTexts(), expected);
    // The side panel always shows the stored names; its buttons tell them as tool tips.
    const QStringList side = stored.isEmpty() ? QStringList({"A", "B", "C", "D", "E", "F"}) : stored;
    // In the row with capillary names and another camera, the panel shows "F" at this place while
    // the side label shows "Disorganisation".
    QCOMPARE(window->sideLabels().at(5)->text(), side.at(5));
    QCOMPARE(window->form()->AvascularButton->toolTip(), side.at(5));
}

// The second column tells whether the names are long enough to push the side column beyond 130
// pixels. Single letters must leave it at 130 or less.
void CountingPanelTest::namesAreNeverCut_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("columnGrows");

    QTest::newRow("letters") << QStringList({"A", "B", "C", "D", "E", "F"}) << false;
    QTest::newRow("capillaroscopy, English")
        << QStringList({"Capillary", "Giant Capillary", "Enlarged Loop", "Hemorrhage", "Ramification", "Disorganisation"})
        << true;
    QTest::newRow("capillaroscopy, German")
        << QStringList({"Kapillare", "Riesenkapillare", "Erweiterte Schlinge", "Blutung", "Verzweigung", "Desorganisation"})
        << true;
    QTest::newRow("capillaroscopy, Russian")
        << QStringList({"Капилляр", "Гигантский капилляр", "Расширенная петля", "Кровоизлияние", "Ветвление",
                        "Дезорганизация"})
        << true;
}

// Each category name label is at least as wide as its text asks (its size hint), in the
// side column of the window and in the floating panel, and inside its frame.
void CountingPanelTest::namesAreNeverCut()
{
    QFETCH(QStringList, names);
    QFETCH(bool, columnGrows);

    setCategoryNames(QStringLiteral("Veridan"), names);
    makeWindow();
    // This device and an open module let the panel show the stored names, without which its labels
    // would be measured with letters.
    window->setDevice(QStringLiteral("GENERAL-UVC"));
    window->setCapillaroscopyOpen(true);
    // Hidden frames are not laid out, so both are shown before any width is read.
    window->form()->frame_2->show();
    window->form()->frame->show();
    window->loadCountingCategories();
    window->panel()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window->panel()));
    // Handles layout requests still waiting after the names changed, so the widths below are the
    // final ones.
    QCoreApplication::processEvents();

    const QList<QLabel *> side = window->sideLabels();
    for (int i = 0; i < side.size(); ++i) {
        const QLabel *label = side.at(i);
        QCOMPARE(label->text(), names.at(i));
        QVERIFY2(label->width() >= label->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(names.at(i)).arg(label->width()).arg(label->sizeHint().width())));
        // The label may be nested deeper, so its right edge is mapped into the frame. The mapped
        // point lies one past the last pixel, which is why equality is allowed: a label at 20 with
        // a width of 80 gives 100 and fits a frame 100 wide.
        QVERIFY2(label->mapTo(window->form()->frame, QPoint(label->width(), 0)).x() <= window->form()->frame->width(),
                 qPrintable(names.at(i)));
    }
    QCOMPARE(window->form()->frame_2->width() > 130, columnGrows);

    const QList<QLabel *> panel = {window->panelForm()->cataLabel, window->panelForm()->catbLabel,
                                   window->panelForm()->catcLabel, window->panelForm()->catdLabel,
                                   window->panelForm()->cateLabel, window->panelForm()->catfLabel};
    for (int i = 0; i < panel.size(); ++i) {
        const QLabel *label = panel.at(i);
        QCOMPARE(label->text(), names.at(i));
        QVERIFY2(label->width() >= label->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(names.at(i)).arg(label->width()).arg(label->sizeHint().width())));
        // right() is the last pixel inside the label, left + width - 1, so here the comparison is
        // strict: a label at 10 with a width of 50 gives 59 and fits a frame 60 wide.
        QVERIFY2(label->geometry().right() < window->panelForm()->frame->width(), qPrintable(names.at(i)));
        QVERIFY2(window->panelForm()->frame->geometry().right() < window->panel()->width(), qPrintable(names.at(i)));
    }
}

void CountingPanelTest::storedCountingValues_data()
{
    QTest::addColumn<bool>("restored");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("restored counts") << true << QStringList({"4", "7", "1", "0", "2", "9"});
    QTest::newRow("fresh picture") << false << QStringList({"0", "0", "0", "0", "0", "0"});
}

// The fields hold 4, 7, 1, 0, 2, 9 in both rows, and only the flag differs. With restored counts
// they are saved as they are, so new markers continue from them; for a fresh picture zeros are
// saved in spite of the fields.
void CountingPanelTest::storedCountingValues()
{
    QFETCH(bool, restored);
    QFETCH(QStringList, expected);

    makeWindow();
    window->setCategoryCounts(4, 7, 1, 0, 2, 9);
    window->setRestoredCounts(restored);
    window->saveCountingValues();

    auto settings = mainStore();
    QCOMPARE(settings->value(QStringLiteral("CapValues/Switch")).toBool(), restored);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(settings->value(QStringLiteral("CapValues/CapillaryObject%1").arg(i)).toString(), expected.at(i));
}

// The view's signal works as a switch: the first one selects tool 30 and the second returns to
// selecting. The tool is compared right after each emit, so the window has to react within the
// signal and not through a queued call.
void CountingPanelTest::colourPickerTwice()
{
    makeWindow();
    showPicture();
    emit window->view()->pickObjectColor();
    QCOMPARE(window->activeTool(), 30);
    QCOMPARE(window->hint(), QStringLiteral("Pick a color by selecting on the object"));
    emit window->view()->pickObjectColor();
    QCOMPARE(window->activeTool(), 1);
    QCOMPARE(window->hint(), QStringLiteral("Select an item by left mouse button."));
}

// Creates the full widget application the window needs. The moc file is included below because the
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(CountingPanelTest)
#include "tst_countingpanel.moc"
