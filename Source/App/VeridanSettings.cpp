/*
 * Shows the Preferences, keeps the edits in the widgets and moves them to and from the main store.
 * The constructor builds the groups, loads the stored values into them, and only then assembles
 * the pages and connects the recording handlers. OK compares the widgets with the store, writes
 * them and emits applySettings with a list of change flags; reject() reloads the widgets instead.
 * The recording time limit, auto snap, the password switch and a chosen live measurements path are
 * stored by their own handlers as they change, without waiting for OK.
 */
#include "App/VeridanSettings.h"

#include "App/CameraLock.h"
#include "App/CameraLockPrompt.h"
#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/PlainMessage.h"
#include "App/ProgramFolders.h"
#include "App/VeridanCustom.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItem>
#include <QTabBar>
#include <QVBoxLayout>

#include <iterator>

namespace {

const char *const logoIcon = ":/Tessal/images/color icons/logga.png";

const QString dialogStyle = QStringLiteral(
    "QLineEdit{background-color:#fafafa;color:black;}QComboBox{background-color:#fafafa;color:black;}"
    "QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;} "
    "QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}"
    "QPushButton:pressed{background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}"
    "QGroupBox {background-color:#e7e7e7;color:black;border:1px solid #fafafa;border-radius: 5px;margin-top:2ex;}"
    "QGroupBox::title{ subcontrol-origin: margin;subcontrol-position: top left;padding:0 3px; background-color:#e7e7e7;}"
    "QDialog{background-color:#e7e7e7;}QLabel, QCheckBox, QRadioButton{color:black;}");
const QString fieldStyle = QStringLiteral("background-color:#fafafa;color:black;");

// Megabytes per minute of recorded video, by compression level.
const int recordingRates[] = {644, 275, 133, 88};
// Must match the entries of compressionBox one for one, since changeRecordingTime uses the box's
// index to look up the rate: 0 is Lossless at 644, 3 is High at 88.
const int compressionLevels = int(std::size(recordingRates));

const QString thicknessKey = QStringLiteral("Font&Color/Item Thickness");
const QString languageKey = QStringLiteral("Language/Select Language");
const QString unitKey = QStringLiteral("Unit Type");
const QString decimalsKey = QStringLiteral("Measurements/NumberOfDecimals");
const QString formatKey = QStringLiteral("snapImageFormat");
const QString compressionKey = QStringLiteral("snapVideoCompressionLevel");
// VeridanMessageBox stores true under the same text when its check box is ticked. The two
// spellings must stay equal, or unticking the box here would not bring the questions back.
const QString hideWarningKey = QStringLiteral("Hide Warning Message");
const QString exportPropertiesKey = QStringLiteral("Export Image Properties To Report");
const QString sortKey = QStringLiteral("Icons Sorted");
const QString overlayColorKey = QStringLiteral("Font&Color/Color of Overlay Patterns");
const QString rulerKey = QStringLiteral("RulerValue");
const QString prefixKey = QStringLiteral("VeridanSettings/image_prefix");
const QString snapKey = QStringLiteral("checkSnapMeasurement");
const QString timeLimitKey = QStringLiteral("Video Recording Time Limit");
const QString saveStackKey = QStringLiteral("Save Processed Images in Auto FocusStacking");
const QString stackQualityKey = QStringLiteral("FSimageQuality");
const QString lockKey = QStringLiteral("CCCP");

const QColor defaultOverlayColor(0, 178, 255, 255);

// The stored list index of key, or -1 when it is absent, not an integer or outside the
// list: such a value counts as absent.
int storedIndex(const QSettings &store, const QString &key, int count)
{
    if (!store.contains(key))
        return -1;
    // toInt alone returns 0 for text that is no number, which would pass as the first entry; the
    // flag tells the two apart. With a count of 4, the values 0 to 3 pass and 4 gives -1.
    bool isInteger = false;
    const int index = store.value(key).toInt(&isInteger);
    return isInteger && index >= 0 && index < count ? index : -1;
}

// The sheet's 70 pixels are a least width: longer captions stay readable.
QPushButton *styledButton(const QString &text, const QString &style)
{
    auto *button = new QPushButton(text);
    button->setStyleSheet(style);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(text) + 16);
    return button;
}

// The list index to show for key: the stored one, else fallback.
int shownIndex(const QSettings &store, const QString &key, int count, int fallback)
{
    const int index = storedIndex(store, key, count);
    return index < 0 ? fallback : index;
}

// "Unit Type" as the program reads it: every non-zero value is imperial.
bool storedImperial(const QSettings &store)
{
    return store.value(unitKey).toInt() != 0;
}

const QString categoryStoreGroup = QStringLiteral("Veridan");

QString categoryKey(int index)
{
    return QStringLiteral("Category/") + QString::number(index);
}

