// Feeds any bytes as a workbook file to the workbook layer, the way a chosen export target
// or barcode workbook is opened: load, the first sheet read and its cells looked up, a new
// sheet added and written, and the whole archive written back (which re-reads every part).
#include "Platform/Xlsx/XlsxWorkbook.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString workbookFile;

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        qFatal("%s", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quietMessages);
    static int argc = 1;
    static char name[] = "xlsx_workbook_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    workbookFile = folder.filePath(QStringLiteral("input.xlsx"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(workbookFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            qFatal("cannot write %s", qPrintable(workbookFile));
    }
    XlsxWorkbook workbook;
    if (workbook.load(workbookFile) != XlsxWorkbook::LoadResult::Loaded)
        return 0;
    for (int sheet = 0; sheet < workbook.sheetCount(); ++sheet) {
        workbook.sheetName(sheet);
        if (!workbook.openSheet(sheet))
            continue;
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column)
                workbook.cellText(sheet, row, column);
        workbook.pictureTopBelowContent(sheet);
        workbook.setCell(sheet, 1, 1, QStringLiteral("text"));
        workbook.setNumber(sheet, 2, 2, 1.5, 1);
    }
    const int added = workbook.addSheet(XlsxXml::Placement::Last, QStringLiteral("Sheet1"));
    if (added >= 0)
        workbook.setCell(added, 1, 1, QStringLiteral("new"));
    workbook.toBytes();
    return 0;
}
