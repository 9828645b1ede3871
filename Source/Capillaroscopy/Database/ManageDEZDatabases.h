#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndexList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QSqlQueryModel;
class QTableView;
class TransferConnection;

namespace Ui {
class ManageDEZDatabases;
}

// The Database Manager: the list of known databases (create, add, remove) and two patient
// tables side by side. It edits a working list ("CopyDatabase/database1") and stores it as
// the module's database list ("CapillaroscopyDatabases") when it is destroyed. It never
// touches the connection of the module's current database: every file it reads or creates
// goes through a TransferConnection of its own.
class ManageDEZDatabases : public QDialog
{
    Q_OBJECT

public:
    ManageDEZDatabases(const QString &currentDatabase, int currentCaseId);
    ~ManageDEZDatabases() override;

    // Working-list operations.
    void updateDatabases(QComboBox *box);
    void addDatabase(QComboBox *box, const QString &name);
    void removeSettings();
    void changeSettings();
    void checkDatabase(QComboBox *box);

    // Copying, moving and deleting patients between the two databases.
    bool copyIntoDatabase(const QString &idNumber, int caseId);
    bool deleteCases(bool inDatabase2, int caseId);
    void checkSelectedCaseIdsAndrequestConfirmation(QTableView *table, const QString &databaseName,
                                                    const QModelIndexList &rows, QStringList *caseIds);
    bool requestConfirmation(const QString &databaseName, const QStringList &names, const QStringList &idNumbers);
    // The confirmation's rich text, names and ID numbers escaped as stored.
    static QString confirmationText(const QString &databaseName, const QStringList &names,
                                    const QStringList &idNumbers);

    QList<bool> copyResults;

signals:
    void dialogClosed();

public slots:
    void updateCurrentDatabase(int index);
    void accept() override;
    void addExistingDatabase();
    void database1(int index);
    void database2(int index);
    void copydatabase1();
    void copydatabase2();
    void clearSelection();
    void movedatabase1();
    void movedatabase2();
    void newDatabase();
    void provideContextMenu(const QPoint &pos);
    void ShowContextMenu1(const QPoint &pos);
    void ShowContextMenu2(const QPoint &pos);
    void sortDatabase1(int column);
    void sortDatabase2(int column);
    void removeDatabase();
    void veridanHelpClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // One patient table with the database it shows and its connection.
    struct Side
    {
        QComboBox *box = nullptr;
        QTableView *table = nullptr;
        QString *name = nullptr;
        QString *path = nullptr;
        QString *sortColumn = nullptr;
        bool *sortAscending = nullptr;
        // The model goes before the connection it reads from.
        std::unique_ptr<TransferConnection> connection;
        std::unique_ptr<QSqlQueryModel> model;
        QString connectedPath;
        bool loadPending = false;
        bool processEvents = false;
    };

    void load(Side &side, int index);
    void copySelected(Side &from, Side &to);
    void moveSelected(Side &from, Side &to);
    void showProgress(int percent);
    QString fileOf(const QString &name) const;
    void runLoad(Side &side, int index);
    void emptyTable(Side &side);
    void sortSide(Side &side, int column);
    void showRemoveMenu(QComboBox *box, const QPoint &pos, bool left);
    void refillAll(bool comboFirst);
    void showFirstDatabases();
    bool isListed(const QString &name) const;
    QString entryOf(const QString &name) const;
    void storeEntry(const QString &name, const QString &entry);
    void showBox(const QString &text, const QString &title = QString(), bool warning = false);
    void showNameProblem(const QString &name, bool *refused);
    bool createDatabaseFile(const QString &folder, const QString &name, QString *problem);

    QString sortColumn1;
    QString sortColumn2;
    bool sortAscending1 = true;
    bool sortAscending2 = true;
    std::unique_ptr<Ui::ManageDEZDatabases> ui;
    QString databaseName1;
    QString databaseName2;
    QString databasePath1;
    QString databasePath2;
    QString currentDatabaseName;
    int currentCaseId;

    Side left;
    Side right;
    bool loading = false;
};
