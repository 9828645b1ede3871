// The new and edit patient dialogs: additional-field rows and their alignment, the check
// that every field is filled, the date fields, loading a stored patient, label titles.
#include "DatabaseTestSupport.h"
#include "PatientFixture.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DEZEditCase.h"
#include "Capillaroscopy/Database/DEZNewCase.h"
#include "ModalDialogs.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;
using namespace PatientFixture;

namespace {

// The dialog's own fields, for driving and reading them.
class NewCaseUnderTest : public DEZNewCase
{
public:
    using DEZNewCase::birthDateLabel;
    using DEZNewCase::dayEdit;
    using DEZNewCase::firstNameEdit;
    using DEZNewCase::firstNameLabel;
    using DEZNewCase::idNumberEdit;
    using DEZNewCase::idNumberLabel;
    using DEZNewCase::lastNameEdit;
    using DEZNewCase::lastNameLabel;
    using DEZNewCase::monthEdit;
    using DEZNewCase::yearEdit;
};

// Makes the edit fields public for the tests. The constructor is inherited explicitly because this
// dialog is created with a database, while the new-patient dialog gets by with a default
// constructor.
class EditCaseUnderTest : public DEZEditCase
{
public:
    using DEZEditCase::DEZEditCase;
    using DEZEditCase::dayEdit;
    using DEZEditCase::firstNameEdit;
    using DEZEditCase::lastNameEdit;
    using DEZEditCase::monthEdit;
    using DEZEditCase::yearEdit;
};

// Returns the first button whose text matches exactly, or null when there is none. A mnemonic
// ampersand counts as part of the text, so adding one to a button breaks the lookup.
QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// The label texts in row order, with the colon that the dialog puts after each title.
QStringList labelTexts(const DEZNewPatient &dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog.additionalFieldLabels())
        texts.append(label->text());
    return texts;
}

// Presses OK and answers the box it may show; the box's text, or empty when none came.
// The watcher ends with the call, so no answer waits on into a later test.
QString pressOk(QWidget *dialog)
{
    // Has to exist before the click: a modal box keeps the click from returning until something
    // answers it.
    TestSupport::MessageBoxWatcher watcher;
    QTest::mouseClick(button(dialog, QStringLiteral("OK")), Qt::LeftButton);
    return watcher.texts.value(0);
}

// A complete entry with a real date, 07-03-1961, from which tests then empty or replace single
// fields. Additional-field rows are not touched, so a test that shows some has to fill them
// itself.
void fillFields(NewCaseUnderTest &dialog)
{
    dialog.firstNameEdit->setText(QStringLiteral("Ève"));
    dialog.lastNameEdit->setText(QStringLiteral("O'Brien"));
    dialog.idNumberEdit->setText(QStringLiteral("P-0042"));
    dialog.dayEdit->setText(QStringLiteral("07"));
    dialog.monthEdit->setText(QStringLiteral("03"));
    dialog.yearEdit->setText(QStringLiteral("1961"));
}

} // namespace

// Tests write their preferences first and create the dialog afterwards, so that it starts from
// them. Tests on stored patients also open a database in the folder that init() makes anew each
// time.
class PatientDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void additionalEntriesStartAtOneX();
    void unequalListsChangeNothing();
    void rowsFollowThePreferences();
    void okRefusesEmptyFields_data();
    void okRefusesEmptyFields();
    void okHandsTheEntriesOn();
    void cancelHandsNothingOn();
    void dateFieldsTakeDigitsOnly();
    void okRefusesDatesThatAreNoDates_data();
    void okRefusesDatesThatAreNoDates();
    void loadPatient_data();
    void loadPatient();
    void editShowsTheStoredFields();
    void editRefusesADateThatIsNoDate();
    void labelsFromThePreferences();

private:
    std::unique_ptr<QTemporaryDir> folder;
};

void PatientDialogsTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void PatientDialogsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    // The name Dialogs is looked for again in labelsFromThePreferences(), so change the two
    // together.
    useDatabase(folder->path() + QLatin1Char('/'), QStringLiteral("Dialogs"));
}

void PatientDialogsTest::cleanup()
{
    folder.reset();
}

