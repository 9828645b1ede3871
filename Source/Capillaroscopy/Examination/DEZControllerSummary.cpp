// The examination controller's side of the pattern table: counts of a picture or of the
// counting panel into the cells of its finger and position, out again when the picture is
// deleted, and the table loaded, stored and shown with the examination.
#include "Capillaroscopy/Examination/DEZController.h"

#include "App/DialogStyle.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZDataController.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Capillaroscopy/Examination/PatternTableForm.h"
#include "Measurements/PictureMetadataBlock.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QImage>
#include <QImageReader>
#include <QSettings>
#include <QVector>

#include <memory>

namespace {

constexpr int categoryCount = 6;
const QString autoRegisterKey = QStringLiteral("Capillaroscopy/AutoRegisterCountingData");

// Read from the settings at each call. An unset name comes back empty and keeps its place, since
// the position in the list is the category number.
QStringList categoryNames()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QStringList names;
    for (int category = 0; category < categoryCount; ++category)
        names << store->value(QStringLiteral("Capillaroscopy/Category/%1").arg(category)).toString();
    return names;
}

// The first count code points of text; false when it is shorter or holds half a pair.
bool leadingCodePoints(const QString &text, int count, QVector<uint> &points)
{
    // Counting code points instead of QChars keeps the later positions fixed: an initial stored as
    // a surrogate pair takes two QChars but one entry here.
    for (int i = 0; i < text.size() && points.size() < count; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            points << QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        } else if (c.isSurrogate()) {
            return false;
        } else {
            points << c.unicode();
        }
    }
    return points.size() == count;
}

} // namespace

// Splits a name such as "AB R5-A.jpg" by position: entries 0 and 1 are the initials, 2 is the
// space, 3 and 4 give R5, and 6 gives A. finger and position are assigned after the last test, so
// a false result leaves the caller's values as they were.
bool DEZController::fingerAndPosition(const QString &name, QString &finger, QString &position)
{
    // Two initials, a space, the finger, "-" and the position.
    QVector<uint> points;
    if (!leadingCodePoints(name, 7, points) || points.at(2) != ' ')
        return false;
    const QString readFinger = QString::fromUcs4(points.constData() + 3, 2);
    const QString readPosition = QString::fromUcs4(points.constData() + 6, 1);
    if (!fingerList().contains(readFinger) || readPosition.size() != 1
        || !QStringLiteral("ABCD").contains(readPosition))
        return false;
    finger = readFinger;
    position = readPosition;
    return true;
}

// Copies the number of each row whose name equals a category to that category's index in counts.
// The result tells whether a name matched, so a matching row with 0 still counts as found.
bool DEZController::countsFromPicture(const QHash<QString, QString> &entries, const QStringList &categories,
                                      QList<int> &counts)
{
    bool isNumber = false;
    const int rows = entries.value(QStringLiteral("rowCount")).toInt(&isNumber);
    if (!isNumber || rows <= 0)
        return false;
    // The list is filled up with zeros before any assignment, because counts[category] needs an
    // existing element; a category without a row keeps 0 when the caller passed an empty list.
    while (counts.size() < categoryCount)
        counts << 0;
    bool found = false;
    // The row count comes from the file: the rows present end the table, and so does the cap.
    for (int row = 0; row < qMin(rows, maxTableRows); ++row) {
        // A key is the row number followed by the column digit: row 3 has its name under "30" and
        // its number under "32", row 12 has them under "120" and "122".
        const QString nameKey = QString::number(row) + QLatin1Char('0');
        const auto cell = entries.constFind(nameKey);
        if (cell == entries.constEnd())
            break;
        const QString &name = cell.value();
        for (int category = 0; category < categoryCount; ++category) {
            // A category without a name is skipped; otherwise a blank name cell would match it.
            if (categories.value(category).isEmpty() || name != categories.value(category))
                continue;
            // A missing or unreadable number becomes 0 through toInt, and of two rows with the
            // same name the later one wins.
            counts[category] = entries.value(QString::number(row) + QLatin1Char('2')).toInt();
            found = true;
        }
    }
    return found;
}

// Prefers the file in the current picture folder and falls back to the bytes stored for the data
// controller's current finger; the finger in the name plays no part in that fallback.
QHash<QString, QString> DEZController::pictureEntries(const QString &name)
{
    QHash<QString, QString> entries;
    if (name.isEmpty() || name.contains(QLatin1String(".avi")) || name.contains(QLatin1String(".wav"))
        || name.contains(QLatin1String(".txt")))
        return entries;
    const QString path = QDir(currentPictureFolder()).filePath(name);
    if (QFileInfo::exists(path))
        return PictureMetadataBlock::readEntries(QImage(), path);
    QByteArray stored = data->getCurrentFingerFile(name);
    QBuffer buffer(&stored);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer); // the text entries alone: the pixels are not decoded
    for (const QString &key : reader.textKeys())
        entries.insert(key, reader.text(key));
    return entries;
}

