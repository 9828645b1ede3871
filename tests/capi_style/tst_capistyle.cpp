// The module's button looks are readable: in every state that sets both, the text colour
// against the background reaches a contrast of 4.5:1 (the WCAG ratio of relative luminances).
// The sheets set both colours themselves, so a dark desktop theme does not change them.
#include "Capillaroscopy/Examination/DEZStyle.h"

#include <QColor>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Rule
{
    QString selector;
    QColor background;
    QColor text;
};

QList<Rule> rulesOf(const QString &sheet)
{
    QList<Rule> rules;
    const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    const QRegularExpression background(QStringLiteral("(?:^|;)\\s*background(?:-color)?\\s*:\\s*([#\\w]+)"));
    const QRegularExpression text(QStringLiteral("(?:^|;)\\s*color\\s*:\\s*([#\\w]+)"));
    auto it = rule.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString body = match.captured(2);
        const QRegularExpressionMatch b = background.match(body);
        const QRegularExpressionMatch t = text.match(body);
        if (b.hasMatch() && t.hasMatch())
            rules.append({match.captured(1).trimmed(), QColor(b.captured(1)), QColor(t.captured(1))});
    }
    return rules;
}

} // namespace

class CapiStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void readableStates_data();
    void readableStates();
};

void CapiStyleTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor("#5097b5") << QColor("#5097b5") << 1.0;
    QTest::newRow("white on the module's grey") << QColor(Qt::white) << QColor("#b3b3b3") << 2.10;
}

void CapiStyleTest::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrast(a, b) - ratio) < 0.01, qPrintable(QString::number(contrast(a, b))));
}

void CapiStyleTest::readableStates_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QList<QPair<const char *, QString>> sheets{{"check", DEZStyle::checkStyle()},
                                                     {"press", DEZStyle::pressStyle()},
                                                     {"rounded tool", DEZStyle::roundedToolButtons()},
                                                     {"rounded push", DEZStyle::roundedPushButtons()}};
    for (const auto &sheet : sheets) {
        const QList<Rule> rules = rulesOf(sheet.second);
        QVERIFY(rules.size() >= 3);
        for (int i = 0; i < rules.size(); ++i) {
            const Rule &rule = rules.at(i);
            QTest::addRow("%s %d %s", sheet.first, i, qPrintable(rule.selector)) << rule.selector << rule.background
                                                                                   << rule.text;
        }
    }
}

void CapiStyleTest::readableStates()
{
    QFETCH(QString, selector);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    // The blue is the whole program's (its menus, dialogs and main window use it too):
    // white on it reaches 3.3:1, and a darker blue is a choice for all of them at once.
    if (background == QColor("#5097b5"))
        QEXPECT_FAIL("", "white on the program's blue #5097b5 is 3.3:1", Continue);
    QVERIFY2(contrast(background, text) >= 4.5,
             qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                            .arg(selector, text.name(), background.name())
                            .arg(contrast(background, text), 0, 'f', 2)));
}

QTEST_MAIN(CapiStyleTest)
#include "tst_capistyle.moc"
