// The examination notes panel: report switches, the delayed save and whose examination it
// goes to, filling without saving, signing, and the notes templates.
#include "MainStore.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZNotes.h"
#include "Capillaroscopy/Examination/TextEditNotes.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

using TestSupport::mainStore;

// Exercises a DEZNotes panel alone, with no database: input goes in through addNotes(), keys, menu
// actions and the settings store, and results are read from the fields, the store and the saveNote
// signal. Note lists begin with notes, anamnesis, status, actions, whereas fields() yields
// anamnesis, status, actions, notes, so field 3 is entry 0 of a save. Message boxes and input
// dialogs block the call that opens them, so a timer started beforehand has to answer them. Here
// storeTemplate("A", "a-") writes "a-Status" under Status/A, and likewise for the other three
// parts.
void storeTemplate(const QString &name, const QString &prefix)
{
    const auto settings = mainStore();
    for (const QString &part : {QStringLiteral("Notes"), QStringLiteral("Anamnesis"), QStringLiteral("Status"),
                                QStringLiteral("Actions")})
        settings->setValue(QStringLiteral("Capillaroscopy/NotesTemplate/%1/%2").arg(part, name), QString(prefix + part));
}

// The four note fields in the panel's layout order: anamnesis, status, actions, notes.
QList<TextEditNotes *> fields(DEZNotes &notes)
{
    return notes.findChildren<TextEditNotes *>();
}

QStringList fieldTexts(DEZNotes &notes)
{
    QStringList texts;
    for (const TextEditNotes *field : fields(notes))
        texts << field->toPlainText();
    return texts;
}

// Five entries and not four: the note texts are followed by the printed name, as addNotes() takes
// them.
QStringList emptyNotes()
{
    return {QString(), QString(), QString(), QString(), QString()};
}

// Template entries are told from the menu's commands by their action group, and the name must
// match completely, so "A" does not find "AB".
QAction *templateEntry(DEZNotes &notes, const QString &text)
{
    for (QAction *action : notes.findChildren<QAction *>()) {
        if (action->text() == text && action->actionGroup())
            return action;
    }
    return nullptr;
}

// Compares just the beginning, because the delete entry changes its text with the template, as in
// "Delete 'A'". Leaving out grouped actions keeps a template whose name begins the same way from
// being taken for the command.
QAction *menuAction(DEZNotes &notes, const QString &text)
{
    for (QAction *action : notes.findChildren<QAction *>()) {
        if (action->text().startsWith(text) && !action->actionGroup())
            return action;
    }
    return nullptr;
}

// Counts any running timer among the panel's children, so another active timer in the panel would
// make this true as well.
bool isSaveTimerActive(DEZNotes &notes)
{
    for (const QTimer *timer : notes.findChildren<QTimer *>()) {
        if (timer->isActive())
            return true;
    }
    return false;
}

// Answers every message box shown while it lives and keeps its text.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : answer(answer)
    {
        // A modal box runs its own event loop inside the call under test, and this timer keeps
        // firing there. Without it, the call would wait for a click that never comes.
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            // The mark keeps a later tick from clicking and recording the same box twice while it
            // is still closing. A new box carries no mark and is answered in its turn.
            box->setProperty("answered", true);
            seen << box->text();
            // A box without the wanted button gets its first one instead, so a plain notice is
            // closed too and its text still ends up in seen.
            QAbstractButton *button = box->button(this->answer);
            if (!button)
                button = box->buttons().value(0);
            button->click();
        });
        timer.start();
    }
    QStringList seen;

private:
    QMessageBox::StandardButton answer;
    QTimer timer;
};

} // namespace

// Each test that needs stored templates or settings writes them before it constructs its panel; a
// new test should keep to that order.
class CapiNotesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstStartWritesTheSwitchDefaults();
    void switchChangeStoresAndAsksForTheReport();
    void typingSavesOnceAfterTheLastKey();
    void fillingIsNoEdit();
    void lastTemplateOfANewExaminationIsSaved();
    void pendingEditGoesToItsOwnExamination();
    void signedExaminationRefusesTemplates();
    void takenTemplateNameIsAskedAgain_data();
    void takenTemplateNameIsAskedAgain();
    void emptyTemplateEmptiesTheNextExamination();
    void newTemplateAsksBeforeItEmptiesTheNotes_data();
    void newTemplateAsksBeforeItEmptiesTheNotes();
    void lastTemplateIsMatchedExactly();
    void deletingTheTemplateKeepsTheCurrentName();
    void emptyPrintedNameShowsTheDefault();
    void tabInsertsNothing();
    void typeWaitAndSign();
};

void CapiNotesTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The spy stores signal arguments as QVariant, and the signed flag travels in a QList<bool>,
    // so that type has to be registered before saveNote is recorded.
    qRegisterMetaType<QList<bool>>();
}

void CapiNotesTest::init()
{
    const auto settings = mainStore();
    // Also removes what a panel in an earlier test has written, such as the switches; the test of
    // the first start depends on those keys being absent.
    settings->clear();
    settings->setValue(QStringLiteral("Capillaroscopy/notes/0"), QStringLiteral("Anamnesis"));
    settings->setValue(QStringLiteral("Capillaroscopy/notes/1"), QStringLiteral("Status"));
    settings->setValue(QStringLiteral("Capillaroscopy/notes/2"), QStringLiteral("Actions"));
}

void CapiNotesTest::firstStartWritesTheSwitchDefaults()
{
    DEZNotes notes;
    const QList<QCheckBox *> switches = notes.findChildren<QCheckBox *>();
    QCOMPARE(switches.size(), 4);
    // Switches count from 0 and their keys from 1: the second switch, on by default, belongs to
    // Enable_Notes2.
    const bool expected[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(switches.at(i)->isChecked(), expected[i]);
        QCOMPARE(mainStore()->value(QStringLiteral("Enabled Notes/Enable_Notes%1").arg(i + 1)).toBool(), expected[i]);
        // A missing key also reads as false, so for the two switches that are off this line alone
        // proves that the default was written.
        QVERIFY(mainStore()->contains(QStringLiteral("Enabled Notes/Enable_Notes%1").arg(i + 1)));
    }
}

void CapiNotesTest::switchChangeStoresAndAsksForTheReport()
{
    DEZNotes notes;
    QSignalSpy report(&notes, &DEZNotes::updateReport);
    notes.findChildren<QCheckBox *>().at(0)->setChecked(true);
    QCOMPARE(report.count(), 1);
    QCOMPARE(mainStore()->value(QStringLiteral("Enabled Notes/Enable_Notes1")).toBool(), true);
    // A second panel has just the store to learn from, so a checked switch here shows that the
    // change is read back and not replaced by the default, which is off.
    DEZNotes again;
    QVERIFY(again.findChildren<QCheckBox *>().at(0)->isChecked());
}

void CapiNotesTest::typingSavesOnceAfterTheLastKey()
{
    DEZNotes notes;
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes));
    QSignalSpy saved(&notes, &DEZNotes::saveNote);
    TextEditNotes *notesField = fields(notes).at(3);
    notesField->setFocus();
    QTest::keyClicks(notesField, QStringLiteral("abc"));
    // Checked right after three keys without returning to the event loop for long: the save must
    // still be pending. It then comes once, with the complete "abc", and leaves no timer running.
    QCOMPARE(saved.count(), 0);
    QTRY_COMPARE(saved.count(), 1);
    QVERIFY(!isSaveTimerActive(notes));
    QCOMPARE(saved.first().at(0).toStringList().value(0), QStringLiteral("abc"));
    QCOMPARE(saved.first().at(1).value<QList<bool>>(), QList<bool>{false});
}

void CapiNotesTest::fillingIsNoEdit()
{
    storeTemplate(QStringLiteral("A"), QStringLiteral("a-"));
    mainStore()->setValue(QStringLiteral("Capillaroscopy/NotesTemplate/currentTemplate"), QStringLiteral("A"));
    DEZNotes notes;
    QSignalSpy saved(&notes, &DEZNotes::saveNote);
    // Five different texts make a mix-up visible: the first entry belongs in the last field, the
    // other three move up one place.
    notes.addNotes({QStringLiteral("n"), QStringLiteral("an"), QStringLiteral("st"), QStringLiteral("ac"),
                    QStringLiteral("Dr. Who")},
                   {false});
    QCOMPARE(fieldTexts(notes), (QStringList{"an", "st", "ac", "n"}));
    notes.addNotes(emptyNotes(), {false});
    // With false the last template is shown but not stored; the next test passes true for a new
    // examination and expects a save.
    notes.setLastUsedTemplate(false);
    QCOMPARE(fieldTexts(notes), (QStringList{"a-Anamnesis", "a-Status", "a-Actions", "a-Notes"}));
    QVERIFY(!isSaveTimerActive(notes));
    // Covers both kinds of unwanted save: one sent at once would already be counted, and a late
    // one has 600 ms to show up.
    QTest::qWait(600);
    QCOMPARE(saved.count(), 0);
}

