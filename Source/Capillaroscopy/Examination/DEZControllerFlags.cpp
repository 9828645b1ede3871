// The finger marks of the examination controller: follow-up flags and image states, the
// follow-up menu, the history pop-up of a carried follow-up, and moving between fingers.
#include "Capillaroscopy/Examination/DEZController.h"

#include "App/ElapsedTimeLogger.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Examination/DEZDataController.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/DEZRecord.h"
#include "Capillaroscopy/Examination/ImageGallery.h"
#include "Capillaroscopy/Examination/NVCGUI.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QSettings>
#include <QTime>

namespace {

// Past this many hovers over fingers without a flag, a history still shown goes.
constexpr int hoverMissLimit = 25;
// Cell size from which mouseHoverEvent works out the pop-up's width and height.
constexpr int historyPictureWidth = 110;
constexpr int historyRowHeight = 90;

// Looks for the three lower-case letter groups anywhere in the name, not just at its end.
bool isPictureName(const QString &name)
{
    return !name.contains(QLatin1String("wav")) && !name.contains(QLatin1String("avi"))
           && !name.contains(QLatin1String("txt"));
}

} // namespace

// The order matters: moveFinger steps through it by index and reports that index. The list is
// built once, so the returned reference stays valid.
const QStringList &DEZController::fingerList()
{
    static const QStringList fingers{QStringLiteral("R5"), QStringLiteral("R4"), QStringLiteral("R3"),
                                     QStringLiteral("R2"), QStringLiteral("L2"), QStringLiteral("L3"),
                                     QStringLiteral("L4"), QStringLiteral("L5")};
    return fingers;
}

// Uses panel and gallery directly, so both must exist before the call. followupMenu and
// addSummaryData are overloaded, which is why qOverload picks the form: the strip's signal takes
// the one without arguments, the gallery's passes a file name.
void DEZController::connectFlagsAndSummary()
{
    connect(panel, &NVCGUI::followupMenu, this, qOverload<QAction *>(&DEZController::followupMenu));
    connect(panel, &NVCGUI::showSummary, this, &DEZController::showSummary);
    connect(panel->picturesWidget, &DEZPicturesWidget::clickedOnAddSummaryData, this,
            qOverload<>(&DEZController::addSummaryData));
    connect(gallery.get(), &ImageGallery::clickedOnAddSummaryData, this,
            qOverload<const QString &>(&DEZController::addSummaryData));
    connect(this, &DEZController::followupFlagMenuaction, this, qOverload<const QString &>(&DEZController::followupMenu));
    connect(this, &DEZController::flagHovered, this, &DEZController::mouseHoverEvent);
}

void DEZController::getFlags()
{
    qDebug() << "DEZController::getFlags";
    const ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("Get flag info from database"),
                                  "DEZController::getFlags", __LINE__);
    std::map<QString, int> flags;
    data->getFingerFlags(flags);
    // Goes through L1 to L5 and R1 to R5, a wider set than fingerList. A finger without a stored
    // flag is sent noFlag, so a mark shown earlier doesn't outlive its row.
    for (int n = 1; n <= 5; ++n) {
        for (const QChar hand : {QLatin1Char('L'), QLatin1Char('R')}) {
            const QString finger = hand + QString::number(n);
            const auto found = flags.find(finger);
            emit getFingerFollowFlags(finger, found == flags.end() ? DEZDatabase::noFlag : found->second);
        }
    }
    const ElapsedTimeLogger green(QTime::currentTime(), QStringLiteral("green flags"), "DEZController::getFlags",
                                  __LINE__);
    refreshFingerImageFlags();
}

// Sends the whole map in one signal, then updates the gallery finger by finger. Only hasStoredFile
// turns the gallery's mark on; a finger missing from the map gets no gallery update.
void DEZController::refreshFingerImageFlags()
{
    std::map<QString, int> states;
    data->getFingerImageStates(states);
    emit getFingerFlags(states);
    for (const auto &[finger, state] : states)
        gallery->updateFingerFlag(finger, state == DEZDatabase::hasStoredFile);
}

// The finger's menu in the main window: it works on the current finger.
void DEZController::followupMenu(const QString &text)
{
    qDebug() << "DEZController::followupMenu" << text;
    // followUpFlagFinger writes to the flag finger, so it has to be set first, or the flag would
    // go to whichever finger was chosen before.
    data->setFlagFinger(data->getCurrentFinger());
    followUpFlagFinger(text);
}

// The side panel's menu works on the flag finger chosen before.
void DEZController::followupMenu(QAction *action)
{
    qDebug() << "DEZController::followupMenu";
    if (action)
        followUpFlagFinger(action->text());
}

