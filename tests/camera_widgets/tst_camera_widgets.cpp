// The camera widgets: the dialog form's controls, sizes, ranges, shortcuts and
// translation context; the default-value slider's mark read from its picture; the compact
// panel's lock, ranges, click-to-jump and shortcuts; the preset bar's buttons, keys and
// stored names.

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QButtonGroup>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Stores the CCCP value, or removes the key when value is an invalid QVariant, so that a test can
// also set up a store without the key. The caller owns the store that createMainStore() returns,
// hence the unique_ptr.
void setLock(const QVariant &value)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (value.isValid())
        store->setValue(QStringLiteral("CCCP"), value);
    else
        store->remove(QStringLiteral("CCCP"));
    // Writes the change out at once, ahead of any store that is opened after this call.
    store->sync();
}

// The column of the darkest pixel of a row, or the row of the darkest pixel of a column.
int darkest(const QImage &image, bool alongRow, int line)
{
    int best = -1;
    // One above the largest qGray level, so the first pixel is taken even if it is white; -1 is
    // left for an image without pixels along the line. On equal levels the first position stays,
    // so a row of one colour gives 0.
    int bestLevel = 256;
    const int count = alongRow ? image.width() : image.height();
    for (int i = 0; i < count; ++i) {
        // line is the fixed coordinate: a y when reading along a row, an x when reading down a
        // column.
        const int level = qGray(alongRow ? image.pixel(i, line) : image.pixel(line, i));
        if (level < bestLevel) {
            bestLevel = level;
            best = i;
        }
    }
    return best;
}

// The tests call jumpSliderToClick() directly, so the event is built here rather than sent through
// the event loop. The button is passed both as the released button and as the state of the held
// ones.
QMouseEvent release(const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    return QMouseEvent(QEvent::MouseButtonRelease, at, button, button, Qt::NoModifier);
}

class OneEntryTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Context and source must both match; for other texts the null string makes Qt fall back
        // to the source text.
        if (qstrcmp(context, "CameraControl") == 0 && qstrcmp(source, "Camera Control") == 0)
            return QStringLiteral("Kamerasteuerung");
        return QString();
    }
    // installTranslator() returns false for a translator that reports itself empty, as a
    // QTranslator without a loaded file would.
    bool isEmpty() const override { return false; }
};

} // namespace

class CameraWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void dialogControls_data();
    void dialogControls();
    void dialogPresetToggles();
    void dialogWindowSize();
    void dialogRangesAndStartValues();
    void dialogShortcuts();
    void dialogTranslationContext();

    void sliderMark_data();
    void sliderMark();
    void sliderMarkFollowsDefaultOnly();

    void panelLock_data();
    void panelLock();
    void panelSliderRanges_data();
    void panelSliderRanges();
    void jumpSliderToClick_data();
    void jumpSliderToClick();
    void panelShortcuts();

    void presetButtons();
    void presetGroupIsExclusive();
    void presetKeysAndToolTips();
    void presetStoredNames();
};

void CameraWidgetsTest::initTestCase()
{
    // Done once, before the first widget is built, so that all tests see the same fonts.
    installFontSubstitutions();
}

void CameraWidgetsTest::cleanup()
{
    // Runs after every row, so the lock stored by one row does not reach a panel built by the
    // next.
    setLock(QVariant());
}