void PatientDialogsTest::additionalEntriesStartAtOneX()
{
    DEZNewCase dialog;
    dialog.addAdditionalFields({QStringLiteral("Diagnosis of the left hand"), QStringLiteral("ID")},
                               {QStringLiteral("a"), QStringLiteral("b")});
    dialog.show();
    // Widths and positions mean something only after the layout has run, so the window has to be
    // on screen before it is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QList<QLabel *> labels = dialog.additionalFieldLabels();
    const QList<QLineEdit *> edits = dialog.additionalFieldEdits();
    const QList<QWidget *> spacers = dialog.additionalFieldSpacers();
    QCOMPARE(labels.size(), 2);
    // Mapped to the dialog because x() is relative to the parent widget, and equal values there
    // would not prove a common edge.
    QCOMPARE(edits.at(0)->mapTo(&dialog, QPoint()).x(), edits.at(1)->mapTo(&dialog, QPoint()).x());
    QCOMPARE(labels.at(0)->mapTo(&dialog, QPoint()).x(), labels.at(1)->mapTo(&dialog, QPoint()).x());
    QCOMPARE(spacers.at(0)->minimumWidth(), 10);
    QVERIFY(labels.at(0)->width() > labels.at(1)->width());
    // The widest label gets the plain gap of 10, and a narrower one gets the missing width on top.
    // With labels 160 and 30 wide the second spacer is 10 + 160 - 30 = 140, so both entries start
    // at 170 from the label's edge.
    QCOMPARE(spacers.at(1)->minimumWidth(), 10 + labels.at(0)->width() - labels.at(1)->width());
    QCOMPARE(edits.at(1)->text(), QStringLiteral("b"));
}

// Two titles with one value, and no title with one value, are both refused as a whole. The row
// "One" and its value survive, so the sizes have to be compared before old rows are removed.
void PatientDialogsTest::unequalListsChangeNothing()
{
    DEZNewCase dialog;
    dialog.addAdditionalFields({QStringLiteral("One")}, {QStringLiteral("1")});
    dialog.addAdditionalFields({QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("x")});
    dialog.addAdditionalFields({}, {QStringLiteral("x")});
    QCOMPARE(labelTexts(dialog), QStringList{"One:"});
    QCOMPARE(dialog.getAdditionalFields(), QStringList{"1"});
}

// Fields 0, 2 and 5 become rows in that order. Field 1 has a title but is unticked, and field 3 is
// ticked but has no title, so neither shows.
void PatientDialogsTest::rowsFollowThePreferences()
{
    showAdditionalField(0, QStringLiteral("Diagnosis"));
    showAdditionalField(1, QStringLiteral("Unticked"), false);
    showAdditionalField(2, QStringLiteral("Therapy"));
    showAdditionalField(5, QStringLiteral("Referred by"));
    {
        // The block ends the life of this store before the dialog is created, so its write is
        // handed over first.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Capillaroscopy/additionalFields/checkbox/3"), true);
    }
    NewCaseUnderTest dialog;
    dialog.updatedNewCase();
    dialog.additionalFieldEdits().at(0)->setText(QStringLiteral("typed"));
    dialog.firstNameEdit->setText(QStringLiteral("typed"));
    // The second call has to rebuild the rows rather than append to them, and to drop what was
    // typed.
    dialog.updatedNewCase();
    QCOMPARE(labelTexts(dialog), (QStringList{"Diagnosis:", "Therapy:", "Referred by:"}));
    QCOMPARE(dialog.getAdditionalFields(), (QStringList{"", "", ""}));
    // Six fixed entries, namely first name, last name, ID number, day, month and year, plus the
    // three rows. Widgets left from the first call would raise the count to 12.
    QCOMPARE(dialog.findChildren<QLineEdit *>().size(), 6 + 3);
    QCOMPARE(dialog.firstNameEdit->text(), QString());
    // The date goes back to zeros rather than to empty text; okRefusesDatesThatAreNoDates() shows
    // that this all-zero date is accepted.
    QCOMPARE(dialog.dayEdit->text(), QStringLiteral("00"));
    QCOMPARE(dialog.monthEdit->text(), QStringLiteral("00"));
    QCOMPARE(dialog.yearEdit->text(), QStringLiteral("0000"));
}

