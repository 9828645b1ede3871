#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

// The icon engine of PNG icons. The toolkit's own engine decodes every file when the icon
// is made, and the program makes a few hundred icons for actions, menus and panels that
// a start never paints; this one decodes a file when the icon is first asked about its
// pixels or sizes (whether it is null is answered from the files alone).
// The decoded picture goes into a plain QIcon, which does the sizing, the disabled and
// active looks and the caching exactly as the toolkit's engine does.
class ResourceIconEngine : public QIconEngine
{
public:
    ResourceIconEngine() = default;
    ResourceIconEngine(const ResourceIconEngine &other) = default;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    void virtual_hook(int id, void *data) override;

private:
    struct PendingFile
    {
        QString name;
        QIcon::Mode mode;
        QIcon::State state;
    };

    QIcon &pictures();
    // Whether a file still to decode exists: our resources are pictures that decode.
    bool hasPendingFile() const;

    QIcon decoded;
    QList<PendingFile> pending;
};
