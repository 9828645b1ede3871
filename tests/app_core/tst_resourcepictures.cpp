// Our own pictures are read with the format their name gives, without loading the
// toolkit's image plugins, and read as the toolkit itself reads them; PNG icons are
// decoded when first used and look as the toolkit's own engine makes them; PNG resources
// that the toolkit reads by name (style sheets, pixmaps) load no image plugin either.
#include "App/ResourceIconEnginePlugin.h"
#include "App/ResourceImagePlugin.h"
#include "App/ResourcePicture.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtPlugin>

Q_IMPORT_PLUGIN(ResourceIconEnginePlugin)
Q_IMPORT_PLUGIN(ResourceImagePlugin)

namespace {

const QString splash = QStringLiteral(":/Tessal/images/color icons/Loadingnew.png");
const QString logo = QStringLiteral(":/Tessal/images/color icons/logga.png");
const QString toolIcon = QStringLiteral(":/Tessal/images/transparent icons/Image-adjustmentW.png");

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// A copy under a suffix no icon engine claims: QIcon then uses the toolkit's own engine.
QString plainCopy(const QTemporaryDir &folder, const QString &resource)
{
    const QString copy = folder.filePath(QFileInfo(resource).completeBaseName() + QStringLiteral(".picture"));
    if (!QFile::exists(copy))
        QFile::copy(resource, copy);
    return copy;
}

QImage painted(const QIcon &icon, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    icon.paint(&painter, target.rect(), Qt::AlignCenter, mode, state);
    return target;
}

} // namespace

class ResourcePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWithoutImagePlugins();
    void readsAsTheToolkit_data();
    void readsAsTheToolkit();
    void resourcesReadByNameAsFilesOnDisk_data();
    void resourcesReadByNameAsFilesOnDisk();
    void missingPictureIsNull();
    void pictureWithAWrongSuffixStillReads();
    void iconsMatchTheToolkitEngine_data();
    void iconsMatchTheToolkitEngine();
    void iconOfTwoStates();
    void missingIconIsNull();
    void iconOfAFileOnDiskIsReadAtOnce();

private:
    QTemporaryDir folder;
};

// First, before anything of this test reads a picture the toolkit's way.
void ResourcePicturesTest::readsWithoutImagePlugins()
{
    QVERIFY(!imagePluginLoaded());
    const QPixmap picture = ResourcePicture::pixmap(splash);
    QCOMPARE(picture.size(), QSize(640, 400));
    QVERIFY(!picture.mask().isNull());
    const QIcon icon(logo);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    QVERIFY(!icon.pixmap(32, QIcon::Disabled).isNull());
    QVERIFY(!imagePluginLoaded());

    // Read by name, as style sheets and the forms do.
    QToolButton button;
    button.setCheckable(true);
    button.setStyleSheet(QStringLiteral("QToolButton:checked{ image: url(%1);} QToolButton:!checked{ image: url(%2);}")
                             .arg(logo, toolIcon));
    button.ensurePolished();
    QVERIFY(!button.sizeHint().isEmpty());
    QVERIFY(!button.grab().isNull());
    QCOMPARE(QPixmap(logo).size(), QSize(64, 64));
    QCOMPARE(QImageReader(splash).size(), QSize(640, 400));
    QVERIFY(!imagePluginLoaded());
}

void ResourcePicturesTest::readsAsTheToolkit_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("splash") << splash;
    QTest::newRow("icon") << QStringLiteral(":/Tessal/images/color icons/logga.png");
    QTest::newRow("jpeg") << QStringLiteral(":/Tessal/images/color icons/K50-4.jpg");
}

void ResourcePicturesTest::readsAsTheToolkit()
{
    QFETCH(QString, path);
    const QImage ours = ResourcePicture::image(path);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours, QImage(path));
}

void ResourcePicturesTest::resourcesReadByNameAsFilesOnDisk_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("splash") << splash;
    QTest::newRow("icon") << logo;
    QTest::newRow("tool icon") << toolIcon;
}

