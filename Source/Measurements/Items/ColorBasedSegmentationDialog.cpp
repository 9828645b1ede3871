/*
 * Turns the positions of three range sliders and two plain sliders into one set of segmentation
 * values and hands it to the owner view for counting. An opening runs in a fixed order: load the
 * stored values with active off, switch active on for the optional count, show the window, switch
 * active off and store the controls. A colour pick enters through updateColorBasedCountingValues
 * and takes the same path without the count. The sliders hold the state: the settings store, the
 * XML files and the count all read from them, and both storage forms share five keys and the
 * "low-high" text.
 */
#include "Measurements/Items/ColorBasedSegmentationDialog.h"

#include "App/CustomDialog.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/ColorObjectCounting.h"
#include "Measurements/Items/RangeSlider.h"
#include "Platform/Files/SafeFileWriter.h"
#include "View/VeridanViewHandler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace {

const QString settingsGroup = QStringLiteral("ColorBasedCounting");
// These five names serve both as keys in the settings group and as XML element names. Renaming one
// makes loadFromSettings treat existing stores as incomplete and makes readSettingsXml pass over
// that element in existing files.
const QString hKey = QStringLiteral("ChannelHRange");
const QString sKey = QStringLiteral("ChannelSRange");
const QString vKey = QStringLiteral("ChannelVRange");
const QString blobKey = QStringLiteral("BlobArea");
const QString areaKey = QStringLiteral("MinObjectSize");
const QString rootElement = QStringLiteral("Settings");

// A settings file holds five short elements; anything much larger is not one of ours.
constexpr qint64 largestSettingsFile = 64 * 1024;

// The negative vertical margin lets the handle reach beyond the 7-pixel groove; the fixed height
// of 40 set in addValueSlider leaves room for it. The part left of the handle is black, the rest
// white.
const char *const valueSliderStyle =
    "QSlider::groove:horizontal {border: none; height: 7px;}"
    "QSlider::sub-page:horizontal {background: rgb(0,0,0);}"
    "QSlider::add-page:horizontal {background: rgb(255,255,255);}"
    "QSlider::handle:horizontal {background: #5097b5; border: 2px solid #fafafa; border-radius: 2px;"
    " width: 13px; height: 35px; margin: -15 0;}";

// The pressed rule has to stay last: a button under the mouse is usually hovered and pressed at
// once, and between equally specific rules the later one wins.
const char *const buttonStyle =
    "QPushButton:!hover {background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}"
    "QPushButton:hover {background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}"
    "QPushButton:pressed {background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}";

QFont labelFont()
{
    return QFont(QStringLiteral("Arial"), 9);
}

// The counterpart of splitRange: 10 and 170 become "10-170", which splits back into the same two
// numbers. This relies on bounds that are not negative, since a minus sign would add another
// separator.
QString rangeText(const RangeSlider *slider)
{
    return QStringLiteral("%1-%2").arg(slider->lowerValue()).arg(slider->upperValue());
}

} // namespace

ColorBasedSegmentationDialog::ColorBasedSegmentationDialog(VeridanViewHandler *owner, QWidget *parent)
    : ColorCountingWindow(parent)
    , owner(owner)
{
    // The layout comes first because resizeEvent leads to updateSliderPositions, which uses the
    // range slider pointers without a null check.
    buildLayout();
    setWindowTitle(tr("Color Based Object Counting"));
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    setStyleSheet(QStringLiteral("QDialog{background-color:#e7e7e7;}"));
    setFixedSize(450, 500);
}

// The controls are children of the dialog and go with it through Qt's parent link. The owner view
// is merely referenced and is not deleted here.
ColorBasedSegmentationDialog::~ColorBasedSegmentationDialog() = default;

