// The font and colour dialogs of the measurement labels: the stored background choice,
// Cancel returning to the last accepted choice, the keys that end them and those that do
// not, and the variant without the background row.
#include "App/CustomizeFont.h"
#include "App/StartUp.h"
#include "App/VeridanColorDialog.h"
#include "App/VeridanFontColorDialog.h"
#include "App/VeridanFontDialog.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// The slash makes "Font&Color" a group in the store and the rest the key inside it.
const QString backgroundKey = QStringLiteral("Font&Color/Background Visibility");

// Opens a new store object on each call. Used as a temporary, as in openStore()->setValue(...), it
// is destroyed at the end of the statement, which writes the change out before a dialog is
// constructed.
std::unique_ptr<QSettings> openStore()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                                       QStringLiteral("Veridan"));
}

QFont labelFont(int points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    return font;
}

// findChild prefers the most direct descendant, so a check box placed in the dialog itself wins
// over the effect boxes inside the font panel. Null if there is none at all.
QCheckBox *backgroundBoxOf(QDialog &dialog)
{
    return dialog.findChild<QCheckBox *>();
}

// The search covers the embedded panels as well, so the parent test keeps only buttons that sit
// directly in the dialog. The text must match exactly; null if nothing does.
QPushButton *buttonOf(QDialog &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text && button->parentWidget() == &dialog)
            return button;
    }
    return nullptr;
}

} // namespace

// The dialogs keep two states: what the panels show at the moment, and the last accepted choice,
// which getFont() returns. The tests change the panels, end the dialog by a button, a key or a
// slot, and then check which of the two states moved.
class AppFontColorTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so family substitution is in place before any font is resolved;
    // substitutedFamilyIsShown() depends on it.
    void initTestCase() { installFontSubstitutions(); }
    // Empties the whole store before each test and each data row, so a test starts as on a first
    // run unless it seeds a key itself.
    void init() { openStore()->clear(); }

    void firstRunStoresTheBackground();
    void storedBackgroundIsShown();
    void givenBackgroundTouchesNoKey();
    void cancelReturnsToTheAcceptedChoice();
    void okTakesThePanels();
    void escapeInTheFontPanelCancels();
    void keysThatEndNothing_data();
    void keysThatEndNothing();
    void fontPanelEndingReachesTheDialog();
    void fontColorVariant();
    void substitutedFamilyIsShown();
};

void AppFontColorTest::firstRunStoresTheBackground()
{
    CustomizeFont dialog(labelFont(24), QColor(23, 23, 23));
    QVERIFY(dialog.getBackgroundVisibility());
    QVERIFY(backgroundBoxOf(dialog)->isChecked());
    // An absent key would read as false here, so this proves that the constructor wrote its
    // default of true.
    QCOMPARE(openStore()->value(backgroundKey).toBool(), true);
    // The type bits must be exactly Qt::Window; Qt::Dialog has a further bit set and would fail.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

void AppFontColorTest::storedBackgroundIsShown()
{
    openStore()->setValue(backgroundKey, false);
    CustomizeFont dialog(labelFont(24), Qt::black);
    QVERIFY(!dialog.getBackgroundVisibility());
    QCOMPARE(openStore()->value(backgroundKey).toBool(), false);
}

void AppFontColorTest::givenBackgroundTouchesNoKey()
{
    // The third argument takes the place of the stored choice, so the dialog neither needs the key
    // nor creates it.
    CustomizeFont dialog(labelFont(10), Qt::blue, false);
    QVERIFY(!dialog.getBackgroundVisibility());
    QVERIFY(openStore()->allKeys().isEmpty());

    QFont font;
    QColor colour;
    bool background = true;
    // The return value is false here, yet all three outputs are still filled in. The flag starts
    // as true to show that it is really overwritten.
    QVERIFY(!dialog.getFont(font, colour, background));
    QVERIFY(!background);
    QCOMPARE(font, labelFont(10));
    QCOMPARE(colour, QColor(Qt::blue));
}

void AppFontColorTest::cancelReturnsToTheAcceptedChoice()
{
    CustomizeFont dialog(labelFont(24), QColor(23, 23, 23));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.fontPanel()->isVisible());
    QVERIFY(dialog.colorPanel()->isVisible());
    // Taken from the panel rather than from labelFont(24), because the panel reports the font as
    // it resolved it.
    const QFont shownFont = dialog.fontPanel()->currentFont();

    // All three parts of the choice are changed, so Cancel has to bring back each of them.
    dialog.fontPanel()->setCurrentFont(labelFont(9));
    dialog.colorPanel()->setCurrentColor(Qt::yellow);
    backgroundBoxOf(dialog)->setChecked(false);
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());

    // The same object is shown again: the panels must already be back at the accepted values, with
    // no new construction to reset them.
    dialog.show();
    QCOMPARE(dialog.fontPanel()->currentFont().pointSize(), shownFont.pointSize());
    QCOMPARE(dialog.colorPanel()->currentColor(), QColor(23, 23, 23));
    QVERIFY(backgroundBoxOf(dialog)->isChecked());
    QFont font;
    QColor colour;
    bool background = false;
    // Both the panels and the accepted values are checked, since either could be wrong while the
    // other is right.
    dialog.getFont(font, colour, background);
    QCOMPARE(font, labelFont(24));
    QCOMPARE(colour, QColor(23, 23, 23));
    QVERIFY(background);
}

