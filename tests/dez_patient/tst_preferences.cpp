// The capillaroscopy preferences page: what it shows of the stored values, its Show/Hide
// groups, the folder chooser, the switch stored at once, and what OK stores and reports.
#include "MainStore.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using TestSupport::mainStore;

// Drives the DEZSettings dialog through its own widgets and compares the outcome with the settings
// store that the tests and the dialog share. A test first fills the store, then constructs the
// dialog, which reads the values at that point, then edits, clicks OK or Cancel and looks at the
// store, the widgets and the emitted signal. Where it matters whether a key was written at all,
// the helpers read the raw INI text, since a value rewritten unchanged looks the same through
// QSettings. init() empties the store before each test.
void resetStore(const QMap<QString, QVariant> &values = {})
{
    // Clearing first makes the given values the whole content of the store; with no argument it
    // ends up empty.
    const auto s = mainStore();
    s->clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s->setValue(it.key(), it.value());
}

QByteArray iniBytes()
{
    // QSettings may hold changes back in memory, so they are synced before the file is read. A
    // file that cannot be opened gives an empty array.
    mainStore()->sync();
    QFile file(TestSupport::mainStoreFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The raw INI line of key in group "Capillaroscopy" (or the top level "date" group).
QByteArray iniLine(const QByteArray &section, const QByteArray &key)
{
    // The key must be spelled as QSettings writes it to the file: a slash inside the group becomes
    // a backslash and a space becomes %20, as in "notes\1" or "Select%20date". The returned line
    // still includes the key and the equals sign.
    const QList<QByteArray> lines = iniBytes().split('\n');
    bool inSection = false;
    for (const QByteArray &line : lines) {
        // Each header line switches the flag on or off, so the same key in another section is not
        // taken.
        if (line.startsWith('['))
            inSection = line == '[' + section + ']';
        else if (inSection && line.startsWith(key + '='))
            return line;
    }
    return QByteArray();
}

// Every key OK stores, with the group "Capillaroscopy" written out.
QStringList savedKeys()
{
    // 31 keys in all: these 4, then 7 titles with 7 tick marks, 6 categories, 3 notes titles and 4
    // patient fields.
    QStringList keys{QStringLiteral("date/Select date"), QStringLiteral("Capillaroscopy/databaseDir"),
                     QStringLiteral("Capillaroscopy/printedName"),
                     QStringLiteral("Capillaroscopy/AutoRegisterCountingData")};
    for (int i = 0; i < 7; ++i)
        keys << QStringLiteral("Capillaroscopy/additionalFields/fields/%1").arg(i)
             << QStringLiteral("Capillaroscopy/additionalFields/checkbox/%1").arg(i);
    for (int i = 0; i < 6; ++i)
        keys << QStringLiteral("Capillaroscopy/Category/%1").arg(i);
    for (int i = 0; i < 3; ++i)
        keys << QStringLiteral("Capillaroscopy/notes/%1").arg(i);
    for (int i = 0; i < 4; ++i)
        keys << QStringLiteral("Capillaroscopy/case/%1").arg(i);
    return keys;
}

// Every capillaroscopy key stored as a byte array: its INI line reads "@ByteArray(…)"
// until OK rewrites it as plain text, which shows which keys were written.
void storeEveryKeyAsBytes()
{
    QMap<QString, QVariant> values;
    // Still readable as a number: the dialog takes these bytes as index 1 of the date formats.
    values.insert(QStringLiteral("date/Select date"), QByteArray("1"));
    values.insert(QStringLiteral("Capillaroscopy/databaseDir"), QByteArray("/data/"));
    values.insert(QStringLiteral("Capillaroscopy/printedName"), QByteArray(""));
    for (int i = 0; i < 7; ++i) {
        values.insert(QStringLiteral("Capillaroscopy/additionalFields/fields/%1").arg(i), QByteArray("Field"));
        // QVariant turns the bytes "false" into the bool false, so the boxes start unticked
        // although the value is not empty.
        values.insert(QStringLiteral("Capillaroscopy/additionalFields/checkbox/%1").arg(i), QByteArray("false"));
    }
    for (int i = 0; i < 6; ++i)
        values.insert(QStringLiteral("Capillaroscopy/Category/%1").arg(i), QByteArray("Cat"));
    for (int i = 0; i < 3; ++i)
        values.insert(QStringLiteral("Capillaroscopy/notes/%1").arg(i), QByteArray("Note"));
    for (int i = 0; i < 4; ++i)
        values.insert(QStringLiteral("Capillaroscopy/case/%1").arg(i), QByteArray("Case"));
    // Thirty keys go in. AutoRegisterCountingData is not among them, as it is stored by its own
    // click and not checked by this method of marking.
    resetStore(values);
}

bool writtenAsText(const QByteArray &section, const QByteArray &key)
{
    // A missing line gives false as well, so a negated call alone does not show that the key still
    // exists.
    const QByteArray line = iniLine(section, key);
    return !line.isEmpty() && !line.contains("@ByteArray");
}

// Reaches the page's controls.
class ProbedPreferences : public DEZSettings
{
public:
    using DEZSettings::additionalFieldCheckBoxes;
    using DEZSettings::additionalFieldEdits;
    using DEZSettings::additionalFieldsGroup;
    using DEZSettings::autoRegisterCheckBox;
    using DEZSettings::cancelButton;
    using DEZSettings::capillaryPage;
    using DEZSettings::choosePathButton;
    using DEZSettings::databasePathEdit;
    using DEZSettings::dateFormatComboBox;
    using DEZSettings::notesTitleEdits;
    using DEZSettings::notesTitlesGroup;
    using DEZSettings::okButton;
    using DEZSettings::patientFieldEdits;
    using DEZSettings::patientFieldsGroup;
    using DEZSettings::titleBar;

    // The Show/Hide button of header row 0, 1 or 2, in page order.
    QPushButton *showHideButton(int row) const
    {
        // findChildren() does not promise the order seen on the page, so the buttons are picked by
        // their text and sorted by height. The y values mean something only after the page has
        // been laid out, so show the dialog and its second tab first.
        QList<QPushButton *> buttons;
        for (QPushButton *button : capillaryPage->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("Show/Hide"))
                buttons << button;
        std::sort(buttons.begin(), buttons.end(),
                  [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
        // A row outside the list gives a null pointer here instead of an assertion.
        return buttons.value(row);
    }
    QGroupBox *group(int row) const
    {
        // This order has to match the button order from showHideButton(), because the tests use
        // one row number for both.
        return QList<QGroupBox *>{additionalFieldsGroup, notesTitlesGroup, patientFieldsGroup}.value(row);
    }
};

QList<bool> flagsOf(const QSignalSpy &spy, int index)
{
    // index is the number of the emission and at(0) its first argument. at() does not tolerate a
    // missing entry, so check spy.count() first.
    return spy.at(index).at(0).value<QList<bool>>();
}

// Answers the folder chooser with folder, or cancels it when folder is empty.
void answerFolderChooser(const QString &folder, QStringList *captions = nullptr)
{
    // Call this before the click that opens the chooser: the click does not return while the modal
    // dialog is open, so the answer has to be waiting. captions is kept as a pointer and must
    // outlive the chooser.
    TestSupport::onModal<QFileDialog>([folder, captions](QFileDialog *chooser) {
        // Title and start folder are joined by a bar so that one string comparison covers both.
        if (captions)
            *captions << chooser->windowTitle() + QLatin1Char('|') + chooser->directory().absolutePath();
        if (folder.isEmpty()) {
            chooser->reject();
            return;
        }
        // "fileNameEdit" is the object name of the line edit in Qt's own file dialog; a native
        // chooser has no such child.
        chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(folder);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // cast changes only the access and QFileDialog's version still runs.
        static_cast<QDialog *>(chooser)->accept();
    });
}

} // namespace

// Each test constructs its own dialog, since stored values are read on construction, and leaves
// nothing for the next one but the store, which init() clears.
class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void freshStore();
    void storedValuesAreShown();
    void groupsNeedTheirFirstKey_data();
    void groupsNeedTheirFirstKey();
    void showHideTogglesItsGroup_data();
    void showHideTogglesItsGroup();
    void chooserShowsTheFolderWithOneSlash();
    void cancelledChooserChangesNothing();
    void cancelStoresNothingButKeepsTheEdit();
    void autoRegistrationIsStoredAtOnce();
    void saveStoresEveryKeyAndReportsChanges();
    void onlyChangedTitlesAreWritten();
    void unchangedDateFormatIsNotWritten();
};

void PreferencesTest::init()
{
    resetStore();
}

void PreferencesTest::freshStore()
{
    // A name left in the store from earlier use. Constructing the dialog is enough to blank it, as
    // the last two checks show; no button is clicked in this test.
    mainStore()->setValue(QStringLiteral("Capillaroscopy/printedName"), QStringLiteral("Dr. Former"));
    ProbedPreferences dialog;
    QCOMPARE(dialog.titleBar->tabText(1), QStringLiteral("Capillary Preferences"));
    QCOMPARE(dialog.databasePathEdit->text(), QString());
    QVERIFY(dialog.databasePathEdit->isReadOnly());
    QVERIFY(!dialog.autoRegisterCheckBox->isChecked());
    QCOMPARE(dialog.dateFormatComboBox->currentIndex(), 0);
    QCOMPARE(dialog.dateFormatComboBox->count(), 3);
    for (QLineEdit *edit : dialog.additionalFieldEdits + dialog.notesTitleEdits + dialog.patientFieldEdits)
        QCOMPARE(edit->text(), QString());
    QCOMPARE(dialog.additionalFieldEdits.size(), 7);
    for (QCheckBox *box : dialog.additionalFieldCheckBoxes)
        QVERIFY(!box->isChecked());
    // isHidden() is used because the dialog is not shown here: isVisible() would be false for all
    // its children, whether or not they were hidden on purpose.
    for (int row = 0; row < 3; ++row)
        QVERIFY(dialog.group(row)->isHidden());
    // value() also gives an empty string for a missing key, so contains() is needed to show that
    // the key was blanked and not removed.
    QVERIFY(mainStore()->contains(QStringLiteral("Capillaroscopy/printedName")));
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/printedName")).toString(), QString());
}

void PreferencesTest::storedValuesAreShown()
{
    QMap<QString, QVariant> values;
    values.insert(QStringLiteral("Capillaroscopy/databaseDir"), QStringLiteral("/srv/dbs/"));
    values.insert(QStringLiteral("Capillaroscopy/AutoRegisterCountingData"), true);
    values.insert(QStringLiteral("date/Select date"), 2);
    // Index 0 is set in each of the three groups, because without it the later entries would not
    // be read; see groupsNeedTheirFirstKey(). Index 6 is the last additional field, and the unset
    // index 3 between them has to stay empty.
    values.insert(QStringLiteral("Capillaroscopy/additionalFields/fields/0"), QStringLiteral("Smoker"));
    values.insert(QStringLiteral("Capillaroscopy/additionalFields/fields/6"), QStringLiteral("Diagnosis"));
    values.insert(QStringLiteral("Capillaroscopy/additionalFields/checkbox/6"), true);
    values.insert(QStringLiteral("Capillaroscopy/notes/0"), QStringLiteral("Findings"));
    values.insert(QStringLiteral("Capillaroscopy/case/0"), QStringLiteral("Given name"));
    values.insert(QStringLiteral("Capillaroscopy/case/3"), QStringLiteral("Born"));
    resetStore(values);

    ProbedPreferences dialog;
    QCOMPARE(dialog.databasePathEdit->text(), QStringLiteral("/srv/dbs/"));
    QVERIFY(dialog.autoRegisterCheckBox->isChecked());
    QCOMPARE(dialog.dateFormatComboBox->currentIndex(), 2);
    QCOMPARE(dialog.additionalFieldEdits.at(0)->text(), QStringLiteral("Smoker"));
    QCOMPARE(dialog.additionalFieldEdits.at(3)->text(), QString());
    QCOMPARE(dialog.additionalFieldEdits.at(6)->text(), QStringLiteral("Diagnosis"));
    QVERIFY(!dialog.additionalFieldCheckBoxes.at(0)->isChecked());
    QVERIFY(dialog.additionalFieldCheckBoxes.at(6)->isChecked());
    QCOMPARE(dialog.notesTitleEdits.at(0)->text(), QStringLiteral("Findings"));
    QCOMPARE(dialog.patientFieldEdits.at(0)->text(), QStringLiteral("Given name"));
    QCOMPARE(dialog.patientFieldEdits.at(3)->text(), QStringLiteral("Born"));
}

// Each row stores a title past the first of its group and leaves index 0 out.
void PreferencesTest::groupsNeedTheirFirstKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("fourth additional field") << QStringLiteral("Capillaroscopy/additionalFields/fields/3");
    QTest::newRow("third notes title") << QStringLiteral("Capillaroscopy/notes/2");
    QTest::newRow("second patient field") << QStringLiteral("Capillaroscopy/case/1");
}

void PreferencesTest::groupsNeedTheirFirstKey()
{
    QFETCH(QString, key);
    mainStore()->setValue(key, QStringLiteral("Stored"));
    // The tick mark depends on the first title too: it is stored as true for index 3, yet the box
    // stays unticked because fields/0 is missing.
    mainStore()->setValue(QStringLiteral("Capillaroscopy/additionalFields/checkbox/3"), true);
    ProbedPreferences dialog;
    for (QLineEdit *edit : dialog.additionalFieldEdits + dialog.notesTitleEdits + dialog.patientFieldEdits)
        QCOMPARE(edit->text(), QString());
    QVERIFY(!dialog.additionalFieldCheckBoxes.at(3)->isChecked());
}

void PreferencesTest::showHideTogglesItsGroup_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("additional information") << 0;
    QTest::newRow("notes titles") << 1;
    QTest::newRow("patient fields") << 2;
}

