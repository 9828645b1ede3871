// Tool tips built from user text show that text as typed, whatever markup it resembles.
#include "App/PlainToolTip.h"

#include <QTest>
#include <QTextDocument>

class PlainToolTipTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTextAsTyped_data();
    void showsTextAsTyped();
};

void PlainToolTipTest::showsTextAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unchanged");

    QTest::newRow("plain") << "Predefined 100x" << true;
    QTest::newRow("a tag") << "Predefined <b>10x</b>" << false;
    QTest::newRow("font tag") << "<font color=red>10x" << false;
    QTest::newRow("ampersand entity") << "<i>&amp;</i>" << false;
    QTest::newRow("empty") << "" << true;
}

void PlainToolTipTest::showsTextAsTyped()
{
    QFETCH(QString, text);
    QFETCH(bool, unchanged);
    const QString tip = PlainToolTip::of(text);
    QCOMPARE(tip == text, unchanged);
    // What the tool tip shows: rich text rendered, plain text as it is.
    QString shown = tip;
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        shown = document.toPlainText();
    }
    QCOMPARE(shown, text);
}

QTEST_MAIN(PlainToolTipTest)
#include "tst_plaintooltip.moc"
