#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class DEZDatabase;
class DEZEditCase;
class DEZNewCase;

namespace Ui {
class openCaseDialog;
}

// The Patient Manager: the patients of the current database with a prefix search and
// header sorting, and the actions that open, create, edit and delete a patient. The main
// window owns it together with its database and decides about deletions: deleteCase()
// only asks through deleteACase(), and the main window calls procedeDeletingCase().
class DEZCaseGUI : public QDialog
{
    Q_OBJECT

public:
    // Why the commands that change records are off while the database is open read-only
    // (its folder cannot be written); the examination page says the same.
    static QString readOnlyReason();

    DEZCaseGUI(QWidget *parent, DEZDatabase *database);
    ~DEZCaseGUI() override;

    // The case id of the current row, or -1 after telling the user to choose one.
    int getCurrentIndex();
    // True while a case is open: the database is shown but cannot be switched.
    void hideDatabase(bool hide);

    virtual void procedeDeletingCase(int caseId);

    // The patient table's rows under the search keys, as a workbook the desktop then
    // shows, or (offered when the workbook cannot be written) as a ";"-separated file.
    void writeAsExcelFile(const QString &path);
    void writeAsCSVFile(const QString &path);

signals:
    void mainOpenCase(int id);
    void newCaseSignal();
    void deleteCaseSignal(int id);
    void destroyDatabase();
    void deleteACase(int id);
    void changeDatabase(const QString &name);
    void capishow();

public slots:
    void updateDatabaseNames();
    void createNewCase(const QStringList &patient, const QStringList &additionalTexts);
    virtual void editCase();
    void updateCurrentCase(const QStringList &patient, const QStringList &additionalTexts);
    void openCase(const QModelIndex &index);
    void deleteCase();
    void openCase();
    virtual bool newCase();
    void createDatabase();
    void currentDatabaseChanged(int index);
    void filter(const QString &text = QString());
    void updateModel();
    void saveAsExcel();
    virtual void selectedHeader(int section);
    void currentIndexChanged(int index);
    QModelIndex currentPatientCase() const;
    bool validSelection() const;
    void addExistingDatabase();
    void addDatabase(const QString &name);
    void veridanHelpClicked();
    void ShowContextMenu(const QPoint &pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void connectWidgets();
    void showDatabaseAccess();
    void fillSearchColumns();
    void showModel(class QSqlQueryModel *model);
    void showSortIndicator();
    static QStringList paddedTitles(QStringList titles, QStringList &texts);
    void saveDatabaseList();
    bool isListed(const QString &name) const;
    bool refuseName(const QString &name, const QIcon &icon);
    void registerDatabase(const QString &name, const QString &folder);

    std::unique_ptr<DEZNewCase> newCaseDialog;
    std::unique_ptr<DEZEditCase> editCaseDialog;
    std::unique_ptr<Ui::openCaseDialog> ui;
    DEZDatabase *database;
    int sortSection = 1;
    bool sortAscending = true;
    int searchColumnIndex = 1;
    QStringList searchKeys;
    bool searchReady = false;
};