void PreferencesTest::showHideTogglesItsGroup()
{
    QFETCH(int, row);
    ProbedPreferences dialog;
    dialog.show();
    // The groups are on the second tab. Unless that page is current, isVisible() stays false even
    // for an opened group.
    dialog.titleBar->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *button = dialog.showHideButton(row);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(dialog.group(row)->isVisible());
    // The other two groups must stay closed, which also shows that the button found for this row
    // belongs to this group.
    for (int other = 0; other < 3; ++other)
        if (other != row)
            QVERIFY(dialog.group(other)->isHidden());
    // The button is looked up again after the opened group has changed the layout; the order from
    // top to bottom must still hold.
    QTest::mouseClick(dialog.showHideButton(row), Qt::LeftButton);
    QVERIFY(dialog.group(row)->isHidden());
}

void PreferencesTest::chooserShowsTheFolderWithOneSlash()
{
    QTemporaryDir temporary;
    const QString folder = temporary.path() + QStringLiteral("/db folder");
    QVERIFY(QDir().mkpath(folder));
    // Stored with a trailing slash, as the dialog itself stores folders. The title of the chooser
    // shows it, while the start folder comes back without it: for "/tmp/x/" the caption is
    // "/tmp/x/|/tmp/x".
    mainStore()->setValue(QStringLiteral("Capillaroscopy/databaseDir"), QString(temporary.path() + QLatin1Char('/')));
    ProbedPreferences dialog;
    // Taken after construction, because opening the dialog already writes printedName. The later
    // comparison then covers the chooser alone: a chosen folder reaches only the line edit until
    // OK is clicked.
    const QByteArray before = iniBytes();

    QStringList captions;
    answerFolderChooser(folder, &captions);
    QTest::mouseClick(dialog.choosePathButton, Qt::LeftButton);
    QCOMPARE(dialog.databasePathEdit->text(), folder + QLatin1Char('/'));
    QCOMPARE(captions, QStringList{temporary.path() + QLatin1Char('/') + QLatin1Char('|') + temporary.path()});
    QCOMPARE(iniBytes(), before);

    // A second choice of the same folder still ends in exactly one "/".
    answerFolderChooser(folder + QLatin1Char('/'));
    QTest::mouseClick(dialog.choosePathButton, Qt::LeftButton);
    QCOMPARE(dialog.databasePathEdit->text(), folder + QLatin1Char('/'));
}

