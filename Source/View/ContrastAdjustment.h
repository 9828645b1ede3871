#pragma once

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QSlider;
class VeridanViewHandler;

namespace Ui {
class imageContrastForm;
}

// The "Image Adjustment" dialog of a picture view: brightness and contrast with step buttons,
// the two flips, black and white, enhanced contrast (CLAHE), Reset, OK, Cancel and Help.
// It holds no picture: every change goes at once to its view, and Cancel puts back the flips
// and sliders as they were when the dialog opened.
//
// The "Flip Horizontal" box mirrors left to right, which is the view's flipVertical; the
// "Flip Vertical" box calls the view's flipHorizontal.
class ContrastAdjustment : public QDialog
{
    Q_OBJECT

public:
    enum Mode { NoMode = 0, BlackAndWhiteMode = 1, EnhancedContrastMode = 2 };

    ContrastAdjustment(VeridanViewHandler *view, QWidget *parent);
    ~ContrastAdjustment() override;

    // Runs the dialog modally; Cancel restores the flips and sliders.
    void showAdjustment();
    // The main window's Enhance Contrast button: toggles enhanced contrast.
    void setClahe(bool on);
    int mode() const { return currentMode; }

public slots:
    void helpFunc2();
    void changeAll(int);
    void horizontalFlip(bool on);
    void verticalFlip(bool on);
    void resetBlackAndWhite(int = 0);
    void blackAndWhiteClicked(int id);
    void reset();
    void increaseBrightness();
    void decreaseBrightness();
    void increaseContrast();
    void decreaseContrast();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectSliders();
    void disconnectSliders();
    void updateValueLabels();
    void setNeutralSliders();
    void setControlsEnabled(bool enabled);
    static void stepSlider(QSlider *slider, int step);

    VeridanViewHandler *view;
    std::unique_ptr<Ui::imageContrastForm> form;
    QButtonGroup *modeGroup = nullptr;
    QCheckBox *noneBox = nullptr;
    int currentMode = NoMode;
};
