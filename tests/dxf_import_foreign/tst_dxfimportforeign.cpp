#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfImport.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drawings written by another program (ezdxf), checked against what ezdxf reports of them.
class DxfImportForeignTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void longTextLineIsReadFast();

private:
    QTemporaryDir fixtures;
    QGraphicsScene picture{0, 0, 1000, 1000};
    std::unique_ptr<DXFSceneHandler> handler;

    QString path(const QString &name) const { return fixtures.filePath(name + ".dxf"); }
    QJsonObject expected(const QString &name) const;
};

void DxfImportForeignTest::initTestCase()
{
    QVERIFY(fixtures.isValid());
    QProcess python;
    python.start(QStringLiteral(VERIDAN_PYTHON3),
                 {QStringLiteral(VERIDAN_FIXTURE_SCRIPT), fixtures.path()});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
             python.readAllStandardError().constData());
}

void DxfImportForeignTest::init()
{
    DxfCalibration::reset();
    handler = std::make_unique<DXFSceneHandler>(&picture);
}

QJsonObject DxfImportForeignTest::expected(const QString &name) const
{
    QFile file(fixtures.filePath(name + ".json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

void DxfImportForeignTest::longTextLineIsReadFast()
{
    QElapsedTimer clock;
    clock.start();
    const DxfImportResult result = importDxf(path(QStringLiteral("long_mtext")), handler.get(),
                                             picture.sceneRect());
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QList<QDXFGraphicsTextItem *> texts;
    for (QGraphicsItem *item : handler->drawnItems) {
        if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item))
            texts.append(text);
    }
    QCOMPARE(texts.size(), 1);
    // The whole text, not only what fitted into the reader's line.
    QVERIFY2(texts.first()->text().size() > 1900, qPrintable(QString::number(texts.first()->text().size())));
    QVERIFY(texts.first()->text().endsWith(QStringLiteral("long text long text lon")));
}

QTEST_MAIN(DxfImportForeignTest)
#include "tst_dxfimportforeign.moc"
