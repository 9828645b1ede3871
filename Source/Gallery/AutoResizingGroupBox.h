#pragma once

#include <QGroupBox>

// A group box that takes its size hint on every layout request, so it grows and
// shrinks with the text inside it.
class AutoResizingGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit AutoResizingGroupBox(const QString &title, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};
