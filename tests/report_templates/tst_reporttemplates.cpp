// Report header templates in the store "Veridan_Templates": the menu, the picture count,
// opening, saving with its refusals, and deleting.
#include "Gallery/ReportAttributes.h"
#include "Gallery/ReportView.h"
#include "ReportFixtures.h"
#include "ui_report.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// Drives a real report page against the template store and checks both sides: what the page shows
// and what the store holds afterwards. Most tests write keys with storeTemplate() or store()
// before they build a Page, because the page takes its current template and slot count from the
// store while it is constructed. Page opens members of its base class to the tests. An Answerer
// has to exist before a call that runs dialogs, since it answers them from a timer while the call
// blocks. The tests share one store, so init() empties it before each of them.
class Page : public ReportAttributes
{
public:
    Ui::report *form() const { return ui; }
    QList<ReportView *> views() const { return pictureSlots; }
    // Keeps the order of the menu, so comparing this list also checks how the names are sorted.
    QStringList menuTemplates() const
    {
        QStringList names;
        for (QAction *action : openTemplateMenu->actions())
            names.append(action->text());
        return names;
    }
    // Index 0 is the action for 16 pictures, index 1 the one for 32.
    QAction *countAction(int index) const { return pictureCountGroup->actions().at(index); }
    // Gives null for a name that is not in the menu, so the caller checks the pointer before it
    // triggers the action.
    QAction *templateAction(const QString &name) const
    {
        for (QAction *action : templateGroup->actions()) {
            if (action->text() == name)
                return action;
        }
        return nullptr;
    }
    bool saveEnabled() const { return saveTemplateAction->isEnabled(); }
    bool deleteEnabled() const { return deleteTemplateAction->isEnabled(); }
    bool loaded() const { return templateLoaded; }
    QString current() const { return templateName; }
    void setLogoPicture(const QPixmap &picture) { logo = picture; }
};

// Opens a new QSettings object with the group "report" already entered, so "title/Beta" means
// "report/title/Beta" in the store. The caller owns the object; used as a temporary, it goes at
// the end of the statement and its destructor writes pending changes out.
std::unique_ptr<QSettings> store()
{
    std::unique_ptr<QSettings> settings(SimpleReport::openTemplateStore());
    settings->beginGroup("report");
    return settings;
}

// The subtitle and company text follow from the name: "Beta" gets "Sub Beta" and "Lab
// Beta\nPhone". An invalid pictures variant leaves the "Pictures" key out, which makes a template
// without a count.
void storeTemplate(const QString &name, const QVariant &pictures, const QString &title)
{
    auto settings = store();
    QPixmap logo(60, 30);
    logo.fill(Qt::red);
    settings->setValue("logo/" + name, logo);
    settings->setValue("title/" + name, title);
    settings->setValue("subtitle/" + name, QString("Sub " + name));
    settings->setValue("companyDetails/" + name, QString("Lab " + name + "\nPhone"));
    if (pictures.isValid())
        settings->setValue("Pictures/" + name, pictures);
}

// Answers the dialogs a call runs, in order: an input dialog takes the next answer
// (a null text cancels it) and records its proposal; a message box records its text.
class Answerer : public QObject
{
public:
    explicit Answerer(QStringList answers) : answers(std::move(answers))
    {
        connect(&timer, &QTimer::timeout, this, &Answerer::answer);
        // The timer fires only while an event loop runs. During a blocking call that is the
        // dialog's own loop, which is how an answer gets in while the caller waits. It repeats, so
        // one object serves several dialogs in turn.
        timer.start(5);
    }

    QStringList proposals;
    QStringList messages;

private:
    void answer()
    {
        // With no modal widget open, or one of another kind, this tick does nothing and the next
        // one looks again.
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            // Read before the answer is set, which would overwrite the proposal.
            proposals.append(input->textValue());
            // A used-up list gives a null text, so an unexpected further prompt is cancelled
            // instead of holding the test up. An empty text "" is not null and is accepted as
            // typed.
            const QString next = answers.isEmpty() ? QString() : answers.takeFirst();
            if (next.isNull()) {
                input->reject();
            } else {
                input->setTextValue(next);
                input->accept();
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages.append(box->text());
            // Ends the box with the result Yes, so refusals and the delete question need no
            // entries in the answer list.
            box->done(QMessageBox::Yes);
        }
    }

    QStringList answers;
    QTimer timer;
};

} // namespace

