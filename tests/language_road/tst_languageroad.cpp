// The program started in each language of the language list, as a user starts it: every
// top-level menu, the side tool menu's tips, the Preferences dialog and a message box show
// the texts the loaded catalogue gives for their sources; in German and Russian, the longest,
// no label or button of the main window and of the Preferences dialog clips its text; every
// action and button keeps its key in all seven languages.
#include "CatalogueFile.h"
#include "RoadDriver.h"

#include "App/ElidingLabel.h"
#include "App/VeridanCustom.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

const char *const formContext = "MainWindowCameraControls";
const char *const languageCodes[] = {"", "fr", "de", "sv", "zh", "ru", "es"};

QString translated(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// The texts a user may read in this language: what the loaded catalogues give for every
// text of the program's sources (a text left in English passes only where the catalogue
// keeps it so, as "OK" or "DXF").
QSet<QString> textsOfTheLanguage(QString *error)
{
    QSet<QString> texts;
    const QList<CatalogueMessage> messages =
        readCatalogue(QStringLiteral(VERIDAN_SOURCE_DIR "/translations/veridan_de.ts"), error);
    for (const CatalogueMessage &message : messages) {
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        texts.insert(QCoreApplication::translate(context.constData(), source.constData(),
                                                 comment.isEmpty() ? nullptr : comment.constData()));
    }
    return texts;
}

// The top-level menus of the main form, by object name, with their source titles.
QList<QPair<QString, QString>> formMenus()
{
    QList<QPair<QString, QString>> menus;
    QFile form(QStringLiteral(VERIDAN_MAIN_FORM));
    if (!form.open(QIODevice::ReadOnly))
        return menus;
    QXmlStreamReader xml(&form);
    QString menu;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("widget")) {
            menu = xml.attributes().value(QLatin1String("class")) == QLatin1String("QMenu")
                       ? xml.attributes().value(QLatin1String("name")).toString() : QString();
        } else if (!menu.isEmpty() && xml.name() == QLatin1String("property")
                   && xml.attributes().value(QLatin1String("name")) == QLatin1String("title")) {
            xml.readNextStartElement();
            menus << qMakePair(menu, xml.readElementText());
            menu.clear();
        }
    }
    return menus;
}

bool hasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// A text of the language, or one that begins with such a text ending its line or with ": "
// and goes on with data (a file's path, a name).
bool ofTheLanguage(const QString &text, const QSet<QString> &language)
{
    if (language.contains(text))
        return true;
    for (int end = 1; end < text.size(); ++end) {
        // A number or sign before a text: "~825" and " MB Size".
        const QString tail = text.mid(end);
        if (!hasLetters(text.left(end)) && language.contains(tail))
            return true;
        const QString head = text.left(end);
        if ((head.endsWith(QLatin1Char('\n')) || head.endsWith(QLatin1String(": "))) && language.contains(head))
            return true;
    }
    return false;
}


// The visible text of a label or button a user reads, empty for none.
QString shownText(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (auto *tool = qobject_cast<QToolButton *>(button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                return QString();
        }
        return button->text();
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    return QString();
}

// Labels and buttons of scope whose text does not fit the room they were given.
QStringList clippedTexts(QWidget *scope)
{
    QStringList clipped;
    QList<QWidget *> widgets;
    for (QLabel *label : scope->findChildren<QLabel *>())
        widgets << label;
    for (QAbstractButton *button : scope->findChildren<QAbstractButton *>())
        widgets << button;
    for (QWidget *widget : widgets) {
        const QString text = shownText(widget);
        if (!widget->isVisibleTo(scope) || widget->window() != scope->window() || !hasLetters(text))
            continue;
        if (widget->parentWidget() && qobject_cast<QTabBar *>(widget->parentWidget()))
            continue; // a tab bar's scroll buttons
        // A label that cuts its text with "…" offers the whole of it as its tip.
        if (auto *eliding = qobject_cast<ElidingLabel *>(widget)) {
            if (eliding->isElided() && eliding->toolTip() != text)
                clipped << QStringLiteral("ElidingLabel \"%1\" is cut without its tip").arg(text.left(60));
            continue;
        }
        const QSize hint = widget->sizeHint();
        auto *label = qobject_cast<QLabel *>(widget);
        const bool wraps = label && label->wordWrap();
        const bool tooNarrow = !wraps && hint.width() > widget->width();
        const bool tooLow = wraps ? label->heightForWidth(label->width()) > label->height()
                                  : hint.height() > widget->height() + 2;
        if (tooNarrow || tooLow) {
            clipped << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                           .arg(QString::fromLatin1(widget->metaObject()->className()),
                                RoadDriver::visibleText(text).left(60))
                           .arg(wraps ? label->width() : hint.width())
                           .arg(wraps ? label->heightForWidth(label->width()) : hint.height())
                           .arg(widget->width())
                           .arg(widget->height());
        }
    }
    for (QProgressBar *bar : scope->findChildren<QProgressBar *>()) {
        if (!bar->isVisibleTo(scope) || !bar->isTextVisible() || !hasLetters(bar->text()))
            continue;
        const int needs = bar->fontMetrics().horizontalAdvance(bar->text()) + 8;
        if (needs > bar->width())
            clipped << QStringLiteral("QProgressBar \"%1\": needs %2, has %3").arg(bar->text()).arg(needs).arg(bar->width());
    }
    return clipped;
}

// Texts of scope's visible labels, buttons and group boxes that are not this language's.
QStringList foreignTexts(QWidget *scope, const QSet<QString> &language)
{
    QStringList foreign;
    QList<QWidget *> widgets;
    for (QWidget *widget : scope->findChildren<QWidget *>()) {
        if (widget->isVisibleTo(scope))
            widgets << widget;
    }
    for (QWidget *widget : widgets) {
        const QString text = shownText(widget);
        if (hasLetters(text) && !ofTheLanguage(text, language))
            foreign << QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text.left(60));
    }
    if (hasLetters(scope->windowTitle()) && !ofTheLanguage(scope->windowTitle(), language))
        foreign << QStringLiteral("window title \"%1\"").arg(scope->windowTitle());
    return foreign;
}

