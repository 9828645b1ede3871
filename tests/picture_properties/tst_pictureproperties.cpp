/*
 * Tests the popup that shows a picture's facts together with an editable comment, and the
 * functions that gather those facts. The fact cases write a file into one shared temporary folder,
 * ask for its record or text and compare strings. The popup cases call exec with a file name, an
 * earlier comment and a record, then reach the editor, label and buttons through the widget tree.
 * exec has to return while the popup is still open, because the typing, clicking and checking come
 * after it.
 */
#include "Gallery/AutoResizingGroupBox.h"
#include "Gallery/ImageCommentsWidget.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <unistd.h>

namespace {

// Searches the whole widget tree under the popup for an exact caption and returns null when none
// matches. Callers use the result unchecked, so the captions asked for here have to change
// together with those in the widget.
QPushButton *button(QWidget *popup, const QString &text)
{
    for (QPushButton *candidate : popup->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a _data twin once
// per row of that twin. Helpers such as writeJpeg stay outside the slots section so that they are
// not taken for cases.
class PicturePropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sizes_data();
    void sizes();
    void formatNames_data();
    void formatNames();
    void calibration_data();
    void calibration();
    void factsOfAPicture();
    void ownerWithoutAccount();
    void commentChosenByExec_data();
    void commentChosenByExec();
    void okEmitsTheComment_data();
    void okEmitsTheComment();
    void cancelEmitsNothing();
    void propertiesHidden();
    void renderedPopup();

private:
    QString writeJpeg(const QString &name, const QString &calibration) const;

    // Shared by the cases and deleted with its contents when the test object goes, so a file name
    // used twice is simply written over.
    QTemporaryDir folder;
    // Has to match, letter for letter, what the editor shows when there is no comment: it serves
    // both as expected text and as typed text.
    const QString defaultText = QStringLiteral("Write comments here.");
};

void PicturePropertiesTest::initTestCase()
{
    // A failure in initTestCase keeps Qt Test from running the cases, which need this folder.
    QVERIFY(folder.isValid());
}

// Returns the path of the written file, or an empty string when the JPEG could not be written, so
// a caller can tell the two apart.
QString PicturePropertiesTest::writeJpeg(const QString &name, const QString &calibration) const
{
    // factsOfAPicture expects this size and depth back as "640x480" and "32-bit RGB", so changing
    // either here changes the texts there.
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 80, 60));
    const QString path = folder.filePath(name);
    QImageWriter writer(path, "jpeg");
    // With an empty value the key is left out altogether instead of being stored blank, which
    // gives the "without" row a file that has no calibration entry.
    if (!calibration.isEmpty())
        writer.setText(QStringLiteral("Calibration"), calibration);
    return writer.write(picture) ? path : QString();
}

void PicturePropertiesTest::sizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("1023") << qint64(1023) << QStringLiteral("1023 Bytes");
    QTest::newRow("1024") << qint64(1024) << QStringLiteral("1.00 KB");
    // The unit is chosen before rounding: 1048575 is below 1048576 and so stays in KB, and 1048575
    // / 1024 = 1023.999 prints as 1024.00. One byte more moves to MB.
    QTest::newRow("1048575") << qint64(1048575) << QStringLiteral("1024.00 KB");
    QTest::newRow("1048576") << qint64(1048576) << QStringLiteral("1.00 MB");
    QTest::newRow("1572864") << qint64(1572864) << QStringLiteral("1.50 MB");
}

void PicturePropertiesTest::sizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    const QString path = folder.filePath(QStringLiteral("sized.bin"));
    QFile file(path);
    // Opening for writing empties what the previous row left, and resize then sets the length
    // without writing the bytes.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(bytes)); // sparse, as truncate makes it
    file.close();
    // A null image will do, since only the size field is compared and that has to come from the
    // file.
    QCOMPARE(ImageCommentsWidget::getImageInfo(QImage(), path).size, text);
}

void PicturePropertiesTest::formatNames_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("indexed") << int(QImage::Format_Indexed8) << QStringLiteral("8-bit Indexed");
    QTest::newRow("rgb32") << int(QImage::Format_RGB32) << QStringLiteral("32-bit RGB");
    QTest::newRow("argb32") << int(QImage::Format_ARGB32) << QStringLiteral("32-bit ARGB");
    QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied)
                                   << QStringLiteral("32-bit ARGB (Premultiplied)");
    QTest::newRow("rgb16") << int(QImage::Format_RGB16) << QStringLiteral("16-bit RGB");
    QTest::newRow("rgb888") << int(QImage::Format_RGB888) << QStringLiteral("24-bit RGB");
    QTest::newRow("rgbx") << int(QImage::Format_RGBX8888) << QStringLiteral("32-bit RGBX");
    QTest::newRow("rgba") << int(QImage::Format_RGBA8888) << QStringLiteral("32-bit RGBA");
    // A format without a name of its own is expected as its enum number. Taking the number from
    // the enum keeps the row right whatever value Qt gives it.
    QTest::newRow("grayscale") << int(QImage::Format_Grayscale8) << QString::number(QImage::Format_Grayscale8);
    QTest::newRow("invalid") << int(QImage::Format_Invalid) << QStringLiteral("0");
}