void AppFontColorTest::okTakesThePanels()
{
    CustomizeFont dialog(labelFont(24), QColor(23, 23, 23));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fontPanel()->setCurrentFont(labelFont(12));
    dialog.colorPanel()->setCurrentColor(Qt::darkGreen);
    backgroundBoxOf(dialog)->setChecked(false);
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QFont font;
    QColor colour;
    bool background = true;
    dialog.getFont(font, colour, background);
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(colour, QColor(Qt::darkGreen));
    QVERIFY(!background);

    // The next Cancel returns to this choice, not to the first one.
    dialog.show();
    dialog.fontPanel()->setCurrentFont(labelFont(30));
    backgroundBoxOf(dialog)->setChecked(true);
    // Calls the slot directly instead of clicking. The panel must go from 30 back to the accepted
    // 12, not to the 24 given at construction.
    dialog.cancelReleased();
    QCOMPARE(dialog.fontPanel()->currentFont().pointSize(), 12);
    QVERIFY(!backgroundBoxOf(dialog)->isChecked());
}

void AppFontColorTest::escapeInTheFontPanelCancels()
{
    CustomizeFont dialog(labelFont(24), Qt::black);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fontPanel()->setCurrentFont(labelFont(9));
    QLineEdit *familyField = dialog.fontPanel()->findChild<QLineEdit *>();
    QVERIFY(familyField);
    // The key goes to a field deep inside the panel, so it has to travel from there through the
    // panel to the outer dialog, which then rejects and restores 24 points.
    QTest::keyClick(familyField, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.fontPanel()->currentFont().pointSize(), 24);
}

void AppFontColorTest::keysThatEndNothing_data()
{
    QTest::addColumn<QString>("target");
    // The key travels as an int and is cast back to Qt::Key when it is sent.
    QTest::addColumn<int>("key");
    QTest::newRow("Escape in the colour panel") << "colour" << int(Qt::Key_Escape);
    QTest::newRow("Return in the colour panel") << "colour" << int(Qt::Key_Return);
    QTest::newRow("Escape to the dialog") << "dialog" << int(Qt::Key_Escape);
    QTest::newRow("Return to the dialog") << "dialog" << int(Qt::Key_Return);
    QTest::newRow("Enter to the dialog") << "dialog" << int(Qt::Key_Enter);
    QTest::newRow("Return in the font field") << "font field" << int(Qt::Key_Return);
    QTest::newRow("Enter in the font list") << "font list" << int(Qt::Key_Enter);
    QTest::newRow("Return in the font list") << "font list" << int(Qt::Key_Return);
    QTest::newRow("a letter to the font panel") << "font" << int(Qt::Key_A);
}

