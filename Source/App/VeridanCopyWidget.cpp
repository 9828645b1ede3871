/*
 * Runs the copy panel through a two-state machine: the Copy button enters copying, which calls
 * startCopy, and copyIsFinished leads back to idle. startCopy makes a new helper, whose status
 * texts go to the label and whose result arrives in copyFinished. The source and destination
 * fields are shared by all ways of copying, so they have to be set before a copy starts. copyVideo
 * and silentCopy start their copies without passing through the state machine.
 */
#include "App/VeridanCopyWidget.h"

#include "App/CustomDialog.h"
#include "App/Logger.h"
#include "App/PlainMessage.h"
#include "App/VeridanCopyHelper.h"
#include "App/VeridanCustom.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalTransition>
#include <QSpacerItem>
#include <QState>
#include <QStateMachine>

namespace {

const QString buttonStyle = QStringLiteral(
    "QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
    " QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
    "  QPushButton:pressed{ background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}");

QPushButton *fixedButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setFixedSize(75, 25);
    button->setStyleSheet(buttonStyle);
    return button;
}

void showMessage(const QString &text)
{
    PlainMessage::show(text, Qt::WindowStaysOnTopHint);
}

} // namespace

VeridanCopyWidget::VeridanCopyWidget(QWidget *parent)
    : QWidget(parent)
{
    // The panel has to come first, as the states set properties of its buttons and take their
    // transitions from them.
    buildPanel();
    buildStateMachine();
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    setWindowTitle(tr("Copy File"));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(520, 120);
    machine->start();
}

// The helper goes first: its destructor cancels and joins a copy that still runs.
VeridanCopyWidget::~VeridanCopyWidget()
{
    helper.reset();
}

void VeridanCopyWidget::buildPanel()
{
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    statusLabel = new QLabel;
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    fromLabel = new QLabel(tr("From:"));
    toLabel = new QLabel(tr("To:"));
    sourceField = new QLineEdit;
    destinationField = new QLineEdit;
    sourceField->setObjectName(QStringLiteral("sourceField"));
    destinationField->setObjectName(QStringLiteral("destinationField"));
    // Both fields only display; the target changes through the browse button or the caller, never
    // by typing.
    sourceField->setEnabled(false);
    destinationField->setEnabled(false);

    browseButton = new QPushButton(QStringLiteral("..."));
    browseButton->setMinimumSize(25, 25);
    browseButton->setMaximumWidth(25);
    browseButton->setStyleSheet(buttonStyle);
    copyButton = fixedButton(tr("Copy"));
    copyButton->setObjectName(QStringLiteral("copyButton"));
    copyAllButton = fixedButton(tr("Copy All"));
    copyAllButton->setToolTip(tr("Copy All Databases"));
    cancelButton = fixedButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    // The grid is installed on this widget, so adding the parentless labels, fields and buttons
    // makes them its children, deleted with it.
    grid = new QGridLayout(this);
    grid->addWidget(statusLabel, 0, 0, 1, 4, Qt::AlignLeft);
    grid->addWidget(fromLabel, 1, 0, Qt::AlignCenter);
    grid->addWidget(sourceField, 1, 1, 1, 4);
    grid->addWidget(toLabel, 2, 0, Qt::AlignCenter);
    grid->addWidget(destinationField, 2, 1, 1, 4);
    grid->addWidget(browseButton, 2, 5);
    grid->addItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 1);
    grid->addWidget(copyAllButton, 3, 2);
    grid->addWidget(copyButton, 3, 3);
    grid->addWidget(cancelButton, 3, 4);

    connect(cancelButton, &QPushButton::pressed, this, &QWidget::close);
    connect(browseButton, &QPushButton::clicked, this, &VeridanCopyWidget::showDstWindow);
    // Signal to signal: the panel copies no databases itself but passes the request on to whoever
    // is connected.
    connect(copyAllButton, &QPushButton::clicked, this, &VeridanCopyWidget::backupAllDatabases);
}

void VeridanCopyWidget::buildStateMachine()
{
    machine = new QStateMachine(this);
    idle = new QState(machine);
    copying = new QState(machine);
    // The machine applies these values on entering a state. Copy is off while copying, so a second
    // click cannot replace the helper of a running copy.
    idle->assignProperty(copyButton, "enabled", true);
    idle->assignProperty(cancelButton, "enabled", true);
    copying->assignProperty(copyButton, "enabled", false);
    copying->assignProperty(cancelButton, "enabled", true);
    idle->addTransition(copyButton, &QPushButton::clicked, copying);
    copying->addTransition(cancelButton, &QPushButton::clicked, idle);
    // Success, failure and a missing target all come back to idle through this one signal.
    copying->addTransition(this, &VeridanCopyWidget::copyIsFinished, idle);
    connect(copying, &QState::entered, this, &VeridanCopyWidget::startCopy);
    // Each exit from copying asks the helper to stop, even after a normal end; the copy has
    // returned by then, so the cancel flag no longer changes anything.
    connect(copying, &QState::exited, this, &VeridanCopyWidget::stopCopy);
    machine->setInitialState(idle);
}

bool VeridanCopyWidget::isIdle() const
{
    return machine->configuration().contains(idle);
}

