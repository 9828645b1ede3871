#pragma once

#include <QString>

class QMainWindow;
class QTimer;

// Test seam of the start-up tests, active only while VERIDAN_TEST_PROBE names a file.
// Each start takes the first line of that file as its script and appends a record of
// itself (pid, arguments) to "<file>.log". Script words:
//   language=<index>|cancel  answer the first-run language dialog
//   exit=<code>@<ms>          end the event loop with code after ms (10 through the
//                             window's "Restart" action when it has one)
//   exit=<code>@frame         the same, once the live view has drawn its first frame
//   log=<text>                write text to the log file just before the loop ends
//   snap                      take a snapshot (the window's "actionSnap") just before
//                             the loop ends
//   measure                   once the live view has drawn its first frame, measure a
//                             line across the picture with the window's distance tool
//                             (its "MeasureDistanceButton" and a mouse drag)
//   exit=<code>@measured      end the event loop with code once that line is in the
//                             live measurements file
//   once                      take the line out of the file, so the next start runs the
//                             next line; without it every start runs the same line
class StartupProbe
{
public:
    StartupProbe();

    bool isActive() const { return active; }
    void recordStart() const;
    void answerLanguageDialog() const;
    void scheduleExit(QMainWindow *window) const;

private:
    QString value(const QString &word) const;
    bool hasWord(const QString &word) const;
    void whenFirstFrameDrawn(QMainWindow *window, QTimer *timer) const;
    static void measureLine(QMainWindow *window);
    static void exitWhenMeasured(QMainWindow *window, QTimer *exitTimer);

    bool active = false;
    QString file;
    QString script;
};