// Qt Test runs these private slots in the order of declaration, with initTestCase() once at the
// start and init() before each test. A slot ending in _data fills the table of rows for the
// function of the same name.
class ReportTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void noTemplates();
    void storedCounts_data();
    void storedCounts();
    void twoTemplatesOpenTheCurrentOne();
    void openFromMenu();
    void sixteenWhileSixteenKeepsSlots();
    void thirtyTwoWhileSixteenRebuilds();
    void saveTemplate_data();
    void saveTemplate();
    void editingAfterSaveChangesNoStoredTemplate();
    void deleteOpenTemplate();
    void brokenLogoGivesFramedEmptyArea();

private:
    // Deletes its folder when destroyed; as a member it keeps the folder in place until the last
    // test is done.
    QTemporaryDir work;
};

void ReportTemplatesTest::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(ReportFixtures::useWorkingFolderWithLogo(work.path()));
}

void ReportTemplatesTest::init()
{
    // No group is entered here, so clear() removes everything in the store, the picture count flag
    // as well as the templates.
    std::unique_ptr<QSettings>(SimpleReport::openTemplateStore())->clear();
}

void ReportTemplatesTest::noTemplates()
{
    Page page;
    QVERIFY(page.menuTemplates().isEmpty());
    QVERIFY(!page.deleteEnabled());
    QVERIFY(page.saveEnabled());
    QVERIFY(!page.loaded());
    QCOMPARE(page.views().size(), 16);
    // The store was empty before, so the page's constructor must have written this false. A
    // missing key would read as an invalid variant, which does not equal false.
    QCOMPARE(store()->value("Template Pictures"), QVariant(false));
    QVERIFY(!store()->contains("currentTemplate"));
}

// The pictures column has three cases: an invalid variant stores no template, an empty string
// stores one without a count, and a number stores one with that count. In the template rows the
// flag contradicts the expected result, so they pass only if the template wins over the flag. A
// count of 20 gives 32 slots.
void ReportTemplatesTest::storedCounts_data()
{
    QTest::addColumn<QVariant>("templatePictures");
    QTest::addColumn<QVariant>("pictures");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("Template Pictures true") << QVariant(true) << QVariant() << 32;
    QTest::newRow("template of 20") << QVariant(false) << QVariant(20) << 32;
    QTest::newRow("template of 32") << QVariant(false) << QVariant(32) << 32;
    QTest::newRow("template of 16") << QVariant(true) << QVariant(16) << 16;
    QTest::newRow("template without count") << QVariant(true) << QVariant(QString()) << 16;
}

void ReportTemplatesTest::storedCounts()
{
    QFETCH(QVariant, templatePictures);
    QFETCH(QVariant, pictures);
    QFETCH(int, slotCount);
    store()->setValue("Template Pictures", templatePictures);
    // QVariant(QString()) is valid although its text is empty, so the row without a count still
    // stores a template. The next line turns that empty text into an invalid variant for
    // storeTemplate().
    if (pictures.isValid()) {
        storeTemplate("T", pictures.toString().isEmpty() ? QVariant() : pictures, "Title");
        store()->setValue("currentTemplate", "T");
    }
    Page page;
    QCOMPARE(page.views().size(), slotCount);
    // The flag has to follow the slots: the template of 16 starts with true in the store and must
    // end with false.
    QCOMPARE(store()->value("Template Pictures").toBool(), slotCount == 32);
}

void ReportTemplatesTest::twoTemplatesOpenTheCurrentOne()
{
    // Beta is stored first, so the expected menu order does not follow the order of storing.
    storeTemplate("Beta", 16, "Beta title");
    storeTemplate("Alpha", 32, "Alpha title");
    store()->setValue("currentTemplate", "Beta");
    Page page;
    QCOMPARE(page.menuTemplates(), (QStringList{"Alpha", "Beta"}));
    QVERIFY(page.loaded());
    QCOMPARE(page.current(), QStringLiteral("Beta"));
    QCOMPARE(page.form()->titleEdit->text(), QStringLiteral("Beta title"));
    QCOMPARE(page.form()->subtitleEdit->text(), QStringLiteral("Sub Beta"));
    QCOMPARE(page.form()->companyEdit->toPlainText(), QStringLiteral("Lab Beta\nPhone"));
    QVERIFY(page.form()->titleEdit->isReadOnly());
    QVERIFY(page.form()->companyEdit->isReadOnly());
    QVERIFY(page.deleteEnabled());
    QVERIFY(!page.saveEnabled());
    QCOMPARE(page.views().size(), 16);
    // A readable logo is shown without a frame, while brokenLogoGivesFramedEmptyArea() expects a
    // box.
    QCOMPARE(page.form()->logoImage->frameShape(), QFrame::NoFrame);
}

