#pragma once

#include <QSlider>

// The focus slider of the camera dialog and panel: besides its handle it draws a thin
// line across itself at the camera's default focus position.
class DefaultValueSlider : public QSlider
{
public:
    explicit DefaultValueSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setDefaultValue(int value);
    int defaultValue() const { return defaultPosition; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation sliderOrientation;
    int defaultPosition = 10000;
};
