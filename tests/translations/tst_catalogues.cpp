// The catalogues hold every text of the code and the forms, translated: lupdate runs over
// the sources into a fresh catalogue and its messages are compared with each catalogue's.
// A failure names the texts missing, left unfinished or no longer used, and the translations
// whose placeholders differ from their source's.
#include "CatalogueFile.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// %1 to %99, %L1, %n: each must be kept by a translation.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0).remove(QLatin1Char('L'));
    found.sort();
    found.removeDuplicates();
    return found;
}

QString report(const QString &what, const QStringList &texts)
{
    const int shownAtMost = 40;
    QString text = QStringLiteral("%1 %2:").arg(texts.size()).arg(what);
    for (const QString &entry : texts.mid(0, shownAtMost))
        text += QStringLiteral("\n    ") + entry;
    if (texts.size() > shownAtMost)
        text += QStringLiteral("\n    ... and %1 more").arg(texts.size() - shownAtMost);
    return text;
}

} // namespace

class CataloguesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueIsComplete_data();
    void catalogueIsComplete();

private:
    QTemporaryDir folder;
    QList<CatalogueMessage> current;
};

void CataloguesTest::initTestCase()
{
    QVERIFY(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("current.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VERIDAN_SOURCE_DIR));
    lupdate.start(QStringLiteral(VERIDAN_LUPDATE),
                  QStringList{QStringLiteral(VERIDAN_LUPDATE_OPTIONS).split(QLatin1Char(','))}
                      << QStringLiteral("Source") << QStringLiteral("forms") << QStringLiteral("-ts") << fresh);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QString warnings = QString::fromLocal8Bit(lupdate.readAllStandardError());
    QVERIFY2(lupdate.exitCode() == 0, qPrintable(warnings));
    // A text whose class lacks its own translation context is looked up at run time in
    // another class's context than lupdate files it under: it stays untranslated.
    QStringList lost;
    for (const QString &line : warnings.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("Q_OBJECT")) || line.contains(QLatin1String("without context")))
            lost << line.trimmed();
    }
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("texts lupdate files under another context than the "
                                                       "program looks them up in:\n")
                                        + lost.join(QLatin1Char('\n'))));
    QString error;
    current = readCatalogue(fresh, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The sources hold far more than a handful of texts: lupdate read them.
    QVERIFY2(current.size() > 1000, qPrintable(QString::number(current.size())));
}

void CataloguesTest::catalogueIsComplete_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"fr", "de", "sv", "zh", "ru", "es"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void CataloguesTest::catalogueIsComplete()
{
    QFETCH(QString, code);
    const QString path = QStringLiteral(VERIDAN_SOURCE_DIR "/translations/veridan_%1.ts").arg(code);
    QString error;
    const QList<CatalogueMessage> catalogue = readCatalogue(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));

    QMap<QString, CatalogueMessage> held;
    for (const CatalogueMessage &message : catalogue)
        held.insert(message.key(), message);
    QSet<QString> used;
    QStringList missing, unfinished, vanished, wrongPlaceholders, changedKeys;
    for (const CatalogueMessage &message : current) {
        used.insert(message.key());
        const auto found = held.constFind(message.key());
        if (found == held.constEnd()) {
            missing << message.shown();
            continue;
        }
        const bool translated = found->type.isEmpty()
                                && std::all_of(found->translations.cbegin(), found->translations.cend(),
                                               [](const QString &t) { return !t.isEmpty(); })
                                && !found->translations.isEmpty();
        if (!translated) {
            unfinished << message.shown();
            continue;
        }
        // A button's key from a form: a translation other than itself would change the key.
        if (message.comment == QLatin1String("shortcut key") && found->translations != QStringList{message.source}) {
            changedKeys << message.shown();
            continue;
        }
        // A plural form may say "one" without %n; then another form keeps it.
        const QStringList expected = placeholders(message.source);
        const bool plural = found->translations.size() > 1;
        bool keepsN = !expected.contains(QStringLiteral("%n"));
        for (const QString &translation : found->translations) {
            QStringList got = placeholders(translation);
            keepsN = keepsN || got.contains(QStringLiteral("%n"));
            if (plural && !got.contains(QStringLiteral("%n")) && expected.contains(QStringLiteral("%n"))) {
                got << QStringLiteral("%n");
                got.sort();
            }
            if (got != expected) {
                wrongPlaceholders << message.shown() + QStringLiteral(" -> \"") + translation.left(80)
                                         + QStringLiteral("\"");
                keepsN = true;
                break;
            }
        }
        if (!keepsN)
            wrongPlaceholders << message.shown() + QStringLiteral(": no plural form shows %n");
    }
    for (const CatalogueMessage &message : catalogue) {
        if (!used.contains(message.key()) || message.type == QLatin1String("vanished")
            || message.type == QLatin1String("obsolete"))
            vanished << message.shown();
    }

    QStringList problems;
    if (!missing.isEmpty())
        problems << report(QStringLiteral("texts of the sources missing (run the update_translations target)"), missing);
    if (!vanished.isEmpty())
        problems << report(QStringLiteral("texts no longer in the sources (vanished)"), vanished);
    if (!unfinished.isEmpty())
        problems << report(QStringLiteral("texts not translated (unfinished)"), unfinished);
    if (!changedKeys.isEmpty())
        problems << report(QStringLiteral("button keys translated (they must stay as they are)"), changedKeys);
    if (!wrongPlaceholders.isEmpty())
        problems << report(QStringLiteral("translations whose placeholders differ from the source's"), wrongPlaceholders);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("veridan_%1.ts: ").arg(code)
                                            + problems.join(QStringLiteral("\n"))));
}

QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