QString menuPath(const char *menu, const char *entry)
{
    return RoadDriver::visibleText(translated(formContext, menu)) + QLatin1Char('/')
           + RoadDriver::visibleText(translated(formContext, entry));
}

QMap<QString, QStringList> actionShortcuts(QWidget *window)
{
    QMap<QString, QStringList> keys;
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->objectName().isEmpty())
            continue;
        QStringList sequences;
        for (const QKeySequence &sequence : action->shortcuts())
            sequences << sequence.toString(QKeySequence::PortableText);
        keys.insert(action->objectName(), sequences);
    }
    // The buttons' own keys too (the contrast panel's arrows, a dialog's Return).
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->objectName().isEmpty() && !button->shortcut().isEmpty())
            keys.insert(QStringLiteral("button ") + button->objectName(),
                        {button->shortcut().toString(QKeySequence::PortableText)});
    }
    return keys;
}

// The dialog laid out as shown, before its sizes are compared: its pending layout
// requests handled now rather than after a wait.
void layOut(QWidget *dialog)
{
    QCoreApplication::sendPostedEvents();
    if (dialog->layout())
        dialog->layout()->activate();
    QCoreApplication::sendPostedEvents();
}

} // namespace

class LanguageRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void languageShown_data();
    void languageShown();
    void shortcutsInEveryLanguage();
};

void LanguageRoadTest::languageShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("checkLayout");
    for (int index = 0; index < 7; ++index)
        QTest::newRow(languageCodes[index][0] ? languageCodes[index] : "en") << index << (index == 2 || index == 5);
}