// The choice is recognised by its text, case-sensitively: "Unfollow" has a small f and so never
// matches "Follow Up". After a write, getFlags reads the flags back, so the marks show what is
// stored.
void DEZController::followUpFlagFinger(const QString &text)
{
    // refusedReadOnly shows a message, so it comes last and runs only for a text that would write.
    if ((text.contains(QLatin1String("Follow Up")) || text.contains(QLatin1String("Unfollow"))) && refusedReadOnly())
        return;
    if (text.contains(QLatin1String("Follow Up"))) {
        data->writeFlagFingerFlag(1);
        getFlags();
    }
    if (text.contains(QLatin1String("Unfollow"))) {
        // Without files the finger keeps no flag row at all.
        if (data->getFlagFingerFileNames().isEmpty())
            data->deleteFlagFingerFlag();
        else
            data->writeFlagFingerFlag(0);
        getFlags();
    }
}

// Hovers without a flag are counted before anything else is checked: the 26th in a row hides the
// history, while 25 leave it up. The count restarts when a history is built.
void DEZController::mouseHoverEvent(int flag, const QString &finger)
{
    qDebug() << "DEZController::mouseHoverEvent" << flag << finger;
    const QPoint cursor = QCursor::pos();
    const QStringList examinations = data->getExaminations();
    DEZRecord *history = panel->historyPopup;
    if (flag == DEZDatabase::noFlag) {
        if (++hoverMissCount > hoverMissLimit)
            history->hide();
        return;
    }
    const int current = examinations.indexOf(data->getCurrentExamination());
    // An examination that isn't listed gives -1, and the last one has no entries after it to show.
    if (current < 0 || current == examinations.size() - 1) {
        qDebug() << "current Index exam is smaller than list of exams size";
        return;
    }
    if (flag != 4)
        return;
    history->deleteItems();
    hoverMissCount = 0;
    int rows = 0;
    int widest = 0;
    // Each later list entry with files gets one row, even if none of them is a picture; entries
    // without files use up no row.
    for (int index = current + 1; index < examinations.size(); ++index) {
        QStringList names;
        QList<QByteArray> thumbnails;
        data->getThumbnails(examinations.at(index), finger, names, thumbnails);
        if (names.isEmpty())
            continue;
        history->addTextItem(examinations.at(index), rows);
        int column = 0;
        for (int file = 0; file < names.size(); ++file) {
            if (!isPictureName(names.at(file)))
                continue;
            QPixmap picture;
            // value() yields empty data if there are fewer thumbnails than names, which leaves a
            // null pixmap instead of reading past the end.
            picture.loadFromData(thumbnails.value(file));
            // The column advances only for pictures, so skipped sounds, videos and texts leave no
            // gap.
            history->addPixmap(picture, column++, rows, names.at(file));
        }
        widest = qMax(widest, column);
        ++rows;
    }
    // Two examinations with at most three pictures give 3 * 110 + 12 = 342 by 2 * 90 + 19 = 199.
    history->getHistory(cursor.x(), cursor.y(), widest * historyPictureWidth + 12, rows * historyRowHeight + 19);
    data->setHistoryFinger(finger);
}

// "NA" leaves Show All Images but keeps the current finger.
void DEZController::setFingerFolder(const QString &finger)
{
    qDebug() << "DEZController::setFingerFolder" << finger;
    panel->leaveShowAllImages();
    if (finger == QLatin1String("NA"))
        return;
    // Set before the early return below, so moveFinger continues from this finger even when
    // nothing is reloaded.
    currentFinger = finger;
    {
        // The block destroys the settings object, which writes out the change, before any files
        // are loaded.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("currentFinger"), finger);
    }
    // Choosing the finger whose files are listed already has nothing to reload.
    if (data->getCurrentFinger() == finger && !currentPictureFolder().isEmpty())
        return;
    data->setCurrentFinger(finger);
    getFiles(); // empties the temp folder first
}

void DEZController::moveFinger(bool forward)
{
    qDebug() << "DEZController::moveFinger" << forward;
    const QStringList &fingers = fingerList();
    const int from = fingers.indexOf(currentFinger);
    if (from >= 0) {
        const int count = fingers.size();
        // Going back adds count - 1 so that the remainder can't be negative. With eight fingers,
        // L5 forward is (7 + 1) % 8 = 0, R5, and R5 back is (0 + 7) % 8 = 7, L5.
        setFingerFolder(fingers.at((from + (forward ? 1 : count - 1)) % count));
    }
    // Carries the index left, not the one reached, and is sent even when no finger was current,
    // with -1.
    emit getFingermoved(from, forward);
}
