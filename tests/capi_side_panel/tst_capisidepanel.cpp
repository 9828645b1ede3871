// The capillaroscopy side panel: its sections, the examination list operations, the
// relayed buttons and one sound file per recording, also after the automatic stop.
#include "FakeAudio.h"
#include "ModalDialogs.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "App/ZaruzaveButtons.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Gallery/ImageCommentsWidget.h"
#include "Video/Recording/AudioInput.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using TestSupport::FakeBackend;
using TestSupport::FakeSound;
using TestSupport::onModal;

namespace {

// Adds rows with the newest first, as the panel expects them: row 0 is "05-03-2024", row 2 is
// "03-03-2024". The day is 5 minus the row, so more than five rows would give no valid date.
void fillExaminations(NVCGUI &panel, int rows)
{
    for (int i = 0; i < rows; ++i)
        panel.examinationsList->addItem(QStringLiteral("0%1-03-2024      14.07").arg(5 - i));
}

QImage thumbnail(Qt::GlobalColor colour)
{
    QImage picture(150, 105, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setBrush(Qt::white);
    // The ellipse starts 20 pixels below the top, leaving a plain band of the fill colour above
    // it. rendersAnOpenCase samples that band to recognise the picture.
    painter.drawEllipse(40, 20, 70, 60);
    return picture;
}

// Answers the device question with the first device (or cancels), counting the questions.
void answerDeviceChoice(bool accept, int *questions)
{
    // Must be called before the click that opens the dialog, because the click does not return
    // while the dialog is open. The counter is written through the pointer and has to live until
    // the question is answered.
    onModal<QInputDialog>([accept, questions](QInputDialog *dialog) {
        ++*questions;
        accept ? dialog->accept() : dialog->reject();
    });
}

} // namespace

// Every test gets a new panel and folder from init, while the fake sound object stays and is
// reset. The tests drive the panel through its buttons and public methods and count its signals
// with spies. The recording tests also arrange the answer to the device question before they
// click.
class CapiSidePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sectionsAreBuiltToSize();
    void emptyListEmitsNothing();
    void updateListWidgetOpensTheNewest();
    void showAllImagesOperations();
    void buttonsAreRelayed();
    void reportPressCountsEvenWhenReleasedOutside();
    void cancelledDeviceChoiceLeavesThePanelIdle();
    void userStopGivesOneFile();
    void automaticStopGivesOneFileAndEndsTheRecording();
    void rendersAnOpenCase();

private:
    // A helper and not a slot, so Qt Test does not run it as a test of its own.
    void startRecording(NVCGUI &panel);
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<NVCGUI> panel;
    // Shared by the tests and every backend the panel's factory makes, which lets a test push
    // sound into a running recording. It is declared after the panel and so destroyed before it,
    // which is why cleanup must already have released the panel.
    FakeSound sound;
};

// The program's own font, as its start-up sets it.
void CapiSidePanelTest::initTestCase()
{
    installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
}

void CapiSidePanelTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    panel = std::make_unique<NVCGUI>(folder->path() + QLatin1Char('/'));
    sound.devices = {TestSupport::named(QStringLiteral("Fake microphone"), 1)};
    // Forgets the sources of the previous test, so that the source a test picks up belongs to its
    // own recording.
    sound.sources.clear();
    // The factory makes a new backend on each call, but all of them work on the same sound object.
    panel->setAudioBackendFactory([this] { return std::make_unique<FakeBackend>(sound); });
}

void CapiSidePanelTest::cleanup()
{
    // The panel goes first, since it was given a path inside the folder that the next line
    // deletes.
    panel.reset();
    folder.reset();
}