void LanguageRoadTest::languageShown()
{
    QFETCH(int, language);
    QFETCH(bool, checkLayout);
    RoadDriver::Options options;
    options.language = language;
    options.syntheticDevices = QStringLiteral("Veridan DM,formats=YUYV:640x480");
    const QString code = languageCodes[language][0] ? QString::fromLatin1(languageCodes[language])
                                                     : QStringLiteral("en");
    RoadDriver road(QStringLiteral("language_road_") + code, options);
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    QString error;
    const QSet<QString> texts = textsOfTheLanguage(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    MainWindowCameraControls *window = road.window();

    // Every top-level menu, as the menu bar shows it.
    QStringList wrong;
    const auto menus = formMenus();
    QVERIFY(menus.size() >= 7);
    for (QAction *entry : window->menuBar()->actions()) {
        QMenu *menu = entry->menu();
        if (!menu || !entry->isVisible())
            continue;
        const auto source = std::find_if(menus.cbegin(), menus.cend(),
                                         [menu](const QPair<QString, QString> &m) { return m.first == menu->objectName(); });
        if (source == menus.cend()) {
            wrong << QStringLiteral("menu %1 is not the form's").arg(menu->objectName());
            continue;
        }
        const QByteArray title = source->second.toUtf8();
        const QString expected = translated(formContext, title.constData());
        if (entry->text() != expected)
            wrong << QStringLiteral("menu \"%1\" shows \"%2\", not \"%3\"").arg(source->second, entry->text(), expected);
        if (language != 0 && expected == source->second)
            wrong << QStringLiteral("menu \"%1\" has no translation").arg(source->second);
        // Its entries too; the magnifications are names the user gave or the maker's.
        for (QAction *action : menu->actions()) {
            if (!action->objectName().isEmpty() && action->isVisible() && !action->isSeparator() && hasLetters(action->text())
                && !ofTheLanguage(action->text(), texts))
                wrong << QStringLiteral("entry \"%1\" of \"%2\"").arg(action->text(), entry->text());
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));

    // The side tool menu's tips.
    auto *side = window->findChild<FullVersionMenu *>();
    QVERIFY(side);
    int tips = 0;
    for (QAbstractButton *button : side->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->toolTip().isEmpty())
            continue;
        ++tips;
        if (!ofTheLanguage(button->toolTip(), texts))
            wrong << QStringLiteral("side menu tip \"%1\"").arg(button->toolTip());
    }
    QVERIFY(tips >= 8);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));

    const QString mainShot = road.screenshot(QStringLiteral("main window"));
    if (checkLayout) {
        const QStringList clipped = clippedTexts(window);
        QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("clipped in the main window:\n")
                                               + clipped.join(QStringLiteral("\n"))));
    }

    // The Preferences dialog, opened from its menu entry.
    QStringList preferencesForeign;
    QStringList preferencesClipped;
    bool preferencesSeen = false;
    road.onNextDialog(translated("VeridanSettings", "Preferences"), [&](QWidget *dialog) {
        preferencesSeen = true;
        layOut(dialog);
        road.screenshot(QStringLiteral("preferences"), dialog);
        preferencesForeign = foreignTexts(dialog, texts);
        if (checkLayout)
            preferencesClipped = clippedTexts(dialog);
        static_cast<QDialog *>(dialog)->reject();
    });
    QVERIFY2(road.triggerMenu(menuPath("File", "Preferences")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QVERIFY(preferencesSeen);
    QVERIFY2(preferencesForeign.isEmpty(), qPrintable(QStringLiteral("not in the language in Preferences:\n")
                                                      + preferencesForeign.join(QStringLiteral("\n"))));
    QVERIFY2(preferencesClipped.isEmpty(), qPrintable(QStringLiteral("clipped in Preferences:\n")
                                                      + preferencesClipped.join(QStringLiteral("\n"))));

    // A message box: clearing all items of the still picture asks first.
    QVERIFY2(road.clickButton(translated(formContext, "Measure Distance")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    QStringList boxForeign;
    QStringList boxClipped;
    road.onNextDialog(translated("VeridanMainWindow", "Clear all"), [&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        layOut(dialog);
        road.screenshot(QStringLiteral("message box"), dialog);
        if (!box) {
            boxForeign << QStringLiteral("not a message box");
            dialog->close();
            return;
        }
        if (box->text() != translated("VeridanMainWindow", "Measurements data will be deleted.\nAre you sure you want to continue?"))
            boxForeign << QStringLiteral("text \"%1\"").arg(box->text());
        for (const auto &button : {std::make_pair(QMessageBox::Ok, "OK"), std::make_pair(QMessageBox::Cancel, "Cancel")}) {
            const QString shown = box->button(button.first) ? box->button(button.first)->text() : QString();
            if (shown != translated("QPlatformTheme", button.second) || (language != 0 && !hasLetters(shown)))
                boxForeign << QStringLiteral("button \"%1\"").arg(shown);
        }
        if (checkLayout)
            boxClipped = clippedTexts(box);
        box->button(QMessageBox::Cancel)->click();
    });
    QVERIFY2(road.clickButton(translated(formContext, "Clear All Items [Ctrl+Del]")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QVERIFY2(boxForeign.isEmpty(), qPrintable(boxForeign.join(QStringLiteral("\n"))));
    QVERIFY2(boxClipped.isEmpty(), qPrintable(boxClipped.join(QStringLiteral("\n"))));
    QVERIFY2(road.unexpectedDialogs().isEmpty(), qPrintable(road.unexpectedDialogs().join(QStringLiteral("\n"))));
    Q_UNUSED(mainShot)
}

void LanguageRoadTest::shortcutsInEveryLanguage()
{
    QMap<QString, QStringList> english;
    QStringList differences;
    for (int language = 0; language < 7; ++language) {
        RoadDriver::Options options;
        options.language = language;
        options.syntheticDevices = QStringLiteral("Veridan DM,formats=YUYV:640x480");
        RoadDriver road(QStringLiteral("language_shortcuts"), options);
        {
            // Each start reads the language the store holds.
            std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
            store->setValue(QStringLiteral("Language/Select Language"), language);
        }
        QVERIFY2(road.start(), road.why());
        QVERIFY2(road.waitForLoaded(), road.why());
        const QMap<QString, QStringList> keys = actionShortcuts(road.window());
        if (language == 0) {
            english = keys;
            // The form's keys are there to compare: Undo's among them.
            QCOMPARE(english.value(QStringLiteral("actionUndo")), QStringList{QStringLiteral("Ctrl+Z")});
            continue;
        }
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (keys.value(it.key()) != it.value())
                differences << QStringLiteral("%1 in %2: %3 instead of %4")
                                   .arg(it.key(), VeridanCustom::languageList().at(language),
                                        keys.value(it.key()).join(QLatin1Char(',')), it.value().join(QLatin1Char(',')));
        }
        QVERIFY2(road.quit(), road.why());
    }
    QVERIFY(english.size() > 50);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("\n"))));
}

QTEST_MAIN(LanguageRoadTest)
#include "tst_languageroad.moc"