void PreferencesTest::cancelledChooserChangesNothing()
{
    mainStore()->setValue(QStringLiteral("Capillaroscopy/databaseDir"), QStringLiteral("/srv/dbs/"));
    ProbedPreferences dialog;
    // The snapshot follows the constructor for the same reason: its own write must not count as a
    // change made by the chooser.
    const QByteArray before = iniBytes();
    answerFolderChooser(QString());
    QTest::mouseClick(dialog.choosePathButton, Qt::LeftButton);
    QCOMPARE(dialog.databasePathEdit->text(), QStringLiteral("/srv/dbs/"));
    QCOMPARE(iniBytes(), before);
}

void PreferencesTest::cancelStoresNothingButKeepsTheEdit()
{
    ProbedPreferences dialog;
    QSignalSpy saved(&dialog, &DEZSettings::applyCapillaroscopySettings);
    dialog.show();
    const QByteArray before = iniBytes();
    dialog.notesTitleEdits.at(0)->setText(QStringLiteral("Findings"));
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(iniBytes(), before);
    QCOMPARE(saved.count(), 0);
    // Cancel hides the dialog and does not reload the fields, so the same object shows the unsaved
    // text again. The store and the signal count above prove that nothing went out.
    dialog.show();
    QCOMPARE(dialog.notesTitleEdits.at(0)->text(), QStringLiteral("Findings"));
}

