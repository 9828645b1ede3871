// The report page: text limits, the logo and reference areas, the slot grid and
// "Send as Email" through a mail program that reads the attachment later.
#include "App/VeridanCustom.h"
#include "Gallery/MapiMail.h"
#include "Gallery/ReferenceScene.h"
#include "Gallery/ReportAttributes.h"
#include "Gallery/ReportView.h"
#include "ModalDialogs.h"
#include "RecordingMailLauncher.h"
#include "ReportFixtures.h"
#include "ui_report.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

using ReportFixtures::RecordingOpener;


// A report page whose protected parts can be read and whose contacts with the desktop are
// recorded: files it would open go into opened, and picture questions are answered from
// chosenPicture.
class Page : public ReportAttributes
{
public:
    Page() { setFileOpener(std::make_unique<RecordingOpener>(&opened)); }

    Ui::report *form() const { return ui; }
    QLineEdit *id() const { return idEdit; }
    QLineEdit *name() const { return nameEdit; }
    QLineEdit *date() const { return dateEdit; }
    QList<ReportView *> views() const { return pictureSlots; }
    ReferenceScene *logoArea() const { return logoScene; }
    ReferenceScene *referenceArea() const { return referenceScene; }
    bool referenceSet() const { return referenceImageSet; }
    QPixmap logoPicture() const { return logo; }
    // Sets the flag alone; no template is read, so the page keeps its normal content.
    void setTemplateLoaded(bool loaded) { templateLoaded = loaded; }

    QStringList opened;
    QString chosenPicture;
    QStringList captions;

protected:
    // The captions tell which area asked and in what order. An empty chosenPicture has the meaning
    // of a cancelled dialog.
    QString choosePicture(const QString &caption) override
    {
        captions.append(caption);
        return chosenPicture;
    }
};

// Answers the next message box with button and keeps its text; counts boxes in *shown.
void answerNextBox(QMessageBox::StandardButton button, QString *text)
{
    // Has to be called before the step that opens the box, since the box blocks that step. The
    // pointer is captured, so the string must live until the box is answered; it stays empty if
    // none appears.
    TestSupport::onModal<QMessageBox>([button, text](QMessageBox *box) {
        *text = box->text();
        box->done(button);
    });
}

// A widget in a scene sits inside a proxy item, so the label is reached through the proxy. The
// text has to match completely.
bool hasLabel(QGraphicsScene *scene, const QString &text)
{
    for (QGraphicsItem *item : scene->items()) {
        auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
        auto *label = proxy ? qobject_cast<QLabel *>(proxy->widget()) : nullptr;
        if (label && label->text() == text)
            return true;
    }
    return false;
}

// True for any pixmap item; it does not tell which picture is shown.
bool hasPicture(QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        if (dynamic_cast<QGraphicsPixmapItem *>(item))
            return true;
    }
    return false;
}

} // namespace

// The tests share one temporary folder as current directory, because a new page takes its default
// logo from there. Tests that change the directory, the template store, PATH or the mail launcher
// put them back for those that follow.
class ReportPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void lineLimits_data();
    void lineLimits();
    void companyPasteKeepsHundred();
    void typingIntoFullNamePushesLastOut();
    void rightClickOnLogoWithoutLogoOrWithTemplate_data();
    void rightClickOnLogoWithoutLogoOrWithTemplate();
    void logoRemovedAfterYes();
    void referencePictureChosenAndRemoved();
    void cancelledChoiceChangesNothing();
    void slotGrid_data();
    void slotGrid();
    void emailThroughMailProgram();
    void emailRefusedByMailProgram();

private:
    QTemporaryDir work;
};

// Runs once before all tests. If it fails, Qt Test runs none of them, so they can rely on the
// folder and its logo.
void ReportPageTest::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(ReportFixtures::useWorkingFolderWithLogo(work.path()));
}

