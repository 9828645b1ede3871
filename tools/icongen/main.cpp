// Renders the program's own SVG drawings to the PNG files the resource collection embeds.
// Usage: icongen <resources folder>; reads <folder>/icons.txt, lines of
//   <svg file> <width> <height> <png file>
// relative to the folder. The PNGs are committed; run this after changing a drawing.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: icongen <resources folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QFile list(folder + QStringLiteral("icons.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read icons.txt\n");
        return 1;
    }
    int failures = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The PNG path may hold blanks ("color icons"): it is everything after the size.
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() < 4) {
            ++failures;
            continue;
        }
        const QString svg = folder + words.at(0);
        const int width = words.at(1).toInt();
        const int height = words.at(2).toInt();
        const QString png = folder + words.mid(3).join(QLatin1Char(' '));
        QSvgRenderer renderer(svg);
        if (!renderer.isValid() || width <= 0 || height <= 0) {
            std::fprintf(stderr, "bad drawing: %s\n", qPrintable(svg));
            ++failures;
            continue;
        }
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!image.save(png)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