void PatientDialogsTest::okRefusesEmptyFields_data()
{
    QTest::addColumn<QString>("emptied");
    QTest::newRow("additional field") << "additional";
    QTest::newRow("day") << "day";
    QTest::newRow("first name") << "first";
}

// One field is emptied in an otherwise complete form, so the message can come from that field
// only. A refusal has to keep the dialog open with the other entries intact and must not emit ok.
void PatientDialogsTest::okRefusesEmptyFields()
{
    QFETCH(QString, emptied);
    showAdditionalField(0, QStringLiteral("Diagnosis"));
    NewCaseUnderTest dialog;
    dialog.updatedNewCase();
    fillFields(dialog);
    dialog.additionalFieldEdits().at(0)->setText(QStringLiteral("Raynaud"));
    // The row "first" has no test of its own and ends in the last branch, as would a misspelt
    // value.
    if (emptied == QLatin1String("additional"))
        dialog.additionalFieldEdits().at(0)->clear();
    else if (emptied == QLatin1String("day"))
        dialog.dayEdit->clear();
    else
        dialog.firstNameEdit->clear();
    dialog.show();
    QSignalSpy ok(&dialog, &DEZNewPatient::ok);
    QCOMPARE(pressOk(&dialog), QStringLiteral("All fields are mandatory"));
    QCOMPARE(ok.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.lastNameEdit->text(), QStringLiteral("O'Brien"));
}

