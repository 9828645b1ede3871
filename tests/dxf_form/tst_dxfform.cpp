/*
 * Checks the generated tool-bar form and the pictures compiled into the program. The form tests
 * build a fresh widget with setupUi() and compare sizes, order and button properties with fixed
 * values, so a change in the form has to be repeated here. The picture test loads each resource
 * path directly, without the form. Objects are looked up by object name, which makes those names
 * part of what is checked.
 */
#include "ui_dxf_form.h"

#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QtTest>

// The tool-bar form of the DXF window and the pictures the window shows.
class DxfFormTest : public QObject
{
    Q_OBJECT

private slots:
    void formLayout();
    void buttons_data();
    void buttons();
    void windowPictures_data();
    void windowPictures();
};

void DxfFormTest::formLayout()
{
    QWidget form;
    Ui::dxf_form ui;
    ui.setupUi(&form);
    QCOMPARE(form.objectName(), QStringLiteral("dxf_form"));
    QCOMPARE(form.size(), QSize(1401, 113));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(ui.widget->geometry(), QRect(40, 10, 1221, 60));
    QCOMPARE(ui.widget->minimumHeight(), 50);
    QCOMPARE(ui.widget->maximumHeight(), 60);
    QCOMPARE(ui.horizontalLayout->spacing(), 4);
    QCOMPARE(ui.horizontalLayout->contentsMargins().bottom(), 6);
    QCOMPARE(ui.label->size(), QSize(255, 32));
    // A picture that cannot be found does not stop setupUi(); it would show up just as a null
    // pixmap here.
    QVERIFY(!ui.label->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ui.presetLayout->spacing(), 0);
    // Left to right: logo, open, save picture, save drawing, live, preset host, then the
    // editing buttons.
    const QStringList order = {"label", "choose_dxf", "save_image", "save_dxf", "play_button",
                               "presetLayout", "select_button", "undo_button", "redo_button",
                               "erase_button", "graticule_button", "move_items_button",
                               "zoom_button", "close_button"};
    // Collects the names in layout order. An item is either a widget or a nested layout such as
    // presetLayout; a spacer is neither and is passed over, so adding one does not break the
    // comparison.
    QStringList seen;
    for (int i = 0; i < ui.horizontalLayout->count(); ++i) {
        QLayoutItem *item = ui.horizontalLayout->itemAt(i);
        if (item->widget())
            seen.append(item->widget()->objectName());
        else if (item->layout())
            seen.append(item->layout()->objectName());
    }
    QCOMPARE(seen, order);
    // The 14 names above less the label and the preset layout leave 12. findChildren searches the
    // whole form, so a tool button placed outside the row would raise the number.
    QCOMPARE(form.findChildren<QToolButton *>().size(), 12);
}

void DxfFormTest::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("open") << "choose_dxf" << "Open DXF File" << "CD" << false;
    QTest::newRow("save picture") << "save_image" << "Save All as PNG" << "SI" << false;
    QTest::newRow("save drawing") << "save_dxf" << "Save Overlay as DXF/PNG" << "SD" << false;
    QTest::newRow("live") << "play_button" << "Live/Freeze" << "Live/Freeze" << true;
    // The comparison is exact, so the trailing space in this tool tip counts.
    QTest::newRow("select") << "select_button" << "Select " << "SB" << true;
    QTest::newRow("undo") << "undo_button" << "Undo" << "SB" << false;
    QTest::newRow("redo") << "redo_button" << "Redo" << "SB" << false;
    QTest::newRow("delete all") << "erase_button" << "Delete All" << "SB" << false;
    QTest::newRow("graticule") << "graticule_button" << "Open Graticule" << "Live/Freeze" << false;
    QTest::newRow("move items") << "move_items_button" << "Move DXF Items" << "" << true;
    QTest::newRow("zoom") << "zoom_button" << "Zoom" << "" << false;
    QTest::newRow("close") << "close_button" << "Close DXF Editor" << "" << false;
}

void DxfFormTest::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QWidget form;
    Ui::dxf_form ui;
    ui.setupUi(&form);
    auto *button = form.findChild<QToolButton *>(name);
    // findChild gives null for an unknown name; stopping here keeps the lines below from using a
    // null pointer.
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->isCheckable(), checkable);
    QCOMPARE(button->minimumSize(), QSize(40, 40));
    QCOMPARE(button->maximumSize(), QSize(40, 40));
    // The move button's icon fills the whole 40 by 40 button, while the others leave 5 pixels on
    // each side.
    QCOMPARE(button->iconSize(), name == QLatin1String("move_items_button") ? QSize(40, 40)
                                                                           : QSize(30, 30));
    // An icon whose file is missing still exists as an object, so the test asks for an actual
    // pixmap to notice the gap.
    QVERIFY2(!button->icon().pixmap(30, 30).isNull(), "its picture is missing");
}

void DxfFormTest::windowPictures_data()
{
    QTest::addColumn<QString>("file");
    for (const char *name :
         {"line.png", "freeline.png", "circle.png", "pentagon.png", "AnnotationW.png",
          "1-window.png", "ellipse.png", "Sync-images.png", "threshDXF.png", "camsettings.png",
          "Home.png", "up-arrow.png", "down-arrow.png", "left-arrow.png", "right-arrow.png",
          "zoom-inW.png", "zoom-outW.png", "FullscreenW.png", "zoom-to-fit.png", "fullView.png",
          "move-icon.png", "Select.png", "Go live.png"})
        QTest::newRow(name) << QStringLiteral(":/Tessal/images/transparent icons/") + name;
}

void DxfFormTest::windowPictures()
{
    QFETCH(QString, file);
    const QPixmap picture(file);
    // QPixmap reports a failed load by being null, so this check comes first and names the path;
    // the size comparison alone would show merely an empty size.
    QVERIFY2(!picture.isNull(), qPrintable(file));
    QCOMPARE(picture.size(), QSize(64, 64));
}

// Widgets and pixmaps need an application object with a GUI, which this main creates.
QTEST_MAIN(DxfFormTest)
#include "tst_dxfform.moc"
