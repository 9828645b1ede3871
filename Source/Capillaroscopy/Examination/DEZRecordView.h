/*
 * Declares a graphics view that creates, fills and deletes its own scene and relays the scene's
 * picture choice as a signal.
 */
#pragma once

#include <QGraphicsView>
#include <QPixmap>
#include <QString>

class DEZRecordScene;

// The view of the history pop-up; it passes a chosen picture on.
class DEZRecordView : public QGraphicsView
{
    Q_OBJECT

public:
    DEZRecordView();
    ~DEZRecordView() override;

    void addPixmapItem(const QPixmap &picture, int column, int row, const QString &fileName);
    void addTextItem(const QString &text, int row);
    void deleteItems();
    int pictureCount() const { return pictures; }
    // The view keeps ownership, so the pointer must not be used after the view is gone.
    DEZRecordScene *recordScene() const { return recordsScene; }

signals:
    void openImageSignal(QString fileName, QString examination);

public slots:
    void imageClicked(const QString &fileName, const QString &examination);

private:
    DEZRecordScene *recordsScene = nullptr;
    int pictures = 0;
};
