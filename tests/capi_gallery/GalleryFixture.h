#pragma once

// Picture folders and the small helpers that the gallery tests share.
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/ImageGallery.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace GalleryFixture {

inline bool writePicture(const QString &path, const QSize &size, const QColor &colour, const char *format = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < size.height(); y += 16)
        image.setPixelColor(size.width() / 2, y, Qt::white); // not a flat picture
    return image.save(path, format);
}

// The folder of the tests' table: 1.jpg, 2.jpg, 10.jpg, X.JPG and a broken.png.
inline bool makeTableFolder(const QString &folder)
{
    QDir().mkpath(folder);
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};
    const QStringList names{QStringLiteral("1.jpg"), QStringLiteral("2.jpg"), QStringLiteral("10.jpg"),
                            QStringLiteral("X.JPG")};
    for (int i = 0; i < names.size(); ++i) {
        if (!writePicture(folder + names.at(i), QSize(64, 48), colours[i], "JPG"))
            return false;
    }
    QFile broken(folder + QStringLiteral("broken.png"));
    return broken.open(QIODevice::WriteOnly) && broken.write("\x89PNG\r\n\x1a\n not really") > 0;
}

inline QListWidget *pictureList(ImageGallery &gallery)
{
    return gallery.findChild<QListWidget *>(QStringLiteral("capiImages"));
}

inline QStringList shownNames(ImageGallery &gallery)
{
    QStringList names;
    QListWidget *list = pictureList(gallery);
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

inline void setIconsSorted(const QVariant &value)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (value.isValid())
        store->setValue(QStringLiteral("Icons Sorted"), value);
    else
        store->remove(QStringLiteral("Icons Sorted"));
}

// Selects the items with these names (in this order), the last one current.
inline void select(ImageGallery &gallery, const QStringList &names)
{
    QListWidget *list = pictureList(gallery);
    list->clearSelection();
    for (const QString &name : names) {
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        if (found.isEmpty())
            continue;
        list->setCurrentItem(found.first(), QItemSelectionModel::Select);
    }
}

// Opens the context menu over the item (or point) and runs choose on the shown menu; the
// texts of its entries are kept. Nothing runs when no menu shows.
class ContextMenu
{
public:
    QStringList entries;
    bool shown = false;

    void openAt(ImageGallery &gallery, const QPoint &point, const std::function<void(QMenu *)> &choose)
    {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            timer.stop();
            shown = true;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    entries << action->text();
            }
            choose(menu);
        });
        timer.start();
        QMetaObject::invokeMethod(&gallery, "showContextMenu", Q_ARG(QPoint, point));
    }

    static void pick(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                menu->close(); // as a click does: the menu goes, then its entry runs
                action->trigger();
                return;
            }
        }
        menu->close();
    }
};

inline QPoint centreOf(ImageGallery &gallery, const QString &name)
{
    QListWidget *list = pictureList(gallery);
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? QPoint(-1, -1) : list->visualItemRect(found.first()).center();
}

} // namespace GalleryFixture
