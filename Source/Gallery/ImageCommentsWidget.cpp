/*
 * Shows one picture's facts next to an editor for its comment, and gathers such facts from a
 * picture and its file. exec takes a record like the one getImageInfo builds, fills the label,
 * picks the starting comment and returns at once; the comment comes back later through
 * txtFileChanged when OK is released, while Cancel closes without that signal. The flag
 * showsUntouchedDefault ties the two ends together: exec sets it, a change in the editor clears
 * it, and okReleased reads it to tell the prompt from a real comment.
 */
#include "Gallery/ImageCommentsWidget.h"

#include "App/DialogStyle.h"
#include "App/Logger.h"
#include "Gallery/AutoResizingGroupBox.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Platform/FileOwner.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Callers pass their own name and __LINE__, because __LINE__ written in here would give the same
// number for each message.
void trace(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

} // namespace

ImageCommentsWidget::ImageCommentsWidget(QWidget *parent, bool showProperties)
    : QWidget(parent), showProperties(showProperties)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(400, 400);

    mainLayout = new QVBoxLayout(this);

    commentsGroup = new QGroupBox(tr("Comments"), this);
    commentsLayout = new QHBoxLayout(commentsGroup);
    editor = new QTextEdit(commentsGroup);
    editor->setPlaceholderText(tr("Write comments here."));
    commentsLayout->addWidget(editor);
    mainLayout->addWidget(commentsGroup);
    // A setText in exec fires this as well, so exec may set the flag only after its last setText.
    connect(editor, &QTextEdit::textChanged, this, [this] { showsUntouchedDefault = false; });

    propertiesGroup = new AutoResizingGroupBox(tr("Image Properties"), this);
    propertiesGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    propertiesLayout = new QVBoxLayout(propertiesGroup);
    propertiesLayout->setContentsMargins(6, 6, 6, 6);
    propertiesLayout->setSpacing(5);
    factsLabel = new QLabel(propertiesGroup);
    factsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    factsLabel->setWordWrap(true);
    factsLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    propertiesLayout->addWidget(factsLabel);
    mainLayout->addWidget(propertiesGroup);
    propertiesGroup->setVisible(showProperties);

    buttonsLayout = new QHBoxLayout;
    buttonsLayout->setAlignment(Qt::AlignRight);
    okButton = new QPushButton(tr("OK"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    for (QPushButton *button : {okButton, cancelButton}) {
        button->setStyleSheet(DialogStyle::pushButtons(70));
        buttonsLayout->addWidget(button);
    }
    mainLayout->addLayout(buttonsLayout);

    connect(okButton, &QPushButton::released, this, &ImageCommentsWidget::okReleased);
    connect(cancelButton, &QPushButton::released, this, &QWidget::close);
}

QString ImageCommentsWidget::defaultText() const
{
    return tr("Write comments here.");
}

void ImageCommentsWidget::exec(const QString &name, const QString &text, const ImageInfoRecord &info)
{
    trace(QStringLiteral("ImageCommentsWidget::exec %1 %2").arg(name, text), "ImageCommentsWidget::exec", __LINE__);
    editor->setText(defaultText());
    fileName = name;

    // One arg call with all eight values replaces the markers in a single pass, so a title
    // containing "%2" is not filled in again by a later value. The label shows the text as HTML,
    // hence the escaping: a title "a<b>c" would otherwise appear as "ac" with a bold c.
    factsLabel->setText(QStringLiteral("<b>Title:</b> %1<br><b>Date and time:</b> %2<br><b>Owner:</b> %3<br>"
                                       "<b>Type:</b> %4<br><b>Resolution:</b> %5<br><b>Image Location:</b> %6<br>"
                                       "<b>Size:</b> %7<br><b>Calibration:</b> %8")
                            .arg(info.title.toHtmlEscaped(), info.dateTime.toHtmlEscaped(),
                                 info.owner.toHtmlEscaped(), info.type.toHtmlEscaped(),
                                 info.resolution.toHtmlEscaped(), info.location.toHtmlEscaped(),
                                 info.size.toHtmlEscaped(), info.calibration.toHtmlEscaped()));
    factsLabel->adjustSize();
    propertiesGroup->adjustSize();
    updateGeometry();

    QString comment = defaultText();
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'))) {
        if (!text.isEmpty())
            comment = text;
    } else {
        // For the text "Scale 2\nComments:\nsharp" the marker is found at 8, the rest is
        // "\nsharp", and dropping one separator leaves "sharp". Just one newline or space goes;
        // further ones belong to the comment. Without the marker, or with nothing after it, the
        // prompt stays.
        const int marker = text.indexOf(QLatin1String("Comments:"));
        if (marker >= 0) {
            QString after = text.mid(marker + int(qstrlen("Comments:")));
            if (after.startsWith(QLatin1Char('\n')) || after.startsWith(QLatin1Char(' ')))
                after.remove(0, 1);
            if (!after.isEmpty())
                comment = after;
        }
    }
    editor->setText(comment);
    // Must follow the setText above, whose textChanged clears the flag. A stored comment that
    // reads exactly like the prompt counts as the prompt too.
    showsUntouchedDefault = comment == defaultText();

    cursor = editor->textCursor();
    // Selects the line the cursor stands on, so that the first key typed replaces the prompt.
    cursor.select(QTextCursor::LineUnderCursor);
    editor->setTextCursor(cursor);
    editor->setFocus();
    show();
}