void ReportTemplatesTest::openFromMenu()
{
    storeTemplate("Alpha", 32, QString(50, 'A')); // too long a title is cut as typed
    Page page;
    // A stored template alone opens nothing: it has to be named in "currentTemplate" or chosen
    // from the menu.
    QVERIFY(!page.loaded());
    QAction *alpha = page.templateAction("Alpha");
    QVERIFY(alpha);
    alpha->trigger();
    QVERIFY(page.loaded());
    // Of the 50 letters stored, 38 are shown.
    QCOMPARE(page.form()->titleEdit->text(), QString(38, 'A'));
    QCOMPARE(page.views().size(), 32);
    QCOMPARE(store()->value("currentTemplate").toString(), QStringLiteral("Alpha"));
    QCOMPARE(store()->value("Template Pictures").toBool(), true);
}

void ReportTemplatesTest::sixteenWhileSixteenKeepsSlots()
{
    storeTemplate("Alpha", 16, "Alpha title");
    store()->setValue("currentTemplate", "Alpha");
    Page page;
    QPixmap shot(100, 80);
    shot.fill(Qt::blue);
    page.addReportImages(shot, "shot.png", QString(), QString());
    // The address tells slots that were kept from slots that were rebuilt, which a check of the
    // count alone would not.
    ReportView *first = page.views().first();
    // Choosing a count also leaves the open template: the header goes back to its default texts,
    // can be edited again, and "currentTemplate" is removed.
    page.countAction(0)->trigger();
    QCOMPARE(page.views().first(), first);
    QVERIFY(first->isImage());
    QVERIFY(!page.loaded());
    QCOMPARE(page.form()->titleEdit->text(), QStringLiteral("REPORT"));
    QCOMPARE(page.form()->subtitleEdit->text(), QStringLiteral("subtitle"));
    QCOMPARE(page.form()->companyEdit->toPlainText(), QStringLiteral("Company/institute name and address,\ntelephone"));
    QVERIFY(!page.form()->titleEdit->isReadOnly());
    QVERIFY(page.saveEnabled());
    QVERIFY(!page.deleteEnabled());
    QVERIFY(!store()->contains("currentTemplate"));
    QVERIFY(store()->contains("logo/Alpha")); // the template itself stays
}

void ReportTemplatesTest::thirtyTwoWhileSixteenRebuilds()
{
    {
        Page page;
        QPixmap shot(100, 80);
        shot.fill(Qt::blue);
        page.addReportImages(shot, "shot.png", QString(), QString());
        page.countAction(1)->trigger();
        QCOMPARE(page.views().size(), 32);
        for (ReportView *view : page.views())
            QVERIFY(!view->isImage());
        QCOMPARE(store()->value("Template Pictures").toBool(), true);
    }
    // The first page is gone by now and no template is stored, so the 32 slots can come only from
    // the flag in the store.
    Page next;
    QCOMPARE(next.views().size(), 32);
}

// A row holds the answers in turn, the proposal each prompt must show, the refusals, and the name
// stored at the end, "" for none. After a duplicate or a slash the next prompt proposes the
// refused name; after an empty name it proposes "Template Name" again. QString() cancels, whereas
// "" is entered as an empty name.
void ReportTemplatesTest::saveTemplate_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("proposals");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored");

    const QString taken = "Template with this name already exists.\nPlease enter another name";
    const QString empty = "Template name cannot be empty.\nPlease enter a valid name";
    const QString slash = "A template name cannot contain \"/\" or \"\\\".";
    QTest::newRow("new name") << QStringList{"Gamma"} << QStringList{"Template Name"} << QStringList() << "Gamma";
    QTest::newRow("duplicate, then cancel") << QStringList{"Alpha", QString()}
                                            << QStringList{"Template Name", "Alpha"} << QStringList{taken} << "";
    QTest::newRow("empty, then a name") << QStringList{"", "Delta"} << QStringList{"Template Name", "Template Name"}
                                        << QStringList{empty} << "Delta";
    QTest::newRow("slash refused") << QStringList{"a/b", "ab"} << QStringList{"Template Name", "a/b"}
                                   << QStringList{slash} << "ab";
    QTest::newRow("backslash refused") << QStringList{"a\\b", QString()} << QStringList{"Template Name", "a\\b"}
                                       << QStringList{slash} << "";
    QTest::newRow("cancel") << QStringList{QString()} << QStringList{"Template Name"} << QStringList() << "";
}