bool VeridanCopyWidget::isCopying() const
{
    return machine->configuration().contains(copying);
}

void VeridanCopyWidget::show(const QString &source)
{
    setWindowTitle(tr("Copy File"));
    this->source = source;
    // Forgets the target of an earlier use; Copy without choosing a new one then ends in
    // startCopy's message instead of writing to the old place.
    destination.clear();
    sourceField->setText(QFileInfo(source).fileName());
    destinationField->clear();
    statusLabel->clear();
    // The overload taking a source hides QWidget's show, hence the qualified call.
    QWidget::show();
}

void VeridanCopyWidget::showFromTo(const QString &source, const QString &destination, const QString &text)
{
    setWindowTitle(tr("Backup Database File"));
    this->source = source;
    // The target is set already, so Copy works without the browse button; the given text stays in
    // the status line until the copy's first report replaces it.
    this->destination = destination;
    sourceField->setText(QFileInfo(source).fileName());
    destinationField->setText(destination);
    statusLabel->setText(text);
    QWidget::show();
}

void VeridanCopyWidget::copyVideo(const QString &source)
{
    qDebug() << "VeridanCopyWidget::copyVideo";
    this->source = source;
    destination.clear();
    // Proposes the source's own file name in the stored folder: "/rec/a.avi" with the folder
    // "/home" gives "/home/a.avi".
    const QString proposed = VeridanCustom::getFolderLocation() + QLatin1Char('/') + QFileInfo(source).fileName();
    const QString chosen = CustomDialog::getFileName(this, tr("Save Copy As"), proposed, tr("Videos(*.avi)"), false);
    if (chosen.isEmpty())
        return;
    destination = chosen;
    // Called directly, so an idle machine stays idle, and the copyIsFinished at the end triggers
    // no transition there. The result message still appears.
    startCopy();
}

// A new helper replaces the previous one, whose destructor cancels a copy still running.
void VeridanCopyWidget::replaceHelper()
{
    // The old helper's destructor blocks until its thread has ended, and the new one starts only
    // in beginCopy, so two copies of one panel never run at the same time.
    helper = std::make_unique<VeridanCopyHelper>(source, destination);
}

void VeridanCopyWidget::startCopy()
{
    qDebug() << "VeridanCopyWidget::startCopy" << source << "\n" << destination;
    if (destination.isEmpty()) {
        // The machine may already be in copying at this point; without this signal it would stay
        // there with Copy disabled.
        emit copyIsFinished();
        showMessage(tr("Failed to copy, no exporting location has been selected."));
        return;
    }
    replaceHelper();
    // These connections vanish with the helper when the next copy replaces it, so they do not pile
    // up, and a replaced copy reports nothing more to the panel.
    connect(helper.get(), &VeridanCopyHelper::newStatus, statusLabel, &QLabel::setText);
    connect(helper.get(), &VeridanCopyHelper::finished, this, &VeridanCopyWidget::copyFinished);
    connect(this, &VeridanCopyWidget::stopCopy, helper.get(), &VeridanCopyHelper::stop);
    helper->beginCopy();
}

// Connects nothing to the helper: no progress, no message and no copyIsFinished. stopCopy does not
// reach this copy either; it is cancelled by replacing or destroying the helper.
void VeridanCopyWidget::silentCopy()
{
    replaceHelper();
    helper->beginCopy();
}

void VeridanCopyWidget::showDstWindow()
{
    const QString suffix = QFileInfo(source).completeSuffix();
    QString kind = tr("Images");
    if (suffix == QLatin1String("avi"))
        kind = tr("Video");
    else if (suffix == QLatin1String("wav"))
        kind = tr("Audio");
    // The filter admits only the source's own suffix: "rec.wav" gives "Audio (*.wav)" in the
    // untranslated program.
    const QString filter = kind + QStringLiteral(" (*.") + suffix + QLatin1Char(')');
    const QString chosen =
        CustomDialog::getFileName(this, tr("Save a Copy"), VeridanCustom::getFolderLocation(), filter, false);
    // A cancelled choice keeps the target picked before.
    if (chosen.isEmpty())
        return;
    destination = chosen;
    destinationField->setText(destination);
}

void VeridanCopyWidget::copyFinished(uint result)
{
    QString verb;
    // A failed copy's reason is the last status the helper sent before it finished.
    QString reason;
    if (result == 1)
        verb = tr("is now exported to");
    else if (result == 0) {
        verb = tr("could not be exported to");
        reason = statusLabel->text();
        Logger::getInstance().Log(
            QStringLiteral("ERROR: %1 could not be copied to %2: %3").arg(source, destination, reason), __FILE__,
            __LINE__);
    }
    // The message names both full paths, with the target on a line of its own and, after a
    // failure, the reason below it. A result other than 0 or 1 leaves the verb empty and shows
    // nothing.
    if (!verb.isEmpty())
        showMessage(source + QLatin1Char(' ') + verb + QLatin1Char('\n') + destination
                    + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
    // Sent for every result, because the machine leaves copying on it.
    emit copyIsFinished();
}

void VeridanCopyWidget::closeEvent(QCloseEvent *event)
{
    // Directly connected slots run before the base class handles the close, while the panel is
    // still on screen.
    emit copyIsClosed();
    QWidget::closeEvent(event);
}