void CapiSidePanelTest::sectionsAreBuiltToSize()
{
    QCOMPARE(panel->databaseBar->size(), QSize(330, 60));
    QCOMPARE(panel->examinationsBox->size(), QSize(330, 118));
    QCOMPARE(panel->toolsRow->size(), QSize(330, 65));
    QCOMPARE(panel->examinationsList->size(), QSize(150, 65));
    // The grid cell is 5 pixels wider and 19 pixels higher than the 150 by 105 icon, which leaves
    // room for the text below it.
    QCOMPARE(panel->picturesWidget->gridSize(), QSize(155, 124));
    QCOMPARE(panel->picturesWidget->iconSize(), QSize(150, 105));
    QCOMPARE(panel->mainLayout->count(), 5);
    QCOMPARE(panel->mainLayout->itemAt(0)->widget(), panel->databaseBar);
    // QCOMPARE needs the same type on both sides, so the strip's pointer is cast to the QWidget
    // pointer the layout returns.
    QCOMPARE(panel->mainLayout->itemAt(4)->widget(), static_cast<QWidget *>(panel->picturesWidget));
    QCOMPARE(panel->newButton->size(), QSize(45, 45));
    QCOMPARE(panel->backupButton->size(), QSize(35, 35));
    QCOMPARE(panel->recordAudioButton->iconSize(), QSize(38, 38));
    QCOMPARE(panel->exportPatientButton->toolTip(), QStringLiteral(" Export Patient File "));
    QVERIFY(panel->notesButton->isCheckable());
    QVERIFY(panel->showAllImagesButton->isCheckable());
    QVERIFY(panel->showAllImagesButton->isHidden());
    QVERIFY(!panel->newButton->isCheckable());
}

void CapiSidePanelTest::emptyListEmitsNothing()
{
    QSignalSpy selected(panel.get(), &NVCGUI::selectedExaminationIndex);
    QSignalSpy showAll(panel.get(), &NVCGUI::showAllImagesFunc);
    panel->setfocusListWidget();
    panel->updateListWidget();
    QCOMPARE(selected.size(), 0);
    // Even with no examinations the panel reports the state of the button, here false, but it must
    // not report a selected row that does not exist.
    panel->showAllImagesTriggered();
    QCOMPARE(selected.size(), 0);
    QCOMPARE(showAll.size(), 1);
    QCOMPARE(showAll.at(0).at(0).toBool(), false);
}

void CapiSidePanelTest::updateListWidgetOpensTheNewest()
{
    fillExaminations(*panel, 3);
    // Done before the spy exists, so this change of row is not counted below.
    panel->examinationsList->setCurrentRow(2);
    QSignalSpy selected(panel.get(), &NVCGUI::selectedExaminationIndex);
    panel->updateListWidget();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 0);
    // The newest examination is opened by selecting its item and sending index 0, while the
    // current row stays at 2. Code that reads currentRow after this call does not get the opened
    // examination.
    QCOMPARE(panel->examinationsList->currentRow(), 2);
    QVERIFY(panel->examinationsList->item(0)->isSelected());

    selected.clear();
    panel->setfocusListWidget();
    QCOMPARE(selected.size(), 0);
    // The user's own choice of a row is relayed.
    panel->examinationsList->setCurrentRow(1);
    // The current row really changes here, from 2 to 1. Setting the same row again would not make
    // the list send a change.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
}

void CapiSidePanelTest::showAllImagesOperations()
{
    fillExaminations(*panel, 2);
    QSignalSpy showAll(panel.get(), &NVCGUI::showAllImagesFunc);
    QSignalSpy selected(panel.get(), &NVCGUI::selectedExaminationIndex);
    panel->resetShowAllImages();
    QCOMPARE(showAll.size(), 1);
    // The button is not checked at this point, so there is nothing to leave and neither signal may
    // be sent. The reset before it does send one.
    panel->leaveShowAllImages();
    QCOMPARE(showAll.size(), 1);
    QCOMPARE(selected.size(), 0);

    showAll.clear();
    panel->showAllImagesButton->setChecked(true);
    QCOMPARE(showAll.size(), 1);
    QCOMPARE(showAll.at(0).at(0).toBool(), true);
    // Leaving: the button's own toggle and the leave each say false and open the newest.
    panel->leaveShowAllImages();
    QVERIFY(!panel->showAllImagesButton->isChecked());
    // One signal comes from checking the button and two from leaving, which makes three. The two
    // opened examinations belong to the two signals with false.
    QCOMPARE(showAll.size(), 3);
    QCOMPARE(showAll.at(2).at(0).toBool(), false);
    QCOMPARE(selected.size(), 2);
    QCOMPARE(selected.at(1).at(0).toInt(), 0);
}