void CapiNotesTest::lastTemplateOfANewExaminationIsSaved()
{
    storeTemplate(QStringLiteral("A"), QStringLiteral("a-"));
    mainStore()->setValue(QStringLiteral("Capillaroscopy/NotesTemplate/currentTemplate"), QStringLiteral("A"));
    DEZNotes notes;
    QSignalSpy saved(&notes, &DEZNotes::saveNote);
    notes.addNotes(emptyNotes(), {false});
    notes.setLastUsedTemplate(true);
    QVERIFY(isSaveTimerActive(notes));
    QTRY_COMPARE(saved.count(), 1);
    QCOMPARE(saved.first().at(0).toStringList().mid(0, 4),
             (QStringList{"a-Notes", "a-Anamnesis", "a-Status", "a-Actions"}));
}

void CapiNotesTest::pendingEditGoesToItsOwnExamination()
{
    DEZNotes notes;
    QStringList savedFor;
    QList<QStringList> savedTexts;
    // Asks the panel for its examination at the moment of the save, as a receiver would. The
    // pending text must therefore be sent before the panel takes over the new examination, or it
    // would be filed under the wrong one.
    connect(&notes, &DEZNotes::saveNote, this, [&](const QStringList &texts, const QList<bool> &) {
        savedFor << notes.notesExamination();
        savedTexts << texts;
    });
    notes.setNotesExamination(QStringLiteral("01-12-2026      09.00"));
    notes.addNotes({QStringLiteral("old"), QString(), QString(), QString(), QString()}, {false});
    fields(notes).at(3)->setPlainText(QStringLiteral("edited"));
    QVERIFY(isSaveTimerActive(notes));

    // Changing the examination does not wait for the delay: the edit must have been sent by the
    // time this call returns.
    notes.setNotesExamination(QStringLiteral("16-12-2026      10.30"));
    QCOMPARE(savedFor, QStringList{QStringLiteral("01-12-2026      09.00")});
    QCOMPARE(savedTexts.first().value(0), QStringLiteral("edited"));
    notes.addNotes({QStringLiteral("other"), QString(), QString(), QString(), QString()}, {false});
    QCOMPARE(fields(notes).at(3)->toPlainText(), QStringLiteral("other"));
    // Filling in the other examination must not start a save of its own, and the flushed one must
    // not come a second time.
    QTest::qWait(600);
    QCOMPARE(savedFor.size(), 1);
}

void CapiNotesTest::signedExaminationRefusesTemplates()
{
    storeTemplate(QStringLiteral("A"), QStringLiteral("a-"));
    DEZNotes notes;
    notes.addNotes({QStringLiteral("kept"), QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3"),
                    QStringLiteral("Dr")},
                   {true});
    for (TextEditNotes *field : fields(notes))
        QVERIFY(!field->isEnabled());
    QVERIFY(!notes.findChild<QLineEdit *>()->isEnabled());
    BoxAnswerer boxes(QMessageBox::Ok);
    menuAction(notes, QStringLiteral("New Template"))->trigger();
    templateEntry(notes, QStringLiteral("A"))->trigger();
    const QString refusal = QStringLiteral("Current examination is signed, therefore it cannot be changed!");
    // Two refusals, one for each triggered entry: neither a new template nor a stored one may
    // replace signed notes.
    QCOMPARE(boxes.seen, (QStringList{refusal, refusal}));
    QCOMPARE(fieldTexts(notes), (QStringList{"k1", "k2", "k3", "kept"}));

    // Another, unsigned examination opens the fields again.
    notes.addNotes(emptyNotes(), {false});
    QVERIFY(fields(notes).at(0)->isEnabled());
}

void CapiNotesTest::takenTemplateNameIsAskedAgain_data()
{
    QTest::addColumn<QString>("taken");
    QTest::newRow("existing") << "A";
    // The name of the menu's fixed entry counts as taken too, although no template is stored under
    // it.
    QTest::newRow("empty entry") << "{empty}";
}

