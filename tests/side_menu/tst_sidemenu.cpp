/*
 * Builds the side menu on its own, without the main window, and compares its buttons with one
 * table of expected values. The table refers to buttons and grids through member pointers, so the
 * same rows serve the fresh menu that each test creates. Most checks need the menu to be shown and
 * exposed first, because visibility, geometry and painted colours are only settled then. The last
 * test covers ownership when the menu sits in another window's layout.
 */
#include "MainWindow/FullVersionMenu.h"

#include "App/StartUp.h"
#include "App/ZaruzaveButtons.h"

#include <QGridLayout>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// What one button must look like and where it must sit. The two member pointers are applied to a
// menu object, as in menu.*row.member, so a row holds no pointer to a live widget.
struct ButtonRow
{
    const char *name;
    ZaruzaveButtons *FullVersionMenu::*member;
    const char *toolTip;
    QSize iconSize;
    bool checkable;
    QGridLayout *FullVersionMenu::*grid;
    int row;
};

// Rows missing from the numbering, 4 and 5 in the upper grid and 1 in the lower one, have no
// button in this table. An empty tool tip means that the button has none. A new button needs an
// entry here and a change to the counts of 13 and 14 in the tests below.
const ButtonRow buttonRows[] = {
    {"measurement", &FullVersionMenu::measurementButton, "Measurement Menu", {35, 35}, true, &FullVersionMenu::upperGrid, 0},
    {"overlay", &FullVersionMenu::overlayButton, "OverLay Menu", {35, 35}, false, &FullVersionMenu::upperGrid, 1},
    {"annotation", &FullVersionMenu::annotationButton, "Annotation and Count", {28, 28}, false, &FullVersionMenu::upperGrid, 2},
    {"compare", &FullVersionMenu::compareButton, "Compare Image Menu", {30, 30}, false, &FullVersionMenu::upperGrid, 3},
    {"report", &FullVersionMenu::reportButton, "", {33, 33}, false, &FullVersionMenu::upperGrid, 6},
    {"focus stacking", &FullVersionMenu::focusStackingButton, "Focus Stacking", {30, 30}, true, &FullVersionMenu::upperGrid, 7},
    {"preset magnification", &FullVersionMenu::presetMagnificationButton, "Predefined Calibrations", {45, 45}, false, &FullVersionMenu::upperGrid, 8},
    {"preset BGA", &FullVersionMenu::presetBgaButton, "Predefined Calibrations", {45, 45}, false, &FullVersionMenu::upperGrid, 9},
    {"barcode", &FullVersionMenu::barcodeButton, "", {33, 33}, false, &FullVersionMenu::upperGrid, 10},
    {"camera controls", &FullVersionMenu::cameraControlsButton, "Camera Controls", {28, 28}, true, &FullVersionMenu::lowerGrid, 0},
    {"distortion", &FullVersionMenu::distortionCorrectionButton, "Distortion Correction", {37, 37}, true, &FullVersionMenu::lowerGrid, 2},
    {"calibration", &FullVersionMenu::calibrationButton, "Magnification and Calibration", {28, 28}, false, &FullVersionMenu::lowerGrid, 3},
    {"auto calibration", &FullVersionMenu::autoCalibrationButton, "Auto Calibration", {37, 37}, true, &FullVersionMenu::lowerGrid, 4},
    {"device settings", &FullVersionMenu::deviceSettingsButton, "Device Settings", {32, 32}, false, &FullVersionMenu::lowerGrid, 5},
};

// The pointers belong to the menu, so the list must not be used after the menu is gone.
QList<ZaruzaveButtons *> allButtons(const FullVersionMenu &menu)
{
    QList<ZaruzaveButtons *> buttons;
    for (const ButtonRow &row : buttonRows)
        buttons << menu.*row.member;
    return buttons;
}

// indexOf() gives the position in the order of insertion, not the row, so the row is asked for
// separately. A widget outside the grid gives -1, which matches no expected row.
int rowOf(QGridLayout *grid, QWidget *widget)
{
    const int index = grid->indexOf(widget);
    if (index < 0)
        return -1;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return row;
}

