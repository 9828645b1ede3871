#pragma once

#include "Gallery/DecodedSymbol.h"

#include <QImage>
#include <QList>
#include <QString>

#include <opencv2/core.hpp>

// Reads the codes of a still picture: Data Matrix symbols through libdmtx first, and only
// when none was decoded one-dimensional barcodes, QR codes and the other symbologies
// through zbar. Every symbol found is outlined on a marked copy of the picture.
class BarCodeScanner
{
public:
    BarCodeScanner() = delete;

    // Decodes and replaces image by its marked copy (an unmarked copy when nothing was
    // found). True with type and data of the first symbol; else false and both untouched.
    static bool getDecodedOutput(QImage &image, QString &type, QString &data);
    // The same answer for symbols already decoded.
    static bool getDecodedOutput(const QList<DecodedSymbol> &symbols, QString &type, QString &data);

    // Every symbol into symbols; image becomes the marked copy.
    static void decode(QImage &image, QList<DecodedSymbol> &symbols);
    static void decodeDataMatrix(QImage image, QList<DecodedSymbol> &symbols);
    // An 8-bit B,G,R matrix, scanned at full, half and quarter size until one yields.
    static void decodeBarcodes(const cv::Mat &image, QList<DecodedSymbol> &symbols);
    static void drawSymbols(cv::Mat &image, const QList<DecodedSymbol> &symbols);

    // The zbar scale factors, in the order tried.
    static constexpr double scaleFactors[] = {1.0, 0.5, 0.25};
};