// A resource read by name gives what the toolkit gives for the same file on disk, which
// it reads its own way: pixels, size, format and text keys.
void ResourcePicturesTest::resourcesReadByNameAsFilesOnDisk()
{
    QFETCH(QString, resource);
    const QString onDisk = folder.filePath(QFileInfo(resource).fileName());
    if (!QFile::exists(onDisk))
        QVERIFY(QFile::copy(resource, onDisk));
    QImageReader ours(resource);
    QImageReader toolkits(onDisk);
    QCOMPARE(ours.size(), toolkits.size());
    QCOMPARE(ours.imageFormat(), toolkits.imageFormat());
    QCOMPARE(ours.textKeys(), toolkits.textKeys());
    const QImage picture = ours.read();
    QVERIFY2(!picture.isNull(), qPrintable(ours.errorString()));
    QCOMPARE(picture, toolkits.read());
    QCOMPARE(QImage(resource), QImage(onDisk));
}

void ResourcePicturesTest::missingPictureIsNull()
{
    QVERIFY(ResourcePicture::image(QStringLiteral(":/no such picture.png")).isNull());
    QVERIFY(ResourcePicture::pixmap(folder.filePath(QStringLiteral("missing.jpg"))).isNull());
}

// A JPEG saved under ".png" is read all the same: the toolkit then finds the format.
void ResourcePicturesTest::pictureWithAWrongSuffixStillReads()
{
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    QImageWriter writer(path, "jpeg");
    QVERIFY2(writer.write(photo), qPrintable(writer.errorString()));
    QCOMPARE(ResourcePicture::image(path).size(), photo.size());
}

void ResourcePicturesTest::iconsMatchTheToolkitEngine_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("mode");
    for (const QString &resource : {logo, toolIcon}) {
        for (int extent : {16, 29, 64, 100}) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                QTest::addRow("%s %d mode %d", qPrintable(QFileInfo(resource).fileName()), extent, int(mode))
                    << resource << extent << int(mode);
        }
    }
}

void ResourcePicturesTest::iconsMatchTheToolkitEngine()
{
    QFETCH(QString, resource);
    QFETCH(int, extent);
    QFETCH(int, mode);
    const QIcon ours(resource);
    const QIcon toolkits(plainCopy(folder, resource));
    QVERIFY(!toolkits.isNull());
    const QSize size(extent, extent);
    const auto iconMode = QIcon::Mode(mode);
    for (QIcon::State state : {QIcon::Off, QIcon::On}) {
        QCOMPARE(ours.actualSize(size, iconMode, state), toolkits.actualSize(size, iconMode, state));
        QCOMPARE(ours.availableSizes(iconMode, state), toolkits.availableSizes(iconMode, state));
        QCOMPARE(ours.pixmap(size, iconMode, state).toImage(), toolkits.pixmap(size, iconMode, state).toImage());
        QCOMPARE(painted(ours, size, iconMode, state), painted(toolkits, size, iconMode, state));
    }
}

// A checkable button's icon: a picture for each state, as the forms give them.
void ResourcePicturesTest::iconOfTwoStates()
{
    QIcon ours;
    ours.addFile(logo, QSize(), QIcon::Normal, QIcon::Off);
    ours.addFile(toolIcon, QSize(), QIcon::Normal, QIcon::On);
    QIcon toolkits;
    toolkits.addFile(plainCopy(folder, logo), QSize(), QIcon::Normal, QIcon::Off);
    toolkits.addFile(plainCopy(folder, toolIcon), QSize(), QIcon::Normal, QIcon::On);
    for (QIcon::State state : {QIcon::Off, QIcon::On})
        QCOMPARE(ours.pixmap(24, QIcon::Normal, state).toImage(), toolkits.pixmap(24, QIcon::Normal, state).toImage());
    const QIcon copy = ours; // a copy shares the pictures and is not decoded again
    QCOMPARE(copy.pixmap(24, QIcon::Normal, QIcon::On).toImage(), ours.pixmap(24, QIcon::Normal, QIcon::On).toImage());
}

void ResourcePicturesTest::missingIconIsNull()
{
    const QIcon icon(QStringLiteral(":/Tessal/images/no such icon.png"));
    QVERIFY(icon.isNull());
    QVERIFY(icon.pixmap(32).isNull());
    QVERIFY(icon.availableSizes().isEmpty());
}

// Only resources are decoded late: a picture on disk may change or go after the icon.
void ResourcePicturesTest::iconOfAFileOnDiskIsReadAtOnce()
{
    const QString path = folder.filePath(QStringLiteral("gone.png"));
    QVERIFY(QFile::copy(logo, path));
    const QIcon icon(path);
    QVERIFY(QFile::remove(path));
    QCOMPARE(icon.pixmap(64).size(), QSize(64, 64));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ResourcePicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resourcepictures.moc"