void CapiNotesTest::takenTemplateNameIsAskedAgain()
{
    QFETCH(QString, taken);
    storeTemplate(QStringLiteral("A"), QStringLiteral("a-"));
    DEZNotes notes;
    fields(notes).at(0)->setPlainText(QStringLiteral("mine"));
    QStringList proposals;
    const QStringList answers{taken, QStringLiteral("B")};
    QTimer prompts;
    prompts.setInterval(5);
    connect(&prompts, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
            return;
        dialog->setProperty("answered", true);
        proposals << dialog->textValue();
        // The proposal was added just before, so the first prompt takes entry 0, the taken name,
        // and the second entry 1, "B".
        dialog->setTextValue(answers.value(proposals.size() - 1));
        dialog->accept();
    });
    prompts.start();
    BoxAnswerer boxes(QMessageBox::Ok);
    // Returns after prompt, warning and second prompt are all done. The two timers do not get in
    // each other's way, as each looks for its own kind of dialog.
    notes.saveTemplateFunc();
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Template with this name already exists.\nPlease enter another name")});
    // The second prompt offers the rejected name again, so the user can amend it and need not
    // start over.
    QCOMPARE(proposals, (QStringList{QStringLiteral("Template Name"), taken}));
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/NotesTemplate/Anamnesis/B")).toString(),
             QStringLiteral("mine"));
    // The template that already had the name must be untouched by the refused attempt.
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/NotesTemplate/Anamnesis/A")).toString(),
             QStringLiteral("a-Anamnesis"));
    QCOMPARE(notes.currentTemplate(), QStringLiteral("B"));
    QVERIFY(templateEntry(notes, QStringLiteral("B")));
}

void CapiNotesTest::emptyTemplateEmptiesTheNextExamination()
{
    storeTemplate(QStringLiteral("A"), QStringLiteral("a-"));
    DEZNotes notes;
    templateEntry(notes, QStringLiteral("{empty}"))->trigger();
    // Choosing the empty entry is remembered as the text "NULL", which lets the next examination
    // tell a chosen empty template from a template with a name.
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/NotesTemplate/currentTemplate")).toString(),
             QStringLiteral("NULL"));
    notes.addNotes({QStringLiteral("x"), QStringLiteral("y"), QString(), QString(), QString()}, {false});
    notes.setLastUsedTemplate(false);
    QCOMPARE(fieldTexts(notes), (QStringList{"", "", "", ""}));
}

void CapiNotesTest::newTemplateAsksBeforeItEmptiesTheNotes_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("after");

    const QStringList question{QStringLiteral("The notes of this examination will be replaced by an empty template.\n"
                                              "Do you want to continue?")};
    QTest::newRow("written, No keeps them") << "mine" << int(QMessageBox::No) << question
                                            << QStringList{"mine", "", "", ""};
    QTest::newRow("written, Yes empties them") << "mine" << int(QMessageBox::Yes) << question
                                               << QStringList{"", "", "", ""};
    // The answer given here goes unused: with nothing written there is nothing to lose, so no
    // question may appear.
    QTest::newRow("empty: nothing asked") << QString() << int(QMessageBox::Yes) << QStringList()
                                          << QStringList{"", "", "", ""};
}

void CapiNotesTest::newTemplateAsksBeforeItEmptiesTheNotes()
{
    QFETCH(QString, written);
    QFETCH(int, answer);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, after);
    DEZNotes notes;
    // The text goes in as the second entry, the anamnesis, and so appears first in the expected
    // field texts.
    notes.addNotes({QString(), written, QString(), QString(), QString()}, {false});
    BoxAnswerer boxes{QMessageBox::StandardButton(answer)};
    menuAction(notes, QStringLiteral("New Template"))->trigger();
    QCOMPARE(boxes.seen, questions);
    QCOMPARE(fieldTexts(notes), after);
}

void CapiNotesTest::lastTemplateIsMatchedExactly()
{
    storeTemplate(QStringLiteral("A"), QStringLiteral("a-"));
    // The second name begins with the first, so a lookup that settled for a partial match could
    // load the "ab-" texts or store "AB" as current.
    storeTemplate(QStringLiteral("AB"), QStringLiteral("ab-"));
    mainStore()->setValue(QStringLiteral("Capillaroscopy/NotesTemplate/currentTemplate"), QStringLiteral("A"));
    DEZNotes notes;
    notes.setLastUsedTemplate(false);
    QCOMPARE(fieldTexts(notes), (QStringList{"a-Anamnesis", "a-Status", "a-Actions", "a-Notes"}));
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/NotesTemplate/currentTemplate")).toString(),
             QStringLiteral("A"));
    QCOMPARE(notes.currentTemplate(), QStringLiteral("A"));
}