// The colour of the button's face beside its icon, inside the border.
QColor faceColour(QWidget *button)
{
    // The button is painted into a picture and one pixel is read near its left edge at half
    // height: for a picture 45 pixels high, the pixel at x = 2, y = 22.
    const QImage picture = button->grab().toImage();
    return picture.pixelColor(2, picture.height() / 2);
}

} // namespace

class SideMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buttonsSitInTheirRows_data();
    void buttonsSitInTheirRows();
    void focusStackingWaitsForLoading();
    void showVersionMenuShowsEveryButton();
    void presetButtonsCarryText();
    void toggleButtonsTurnGreyWhenChecked_data();
    void toggleButtonsTurnGreyWhenChecked();
    void cameraGroupStaysAtTheBottom_data();
    void cameraGroupStaysAtTheBottom();
    void menuPlacedInAWindowIsFreedOnce();
};

void SideMenuTest::initTestCase()
{
    // Runs once before the first menu is created, so every menu in these tests is built with the
    // substitutions in place.
    installFontSubstitutions();
}

void SideMenuTest::buttonsSitInTheirRows_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(buttonRows)); ++i)
        QTest::newRow(buttonRows[i].name) << i;
}

void SideMenuTest::buttonsSitInTheirRows()
{
    QFETCH(int, index);
    const ButtonRow &expected = buttonRows[index];
    FullVersionMenu menu;
    ZaruzaveButtons *button = menu.*expected.member;
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QString::fromUtf8(expected.toolTip));
    QCOMPARE(button->iconSize(), expected.iconSize);
    QCOMPARE(button->isCheckable(), expected.checkable);
    QCOMPARE(button->size(), QSize(45, 45));
    QCOMPARE(button->parentWidget(), &menu);
    QCOMPARE(rowOf(menu.*expected.grid, button), expected.row);

    // The main window finds buttons by their tool tips: each names one button, but for
    // the two preset buttons that share theirs.
    if (*expected.toolTip) {
        // The count includes the button itself, so 1 means that its tip is unique. Buttons without
        // a tip are left out, as several of them share the empty text.
        int sameTip = 0;
        for (ZaruzaveButtons *other : allButtons(menu))
            sameTip += other->toolTip() == button->toolTip();
        QCOMPARE(sameTip, button->toolTip() == QLatin1String("Predefined Calibrations") ? 2 : 1);
    }
}

// Focus stacking is the one button that stays hidden until showVersionMenu() is called, which here
// happens while the menu is already on screen.
void SideMenuTest::focusStackingWaitsForLoading()
{
    FullVersionMenu menu;
    // A child of a hidden window is never visible, so without this line all buttons would count as
    // hidden.
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(!menu.focusStackingButton->isVisible());
    int visible = 0;
    for (ZaruzaveButtons *button : allButtons(menu))
        visible += button->isVisible();
    // The 14 buttons of the table less focus stacking.
    QCOMPARE(visible, 13);

    menu.showVersionMenu();
    for (ZaruzaveButtons *button : allButtons(menu))
        QVERIFY2(button->isVisible(), qPrintable(button->toolTip()));
}

void SideMenuTest::showVersionMenuShowsEveryButton()
{
    // The main window hides some of them while it builds itself.
    FullVersionMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // An explicit hide() persists when the parent is shown, so only showVersionMenu() can bring
    // these five back.
    for (ZaruzaveButtons *button : {menu.reportButton, menu.cameraControlsButton,
                                    menu.distortionCorrectionButton, menu.autoCalibrationButton,
                                    menu.barcodeButton})
        button->hide();
    menu.showVersionMenu();
    const QList<ZaruzaveButtons *> buttons = allButtons(menu);
    QCOMPARE(buttons.size(), 14);
    for (ZaruzaveButtons *button : buttons)
        QVERIFY(button->isVisible());
}

