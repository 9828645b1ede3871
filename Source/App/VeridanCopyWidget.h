#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QState;
class QStateMachine;
class VeridanCopyHelper;

// The copy panel: copies a recording, a sound or a database file on a worker thread
// with its progress in the status line, to a target the user picks ("...") or that the
// caller gives (backups). Idle until "Copy"; copying until the copy ends or "Cancel".
class VeridanCopyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeridanCopyWidget(QWidget *parent = nullptr);
    ~VeridanCopyWidget() override;

    // A copy of source to a target the user chooses.
    void show(const QString &source);
    // A copy of source to destination (a backup), with text in the status line.
    void showFromTo(const QString &source, const QString &destination, const QString &text);
    // A copy of a video to a file the user names, without showing the panel.
    void copyVideo(const QString &source);

    // The state machine's state; neither before it has started (in the event loop).
    bool isIdle() const;
    bool isCopying() const;

signals:
    void stopCopy();
    void copyIsFinished();
    void copyIsClosed();
    void backupAllDatabases();

public slots:
    void startCopy();
    void silentCopy();
    void showDstWindow();
    void copyFinished(uint result);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPanel();
    void buildStateMachine();
    void replaceHelper();

    QLabel *statusLabel = nullptr;
    QLabel *fromLabel = nullptr;
    QLabel *toLabel = nullptr;
    QLineEdit *sourceField = nullptr;
    QLineEdit *destinationField = nullptr;
    QGridLayout *grid = nullptr;
    QPushButton *browseButton = nullptr;
    QPushButton *copyButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *copyAllButton = nullptr;
    QStateMachine *machine = nullptr;
    QState *idle = nullptr;
    QState *copying = nullptr;
    std::unique_ptr<VeridanCopyHelper> helper;
    QString source;
    QString destination;
};
