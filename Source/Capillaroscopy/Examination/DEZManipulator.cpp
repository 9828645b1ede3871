/*
 * Wires the data viewer, the notes panel and the report window into the base controller and
 * carries the notes between them. A change of examination arrives as updateNotes and fills the
 * panel from the viewer. An edit travels the other way: the panel's saveNote signal is written
 * through the viewer and then passed on to the report. Both paths use the same viewer and panel
 * pointers, so the constructor creates the objects before it connects them.
 */
#include "Capillaroscopy/Examination/DEZManipulator.h"

#include "App/Logger.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZNotes.h"
#include "Capillaroscopy/Examination/DEZReportAttributes.h"

#include <QDebug>

#include <algorithm>

// The base only gets pointers to the viewer and the panel; ownership stays here. No parent is
// passed for the panel or the report window, so the destructor has to delete them.
DEZManipulator::DEZManipulator(QWidget *parent, DEZDatabase *database, const QString &tempFolder)
    : DEZController(parent, tempFolder)
{
    viewer = new DEZDataViewer(database, tempFolder);
    setDataController(viewer);

    notes = new DEZNotes(nullptr);
    notes->hide();
    setNotesWidget(notes);
    connect(notes, &DEZNotes::saveNote, this, &DEZManipulator::saveNote);
    // Direct, so writeToReport has finished by the time the panel's emit returns.
    connect(notes, &DEZNotes::updateReport, notes, [this] { writeToReport(); }, Qt::DirectConnection);

    connect(this, &DEZController::updateNotes, this, &DEZManipulator::changeNotes);
    connect(this, &DEZManipulator::databaseManagerClicked, this, &DEZController::modifyDatabases);

    report = new DEZReportAttributes;
    report->setWindowFlag(Qt::WindowStaysOnTopHint);
    qDebug() << "DEZManipulator::DEZManipulator" << "end";

    connect(viewer, &DEZDataViewer::exportExcelAs, this, &DEZManipulator::exportExcelSheetFile);
}

DEZManipulator::~DEZManipulator()
{
    qDebug() << "DEZManipulator::~DEZManipulator";
    delete report;
    report = nullptr;
    // The base no longer reaches the data or the notes once they are gone.
    setDataController(nullptr);
    delete viewer;
    viewer = nullptr;
    setNotesWidget(nullptr);
    delete notes;
    notes = nullptr;
}

// Call this before sending the examination's pictures, because the report empties its picture
// slots when it is given an examination.
void DEZManipulator::setReportExamination(int caseId, const QString &examinationDate, QWidget *patternTable)
{
    qDebug() << "DEZManipulator::setReportExamination";
    notes->setExaminationLabel(tr("Examination: ") + examinationDate);
    report->setExamination(caseId, examinationDate, patternTable);
}

void DEZManipulator::writeSummaryToReport(const QList<QStringList> &rows, const QString &text)
{
    qDebug() << "DEZManipulator::writeSummaryToReport";
    report->writeToSummary(rows, text);
}

void DEZManipulator::setReportTable(const QStringList &values, const QStringList &fieldTitles)
{
    qDebug() << "DEZManipulator::setReportTable" << values;
    report->writeAllToTable(values, fieldTitles);
}

void DEZManipulator::writePrintedNameToReport(const QString &name)
{
    qDebug() << "DEZManipulator::writePrintedNameToReport";
    report->writePrintedName(name);
}

void DEZManipulator::addImageToReport(const QPixmap &picture, const QString &fileName, const QString &finger,
                                      int flag, const QString &text)
{
    qDebug() << "DEZManipulator::addImageToReport";
    report->addCapillaroscopeImage(picture, fileName, finger, flag, text);
}

bool DEZManipulator::isReportVisible()
{
    return report->isVisible();
}

void DEZManipulator::refreshDatabaseNames()
{
    qDebug() << "DEZManipulator::refreshDatabaseNames";
    emit databaseNames();
}

void DEZManipulator::createReportTriggered()
{
    qDebug() << "DEZManipulator::createReportTriggered";
    closeSummary();
    report->show();
}

void DEZManipulator::closeCase()
{
    // Has to precede the base call: the pending save comes back through saveNote, which writes
    // with the viewer while the case is still open.
    notes->runPendingSave();
    DEZController::closeCase();
}

void DEZManipulator::changeNotes()
{
    qDebug() << "DEZManipulator::changeNotes";
    const QString examination = viewer->getCurrentExamination();
    // A pending edit of the examination shown before is saved into that one first.
    notes->setNotesExamination(examination);
    // Set before any template is considered, since the panel refuses to fill an examination from a
    // template while a reason is present.
    notes->setReadOnlyReason(readOnlyReason());
    QStringList texts;
    QList<bool> signedState;
    viewer->getNotes(texts, signedState);
    // No notes row yet: empty, unsigned fields, never the texts of the examination (or the
    // patient) shown before.
    if (texts.isEmpty() || signedState.isEmpty()) {
        texts = QStringList{QString(), QString(), QString(), QString(), QString()};
        signedState = {false};
    }
    notes->addNotes(texts, signedState);
    // The printed name counts too: four empty notes with a name in the fifth text give false, and
    // no template is applied. The five empty defaults above give true.
    const bool allEmpty = std::all_of(texts.cbegin(), texts.cend(), [](const QString &t) { return t.isEmpty(); });
    if (allEmpty) {
        qDebug() << "DEZManipulator::changeNotes" << "Set up last used template";
        notes->setLastUsedTemplate(addedSinceStart(examination));
    }
}

void DEZManipulator::saveNote(const QStringList &texts, const QList<bool> &signedState)
{
    qDebug() << "DEZManipulator::saveNote";
    QList<bool> marks = signedState;
    // The target is the panel's examination, not the viewer's current one. When changeNotes
    // flushes a pending edit, the viewer has already moved on while the panel still names the
    // examination the texts belong to.
    viewer->writeNotesOf(notes->notesExamination(), texts, marks);
    getSigned();
    writeToReport();
}