void CapiNotesTest::deletingTheTemplateKeepsTheCurrentName()
{
    storeTemplate(QStringLiteral("A"), QStringLiteral("a-"));
    DEZNotes notes;
    templateEntry(notes, QStringLiteral("A"))->trigger();
    QCOMPARE(menuAction(notes, QStringLiteral("Delete"))->text(), QStringLiteral("Delete 'A'"));
    BoxAnswerer boxes(QMessageBox::Yes);
    menuAction(notes, QStringLiteral("Delete"))->trigger();
    QCOMPARE(boxes.seen.size(), 1);
    // A template is spread over four keys, one for each part, and a single one left behind would
    // keep part of it alive.
    for (const QString &part : {QStringLiteral("Notes"), QStringLiteral("Anamnesis"), QStringLiteral("Status"),
                                QStringLiteral("Actions")})
        QVERIFY(!mainStore()->contains(QStringLiteral("Capillaroscopy/NotesTemplate/%1/A").arg(part)));
    QVERIFY(!templateEntry(notes, QStringLiteral("A")));
    // The name stays in the store although its template is gone; just the menu entry disappears
    // and Delete is switched off.
    QCOMPARE(mainStore()->value(QStringLiteral("Capillaroscopy/NotesTemplate/currentTemplate")).toString(),
             QStringLiteral("A"));
    QVERIFY(!menuAction(notes, QStringLiteral("Delete"))->isEnabled());
}

void CapiNotesTest::emptyPrintedNameShowsTheDefault()
{
    mainStore()->setValue(QStringLiteral("Capillaroscopy/printedName"), QStringLiteral("Dr. Lindqvist"));
    DEZNotes notes;
    QSignalSpy saved(&notes, &DEZNotes::saveNote);
    // An empty printed name is replaced by the stored default, while a name that belongs to the
    // examination wins over it. Neither counts as an edit, so no save may be pending at the end.
    notes.addNotes(emptyNotes(), {false});
    QCOMPARE(notes.findChild<QLineEdit *>()->text(), QStringLiteral("Dr. Lindqvist"));
    notes.addNotes({QString(), QString(), QString(), QString(), QStringLiteral("Dr. Berg")}, {false});
    QCOMPARE(notes.findChild<QLineEdit *>()->text(), QStringLiteral("Dr. Berg"));
    QVERIFY(!isSaveTimerActive(notes));
}

void CapiNotesTest::tabInsertsNothing()
{
    DEZNotes notes;
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes));
    TextEditNotes *field = fields(notes).at(0);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("a"));
    // A text edit normally inserts a tab character for this key; in the notes the text must stay
    // "a".
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->toPlainText(), QStringLiteral("a"));
}

void CapiNotesTest::typeWaitAndSign()
{
    // Created on the heap because the panel deletes itself when it is closed; the QPointer below
    // shows when that has happened.
    auto *notes = new DEZNotes;
    QPointer<DEZNotes> alive(notes);
    notes->setNotesExamination(QStringLiteral("16-12-2026      10.30"));
    notes->addNotes(emptyNotes(), {false});
    notes->show();
    QVERIFY(QTest::qWaitForWindowExposed(notes));
    QSignalSpy saved(notes, &DEZNotes::saveNote);
    TextEditNotes *status = fields(*notes).at(1);
    status->setFocus();
    QTest::keyClicks(status, QStringLiteral("Capillaries regular"));
    QTRY_COMPARE(saved.count(), 1);

    QString question;
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the click, since just one box is expected here and the question's text
        // must not be read a second time.
        answer.stop();
        question = box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    // The click returns after the question has been answered, so the text and the save can be
    // checked directly, without waiting.
    QTest::mouseClick(notes->findChild<QPushButton *>(), Qt::LeftButton);
    QCOMPARE(question, QStringLiteral("Sign Examination|Are you sure to sign and lock the examination?"));
    // One save came from typing, and signing sends the second at once, with the flag set to true
    // and the typed status still in place as entry 2.
    QCOMPARE(saved.count(), 2);
    QCOMPARE(saved.last().at(1).value<QList<bool>>(), QList<bool>{true});
    QCOMPARE(saved.last().at(0).toStringList().value(2), QStringLiteral("Capillaries regular"));
    QVERIFY(notes->isSigned());
    QVERIFY(!status->isEnabled());

    const QImage picture = notes->grab().toImage();
    QVERIFY(picture.save(TestSupport::outputFolder() + QStringLiteral("/capi_notes.png")));
    notes->close();
    QTRY_VERIFY(!alive);
    // Closing sends a third save before the panel is deleted. The spy keeps its records after the
    // sender is gone, so they can still be counted.
    QCOMPARE(saved.count(), 3);
}

QTEST_MAIN(CapiNotesTest)
#include "tst_capinotes.moc"