void PreferencesTest::autoRegistrationIsStoredAtOnce()
{
    ProbedPreferences dialog;
    dialog.show();
    dialog.titleBar->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The click alone stores the switch, without OK, and Cancel does not take it back.
    QTest::mouseClick(dialog.autoRegisterCheckBox, Qt::LeftButton);
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/AutoRegisterCountingData")).toBool(), true);
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/AutoRegisterCountingData")).toBool(), true);
    QVERIFY(dialog.autoRegisterCheckBox->isChecked());

    // OK sets the box from the store, which another window may have changed meanwhile.
    mainStore()->setValue(QStringLiteral("Capillaroscopy/AutoRegisterCountingData"), false);
    dialog.show();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // The box was ticked and the store said false: OK took over the stored value. If OK wrote the
    // box instead, it would overwrite the change made elsewhere.
    QVERIFY(!dialog.autoRegisterCheckBox->isChecked());
}

void PreferencesTest::saveStoresEveryKeyAndReportsChanges()
{
    QTemporaryDir temporary;
    const QString folder = temporary.path() + QStringLiteral("/db folder");
    QVERIFY(QDir().mkpath(folder));

    ProbedPreferences dialog;
    QSignalSpy saved(&dialog, &DEZSettings::applyCapillaroscopySettings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.titleBar->setCurrentIndex(1);
    QVERIFY(dialog.capillaryPage->isVisible());
    // The groups start hidden and are opened first, so that the clicks and typed keys below reach
    // visible controls and the picture shows all of them.
    for (int row = 0; row < 3; ++row) {
        QTest::mouseClick(dialog.showHideButton(row), Qt::LeftButton);
        QVERIFY(dialog.group(row)->isVisible());
    }

    answerFolderChooser(folder);
    QTest::mouseClick(dialog.choosePathButton, Qt::LeftButton);
    QCOMPARE(dialog.databasePathEdit->text(), folder + QLatin1Char('/'));
    QTest::mouseClick(dialog.autoRegisterCheckBox, Qt::LeftButton);
    dialog.dateFormatComboBox->setCurrentIndex(1);
    QTest::keyClicks(dialog.notesTitleEdits.at(1), QStringLiteral("Capillary findings"));
    QTest::keyClicks(dialog.patientFieldEdits.at(0), QStringLiteral("Given name"));
    QTest::keyClicks(dialog.additionalFieldEdits.at(2), QStringLiteral("Diagnosis"));
    QTest::mouseClick(dialog.additionalFieldCheckBoxes.at(2), Qt::LeftButton);
    // The picture is for looking at; no check depends on it.
    dialog.grab().save(TestSupport::outputFolder() + QStringLiteral("/preferences_capillary.png"));

    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(saved.count(), 1);
    // One edit in each group of titles, plus folder, date format and switch, so all three flags
    // are set. The signal carries them in one list.
    QCOMPARE(flagsOf(saved, 0), (QList<bool>{true, true, true}));
    const auto s = mainStore();
    // OK stores also the keys behind untouched fields, so that index 0 exists in each group
    // afterwards. Without it, the title at index 1 or 2 would not be shown the next time.
    for (const QString &key : savedKeys())
        QVERIFY2(s->contains(key), qPrintable(key));
    QCOMPARE(s->value(QStringLiteral("Capillaroscopy/databaseDir")).toString(), folder + QLatin1Char('/'));
    QCOMPARE(s->value(QStringLiteral("date/Select date")).toInt(), 1);
    QCOMPARE(s->value(QStringLiteral("Capillaroscopy/notes/1")).toString(), QStringLiteral("Capillary findings"));
    QCOMPARE(s->value(QStringLiteral("Capillaroscopy/case/0")).toString(), QStringLiteral("Given name"));
    QCOMPARE(s->value(QStringLiteral("Capillaroscopy/additionalFields/fields/2")).toString(), QStringLiteral("Diagnosis"));
    QCOMPARE(s->value(QStringLiteral("Capillaroscopy/additionalFields/checkbox/2")).toBool(), true);
    QCOMPARE(s->value(QStringLiteral("Capillaroscopy/additionalFields/checkbox/3")).toBool(), false);
    QCOMPARE(s->value(QStringLiteral("Capillaroscopy/AutoRegisterCountingData")).toBool(), true);

    dialog.show();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(saved.count(), 2);
    // The second OK still emits the signal, but with nothing changed since the first one all flags
    // are false. They compare with the values last saved, not with those at construction.
    QCOMPARE(flagsOf(saved, 1), (QList<bool>{false, false, false}));
}

void PreferencesTest::onlyChangedTitlesAreWritten()
{
    storeEveryKeyAsBytes();
    ProbedPreferences dialog;
    QSignalSpy saved(&dialog, &DEZSettings::applyCapillaroscopySettings);
    // Set after construction, which has filled the edit with the stored "Note". One of the three
    // notes titles now differs from the store, and no patient field does.
    dialog.notesTitleEdits.at(1)->setText(QStringLiteral("Findings"));
    dialog.show();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    // The middle flag stands for the notes titles.
    QCOMPARE(flagsOf(saved, 0), (QList<bool>{false, true, false}));
    QVERIFY(writtenAsText("Capillaroscopy", "notes\\1"));
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/notes/1")).toString(), QStringLiteral("Findings"));
    // The untouched notes titles and patient fields keep their byte array form, so OK wrote just
    // the one that differs. Rewriting them all would turn these lines into plain text.
    for (const char *key : {"notes\\0", "notes\\2", "case\\0", "case\\1", "case\\2", "case\\3"})
        QVERIFY2(!writtenAsText("Capillaroscopy", key), key);
}

void PreferencesTest::unchangedDateFormatIsNotWritten()
{
    storeEveryKeyAsBytes();
    ProbedPreferences dialog;
    QCOMPARE(dialog.dateFormatComboBox->currentIndex(), 1);
    dialog.show();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // Both checks are needed: the first would also hold if the line were gone, and the second
    // shows that it is still there in its old form.
    QVERIFY(!writtenAsText("date", "Select%20date"));
    QVERIFY(!iniLine("date", "Select%20date").isEmpty());
    // These keys are rewritten without a change by the user, unlike the date format and the titles
    // in onlyChangedTitlesAreWritten(). For the fields, tick marks and categories, a few indexes
    // stand in for the whole range.
    for (const char *key : {"databaseDir", "printedName", "additionalFields\\fields\\0",
                                  "additionalFields\\checkbox\\6", "Category\\0", "Category\\5"})
        QVERIFY2(writtenAsText("Capillaroscopy", key), key);
}

QTEST_MAIN(PreferencesTest)
#include "tst_preferences.moc"
