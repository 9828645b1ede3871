/*
 * Steers a start of the program from a script, for tests. The environment variable
 * VERIDAN_TEST_PROBE names a file whose first line the constructor keeps as script; value and
 * hasWord look up its space-separated words. From these the other methods answer the language
 * dialog, take a snapshot, measure a line and end the run. Without the variable, recordStart,
 * answerLanguageDialog and scheduleExit do nothing. The delayed steps hang on timers and need a
 * running event loop.
 */
#include "App/StartupProbe.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTimer>

#include <unistd.h>

StartupProbe::StartupProbe()
{
    file = QFile::decodeName(qgetenv("VERIDAN_TEST_PROBE"));
    if (file.isEmpty())
        return;
    // Set before the file is opened, so starts are recorded even when the script cannot be read.
    active = true;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return;
    QByteArrayList lines = in.readAll().split('\n');
    in.close();
    if (lines.isEmpty())
        return;
    script = QString::fromUtf8(lines.first()).trimmed();
    // The line stays for the next start (repeated timed starts), unless it is a one-off
    // step of a sequence of starts.
    if (!script.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("once")))
        return;
    // Removing the line makes the following one the script of the next start: "once language=1"
    // above "exit=0@frame" serves two starts. QSaveFile swaps the file at commit, so a failed
    // write keeps the old lines.
    lines.removeFirst();
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(lines.join('\n'));
        out.commit();
    }
}

// Gives the text after "word=" in the first match: "exit=10@500" yields "10@500". A missing word
// and an empty value look alike to the caller, and a value cannot contain a space.
QString StartupProbe::value(const QString &word) const
{
    const QStringList words = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &entry : words) {
        if (entry.startsWith(word + QLatin1Char('=')))
            return entry.mid(word.size() + 1);
    }
    return QString();
}

bool StartupProbe::hasWord(const QString &word) const
{
    return script.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(word);
}

// Appends, so that successive starts with the same probe file collect in one log, one line each.
void StartupProbe::recordStart() const
{
    if (!active)
        return;
    QFile log(file + QStringLiteral(".log"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString line = QStringLiteral("pid=%1 args=%2\n")
                             .arg(getpid())
                             .arg(QCoreApplication::arguments().mid(1).join(QLatin1Char('|')));
    log.write(line.toUtf8());
}

// Call this before the modal dialog opens: the timer then fires while the dialog is up. If no
// dialog is active after the 200 ms, no answer is given.
void StartupProbe::answerLanguageDialog() const
{
    const QString answer = value(QStringLiteral("language"));
    if (answer.isEmpty())
        return;
    QTimer::singleShot(200, [answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (answer == QLatin1String("cancel")) {
            dialog->reject();
            return;
        }
        const QList<QRadioButton *> choices = dialog->findChildren<QRadioButton *>();
        const int index = answer.toInt();
        // An index out of range leaves the preselected choice, and Next is clicked all the same.
        if (index >= 0 && index < choices.size())
            choices.at(index)->setChecked(true);
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QObject::tr("Next"))
                button->click();
        }
    });
}

// The exit word reads <code>@<when>, with when as milliseconds, "frame" or "measured": exit=0@1500
// ends with code 0 after 1.5 seconds. Without the @ part the delay is 0.
void StartupProbe::scheduleExit(QMainWindow *window) const
{
    const QString exit = value(QStringLiteral("exit"));
    if (exit.isEmpty())
        return;
    const int code = exit.section(QLatin1Char('@'), 0, 0).toInt();
    const QString when = exit.section(QLatin1Char('@'), 1, 1);
    const QString text = value(QStringLiteral("log"));
    const bool snap = hasWord(QStringLiteral("snap"));

    auto *timer = new QTimer(window);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, window, [window, code, text, snap] {
        if (snap) {
            if (auto *action = window->findChild<QAction *>(QStringLiteral("actionSnap")))
                action->trigger();
        }
        if (!text.isEmpty())
            Logger::getInstance().Log(text, "StartupProbe::scheduleExit", __LINE__);
        auto *restart = window->findChild<QAction *>(QStringLiteral("actionRestart"));
        // Code 10 is handed to the restart action; if the window has none, the program exits with
        // 10.
        if (code == 10 && restart)
            restart->trigger();
        else
            QCoreApplication::exit(code);
    });
    // Measuring has its own timer, because it starts at the first frame whatever the exit waits
    // for. With exit=0@measured the exit then follows from its result.
    if (hasWord(QStringLiteral("measure"))) {
        auto *measure = new QTimer(window);
        measure->setSingleShot(true);
        QObject::connect(measure, &QTimer::timeout, window, [window] { measureLine(window); });
        whenFirstFrameDrawn(window, measure);
    }
    if (when == QLatin1String("measured")) {
        exitWhenMeasured(window, timer);
        return;
    }
    if (when != QLatin1String("frame")) {
        timer->start(when.toInt());
        return;
    }
    whenFirstFrameDrawn(window, timer);
}

void StartupProbe::whenFirstFrameDrawn(QMainWindow *window, QTimer *timer) const
{
    // The live view names its first drawn frame, which may come before the window shows;
    // without a live view the run never ends, and the caller's time limit reports it.
    QObject *liveView = window->findChild<QObject *>(QStringLiteral("liveView"));
    if (!liveView)
        return;
    // The property covers a frame drawn before this call, the signal one still to come. start()
    // takes no arguments, so the signal's two numbers are dropped.
    if (liveView->property("firstFrameShown").toBool())
        timer->start(0);
    else
        QObject::connect(liveView, SIGNAL(firstFrameDrawn(int, int)), timer, SLOT(start()));
}

void StartupProbe::measureLine(QMainWindow *window)
{
    auto *tool = window->findChild<QAbstractButton *>(QStringLiteral("MeasureDistanceButton"));
    if (!tool) {
        Logger::getInstance().Log(QStringLiteral("No distance tool to measure with"), "StartupProbe::measureLine", __LINE__);
        return;
    }
    tool->click();
    // The tool shows the picture in the still view, once its layout has settled.
    QTimer::singleShot(300, window, [window] {
        auto *view = window->findChild<QGraphicsView *>(QStringLiteral("imageView"));
        if (!view || !view->isVisible()) {
            Logger::getInstance().Log(QStringLiteral("No picture to measure on"), "StartupProbe::measureLine", __LINE__);
            return;
        }
        QWidget *surface = view->viewport();
        // The drag crosses the middle half of the view: at 800 by 600 it goes from (200, 300) to
        // (600, 300) in ten moves of 40 pixels.
        const QPoint from(surface->width() / 4, surface->height() / 2);
        const QPoint to(surface->width() * 3 / 4, surface->height() / 2);
        const auto send = [surface](QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            // sendEvent returns only after the event was handled, so the event can live on the
            // stack and press, moves and release arrive in order.
            QMouseEvent event(type, at, surface->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(surface, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 10, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    });
}

void StartupProbe::exitWhenMeasured(QMainWindow *window, QTimer *exitTimer)
{
    // The live measurements file is written off the GUI thread: look for its first row.
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [poll, exitTimer] {
        const QString folder = readSettingValue(QStringLiteral("VeridanCustom"),
                                                               QStringLiteral("LiveMeasurementsPath"));
        QFile file(folder + QStringLiteral("/Veridan_Measurements.csv"));
        // Two line ends are required, so a file with just one finished line keeps the poll going.
        if (!file.open(QIODevice::ReadOnly) || file.readAll().count('\n') < 2)
            return;
        // Stopped first, so the exit timer is started only once.
        poll->stop();
        exitTimer->start(0);
    });
    poll->start(100);
}
