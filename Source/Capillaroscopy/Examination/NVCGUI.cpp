/*
 * Builds a fixed-width panel from separate sections, stacks them in one vertical layout and turns
 * what the user does there into the panel's signals. The constructor creates the sections and
 * pop-ups first and connects them last, because the connections need those pointers to be set.
 * Several buttons are passed straight on to a signal, while Show All Images and the record button
 * run code of their own. A recording goes from showAudioR through recordingFinished to
 * returnToIdle, and a non-null audioRecorder marks one as in progress.
 */
#include "Capillaroscopy/Examination/NVCGUI.h"

#include "App/ZaruzaveButtons.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/DEZRecord.h"
#include "Capillaroscopy/Examination/DEZStyle.h"
#include "Gallery/ImageCommentsWidget.h"
#include "Video/Recording/AudioBackend.h"
#include "Video/Recording/AudioInput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char *const iconFolder = ":/Tessal/images/transparent icons/";

QString icon(const char *name)
{
    return QLatin1String(iconFolder) + QLatin1String(name);
}

// Returns a button without a parent; the layout it is added to gives it an owner later. The size
// and the inset are each passed twice to the button's constructor, and an empty styleSheet leaves
// the button's own look in place.
ZaruzaveButtons *toolButton(const QString &iconPath, const QString &text, int size, int inset,
                            const QString &toolTip, const QString &styleSheet)
{
    auto *button = new ZaruzaveButtons(nullptr, iconPath, text, size, size, inset, inset);
    button->setToolTip(toolTip);
    if (!styleSheet.isEmpty())
        button->setStyleSheet(styleSheet);
    return button;
}

QFrame *section(const QString &styleSheet)
{
    auto *frame = new QFrame;
    frame->setStyleSheet(styleSheet);
    return frame;
}

QLabel *verdanaLabel(int points, const QString &toolTip)
{
    auto *label = new QLabel;
    label->setFont(QFont(QStringLiteral("Verdana"), points));
    label->setToolTip(toolTip);
    return label;
}

} // namespace

NVCGUI::NVCGUI(const QString &temporaryFolder, QWidget *parent)
    : QWidget(parent), temporaryFolder(temporaryFolder)
{
    buildPictureStrip();
    buildExaminationsBox();
    buildPatientHeader();
    buildToolsRow();
    buildDatabaseBar();
    commentsPopup = new ImageCommentsWidget(nullptr, true);

    // With a parent the panel would otherwise be embedded in it; the flag makes it a window of its
    // own, which the parent still owns.
    setWindowFlag(Qt::Window);
    setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());
    mainLayout = new QVBoxLayout;
    mainLayout->setSpacing(3);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(databaseBar);
    mainLayout->addWidget(patientHeader);
    mainLayout->addWidget(examinationsBox);
    mainLayout->addWidget(toolsRow);
    setLayout(mainLayout);
    setContentsMargins(0, 0, 0, 0);
    historyPopup = new DEZRecord;
    // The layout is already set on the panel, so the strip becomes the panel's child at once,
    // below the tools row.
    mainLayout->addWidget(picturesWidget);
    connectControls();
}

NVCGUI::~NVCGUI()
{
    qDebug() << "NVCGUI::~NVCGUI";
    // The pop-ups have no parent; the recorder and the sections go with the panel.
    delete historyPopup;
    delete commentsPopup;
}

void NVCGUI::buildPictureStrip()
{
    picturesWidget = new DEZPicturesWidget;
    // Two grid cells of 155 px side by side take 310 of the 330 px panel width and leave 20 px
    // over.
    picturesWidget->setGridSize(QSize(155, 124));
    picturesWidget->setIconSize(QSize(150, 105));
    picturesWidget->setFixedWidth(panelWidth);
    picturesWidget->setMaximumHeight(1500);
}

