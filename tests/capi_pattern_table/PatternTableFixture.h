/*
 * Seeds the main settings store, builds table windows and reads their cells by object name, so
 * that tests reach the table through the names its form uses. Each store helper opens and releases
 * its own store object, and has to run before the call that should see its values. BoxAnswerer
 * works from a timer, so it must exist before the call that opens a modal box; the nested event
 * loop of that box then lets the timer fire.
 */
#pragma once

// What the pattern table tests share: the current category names, a table window with
// the blank form, and an answerer for the message boxes a call under test runs.

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/PatternTableForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace PatternTableFixture {

inline QStringList categoryNames()
{
    return {QStringLiteral("Normal capillaries"), QStringLiteral("Tortuous"), QStringLiteral("Enlarged"),
            QStringLiteral("Giant"), QStringLiteral("Hemorrhages"), QStringLiteral("Avascular areas")};
}

inline void storeCategoryNames()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QStringList names = categoryNames();
    for (int i = 0; i < names.size(); ++i)
        store->setValue(QStringLiteral("Capillaroscopy/Category/%1").arg(i), names.at(i));
}

// "Capillary/id0" … "id5"; an empty text removes the key.
inline void storePictureCounts(const QStringList &counts)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    for (int i = 0; i < counts.size(); ++i) {
        const QString key = QStringLiteral("Capillary/id%1").arg(i);
        if (counts.at(i).isEmpty())
            store->remove(key);
        else
            store->setValue(key, counts.at(i));
    }
}

inline void setHideWarning(bool hide)
{
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue(QStringLiteral("Hide Warning Message"), hide);
}

inline QStringList header()
{
    // The order is name, ID, date of birth, examination time; the header labels are filled by
    // position from this list.
    return {QStringLiteral("O'Brien"), QStringLiteral("ID-4711"), QStringLiteral("02-03-1961"),
            QStringLiteral("16-12-2026      10.30")};
}

template <typename Document = DEZDocument>
std::unique_ptr<Document> blankDocument()
{
    auto document = std::make_unique<Document>();
    PatternTableForm::loadInto(*document, QByteArray(), header());
    return document;
}

// Null when the window has no form or the form has no line edit of that name, so a direct setText
// on the result needs a name that exists.
inline QLineEdit *cell(const DEZDocument &document, const QString &name)
{
    return document.getSummaryWidget() ? document.getSummaryWidget()->findChild<QLineEdit *>(name) : nullptr;
}

inline QString text(const DEZDocument &document, const QString &name)
{
    const QLineEdit *edit = cell(document, name);
    return edit ? edit->text() : QStringLiteral("<missing>");
}

// Answers every message box shown while it lives with one button and keeps what it saw.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Cancel) : answer(answer)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { answerShownBox(); });
        timer.start();
    }

    QStringList seen; // title + "|" + text of each box
    QMessageBox::StandardButton answer;

private:
    void answerShownBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        // Set before the click, so a later tick that still finds the box open neither records nor
        // answers it twice.
        box->setProperty("answered", true);
        seen << box->windowTitle() + QLatin1Char('|') + box->text();
        // A box without the wanted button is rejected instead, because a box left open would block
        // the call under test.
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    }

    QTimer timer;
};

} // namespace PatternTableFixture
