// Writes the embedded barcode workbook template:
//   barcodetemplate resources/ExcelTemplate/Default-Barcode-Template.xlsx
// (built as <build>/tools/barcodetemplate/barcodetemplate)
#include "BarcodeTemplateParts.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    // The program name counts as the first argument, so 2 means exactly one output path. Exit code
    // 2 stands for wrong usage, 1 for a failed write.
    if (arguments.size() != 2) {
        err << "usage: barcodetemplate <output.xlsx>\n";
        return 2;
    }
    const XlsxPackage package = BarcodeTemplateParts::package();
    // The package is built completely in memory before the output path is touched.
    if (!package.save(arguments.at(1))) {
        err << "cannot write " << arguments.at(1) << ": " << package.errorString() << "\n";
        return 1;
    }
    return 0;
}
