// dxfdemo [picture]: the "DXF Edit and Overlay" window on its own, over the picture (or the
// grey placeholder). "Go Live" shows synthetic 1920 x 1080 frames at 30 fps; pictures the
// window hands over for saving are written as dxfdemo-<n>.png into the current folder.
#include "App/StartUp.h"
#include "Compare/Dxf/DxfWindow.h"
#include "Platform/Files/SafePictureWriter.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

// Moving diagonal stripes, one frame every 33 ms, through the window's frame signal as
// the main window's route would deliver them.
class StripeFrames : public QObject
{
public:
    StripeFrames(DxfWindow *window, QSize size)
        : window(window), size(size), bytes(size_t(size.width()) * size.height() * 3)
    {
        window->setFrameSize(size.width(), size.height());
        connect(&timer, &QTimer::timeout, this, &StripeFrames::next);
        timer.start(33);
    }

private:
    void next()
    {
        ++phase;
        for (int y = 0; y < size.height(); ++y) {
            uchar *row = bytes.data() + size_t(y) * size.width() * 3;
            for (int x = 0; x < size.width(); ++x) {
                const uchar v = ((x + y + phase * 8) / 64) % 2 ? 200 : 60;
                row[x * 3] = v;
                row[x * 3 + 1] = uchar(v / 2 + 40);
                row[x * 3 + 2] = uchar(255 - v);
            }
        }
        emit window->updateScene(bytes.data());
    }

    DxfWindow *window;
    QSize size;
    std::vector<uchar> bytes;
    QTimer timer;
    int phase = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    auto *window = new DxfWindow(nullptr, 0.01, QStringLiteral("mm"));
    window->setWindowTitle(QStringLiteral("DXF Edit and Overlay"));
    const QStringList arguments = application.arguments().mid(1);
    if (!arguments.isEmpty()) {
        window->setFilePath(arguments.first());
        window->changeScene();
        if (window->background().isNull())
            std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments.first()));
    }
    int saved = 0;
    QObject::connect(window, &DxfWindow::saveDXFOverlayImage, window, [&saved](const QImage &picture) {
        const QString name = QStringLiteral("dxfdemo-%1.png").arg(++saved);
        SafePictureWriter writer(name, "png");
        if (writer.write(picture))
            std::printf("%s: %d x %d\n", qPrintable(name), picture.width(), picture.height());
        else
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(name), qPrintable(writer.errorString()));
    });
    QObject::connect(window, &DxfWindow::destroySignal, &application, [window] {
        window->deleteLater();
        QCoreApplication::quit();
    });
    StripeFrames frames(window, QSize(1920, 1080));
    window->show();
    return application.exec();
}
