// The Preferences dialog: the stored defaults it writes, what it shows of stored values
// (also broken ones), the recording-size estimate, its pages and the controls that store
// at once.
#include "App/StartUp.h"
#include "App/VeridanSettings.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::acceptDialog;
using TestSupport::onModal;

namespace {

using Values = QMap<QString, QVariant>;

// Gives a new store on each call, owned by the caller. Its destructor writes pending changes, so
// the helpers keep it no longer than one operation.
QSettings *openStore()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                         QStringLiteral("Veridan"));
}

// Clears the store and then writes the given values; without an argument it leaves the store
// empty. Call it before building the dialog, whose construction reads the values and may replace
// them.
void resetStore(const Values &values = {})
{
    std::unique_ptr<QSettings> store(openStore());
    store->clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store->setValue(it.key(), it.value());
}

// A missing key reads as 0, false or an empty text after conversion, so such a result alone
// doesn't show that the key was written.
QVariant stored(const QString &key)
{
    return std::unique_ptr<QSettings>(openStore())->value(key);
}

// Reaches the controls a derived dialog reaches.
class ProbedSettings : public VeridanSettings
{
public:
    using VeridanSettings::categoriesGroup;
    using VeridanSettings::compressionBox;
    using VeridanSettings::crosshairSpin;
    using VeridanSettings::decimalsBox;
    using VeridanSettings::exportPropertiesBox;
    using VeridanSettings::imageFormatBox;
    using VeridanSettings::imperialButton;
    using VeridanSettings::languageBox;
    using VeridanSettings::latestFirstBox;
    using VeridanSettings::liveMeasurementsButton;
    using VeridanSettings::liveMeasurementsField;
    using VeridanSettings::mainPage;
    using VeridanSettings::metricButton;
    using VeridanSettings::recordingSizeLabel;
    using VeridanSettings::recordingTimeSpin;
    using VeridanSettings::secondPage;
    using VeridanSettings::stackLevelsBox;
    using VeridanSettings::thicknessSpin;
    using VeridanSettings::titleBar;
    using VeridanSettings::autoSnapBox;
    using VeridanSettings::chooseColorButton;
    using VeridanSettings::setSecondPage;
};

} // namespace

// Most tests prepare the store, build a dialog and then compare what its controls show with what
// the store holds afterwards. The two can differ on purpose: some values are only corrected on
// screen, others are also written back.
class AppPreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and each data row, so nothing stored by one carries over to
    // the next.
    void init() { resetStore(); }

    void emptyStoreWritesTheDefaults();
    void unknownFormatBecomesJpg();
    void storedUnitTwoIsImperial();
    void thinLinesShowTheMinimum();
    void recordingSize_data();
    void recordingSize();
    void compressionRefreshesTheSize();
    void brokenStoredValues_data();
    void brokenStoredValues();
    void pagesFollowTheTitles();
    void derivedPage();
    void liveMeasurementsFolder();
    void snapMeasurementStoresAtOnce();
    void overlayColourCancelKeepsThePending();
    void categoriesToggle();
};

// The look the program starts with.
void AppPreferencesTest::initTestCase()
{
    // Font and style decide the layout, and with it the dialog width checked and the picture saved
    // further down.
    installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
}