void PatientDialogsTest::okHandsTheEntriesOn()
{
    showAdditionalField(0, QStringLiteral("Diagnosis"));
    showAdditionalField(1, QStringLiteral("Therapy"));
    NewCaseUnderTest dialog;
    dialog.updatedNewCase();
    fillFields(dialog);
    dialog.additionalFieldEdits().at(0)->setText(QStringLiteral("Raynaud"));
    // A single blank counts as filled and is handed on untrimmed.
    dialog.additionalFieldEdits().at(1)->setText(QStringLiteral(" "));
    dialog.show();
    QSignalSpy ok(&dialog, &DEZNewPatient::ok);
    QCOMPARE(pressOk(&dialog), QString());
    QCOMPARE(ok.count(), 1);
    // The fixed entries come in the order in which addCase() is given them, with the three date
    // fields joined by dashes into the fourth.
    QCOMPARE(ok.at(0).at(0).toStringList(), (QStringList{"Ève", "O'Brien", "P-0042", "07-03-1961"}));
    QCOMPARE(ok.at(0).at(1).toStringList(), (QStringList{"Raynaud", " "}));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The form is left unfilled on purpose of the check: Cancel closes it without the message about
// mandatory fields.
void PatientDialogsTest::cancelHandsNothingOn()
{
    NewCaseUnderTest dialog;
    dialog.show();
    QSignalSpy ok(&dialog, &DEZNewPatient::ok);
    QSignalSpy cancel(&dialog, &DEZNewPatient::cancel);
    QTest::mouseClick(button(&dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(ok.count(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void PatientDialogsTest::dateFieldsTakeDigitsOnly()
{
    NewCaseUnderTest dialog;
    const struct {
        QLineEdit *edit;
        const char *expected;
    } fields[] = {{dialog.dayEdit, "12"}, {dialog.monthEdit, "12"}, {dialog.yearEdit, "1234"}};
    for (const auto &field : fields) {
        // Selected first so that typing replaces the present text instead of adding to it.
        field.edit->selectAll();
        // The digits in this text are 1234567; letters and the dash are dropped. Day and month
        // stop after two digits, giving 12, and the year after four, giving 1234.
        QTest::keyClicks(field.edit, QStringLiteral("a1b2-3x4567"));
        QCOMPARE(field.edit->text(), QString::fromLatin1(field.expected));
    }
}

void PatientDialogsTest::okRefusesDatesThatAreNoDates_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("31 February") << "31" << "02" << "1970" << false;
    QTest::newRow("30 February") << "30" << "02" << "2000" << false;
    // 2000 is divisible by 400 and so a leap year; 1900, in the next row, is divisible by 100 but
    // not by 400.
    QTest::newRow("29 February of a leap year") << "29" << "02" << "2000" << true;
    QTest::newRow("29 February of 1900") << "29" << "02" << "1900" << false;
    QTest::newRow("31 April") << "31" << "04" << "1985" << false;
    QTest::newRow("31 December") << "31" << "12" << "1985" << true;
    QTest::newRow("month 13") << "01" << "13" << "1985" << false;
    QTest::newRow("day 0 of a month") << "00" << "05" << "1985" << false;
    QTest::newRow("year 0") << "01" << "01" << "0000" << false;
    // Zeros in all three parts stand for an unknown date and pass, while a zero day with a real
    // month, or a zero year, is refused.
    QTest::newRow("not known") << "00" << "00" << "0000" << true;
    QTest::newRow("short parts") << "7" << "3" << "1961" << true;
}

void PatientDialogsTest::okRefusesDatesThatAreNoDates()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(bool, accepted);
    // The rule is checked directly first; the same three parts then go through the dialog, which
    // shows that OK applies that rule.
    QCOMPARE(DEZNewCase::isAcceptedBirthDate(day, month, year), accepted);

    NewCaseUnderTest dialog;
    fillFields(dialog);
    dialog.dayEdit->setText(day);
    dialog.monthEdit->setText(month);
    dialog.yearEdit->setText(year);
    dialog.show();
    QSignalSpy ok(&dialog, &DEZNewPatient::ok);
    const QString shown = pressOk(&dialog);
    if (accepted) {
        QCOMPARE(shown, QString());
        QCOMPARE(ok.count(), 1);
        // The parts are joined as typed, without padding: 7, 3 and 1961 give 7-3-1961.
        QCOMPARE(ok.at(0).at(0).toStringList().at(3), day + '-' + month + '-' + year);
        return;
    }
    // Compares only the start of the message, so its further wording may change.
    QVERIFY2(shown.startsWith(day + '-' + month + '-' + year + " is not a date."), qPrintable(shown));
    QCOMPARE(ok.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.dayEdit->text(), day);
    QCOMPARE(dialog.lastNameEdit->text(), QStringLiteral("O'Brien"));
}

void PatientDialogsTest::loadPatient_data()
{
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("short parts") << "7-3-1961" << QStringList{"7", "3", "1961"};
    // An empty date leaves the day empty, while month and year fall back to zeros.
    QTest::newRow("empty") << "" << QStringList{"", "00", "0000"};
    QTest::newRow("as typed") << "00-00-0000" << QStringList{"00", "00", "0000"};
}

void PatientDialogsTest::loadPatient()
{
    QFETCH(QString, birthDate);
    QFETCH(QStringList, expected);
    const auto t = openTestDatabase();
    QVERIFY(t);
    const int id = t->database->addCase({QStringLiteral("Liam"), QStringLiteral("O'Brien"), QStringLiteral("P-4"), birthDate});
    QVERIFY(id > 0);
    EditCaseUnderTest dialog(t->database.get());
    dialog.loadPatient(id);
    QCOMPARE(dialog.lastNameEdit->text(), QStringLiteral("O'Brien"));
    QCOMPARE((QStringList{dialog.dayEdit->text(), dialog.monthEdit->text(), dialog.yearEdit->text()}), expected);

    // The database holds one patient, so this id does not exist. The names of the patient loaded
    // before must not stay in the form, and the date fields end up as for an empty date.
    dialog.loadPatient(id + 100);
    QCOMPARE(dialog.firstNameEdit->text(), QString());
    QCOMPARE(dialog.lastNameEdit->text(), QString());
    QCOMPARE(dialog.dayEdit->text(), QString());
    QCOMPARE(dialog.monthEdit->text(), QStringLiteral("00"));
    QCOMPARE(dialog.yearEdit->text(), QStringLiteral("0000"));
}

void PatientDialogsTest::editShowsTheStoredFields()
{
    // These titles must not appear in the edit dialog: it shows the titles stored with the
    // patient, not the ones now set in the preferences.
    showAdditionalField(0, QStringLiteral("Shown now"));
    showAdditionalField(1, QStringLiteral("Also shown"));
    showAdditionalField(2, QStringLiteral("And this"));
    const auto t = openTestDatabase();
    QVERIFY(t);
    const int id = t->database->addCase({QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("P-1"), QStringLiteral("1-1-2000")});
    // Of the four stored pairs, those without a title are left out together with their values, so
    // "lost" does not show. The rows are Diagnosis with Raynaud and Therapy: with none.
    QVERIFY(t->database->writeAdditionalFields(id, {"", "Diagnosis", "", "Therapy:"}, {"", "Raynaud", "lost", "none"}));
    EditCaseUnderTest dialog(t->database.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Patient"));
    dialog.loadPatient(id);
    // The label adds its colon even to a title that already ends in one, while
    // additionalFieldTitles() gives the title back as stored.
    QCOMPARE(labelTexts(dialog), (QStringList{"Diagnosis:", "Therapy::"}));
    QCOMPARE(dialog.getAdditionalFields(), (QStringList{"Raynaud", "none"}));
    QCOMPARE(dialog.additionalFieldTitles(), (QStringList{"Diagnosis", "Therapy:"}));

    // This patient has no stored additional fields, so the rows of the patient before must go, and
    // the preferences must not fill the gap.
    const int plain = t->database->addCase({QStringLiteral("Bo"), QStringLiteral("Ek"), QStringLiteral("P-2"), QString()});
    dialog.loadPatient(plain);
    QVERIFY(dialog.additionalFieldTitles().isEmpty());
}

void PatientDialogsTest::editRefusesADateThatIsNoDate()
{
    const auto t = openTestDatabase();
    QVERIFY(t);
    const int id = t->database->addCase({QStringLiteral("Åsa"), QStringLiteral("Öberg"), QStringLiteral("SE-19700101"),
                                         QStringLiteral("01-01-1970")});
    EditCaseUnderTest dialog(t->database.get());
    dialog.loadPatient(id);
    // Only day and month are changed; the year 1970 comes from the loaded patient, which gives
    // 31-02-1970.
    dialog.dayEdit->setText(QStringLiteral("31"));
    dialog.monthEdit->setText(QStringLiteral("02"));
    dialog.show();
    QSignalSpy ok(&dialog, &DEZNewPatient::ok);
    QVERIFY(pressOk(&dialog).startsWith(QStringLiteral("31-02-1970 is not a date.")));
    QCOMPARE(ok.count(), 0);
    QVERIFY(dialog.isVisible());
    // Index 3 is the birth date, as in the list given to addCase(). The stored date has to outlast
    // the refused OK.
    QCOMPARE(t->database->getPatientInfo(id).value(3), QStringLiteral("01-01-1970"));
}

void PatientDialogsTest::labelsFromThePreferences()
{
    {
        // Position 1 is left out, so the last name keeps its default label. Position 3 is stored,
        // yet the date label keeps its fixed text.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Capillaroscopy/case/0"), QStringLiteral("Given name"));
        store->setValue(QStringLiteral("Capillaroscopy/case/2"), QStringLiteral("Record"));
        store->setValue(QStringLiteral("Capillaroscopy/case/3"), QStringLiteral("Born"));
    }
    NewCaseUnderTest dialog;
    QCOMPARE(dialog.firstNameLabel->text(), QStringLiteral("Given name:"));
    QCOMPARE(dialog.lastNameLabel->text(), QStringLiteral("Last Name:"));
    QCOMPARE(dialog.idNumberLabel->text(), QStringLiteral("Record:"));
    QCOMPARE(dialog.birthDateLabel->text(), QStringLiteral("Date of Birth:"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Patient"));
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    // Looks through the labels for the exact text, blanks included, so a change in the spacing
    // fails here.
    const bool databaseNamed = std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Database Name:          Dialogs");
    });
    QVERIFY(databaseNamed);
}

// Supplies main() with the application object that the dialogs need; the moc include below belongs
// to the test class defined above.
QTEST_MAIN(PatientDialogsTest)
#include "tst_patientdialogs.moc"