void CameraWidgetsTest::dialogControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QSize>("fixedSize"); // empty: not fixed in both directions
    // A width of 0 marks a control without a fixed size: the loop at the end turns it into an
    // invalid QSize, and the test then skips the size check. text is the caption of a button or
    // label or the title of a group box; kinds that have neither, such as sliders, leave it empty.
    const struct { const char *name, *kind, *text, *toolTip; int w, h; } rows[] = {
        {"groupBox_2", "QGroupBox", "Camera Setup", "", 630, 150},
        {"Optics", "QGroupBox", "Optics", "", 391, 208},
        {"Brightness", "QGroupBox", "Brightness", "", 391, 290},
        {"groupBox", "QGroupBox", "White Balance", "", 230, 65},
        {"groupBox_4", "QGroupBox", "Image", "", 230, 65},
        {"groupBox_5", "QGroupBox", "Lens", "", 230, 58},
        {"selectCam_Label", "QLabel", "Select Camera", "", 0, 0},
        {"cameraLabel", "QLabel", "??", "No Veridan Camera Detected!!", 0, 0},
        {"label_14", "QLabel", "Resolution", "", 0, 0},
        {"res1080p", "QRadioButton", "1080p", "", 0, 0},
        {"res2160p", "QRadioButton", "2160p", "", 0, 0},
        {"WDLabel", "QLabel", "Working Distance", "", 0, 0},
        {"WDValue", "QDoubleSpinBox", "", "DefaultValue is 230mm. Check Help for more information!", 75, 25},
        {"label_4", "QLabel", "mm", "", 0, 0},
        {"lensLabel", "QLabel", "Macro Lens", "", 0, 0},
        {"LensBox", "QComboBox", "", "Change Lens", 0, 0},
        {"screensize", "QLabel", "Screen Size", "", 0, 0},
        {"screenSizeBox", "QDoubleSpinBox", "",
         "<html><head/><body><p>Default Screen Size is 24 Inch. Check Help for more information!</p></body></html>", 75, 25},
        {"label_9", "QLabel", "Inch", "", 0, 0},
        {"label_8", "QLabel", "Auto Focus", "", 0, 0},
        {"label_10", "QLabel", "OFF", "", 0, 0},
        {"autoFocus", "QSlider", "", "Enable/Disable Auto Focus", 30, 20},
        {"label_11", "QLabel", "ON", "", 0, 0},
        {"label_6", "QLabel", "Focus", "", 60, 30},
        {"decrFocus", "QPushButton", "-", "Increase Focus", 30, 30},
        {"incrFocus", "QPushButton", "+", "Decrease Focus", 30, 30},
        {"label_5", "QLabel", "Zoom", "", 60, 30},
        {"decrZoom", "QPushButton", "-", "Decrease Zoom", 30, 30},
        {"incrZoom", "QPushButton", "+", "Increase Zoom", 30, 30},
        {"zoomValue", "QDoubleSpinBox", "", "", 60, 30},
        {"label_2", "QLabel", "Iris", "", 0, 0},
        {"decrIris", "QPushButton", "-", "Decrease Iris", 30, 30},
        {"incrIris", "QPushButton", "+", "Increase Iris", 30, 30},
        {"irisValue", "QLabel", "", "", 60, 30},
        {"flipHorizontal", "QCheckBox", "Flip H", "Flip Horisontal", 0, 0},
        {"flipVertical", "QCheckBox", "Flip V", "Flip Vertical", 0, 0},
        {"flip_NIR", "QCheckBox", "NIR Mode", "Enable/Disable Infrared Mode", 0, 0},
        {"warm", "QRadioButton", "Cold", "", 0, 0},
        {"cold", "QRadioButton", "Warm", "", 0, 0},
        {"onePush", "QPushButton", "Set WB", "", 85, 30},
        {"reset_label", "QLabel", "Reset Lens", "", 0, 0},
        {"resetLensButton", "QPushButton", "Reset", "Reset Lens", 85, 30},
        {"label_7", "QLabel", "Auto Bright.", "Auto Brightness", 0, 0},
        {"autoBrightness", "QSlider", "", "Enable/Disable Auto Brightness", 30, 20},
        {"label", "QLabel", "Exp.", "", 60, 30},
        {"decrExp", "QPushButton", "-", "Decrease Exposure", 30, 30},
        {"incrExp", "QPushButton", "+", "Increase Exposure", 30, 30},
        {"Shutter", "QLabel", "Shutter", "", 60, 30},
        {"decrShutter", "QPushButton", "-", "Decrease Shutter", 30, 30},
        {"incrShutter", "QPushButton", "+", "Increase Shutter", 30, 30},
        {"Gain", "QLabel", "Gain", "", 60, 30},
        {"decrGain", "QPushButton", "-", "Decrease Gain", 30, 30},
        {"incrGain", "QPushButton", "+", "Increase Gain", 30, 30},
        {"Gain_2", "QLabel", "Contrast", "", 60, 30},
        {"decrContrast", "QPushButton", "-", "Decrease Contrast", 30, 30},
        {"incrContrast", "QPushButton", "+", "Increase Contrast", 30, 30},
        {"Gain_3", "QLabel", "Clarity", "", 60, 30},
        {"claritySlider", "QSlider", "", "Clarity", 0, 0},
        {"decrClarity", "QPushButton", "-", "Decrease Clarity", 30, 30},
        {"incrClarity", "QPushButton", "+", "Increase Clarity", 30, 30},
        {"clarityValue", "QLabel", "", "", 60, 30},
        {"label_31", "QLabel", "Preset No.", "", 0, 0},
        {"decrPreset", "QPushButton", "-", "Decrease Preset No.", 30, 30},
        {"incrPreset", "QPushButton", "+", "Increase Preset No.", 30, 30},
        {"label_30", "QLabel", "Preset Name", "", 0, 0},
        {"preset_name", "QLineEdit", "", "", 0, 0},
        {"saved_text", "QLabel", "Saved!", "", 0, 0},
        {"saveButton", "QPushButton", "Save", "Save Preset", 85, 30},
        {"help", "QPushButton", "Help", "Help", 90, 30},
        {"hideCameraDialog", "QPushButton", "Hide", "Hide Camera Controls", 90, 30},
        {"disconnectCamera", "QPushButton", "Disconnect", "Disconnect Camera", 90, 30},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.kind)
                                << QString::fromLatin1(row.text) << QString::fromLatin1(row.toolTip)
                                << (row.w ? QSize(row.w, row.h) : QSize());
}

