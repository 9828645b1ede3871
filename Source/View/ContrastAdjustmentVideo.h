#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QAbstractButton;

// The "Video Adjustment" window of live video. Its controls come later; the operations the
// capture controller forwards exist and do nothing yet. The grabber is taken as a plain
// object so this subsystem needs nothing of the video subsystem.
class ContrastAdjustmentVideo : public QDialog
{
    Q_OBJECT

public:
    explicit ContrastAdjustmentVideo(QObject *grabber, QWidget *parent = nullptr);
    ~ContrastAdjustmentVideo() override;

    void showAdjustment();
    void setContrast(const QString &modeName);
    void setFlip(const QString &modeName);
    void setContrast(int value);
    void resetFlip();
    void toggleAutoExposure();
    void addPresetConnections(const QList<QAbstractButton *> &buttons);
    bool isSavedInPreset() const { return savedInPreset; }
    void updateCameraParameters();

public slots:
    void accept() override;
    void horizontalFlip(int state);
    void verticalFlip(int state);

private:
    QObject *grabber;
    QString modeName;
    bool savedInPreset = false;
};
