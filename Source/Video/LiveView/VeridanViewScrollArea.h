#pragma once

#include <QScrollArea>

// The frameless scroll area around a picture view. Arrow keys ask for the previous (Left,
// Up) or next (Right, Down) picture and still scroll; the wheel is swallowed, so it neither
// scrolls the area nor reaches the parent (the view inside zooms with it).
class VeridanViewScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit VeridanViewScrollArea(QWidget *parent = nullptr);
    ~VeridanViewScrollArea() override;

    // A flag the main window switches with full-screen view; the key and wheel handling
    // do not read it.
    void acceptEvents() { eventsIgnored = false; }
    void ignoreEvents() { eventsIgnored = true; }
    bool ignoresEvents() const { return eventsIgnored; }

signals:
    void scrollDown();
    void scrollUp();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool eventsIgnored = false;
};