void CameraWidgetsTest::dialogControls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QSize, fixedSize);
    QDialog dialog;
    Ui::CameraControl form;
    form.setupUi(&dialog);
    QWidget *control = dialog.findChild<QWidget *>(name);
    // Ends the row with the control's name when it is missing, since the lines below use the
    // pointer.
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->toolTip(), toolTip);
    // Push buttons, radio buttons and check boxes share QAbstractButton. Sliders, combo boxes,
    // spin boxes and line edits match no branch, so shown stays empty, as their rows expect.
    QString shown;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        shown = button->text();
    else if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *box = qobject_cast<QGroupBox *>(control))
        shown = box->title();
    QCOMPARE(shown, text);
    // Qt holds a fixed size as equal minimum and maximum, so both are compared.
    if (fixedSize.isValid()) {
        QCOMPARE(control->minimumSize(), fixedSize);
        QCOMPARE(control->maximumSize(), fixedSize);
    }
}

void CameraWidgetsTest::dialogPresetToggles()
{
    // The label names do not follow the preset numbers, so they are listed by preset: entry k - 1
    // belongs to preset k.
    static const char *const labels[] = {"label_3", "label_15", "label_16", "label_17", "label_20", "label_19",
                                         "label_18", "label_21", "label_24", "label_23", "label_22", "label_25",
                                         "label_28", "label_27", "label_26", "label_29"};
    QDialog dialog;
    Ui::CameraControl form;
    form.setupUi(&dialog);
    for (int k = 1; k <= 16; ++k) {
        // Four presets to a row, each taking two columns, label then toggle. Preset 6 gives row 5
        // / 4 = 1 and column 2 * (5 % 4) = 2, so its label is at (1, 2) and its toggle at (1, 3).
        const int row = (k - 1) / 4;
        const int column = 2 * ((k - 1) % 4);
        QLayoutItem *labelItem = form.presetLayout->itemAtPosition(row, column);
        QLayoutItem *toggleItem = form.presetLayout->itemAtPosition(row, column + 1);
        // itemAtPosition() returns null for an empty cell, so this has to come before widget() is
        // called.
        QVERIFY(labelItem && toggleItem);
        auto *label = qobject_cast<QLabel *>(labelItem->widget());
        auto *toggle = qobject_cast<QSlider *>(toggleItem->widget());
        QVERIFY(label && toggle);
        QCOMPARE(label->objectName(), QString::fromLatin1(labels[k - 1]));
        QCOMPARE(label->text(), QStringLiteral("P%1").arg(k));
        QCOMPARE(label->maximumSize(), QSize(24, 16));
        QCOMPARE(toggle->objectName(), QStringLiteral("Preset%1check").arg(k));
        QCOMPARE(toggle->toolTip(), QStringLiteral("Enable/Disable Preset %1 for Focus Stacking").arg(k));
        QCOMPARE(toggle->maximumSize(), QSize(22, 20));
        // With a maximum of 1 the slider serves as an on/off switch.
        QCOMPARE(toggle->maximum(), 1);
    }
}