void PicturePropertiesTest::formatNames()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    QCOMPARE(ImageCommentsWidget::formatName(QImage::Format(format)), name);
}

void PicturePropertiesTest::calibration_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("with Calibration") << QStringLiteral("0.0123") << QStringLiteral("0.0123");
    QTest::newRow("without") << QString() << QStringLiteral("UnCalibrated");
}

void PicturePropertiesTest::calibration()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QString path = writeJpeg(QStringLiteral("calibrated.jpg"), stored);
    // Stops here if the file was not written, so that a writer failure is not mistaken for a
    // missing calibration.
    QVERIFY(!path.isEmpty());
    QCOMPARE(ImageCommentsWidget::getImageInfo(QImage(path), path).calibration, shown);
}

void PicturePropertiesTest::factsOfAPicture()
{
    // Two dots in the name show where the title ends: "sample.capture.jpg" has to give "sample",
    // the part before the first dot.
    const QString path = writeJpeg(QStringLiteral("sample.capture.jpg"), QStringLiteral("0.5"));
    const QImage picture(path);
    const ImageInfoRecord info = ImageCommentsWidget::getImageInfo(picture, path);
    QCOMPARE(info.title, QStringLiteral("sample"));
    QCOMPARE(info.resolution, QStringLiteral("640x480"));
    QCOMPARE(info.type, QStringLiteral("32-bit RGB"));
    QCOMPARE(info.location, QUrl::fromLocalFile(path).toString());
    QCOMPARE(info.dateTime, QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // The owner reads as host, backslash, account. USER can be unset, for example in a container,
    // so the account part, section 1 after the split, is compared only when there is a value to
    // compare with.
    const QString account = QString::fromLocal8Bit(qgetenv("USER"));
    QVERIFY(info.owner.startsWith(QSysInfo::machineHostName() + QLatin1Char('\\')));
    if (!account.isEmpty())
        QCOMPARE(info.owner.section(QLatin1Char('\\'), 1), account);

    // Fields that vary by machine and run are taken from the record, the others are spelled out.
    // Passing all four to one arg call fills the places in a single pass, so a percent sign inside
    // the location is not taken for another place marker.
    QCOMPARE(ImageCommentsWidget::getImageInfoText(picture, path),
             QStringLiteral("Title: sample\nDate and time: %1\nOwner: %2\nType: 32-bit RGB\nResolution: 640x480\n"
                            "Image Location: %3\nSize: %4\nCalibration: 0.5")
                 .arg(info.dateTime, info.owner, info.location, info.size));

    // This name is never written to the folder. Facts that need the file fall back to "Unknown",
    // while the null image has width and height 0 and so gives "0x0".
    const ImageInfoRecord missing = ImageCommentsWidget::getImageInfo(QImage(), folder.filePath(QStringLiteral("none.jpg")));
    QCOMPARE(missing.size, QStringLiteral("Unknown"));
    QCOMPARE(missing.owner, QStringLiteral("Unknown"));
    QCOMPARE(missing.resolution, QStringLiteral("0x0"));
    QCOMPARE(missing.calibration, QStringLiteral("UnCalibrated"));
}

void PicturePropertiesTest::ownerWithoutAccount()
{
    if (::geteuid() != 0)
        QSKIP("Giving a file to another uid needs root");
    const QString path = writeJpeg(QStringLiteral("foreign.jpg"), QString());
    // The case relies on the machine having no account with uid 54321, so that looking up a name
    // for the owner finds nothing.
    QVERIFY(::chown(QFile::encodeName(path).constData(), 54321, 54321) == 0);
    QCOMPARE(ImageCommentsWidget::getImageInfo(QImage(path), path).owner, QStringLiteral("Unknown"));
    // The line breaks on both sides pin the whole line, so a host name in front of "Unknown" would
    // fail.
    QVERIFY(ImageCommentsWidget::getImageInfoText(QImage(path), path).contains(QLatin1String("\nOwner: Unknown\n")));
}

void PicturePropertiesTest::commentChosenByExec_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // With a path the text is the comment as it stands. With a bare name only what follows
    // "Comments:" counts, so "a\nComments:\nnice" shows "nice". When nothing follows, or the word
    // is absent, the default text appears.
    QTest::newRow("path, no comment") << QStringLiteral("/w/a.jpg") << QString() << defaultText;
    QTest::newRow("path, comment") << QStringLiteral("/w/a.jpg") << QStringLiteral("Loop at 3 o'clock") << QStringLiteral("Loop at 3 o'clock");
    QTest::newRow("bare name, Comments: line") << QStringLiteral("a.txt") << QStringLiteral("a\nComments:\nnice") << QStringLiteral("nice");
    QTest::newRow("bare name, Comments: blank") << QStringLiteral("a.txt") << QStringLiteral("Comments: fine") << QStringLiteral("fine");
    QTest::newRow("bare name, empty comment") << QStringLiteral("a.txt") << QStringLiteral("x\nComments:\n") << defaultText;
    QTest::newRow("bare name, no Comments:") << QStringLiteral("a.txt") << QStringLiteral("something else") << defaultText;
}