void ReportPageTest::form()
{
    Page page;
    // Equal minimum and maximum sizes mean that the page cannot be resized.
    QCOMPARE(page.minimumSize(), QSize(640, 980));
    QCOMPARE(page.maximumSize(), QSize(640, 980));
    QCOMPARE(page.windowTitle(), QStringLiteral("Report"));
    QVERIFY(page.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(page.form()->titleEdit->text(), QStringLiteral("REPORT"));
    QCOMPARE(page.form()->detailsWidget->item(1, 0)->text(), QStringLiteral("Date:"));
    QCOMPARE(page.date()->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    QVERIFY(page.form()->physicianWidget->isHidden());
    QCOMPARE(page.form()->refImage->height(), 120);
    // The default logo from the working folder.
    QVERIFY(!page.logoPicture().isNull());
    QVERIFY(hasPicture(page.logoArea()));
    QVERIFY(hasLabel(page.referenceArea(), "Click here to insert reference / setup image"));
}

// The limits are 38 characters for the title, 65 for the subtitle and 70 for ID and name. Rows
// with one character too many show the cut, rows exactly at the limit show that nothing is lost
// early, and the date takes everything.
void ReportPageTest::lineLimits_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");
    QTest::newRow("title 39th character") << "title" << 39 << 38;
    QTest::newRow("subtitle of 65") << "subtitle" << 65 << 65;
    QTest::newRow("subtitle of 66") << "subtitle" << 66 << 65;
    QTest::newRow("ID of 71") << "id" << 71 << 70;
    QTest::newRow("name of 70") << "name" << 70 << 70;
    QTest::newRow("date without limit") << "date" << 120 << 120;
}

void ReportPageTest::lineLimits()
{
    QFETCH(QString, editor);
    QFETCH(int, typed);
    QFETCH(int, kept);
    Page page;
    // The last branch takes any other word as the date, so a misspelled editor name in a row would
    // test the date line.
    QLineEdit *edit = editor == "title"      ? page.form()->titleEdit
                      : editor == "subtitle" ? page.form()->subtitleEdit
                      : editor == "id"       ? page.id()
                      : editor == "name"     ? page.name()
                                             : page.date();
    edit->clear();
    QString text;
    // The letters run through the alphabet, so a wrong cut changes the text. For the title, 39
    // characters end in m at index 38; the kept 38 end in l.
    for (int i = 0; i < typed; ++i)
        text.append(QChar('a' + i % 26));
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text.left(kept));
    QCOMPARE(edit->cursorPosition(), kept);
}

void ReportPageTest::companyPasteKeepsHundred()
{
    Page page;
    QString text;
    for (int i = 0; i < 150; ++i)
        text.append(QChar('0' + i % 10));
    page.form()->companyEdit->clear();
    // The text arrives in one change, as with a paste, so the limit has to cut 50 characters at
    // once and not just refuse single keys. The cursor ends behind the last kept character.
    page.form()->companyEdit->insertPlainText(text);
    QCOMPARE(page.form()->companyEdit->toPlainText(), text.left(100));
    QCOMPARE(page.form()->companyEdit->textCursor().position(), 100);
}

void ReportPageTest::typingIntoFullNamePushesLastOut()
{
    Page page;
    // 70 characters, exactly the limit, with a distinct last one. An x typed at position 10 gives
    // 10 n, x and 59 n, again 70: the new character stays and Z drops out.
    const QString full = QString(69, QLatin1Char('n')) + QLatin1Char('Z');
    page.name()->setText(full);
    page.name()->setCursorPosition(10);
    QTest::keyClick(page.name(), Qt::Key_X);
    QCOMPARE(page.name()->text(), QString(10, 'n') + 'x' + QString(59, 'n'));
}

void ReportPageTest::rightClickOnLogoWithoutLogoOrWithTemplate_data()
{
    QTest::addColumn<bool>("withLogo");
    QTest::addColumn<bool>("withTemplate");
    QTest::newRow("no logo") << false << false;
    QTest::newRow("template loaded") << true << true;
}

void ReportPageTest::rightClickOnLogoWithoutLogoOrWithTemplate()
{
    QFETCH(bool, withLogo);
    QFETCH(bool, withTemplate);
    // The directory counts while the page is constructed, so it is switched before and set back
    // straight after. Without a logo there is nothing to remove; with a template the logo is
    // locked.
    QVERIFY(QDir::setCurrent(withLogo ? work.path() : QDir::tempPath()));
    Page page;
    QVERIFY(QDir::setCurrent(work.path()));
    QCOMPARE(page.logoPicture().isNull(), !withLogo);
    page.setTemplateLoaded(withTemplate);
    // A question would be answered No and kept; the watcher ends with this test.
    TestSupport::MessageBoxWatcher watcher(QMessageBox::No);
    // The signal's argument is true for a left click and false for a right click.
    emit page.logoArea()->mousePress(false);
    QVERIFY(watcher.texts.isEmpty());
    QCOMPARE(page.logoPicture().isNull(), !withLogo);
    // The template also locks the left click.
    if (withTemplate) {
        // A locked logo must not even ask for a file, so no caption may have been recorded.
        emit page.logoArea()->mousePress(true);
        QVERIFY(page.captions.isEmpty());
    }
}

