#pragma once

#include "View/ColorCountingWindow.h"

class QLabel;
class QPushButton;
class QSlider;
class QXmlStreamReader;
class QXmlStreamWriter;
class RangeSlider;
class VeridanViewHandler;

// The modeless window "Color Based Object Counting": hue, saturation and value ranges,
// blob size and minimum object area for the colour-based count of the owner view's
// picture, kept in the settings group "ColorBasedCounting" and in XML files of the user's
// choice. Opening it counts once with the stored values (or the picture's own colours when
// none are stored); a colour pick hands it the values the scene derived and counted with.
class ColorBasedSegmentationDialog : public ColorCountingWindow
{
    Q_OBJECT

public:
    explicit ColorBasedSegmentationDialog(VeridanViewHandler *owner, QWidget *parent = nullptr);
    ~ColorBasedSegmentationDialog() override;

    void openDialog() override;

    // The eight values the controls hold, in counting order.
    SegmentationValues currentValues() const;

    // Splits "low-high" at every "-": exactly two parts give true, each read as a decimal
    // number (a part that is not one reads as 0).
    static bool splitRange(const QString &text, int &low, int &high);

public slots:
    // The values of a colour pick: the controls take them and the window shows again; the
    // scene has counted with them already.
    void updateColorBasedCountingValues(const SegmentationValues &segmentation_values) override;
    void updateChannelRange(int minValue, int maxValue);
    void updateThreshold(int value);
    void updateMinObjectSize(int value);
    void updateSliderPositions();
    void saveSettingsToXml();
    void loadSettingsFromXml();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    RangeSlider *addRangeRow(QLayout *layout, QLabel *&label, const QString &text,
                             const QString &name);
    QSlider *addValueSlider(QLayout *layout, const QString &name);
    QPushButton *addButton(QLayout *layout, const QString &text, const QString &name);
    // Steps of an opening around the count: the stored values, one count when asked,
    // showing, and storing what the controls hold.
    void openWithStoredValues(bool count);
    void applyCounting(bool automatic);
    bool loadFromSettings();
    void saveToSettings();
    void readSettingsXml(QXmlStreamReader &reader);
    void writeSettingsXml(QXmlStreamWriter &writer);
    void setRangeFrom(RangeSlider *slider, const QString &text);
    void showFileError(const QString &text);

    bool active = false;
    VeridanViewHandler *owner;
    RangeSlider *hRangeSlider = nullptr;
    RangeSlider *sRangeSlider = nullptr;
    RangeSlider *vRangeSlider = nullptr;
    QSlider *blobSlider = nullptr;
    QSlider *areaSlider = nullptr;
    QLabel *hLabel = nullptr;
    QLabel *sLabel = nullptr;
    QLabel *vLabel = nullptr;
    QLabel *blobLabel = nullptr;
    QLabel *areaLabel = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *loadButton = nullptr;
    QPushButton *pickButton = nullptr;
};