void ReportTemplatesTest::saveTemplate()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, proposals);
    QFETCH(QStringList, messages);
    QFETCH(QString, stored);
    storeTemplate("Alpha", 16, "Alpha title");
    Page page;
    page.form()->titleEdit->setText("My lab");
    Answerer answerer(answers);
    page.saveTemplateFunc();
    QCOMPARE(answerer.proposals, proposals);
    QCOMPARE(answerer.messages, messages);

    auto settings = store();
    settings->beginGroup("logo");
    // Alpha must survive in both cases, also when its own name was the one refused.
    const QStringList expected = stored.isEmpty() ? QStringList{"Alpha"} : QStringList{"Alpha", stored};
    QStringList keys = settings->childKeys();
    keys.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    QCOMPARE(keys, sortedExpected);
    // QSettings takes "/" as a group separator, so a template saved as "a/b" would appear here as
    // a group "a" and not among the keys.
    QVERIFY(settings->childGroups().isEmpty());
    // Needed before the reads below, which would otherwise look for "title/Gamma" inside "logo".
    settings->endGroup();
    if (stored.isEmpty()) {
        QVERIFY(!page.loaded());
        QVERIFY(page.saveEnabled());
        return;
    }
    QCOMPARE(settings->value("title/" + stored).toString(), QStringLiteral("My lab"));
    QCOMPARE(settings->value("Pictures/" + stored).toInt(), 16);
    QVERIFY(!settings->value("logo/" + stored).value<QPixmap>().isNull()); // the default logo
    QCOMPARE(settings->value("currentTemplate").toString(), stored);
    QVERIFY(page.loaded());
    QVERIFY(!page.saveEnabled());
    QVERIFY(page.deleteEnabled());
    QCOMPARE(page.menuTemplates().last(), stored);
    QVERIFY(!page.form()->titleEdit->isReadOnly()); // just saved: still editable
}

// Typing after a save changes the page only: the store keeps "REPORT", the title at the moment of
// saving, and the save action stays disabled.
void ReportTemplatesTest::editingAfterSaveChangesNoStoredTemplate()
{
    Page page;
    Answerer answerer({"Mine"});
    page.saveTemplateFunc();
    page.form()->titleEdit->setText("Changed");
    QCOMPARE(store()->value("title/Mine").toString(), QStringLiteral("REPORT"));
    QVERIFY(!page.saveEnabled());
}

void ReportTemplatesTest::deleteOpenTemplate()
{
    storeTemplate("Alpha", 32, "Alpha title");
    storeTemplate("Beta", 16, "Beta title");
    store()->setValue("currentTemplate", "Alpha");
    {
        Page page;
        QCOMPARE(page.views().size(), 32);
        // No text prompt is expected, so the answer list is empty and only the question gets its
        // Yes.
        Answerer answerer({});
        page.deleteTemplateFunc();
        QCOMPARE(answerer.messages, QStringList{"Are you sure you want to delete the current template?"});
        QCOMPARE(page.menuTemplates(), QStringList{"Beta"});
        QVERIFY(!page.loaded());
        QCOMPARE(page.form()->titleEdit->text(), QStringLiteral("REPORT"));
        QVERIFY(!page.deleteEnabled());
        auto settings = store();
        QVERIFY(!settings->contains("currentTemplate"));
        // A template is spread over five keys, one for each part, and none may be left behind. The
        // part's name is printed if its key is still there.
        for (const char *part : {"logo", "Pictures", "title", "subtitle", "companyDetails"})
            QVERIFY2(!settings->contains(QLatin1String(part) + "/Alpha"), part);
        QVERIFY(settings->contains("logo/Beta"));
    }
    // Beta is still stored, but the next page must not open it in place of the deleted template.
    Page next;
    QVERIFY(!next.loaded());
    QVERIFY(next.current().isEmpty());
}

void ReportTemplatesTest::brokenLogoGivesFramedEmptyArea()
{
    storeTemplate("Alpha", 16, "Alpha title");
    // Replaces only the logo, with bytes that do not convert to a pixmap. The other parts stay
    // readable, so the template must still open with its title.
    store()->setValue("logo/Alpha", QByteArray("not a picture"));
    store()->setValue("currentTemplate", "Alpha");
    Page page;
    QVERIFY(page.loaded());
    QCOMPARE(page.form()->logoImage->frameShape(), QFrame::Box);
    QCOMPARE(page.form()->logoImage->scene()->items().size(), 0);
    QCOMPARE(page.form()->titleEdit->text(), QStringLiteral("Alpha title"));
}

// Creates the QApplication that the pages need as widgets. The moc output is included at the end
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ReportTemplatesTest)
#include "tst_reporttemplates.moc"