void SideMenuTest::presetButtonsCarryText()
{
    FullVersionMenu menu;
    for (auto [button, points] : {std::pair{menu.presetMagnificationButton, 9},
                                  std::pair{menu.presetBgaButton, 7}}) {
        QCOMPARE(button->text(), QStringLiteral("UC"));
        QCOMPARE(button->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(button->font().pointSize(), points);
        QVERIFY(button->font().bold());
        // The text takes the place of an icon. The 45 x 45 icon size in the table is set on these
        // two buttons all the same.
        QVERIFY(button->icon().isNull());
    }
}

void SideMenuTest::toggleButtonsTurnGreyWhenChecked_data()
{
    QTest::addColumn<QString>("toolTip");
    // These are the five buttons marked as checkable in the table. Each of their tips belongs to
    // one button, so the search by tip below finds a single match.
    for (const char *tip : {"Measurement Menu", "Camera Controls", "Focus Stacking",
                            "Auto Calibration", "Distortion Correction"})
        QTest::newRow(tip) << QString::fromUtf8(tip);
}

void SideMenuTest::toggleButtonsTurnGreyWhenChecked()
{
    QFETCH(QString, toolTip);
    FullVersionMenu menu;
    // Without this call the focus stacking button would stay hidden and never be laid out for its
    // row.
    menu.showVersionMenu();
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    ZaruzaveButtons *button = nullptr;
    for (ZaruzaveButtons *candidate : allButtons(menu)) {
        if (candidate->toolTip() == toolTip)
            button = candidate;
    }
    QVERIFY(button);

    QCOMPARE(faceColour(button), QColor(QStringLiteral("#5097b5")));
    button->setChecked(true);
    QCOMPARE(faceColour(button), QColor(QStringLiteral("#b3b3b3")));
    // Going back to the first colour shows that the grey depends on the checked state and does not
    // remain after a click.
    button->setChecked(false);
    QCOMPARE(faceColour(button), QColor(QStringLiteral("#5097b5")));
}

void SideMenuTest::cameraGroupStaysAtTheBottom_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("1000") << 1000;
    QTest::newRow("2000") << 2000;
}

void SideMenuTest::cameraGroupStaysAtTheBottom()
{
    QFETCH(int, height);
    FullVersionMenu menu;
    menu.showVersionMenu();
    menu.resize(65, height);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.width(), 65);
    QCOMPARE(menu.height(), height);

    const int margin = menu.upperGrid->contentsMargins().bottom();
    const QRect lowest = menu.deviceSettingsButton->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. With a height of
    // 1000, a margin of 9 and a bottom of 990, the difference is 1000 - 9 - 990 - 1 = 0. One pixel
    // of rounding is allowed.
    QVERIFY2(qAbs(menu.height() - margin - lowest.bottom() - 1) <= 1,
             qPrintable(QStringLiteral("device settings ends at %1").arg(lowest.bottom())));
    // The group keeps its order and spacing, the upper buttons stay at the top.
    QCOMPARE(menu.cameraControlsButton->y() + 4 * (45 + 4), lowest.y());
    QVERIFY(menu.distortionCorrectionButton->y() < menu.calibrationButton->y());
    QCOMPARE(menu.measurementButton->y(), menu.upperGrid->contentsMargins().top());
    // The same limit holds for both heights, so extra height goes between the two groups and does
    // not spread the upper buttons.
    QVERIFY(menu.barcodeButton->geometry().bottom() < 600);
}

void SideMenuTest::menuPlacedInAWindowIsFreedOnce()
{
    // The main window holds the menu apart from its widget tree but puts it in a layout.
    auto window = std::make_unique<QWidget>();
    auto menu = std::make_unique<FullVersionMenu>();
    (new QVBoxLayout(window.get()))->addWidget(menu.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The layout made the window the menu's parent, so both the window and this pointer would
    // delete it. Deleting the menu first takes it out of the window's children, and the window
    // then has nothing left to delete. The other order would free the menu twice.
    menu.reset();
    QVERIFY(window->findChildren<ZaruzaveButtons *>().isEmpty());
    window.reset();
}

QTEST_MAIN(SideMenuTest)
#include "tst_sidemenu.moc"