void AppPreferencesTest::emptyStoreWritesTheDefaults()
{
    // Constructing the dialog is enough to write the defaults; it is neither shown nor confirmed
    // before the store is read.
    ProbedSettings dialog;

    const QStringList written = std::unique_ptr<QSettings>(openStore())->allKeys();
    // The complete list of keys, so a default added to the dialog or dropped from it fails here
    // until the list is changed too.
    QStringList expected = {QStringLiteral("Measurements/NumberOfDecimals"), QStringLiteral("snapImageFormat"),
                            QStringLiteral("snapVideoCompressionLevel"), QStringLiteral("Icons Sorted"),
                            QStringLiteral("Font&Color/Color of Overlay Patterns"), QStringLiteral("RulerValue"),
                            QStringLiteral("VeridanSettings/image_prefix"), QStringLiteral("checkSnapMeasurement"),
                            QStringLiteral("VeridanCustom/LiveMeasurementsPath"),
                            QStringLiteral("Video Recording Time Limit"),
                            QStringLiteral("Save Processed Images in Auto FocusStacking"),
                            QStringLiteral("FSimageQuality"), QStringLiteral("CCCP")};
    // Both lists are sorted, because the order of the keys doesn't matter.
    QStringList sortedWritten = written;
    sortedWritten.sort();
    expected.sort();
    QCOMPARE(sortedWritten, expected);

    // Zero is also what a missing key would give; the comparison of the key lists above shows that
    // it was really written.
    QCOMPARE(stored(QStringLiteral("Measurements/NumberOfDecimals")).toInt(), 0);
    QCOMPARE(stored(QStringLiteral("snapImageFormat")).toString(), QStringLiteral(".jpg"));
    QCOMPARE(stored(QStringLiteral("snapVideoCompressionLevel")).toInt(), 1);
    QCOMPARE(stored(QStringLiteral("Icons Sorted")).toBool(), true);
    QCOMPARE(stored(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>(), QColor(0, 178, 255, 255));
    QCOMPARE(stored(QStringLiteral("RulerValue")).toInt(), 2);
    QCOMPARE(stored(QStringLiteral("VeridanSettings/image_prefix")).toString(), QStringLiteral("Name"));
    QCOMPARE(stored(QStringLiteral("checkSnapMeasurement")).toBool(), false);
    // In the user's documents, created, never beside the (possibly installed) program.
    const QString liveFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               + QStringLiteral("/Veridan/Live Measurements");
    QCOMPARE(stored(QStringLiteral("VeridanCustom/LiveMeasurementsPath")).toString(), liveFolder);
    // Building the dialog must also create the folder, not just store its path.
    QVERIFY(QFileInfo(liveFolder).isDir());
    QCOMPARE(stored(QStringLiteral("Video Recording Time Limit")).toDouble(), 3.0);
    QCOMPARE(stored(QStringLiteral("Save Processed Images in Auto FocusStacking")).toBool(), false);
    QCOMPARE(stored(QStringLiteral("FSimageQuality")).toInt(), 2);
    QCOMPARE(stored(QStringLiteral("CCCP")).toInt(), 0);

    QVERIFY(dialog.exportPropertiesBox->isChecked());
    QVERIFY(dialog.latestFirstBox->isChecked());
    // Unit type, line thickness and language are not among the written keys: the dialog shows a
    // default for them without storing one.
    QVERIFY(dialog.metricButton->isChecked());
    QCOMPARE(dialog.thicknessSpin->value(), 1.0);
    QCOMPARE(dialog.crosshairSpin->value(), 2);
    QCOMPARE(dialog.languageBox->currentIndex(), 0);
    QCOMPARE(dialog.languageBox->count(), 7);
    QCOMPARE(dialog.stackLevelsBox->currentIndex(), 2);
    QCOMPARE(dialog.getVideoCompressionLevel(), 1);
    QCOMPARE(dialog.getOverlayPatternsColor(), QColor(0, 178, 255));
    // Three minutes at compression level 1, which takes 275 MB a minute: 3 x 275 = 825.
    QCOMPARE(dialog.recordingSizeLabel->text(), QStringLiteral("~825 MB Size"));
    QCOMPARE(dialog.liveMeasurementsField->text(), liveFolder);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

    // The base dialog has a single title; a second one appears only when addNewTitle() is called,
    // as in derivedPage().
    QCOMPARE(dialog.titleBar->count(), 1);
    QCOMPARE(dialog.titleBar->tabText(0), QStringLiteral("VERIDAN Preferences"));
    QStringList groups;
    // Only direct children are listed, so group boxes nested inside these don't count. They come
    // in the order in which they were added to the page.
    for (QGroupBox *group : dialog.mainPage->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
        groups << group->title();
    QCOMPARE(groups, QStringList({QStringLiteral("General Settings"), QStringLiteral("Measurement Settings"),
                                  QStringLiteral("Video and Image Settings"), QStringLiteral("Focus Stack Settings"),
                                  QStringLiteral("Password Settings")}));
    QVERIFY(dialog.categoriesGroup->isHidden());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() >= 550);
    // The picture is for looking at; the test itself checks only that it could be saved.
    const QString picture = QDir(TestSupport::outputFolder()).filePath(QStringLiteral("preferences.png"));
    QVERIFY(dialog.grab().save(picture));
}

void AppPreferencesTest::unknownFormatBecomesJpg()
{
    // An extension the dialog doesn't offer is replaced both on screen and in the store, while
    // ".png" in the second half is kept in both.
    resetStore({{QStringLiteral("snapImageFormat"), QStringLiteral(".bmp")}});
    ProbedSettings dialog;
    QCOMPARE(dialog.imageFormatBox->currentText(), QStringLiteral(".jpg"));
    QCOMPARE(stored(QStringLiteral("snapImageFormat")).toString(), QStringLiteral(".jpg"));

    resetStore({{QStringLiteral("snapImageFormat"), QStringLiteral(".png")}});
    ProbedSettings png;
    QCOMPARE(png.imageFormatBox->currentText(), QStringLiteral(".png"));
    QCOMPARE(stored(QStringLiteral("snapImageFormat")).toString(), QStringLiteral(".png"));
}

// The stored 2 selects the imperial button, and opening the dialog must not rewrite it.
void AppPreferencesTest::storedUnitTwoIsImperial()
{
    resetStore({{QStringLiteral("Unit Type"), 2}});
    ProbedSettings dialog;
    QVERIFY(dialog.imperialButton->isChecked());
    QVERIFY(!dialog.metricButton->isChecked());
    QCOMPARE(stored(QStringLiteral("Unit Type")).toInt(), 2);
}

void AppPreferencesTest::thinLinesShowTheMinimum()
{
    resetStore({{QStringLiteral("Font&Color/Item Thickness"), 0.5}});
    ProbedSettings dialog;
    // The spin box can't go below 1.0 and so shows that, but the thinner stored value survives.
    // The recording time is handled differently: there the limited value is written back.
    QCOMPARE(dialog.thicknessSpin->value(), 1.0);
    QCOMPARE(stored(QStringLiteral("Font&Color/Item Thickness")).toDouble(), 0.5);
}

// The rows follow from a rate per minute for each level: 644 MB at level 0, 275 at 1, 133 at 2 and
// 88 at 3. So 1.5 minutes lossless gives 966 MB. Large sizes turn into GB by dividing by 1024: 10
// x 644 = 6440 MB, shown as 6.3 GB.
void AppPreferencesTest::recordingSize_data()
{
    QTest::addColumn<double>("minutes");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    QTest::newRow("10 min lossless") << 10.0 << 0 << "~6.3 GB Size";
    QTest::newRow("1 min high") << 1.0 << 3 << "~88 MB Size";
    QTest::newRow("1.5 min lossless") << 1.5 << 0 << "~966 MB Size";
    QTest::newRow("3 min low") << 3.0 << 1 << "~825 MB Size";
    // 7 x 275 = 1925 MB, and 1925 / 1024 is about 1.88, rounded to 1.9.
    QTest::newRow("7 min low, 1925 MB") << 7.0 << 1 << "~1.9 GB Size";
    QTest::newRow("2 min medium") << 2.0 << 2 << "~266 MB Size";
}

void AppPreferencesTest::recordingSize()
{
    QFETCH(double, minutes);
    QFETCH(int, level);
    QFETCH(QString, shown);
    resetStore({{QStringLiteral("Video Recording Time Limit"), minutes},
                {QStringLiteral("snapVideoCompressionLevel"), level}});
    ProbedSettings dialog;
    QCOMPARE(dialog.recordingSizeLabel->text(), shown);
    // The limit must also reach the spin box unchanged, fractions of a minute included.
    QCOMPARE(dialog.recordingTimeSpin->value(), minutes);
}

void AppPreferencesTest::compressionRefreshesTheSize()
{
    // No level is given, so the default 1 applies and one minute comes to 275 MB.
    resetStore({{QStringLiteral("Video Recording Time Limit"), 1.0}});
    ProbedSettings dialog;
    QCOMPARE(dialog.recordingSizeLabel->text(), QStringLiteral("~275 MB Size"));
    // Taken out of the store so that the check below can show that changing the level writes the
    // limit again, with the value still in the spin box.
    std::unique_ptr<QSettings>(openStore())->remove(QStringLiteral("Video Recording Time Limit"));

    dialog.compressionBox->setCurrentIndex(3);
    QCOMPARE(dialog.recordingSizeLabel->text(), QStringLiteral("~88 MB Size"));
    QCOMPARE(stored(QStringLiteral("Video Recording Time Limit")).toDouble(), 1.0);
    // The list itself is what a recording asks; the store keeps its level until OK.
    QCOMPARE(dialog.getVideoCompressionLevel(), 3);
    QCOMPARE(stored(QStringLiteral("snapVideoCompressionLevel")).toInt(), 1);

    // The time limit stores at once.
    dialog.recordingTimeSpin->setValue(3.5);
    QCOMPARE(stored(QStringLiteral("Video Recording Time Limit")).toDouble(), 3.5);
    // 3.5 x 88 = 308, priced at the level now selected in the list and not at the stored level 1.
    QCOMPARE(dialog.recordingSizeLabel->text(), QStringLiteral("~308 MB Size"));
}

// shownIndex is the entry the list must select, storedAfter what the store must hold once the
// dialog is built. The rows without an error in their value check that it is kept.
void AppPreferencesTest::brokenStoredValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<QVariant>("storedAfter");

    // The list has seven languages, so 9 is out of range. The first entry is shown, but the stored
    // value stays, unlike the other settings in this table.
    QTest::newRow("language 9") << "Language/Select Language" << QVariant(9) << 0 << QVariant(9);
    QTest::newRow("language text") << "Language/Select Language" << QVariant("fr") << 0 << QVariant("fr");
    // Levels run from 0 to 3. These two lie just outside, and both become the default 1 on screen
    // and in the store.
    QTest::newRow("compression -1") << "snapVideoCompressionLevel" << QVariant(-1) << 1 << QVariant(1);
    QTest::newRow("compression 4") << "snapVideoCompressionLevel" << QVariant(4) << 1 << QVariant(1);
    QTest::newRow("compression text") << "snapVideoCompressionLevel" << QVariant("high") << 1 << QVariant(1);
    QTest::newRow("stack quality 7") << "FSimageQuality" << QVariant(7) << 2 << QVariant(2);
    // A fraction isn't rounded or cut to a whole number; it counts as broken and gives the default
    // 2.
    QTest::newRow("stack quality 1.5") << "FSimageQuality" << QVariant("1.5") << 2 << QVariant(2);
    QTest::newRow("stack quality 3") << "FSimageQuality" << QVariant(3) << 3 << QVariant(3);
    QTest::newRow("decimals 12") << "Measurements/NumberOfDecimals" << QVariant(12) << 0 << QVariant(0);
    QTest::newRow("decimals text") << "Measurements/NumberOfDecimals" << QVariant("two") << 0 << QVariant(0);
    // The entry's index equals the number of decimals, so 6 is shown at index 6 and kept, while 12
    // falls back to 0.
    QTest::newRow("decimals 6") << "Measurements/NumberOfDecimals" << QVariant(6) << 6 << QVariant(6);
}