// Gives back two widgets: the slider as the result and its label through the reference, so that
// updateChannelRange can rewrite the text later. The first text comes from the caller and is not
// read from the slider, so it has to match the range set here.
RangeSlider *ColorBasedSegmentationDialog::addRangeRow(QLayout *layout, QLabel *&label,
                                                       const QString &text, const QString &name)
{
    auto *row = new QVBoxLayout;
    label = new QLabel(text, this);
    label->setFont(labelFont());
    auto *slider = new RangeSlider(this);
    slider->setObjectName(name);
    // All three channels share one scale, although OpenCV's 8-bit hue ends at 179. An upper hue
    // bound of 255 therefore admits the same pixels as 179, while a lower bound of 200 matches
    // none.
    slider->setRange(0, 255);
    row->addWidget(label);
    row->addWidget(slider);
    // addLayout belongs to QBoxLayout, not QLayout, and the cast is unchecked, so the layout
    // passed in must be a box layout.
    static_cast<QBoxLayout *>(layout)->addLayout(row);
    return slider;
}

QSlider *ColorBasedSegmentationDialog::addValueSlider(QLayout *layout, const QString &name)
{
    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(name);
    slider->setFixedHeight(40);
    slider->setRange(0, 100);
    slider->setValue(0);
    slider->setStyleSheet(QLatin1String(valueSliderStyle));
    layout->addWidget(slider);
    return slider;
}

QPushButton *ColorBasedSegmentationDialog::addButton(QLayout *layout, const QString &text,
                                                     const QString &name)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setMinimumSize(40, 40);
    button->setStyleSheet(QLatin1String(buttonStyle));
    layout->addWidget(button);
    return button;
}

void ColorBasedSegmentationDialog::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    hRangeSlider = addRangeRow(layout, hLabel, tr("Channel H Range: 0 - 255"), QStringLiteral("hRangeSlider"));
    sRangeSlider = addRangeRow(layout, sLabel, tr("Channel S Range: 0 - 255"), QStringLiteral("sRangeSlider"));
    vRangeSlider = addRangeRow(layout, vLabel, tr("Channel V Range: 0 - 255"), QStringLiteral("vRangeSlider"));

    blobLabel = new QLabel(tr("Blob Area (Choose higher value for large objects): 0"), this);
    blobLabel->setFont(labelFont());
    layout->addWidget(blobLabel);
    blobSlider = addValueSlider(layout, QStringLiteral("blobSlider"));
    areaLabel = new QLabel(tr("Minimum Object Area To Be Considered: 0"), this);
    areaLabel->setFont(labelFont());
    layout->addWidget(areaLabel);
    areaSlider = addValueSlider(layout, QStringLiteral("areaSlider"));

    // This row has no parent until addLayout puts it into the main layout; the buttons can be
    // added before that because they already have the dialog as parent.
    auto *buttons = new QHBoxLayout;
    saveButton = addButton(buttons, tr("Save Settings"), QStringLiteral("saveButton"));
    saveButton->setFont(labelFont());
    loadButton = addButton(buttons, tr("Load Settings"), QStringLiteral("loadButton"));
    loadButton->setFont(labelFont());
    pickButton = addButton(buttons, tr("Pick Color"), QStringLiteral("pickButton"));
    layout->addLayout(buttons);

    // Each signal carries just the end that moved, so the handler reads the other end from the
    // captured slider. With a range of 20 to 90, moving the lower end to 30 calls
    // updateChannelRange(30, 90).
    for (RangeSlider *slider : {hRangeSlider, sRangeSlider, vRangeSlider}) {
        connect(slider, &RangeSlider::lowerValueChanged, this,
                [this, slider](int value) { updateChannelRange(value, slider->upperValue()); });
        connect(slider, &RangeSlider::upperValueChanged, this,
                [this, slider](int value) { updateChannelRange(slider->lowerValue(), value); });
    }
    // sliderReleased arrives once at the end of a drag, so the text is not rewritten for every
    // value passed on the way.
    connect(blobSlider, &QSlider::sliderReleased, this, [this] {
        blobLabel->setText(tr("Blob Area (Choose higher value for large objects): %1").arg(blobSlider->value()));
        applyCounting(false);
    });
    connect(areaSlider, &QSlider::sliderReleased, this, [this] {
        areaLabel->setText(tr("Minimum Object Area To Be Considered: %1").arg(areaSlider->value()));
        applyCounting(false);
    });
    connect(saveButton, &QPushButton::clicked, this, &ColorBasedSegmentationDialog::saveSettingsToXml);
    connect(loadButton, &QPushButton::clicked, this, &ColorBasedSegmentationDialog::loadSettingsFromXml);
    // The window makes room for the pick in the picture. It comes back when
    // updateColorBasedCountingValues receives the picked values and shows it again.
    connect(pickButton, &QPushButton::clicked, this, [this] {
        emit pickObjectColor();
        hide();
    });
}