void CapiSidePanelTest::buttonsAreRelayed()
{
    QSignalSpy newExamination(panel.get(), &NVCGUI::newExaminationTriggered);
    QSignalSpy summary(panel.get(), &NVCGUI::showSummary);
    QSignalSpy exportCase(panel.get(), &NVCGUI::exportCaseTriggered);
    QSignalSpy manager(panel.get(), &NVCGUI::databasebuttonpressed);
    QSignalSpy newPatient(panel.get(), &NVCGUI::databaseplusbuttonpressed);
    QSignalSpy backup(panel.get(), &NVCGUI::databaseupdatebuttonpressed);
    QSignalSpy comment(panel.get(), &NVCGUI::txtFileChanged);
    QSignalSpy destroyed(panel.get(), &NVCGUI::destroySignal);
    panel->show();
    QTest::mouseClick(panel->newButton, Qt::LeftButton);
    QTest::mouseClick(panel->dataButton, Qt::LeftButton);
    QTest::mouseClick(panel->exportPatientButton, Qt::LeftButton);
    QTest::mouseClick(panel->patientManagerButton, Qt::LeftButton);
    QTest::mouseClick(panel->newPatientButton, Qt::LeftButton);
    QTest::mouseClick(panel->backupButton, Qt::LeftButton);
    // Sent straight from the popup, which tests the relay without opening the popup or typing into
    // it.
    emit panel->commentsPopup->txtFileChanged(QStringLiteral("a.jpg"), QStringLiteral("fine"));
    // Closing the panel is what sends destroySignal, so this has to come after all the clicks.
    panel->close();
    // Exactly one signal each: a button connected twice fails here, and so does one connected to
    // its neighbour's signal.
    for (const QSignalSpy *spy : {&newExamination, &summary, &exportCase, &manager, &newPatient, &backup, &comment,
                                  &destroyed})
        QCOMPARE(spy->size(), 1);
    QCOMPARE(comment.at(0).at(1).toString(), QStringLiteral("fine"));
}

void CapiSidePanelTest::reportPressCountsEvenWhenReleasedOutside()
{
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QSignalSpy report(panel.get(), &NVCGUI::createReportTriggered);
    QTest::mousePress(panel->reportButton, Qt::LeftButton);
    QCOMPARE(report.size(), 1);
    // The release point lies outside the button, where Qt sends no clicked signal. The count is
    // already 1 after the press and must stay there, so the report depends on the press alone.
    QTest::mouseRelease(panel->reportButton, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(report.size(), 1);
}

// Brings the panel into a running recording: it accepts the first device, clicks the button and
// checks that exactly one question was asked. The dialog is answered within the click, so the
// recorder exists as soon as the click returns.
void CapiSidePanelTest::startRecording(NVCGUI &target)
{
    int questions = 0;
    answerDeviceChoice(true, &questions);
    QTest::mouseClick(target.recordAudioButton, Qt::LeftButton);
    QCOMPARE(questions, 1);
    QVERIFY(target.recorder());
    QVERIFY(target.recorder()->isRecording());
    QVERIFY(target.recordAudioButton->isChecked());
    QCOMPARE(target.recordAudioButton->toolTip(), QStringLiteral("Stop Recording"));
}

void CapiSidePanelTest::cancelledDeviceChoiceLeavesThePanelIdle()
{
    panel->show();
    QSignalSpy saved(panel.get(), &NVCGUI::saveAudioFile);
    int questions = 0;
    answerDeviceChoice(false, &questions);
    QTest::mouseClick(panel->recordAudioButton, Qt::LeftButton);
    QCOMPARE(questions, 1);
    QVERIFY(!panel->recordAudioButton->isChecked());
    QCOMPARE(panel->recordAudioButton->toolTip(), QStringLiteral("Record Audio"));
    // No recorder may be left after a cancel, since the next click has to start from the idle
    // state.
    QVERIFY(!panel->recorder());
    answerDeviceChoice(false, &questions);
    QTest::mouseClick(panel->recordAudioButton, Qt::LeftButton);
    // The counter carries on from the first attempt. A value of 2 shows that the second click
    // asked for a device again and was not taken as a stop.
    QCOMPARE(questions, 2);
    QCOMPARE(saved.size(), 0);
}

void CapiSidePanelTest::userStopGivesOneFile()
{
    panel->show();
    QSignalSpy saved(panel.get(), &NVCGUI::saveAudioFile);
    startRecording(*panel);
    sound.recordingSource()->push(QByteArray(882, '\x10'));
    QTest::mouseClick(panel->recordAudioButton, Qt::LeftButton);
    // No waiting is needed, because the file is handed over while the stopping click is still
    // being handled.
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.at(0).at(0).toString().endsWith(QLatin1String(".wav")));
    const QByteArray wav = saved.at(0).at(1).toByteArray();
    QVERIFY(wav.startsWith("RIFF"));
    // The file is the 44 byte WAV header followed by the pushed sound, 926 bytes in all. Lost or
    // repeated sound data would change the size.
    QCOMPARE(wav.size(), 44 + 882);
    QVERIFY(!panel->recordAudioButton->isChecked());
    QCOMPARE(panel->recordAudioButton->toolTip(), QStringLiteral("Record Audio"));
    QVERIFY(!panel->recorder());
    // Carries out pending deleteLater calls at once. The count is then checked again, because
    // deleting the finished objects must not hand over the file a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(saved.size(), 1);
}

