/*
 * Shows a DEZRecordScene without scroll bars or a border, passes new items down to it and sends
 * its openImage signal on as openImageSignal. It also counts the pictures handed to the scene
 * since the last clearing.
 */
#include "Capillaroscopy/Examination/DEZRecordView.h"

#include "Capillaroscopy/Examination/DEZRecordScene.h"

#include <QDebug>

DEZRecordView::DEZRecordView()
{
    qDebug() << "DEZRecordView::DEZRecordView";
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 100);border:0px"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without this, content smaller than the view would be centred in it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    recordsScene = new DEZRecordScene(this);
    setScene(recordsScene);
    connect(recordsScene, &DEZRecordScene::openImage, this, &DEZRecordView::imageClicked);
}

DEZRecordView::~DEZRecordView()
{
    qDebug() << "DEZRecordView::~DEZRecordView";
    // The scene is a child of the view; deleting it here takes it off the child list, so QObject
    // does not delete it again.
    delete recordsScene;
}

void DEZRecordView::addPixmapItem(const QPixmap &picture, int column, int row, const QString &fileName)
{
    qDebug() << "DEZRecordView::addPixmapItem";
    // A null picture leaves its place in the grid empty and is not counted.
    if (picture.isNull())
        return;
    ++pictures;
    recordsScene->addPixmapItem(picture, column, row, fileName);
}

void DEZRecordView::addTextItem(const QString &text, int row)
{
    qDebug() << "DEZRecordView::addTextItem";
    recordsScene->addTextItem(text, row);
}

void DEZRecordView::deleteItems()
{
    qDebug() << "DEZRecordView::deleteItems";
    recordsScene->deleteItems();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictures = 0;
}

void DEZRecordView::imageClicked(const QString &fileName, const QString &examination)
{
    qDebug() << "DEZRecordView::imageClicked" << fileName << examination;
    emit openImageSignal(fileName, examination);
}
