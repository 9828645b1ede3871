#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DXFThresh;
}

// "Optical Edge Detection": automatic thresholds, or the blur strength and the two edge
// thresholds set by hand. The window re-runs the detection on processReleased.
class AutoDXF : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *autoKey = "DXF/AutoDXF";
    static constexpr const char *filterKey = "DXF/ManualFilterValue";
    static constexpr const char *lowerKey = "DXF/LowerThresholdValue";
    static constexpr const char *higherKey = "DXF/HigherThresholdValue";

    explicit AutoDXF(QWidget *parent = nullptr);
    ~AutoDXF() override;

    bool isAutoThresholding() const;
    int filterValue() const;
    int lowerThresholdValue() const;
    int higherThresholdValue() const;
    void setThresholdValues(int filter, int lower, int higher);

    // Stores what an automatic run chose, as "Done" would.
    static void storeThresholds(int filter, int lower, int higher);

signals:
    void processReleased();

public slots:
    void setFilterValue(int value);
    void setLowerThresholdValue(int value);
    void setHigherThresholdValue(int value);
    void setAutoThresholding(bool automatic);
    void processClicked();

private:
    std::unique_ptr<Ui::DXFThresh> ui;
};
