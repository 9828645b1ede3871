#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// A horizontal slider with two handles that select a lower and an upper value between a
// minimum and a maximum. Values set by the program are never reported: only the release
// of a dragged handle emits that handle's value.
class RangeSlider : public QWidget
{
    Q_OBJECT

public:
    explicit RangeSlider(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    int lowerValue() const { return lower; }
    int upperValue() const { return upper; }
    int minimumValue() const { return minimum; }
    int maximumValue() const { return maximum; }
    void setRange(int aMinimum, int aMaximum);

    // Geometry in widget pixels, for painting and for the mouse.
    int trackLength() const;
    int handlePosition(int value) const;
    QRect lowerHandleRect() const;
    QRect upperHandleRect() const;
    QRect grooveRect() const;
    QColor selectionColor() const { return selection; }

    static constexpr int handleWidth = 15;
    static constexpr int handleLength = 35;
    static constexpr int grooveThickness = 5;
    static constexpr int sideMargin = 1;

signals:
    void lowerValueChanged(int aLowerValue);
    void upperValueChanged(int aUpperValue);
    void rangeChanged(int aMin, int aMax);

public slots:
    void setLowerValue(int aLowerValue);
    void setUpperValue(int aUpperValue);
    void setMinimum(int aMinimum);
    void setMaximum(int aMaximum);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect handleRect(int value) const;
    // The interval the mapping divides by: an empty range maps as if it were 1 wide.
    int mappedInterval() const { return interval > 0 ? interval : 1; }
    void rangeReset();

    int minimum = 0;
    int maximum = 100;
    int lower = 0;
    int upper = 100;
    bool lowerPressed = false;
    bool upperPressed = false;
    int interval = 100;
    int dragOffset = 0;
    QColor enabledColor = QColor(250, 250, 250);
    QColor disabledColor = QColor(Qt::darkGray);
    QColor selection = enabledColor;
};
