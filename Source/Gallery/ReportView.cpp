/*
 * Shows one picture with its caption in a graphics view, scaled to fit, and an invitation text
 * while no picture is held. The flag hasImage decides between the two states: placePicture sets
 * it, removeImage clears it, and the getters, the printing and the mouse release ask it first.
 * Each state starts with a scene from newScene and then gets its own caption, so between calls
 * captionItem points into the current scene. Printing calls preparePrint and afterwards
 * restorePrint; both pick their branch by hasImage, so it must not change in between.
 */
#include "Gallery/ReportView.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

const char screenLook[] = "background-color:#7db8d1;border:0px;";
const char printLook[] = "background-color:#ffffff;border:0px;";

QFont captionFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

ReportView::ReportView(int index, double scale, int baseWidth, int baseHeight)
    : index(index)
    , flagTexts{QStringLiteral(" "), tr("Follow Up"), tr("Remove"), QString(), tr("Followed Up")}
    , scale(scale)
    , baseWidth(baseWidth)
    , baseHeight(baseHeight)
{
    newScene();
    setPlaceholder(7);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QLatin1String(screenLook));
    // The int parameters are divided here, not the double members: a slot of 152 by 126 may shrink
    // to 76 by 63 and, at scale 1.0, grow to 152 by 126.
    setMinimumSize(baseWidth / 2, baseHeight / 2);
    applyMaximumSize();
    setAlignment(Qt::AlignHCenter);
}

ReportView::~ReportView()
{
    // QGraphicsView does not take ownership of its scene, so the slot has to delete it.
    delete scene;
}

// Replaces the scene instead of clearing it: the automatic scene rectangle only grows, so a
// cleared scene would keep the old picture's extent and resizeEvent would fit to that. The caller
// must add a caption next, as captionItem is null afterwards.
void ReportView::newScene()
{
    QGraphicsScene *old = scene;
    scene = new QGraphicsScene;
    setScene(scene);
    delete old; // its items, the caption and the picture, go with it
    captionItem = nullptr;
    pixmapItem = nullptr;
}

void ReportView::setPlaceholder(int pointSize)
{
    captionItem = scene->addSimpleText(tr("Click on\n an image\n to insert"), captionFont(pointSize, QFont::Normal));
}

void ReportView::applyMaximumSize()
{
    setMaximumSize(qRound(scale * baseWidth), qRound(scale * baseHeight));
}

void ReportView::fitCaption()
{
    if (captionItem)
        fitInView(captionItem, Qt::KeepAspectRatio);
}

bool ReportView::placePicture(const QPixmap &picture, const QString &caption, int pointSize)
{
    title = caption;
    newScene();
    hasImage = true;
    original = picture;
    // The slot shows, and the printed page embeds, a copy of slot size; scaled back up in
    // the scene, the caption keeps its place and size.
    const QPixmap shown = picture.width() > shownWidth
                              ? picture.scaledToWidth(shownWidth, Qt::SmoothTransformation)
                              : picture;
    pixmapItem = scene->addPixmap(shown);
    pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    // A picture 1280 wide is shown by a copy 640 wide, scaled by 2.0, so the item covers the
    // original's area in the scene. Narrower pictures get 1.0.
    pixmapItem->setScale(double(picture.width()) / shown.width());
    applyMaximumSize();
    const QFont font = captionFont(pointSize, QFont::Bold);
    captionItem = scene->addSimpleText(title, font);
    // Marks above capitals ("Å") reach over the font's ascent, so right under the
    // picture they were drawn into it; a gap of the descent keeps them apart.
    const QFontMetricsF metrics(font);
    // Both values are measured from the baseline, the top being negative above it. With an ascent
    // of 20 and a top of -23 the overshoot is 3; with a top of -15 it would be -5 and becomes 0.
    const double overshoot = std::max(0.0, -(metrics.ascent() + metrics.boundingRect(title).top()));
    captionItem->moveBy(0, picture.height() + overshoot + metrics.descent());
    // Shown whole at once, not only after the next resize.
    fitInView(scene->itemsBoundingRect(), Qt::KeepAspectRatio);
    return true;
}

bool ReportView::addPixmap(const QPixmap &picture, const QString &caption, const QString &link, int flag,
                           const QString &)
{
    qDebug() << "ReportView::addPixmap";
    // Refused before anything is stored, so a filled slot keeps its link and flag text.
    if (hasImage)
        return false;
    linkText = link;
    if (flag >= 0 && flag < flagTexts.size()) {
        flagText = flagTexts.at(flag);
    } else {
        qDebug() << "ReportView::addPixmap: no flag text for" << flag;
        flagText.clear();
    }
    // The caption grows with the picture because the view shrinks both together: a width of 640
    // gives 33 points. The added 1 keeps the size above zero for pictures narrower than 20.
    return placePicture(picture, caption, picture.width() / 20 + 1);
}

