#pragma once

#include <QDir>
#include <QFutureSynchronizer>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <memory>
#include <mutex>

// Edge-based focus stacking, beside the pyramid-blending FocusStackingEngine. The pictures of
// one series are kept as numbered JPEG files (1.jpg, 2.jpg ...) in a private work folder
// (mode 0700, removed with the object), then every pixel of `result` is taken from the
// picture whose edge measure is greatest there. Pictures handed in as QImage are saved on
// the global thread pool; everything else runs on the caller's thread. One object serves
// one series: set `enhanced`, add the pictures, call focusStack() once, read `result`.
// When the work folder cannot be made, every add is refused and `result` stays empty. A
// picture that cannot be saved or copied there ends the series: later adds are refused,
// focusStack() leaves `result` empty and failure() says which file and why.
class FocusStacking
{
public:
    FocusStacking();
    // Waits for the saves, then removes the work folder with its content.
    ~FocusStacking();
    FocusStacking(const FocusStacking &) = delete;
    FocusStacking &operator=(const FocusStacking &) = delete;

    // False for a null or all-grey picture, or one of another size than the first.
    bool addImage(const QImage &image);
    // Copies the file into the work folder. False, using up no number, when its size cannot
    // be read, exceeds the picture limit or differs from the first picture's; false too when
    // the copy fails, which ends the series.
    bool addImageFile(const QString &path);
    // Builds `result` once every save has finished, empties the work folder and sharpens
    // `result` in the enhanced mode. After a failed save it only empties the folder. A
    // numbered file that cannot be read throws cv::Exception.
    void focusStack();
    // The first save or copy into the work folder that failed, naming the file and the
    // system's reason; empty while all went well. Waits for the saves under way.
    QString failure();
    void edgeDetection();
    // Folds the grey version of `current` (picture `number`, counted from 1) into `result`
    // and `maxMap`; the grey picture is brightened towards picture 1 in place.
    void processImage(cv::Mat &grey, int number);
    float mean(const cv::Mat &grey);
    // result += max(result - blur(result), 0), saturated.
    void enhancedFS();
    void saveImage(QImage image, int number);
    // Removes the series' numbered files (regular files named <n>.jpg, links never
    // followed); true when all of them are gone.
    bool clearWorkFolder();

    cv::Mat result;  // 8-bit B,G,R: the stacked picture, valid after focusStack()
    cv::Mat current; // 8-bit B,G,R: the picture being folded in
    bool enhanced = false;
    qint32 imageCount = 0;
    QDir workDir;
    qint32 rows = 0;
    qint32 cols = 0;
    cv::Mat maxMap; // 16-bit: per pixel the greatest measure so far
    float referenceMean = 0.f;

private:
    bool hasWorkFolder() const;
    QString numberedPath(int number) const;
    void selectSharper(const cv::Mat &measure);
    void recordFailure(const QString &text);
    bool hasFailed() const;

    std::unique_ptr<QTemporaryDir> folder; // null when there is no temporary folder at all
    QFutureSynchronizer<void> saves;
    mutable std::mutex failureLock; // saves report from the pool's threads
    QString firstFailure;
};