QPushButton *unfocusedButton(const QString &text, const QString &style)
{
    QPushButton *button = styledButton(text, style);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Fixed at width, or at the caption's own width where the font needs more.
QLabel *fixedLabel(const QString &text, int width)
{
    auto *label = new QLabel(text);
    // Minimum and maximum width both become this value, which is how addRow recognises a fixed
    // label and alignLabelColumn reads its width. A caption needing 210 pixels with a width of 180
    // gets 210; an empty label keeps the width given.
    label->setFixedWidth(qMax(width, text.isEmpty() ? 0 : label->sizeHint().width()));
    return label;
}

// Hands back two things: the group as the result and its layout through the reference, replacing
// whatever the caller's pointer held. The group owns the layout.
QGroupBox *groupWithLayout(const QString &title, QVBoxLayout *&layout)
{
    auto *group = new QGroupBox(title);
    layout = new QVBoxLayout(group);
    return group;
}

} // namespace

VeridanSettings::VeridanSettings()
    : QDialog(nullptr)
{
    qDebug() << "VeridanSettings::VeridanSettings";
    setWindowTitle(tr("Preferences"));
    setWindowIcon(QIcon(QLatin1String(logoIcon)));
    setWindowFlags(Qt::WindowCloseButtonHint);
    setMinimumWidth(550);
    setStyleSheet(dialogStyle);

    createGeneralGroup();
    createMeasurementGroup();
    createVideoGroup();
    createFocusStackGroup();
    createPasswordGroup();
    createOverlayColorDialog();
    {
        // toggleSnapMeasurement and changeRecordingTime, called during the load, each open a main
        // store of their own while this one is open. QSettings objects on the same location share
        // their values within a process, so they see each other's writes.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        loadStoredValues(*store);
    }
    assemblePages();

    // Connected after the load, so filling the spin box and the compression box does not run
    // changeRecordingTime for half-loaded values; loadStoredValues calls it once itself.
    connect(recordingTimeSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &VeridanSettings::changeRecordingTime);
    connect(compressionBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { changeRecordingTime(recordingTimeSpin->value()); });
}

// One row of a group: its own widget with zero margins, so the row can be hidden whole.
// A leading label without a fixed width joins the page's label column.
QWidget *VeridanSettings::addRow(QVBoxLayout *group, const QList<QWidget *> &widgets)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    // value() gives null past the end of the list, so a row of one widget or none is handled too.
    // Which list a label joins depends on its maximum width: untouched means it is widened to the
    // column, fixed means the empty label behind it takes up the difference.
    auto *label = qobject_cast<QLabel *>(widgets.value(0));
    if (label && label->maximumWidth() == QWIDGETSIZE_MAX)
        columnLabels.append(label);
    else if (label && qobject_cast<QLabel *>(widgets.value(1)))
        columnPads.append(qMakePair(label, static_cast<QLabel *>(widgets.at(1))));
    group->addWidget(row);
    return row;
}

// Works on what addRow collected, so it must run after the last row has been added; a row added
// later keeps its natural width.
void VeridanSettings::alignLabelColumn()
{
    int width = 0;
    for (const QLabel *label : qAsConst(columnLabels))
        width = qMax(width, label->sizeHint().width());
    for (QLabel *label : qAsConst(columnLabels))
        label->setMinimumWidth(width);
    // A fixed-width caption with an empty label after it: the two fill the column.
    for (const auto &pad : qAsConst(columnPads)) {
        // The layout puts its spacing between caption and pad, so it counts as part of the column.
        // With a column of 250, a caption of 180 and a spacing of 6, the pad becomes 64; a caption
        // wider than the column gives 0 instead of a negative width.
        const int spacing = pad.second->parentWidget()->layout()->spacing();
        pad.second->setFixedWidth(qMax(0, width - pad.first->maximumWidth() - spacing));
    }
}

VeridanSettings::~VeridanSettings()
{
    qDebug() << "VeridanSettings::~VeridanSettings";
}