bool DEZController::checkCount(QList<int> &counts, const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    qDebug() << "DEZController::checkCount" << QDir(currentPictureFolder()).filePath(name);
    return countsFromPicture(pictureEntries(name), categoryNames(), counts);
}

void DEZController::showRenamedFileMessage()
{
    QMessageBox box;
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.setWindowTitle(tr("VERIDAN Capillary Data"));
    box.setText(tr("Cannot update data with renamed files!"));
    box.exec();
}

void DEZController::addSummaryData()
{
    qDebug() << "DEZController::addSummaryData";
    addSummaryData(panel->picturesWidget->getFileName());
}

void DEZController::addSummaryData(const QString &file)
{
    qDebug() << "DEZController::addSummaryData" << file;
    if (refusedReadOnly())
        return;
    const QString name = QFileInfo(file).fileName();
    QString finger;
    QString position;
    if (!fingerAndPosition(name, finger, position)) {
        showRenamedFileMessage();
        return;
    }
    QList<int> counts;
    if (checkCount(counts, name))
        summary->setCapillaryValues(finger, position, counts);
    else
        summary->setCapillaryValues(finger, position);
    saveSummary();
}

void DEZController::updateSummaryData()
{
    qDebug() << "DEZController::updateSummaryData";
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        if (store->contains(autoRegisterKey)) {
            if (!store->value(autoRegisterKey).toBool())
                return;
        } else {
            // Not decided yet: the first store with a count decides for registering.
            int nonZero = 0;
            // If, say, only id3 holds 5, nonZero is 1 and registering can be switched on; with all
            // six at 0 the method returns and leaves the question open for the next call.
            for (int category = 0; category < categoryCount; ++category) {
                if (store->value(QStringLiteral("Capillary/id%1").arg(category)).toInt() != 0)
                    ++nonZero;
            }
            if (nonZero == 0)
                return;
            // sync picks up what another process may have written since the store was opened, so a
            // decision made there, including false, is kept instead of being overwritten with
            // true.
            store->sync();
            if (!store->contains(autoRegisterKey))
                store->setValue(autoRegisterKey, true);
            else if (!store->value(autoRegisterKey).toBool())
                return;
        }
    }
    summary->setCapillaryValues(data->getCurrentFinger(), panel->currentPosition);
    saveSummary();
}

void DEZController::removeSummaryData()
{
    qDebug() << "DEZController::removeSummaryData";
    removeSummaryData(panel->picturesWidget->getFileName());
}

void DEZController::removeSummaryData(const QString &file)
{
    qDebug() << "DEZController::removeSummaryData" << file;
    const QString name = QFileInfo(file).fileName();
    removeCountsOf(name, pictureEntries(name));
}

// The cells go when they hold the picture's own counts, or, for the picture on screen,
// the counting panel's.
void DEZController::removeCountsOf(const QString &name, const QHash<QString, QString> &entries)
{
    // Works from the entries handed in and does not open the picture, so the caller may read them
    // before the file is gone.
    QString finger;
    QString position;
    if (name.contains(QLatin1String(".txt")) || !fingerAndPosition(name, finger, position))
        return;
    QList<int> counts;
    bool cleared = countsFromPicture(entries, categoryNames(), counts)
                   && summary->checkCapillaryValues(finger, position, counts);
    if (!cleared && name == panel->picturesWidget->getFileName())
        cleared = summary->checkCapillaryValues(finger, position);
    if (cleared)
        saveSummary();
}

void DEZController::readSummary()
{
    qDebug() << "DEZController::readSummary";
    const QByteArray stored = data->getSummary();
    PatternTableForm::loadInto(*summary, stored,
                               {data->getFirstName() + QLatin1Char(' ') + data->getLastName(), data->getIdNumber(),
                                data->getBirthDate(), data->getCurrentExamination()});
    qDebug() << "DEZController::readSummary" << stored.size();
}

void DEZController::saveSummary()
{
    qDebug() << "DEZController::saveSummary";
    // Without a form there are no bytes to store and the database copy stays untouched, yet the
    // report is still written from the summary data.
    if (QWidget *form = summary->getSummaryWidget())
        data->saveSummary(PatternTableForm::save(form));
    writeSummaryToReport(summary->getSummaryData(), QString());
}

void DEZController::showSummary()
{
    qDebug() << "DEZController::showSummary";
    // A visible table may hold edits that are not stored yet; reading it again would replace them
    // with the stored state.
    if (summary->isVisible())
        return;
    readSummary();
    summary->setFixedSize(1250, 760);
    summary->show();
}

void DEZController::closeSummary()
{
    qDebug() << "DEZController::closeSummary";
    // A table that is not on screen is left alone here; changes made by addSummaryData,
    // updateSummaryData and removeCountsOf were stored by those methods themselves.
    if (summary->isVisible()) {
        saveSummary();
        summary->hide();
    }
}
