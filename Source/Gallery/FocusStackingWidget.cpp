/*
 * Side panel that collects pictures of one size, fuses them through FocusStackingEngine and emits
 * the result. Pictures come in through addImage or selectImages into imagePaths, and the list
 * widget shows them in the same order, so a row number is also an index into imagePaths.
 * processFocusStacking runs on the GUI thread while the engine processes events, so other slots
 * can run in the middle of it. The stacking flag keeps out a second run and edits from the panel,
 * and the closing flag puts off deletion until the run has ended.
 */
#include "Gallery/FocusStackingWidget.h"

#include "App/CustomDialog.h"
#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "Imaging/FocusStackingEngine.h"
#include "Imaging/ImageEditing.h"
#include "Imaging/PictureLimits.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOption>
#include <QVBoxLayout>

#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>
#include <memory>

namespace {

const char *const red = "red";
const char *const green = "green";
const QString folderKey = QStringLiteral("FocusStackingFolder");

const QString textButtonStyle = QStringLiteral(
    "QPushButton{background-color:#5097b5;border-radius:3px;}"
    "QPushButton:hover{background-color:#c0c0c0;}"
    "QPushButton:pressed{background-color:#b3b3b3;border-radius:7px;}"
    "QPushButton:disabled{background-color:#bab8b8;}");
const QString iconButtonStyle = QStringLiteral(
    "QPushButton{background-color:#5097b5;border-radius:5px;}"
    "QPushButton:hover{background-color:#c0c0c0;}"
    "QPushButton:pressed{background-color:#b3b3b3;}");
const QString checkableButtonStyle = iconButtonStyle
    + QStringLiteral("QPushButton:checked{background-color:#b3b3b3;}");

bool hasPictureSuffix(const QString &name)
{
    for (const char *suffix : {".jpg", ".bmp", ".tif", ".png"}) {
        if (name.contains(QLatin1String(suffix)))
            return true;
    }
    return false;
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

// The order matters: the layout and the connections use the widget pointers that buildWidgets
// creates.
FocusStackingWidget::FocusStackingWidget(QWidget *parent) : QWidget(parent)
{
    qDebug() << "FocusStackingWidget::FocusStackingWidget";
    setFixedWidth(270);
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    buildWidgets();
    buildLayout();
    connectControls();
}

FocusStackingWidget::~FocusStackingWidget()
{
    qDebug() << "FocusStackingWidget::~FocusStackingWidget";
}

void FocusStackingWidget::buildWidgets()
{
    const QFont font(QStringLiteral("Verdana"), 8, 75);

    titleLabel = new QLabel(tr("Focus Stacking"), this);
    titleLabel->setFont(font);
    titleLabel->setMaximumHeight(20);

    statusLabel = new QLabel(this);

    progressBar = new QProgressBar(this);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar::chunk {background-color:#82ef53;border-radius:3px;} "
        "QProgressBar{border: 2px solid grey;border-radius: 3px;text-align:center;}"));

    manualButton = new QPushButton(tr("Manual"), this);
    manualButton->setToolTip(tr("Manual Focus Stacking"));
    autoButton = new QPushButton(tr("Auto"), this);
    autoButton->setToolTip(tr("Automate Focus Stacking"));
    for (QPushButton *button : {manualButton, autoButton}) {
        button->setFixedSize(70, 30);
        button->setFont(font);
        button->setStyleSheet(textButtonStyle);
    }

    clearButton = makeIconButton(QStringLiteral("erase.png"), 32, tr("Clear all Images"));
    folderButton = makeIconButton(QStringLiteral("folder.png"), 30, tr("Choose images from the folder"));
    enhancedButton = makeIconButton(QStringLiteral("enhance.png"), 32, tr("Enhanced Focus Stacking"));
    // No slot is connected to this button; its checked state is read when a run starts.
    enhancedButton->setCheckable(true);
    // Replaces the style set by makeIconButton, which has no look for the checked state.
    enhancedButton->setStyleSheet(checkableButtonStyle);
    helpButton = makeIconButton(QStringLiteral("help.png"), 30, tr("Help"));

    imageList = new QListWidget(this);
    imageList->setViewMode(QListView::IconMode);
    imageList->setResizeMode(QListView::Adjust);
    imageList->setGridSize(QSize(220, 165));
    imageList->setIconSize(QSize(210, 145));
    imageList->setDragEnabled(false);
    imageList->setAcceptDrops(false);
    imageList->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Makes a right click emit customContextMenuRequested, which is connected to the removal of
    // the picture under the pointer.
    imageList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Sends the list's key presses through eventFilter before the list handles them.
    imageList->installEventFilter(this);
    imageList->setStyleSheet(QStringLiteral("QListWidget{background-color: rgb(231, 231, 231);}")
                             + QStringLiteral("QListWidget{padding-left:2px;padding-right:0px}")
                             + QStringLiteral("QListView::item{border: 2px solid rgb(231, 231, 231); background-color:#eaeaea;}")
                             + QStringLiteral("QListView::item:selected{border: 2px solid #5097b5;color:black;}"));
}

QPushButton *FocusStackingWidget::makeIconButton(const QString &icon, int iconSide, const QString &toolTip)
{
    auto *button = new QPushButton(this);
    button->setFixedSize(45, 45);
    button->setFont(QFont(QStringLiteral("Verdana"), 8, 75));
    button->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/") + icon));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setToolTip(toolTip);
    button->setStyleSheet(iconButtonStyle);
    return button;
}

void FocusStackingWidget::buildLayout()
{
    iconGrid = new QGridLayout;
    iconGrid->setAlignment(Qt::AlignLeft);
    iconGrid->setSpacing(9);
    iconGrid->addWidget(clearButton, 0, 0);
    iconGrid->addWidget(folderButton, 0, 1);
    iconGrid->addWidget(enhancedButton, 0, 2);
    // The expanding spacer takes the free width and pushes the help button to the right edge.
    iconGrid->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    iconGrid->addWidget(helpButton, 0, 4);

    buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(9);
    buttonRow->addWidget(autoButton);
    buttonRow->addWidget(manualButton);
    buttonRow->addWidget(progressBar);

    // Passing this installs the layout on the panel; the two inner layouts get their owner when
    // they are added to it.
    mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(titleLabel);
    mainLayout->addLayout(buttonRow);
    mainLayout->addWidget(statusLabel);
    mainLayout->addWidget(imageList);
    mainLayout->addLayout(iconGrid);
}

void FocusStackingWidget::connectControls()
{
    connect(imageList, &QListWidget::itemClicked, this, &FocusStackingWidget::showImage);
    connect(imageList, &QListWidget::customContextMenuRequested, this,
            &FocusStackingWidget::removeSelectedItem);
    connect(clearButton, &QPushButton::clicked, this, &FocusStackingWidget::clearImageWidget);
    connect(manualButton, &QPushButton::clicked, this, &FocusStackingWidget::processFocusStacking);
    connect(folderButton, &QPushButton::clicked, this, &FocusStackingWidget::selectImages);
    connect(helpButton, &QPushButton::clicked, this, &FocusStackingWidget::veridanHelpClicked);
    connect(autoButton, &QPushButton::clicked, this, &FocusStackingWidget::automateFocus);
}

void FocusStackingWidget::showStatus(const char *colour, const QString &text)
{
    statusLabel->setStyleSheet(QStringLiteral("color:%1;").arg(QLatin1String(colour)));
    statusLabel->setText(text);
}

// Returns the size of a readable three-channel picture. An invalid QSize stands for every refusal:
// declared size out of bounds, not decodable, or a different number of channels, as with a grey
// picture. The whole file is decoded for this, so a call is costly.
QSize FocusStackingWidget::readablePictureSize(const QString &path) const
{
    // The declared size first: a small file may claim a picture too large to decode.
    if (!PictureLimits::boundedSize(path).isValid())
        return QSize();
    const cv::Mat picture = ImageEditing::readPicture(path);
    if (picture.empty() || picture.channels() != 3)
        return QSize();
    return QSize(picture.cols, picture.rows);
}

// folder and name are joined as they are, so folder must end with a separator. A duplicate, a
// missing file or a name without a known suffix adds nothing and shows no message; the list is
// just rebuilt.
void FocusStackingWidget::addImage(const QString &folder, const QString &name)
{
    qDebug() << "FocusStackingWidget::addImage" << folder << name;
    if (imagePaths.size() >= maximumImages) {
        showStatus(red, tr("Can add a Maximum of 40 Images!"));
        return;
    }
    const QString path = folder + name;
    // Clears the message of an earlier call, so that only this picture's problem is shown.
    showStatus(green, QString());
    if (!imagePaths.contains(path) && QFileInfo::exists(path) && hasPictureSuffix(name)) {
        const QSize size = readablePictureSize(path);
        // The first picture sets the reference size for those that follow. With 1920 x 1080 as the
        // first, a 1280 x 720 picture is turned away.
        if (imagePaths.isEmpty()) {
            if (!size.isValid()) {
                showStatus(red, tr("Color images are only allowed!"));
                return;
            }
            referenceHeight = size.height();
            referenceWidth = size.width();
        } else if (size != QSize(referenceWidth, referenceHeight)) {
            showStatus(red, tr("Images must be of same size!"));
            return;
        }
        imagePaths.append(path);
    }
    showImagesWidgetItems();
}

// Checks the whole list again, pictures accepted earlier included, and takes the reference size
// from the first readable one. Order is kept; unreadable pictures and those of another size are
// dropped without a message.
void FocusStackingWidget::keepReadableOfOneSize()
{
    // Entries past the 41st readable one are dropped unread: only whether a 41st exists
    // matters, and a large choice would otherwise decode every file.
    QStringList kept;
    for (const QString &path : qAsConst(imagePaths)) {
        const QSize size = readablePictureSize(path);
        if (!size.isValid())
            continue;
        if (kept.isEmpty()) {
            referenceHeight = size.height();
            referenceWidth = size.width();
        } else if (size != QSize(referenceWidth, referenceHeight)) {
            continue;
        }
        kept.append(path);
        // Stops at maximumImages + 1 entries. The caller needs the extra one to see that the limit
        // was passed, and cuts it off.
        if (kept.size() > maximumImages)
            break;
    }
    imagePaths = kept;
}

void FocusStackingWidget::selectImages()
{
    qDebug() << "FocusStackingWidget::selectImages";
    if (stacking)
        return;
    // The setting holds the path of the first listed picture from the last selection; /home is
    // used until one has been stored.
    const QString startFolder = VeridanCustom::veridanSettingExists(QString(), folderKey)
                                    ? readSettingValue(QString(), folderKey)
                                    : QStringLiteral("/home");
    const QStringList chosen = CustomDialog::getFileNames(this, tr("Open Images"), startFolder,
                                                          tr("All Files (*.jpg *.png)"));
    for (const QString &path : chosen) {
        if (!imagePaths.contains(path))
            imagePaths.append(path);
    }
    // Reached after a cancelled dialog with nothing listed. With pictures already listed, a cancel
    // goes on and only filters and redraws them.
    if (imagePaths.isEmpty())
        return;

    keepReadableOfOneSize();
    if (imagePaths.size() > maximumImages) {
        imagePaths = imagePaths.mid(0, maximumImages);
        statusLabel->setStyleSheet(QStringLiteral("color:black;"));
        statusLabel->setText(tr("Only the first 40 Images are stored!!"));
    }
    // When no picture survived the filter, the stored path of an earlier selection is kept.
    if (!imagePaths.isEmpty())
        VeridanCustom::setSettingValue(QString(), folderKey, imagePaths.first());
    showImagesWidgetItems();
}

// Calls come in pairs: false records each button's state and disables it, true puts the recorded
// states back. A button that was already disabled before the run therefore stays disabled after
// it. The position in controls links a button to its record, so both passes must use the same
// order. The help button isn't listed and keeps working during a run.
void FocusStackingWidget::setControlsEnabled(bool enabled)
{
    const QList<QPushButton *> controls = {manualButton, autoButton, clearButton, folderButton, enhancedButton};
    if (!enabled)
        enabledBeforeRun.clear();
    for (int i = 0; i < controls.size(); ++i) {
        if (enabled) {
            controls.at(i)->setEnabled(enabledBeforeRun.value(i, true));
        } else {
            enabledBeforeRun.append(controls.at(i)->isEnabled());
            controls.at(i)->setEnabled(false);
        }
    }
}

// Fuses the listed pictures into rgb and returns false on an exception, an empty result or a panel
// that is closing. Messages are left to the caller, apart from the progress text.
bool FocusStackingWidget::stackListedImages(cv::Mat *rgb)
{
    // The engine gets its own copy of the paths, so a change to imagePaths while events are
    // processed doesn't touch the running job.
    std::vector<std::string> paths;
    paths.reserve(size_t(imagePaths.size()));
    for (const QString &path : qAsConst(imagePaths))
        paths.push_back(path.toUtf8().toStdString());
    FocusStackingEngine engine;
    engine.sharpen = enhancedButton->isChecked();

    // The engine processes events between fusions; whatever they do, no exception may
    // leave this slot.
    try {
        engine.stackImages(paths, progressBar);
    } catch (...) {
        return false;
    }
    // closeWhenIdle may have run during the engine's event processing; the result is no longer
    // wanted, so the remaining work is skipped.
    if (closing)
        return false;
    showStatus(green, tr("Processing...."));
    try {
        const cv::Mat stacked = engine.result();
        if (stacked.empty())
            return false;
        // OpenCV holds B,G,R while the QImage built from this matrix expects R,G,B; without the
        // swap red and blue would trade places.
        cv::cvtColor(stacked, *rgb, cv::COLOR_BGR2RGB);
    } catch (...) {
        return false;
    }
    return true;
}

void FocusStackingWidget::processFocusStacking()
{
    qDebug() << "FocusStackingWidget::processFocusStacking";
    if (stacking)
        return;
    if (imagePaths.size() < 2) {
        showStatus(red, tr("Select a minimum of 2 images!!"));
        return;
    }

    // Set before the engine can process events, so that a click handled during the run finds the
    // flag and returns.
    stacking = true;
    setControlsEnabled(false);
    cv::Mat rgb;
    processingFailed = !stackListedImages(&rgb);
    // After a close request the panel is hidden and its signals are disconnected, so neither a
    // message nor a picture is sent.
    if (!closing) {
        if (processingFailed) {
            showStatus(red, tr("Failed to Process. Check Images!!"));
            progressBar->setValue(0);
        } else {
            // Receivers use or copy the picture during the emission.
            QImage picture(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888);
            // Clearing resets the progress bar to 0 and emits checkPlay, so it comes before the
            // result is emitted and before the bar is set to 100.
            clearImageWidget();
            emit focusStackedImage(picture);
            showStatus(green, QString());
            progressBar->setValue(100);
        }
    }
    stacking = false;
    // Tested again because a receiver of focusStackedImage may have closed the panel during the
    // emission. The flag is lowered first, and deleteLater waits until control is back in the
    // event loop, so this method can still finish.
    if (closing) {
        deleteLater();
        return;
    }
    setControlsEnabled(true);
}

// Retires the panel without pulling it from under a running job. When idle it is deleted through
// the event loop; during a run only closing is set, and processFocusStacking deletes it at its
// end.
void FocusStackingWidget::closeWhenIdle()
{
    qDebug() << "FocusStackingWidget::closeWhenIdle";
    hide();
    // Cuts the receivers of this panel's own signals. The buttons' connections to its slots
    // remain, but the panel is hidden.
    disconnect();
    closing = true;
    if (!stacking)
        deleteLater();
}

// Empties the panel and also tells listeners through checkPlay; removeImages does the same
// emptying without the signal.
void FocusStackingWidget::clearImageWidget()
{
    qDebug() << "FocusStackingWidget::clearImageWidget";
    removeImages();
    emit checkPlay();
}

// The icon cache and the reference size are left alone: the next redraw drops unused icons, and
// the next first picture sets a new size.
void FocusStackingWidget::removeImages()
{
    qDebug() << "FocusStackingWidget::removeImages";
    statusLabel->setText(QString());
    progressBar->setValue(0);
    imageList->clear();
    imagePaths.clear();
}

void FocusStackingWidget::removeFile(const QString &path)
{
    qDebug() << "FocusStackingWidget::removeFile" << path;
    // Removing one entry is enough, since both ways of adding a picture refuse a path already
    // listed. An unknown path causes no redraw.
    if (imagePaths.removeOne(path))
        showImagesWidgetItems();
}

// Removes the picture under the pointer, which need not be the selected one. A click on empty
// space only clears the message and the progress.
void FocusStackingWidget::removeSelectedItem(const QPoint &position)
{
    qDebug() << "FocusStackingWidget::removeSelectedItem";
    if (stacking)
        return;
    progressBar->setValue(0);
    statusLabel->setText(QString());
    QListWidgetItem *item = imageList->itemAt(position);
    if (!item)
        return;
    const int row = imageList->row(item);
    // The path goes first, while the item's row is still known; path and item must both go, or
    // later rows would point at the wrong picture.
    if (row >= 0 && row < imagePaths.size())
        imagePaths.removeAt(row);
    // Deleting a QListWidgetItem also takes it out of its list.
    delete item;
}

void FocusStackingWidget::showImage(QListWidgetItem *item)
{
    qDebug() << "FocusStackingWidget::showImage";
    const int row = imageList->row(item);
    if (row >= 0 && row < imagePaths.size())
        emit showFocusImage(imagePaths.at(row));
}

// Returns the thumbnail for path, from the cache when there is one. A picture that can't be read
// is cached as an empty icon, so its file isn't opened again at each redraw.
QIcon FocusStackingWidget::iconFor(const QString &path)
{
    const auto cached = icons.constFind(path);
    if (cached != icons.constEnd())
        return cached.value();
    // Declared before the reader, and so destroyed after it; the reader uses the device without
    // owning it.
    const std::unique_ptr<QIODevice> file = PictureLimits::openBounded(path);
    QImageReader reader(file.get());
    const QSize declared = reader.size(); // a top-down BMP declares a negative height
    const QSize size(declared.width(), qAbs(declared.height()));
    QIcon icon;
    if (PictureLimits::withinLimit(size)) {
        // Scaling while reading avoids keeping the full picture in memory where the format
        // supports it. In the 210 x 145 icon area 4000 x 3000 becomes 193 x 145. A strip of 10000
        // x 10 would become 210 x 0, and is raised to 210 x 1.
        reader.setScaledSize(size.scaled(imageList->iconSize(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        const QImage thumbnail = reader.read();
        if (!thumbnail.isNull())
            icon = QIcon(QPixmap::fromImage(thumbnail));
    }
    icons.insert(path, icon);
    return icon;
}

// Rebuilds the list from imagePaths, which keeps rows and indexes in step. Cached icons of paths
// no longer listed are dropped first, so the cache can't outgrow the list.
void FocusStackingWidget::showImagesWidgetItems()
{
    qDebug() << "FocusStackingWidget::showImagesWidgetItems";
    imageList->clear();
    for (auto it = icons.begin(); it != icons.end();) {
        if (imagePaths.contains(it.key()))
            ++it;
        else
            it = icons.erase(it);
    }
    for (const QString &path : qAsConst(imagePaths))
        new QListWidgetItem(iconFor(path), QFileInfo(path).fileName(), imageList);
}

bool FocusStackingWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imageList && event->type() == QEvent::KeyPress
        && isArrowKey(static_cast<QKeyEvent *>(event)->key())) {
        // An arrow key acts as a click on the current item, and so shows its picture through
        // showImage.
        if (QListWidgetItem *current = imageList->currentItem())
            emit imageList->itemClicked(current);
        // The key is consumed here, so the list doesn't move its current item.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A QWidget subclass must draw this primitive itself, or the background from its style sheet
// wouldn't appear.
void FocusStackingWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void FocusStackingWidget::veridanHelpClicked()
{
    qDebug() << "FocusStackingWidget::veridanHelpClicked";
    HelpLauncher::showTopic(HelpLauncher::generalHelpFile(), QStringLiteral("FocusStacking.htm"));
}