bool ReportView::addPixmap(const QPixmap &picture, const QString &caption)
{
    qDebug() << "ReportView::addPixmap";
    // The width check also keeps placePicture from dividing by zero.
    if (hasImage || baseWidth == 0 || picture.width() == 0)
        return false;
    return placePicture(picture, caption, picture.height() / 20 + 1);
}

bool ReportView::addTextFile(const QString &text)
{
    qDebug() << "ReportView::addTextFile";
    // Stored even while the slot is empty, but getTextFile hands it out only once a picture is
    // there.
    textFile = text;
    return true;
}

bool ReportView::addImageProperties(const QString &text)
{
    qDebug() << "ReportView::addImageProperties";
    imageProperties = text;
    return true;
}

bool ReportView::isImage() const
{
    qDebug() << "ReportView::isImage";
    return hasImage;
}

QPixmap ReportView::getImage() const
{
    return hasImage ? original : QPixmap();
}

QString ReportView::getTitle() const
{
    return hasImage ? title : QString();
}

QString ReportView::getTextFile() const
{
    return hasImage ? textFile : QString();
}

QString ReportView::getImageProperties() const
{
    return hasImage ? imageProperties : QString();
}

QString ReportView::getFlag() const
{
    // The line break comes even when the flag text is empty, as for flag 3, so a filled slot
    // yields at least "\n".
    return hasImage ? flagText + QLatin1Char('\n') : QString();
}

// Returns the slot to its invitation. Title, texts and link stay stored: the getters hide the
// first ones through hasImage, and mouseReleaseEvent still needs the link after this call.
void ReportView::removeImage()
{
    qDebug() << "ReportView::removeImage";
    if (!hasImage)
        return;
    newScene();
    setPlaceholder(3);
    hasImage = false;
    original = QPixmap();
    fitCaption();
    applyMaximumSize();
}

void ReportView::preparePrint()
{
    if (hasImage) {
        setStyleSheet(QLatin1String(printLook));
    } else {
        // The invitation is blanked and the slot hidden, so neither gets into the print;
        // restorePrint undoes both.
        captionItem->setText(QStringLiteral(" "));
        hide();
    }
}

void ReportView::restorePrint()
{
    if (hasImage) {
        setStyleSheet(QLatin1String(screenLook));
        return;
    }
    show();
    captionItem->setFont(captionFont(7, QFont::Normal));
    captionItem->setText(tr("Click on\n an image\n to insert"));
    fitCaption();
}

QPixmap ReportView::shownPicture() const
{
    return pixmapItem ? pixmapItem->pixmap() : QPixmap();
}

QRectF ReportView::shownPictureArea() const
{
    // The item's scene rectangle already includes its scale, so the result is the area of the
    // picture as displayed, without the caption.
    return pixmapItem ? viewportTransform().mapRect(pixmapItem->sceneBoundingRect()) : QRectF();
}

void ReportView::setShownPictureHidden(bool hidden)
{
    // Only the picture item is hidden; the caption is still painted, and shownPictureArea keeps
    // giving the same place.
    if (pixmapItem)
        pixmapItem->setVisible(!hidden);
}

void ReportView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        event->ignore();
    QGraphicsView::mousePressEvent(event);
}

void ReportView::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
    QGraphicsView::mouseMoveEvent(event);
}

void ReportView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        // The middle button never takes a picture out; any other button does on a filled slot.
        event->ignore();
    } else if (hasImage) {
        // Removed before the signal goes out, so receivers find the slot already empty and free
        // for another picture.
        removeImage();
        if (!linkText.isEmpty())
            emit mouseReleased(linkText);
        else
            emit mouseReleased(pictureId, prefix, pressPosition);
        pressPosition = QPoint(0, 0);
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void ReportView::wheelEvent(QWheelEvent *event)
{
    // A report page never scrolls its slots; the wheel belongs to the page.
    event->ignore();
}

void ReportView::resizeEvent(QResizeEvent *event)
{
    qDebug() << "ReportView::resizeEvent" << index;
    // Fits the whole scene, the caption included, to the new size.
    fitInView(sceneRect(), Qt::KeepAspectRatio);
    QGraphicsView::resizeEvent(event);
}
