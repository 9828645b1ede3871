#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

// Stand-in for the focus-stacking panel until the stacking work lands: it only keeps
// the pictures handed to it, so the strip's hosting can be wired and tested.
class FocusStackingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FocusStackingWidget(QWidget *parent = nullptr);

    void addImage(const QString &folder, const QString &name);
    void removeImages();
    QStringList images() const { return paths; }

signals:
    void focusStackedImage(QImage &image);
    void showFocusImage(const QString &path);

private:
    QStringList paths;
};