void CameraWidgetsTest::dialogWindowSize()
{
    QDialog dialog;
    Ui::CameraControl form;
    form.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("CameraControl"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Camera Control"));
    QCOMPARE(dialog.size(), QSize(650, 750));
    QVERIFY(!dialog.windowIcon().isNull());
    // Sizes outside the limits are clamped: the width ends at 650 and the height stays between 60
    // and 750, so 700 x 10 becomes 650 x 60 and a height of 900 becomes 750.
    dialog.resize(700, 10);
    QCOMPARE(dialog.size(), QSize(650, 60));
    dialog.resize(650, 900);
    QCOMPARE(dialog.size(), QSize(650, 750));

    QDialog named;
    // setupUi() names the dialog when it has no name yet; a name set by the caller survives.
    named.setObjectName(QStringLiteral("mine"));
    Ui::CameraControl second;
    second.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
}

// Reads the form right after setupUi(), with no camera or settings code involved, so these are the
// values of the form itself.
void CameraWidgetsTest::dialogRangesAndStartValues()
{
    QDialog dialog;
    Ui::CameraControl form;
    form.setupUi(&dialog);
    QCOMPARE(form.WDValue->minimum(), 10.0);
    QCOMPARE(form.WDValue->maximum(), 1250.0);
    QCOMPARE(form.WDValue->decimals(), 1);
    QCOMPARE(form.WDValue->value(), 230.0);
    QCOMPARE(form.screenSizeBox->minimum(), 10.0);
    QCOMPARE(form.screenSizeBox->maximum(), 125.0);
    QCOMPARE(form.screenSizeBox->value(), 24.0);
    QCOMPARE(form.zoomValue->minimum(), 1.0);
    QCOMPARE(form.zoomValue->maximum(), 30.0);
    QCOMPARE(form.zoomValue->suffix(), QStringLiteral(" x"));
    QCOMPARE(form.contrastSlider->minimum(), -100);
    QCOMPARE(form.contrastSlider->maximum(), 300);
    QCOMPARE(form.contrastSlider->value(), 100);
    QCOMPARE(form.claritySlider->value(), 1);
    QCOMPARE(form.claritySlider->maximum(), 4);
    QCOMPARE(form.expSlider->value(), 0);
    QCOMPARE(form.expSlider->minimum(), -7);
    QCOMPARE(form.shutterSlider->value(), 0);
    QCOMPARE(form.gainSlider->value(), 1);
    QCOMPARE(form.zoomSlider->value(), 1);
    QCOMPARE(form.irisSlider->value(), 1);
    QStringList lenses;
    for (int i = 0; i < form.LensBox->count(); ++i)
        lenses << form.LensBox->itemText(i);
    QCOMPARE(lenses, QStringList({"No Lens", "+1 Lens", "+2 Lens", "+3 Lens", "+5 Lens"}));

    QCOMPARE(form.presetBox->value(), 1.0);
    form.decrPreset->click();
    QCOMPARE(form.presetBox->value(), 1.0);
    // The form itself connects the minus and plus buttons, as no other code runs here. 20 steps up
    // from 1 stop at 16, and the next step down gives 15, so surplus clicks are not saved up.
    for (int i = 0; i < 20; ++i)
        form.incrPreset->click();
    QCOMPARE(form.presetBox->value(), 16.0);
    form.decrPreset->click();
    QCOMPARE(form.presetBox->value(), 15.0);
}

void CameraWidgetsTest::dialogShortcuts()
{
    QDialog dialog;
    Ui::CameraControl form;
    form.setupUi(&dialog);
    dialog.show();
    // Shortcuts act in the active window, so the keys are sent once the dialog has become active.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    form.cameraBox->setFocus(); // first in the focus chain; a text field would take the key
    QSignalSpy zoomOut(form.decrZoom, &QPushButton::clicked);
    QSignalSpy zoomIn(form.incrZoom, &QPushButton::clicked);
    QTest::keyClick(&dialog, Qt::Key_S);
    // A shortcut presses the button through a short animation and clicked follows a little later,
    // so the count is polled. The other spy must keep its count, which shows that S and A are not
    // mixed up.
    QTRY_COMPARE(zoomOut.count(), 1);
    QCOMPARE(zoomIn.count(), 0);
    QTest::keyClick(&dialog, Qt::Key_A);
    QTRY_COMPARE(zoomIn.count(), 1);
    QCOMPARE(zoomOut.count(), 1);
}

void CameraWidgetsTest::dialogTranslationContext()
{
    OneEntryTranslator translator;
    // Installed before setupUi(), which looks the texts up with CameraControl as their context. A
    // different context would leave the title in English.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QDialog dialog;
    Ui::CameraControl form;
    form.setupUi(&dialog);
    // The widgets hold their texts by now, so taking the translator away does not change them, and
    // it is gone even if a check below ends the test early.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kamerasteuerung"));
    QCOMPARE(form.label_5->text(), QStringLiteral("Zoom"));
}

void CameraWidgetsTest::sliderMark_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("mark");
    // The mark lies at the default's share of the range times the length, rounded: 1280 / 61440 *
    // 300 = 6.25 gives 6. A minimum other than 0 is taken off first: (220 - 193) / (567 - 193) *
    // 300 = 21.7 gives 22. A vertical slider has its minimum at the bottom, so there the 6 becomes
    // 300 - 6 = 294.
    QTest::newRow("horizontal 300") << int(Qt::Horizontal) << QSize(300, 35) << 0 << 61440 << 1280 << 6;
    QTest::newRow("vertical 300") << int(Qt::Vertical) << QSize(35, 300) << 0 << 61440 << 1280 << 294;
    QTest::newRow("M48 range") << int(Qt::Horizontal) << QSize(300, 35) << 193 << 567 << 220 << 22;
    QTest::newRow("horizontal 200") << int(Qt::Horizontal) << QSize(200, 35) << 0 << 4000 << 1280 << 64;
}