void VeridanSettings::createGeneralGroup()
{
    QVBoxLayout *layout = nullptr;
    generalGroup = groupWithLayout(tr("General Settings"), layout);

    languageBox = new QComboBox;
    languageBox->addItems(VeridanCustom::languageList());
    addRow(layout, {new QLabel(tr("Language")), languageBox});

    // One parent for both, so they exclude each other.
    auto *units = new QWidget;
    auto *unitsLayout = new QHBoxLayout(units);
    unitsLayout->setContentsMargins(0, 0, 0, 0);
    metricButton = new QRadioButton(tr("Metric"), units);
    imperialButton = new QRadioButton(tr("Imperial"), units);
    unitsLayout->addWidget(metricButton);
    unitsLayout->addWidget(imperialButton);
    addRow(layout, {new QLabel(tr("Units")), units});

    // The stored number is the list index, not the number of decimals: 0 stands for Default, and 3
    // for the entry 2.
    decimalsBox = new QComboBox;
    decimalsBox->addItems({tr("Default"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    addRow(layout, {new QLabel(tr("Number Of Decimals")), decimalsBox});

    latestFirstBox = new QCheckBox(tr("Latest First"));
    addRow(layout, {new QLabel(tr("Sort Files")), latestFirstBox});

    hideWarningsBox = new QCheckBox(tr("Hide"));
    addRow(layout, {new QLabel(tr("Hide Warning Messages")), hideWarningsBox});

    exportPropertiesBox = new QCheckBox;
    exportPropertiesRow = addRow(layout, {new QLabel(tr("Export Image Properties To Report")), exportPropertiesBox});
}

void VeridanSettings::createMeasurementGroup()
{
    QVBoxLayout *layout = nullptr;
    measurementGroup = groupWithLayout(tr("Measurement Settings"), layout);
    const QString buttonStyle = DialogStyle::pushButtons();
    const QString heightOnlyStyle = DialogStyle::pushButtons(0);

    thicknessSpin = new QDoubleSpinBox;
    thicknessSpin->setMinimum(1);
    thicknessSpin->setDecimals(2);
    thicknessSpin->setStyleSheet(fieldStyle);
    addRow(layout, {new QLabel(tr("Line Thickness")), thicknessSpin});

    chooseColorButton = unfocusedButton(tr("Choose Color"), buttonStyle);
    connect(chooseColorButton, &QPushButton::released, this, &VeridanSettings::chooseOverlayColor);
    addRow(layout, {new QLabel(tr("Color of Overlay Patterns:")), chooseColorButton});

    changeColorButton = unfocusedButton(tr("Change Color"), buttonStyle);
    connect(changeColorButton, &QPushButton::pressed, this, &VeridanSettings::itemColorClicked);
    addRow(layout, {new QLabel(tr("Color of Measurement Lines and Drawings")), changeColorButton});

    // The main window connects this one to its font and colour dialog.
    fontButton = unfocusedButton(tr("Change Font and Color"), buttonStyle);
    addRow(layout, {new QLabel(tr("Color and Font of Measurement Text")), fontButton});

    crosshairSpin = new QSpinBox;
    crosshairSpin->setRange(1, 3);
    crosshairSpin->setSingleStep(1);
    crosshairSpin->setToolTip(tr("1:Lowest Scale to 3:Highest Scale"));
    crosshairSpin->setStyleSheet(fieldStyle);
    crosshairRow = addRow(layout, {new QLabel(tr("Crosshair scale")), crosshairSpin});

    autoSnapBox = new QCheckBox;
    // clicked comes from the user's click, not from setChecked, so toggleSnapMeasurement can set
    // the box without calling itself again.
    connect(autoSnapBox, &QCheckBox::clicked, this, &VeridanSettings::toggleSnapMeasurement);
    autoSnapRow = addRow(layout, {fixedLabel(tr("Auto Snap for measurements"), 180), fixedLabel(QString(), 20),
                                  autoSnapBox, new QLabel(tr("Enable"))});

    liveMeasurementsField = new QLineEdit;
    liveMeasurementsButton = new QPushButton(QStringLiteral("..."));
    liveMeasurementsButton->setFixedWidth(20);
    liveMeasurementsButton->setStyleSheet(heightOnlyStyle);
    liveMeasurementsField->setMinimumWidth(200);
    connect(liveMeasurementsButton, &QPushButton::clicked, this, &VeridanSettings::chooseLiveMeasurementsPath);
    liveMeasurementsRow = addRow(layout, {new QLabel(tr("Live Measurements Path:")),
                                          liveMeasurementsField, liveMeasurementsButton});

    showHideButton = unfocusedButton(tr("Show/Hide"), heightOnlyStyle);
    connect(showHideButton, &QPushButton::released, this, &VeridanSettings::toggleCategory);
    countCategoriesRow = addRow(layout, {new QLabel(tr("Count Categories")), showHideButton});

    QVBoxLayout *categoriesLayout = nullptr;
    categoriesGroup = groupWithLayout(tr("Modify:"), categoriesLayout);
    // These six letters are the starting texts, shown until loadCategories finds stored names. The
    // number of fields also decides how many category keys are read and written.
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")}) {
        auto *field = new QLineEdit(name);
        field->setStyleSheet(QStringLiteral("background:#fafafa;color:black;"));
        categoriesLayout->addWidget(field);
        categoryFields.append(field);
    }
    layout->addWidget(categoriesGroup);
    categoriesGroup->hide();
}

void VeridanSettings::createVideoGroup()
{
    QVBoxLayout *layout = nullptr;
    videoGroup = groupWithLayout(tr("Video and Image Settings"), layout);

    prefixField = new QLineEdit;
    prefixField->setStyleSheet(fieldStyle);
    // Built by hand instead of through addRow, so its caption stays out of the aligned column and
    // uses a fixed gap of 120 pixels. The row is a widget of its own because showHideCategories
    // hides it whole.
    prefixRow = new QWidget;
    auto *prefixLayout = new QHBoxLayout(prefixRow);
    prefixLayout->setContentsMargins(0, 0, 0, 0);
    prefixLayout->addWidget(new QLabel(tr("Image/Video name prefix")));
    prefixLayout->addSpacerItem(new QSpacerItem(120, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    prefixLayout->addWidget(prefixField);
    layout->addWidget(prefixRow);

    imageFormatBox = new QComboBox;
    // The entries double as the stored values: the text itself is saved, not the index, so
    // changing a text here makes the saved one unknown and loading falls back to .jpg.
    imageFormatBox->addItems({QStringLiteral(".jpg"), QStringLiteral(".png")});
    addRow(layout, {new QLabel(tr("Image Format")), imageFormatBox});

    compressionBox = new QComboBox;
    compressionBox->addItems({tr("Lossless"), tr("Low"), tr("Medium"), tr("High")});
    compressionRow = addRow(layout, {new QLabel(tr("Video Compression")), compressionBox});

    recordingTimeSpin = new QDoubleSpinBox;
    recordingTimeSpin->setRange(1, 10);
    recordingTimeSpin->setMinimumWidth(120);
    recordingTimeSpin->setStyleSheet(fieldStyle);
    recordingSizeLabel = new QLabel;
    recordingSizeLabel->setFixedWidth(90);
    recordingTimeRow = addRow(layout, {new QLabel(tr("Video Recording Time Limit")), recordingTimeSpin,
                                       new QLabel(tr("Mins")), recordingSizeLabel});
    recordingTimeRow->setStyleSheet(QStringLiteral("background:#e7e7e7;color:black;"));
}

void VeridanSettings::createFocusStackGroup()
{
    QVBoxLayout *layout = nullptr;
    focusStackGroup = groupWithLayout(tr("Focus Stack Settings"), layout);

    saveStackImagesBox = new QCheckBox;
    QWidget *saveRow = addRow(layout, {fixedLabel(tr("Save Auto Focus Stacking Images"), 170),
                                       fixedLabel(QString(), 30), saveStackImagesBox, new QLabel(tr("Enable"))});
    saveRow->setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black;"));

    stackLevelsBox = new QComboBox;
    stackLevelsBox->addItems({tr("Ultra, 22 Images (Slow)"), tr("High, 16 Images"), tr("Medium, 10 Images"),
                              tr("Low, 6 Images (Fast)")});
    stackLevelsBox->setToolTip(
        tr("High: More images are captured within specified depth of field.Processing time is high.") + QLatin1Char('\n')
        + tr("Low:Less images are captured with specified depth of field. Processing time is shorter."));
    addRow(layout, {new QLabel(tr("Automated Focus Stacking Levels")), stackLevelsBox});
}

void VeridanSettings::createPasswordGroup()
{
    QVBoxLayout *layout = nullptr;
    passwordGroup = groupWithLayout(tr("Password Settings"), layout);

    passwordBox = new QCheckBox(tr("Enable Password"));
    passwordBox->setToolTip(tr("Enable password for camera controls"));
    // clicked arrives after the box has flipped, so the handler gets the state the user wants and
    // has to undo it when the password is not given.
    connect(passwordBox, &QCheckBox::clicked, this, &VeridanSettings::toggleCameraControlsPassword);
    addRow(layout, {new QLabel(tr("Camera Controls Password")), passwordBox});

    changePasswordButton = unfocusedButton(tr("Change Password"), DialogStyle::pushButtons());
    connect(changePasswordButton, &QPushButton::clicked, this, &VeridanSettings::changeCameraSettingsPassword);
    addRow(layout, {new QLabel(tr("Change Camera Controls Password")), changePasswordButton});
}

void VeridanSettings::createOverlayColorDialog()
{
    // It has no parent, so the unique_ptr alone owns it and the Preferences style sheet does not
    // reach it; hence the style set here. The icon is copied from this window, where the
    // constructor has already set it.
    overlayColorDialog = std::make_unique<QColorDialog>();
    overlayColorDialog->setStyleSheet(DialogStyle::pushButtons());
    overlayColorDialog->setWindowIcon(windowIcon());
    overlayColorDialog->setWindowFlags(Qt::Dialog);
    overlayColorDialog->setOption(QColorDialog::DontUseNativeDialog, !CustomDialog::nativeDialogsAllowed());
}

// Shows the stored values, writing the defaults of absent keys, in the order the store
// has always been read.
void VeridanSettings::loadStoredValues(QSettings &store)
{
    // An absent key reads as 0, and the spin box lifts that to its minimum of 1. Nothing is
    // written back here, so the next OK sees 0 against 1 and reports the thickness as changed.
    thicknessSpin->setValue(store.value(thicknessKey).toDouble());

    languageBox->setCurrentIndex(shownIndex(store, languageKey, languageBox->count(), 0));

    (storedImperial(store) ? imperialButton : metricButton)->setChecked(true);

    const int decimals = storedIndex(store, decimalsKey, decimalsBox->count());
    decimalsBox->setCurrentIndex(qMax(0, decimals));
    if (decimals < 0)
        store.setValue(decimalsKey, 0);

    // findText compares whole texts with case: .png gives 1, while .bmp or .PNG gives -1 and is
    // replaced by .jpg in the store.
    const int format = store.contains(formatKey) ? imageFormatBox->findText(store.value(formatKey).toString()) : -1;
    if (format < 0) {
        store.setValue(formatKey, QStringLiteral(".jpg"));
        imageFormatBox->setCurrentIndex(0);
    } else {
        imageFormatBox->setCurrentIndex(format);
    }

    // The fallback is 1, Low. The box has to be set before changeRecordingTime runs further down,
    // because the size estimate uses its index.
    const int compression = storedIndex(store, compressionKey, compressionBox->count());
    if (compression < 0)
        store.setValue(compressionKey, 1);
    compressionBox->setCurrentIndex(compression < 0 ? 1 : compression);

    hideWarningsBox->setChecked(store.value(hideWarningKey).toBool());
    exportPropertiesBox->setChecked(store.value(exportPropertiesKey, true).toBool());

    if (!store.contains(sortKey))
        store.setValue(sortKey, true);
    latestFirstBox->setChecked(store.value(sortKey).toBool());

    if (!store.contains(overlayColorKey))
        store.setValue(overlayColorKey, defaultOverlayColor);
    // The colour dialog doubles as the holder of the pending colour: getOverlayPatternsColor reads
    // it back when OK saves.
    overlayColorDialog->setCurrentColor(store.value(overlayColorKey).value<QColor>());

    // The default 2 is the middle of the range 1 to 3. A stored value outside the range shows as
    // the nearest limit, with the store left as it is until OK.
    if (!store.contains(rulerKey))
        store.setValue(rulerKey, 2);
    crosshairSpin->setValue(store.value(rulerKey).toInt());

    if (store.contains(prefixKey)) {
        prefixField->setText(store.value(prefixKey).toString());
    } else {
        // The translated word is stored, so a later change of language leaves the prefix as it was
        // first written.
        prefixField->setText(tr("Name"));
        store.setValue(prefixKey, prefixField->text());
    }

    // Besides ticking the box, this writes the key, so an absent one becomes a stored false. The
    // signal it emits cannot reach a receiver outside this object yet, because the load runs
    // inside the constructor.
    toggleSnapMeasurement(store.contains(snapKey) && store.value(snapKey).toBool());

    QString liveFolder = readSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"));
    if (liveFolder.isEmpty()) {
        // Not beside the program: an installed one sits where the user cannot write.
        liveFolder = ProgramFolders::defaultLiveMeasurementsFolder();
        VeridanCustom::setSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"),
                                       liveFolder);
    }
    liveMeasurementsField->setText(liveFolder);

    // The spin box's limits hold: a stored 50 minutes shows, stores and prices 10.
    recordingTimeSpin->setValue(store.contains(timeLimitKey) ? store.value(timeLimitKey).toDouble() : 3.0);
    // The change signal is not connected yet, so this call stores the clamped minutes and fills in
    // the size estimate. An absent limit gives 3 minutes, which at Low makes 825 MB.
    changeRecordingTime(recordingTimeSpin->value());

    if (!store.contains(saveStackKey))
        store.setValue(saveStackKey, false);
    saveStackImagesBox->setChecked(store.value(saveStackKey).toBool());

    const int stackQuality = storedIndex(store, stackQualityKey, stackLevelsBox->count());
    if (stackQuality < 0)
        store.setValue(stackQualityKey, 2);
    stackLevelsBox->setCurrentIndex(stackQuality < 0 ? 2 : stackQuality);

    if (!store.contains(lockKey))
        store.setValue(lockKey, 0);
    passwordBox->setChecked(store.value(lockKey).toBool());
}

void VeridanSettings::assemblePages()
{
    mainPage = new QGroupBox;
    mainPage->setStyleSheet(QStringLiteral("background:#e7e7e7;color:black;"));
    auto *mainLayout = new QVBoxLayout(mainPage);
    mainLayout->setAlignment(Qt::AlignTop);
    for (QGroupBox *group : {generalGroup, measurementGroup, videoGroup, focusStackGroup, passwordGroup})
        mainLayout->addWidget(group);

    createTree();
    pageLayout = new QVBoxLayout;
    pageLayout->addWidget(mainPage);

    alignLabelColumn();
    okButton = styledButton(tr("OK"), DialogStyle::pushButtons());
    cancelButton = styledButton(tr("Cancel"), DialogStyle::pushButtons());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    connect(okButton, &QPushButton::clicked, this, &VeridanSettings::okReleased);
    connect(cancelButton, &QPushButton::clicked, this, &VeridanSettings::cancelReleased);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleBar);
    layout->addLayout(pageLayout);
    layout->addLayout(buttons);
}

void VeridanSettings::createTree()
{
    qDebug() << "VeridanSettings::createTree";
    if (titleBar)
        return;
    titleBar = new QTabBar(this);
    titleBar->insertTab(0, tr("VERIDAN Preferences"));
    // Connected after the first insertion, because that makes tab 0 current and would already emit
    // currentChanged.
    connect(titleBar, &QTabBar::currentChanged, this, &VeridanSettings::titleClicked);
}

// titleClicked maps tab 0 to the main page and tab 1 to the second page, so the title of the
// second page belongs at position 1.
void VeridanSettings::addNewTitle(const QString &title, int position)
{
    qDebug() << "VeridanSettings::addNewTitle";
    titleBar->insertTab(position, title);
}

void VeridanSettings::addTitleChild(const QString &text, int row, QStandardItem *parent)
{
    qDebug() << "VeridanSettings::addTitleChild";
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    parent->setChild(row, 0, item);
}

// The page shares pageLayout with the main page and starts hidden; titleClicked shows it when tab
// 1 is chosen. Adding it to the layout makes this dialog its parent, and so its owner.
void VeridanSettings::setSecondPage(QWidget *page)
{
    secondPage = page;
    pageLayout->addWidget(page);
    page->hide();
}

// Hides both pages before showing one, so the two are not visible together. An index other than 0
// and 1, or a missing second page, leaves the page area empty.
void VeridanSettings::titleClicked(int index)
{
    qDebug() << "VeridanSettings::titleClicked";
    if (mainPage)
        mainPage->hide();
    if (secondPage)
        secondPage->hide();
    if (index == 0 && mainPage)
        mainPage->show();
    else if (index == 1 && secondPage)
        secondPage->show();
}

void VeridanSettings::showEvent(QShowEvent *event)
{
    qDebug() << "VeridanSettings::showEvent";
    QDialog::showEvent(event);
}

void VeridanSettings::savePreferences()
{
    qDebug() << "VeridanSettings::savePreferences";
    saveTessalPreferences();
}

// Hides QWidget::update() for calls made through this class: it rereads stored settings and does
// not ask for a repaint.
void VeridanSettings::update()
{
    qDebug() << "VeridanSettings::update";
    updateTessal();
}

// Each flagged value is compared before it is written, since a comparison made after its own
// setValue would find no change. The flags are positional, so their order is fixed for receivers
// of applySettings: thickness, units, sorting, overlay colour, categories, language, image format.
// The remaining values are saved without a flag.
void VeridanSettings::saveTessalPreferences()
{
    qDebug() << "VeridanSettings::saveTessalPreferences";
    QList<bool> changed;
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        const bool imperial = imperialButton->isChecked();
        changed << (store->value(thicknessKey).toDouble() != thicknessSpin->value());
        changed << (storedImperial(*store) != imperial);
        changed << (store->value(sortKey).toBool() != latestFirstBox->isChecked());
        changed << (store->value(overlayColorKey).value<QColor>() != getOverlayPatternsColor());

        bool categoriesChanged = false;
        store->beginGroup(categoryStoreGroup);
        for (int i = 0; i < categoryFields.size(); ++i) {
            const QString name = categoryFields.at(i)->text();
            // Once true, the flag stays true, while each name is still written. An absent key
            // reads as an empty text, so a first save of A to F counts as a change.
            categoriesChanged = categoriesChanged || store->value(categoryKey(i)).toString() != name;
            store->setValue(categoryKey(i), name);
        }
        // Closing the group first matters: the setValue calls below would otherwise write their
        // keys inside Veridan.
        store->endGroup();
        changed << categoriesChanged;

        store->setValue(unitKey, imperial ? 1 : 0);
        store->setValue(decimalsKey, decimalsBox->currentIndex());
        store->setValue(sortKey, latestFirstBox->isChecked());
        store->setValue(thicknessKey, thicknessSpin->value());
        store->setValue(hideWarningKey, hideWarningsBox->isChecked());
        store->setValue(exportPropertiesKey, exportPropertiesBox->isChecked());
        store->setValue(overlayColorKey, getOverlayPatternsColor());

        // A stored index outside the list reads as the language shown, so it asks no restart.
        changed << (shownIndex(*store, languageKey, languageBox->count(), 0) != languageBox->currentIndex());
        store->setValue(languageKey, languageBox->currentIndex());

        changed << (store->value(formatKey).toString() != imageFormatBox->currentText());
        store->setValue(formatKey, imageFormatBox->currentText());

        store->setValue(compressionKey, compressionBox->currentIndex());
        store->setValue(prefixKey, prefixField->text());
        store->setValue(saveStackKey, saveStackImagesBox->isChecked());
        store->setValue(stackQualityKey, stackLevelsBox->currentIndex());
        store->setValue(rulerKey, crosshairSpin->value());
    }
    // The store's scope has ended, so the QSettings destructor has flushed pending changes before
    // a receiver reads them again.
    emit applySettings(changed);
}

// Puts the widgets back to the stored values and writes nothing itself. A compression index that
// changes here does set off changeRecordingTime, which stores the current minutes again and
// refreshes the size estimate. An out-of-range index shows the same fallback as in
// loadStoredValues.
void VeridanSettings::restoreStoredValues()
{
    qDebug() << "VeridanSettings::restoreStoredValues";
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    (storedImperial(*store) ? imperialButton : metricButton)->setChecked(true);
    thicknessSpin->setValue(store->value(thicknessKey).toDouble());
    latestFirstBox->setChecked(store->value(sortKey).toBool());
    if (store->contains(overlayColorKey))
        overlayColorDialog->setCurrentColor(store->value(overlayColorKey).value<QColor>());
    loadCategories(*store, categoryStoreGroup);
    hideWarningsBox->setChecked(store->value(hideWarningKey).toBool());
    languageBox->setCurrentIndex(shownIndex(*store, languageKey, languageBox->count(), 0));
    imageFormatBox->setCurrentIndex(qMax(0, imageFormatBox->findText(store->value(formatKey).toString())));
    compressionBox->setCurrentIndex(shownIndex(*store, compressionKey, compressionBox->count(), 1));
    prefixField->setText(store->value(prefixKey).toString());
    saveStackImagesBox->setChecked(store->value(saveStackKey).toBool());
    stackLevelsBox->setCurrentIndex(shownIndex(*store, stackQualityKey, stackLevelsBox->count(), 2));
    crosshairSpin->setValue(store->value(rulerKey).toInt());
    decimalsBox->setCurrentIndex(shownIndex(*store, decimalsKey, decimalsBox->count(), 0));
    exportPropertiesBox->setChecked(store->value(exportPropertiesKey, true).toBool());
}

// Refreshes only the controls set here; other pending edits, such as the image format or the
// prefix, stay as the user left them. The hide flag can have been stored by a VeridanMessageBox
// since the last load.
void VeridanSettings::updateTessal()
{
    qDebug() << "VeridanSettings::updateTessal";
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    latestFirstBox->setChecked(store->value(sortKey).toBool());
    (storedImperial(*store) ? imperialButton : metricButton)->setChecked(true);
    languageBox->setCurrentIndex(shownIndex(*store, languageKey, languageBox->count(), 0));
    thicknessSpin->setValue(store->value(thicknessKey).toDouble());
    hideWarningsBox->setChecked(store->value(hideWarningKey).toBool());
    overlayColorDialog->setCurrentColor(store->contains(overlayColorKey)
                                            ? store->value(overlayColorKey).value<QColor>()
                                            : QColor(Qt::lightGray));
}

void VeridanSettings::updateCategories(const QString &group)
{
    qDebug() << "Read Categories " << group;
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    loadCategories(*store, group);
}

// The presence of index 0 stands for the whole set. Without it the fields keep their present
// texts; with it, a missing later key empties its field. beginGroup and endGroup have to stay
// paired, because restoreStoredValues goes on reading top-level keys from the same store.
void VeridanSettings::loadCategories(QSettings &store, const QString &group)
{
    store.beginGroup(group);
    if (store.contains(categoryKey(0))) {
        for (int i = 0; i < categoryFields.size(); ++i)
            categoryFields.at(i)->setText(store.value(categoryKey(i)).toString());
    }
    store.endGroup();
}

// Acts on the name prefix row; the category fields are folded by toggleCategory. A hidden row is
// still saved, since saving reads the widgets whether they are visible or not.
void VeridanSettings::showHideCategories(bool hide)
{
    qDebug() << "VeridanSettings::showHideCategories";
    prefixRow->setHidden(hide);
}

void VeridanSettings::setCrosshairScaleHidden(bool hide)
{
    crosshairRow->setHidden(hide);
}

void VeridanSettings::setAutoSnapVisible(bool visible)
{
    autoSnapRow->setVisible(visible);
}

void VeridanSettings::setPasswordPageVisible(bool visible)
{
    passwordGroup->setVisible(visible);
}

void VeridanSettings::setFocusStackPageVisible(bool visible)
{
    focusStackGroup->setVisible(visible);
}

void VeridanSettings::setRecordingOptionsHidden(bool hide)
{
    for (QWidget *row : {recordingTimeRow, countCategoriesRow, compressionRow})
        row->setHidden(hide);
}

void VeridanSettings::checkRegisterCountingData()
{
    qDebug() << "VeridanSettings::checkRegisterCountingData";
}

// Serves both the user's click and the load. The value is stored before the signal goes out, so a
// receiver that reads the key finds the new one.
void VeridanSettings::toggleSnapMeasurement(bool on)
{
    qDebug() << "VeridanSettings::toggleSnapMeasurement";
    autoSnapBox->setChecked(on);
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue(snapKey, on);
    emit changeSnapMeasurement();
}

// Called on clicked(bool), so setting the box back from here runs it no second time.
void VeridanSettings::toggleCameraControlsPassword(bool enable)
{
    qDebug() << "VeridanSettings::toggleCameraControlsPassword";
    // Sets the box and the stored switch together, so the two agree whichever way the prompt ends.
    const auto showLock = [this](bool on) {
        passwordBox->setChecked(on);
        std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue(lockKey, on);
    };
    // Example with a stored password: the user ticks the box, enable is true, and the box already
    // shows ticked. Cancelling or a wrong password calls showLock(false), and a correct one calls
    // showLock(true).
    if (hasCameraPassword()) {
        bool accepted = false;
        const QString entered = CameraLockPrompt::askPassword(&accepted);
        if (!accepted) {
            showLock(!enable);
        } else if (CameraLock::verify(entered)) {
            showLock(enable);
        } else {
            showLock(!enable);
            PlainMessage::show(CameraLockPrompt::wrongPasswordText());
        }
        return;
    }
    // Switching on for the first time sets the password.
    showLock(!enable);
    // The box has gone back to its former state before the prompt opens, so cancelling needs no
    // further step. On acceptance the password is stored before the switch is turned.
    bool accepted = false;
    const QString password = CameraLockPrompt::askNewPassword(tr("Passwords does not match! Retry!"), &accepted);
    if (!accepted)
        return;
    CameraLock::store(password);
    showLock(enable);
}

// The old password is asked for only when one is stored; otherwise this sets a first one. The lock
// switch and its check box are left alone.
void VeridanSettings::changeCameraSettingsPassword()
{
    qDebug() << "VeridanSettings::changeCameraSettingsPassword";
    if (hasCameraPassword()) {
        bool accepted = false;
        const QString entered = CameraLockPrompt::askPassword(&accepted);
        if (!accepted)
            return;
        if (!CameraLock::verify(entered)) {
            PlainMessage::show(CameraLockPrompt::wrongPasswordText());
            return;
        }
    }
    bool accepted = false;
    const QString password = CameraLockPrompt::askNewPassword(tr("Passwords doesn't match!"), &accepted);
    if (accepted)
        CameraLock::store(password);
}

bool VeridanSettings::hasCameraPassword()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->contains(QStringLiteral("CameraControlsPassword"));
}