// The order is a contract with ColorObjectCounting, which reads positions 0, 2 and 4 as lower
// bounds, 1, 3 and 5 as upper bounds, 6 as the blob radius and 7 as the minimum area. The blob
// value is a radius: 3 gives an opening with a 7 by 7 square, which removes spots that such a
// square does not fit into.
SegmentationValues ColorBasedSegmentationDialog::currentValues() const
{
    return SegmentationValues(hRangeSlider->lowerValue(), hRangeSlider->upperValue(),
                              sRangeSlider->lowerValue(), sRangeSlider->upperValue(),
                              vRangeSlider->lowerValue(), vRangeSlider->upperValue(),
                              blobSlider->value(), areaSlider->value());
}

// ---- opening and counting

void ColorBasedSegmentationDialog::openDialog()
{
    openWithStoredValues(true);
}

void ColorBasedSegmentationDialog::openWithStoredValues(bool count)
{
    // Setting the sliders can raise change signals that reach applyCounting through
    // updateChannelRange. With active off they change the labels but start no count from a
    // half-loaded set of values.
    active = false;
    const bool loaded = loadFromSettings();
    active = true;
    // A failed load asks for automatic mode, in which the colour bounds come from the picture
    // instead of the sliders.
    if (count)
        applyCounting(!loaded);
    show();
    active = false;
    // Storing after a failed load fills in all five keys, so the next opening from the same store
    // finds values to load.
    saveToSettings();
}

void ColorBasedSegmentationDialog::applyCounting(bool automatic)
{
    // A null owner is tolerated: the window then still works as an editor of the values, without
    // counting.
    if (!active || !owner)
        return;
    // Automatic mode replaces the six colour bounds, but blob radius and minimum area still come
    // from the values passed along.
    owner->colorBasedCounting(currentValues(), automatic ? ColorObjectCounting::automaticMode : 0);
}

void ColorBasedSegmentationDialog::updateColorBasedCountingValues(const SegmentationValues &segmentation_values)
{
    hRangeSlider->setLowerValue(std::get<0>(segmentation_values));
    hRangeSlider->setUpperValue(std::get<1>(segmentation_values));
    sRangeSlider->setLowerValue(std::get<2>(segmentation_values));
    sRangeSlider->setUpperValue(std::get<3>(segmentation_values));
    vRangeSlider->setLowerValue(std::get<4>(segmentation_values));
    vRangeSlider->setUpperValue(std::get<5>(segmentation_values));
    blobSlider->setValue(std::get<6>(segmentation_values));
    areaSlider->setValue(std::get<7>(segmentation_values));
    // The store has to be written before openWithStoredValues, which begins by loading it;
    // otherwise the older stored values would replace the picked ones in the controls.
    saveToSettings();
    // The scene counted with these values already; a second count would draw every
    // object twice.
    openWithStoredValues(false);
}