// Both sides are checked: the stored pixmap is empty, and the scene shows the invitation text in
// place of the picture.
void ReportPageTest::logoRemovedAfterYes()
{
    Page page;
    QVERIFY(!page.logoPicture().isNull());
    QString text;
    answerNextBox(QMessageBox::Yes, &text);
    emit page.logoArea()->mousePress(false);
    QCOMPARE(text, QStringLiteral("Do you want to remove the logo?"));
    QVERIFY(page.logoPicture().isNull());
    QVERIFY(!hasPicture(page.logoArea()));
    QVERIFY(hasLabel(page.logoArea(), "Click here to add logo"));
}

void ReportPageTest::referencePictureChosenAndRemoved()
{
    const QString file = work.filePath("setup.png");
    QVERIFY(ReportFixtures::gradient(1200, 300).save(file));
    Page page;
    // Before a picture was chosen a right click asks nothing.
    emit page.referenceArea()->mousePress(false);

    page.chosenPicture = file;
    emit page.referenceArea()->mousePress(true);
    QCOMPARE(page.captions, QStringList{"Open Images"});
    QVERIFY(page.referenceSet());
    QVERIFY(hasPicture(page.referenceArea()));
    // Choosing a picture also makes its folder the remembered one. Tests that depend on that
    // folder therefore set it themselves, as emailThroughMailProgram() does.
    QCOMPARE(VeridanCustom::getFolderLocation(), work.path());

    QString text;
    answerNextBox(QMessageBox::Yes, &text);
    emit page.referenceArea()->mousePress(false);
    QCOMPARE(text, QStringLiteral("Do you want to remove reference image?"));
    // The flag, the picture and the label change together; the flag also decides whether a right
    // click asks at all.
    QVERIFY(!page.referenceSet());
    QVERIFY(!hasPicture(page.referenceArea()));
    QVERIFY(hasLabel(page.referenceArea(), "Click here to insert reference / setup image"));
}

void ReportPageTest::cancelledChoiceChangesNothing()
{
    Page page;
    // The cache key stays the same while the pixmap's data is untouched, so this also notices a
    // logo that was replaced by an equal one.
    const qint64 logoKey = page.logoPicture().cacheKey();
    page.chosenPicture.clear();
    emit page.logoArea()->mousePress(true);
    emit page.referenceArea()->mousePress(true);
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(page.captions, (QStringList{"Open Image", "Open Images"}));
    QCOMPARE(page.logoPicture().cacheKey(), logoKey);
    QVERIFY(!page.referenceSet());
}

// Both layouts have four rows; the larger one doubles the columns.
void ReportPageTest::slotGrid_data()
{
    QTest::addColumn<bool>("thirtyTwo");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("16 slots") << false << 4 << 4;
    QTest::newRow("32 slots") << true << 4 << 8;
}

void ReportPageTest::slotGrid()
{
    QFETCH(bool, thirtyTwo);
    QFETCH(int, rows);
    QFETCH(int, columns);
    // Written before the page is built, since the page lays out its slots in its constructor. The
    // unique_ptr deletes the settings object at the end of the statement, and QSettings writes
    // pending changes when it is destroyed.
    std::unique_ptr<QSettings>(SimpleReport::openTemplateStore())->setValue("report/Template Pictures", thirtyTwo);
    Page page;
    QCOMPARE(page.views().size(), rows * columns);
    QCOMPARE(page.form()->imagesLayout->rowCount(), rows);
    QCOMPARE(page.form()->imagesLayout->columnCount(), columns);
    for (int i = 0; i < page.views().size(); ++i) {
        int row, column, rowSpan, columnSpan;
        page.form()->imagesLayout->getItemPosition(page.form()->imagesLayout->indexOf(page.views().at(i)), &row,
                                                  &column, &rowSpan, &columnSpan);
        // Slots fill the grid row by row. Slot 13 sits in row 3, column 1 with four columns, and
        // in row 1, column 5 with eight.
        QCOMPARE(row, i / columns);
        QCOMPARE(column, i % columns);
        QCOMPARE(page.views().at(i)->slotIndex(), i);
    }
    // Removes the whole group, so later pages start with the default layout again.
    std::unique_ptr<QSettings>(SimpleReport::openTemplateStore())->remove("report");
}