void CapiSidePanelTest::automaticStopGivesOneFileAndEndsTheRecording()
{
    panel->show();
    QSignalSpy saved(panel.get(), &NVCGUI::saveAudioFile);
    startRecording(*panel);
    // Restarts the recorder's own timer with 5 milliseconds, so the automatic stop comes through
    // its normal path without the full wait.
    panel->recorder()->automaticStopTimer()->start(5);
    QTRY_COMPARE(saved.size(), 1);
    // Nobody clicked, so the panel itself has to uncheck the button, restore the tooltip and let
    // go of the recorder.
    QVERIFY(!panel->recordAudioButton->isChecked());
    QCOMPARE(panel->recordAudioButton->toolTip(), QStringLiteral("Record Audio"));
    QVERIFY(!panel->recorder());

    // The next click starts a new recording instead of stopping the old one again.
    sound.sources.clear();
    // If the panel still thought it was recording, this click would stop it and ask no question,
    // and the helper would fail. Starting must not save anything either, so the count stays at 1
    // until the stop below.
    startRecording(*panel);
    QCOMPARE(saved.size(), 1);
    QTest::mouseClick(panel->recordAudioButton, Qt::LeftButton);
    QCOMPARE(saved.size(), 2);
}

void CapiSidePanelTest::rendersAnOpenCase()
{
    panel->nameLabel->setText(QStringLiteral("Anna Berg"));
    panel->patientIdLabel->setText(QStringLiteral("ID: 12345"));
    panel->birthDateLabel->setText(QStringLiteral("DOB: 02-07-1961"));
    for (const char *date : {"05-03-2024      15.00", "05-03-2024      14.08", "05-03-2024      14.07"})
        panel->examinationsList->addItem(QLatin1String(date));
    panel->examinationsList->setCurrentRow(0);
    QMap<QString, QImage> files;
    const Qt::GlobalColor colours[] = {Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkCyan};
    for (int i = 0; i < 4; ++i)
        files.insert(QStringLiteral("AB R5-A 05-03-2024 15.0%1.00.jpg").arg(i), thumbnail(colours[i]));
    files.insert(QStringLiteral("A05032024_150500.wav"), QImage());
    files.insert(QStringLiteral("20240305_150600.avi"), QImage());
    panel->picturesWidget->loadThumbnails(files);
    // Four pictures, one sound file and one video. The last two come with empty images but still
    // get an item each.
    QCOMPARE(panel->picturesWidget->count(), 6);
    panel->resize(330, 760);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // The strip lays its items out in batches: wait for the first picture to be drawn.
    // The newest picture comes first.
    QImage shot;
    // Grabs the panel and looks at one pixel of the first item, halfway across and 8 pixels down,
    // in the plain band of the thumbnail. The item's place is mapped from the strip's viewport to
    // the panel, because the grab covers the whole panel. The last grab stays in shot for the
    // checks and the saved picture.
    auto firstPictureDrawn = [this, &shot] {
        const QListWidget *strip = panel->picturesWidget;
        const QRect first = strip->visualItemRect(strip->item(0));
        const QPoint inIcon = strip->viewport()->mapTo(panel.get(), first.topLeft() + QPoint(first.width() / 2, 8));
        shot = panel->grab().toImage();
        // The last of the four colours is expected, because its file name has the latest time. An
        // item not yet laid out has an invalid rectangle and counts as not drawn.
        return first.isValid() && shot.pixelColor(inIcon) == QColor(Qt::darkCyan);
    };
    QTRY_VERIFY(firstPictureDrawn());
    QCOMPARE(shot.width(), 330);
    QVERIFY(shot.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("capi_side_panel.png"))));
    // The NEW button shows the panel's blue.
    const QPoint inNew = panel->newButton->mapTo(panel.get(), QPoint(10, 38));
    // The point is near the lower left of the 45 pixel button, and the colour has to match
    // exactly.
    QCOMPARE(shot.pixelColor(inNew), QColor(0x50, 0x97, 0xb5));
}

QTEST_MAIN(CapiSidePanelTest)
#include "tst_capisidepanel.moc"