// Each key must leave the dialog open, with neither okParent from the font panel nor finished from
// the dialog. The plain QDialog reaction, Escape to reject and Return to press a default button,
// is therefore not wanted here.
void AppFontColorTest::keysThatEndNothing()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    CustomizeFont dialog(labelFont(24), Qt::black);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy ok(dialog.fontPanel(), &VeridanFontDialog::okParent);
    QSignalSpy finished(&dialog, &QDialog::finished);

    // Stays the dialog itself for the "dialog" rows; the other targets replace it with a widget
    // inside one of the panels.
    QWidget *receiver = &dialog;
    if (target == QLatin1String("colour"))
        receiver = dialog.colorPanel()->findChild<QLineEdit *>();
    else if (target == QLatin1String("font field"))
        receiver = dialog.fontPanel()->findChild<QLineEdit *>();
    else if (target == QLatin1String("font list"))
        receiver = dialog.fontPanel()->findChild<QListView *>();
    else if (target == QLatin1String("font"))
        receiver = dialog.fontPanel();
    // A lookup that found nothing would otherwise pass a null widget to keyClick.
    QVERIFY(receiver);
    QTest::keyClick(receiver, Qt::Key(key));
    QVERIFY(dialog.isVisible());
    QCOMPARE(ok.count(), 0);
    QCOMPARE(finished.count(), 0);
}

void AppFontColorTest::fontPanelEndingReachesTheDialog()
{
    VeridanFontDialog panel;
    QSignalSpy ok(&panel, &VeridanFontDialog::okParent);
    QSignalSpy close(&panel, &VeridanFontDialog::closeParent);
    panel.done(QDialog::Accepted);
    panel.done(QDialog::Rejected);
    // 7 is neither Accepted nor Rejected. Whatever the code passed to done(), the panel emits
    // okParent and not closeParent, so the code does not tell the listener how the panel ended.
    panel.done(7);
    QCOMPARE(ok.count(), 3);
    QCOMPARE(close.count(), 0);
    // The panels are embedded in a larger dialog that has its own OK and Cancel, hence no buttons
    // here; a native dialog could not be embedded as a widget.
    QVERIFY(panel.testOption(QFontDialog::NoButtons));
    QVERIFY(panel.testOption(QFontDialog::DontUseNativeDialog));

    VeridanColorDialog colours;
    QVERIFY(colours.testOption(QColorDialog::NoButtons));
    QVERIFY(colours.testOption(QColorDialog::DontUseNativeDialog));
}

void AppFontColorTest::fontColorVariant()
{
    VeridanFontColorDialog dialog(labelFont(24), Qt::black);
    // Only direct children are searched, because the font panel brings check boxes of its own that
    // a full search would find.
    QVERIFY(!dialog.findChild<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.fontPanel()->setCurrentFont(labelFont(14));
    dialog.colorPanel()->setCurrentColor(Qt::red);
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QFont font;
    QColor colour;
    dialog.getFont(font, colour);
    QCOMPARE(font.pointSize(), 14);
    QCOMPARE(colour, QColor(Qt::red));

    // Cancel only rejects; colorSelected takes a colour as accepted.
    dialog.show();
    // Changes the accepted colour without OK. The Cancel that follows keeps blue and does not
    // return to red, while the font stays at the accepted 14 points.
    dialog.colorSelected(Qt::blue);
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.getFont(font, colour);
    QCOMPARE(colour, QColor(Qt::blue));
    QCOMPARE(font.pointSize(), 14);
}

void AppFontColorTest::substitutedFamilyIsShown()
{
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(24);
    CustomizeFont dialog(verdana, Qt::black);
    // QFontInfo reports the family actually used for drawing, which can differ from the requested
    // Verdana.
    const QString drawn = QFontInfo(verdana).family();
    QCOMPARE(dialog.fontPanel()->currentFont().family(), drawn);
    QCOMPARE(dialog.fontPanel()->findChild<QLineEdit *>()->text(), drawn);
    // Until OK the accepted font stays the one given.
    QFont font;
    QColor colour;
    bool background = false;
    dialog.getFont(font, colour, background);
    // Merely showing a substitute must not change the accepted font, so the requested name
    // survives until the user presses OK.
    QCOMPARE(font.family(), QStringLiteral("Verdana"));
}

QTEST_MAIN(AppFontColorTest)
#include "tst_appfontcolor.moc"