void ReportPageTest::emailThroughMailProgram()
{
    // A mail program that returns at once and reads the attachment two seconds later.
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    const QString log = tools.filePath("mail");
    // The folder of this script goes to the front of PATH, so it is found before an installed
    // xdg-email.
    QFile script(tools.filePath("xdg-email"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The arguments are written one per line to a side file and then renamed, so .args never
    // appears half written. The background part sleeps, copies the attachment and runs pdfinfo on
    // the copy; .rc receives 0 only if both succeed. An attachment removed as soon as the script
    // returns would make the copy fail.
    script.write("#!/bin/sh\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$FAKE_MAIL_LOG.part\"\n"
                 "mv \"$FAKE_MAIL_LOG.part\" \"$FAKE_MAIL_LOG.args\"\n"
                 "while [ $# -gt 0 ]; do [ \"$1\" = --attach ] && file=\"$2\"; shift; done\n"
                 "( sleep 2; cp \"$file\" \"$FAKE_MAIL_LOG.pdf\" && pdfinfo \"$FAKE_MAIL_LOG.pdf\" > \"$FAKE_MAIL_LOG.info\";"
                 " echo $? > \"$FAKE_MAIL_LOG.rc\" ) > /dev/null 2>&1 &\n"
                 "exit 0\n");
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    // The old entries stay behind the new one, because the script itself needs mv, sleep, cp and
    // pdfinfo.
    qputenv("PATH", QFile::encodeName(tools.path()) + ':' + oldPath);
    qputenv("FAKE_MAIL_LOG", QFile::encodeName(log));

    // A report saved before under the name the e-mail uses.
    QTemporaryDir lastUsed;
    VeridanCustom::setFolderLocation(lastUsed.path());
    Page page;
    // The slashes must not act as path separators: in the file name each becomes an underscore,
    // which gives x_.._y_report.pdf.
    page.date()->setText("x/../y");
    const QString saved = lastUsed.filePath("x_.._y_report.pdf");
    const QByteArray before("%PDF-1.4 saved by the user\n");
    {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    page.sendEmail();
    // Can be put back at once, since a started process keeps the environment it was given.
    qputenv("PATH", oldPath);

    // The mail program is not waited for: its record appears when it ran.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log + ".args").size() > 0, 20000);
    QFile arguments(log + ".args");
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    const QStringList words = QString::fromUtf8(arguments.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(words.count("--attach"), 1);
    const int attach = words.indexOf("--attach");
    QVERIFY2(attach + 1 < words.size(), qPrintable(words.join(' ')));
    const QString attachment = words.at(attach + 1);
    QCOMPARE(QFileInfo(attachment).fileName(), QStringLiteral("x_.._y_report.pdf"));
    // lastUsed lies below the temporary folder too, so the next check alone would not show that
    // the attachment was kept out of the user's folder.
    QVERIFY(!attachment.startsWith(lastUsed.path()));
    QVERIFY2(QFileInfo(attachment).absolutePath().startsWith(QDir::tempPath()), qPrintable(attachment));
    QVERIFY(page.opened.isEmpty()); // an e-mailed report is not opened

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log + ".rc"), 20000);
    QFile rc(log + ".rc");
    QVERIFY(rc.open(QIODevice::ReadOnly));
    QCOMPARE(rc.readAll().trimmed(), QByteArray("0"));

    QFile kept(saved);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    // Hidden files are listed as well, so a leftover with a leading dot would be noticed.
    QCOMPARE(QDir(lastUsed.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x_.._y_report.pdf"});
}

void ReportPageTest::emailRefusedByMailProgram()
{
    TestSupport::RecordingMailLauncher launcher;
    launcher.answer = false;
    // The launcher is a local object installed by pointer, so it is taken out again right after
    // sendEmail(), before any check can leave the function.
    MapiMail::install(&launcher);
    Page page;
    page.date()->setText("2026-01-02");
    QString text;
    answerNextBox(QMessageBox::Ok, &text);
    page.sendEmail();
    MapiMail::install(nullptr);
    QCOMPARE(text, QStringLiteral("Something has prevented Email to open. Check your default mail settings!"));
    // The refusal comes after the report was made: the launcher received one attachment, named
    // after the date, and it is still a readable PDF of one page.
    QCOMPARE(launcher.attachments.size(), 1);
    QVERIFY(launcher.attachments.first().endsWith("/2026-01-02_report.pdf"));
    QCOMPARE(ReportFixtures::pdfPages(launcher.attachments.first()), 1);
}

QTEST_MAIN(ReportPageTest)
#include "tst_reportpage.moc"