// The colour choice is left to the receiver of changeItemColor; this dialog holds and saves no
// item colour.
void VeridanSettings::itemColorClicked()
{
    qDebug() << "VeridanSettings::itemColorClicked";
    emit changeItemColor();
}

void VeridanSettings::showItemColor()
{
    qDebug() << "VeridanSettings::showItemColor";
    emit changeItemColor();
}

void VeridanSettings::okReleased()
{
    qDebug() << "VeridanSettings::okReleased";
    savePreferences();
    accept();
}

void VeridanSettings::cancelReleased()
{
    qDebug() << "VeridanSettings::cancelReleased";
    reject();
}

// Takes the same steps as okReleased, so applying also closes the dialog with Accepted.
void VeridanSettings::applyReleased()
{
    qDebug() << "VeridanSettings::applyReleased";
    savePreferences();
    accept();
}

// Cancel, Escape and the close button alike: the abandoned edits go, so the next OK
// cannot store them.
void VeridanSettings::reject()
{
    qDebug() << "VeridanSettings::reject";
    restoreStoredValues();
    QDialog::reject();
}

void VeridanSettings::toggleCategory()
{
    qDebug() << "VeridanSettings::toggleCategory";
    // isHidden looks at the group's own flag, whereas isVisible would also be false while a parent
    // is hidden.
    categoriesGroup->setVisible(categoriesGroup->isHidden());
}