void NVCGUI::buildExaminationsBox()
{
    newButton = toolButton(QString(), tr("NEW"), 45, 10, tr("New Examination"), DEZStyle::pressStyle());
    dataButton = toolButton(QString(), tr("DATA"), 45, 10, tr("Capillaroscopic Pattern Examination Table"),
                            DEZStyle::pressStyle());
    reportButton = toolButton(QString(), tr("REPORT"), 45, 10, tr("Create Report"), DEZStyle::pressStyle());
    notesButton = toolButton(QString(), tr("NOTES"), 45, 10, tr("Create Notes"), DEZStyle::checkStyle());
    notesButton->setCheckable(true);

    titleLabel = verdanaLabel(10, QString());
    titleLabel->setText(tr("EXAMINATIONS"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));

    examinationsList = new QListWidget;
    examinationsList->setFixedSize(150, 65);
    examinationsList->setStyleSheet(
        QStringLiteral("QListWidget{background:#fafafa;color:black;selection-background-color:#5097b5;selection-color:white;}"));
    examinationsList->setToolTip(tr("Date and Time"));

    // The four buttons sit in a widget of their own, so their spacing does not depend on the rows
    // of the outer grid. Two rows of size 45 with 3 px between them take 93 px, within the 100 px
    // that the 9 px margins leave of the box's 118 px.
    auto *buttons = new QWidget;
    auto *block = new QGridLayout(buttons);
    block->setContentsMargins(0, 0, 0, 0);
    block->setHorizontalSpacing(6);
    block->setVerticalSpacing(3);
    block->setSizeConstraint(QLayout::SetFixedSize);
    block->addWidget(newButton, 0, 0);
    block->addWidget(dataButton, 0, 1);
    block->addWidget(reportButton, 1, 0);
    block->addWidget(notesButton, 1, 1);

    examinationsBox = section(QStringLiteral("background-color: #e7e7e7;color:black;"));
    examinationsBox->setFixedSize(panelWidth, 118);
    auto *grid = new QGridLayout(examinationsBox);
    grid->setContentsMargins(9, 9, 9, 9);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);
    grid->addWidget(titleLabel, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(examinationsList, 1, 0, 4, 3, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(buttons, 0, 4, 5, 1);
}

// The labels start without text. Unlike the other three sections this one gets no fixed size, so
// its height follows its two rows of labels.
void NVCGUI::buildPatientHeader()
{
    nameLabel = verdanaLabel(12, tr("Patient Name"));
    birthDateLabel = verdanaLabel(10, tr("Date of Birth"));
    patientIdLabel = verdanaLabel(10, tr("Patient ID"));
    patientHeader = section(QStringLiteral("background-color:#e7e7e7;color:black;"));
    auto *column = new QVBoxLayout(patientHeader);
    column->addWidget(nameLabel);
    auto *row = new QHBoxLayout;
    row->addWidget(birthDateLabel);
    row->addWidget(patientIdLabel);
    column->addLayout(row);
}

void NVCGUI::buildToolsRow()
{
    showAllImagesButton = toolButton(icon("view-images-white.png"), QString(), 45, 10, tr("Show All Images"),
                                     DEZStyle::checkStyle());
    showAllImagesButton->setCheckable(true);
    // Hidden explicitly, so showing the panel does not bring the button back; it has to be shown
    // by itself.
    showAllImagesButton->hide();
    showGalleryButton = toolButton(icon("view-images-white.png"), QString(), 45, 10, tr(" Show Gallery "),
                                   DEZStyle::checkStyle());
    recordAudioButton = toolButton(QString(), QString(), 45, 7, tr("Record Audio"), DEZStyle::recordingStyle());
    // A checkable button sends its new state with clicked, and showAudioR takes that state as
    // start or stop.
    recordAudioButton->setCheckable(true);
    recordAudioButton->setChecked(false);

    toolsRow = section(QStringLiteral("background-color: #e7e7e7;color:black;"));
    toolsRow->setFixedSize(panelWidth, 65);
    auto *grid = new QGridLayout(toolsRow);
    grid->setContentsMargins(9, 9, 9, 9);
    grid->setHorizontalSpacing(9);
    grid->addWidget(showAllImagesButton, 0, 0);
    grid->addWidget(showGalleryButton, 0, 1);
    grid->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(recordAudioButton, 0, 3);
}

void NVCGUI::buildDatabaseBar()
{
    exportPatientButton = toolButton(icon("view-export-white.png"), QString(), 35, 7, tr(" Export Patient File "),
                                     DEZStyle::pressStyle());
    newPatientButton = toolButton(icon("database-plus-white.png"), QString(), 35, 7, tr(" New Patient "),
                                  DEZStyle::pressStyle());
    patientManagerButton = toolButton(icon("database-white.png"), QString(), 35, 7, tr(" Open Patient Manager "),
                                      DEZStyle::pressStyle());
    backupButton = toolButton(icon("database-update-white.png"), QString(), 35, 7, tr(" Backup Database "),
                              DEZStyle::pressStyle());
    databaseManagerButton = toolButton(icon("database-management.png"), QString(), 35, 7,
                                       tr(" Open Database Manager "), QString());

    databaseBar = section(QStringLiteral("background-color:#e7e7e7;color:black"));
    databaseBar->setFixedSize(panelWidth, 60);
    auto *grid = new QGridLayout(databaseBar);
    grid->setContentsMargins(9, 9, 9, 9);
    grid->addWidget(newPatientButton, 0, 0);
    grid->addWidget(patientManagerButton, 0, 1);
    // Takes up the spare width, so the first two buttons stay on the left and the other three on
    // the right.
    grid->addItem(new QSpacerItem(25, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Ignored), 0, 2);
    grid->addWidget(exportPatientButton, 0, 3);
    grid->addWidget(databaseManagerButton, 0, 4);
    grid->addWidget(backupButton, 0, 5);
}

void NVCGUI::connectControls()
{
    // The row is -1 when the list has no current item left, for instance after it is cleared, so
    // receivers of selectedExaminationIndex must expect that value.
    connect(examinationsList, &QListWidget::currentRowChanged, this, &NVCGUI::selectedExaminationIndex);
    connect(picturesWidget, &QListWidget::itemDoubleClicked, this, &NVCGUI::iconDoubleClicked);
    connect(historyPopup, &DEZRecord::openImageSignal, this, &NVCGUI::imageClicked);
    // toggled also fires when code changes the check state, so setChecked in resetShowAllImages
    // and leaveShowAllImages reaches showAllImagesTriggered as well.
    connect(showAllImagesButton, &QToolButton::toggled, this, &NVCGUI::showAllImagesTriggered);
    connect(reportButton, &QToolButton::pressed, this, &NVCGUI::createReportTriggered);
    connect(exportPatientButton, &QToolButton::clicked, this, &NVCGUI::exportCaseTriggered);
    connect(newButton, &QToolButton::clicked, this, &NVCGUI::newExaminationTriggered);
    connect(dataButton, &QToolButton::pressed, this, &NVCGUI::showSummary);
    connect(commentsPopup, &ImageCommentsWidget::txtFileChanged, this, &NVCGUI::txtFileChanged);
    connect(patientManagerButton, &QToolButton::clicked, this, &NVCGUI::databasebuttonclicked);
    connect(newPatientButton, &QToolButton::clicked, this, &NVCGUI::databaseplusbuttonclicked);
    connect(backupButton, &QToolButton::clicked, this, &NVCGUI::databaseupdatebuttonclicked);
    // clicked, unlike toggled, is not sent by setChecked, so setting the button's state in
    // showAudioR does not call the slot again.
    connect(recordAudioButton, &QToolButton::clicked, this, &NVCGUI::showAudioR);
}

// The normal tool tips are written again here, so their texts must be kept equal to those given
// when the buttons are built.
void NVCGUI::setReadOnlyReason(const QString &reason)
{
    const bool writable = reason.isEmpty();
    newButton->setEnabled(writable);
    newButton->setToolTip(writable ? tr("New Examination") : reason);
    newPatientButton->setEnabled(writable);
    newPatientButton->setToolTip(writable ? tr(" New Patient ") : reason);
    // During a recording the button is left as it is, so that the user can still stop.
    if (!audioRecorder) {
        recordAudioButton->setEnabled(writable);
        recordAudioButton->setToolTip(writable ? tr("Record Audio") : reason);
    }
}

// The factory is called afresh for each recording, so a new one takes effect at the next start and
// does not touch a recorder that already exists.
void NVCGUI::setAudioBackendFactory(std::function<std::unique_ptr<AudioBackend>()> factory)
{
    audioBackendFactory = std::move(factory);
}

// The signal goes out before the debug line, so with directly connected receivers the line appears
// once they have returned. The next two slots work the same way.
void NVCGUI::databasebuttonclicked()
{
    emit databasebuttonpressed();
    qDebug() << "NVCGUI::databasebuttonclicked";
}

void NVCGUI::databaseplusbuttonclicked()
{
    emit databaseplusbuttonpressed();
    qDebug() << "NVCGUI::databaseplusbuttonclicked";
}

void NVCGUI::databaseupdatebuttonclicked()
{
    emit databaseupdatebuttonpressed();
    qDebug() << "NVCGUI::databaseupdatebuttonclicked";
}

// Marks the first row without making it current, so no examination is opened by it.
void NVCGUI::selectFirstRow()
{
    // item(0) is null for an empty list, so callers must check the count first, as
    // setfocusListWidget and updateListWidget do.
    examinationsList->item(0)->setSelected(true);
    examinationsList->setFocus();
}

void NVCGUI::setfocusListWidget()
{
    if (examinationsList->count() > 0)
        selectFirstRow();
}

void NVCGUI::updateListWidget()
{
    if (examinationsList->count() == 0)
        return;
    selectFirstRow();
    // Sent in the list's name, so that row 0 is reported through selectedExaminationIndex even if
    // it is already the current row; setCurrentRow(0) would then stay silent.
    emit examinationsList->currentRowChanged(0);
}

void NVCGUI::showAllImagesTriggered()
{
    if (showAllImagesButton->isChecked()) {
        emit showAllImagesFunc(true);
        return;
    }
    emit showAllImagesFunc(false);
    // The first examination is announced after showAllImagesFunc(false), so receivers are told to
    // leave the view before they are given a row.
    updateListWidget();
}

// An already unchecked button sends no toggled, so the explicit emit is what reaches receivers in
// that case; row 0 is then not announced.
void NVCGUI::resetShowAllImages()
{
    showAllImagesButton->setChecked(false);
    emit showAllImagesFunc(false);
}

// Unlike resetShowAllImages this does nothing when the button is already unchecked, so no
// examination is announced without need.
void NVCGUI::leaveShowAllImages()
{
    if (!showAllImagesButton->isChecked())
        return;
    showAllImagesButton->setChecked(false);
    emit showAllImagesFunc(false);
    updateListWidget();
}

void NVCGUI::showAudioR(bool show)
{
    if (!show) {
        // Stopping delivers the recording through recordingFinished, which ends it.
        if (audioRecorder)
            audioRecorder->stopRecording();
        // If recordingFinished has already run, audioRecorder is null and this just resets the
        // button; otherwise it drops the recorder. A recording must be delivered before this call,
        // because returnToIdle cuts the connection.
        returnToIdle();
        return;
    }
    // A click has already checked the button; a direct call of this slot has not.
    recordAudioButton->setChecked(true);
    audioRecorder = new AudioInput(temporaryFolder, this, audioBackendFactory ? audioBackendFactory() : nullptr);
    if (!audioRecorder->initializeAudio()) {
        returnToIdle();
        return;
    }
    // Connected before the start, so that a recording that ends at once is still delivered. If the
    // start fails, returnToIdle removes the connection together with the recorder.
    connect(audioRecorder, &AudioInput::recordingDone, this, &NVCGUI::recordingFinished);
    recordAudioButton->setToolTip(tr("Stop Recording"));
    if (!audioRecorder->startRecording())
        returnToIdle();
}

// One recording gives one file, whether the user stopped it or the recorder's time ran out;
// the panel is idle again afterwards, so the next click starts a new recording.
void NVCGUI::recordingFinished(const QString &fileName, const QByteArray &data)
{
    emit saveAudioFile(fileName, data);
    returnToIdle();
}

// May be called twice in a row: without a recorder it just resets the button.
void NVCGUI::returnToIdle()
{
    if (audioRecorder) {
        AudioInput *finished = audioRecorder;
        // Cleared first, so that recorder() and showAudioR no longer see a recorder that is about
        // to go.
        audioRecorder = nullptr;
        finished->disconnect(this);
        // It may be emitting right now.
        finished->deleteLater();
    }
    // Unchecking would send toggled; the blocker keeps listeners from taking this reset for a
    // change by the user.
    const QSignalBlocker blocker(recordAudioButton);
    recordAudioButton->setChecked(false);
    recordAudioButton->setToolTip(tr("Record Audio"));
}

// destroySignal follows the base handling and tells that the window was closed; the panel object
// still exists when it is emitted.
void NVCGUI::closeEvent(QCloseEvent *event)
{
    qDebug() << "NVCGUI::closeEvent";
    QWidget::closeEvent(event);
    emit destroySignal();
}
