/*
 * Exercises saving and loading of workbook archives through real files in a temporary folder. A
 * template package goes to disk and back, damaged or hostile archives from ZipFixtures must leave
 * the loading package empty with an error text, and an interrupted save must leave the previous
 * file as it was. The data function feeds its rows to the test of the same name, which Qt Test
 * runs once per row.
 */
#include "../excel_workbook/TemplateWorkbook.h"
#include "../excel_workbook/ZipFixtures.h"

#include "Platform/Files/SafeFileWriter.h"
#include "Platform/Xlsx/XlsxPackage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class XlsxPackageTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryPart();
    void refusedArchives_data();
    void refusedArchives();
    void entryCountAtTheLimit();
    void failedSaveKeepsTheOldFile();

private:
    // Lives as long as the test object, so the tests share one folder and keep apart by using
    // different file names or a subfolder.
    QTemporaryDir folder;
};

void XlsxPackageTest::roundTripKeepsEveryPart()
{
    const QString file = folder.filePath(QStringLiteral("template.xlsx"));
    const XlsxPackage written = TemplateWorkbook::package();
    QVERIFY(written.save(file));

    XlsxPackage read;
    QVERIFY2(read.load(file), qPrintable(read.errorString()));
    QCOMPARE(read.partNames(), written.partNames());
    for (const QString &name : written.partNames())
        QCOMPARE(read.part(name), written.part(name));
}

void XlsxPackageTest::refusedArchives_data()
{
    QTest::addColumn<QByteArray>("archive");
    const QByteArray good = TemplateWorkbook::package().toBytes();
    // A ZIP directory sits at the end of the file, so the first half has entries but no directory.
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("no archive") << QByteArray("PK but not a zip archive at all");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("inflates beyond its declared size") << ZipFixtures::bomb();
    QTest::newRow("declares more than a part may hold") << ZipFixtures::oversizedDeclaration();
    QTest::newRow("entry ../x.xml") << ZipFixtures::withEntry(QStringLiteral("../x.xml"));
    QTest::newRow("entry xl/../../x.xml") << ZipFixtures::withEntry(QStringLiteral("xl/../../x.xml"));
    QTest::newRow("entry /etc/x.xml") << ZipFixtures::withEntry(QStringLiteral("/etc/x.xml"));
    // One above the 2000 entries that entryCountAtTheLimit() accepts; together the two tests pin
    // the boundary.
    QTest::newRow("2001 entries") << ZipFixtures::manyEntries(2001);
}

void XlsxPackageTest::refusedArchives()
{
    QFETCH(QByteArray, archive);
    const QString file = folder.filePath(QStringLiteral("refused.xlsx"));
    QVERIFY(ZipFixtures::writeFile(file, archive));
    // Listed after the archive is written, so refused.xlsx belongs to both listings and an extra
    // name can come only from load().
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);

    XlsxPackage package;
    QVERIFY(!package.load(file));
    QVERIFY(!package.errorString().isEmpty());
    QVERIFY(package.partNames().isEmpty());
    // Nothing is extracted: the folder holds what it held.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
}

void XlsxPackageTest::entryCountAtTheLimit()
{
    XlsxPackage package;
    QVERIFY(package.loadFromBytes(ZipFixtures::manyEntries(2000)));
    QCOMPARE(package.partNames().size(), 2000);
}

void XlsxPackageTest::failedSaveKeepsTheOldFile()
{
    // A subfolder of its own lets the listing below expect kept.xlsx alone, so a leftover
    // temporary file would fail the test.
    const QString own = folder.filePath(QStringLiteral("failed-save"));
    QVERIFY(QDir().mkpath(own));
    const QString file = own + QStringLiteral("/kept.xlsx");
    QVERIFY(TemplateWorkbook::write(file));
    const QByteArray before = ZipFixtures::readFile(file);

    XlsxPackage package = TemplateWorkbook::package();
    package.setPart(QStringLiteral("xl/extra.xml"), QByteArray(4096, 'x'));
    SafeFileWriter::setWriteLimitForTesting(100);
    const bool saved = package.save(file);
    // Reset before the checks: a failing QVERIFY returns at once and would leave the limit set for
    // later writes.
    SafeFileWriter::setWriteLimitForTesting(-1);
    QVERIFY(!saved);
    QVERIFY(!package.errorString().isEmpty());
    QCOMPARE(ZipFixtures::readFile(file), before);
    QCOMPARE(QDir(own).entryList(QDir::Files), QStringList{QStringLiteral("kept.xlsx")});

    // Saving must not create missing folders on the way to the target.
    QVERIFY(!package.save(own + QStringLiteral("/missing/folder/new.xlsx")));
    QVERIFY(!QFile::exists(own + QStringLiteral("/missing")));
}

QTEST_GUILESS_MAIN(XlsxPackageTest)
#include "tst_xlsxpackage.moc"