void PicturePropertiesTest::commentChosenByExec()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    ImageCommentsWidget popup(nullptr, true);
    popup.exec(fileName, text, ImageInfoRecord());
    auto *editor = popup.findChild<QTextEdit *>();
    QVERIFY(popup.isVisible());
    QCOMPARE(editor->toPlainText(), shown);
    // The first line is selected, so typing replaces it.
    QCOMPARE(editor->textCursor().selectedText(), shown.section(QLatin1Char('\n'), 0, 0));
}

void PicturePropertiesTest::okEmitsTheComment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("emitted");
    // An untouched default is emitted as an empty string, yet the same words typed by the user are
    // emitted in full. The widget therefore cannot decide by comparing the text with the default;
    // it has to know whether the user edited it.
    QTest::newRow("untouched default") << QString() << QString() << QString();
    QTest::newRow("typed") << QString() << QStringLiteral("Dilated loops") << QStringLiteral("Dilated loops");
    QTest::newRow("typed the default words") << QString() << defaultText << defaultText;
    QTest::newRow("untouched comment") << QStringLiteral("Kept") << QString() << QStringLiteral("Kept");
}

void PicturePropertiesTest::okEmitsTheComment()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, emitted);
    ImageCommentsWidget popup(nullptr, true);
    QSignalSpy spy(&popup, &ImageCommentsWidget::txtFileChanged);
    const QString path = folder.filePath(QStringLiteral("a.jpg"));
    popup.exec(path, text, ImageInfoRecord());
    // Nothing is cleared first: exec leaves the first line selected, so the keys replace the
    // one-line default. Rows with nothing typed leave the editor as exec filled it.
    if (!typed.isEmpty())
        QTest::keyClicks(popup.findChild<QTextEdit *>(), typed);
    QTest::mouseClick(button(&popup, QStringLiteral("OK")), Qt::LeftButton);
    // One click has to give exactly one signal, carrying the path passed to exec first and the
    // comment second.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), path);
    QCOMPARE(spy.at(0).at(1).toString(), emitted);
    QVERIFY(!popup.isVisible());
}

void PicturePropertiesTest::cancelEmitsNothing()
{
    ImageCommentsWidget popup(nullptr, true);
    QSignalSpy spy(&popup, &ImageCommentsWidget::txtFileChanged);
    popup.exec(folder.filePath(QStringLiteral("a.jpg")), QString(), ImageInfoRecord());
    // Typing first gives the popup something to emit, so the zero count shows that Cancel drops an
    // actual edit.
    QTest::keyClicks(popup.findChild<QTextEdit *>(), QStringLiteral("not wanted"));
    QTest::mouseClick(button(&popup, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!popup.isVisible());
}

void PicturePropertiesTest::propertiesHidden()
{
    ImageCommentsWidget popup(nullptr, false);
    popup.exec(QStringLiteral("a.txt"), QString(), ImageInfoRecord());
    // A child counts as visible only while its parents are shown, so this check means something
    // only after exec. The two checks below confirm that the popup itself is up and only the facts
    // are hidden.
    QVERIFY(!popup.findChild<AutoResizingGroupBox *>()->isVisible());
    QVERIFY(popup.findChild<QTextEdit *>()->isVisible());
    QVERIFY(button(&popup, QStringLiteral("OK"))->isVisible());
    QCOMPARE(popup.size(), QSize(400, 400));
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(popup.windowModality(), Qt::ApplicationModal);
}

void PicturePropertiesTest::renderedPopup()
{
    // Here the only dot is the one before the suffix, so the title keeps its spaces and the
    // number.
    const QString path = writeJpeg(QStringLiteral("Capillaries finger 3.jpg"), QStringLiteral("0.00245"));
    const QImage picture(path);
    ImageCommentsWidget popup(nullptr, true);
    popup.exec(path, QStringLiteral("Dilated loops in the distal row"), ImageCommentsWidget::getImageInfo(picture, path));
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Takes the first label found under the popup, so the facts label has to stay the one that
    // findChild meets first. Its text is HTML with bold names, unlike the plain lines of
    // getImageInfoText.
    const QString facts = popup.findChild<QLabel *>()->text();
    QVERIFY(facts.startsWith(QLatin1String("<b>Title:</b> Capillaries finger 3<br><b>Date and time:</b> ")));
    QVERIFY(facts.endsWith(QLatin1String("<br><b>Calibration:</b> 0.00245")));
    // Leaves a picture of the popup to look at; the case itself checks only that it could be
    // saved.
    QVERIFY(popup.grab().save(TestSupport::outputFolder() + QStringLiteral("/picture_properties.png")));
}

// Creates the QApplication that the widgets need before any case runs.
QTEST_MAIN(PicturePropertiesTest)
#include "tst_pictureproperties.moc"