void CameraWidgetsTest::sliderMark()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, defaultValue);
    QFETCH(int, mark);
    // The braces are needed: with round brackets this line would declare a function named slider
    // with a parameter called orientation.
    DefaultValueSlider slider {Qt::Orientation(orientation)};
    slider.setRange(minimum, maximum);
    slider.setValue(maximum); // the handle far from the mark
    slider.setDefaultValue(defaultValue);
    slider.resize(size);
    // grab() paints the widget without showing it. The expected positions assume one image pixel
    // per widget unit, that is, a device pixel ratio of 1.
    const QImage picture = slider.grab().toImage();
    const bool horizontal = orientation == Qt::Horizontal;
    // Read along the widget's edge, away from the groove in the middle.
    QCOMPARE(darkest(picture, horizontal, 1), mark);
    // Reads near the opposite edge, so the mark has to be visible on both sides of the groove.
    QCOMPARE(darkest(picture, horizontal, horizontal ? size.height() - 2 : size.width() - 2), mark);
}

void CameraWidgetsTest::sliderMarkFollowsDefaultOnly()
{
    DefaultValueSlider slider(Qt::Horizontal);
    QCOMPARE(slider.defaultValue(), 10000);
    QCOMPARE(slider.pageStep(), 2048);
    QCOMPARE(slider.minimumSize(), QSize(35, 35));
    QCOMPARE(slider.maximumHeight(), 35);
    slider.setRange(0, 4000);
    slider.resize(200, 35);
    slider.setValue(4000);
    slider.setDefaultValue(1280);
    // 1280 / 4000 * 200 = 64. A default of 2000 moves the mark to 100, and a new slider value of
    // 3800 leaves it there.
    QCOMPARE(darkest(slider.grab().toImage(), true, 1), 64);
    slider.setDefaultValue(2000);
    QCOMPARE(darkest(slider.grab().toImage(), true, 1), 100);
    slider.setValue(3800);
    QCOMPARE(darkest(slider.grab().toImage(), true, 1), 100);

    DefaultValueSlider vertical(Qt::Vertical);
    // The limit of 35 applies across the slider: to the height when it is horizontal, to the width
    // when it is vertical.
    QCOMPARE(vertical.minimumSize(), QSize(35, 40));
    QCOMPARE(vertical.maximumWidth(), 35);
}

void CameraWidgetsTest::panelLock_data()
{
    QTest::addColumn<QVariant>("lock");
    QTest::addColumn<bool>("locked");
    QTest::newRow("CCCP true") << QVariant(true) << true;
    QTest::newRow("CCCP false") << QVariant(false) << false;
    // An invalid QVariant makes setLock() remove the key, and a missing key counts as unlocked.
    QTest::newRow("CCCP absent") << QVariant() << false;
}

