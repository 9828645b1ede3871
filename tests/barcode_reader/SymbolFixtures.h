#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>

#include <dmtx.h>

// Code pictures made here: Data Matrix symbols from libdmtx's own encoder and EAN-13
// barcodes drawn from the symbology's digit tables, so every fixture is a real symbol.
namespace SymbolFixtures {

// A Data Matrix symbol of text (UTF-8 bytes), moduleSize pixels a module, on white.
inline QImage dataMatrix(const QByteArray &text, int moduleSize = 8)
{
    DmtxEncode *encode = dmtxEncodeCreate();
    if (!encode)
        return QImage();
    dmtxEncodeSetProp(encode, DmtxPropPixelPacking, DmtxPack24bppRGB);
    dmtxEncodeSetProp(encode, DmtxPropModuleSize, moduleSize);
    dmtxEncodeSetProp(encode, DmtxPropMarginSize, moduleSize * 2);
    QByteArray bytes = text;
    QImage picture;
    if (dmtxEncodeDataMatrix(encode, bytes.size(), reinterpret_cast<unsigned char *>(bytes.data())) == DmtxPass) {
        const int width = dmtxImageGetProp(encode->image, DmtxPropWidth);
        const int height = dmtxImageGetProp(encode->image, DmtxPropHeight);
        const int rowBytes = dmtxImageGetProp(encode->image, DmtxPropRowSizeBytes);
        picture = QImage(encode->image->pxl, width, height, rowBytes, QImage::Format_RGB888).copy();
    }
    dmtxEncodeDestroy(&encode);
    return picture;
}

// The 95 modules of an EAN-13 symbol of 13 digits ('1' black), guard bars included.
inline QByteArray ean13Modules(const QByteArray &digits)
{
    static const char *const left[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                         "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char *const even[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                         "0111001", "0000101", "0010001", "0001001", "0010111"};
    static const char *const right[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                          "1001110", "1010000", "1000100", "1001000", "1110100"};
    static const char *const parity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                           "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    const int first = digits.at(0) - '0';
    QByteArray modules = "101";
    for (int i = 1; i <= 6; ++i) {
        const int digit = digits.at(i) - '0';
        modules += parity[first][i - 1] == 'L' ? left[digit] : even[digit];
    }
    modules += "01010";
    for (int i = 7; i <= 12; ++i)
        modules += right[digits.at(i) - '0'];
    modules += "101";
    return modules;
}

// The twelve digits with their check digit.
inline QByteArray ean13WithCheckDigit(const QByteArray &twelve)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (twelve.at(i) - '0') * (i % 2 ? 3 : 1);
    return twelve + QByteArray::number((10 - sum % 10) % 10);
}

// The symbol painted at x, y, moduleWidth pixels a module, height pixels tall. With
// striped true every black module has white columns at its odd pixel columns: at full
// size the bars fall apart into hairlines, halved they are grey bars again.
inline void paintEan13(QImage &picture, const QByteArray &digits, int x, int y, int moduleWidth, int height,
                       bool striped = false)
{
    const QByteArray modules = ean13Modules(digits);
    QPainter painter(&picture);
    painter.fillRect(x, y, (modules.size() + 24) * moduleWidth, height, Qt::white);
    for (int m = 0; m < modules.size(); ++m) {
        if (modules.at(m) != '1')
            continue;
        const int left = x + (m + 12) * moduleWidth;
        for (int column = 0; column < moduleWidth; ++column) {
            if (!striped || (left + column) % 2 == 0)
                painter.fillRect(left + column, y, 1, height, Qt::black);
        }
    }
}

inline QImage ean13(const QByteArray &digits, int moduleWidth = 3, int height = 200, bool striped = false)
{
    QImage picture((95 + 24) * moduleWidth, height + 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    paintEan13(picture, digits, 0, 20, moduleWidth, height, striped);
    return picture;
}

// Seeded noise, width × height.
inline QImage noise(int width, int height, quint32 seed = 7)
{
    QRandomGenerator random(seed);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    return picture;
}

// Overpaints the inner data modules of a Data Matrix fixture with seeded random modules:
// the solid L finder and the dashed timing edges stay, so it is still found, but far more
// modules are wrong than the error correction can mend.
inline QImage damagedDataMatrix(const QByteArray &text, int moduleSize = 8, quint32 seed = 11)
{
    QImage picture = dataMatrix(text, moduleSize).convertToFormat(QImage::Format_RGB32);
    const int margin = moduleSize * 2;
    const int modules = (picture.width() - 2 * margin) / moduleSize;
    QRandomGenerator random(seed);
    QPainter painter(&picture);
    for (int row = 1; row < modules - 1; ++row) {
        for (int column = 1; column < modules - 1; ++column)
            painter.fillRect(margin + column * moduleSize, margin + row * moduleSize, moduleSize, moduleSize,
                             random.bounded(2) ? Qt::black : Qt::white);
    }
    return picture;
}

// picture placed on a white canvas at x, y.
inline void place(QImage &canvas, const QImage &picture, int x, int y)
{
    QPainter painter(&canvas);
    painter.drawImage(x, y, picture);
}

} // namespace SymbolFixtures
