#pragma once

#include "Platform/Xlsx/XlsxPackage.h"
#include "Platform/Xlsx/XlsxSheet.h"
#include "Platform/Xlsx/XlsxXml.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

// A workbook file (.xlsx) edited in memory: its sheets list, its worksheets, drawings
// with their pictures and the relations and content types that tie the parts together.
// Parts it does not change are written back byte for byte.
class XlsxWorkbook
{
public:
    enum class LoadResult {
        Loaded,
        NotReadable,      // no file, no archive, beyond the limits, no workbook part
        NoSheetList,      // a workbook part without its sheets list
    };

    XlsxWorkbook();
    ~XlsxWorkbook();

    // A new workbook with the one sheet "Sheet1", or sheetName made a valid sheet name
    // as addSheet makes it.
    void createNew(const QString &sheetName = QString());
    LoadResult load(const QString &fileName, const XlsxPackage::Limits &limits = XlsxPackage::Limits());

    int sheetCount() const { return int(sheets.size()); }
    QString sheetName(int index) const;
    QString sheetPartName(int index) const;
    // Reads the sheet's part; false when it is missing or no worksheet.
    bool openSheet(int index);
    // Adds "Sheet<n>" with the first free number from the sheet count + 1, after the
    // last sheet or before the first; its index. A given name is used instead, with the
    // characters a sheet name may not hold ([]:*?/\) as "-", cut to 31 characters and
    // made unique with " (2)", " (3)", ...
    int addSheet(XlsxXml::Placement placement = XlsxXml::Placement::Last, const QString &name = QString());

    // The sheet must have been opened or added.
    bool setCell(int sheet, int row, int column, const QString &text);
    // A numeric cell. In a workbook made here, decimals 0 to 6 show the number with that
    // many decimals, as the table that wrote it showed it; otherwise the cell's own
    // format or the general one applies.
    bool setNumber(int sheet, int row, int column, double value, int decimals = -1);
    // The day-month-year forms a date cell can be shown in, as spreadsheet format codes.
    static const QStringList dateFormats;
    // A date cell shown in one of dateFormats. Only in a workbook made here and from March
    // 1900 on; false otherwise, and the caller writes text instead.
    bool setDate(int sheet, int row, int column, const QDate &date, const QString &format);
    // The picture file into the sheet, left 0, at top points, sized width × height points.
    bool addPicture(int sheet, const QString &imagePath, double top, double width, double height);
    // The top that a picture below the sheet's last used row gets: its row top + 30,
    // or 300 on a sheet without cells.
    double pictureTopBelowContent(int sheet) const;
    // The cell's text (shared strings resolved), for readers of the result.
    QString cellText(int sheet, int row, int column);

    bool save(const QString &fileName);
    // The archive as save would write it; empty on failure.
    QByteArray toBytes();

    const XlsxPackage &package() const { return parts; }
    QString errorString() const { return error; }

private:
    struct Relation
    {
        QString id;
        QString type;
        QString target;
    };
    struct SheetEntry
    {
        QString name;
        int sheetId = 0;
        QString part;
        std::unique_ptr<XlsxSheet> model;
    };
    struct PendingInsert
    {
        QString parent;
        XlsxXml::Placement placement = XlsxXml::Placement::Last;
        std::vector<XlsxXml::ChildWriter> writers;
    };

    LoadResult readStructure();
    bool readContentTypes();
    bool readSheetList(bool *hasList);
    QVector<Relation> &relations(const QString &part);
    QString addRelation(const QString &part, const QString &type, const QString &targetPart);
    void addContentOverride(const QString &part, const QString &contentType);
    void addContentDefault(const QString &extension, const QString &contentType);
    void appendTo(const QString &part, const QString &parent, const XlsxXml::ChildWriter &writer,
                  XlsxXml::Placement placement = XlsxXml::Placement::Last);
    QString drawingPartFor(int sheet);
    QString freePartName(const QString &stem, const QString &suffix) const;
    int nextShapeId(const QString &drawingPart);
    bool buildArchive(XlsxPackage *out);
    bool fail(const QString &text);

    static QString numberedSheetName(const QSet<QString> &lowerNames, int number);
    static QString uniqueSheetName(const QSet<QString> &lowerNames, const QString &wanted);
    static QString relationsPartOf(const QString &part);
    static QString resolveTarget(const QString &sourcePart, const QString &target);
    static QString relativeTarget(const QString &sourcePart, const QString &targetPart);

    XlsxPackage parts;
    QString workbookPart;
    std::vector<SheetEntry> sheets;
    QHash<QString, QVector<Relation>> relationCache;
    QHash<QString, PendingInsert> pending;
    QSet<QString> contentDefaults;
    QSet<QString> contentOverrides;
    QHash<QString, int> shapeIds;
    QSet<QString> createdSheetParts; // sheets made here, which get fitting column widths
    bool ownStyles = false;          // the styles part is the one createNew wrote
    QStringList sharedStrings;
    bool sharedStringsRead = false;
    QString error;
};