void CameraWidgetsTest::panelLock()
{
    QFETCH(QVariant, lock);
    QFETCH(bool, locked);
    // Stored before the panel is built, so the lock is in place whenever the panel reads it.
    setLock(lock);
    VeridanCameraControls panel;
    Ui::cameracontrols &ui = *panel.ui;
    // The exposure, shutter and iris controls, which a locked panel does not bring back once they
    // are hidden. Their containers, such as exp_widget, are in the other list and have to be shown
    // at the end in either case.
    const QList<QWidget *> locking {
        ui.incrExp, ui.decrExp, ui.incrShutter, ui.decrShutter, ui.incrIris, ui.decrIris,
        ui.exposureSlider, ui.shutterSlider, ui.autoExposure, ui.irisSlider, ui.exp_label,
        ui.shutter_label, ui.iris_label, ui.shutterValue, ui.irisValue};
    const QList<QWidget *> others {ui.exp_widget, ui.shutter_widget, ui.iris_widget, ui.focus_widget,
                                   ui.zoom_widget, ui.incrFocus, ui.decrFocus, ui.autoFocus, ui.zoomSlider,
                                   ui.zoomValue, ui.focus_label, ui.zoom_label, panel.focusSlider};
    auto allHidden = [&](bool hidden) {
        // isHidden() tells whether the control itself was hidden. isVisible() would be false for
        // all of them, as the panel is not shown in this test.
        for (QWidget *control : locking)
            if (control->isHidden() != hidden)
                return false;
        return true;
    };
    auto othersShown = [&]() {
        for (QWidget *control : others)
            if (control->isHidden())
                return false;
        return true;
    };
    panel.setControlsVisible(true);
    QVERIFY(allHidden(false)); // a locked panel keeps visible controls visible
    // Hide, then show again: this is where the lock makes a difference. Without it everything
    // returns; with it the controls in the first list stay hidden.
    panel.setControlsVisible(false);
    QVERIFY(allHidden(true));
    panel.setControlsVisible(true);
    QVERIFY(allHidden(locked));
    QVERIFY(othersShown());
}

void CameraWidgetsTest::panelSliderRanges_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("ranges"); // iris, shutter, exposure: min, max each
    QTest::newRow("1 2 5 7") << QList<int> {1, 2, 5, 7} << QList<int> {1, 13, 0, 21, -7, 7};
    QTest::newRow("3 4 6 8") << QList<int> {3, 4, 6, 8} << QList<int> {1, 21, 6, 33, -7, 7};
    QTest::newRow("9 0") << QList<int> {9, 0} << QList<int> {12, 33, 1, 10, 1, 6};
}

void CameraWidgetsTest::panelSliderRanges()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, ranges);
    for (int type : qAsConst(types)) {
        // A new panel for each type, so the limits cannot be left over from the type before.
        VeridanCameraControls panel;
        panel.setSliderRanges(type);
        const QList<int> got {panel.ui->irisSlider->minimum(), panel.ui->irisSlider->maximum(),
                              panel.ui->shutterSlider->minimum(), panel.ui->shutterSlider->maximum(),
                              panel.ui->exposureSlider->minimum(), panel.ui->exposureSlider->maximum()};
        QCOMPARE(got, ranges);
    }
}

void CameraWidgetsTest::jumpSliderToClick_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");
    const int v = Qt::Vertical;
    const int h = Qt::Horizontal;
    const int left = Qt::LeftButton;
    // The value follows the distance from the minimum end: (100 - 1) * 255 / 100 = 252.45 is cut
    // to 252, and x 50 gives 127.5, cut to 127. Inverted, the top is the minimum end, so y 0 gives
    // 0. Rows that expect 100 keep the start value: the right button, a disabled slider, and a
    // slider of size 0, which has no length to divide by.
    QTest::newRow("vertical y 1") << v << QSize(20, 100) << 255 << false << true << left << QPoint(5, 1) << 252;
    QTest::newRow("vertical y 0") << v << QSize(20, 100) << 255 << false << true << left << QPoint(5, 0) << 255;
    QTest::newRow("vertical inverted y 0") << v << QSize(20, 100) << 255 << true << true << left << QPoint(5, 0) << 0;
    QTest::newRow("horizontal x 0") << h << QSize(100, 20) << 255 << false << true << left << QPoint(0, 5) << 0;
    QTest::newRow("horizontal x 50") << h << QSize(100, 20) << 255 << false << true << left << QPoint(50, 5) << 127;
    QTest::newRow("right button") << v << QSize(20, 100) << 255 << false << true << int(Qt::RightButton) << QPoint(5, 1) << 100;
    QTest::newRow("disabled") << v << QSize(20, 100) << 255 << false << false << left << QPoint(5, 1) << 100;
    QTest::newRow("toggle") << h << QSize(30, 20) << 1 << false << true << left << QPoint(29, 5) << 0;
    QTest::newRow("0 x 0") << v << QSize(0, 0) << 255 << false << true << left << QPoint(0, 0) << 100;
    QTest::newRow("0 x 0 horizontal") << h << QSize(0, 0) << 255 << false << true << left << QPoint(0, 0) << 100;
}