// Runs for a new time, for a new compression level and once during the load. The minutes are
// stored before the level is checked, so an empty selection (-1) only skips the size text.
void VeridanSettings::changeRecordingTime(double minutes)
{
    qDebug() << "VeridanSettings::changeRecordingTime";
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue(timeLimitKey, minutes);
    const int level = compressionBox->currentIndex();
    if (level < 0 || level >= compressionLevels)
        return;
    // Whole megabytes, cut off and not rounded: Medium at 2.5 minutes is 332.5 and shows as ~332
    // MB. From 1024 on the text changes to gigabytes with two significant digits: Lossless at 3
    // minutes is 1932, which gives ~1.9 GB.
    const int megabytes = int(recordingRates[level] * minutes);
    if (megabytes >= 1024)
        recordingSizeLabel->setText(QLatin1Char('~') + QString::number(megabytes / 1024.0, 'G', 2) + tr(" GB Size"));
    else
        recordingSizeLabel->setText(QLatin1Char('~') + QString::number(megabytes) + tr(" MB Size"));
}

void VeridanSettings::chooseLiveMeasurementsPath()
{
    qDebug() << "VeridanSettings::chooseLiveMeasurementsPath";
    const QString current = readSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"));
    // A chosen folder is stored at once, so Cancel in the Preferences does not take it back, while
    // an empty result changes nothing.
    const QString chosen = CustomDialog::getExistingDirectory(this, tr("Choose Live Measurements Path"), current);
    if (chosen.isEmpty())
        return;
    liveMeasurementsField->setText(chosen);
    VeridanCustom::setSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"), chosen);
}

// The dialog object lives as long as the Preferences and keeps its colour between openings. An
// accepted colour stays pending there until savePreferences stores it or reject() reloads the
// stored one.
void VeridanSettings::chooseOverlayColor()
{
    qDebug() << "VeridanSettings::chooseOverlayColor";
    // A cancelled choice must not become the pending colour that OK would store.
    const QColor before = overlayColorDialog->currentColor();
    if (overlayColorDialog->exec() != QDialog::Accepted)
        overlayColorDialog->setCurrentColor(before);
}

QColor VeridanSettings::getOverlayPatternsColor() const
{
    return overlayColorDialog->currentColor();
}

// Gives the index shown, from 0 for Lossless to 3 for High, whether or not it has been saved yet.
int VeridanSettings::getVideoCompressionLevel() const
{
    qDebug() << "VeridanSettings::getVideoCompressionLevel";
    return compressionBox->currentIndex();
}