void AppPreferencesTest::brokenStoredValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(int, shownIndex);
    QFETCH(QVariant, storedAfter);
    resetStore({{key, value}});
    ProbedSettings dialog;
    // The start of the key picks the list to look at; keys matching none of the three belong to
    // the decimals.
    QComboBox *list = key.startsWith(QLatin1String("Language")) ? dialog.languageBox
                      : key.startsWith(QLatin1String("snapVideo")) ? dialog.compressionBox
                      : key.startsWith(QLatin1String("FSimage"))   ? dialog.stackLevelsBox
                                                                   : dialog.decimalsBox;
    QCOMPARE(list->currentIndex(), shownIndex);
    // Compared as text because an INI file may hand numbers back as strings.
    QCOMPARE(stored(key).toString(), storedAfter.toString());
}

// titleClicked() is called directly, as the base dialog has no second title to click. Index 0
// shows the main page and the other indexes hide it, even when no second page exists.
void AppPreferencesTest::pagesFollowTheTitles()
{
    ProbedSettings dialog;
    dialog.titleClicked(2);
    QVERIFY(dialog.mainPage->isHidden());
    dialog.titleClicked(0);
    QVERIFY(!dialog.mainPage->isHidden());
    dialog.titleClicked(1);
    QVERIFY(dialog.mainPage->isHidden());
    QVERIFY(!dialog.secondPage);

    // A time limit above the spin box's range shows, stores and prices its maximum.
    resetStore({{QStringLiteral("Video Recording Time Limit"), 50}});
    ProbedSettings limited;
    QCOMPARE(limited.recordingTimeSpin->value(), 10.0);
    QCOMPARE(stored(QStringLiteral("Video Recording Time Limit")).toDouble(), 10.0);
    // Ten minutes at the default level: 10 x 275 = 2750 MB, and 2750 / 1024 is about 2.7.
    QCOMPARE(limited.recordingSizeLabel->text(), QStringLiteral("~2.7 GB Size"));
}