void CameraWidgetsTest::jumpSliderToClick()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, maximum);
    QFETCH(bool, inverted);
    QFETCH(bool, enabled);
    QFETCH(int, button);
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    VeridanCameraControls panel;
    QSlider slider {Qt::Orientation(orientation)};
    slider.setRange(0, maximum);
    // 100 differs from the values that the clicks lead to, so a slider left alone can be told from
    // one that moved. A toggle cannot hold 100 and starts at 0.
    slider.setValue(maximum == 1 ? 0 : 100);
    slider.setInvertedAppearance(inverted);
    slider.setEnabled(enabled);
    slider.setMinimumSize(0, 0);
    slider.setFixedSize(size);
    // The 0 x 0 rows depend on the slider really being that small, so the size is confirmed before
    // the click.
    QCOMPARE(slider.size(), size);
    QMouseEvent event = release(at, Qt::MouseButton(button));
    // Qt creates events as accepted, so the flag is cleared first; otherwise the last check could
    // not tell whether the panel accepted the event.
    event.ignore();
    panel.jumpSliderToClick(&slider, &event);
    QCOMPARE(slider.value(), expected);
    // The event has to be accepted exactly when the value has left its start. The toggle stays at
    // 0, so its event stays unaccepted.
    QCOMPARE(event.isAccepted(), expected != (maximum == 1 ? 0 : 100));
}

void CameraWidgetsTest::panelShortcuts()
{
    VeridanCameraControls panel;
    panel.show();
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    panel.ui->autoExposure->setFocus(); // first in the focus chain; the zoom field would take the key
    Ui::cameracontrols &ui = *panel.ui;
    QSignalSpy iris(ui.incrIris, &QPushButton::clicked);
    QSignalSpy exposure(ui.incrExp, &QPushButton::clicked);
    QSignalSpy irisDown(ui.decrIris, &QPushButton::clicked);

    // Right is a key of both incrIris and incrExp, and the mode decides which one gets it. Manual
    // mode disables exp_widget, so the arrows go to the iris; after setManualExposureMode(false)
    // the same key raises the exposure and the iris count stays at 1.
    panel.setManualExposureMode(true);
    QVERIFY(!ui.exp_widget->isEnabled());
    QVERIFY(ui.shutter_widget->isEnabled() && ui.iris_widget->isEnabled());
    QTest::keyClick(&panel, Qt::Key_Right);
    QTRY_COMPARE(iris.count(), 1);
    QTest::keyClick(&panel, Qt::Key_Left);
    QTRY_COMPARE(irisDown.count(), 1);
    QCOMPARE(exposure.count(), 0);

    panel.setManualExposureMode(false);
    QTest::keyClick(&panel, Qt::Key_Right);
    QTRY_COMPARE(exposure.count(), 1);
    QCOMPARE(iris.count(), 1);

    // Back to manual mode, where shutter_widget is enabled and its keys can act.
    panel.setManualExposureMode(true);
    const struct { QPushButton *button; Qt::Key key; Qt::KeyboardModifiers modifiers; } keys[] = {
        {ui.incrShutter, Qt::Key_S, Qt::NoModifier}, {ui.decrShutter, Qt::Key_S, Qt::ControlModifier},
        {ui.incrFocus, Qt::Key_F, Qt::NoModifier}, {ui.decrFocus, Qt::Key_F, Qt::ControlModifier}};
    for (const auto &key : keys) {
        // A new spy for each key, so each count starts at 0. The plain key raises the value, and
        // Ctrl with the same key lowers it.
        QSignalSpy clicks(key.button, &QPushButton::clicked);
        QTest::keyClick(&panel, key.key, key.modifiers);
        QTRY_COMPARE(clicks.count(), 1);
    }
    // The focus slider is a member of the panel rather than of ui, so its place in the form's
    // layout is checked separately.
    QCOMPARE(panel.focusSlider->parentWidget(), ui.focus_widget);
    QCOMPARE(ui.horizontalLayout->indexOf(panel.focusSlider), 0);
    QCOMPARE(panel.size(), QSize(270, 350));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Form"));
    panel.setPanelHidden(true);
    QVERIFY(panel.isHidden());
    panel.setPanelHidden(false);
    QVERIFY(!panel.isHidden());
}

