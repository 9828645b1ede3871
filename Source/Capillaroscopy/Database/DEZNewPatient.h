#pragma once

#include <QDialog>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The frame both patient dialogs share: a "Database" box, a patient box, OK and Cancel.
// It owns the additional patient fields (the free fields the preferences define), refuses
// OK while a field is empty and hands the entries on through ok(). Subclasses put their own
// rows into patientLayout and their database label into databaseLayout.
class DEZNewPatient : public QDialog
{
    Q_OBJECT

public:
    DEZNewPatient();
    ~DEZNewPatient() override;

    // One row per title with its text; lists of different lengths change nothing.
    void addAdditionalFields(const QStringList &titles, const QStringList &texts);
    // The rows of the additional fields the preferences show, all empty; then clearFields().
    void updatedNewCase();
    // The texts of the additional fields, in row order.
    QStringList getAdditionalFields() const;

    QList<QLabel *> additionalFieldLabels() const { return additionalLabels; }
    QList<QLineEdit *> additionalFieldEdits() const { return additionalEdits; }
    QList<QWidget *> additionalFieldSpacers() const { return additionalSpacers; }

signals:
    void ok(const QStringList &values, const QStringList &additionalTexts);
    void cancel();

public slots:
    void okReleased();
    void cancelReleased();

protected:
    virtual void clearFields() {}
    virtual bool hasEmptyFields() { return false; }
    virtual QStringList fieldValues() { return QStringList(); }
    // Why the filled fields cannot be taken, for the user; empty when they can.
    virtual QString fieldProblem() { return QString(); }

    QList<QHBoxLayout *> additionalRows;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QHBoxLayout *buttonLayout;
    QVBoxLayout *mainLayout;
    QGroupBox *patientBox;
    QFont fieldFont;
    QList<QLabel *> additionalLabels;
    QList<QLineEdit *> additionalEdits;
    QList<QWidget *> rowSpacers;
    QList<QWidget *> additionalSpacers;
    QVBoxLayout *patientLayout;
    QString settingsGroup;
    QGroupBox *databaseBox;
    QHBoxLayout *databaseLayout;

private:
    void removeAdditionalFields();
    void alignRows();

    QList<int> rowLabelWidths; // the measured label width of each row of rowSpacers
};
