#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QWidget>

namespace cv { class Mat; }

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The focus-stacking side panel: up to 40 pictures of one size, stacked into one picture
// by the focus-stacking engine on the manual button. The picture strip creates it and
// feeds it; the stacked picture leaves through focusStackedImage. While a stacking runs
// the panel's controls are disabled, and a panel closed meanwhile goes once the run ends.
class FocusStackingWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumImages = 40;

    explicit FocusStackingWidget(QWidget *parent = nullptr);
    ~FocusStackingWidget() override;

    // Offers folder + name to the list (folder ends with a separator).
    void addImage(const QString &folder, const QString &name);
    void removeFile(const QString &path);
    void removeImages();
    void showImagesWidgetItems();

    QStringList images() const { return imagePaths; }
    bool isStacking() const { return stacking; }
    // Hides and disconnects the panel at once and deletes it later, after a running
    // stacking has returned; that run's picture is dropped.
    void closeWhenIdle();

    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *statusLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *enhancedButton = nullptr;
    QPushButton *autoButton = nullptr;
    QPushButton *manualButton = nullptr;

signals:
    void checkPlay();
    void automateFocus();
    void focusStackedImage(QImage &image);
    void showFocusImage(const QString &path);

public slots:
    void removeSelectedItem(const QPoint &position);
    void showImage(QListWidgetItem *item);
    void processFocusStacking();
    void veridanHelpClicked();
    void clearImageWidget();
    void selectImages();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildWidgets();
    void buildLayout();
    void connectControls();
    void showStatus(const char *colour, const QString &text);
    QPushButton *makeIconButton(const QString &icon, int iconSide, const QString &toolTip);
    QSize readablePictureSize(const QString &path) const;
    void keepReadableOfOneSize();
    QIcon iconFor(const QString &path);
    void setControlsEnabled(bool enabled);
    bool stackListedImages(cv::Mat *rgb);

    QVBoxLayout *mainLayout = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *helpButton = nullptr;
    QListWidget *imageList = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QGridLayout *iconGrid = nullptr;
    QPushButton *clearButton = nullptr;
    QPushButton *folderButton = nullptr;
    bool processingFailed = false;
    QStringList imagePaths;
    int referenceHeight = 0;
    int referenceWidth = 0;

    bool stacking = false;
    bool closing = false;
    QList<bool> enabledBeforeRun;
    // Icons are small copies of the pictures, so a long list stays cheap to rebuild.
    QHash<QString, QIcon> icons;
};