void ColorBasedSegmentationDialog::updateChannelRange(int minValue, int maxValue)
{
    // The label is chosen by the signal's sender, which is known here because the lambdas in
    // buildLayout are connected with this dialog as their context. A direct call outside a signal
    // matches no slider and leaves the labels alone.
    const QObject *from = sender();
    const QString range = QStringLiteral("%1 - %2").arg(minValue).arg(maxValue);
    if (from == hRangeSlider)
        hLabel->setText(tr("Channel H Range: %1").arg(range));
    else if (from == sRangeSlider)
        sLabel->setText(tr("Channel S Range: %1").arg(range));
    else if (from == vRangeSlider)
        vLabel->setText(tr("Channel V Range: %1").arg(range));
    applyCounting(false);
}

// The argument goes into the label alone. applyCounting takes its number from the slider through
// currentValues, so a caller has to set the slider first.
void ColorBasedSegmentationDialog::updateThreshold(int value)
{
    blobLabel->setText(tr("Blob Area (Choose higher value for large objects): %1").arg(value));
    applyCounting(false);
}

void ColorBasedSegmentationDialog::updateMinObjectSize(int value)
{
    areaLabel->setText(tr("Minimum Object Area To Be Considered: %1").arg(value));
    applyCounting(false);
}

void ColorBasedSegmentationDialog::updateSliderPositions()
{
    // The handles follow the new width; the values stay what the user or the store chose.
    for (RangeSlider *slider : {hRangeSlider, sRangeSlider, vRangeSlider})
        slider->update();
}

void ColorBasedSegmentationDialog::resizeEvent(QResizeEvent *event)
{
    ColorCountingWindow::resizeEvent(event);
    updateSliderPositions();
}

// ---- the settings store

bool ColorBasedSegmentationDialog::splitRange(const QString &text, int &low, int &high)
{
    // Empty parts are kept and counted: "5-" gives 5 and 0, while "-5-20" has three parts and is
    // refused. On refusal low and high keep their former values.
    const QStringList parts = text.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    low = parts.at(0).toInt();
    high = parts.at(1).toInt();
    return true;
}

// Returns true just when all five keys exist and can be read. The store is released on every
// return, which also ends the open group.
bool ColorBasedSegmentationDialog::loadFromSettings()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(settingsGroup);
    for (const QString &key : {hKey, sKey, vKey, blobKey, areaKey}) {
        if (!store->contains(key))
            return false;
    }
    bool blobIsNumber = false;
    bool areaIsNumber = false;
    // Going through text accepts a value stored as a number as well as one read back as a string.
    // Text such as "12px" fails the whole load.
    const int blob = store->value(blobKey).toString().toInt(&blobIsNumber);
    const int area = store->value(areaKey).toString().toInt(&areaIsNumber);
    if (!blobIsNumber || !areaIsNumber)
        return false;
    int ranges[6] = {};
    if (!splitRange(store->value(hKey).toString(), ranges[0], ranges[1])
        || !splitRange(store->value(sKey).toString(), ranges[2], ranges[3])
        || !splitRange(store->value(vKey).toString(), ranges[4], ranges[5]))
        return false;

    // Everything has been parsed before the first control changes, so a load that returns false
    // leaves the controls as they were.
    hRangeSlider->setLowerValue(ranges[0]);
    hRangeSlider->setUpperValue(ranges[1]);
    sRangeSlider->setLowerValue(ranges[2]);
    sRangeSlider->setUpperValue(ranges[3]);
    vRangeSlider->setLowerValue(ranges[4]);
    vRangeSlider->setUpperValue(ranges[5]);
    blobSlider->setValue(blob);
    areaSlider->setValue(area);
    return true;
}

void ColorBasedSegmentationDialog::saveToSettings()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(settingsGroup);
    store->setValue(hKey, rangeText(hRangeSlider));
    store->setValue(sKey, rangeText(sRangeSlider));
    store->setValue(vKey, rangeText(vRangeSlider));
    store->setValue(blobKey, blobSlider->value());
    store->setValue(areaKey, areaSlider->value());
}

// ---- XML settings files

