// Opens the "Compare Image" window alone with the given pictures:
//   comparedemo a.jpg b.jpg [c.jpg d.jpg]
// (built as <build>/tools/comparedemo/comparedemo)
#include "Compare/ImageComparisonWidget.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ImageComparisonWidget window(nullptr, false);
    window.setWindowTitle(QStringLiteral("Compare Image"));
    const QStringList files = QApplication::arguments().mid(1);
    if (files.size() > 2)
        window.fourViewFunc();
    for (const QString &file : files) {
        window.setFilePath(file);
        window.changeScene();
    }
    QObject::connect(&window, &ImageComparisonWidget::destroySignal, &application, &QApplication::quit);
    window.resize(1280, 800);
    window.show();
    return application.exec();
}