void CameraWidgetsTest::presetButtons()
{
    Presets bar;
    QCOMPARE(bar.presetButtons().size(), 16);
    // Equal minimum and maximum keep a surrounding layout from stretching the bar.
    QCOMPARE(bar.height(), 65);
    QCOMPARE(bar.minimumHeight(), 65);
    QCOMPARE(bar.maximumHeight(), 65);
    QCOMPARE(bar.layout()->spacing(), 4);
    QCOMPARE(bar.layout()->contentsMargins(), QMargins(0, 0, 15, 18));
    for (int n = 1; n <= 16; ++n) {
        // List positions start at 0 and preset numbers at 1. The group ids follow the preset
        // number, so an id can be used without a shift.
        ZaruzaveButtons *button = bar.presetButtons()[n - 1];
        QCOMPARE(button->text(), QStringLiteral("P%1").arg(n));
        QCOMPARE(button->objectName(), QStringLiteral("Preset%1").arg(n));
        QCOMPARE(button->size(), QSize(35, 35));
        QCOMPARE(button->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(button->font().pointSize(), 7);
        QVERIFY(button->font().bold());
        QVERIFY(button->isCheckable());
        QCOMPARE(bar.buttonGroup()->id(button), n);
        QCOMPARE(button->parentWidget(), &bar);
    }
}

void CameraWidgetsTest::presetGroupIsExclusive()
{
    Presets bar;
    // Position 2 is preset 3 and position 7 is preset 8. The second click has to release the first
    // button, and checkedId() then gives 8, the preset number, not the position.
    bar.presetButtons()[2]->click();
    QVERIFY(bar.presetButtons()[2]->isChecked());
    bar.presetButtons()[7]->click();
    QVERIFY(bar.presetButtons()[7]->isChecked());
    QVERIFY(!bar.presetButtons()[2]->isChecked());
    QCOMPARE(bar.buttonGroup()->checkedId(), 8);
}

void CameraWidgetsTest::presetKeysAndToolTips()
{
    Presets bar;
    bar.show();
    QApplication::setActiveWindow(&bar);
    QVERIFY(QTest::qWaitForWindowActive(&bar));
    ZaruzaveButtons *ten = bar.presetButtons()[9];
    ZaruzaveButtons *twelve = bar.presetButtons()[11];
    // Until updateNames() is called, the tool tips read "Preset 12" with a space; afterwards a
    // preset without a stored name reads "Preset12". Presets 10, 11 and 12 are on the keys 0,
    // Shift+1 and Shift+2.
    QCOMPARE(ten->toolTip(), QStringLiteral("Preset 10 [0]"));
    QCOMPARE(twelve->toolTip(), QStringLiteral("Preset 12 [SHIFT + 2]"));
    QTest::keyClick(&bar, Qt::Key_0);
    QTRY_VERIFY(ten->isChecked());
    QTest::keyClick(&bar, Qt::Key_2, Qt::ShiftModifier);
    QTRY_VERIFY(twelve->isChecked());
    QTest::keyClick(&bar, Qt::Key_4);
    QTRY_VERIFY(bar.presetButtons()[3]->isChecked());
    bar.updateNames(QStringLiteral("P70"));
    QCOMPARE(twelve->toolTip(), QStringLiteral("Preset12 [SHIFT + 2]"));
    // The keys have to go on working after updateNames() has replaced the tool tips.
    QTest::keyClick(&bar, Qt::Key_1, Qt::ShiftModifier);
    QTRY_VERIFY(bar.presetButtons()[10]->isChecked());
}

void CameraWidgetsTest::presetStoredNames()
{
    {
        // The store is destroyed at the end of the block, which writes the name out before the bar
        // reads it.
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(QStringLiteral("K70")));
        store->setValue(QStringLiteral("Presets/Preset4/PresetName"), QStringLiteral("Wheels"));
    }
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(QStringLiteral("P70")));
        store->setValue(QStringLiteral("Presets/Preset4/PresetName"), QStringLiteral("Gears"));
        // Each model has a file of its own, so the same key can hold Wheels for K70 and Gears for
        // P70.
        QVERIFY(store->fileName().endsWith(QStringLiteral("Veridan/P70.ini")));
    }
    Presets bar;
    // One bar is switched between two models, so a name of the first must not stay behind for the
    // second. Preset 5 has no stored name and falls back to Preset5.
    bar.updateNames(QStringLiteral("P70"));
    QCOMPARE(bar.presetButtons()[3]->toolTip(), QStringLiteral("Gears [4]"));
    QCOMPARE(bar.presetButtons()[4]->toolTip(), QStringLiteral("Preset5 [5]"));
    bar.updateNames(QStringLiteral("K70"));
    QCOMPARE(bar.presetButtons()[3]->toolTip(), QStringLiteral("Wheels [4]"));
}

QTEST_MAIN(CameraWidgetsTest)
#include "tst_camera_widgets.moc"