// The signal goes out before close, so directly connected slots have run by the time the pop-up
// closes. A receiver gets the same empty text for an untouched prompt and for an editor the user
// emptied.
void ImageCommentsWidget::okReleased()
{
    // The default text is only a prompt: it never becomes the picture's comment.
    const QString text = showsUntouchedDefault ? QString() : editor->toPlainText();
    emit txtFileChanged(fileName, text);
    close();
    trace(QStringLiteral("ImageCommentsWidget::okReleased"), "ImageCommentsWidget::okReleased", __LINE__);
}

void ImageCommentsWidget::focusOutEvent(QFocusEvent *)
{
    trace(QStringLiteral("ImageCommentsWidget::focusOutEvent"), "ImageCommentsWidget::focusOutEvent", __LINE__);
}

// Units step at 1024 and 1048576, and the rounding comes after the choice of unit: 1048575 bytes
// is still in the KB range and reads "1024.00 KB". MB is the largest unit, so 2147483648 bytes
// reads "2048.00 MB".
QString ImageCommentsWidget::sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 Bytes").arg(bytes);
    if (bytes < 1048576)
        return QStringLiteral("%1 KB").arg(double(bytes) / 1024.0, 0, 'f', 2);
    return QStringLiteral("%1 MB").arg(double(bytes) / 1048576.0, 0, 'f', 2);
}

QString ImageCommentsWidget::formatName(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Indexed8:
        return QStringLiteral("8-bit Indexed");
    case QImage::Format_RGB32:
        return QStringLiteral("32-bit RGB");
    case QImage::Format_ARGB32:
        return QStringLiteral("32-bit ARGB");
    case QImage::Format_ARGB32_Premultiplied:
        return QStringLiteral("32-bit ARGB (Premultiplied)");
    case QImage::Format_RGB16:
        return QStringLiteral("16-bit RGB");
    case QImage::Format_RGB888:
        return QStringLiteral("24-bit RGB");
    case QImage::Format_RGBX8888:
        return QStringLiteral("32-bit RGBX");
    case QImage::Format_RGBA8888:
        return QStringLiteral("32-bit RGBA");
    // Other formats appear as their Qt enum number; a null picture, whose format is
    // Format_Invalid, gives "0".
    default:
        return QString::number(int(format));
    }
}

// Resolution and type come from the picture in memory, the other facts from the file at path, so
// the two groups agree only if the caller passes a picture that matches its file.
ImageInfoRecord ImageCommentsWidget::getImageInfo(const QImage &picture, const QString &path)
{
    ImageInfoRecord info;
    info.resolution = QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());

    QFile file(path);
    // The size is given only for a file that can be opened for reading, not merely one that
    // exists.
    info.size = file.exists() && file.open(QIODevice::ReadOnly) ? sizeText(file.size()) : QStringLiteral("Unknown");
    info.type = formatName(picture.format());

    const QFileInfo fileInfo(path);
    info.dateTime = fileInfo.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    int errorCode = 0;
    info.owner = FileOwner::ownerOf(path, &errorCode);
    if (info.owner.isEmpty()) {
        info.owner = QStringLiteral("Unknown");
        trace(QStringLiteral("GET LAST ERROR: %1").arg(errorCode), "ImageCommentsWidget::getImageInfo", __LINE__);
    }

    // The text keys only: the picture itself is not decoded again.
    const QString calibration =
        path.isEmpty() ? QString() : PictureMetadataBlock::readEntries(QImage(), path).value(QStringLiteral("Calibration"));
    if (!calibration.isEmpty()) {
        trace(QStringLiteral("Calibration found: ") + calibration, "ImageCommentsWidget::getImageInfo", __LINE__);
        info.calibration = calibration;
    } else {
        info.calibration = QStringLiteral("UnCalibrated");
    }

    // baseName stops at the first dot: "scan.01.tif" gets the title "scan".
    info.title = fileInfo.baseName();
    info.location = QUrl::fromLocalFile(path).toString();
    return info;
}

QString ImageCommentsWidget::getImageInfoText(const QImage &picture, const QString &path)
{
    const ImageInfoRecord info = getImageInfo(picture, path);
    // Plain text, so the values go in unescaped, unlike in exec.
    return QStringLiteral("Title: %1\nDate and time: %2\nOwner: %3\nType: %4\nResolution: %5\n"
                          "Image Location: %6\nSize: %7\nCalibration: %8")
        .arg(info.title, info.dateTime, info.owner, info.type, info.resolution, info.location, info.size,
             info.calibration);
}