void AppPreferencesTest::derivedPage()
{
    ProbedSettings dialog;
    // Needs no delete here: setSecondPage() makes the dialog its parent, and the dialog then
    // destroys it.
    auto *page = new QWidget;
    dialog.addNewTitle(QStringLiteral("Second"), 1);
    dialog.setSecondPage(page);
    QCOMPARE(dialog.titleBar->tabText(1), QStringLiteral("Second"));
    // Handing over a page doesn't show it; that waits until its title is selected.
    QVERIFY(page->isHidden());
    QCOMPARE(page->parentWidget(), &dialog);

    // Goes through the title bar this time, which also tests its connection to the page switching.
    dialog.titleBar->setCurrentIndex(1);
    QVERIFY(!page->isHidden());
    QVERIFY(dialog.mainPage->isHidden());
    dialog.titleBar->setCurrentIndex(0);
    QVERIFY(page->isHidden());
    QVERIFY(!dialog.mainPage->isHidden());
    // An index that belongs to no page hides both of them.
    dialog.titleClicked(5);
    QVERIFY(page->isHidden());
    QVERIFY(dialog.mainPage->isHidden());
}

// The chooser opens in the folder the field names. Accepting it updates the field and the store at
// once, without OK; rejecting it changes neither.
void AppPreferencesTest::liveMeasurementsFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ProbedSettings dialog;
    const QString before = dialog.liveMeasurementsField->text();

    QString startFolder;
    // The answer is prepared before the click, since the chooser holds up the code after it while
    // open.
    onModal<QFileDialog>([&](QFileDialog *chooser) {
        startFolder = chooser->directory().absolutePath();
        chooser->selectFile(folder.path());
        acceptDialog(chooser);
    });
    dialog.liveMeasurementsButton->click();
    QCOMPARE(startFolder, QDir(before).absolutePath());
    QCOMPARE(dialog.liveMeasurementsField->text(), folder.path());
    QCOMPARE(stored(QStringLiteral("VeridanCustom/LiveMeasurementsPath")).toString(), folder.path());

    onModal<QFileDialog>([](QFileDialog *chooser) { chooser->reject(); });
    dialog.liveMeasurementsButton->click();
    QCOMPARE(dialog.liveMeasurementsField->text(), folder.path());
    QCOMPARE(stored(QStringLiteral("VeridanCustom/LiveMeasurementsPath")).toString(), folder.path());

    // Keys sent to the field must not change the stored folder.
    QTest::keyClicks(dialog.liveMeasurementsField, QStringLiteral("/typed"));
    QCOMPARE(stored(QStringLiteral("VeridanCustom/LiveMeasurementsPath")).toString(), folder.path());
}

