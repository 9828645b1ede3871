#pragma once

#include <QLabel>

// A one-line label for changing texts (hints, instructions) in a row of fields: it asks for
// its whole text's width, and where the row has less room it shows the text cut with "…"
// and offers the whole text as its tool tip, so nothing is lost.
class ElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // True while the text does not fit and is shown cut.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateToolTip();
    QString ownToolTip;
};