void ColorBasedSegmentationDialog::writeSettingsXml(QXmlStreamWriter &writer)
{
    writer.writeTextElement(hKey, rangeText(hRangeSlider));
    writer.writeTextElement(sKey, rangeText(sRangeSlider));
    writer.writeTextElement(vKey, rangeText(vRangeSlider));
    writer.writeTextElement(blobKey, QString::number(blobSlider->value()));
    writer.writeTextElement(areaKey, QString::number(areaSlider->value()));
}

void ColorBasedSegmentationDialog::saveSettingsToXml()
{
    const QString fileName = CustomDialog::getFileName(this, tr("Save Settings"), VeridanCustom::getFolderLocation(),
                                                       tr("XML Files (*.xml)"), false);
    if (fileName.isEmpty())
        return;
    // The document is completed in memory first, so the file writer receives it in one piece.
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(rootElement);
    writeSettingsXml(writer);
    writer.writeEndElement();
    writer.writeEndDocument();

    QString error;
    // Passing both texts to one arg call keeps a "%2" inside the file name from being taken as the
    // place for the error text.
    if (!SafeFileWriter::writeFile(fileName, document, &error))
        showFileError(tr("The settings could not be saved to \"%1\": %2")
                          .arg(QDir::toNativeSeparators(fileName), error));
}

// Text that splitRange refuses leaves the slider as it is, so one malformed range does not stop
// the other elements from being read.
void ColorBasedSegmentationDialog::setRangeFrom(RangeSlider *slider, const QString &text)
{
    int low = 0;
    int high = 0;
    if (!splitRange(text, low, high))
        return;
    slider->setLowerValue(low);
    slider->setUpperValue(high);
}

// Expects the reader to stand on the root's start element and reads on from there. Elements may
// come in any order, unknown names are passed over, and a repeated element overrides the earlier
// one. Values are applied as they are read, so those before an XML error stay in the controls.
void ColorBasedSegmentationDialog::readSettingsXml(QXmlStreamReader &reader)
{
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name refers to the reader's own buffer and is valid until the next read. Each branch
        // reads the element text after its comparison, and the else chain prevents another
        // comparison afterwards.
        const QStringRef name = reader.name();
        if (name == hKey)
            setRangeFrom(hRangeSlider, reader.readElementText());
        else if (name == sKey)
            setRangeFrom(sRangeSlider, reader.readElementText());
        else if (name == vKey)
            setRangeFrom(vRangeSlider, reader.readElementText());
        else if (name == blobKey)
            blobSlider->setValue(reader.readElementText().toInt());
        else if (name == areaKey)
            areaSlider->setValue(reader.readElementText().toInt());
    }
}

void ColorBasedSegmentationDialog::loadSettingsFromXml()
{
    const QString fileName = CustomDialog::getFileName(this, tr("Load Settings"), VeridanCustom::getFolderLocation(),
                                                       tr("XML Files (*.xml)"), true);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showFileError(tr("The file \"%1\" cannot be opened: %2")
                          .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return;
    }
    // Qt's reader caps what entities expand to; the size cap bounds the rest.
    const QByteArray content = file.read(largestSettingsFile + 1);
    QXmlStreamReader reader(content);
    bool rootFound = false;
    // One byte more than the limit was requested, so size alone tells the cases apart: a file of
    // 65536 bytes passes, while a longer one yields 65537 and ends in the message below without
    // being parsed.
    if (content.size() <= largestSettingsFile) {
        while (!reader.atEnd() && !reader.hasError()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == rootElement) {
                rootFound = true;
                break;
            }
        }
    }
    if (!rootFound) {
        QMessageBox::critical(this, tr("Error"),
                              tr("Invalid Xml file. XML saved by the 'Save Settings' can only be loaded."),
                              QMessageBox::Ok);
        return;
    }
    // The same reader continues right behind the root's start tag; a new one would have to find
    // the root again.
    readSettingsXml(reader);
}

void ColorBasedSegmentationDialog::showFileError(const QString &text)
{
    QMessageBox::warning(this, tr("Error"), text, QMessageBox::Ok);
}