void AppPreferencesTest::snapMeasurementStoresAtOnce()
{
    ProbedSettings dialog;
    QSignalSpy changed(&dialog, &VeridanSettings::changeSnapMeasurement);
    dialog.toggleSnapMeasurement(true);
    // Exactly one signal: updating the check box from toggleSnapMeasurement() must not announce
    // the change a second time.
    QCOMPARE(changed.count(), 1);
    QVERIFY(dialog.autoSnapBox->isChecked());
    QCOMPARE(stored(QStringLiteral("checkSnapMeasurement")).toBool(), true);

    dialog.autoSnapBox->click();
    // The spy keeps counting, so this is one more signal for the user's click.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(stored(QStringLiteral("checkSnapMeasurement")).toBool(), false);

    // A stored true is shown at the next opening.
    dialog.toggleSnapMeasurement(true);
    // A second dialog reads the store afresh, while the first one is still open.
    ProbedSettings again;
    QVERIFY(again.autoSnapBox->isChecked());
}

void AppPreferencesTest::overlayColourCancelKeepsThePending()
{
    resetStore({{QStringLiteral("Font&Color/Color of Overlay Patterns"), QColor(Qt::red)}});
    ProbedSettings dialog;
    QCOMPARE(dialog.getOverlayPatternsColor(), QColor(Qt::red));

    onModal<QColorDialog>([](QColorDialog *colours) {
        // Picking a colour before rejecting shows that the choice is dropped and not just that
        // nothing was picked.
        colours->setCurrentColor(Qt::green);
        colours->reject();
    });
    dialog.chooseColorButton->click();
    QCOMPARE(dialog.getOverlayPatternsColor(), QColor(Qt::red));

    onModal<QColorDialog>([](QColorDialog *colours) {
        colours->setCurrentColor(Qt::green);
        colours->accept();
    });
    dialog.chooseColorButton->click();
    // The getter returns the newly accepted colour while the store still holds the earlier one.
    QCOMPARE(dialog.getOverlayPatternsColor(), QColor(Qt::green));
    // Pending until OK.
    QCOMPARE(stored(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>(), QColor(Qt::red));
}

void AppPreferencesTest::categoriesToggle()
{
    ProbedSettings dialog;
    QVERIFY(dialog.categoriesGroup->isHidden());
    dialog.toggleCategory();
    // isHidden() tells whether the group itself was hidden. isVisible() would be false in any case
    // here, as the dialog is never shown.
    QVERIFY(!dialog.categoriesGroup->isHidden());
    QStringList names;
    // Searches nested widgets as well, so the fields are found wherever the group's layout places
    // them. Their order is part of the check.
    for (QLineEdit *field : dialog.categoriesGroup->findChildren<QLineEdit *>())
        names << field->text();
    QCOMPARE(names, QStringList({"A", "B", "C", "D", "E", "F"}));
    dialog.toggleCategory();
    QVERIFY(dialog.categoriesGroup->isHidden());
}

// Supplies main() with the QApplication that the dialogs need, then runs the slots in the order of
// their declaration.
QTEST_MAIN(AppPreferencesTest)
#include "tst_apppreferences.moc"
