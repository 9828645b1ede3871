#pragma once

#include <QFont>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QAction;
class QActionGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class TextEditNotes;

// The notes of the current examination: anamnesis, status, actions and free notes, the
// physician's printed name, "Sign", the notes templates and the four "Add to the Report"
// switches. The panel never touches the database: it hands its texts out through
// saveNote, 500 ms after the last change, on closing and on signing, and is filled by
// addNotes. The texts belong to the examination set by setNotesExamination; a pending
// save of the previous examination is made before the panel shows another one.
class DEZNotes : public QWidget
{
    Q_OBJECT

public:
    explicit DEZNotes(QWidget *parent = nullptr);
    ~DEZNotes() override;

    // texts: notes, anamnesis, status, actions, printed name; signedState: [signed].
    // Filling is no edit: nothing is saved because of it.
    void addNotes(const QStringList &texts, const QList<bool> &signedState);
    // The examination whose notes the panel holds; a pending save goes out first.
    void setNotesExamination(const QString &examinationDate);
    QString notesExamination() const { return examination; }

    void openTemplateFunc(const QString &name);
    void setExaminationLabel(const QString &text);
    // For an examination without notes: the template used last fills the fields. With
    // countsAsEdit (an examination added in this run) the filled texts are saved.
    void setLastUsedTemplate(bool countsAsEdit);

    bool isSigned() const { return examinationSigned; }
    // The notes' database is open read-only: the fields and "Sign" are off and say why,
    // a template that would change the notes is refused with reason, and no template fills
    // an examination without notes. An empty reason lifts it.
    void setReadOnlyReason(const QString &reason);
    QString currentTemplate() const { return currentTemplateName; }

signals:
    void saveNote(const QStringList &texts, const QList<bool> &signedState);
    void updateReport();

public slots:
    void addToReport();
    void saveNotes();
    void signExamination();
    void notetextChanged();
    void saveTemplateFunc();
    void loadTemplateFunc(QAction *action);
    void deleteTemplateFunc();
    void newTemplateFunc();

    // Saves an edit that waits for its timer at once.
    void runPendingSave();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QCheckBox *createSwitch(int number);
    QHBoxLayout *createRow(QWidget *caption, QCheckBox *reportSwitch);
    QAction *addTemplateEntry(const QString &name);
    void setFieldsEnabled(bool enabled);
    // "Save Template" on, "Delete template" off, the four fields emptied.
    void startEmptyTemplate();
    // Sets the four note fields; filled silently unless countsAsEdit.
    void fillFields(const QString &notes, const QString &anamnesis, const QString &status, const QString &actions,
                    bool countsAsEdit);
    // Says why and returns true when the notes may not change: signed, or read-only.
    bool refuseChange();
    QList<QAction *> templateEntries() const;

    bool examinationSigned = false;
    QString readOnlyReason;
    QString examination;
    QFont panelFont;
    QLabel *anamnesisCaption;
    QLabel *statusCaption;
    QLabel *actionsCaption;
    QCheckBox *anamnesisSwitch;
    QCheckBox *statusSwitch;
    QCheckBox *actionsSwitch;
    QCheckBox *notesSwitch;
    TextEditNotes *anamnesisField;
    TextEditNotes *statusField;
    TextEditNotes *actionsField;
    TextEditNotes *notesField;
    QLineEdit *printedName;
    QPushButton *signButton;
    QLabel *headerLabel;
    QMenuBar *menuBar;
    QMenu *templatesMenu;
    QMenu *openTemplateMenu;
    QAction *saveTemplateAction;
    QAction *newTemplateAction;
    QAction *deleteTemplateAction;
    QAction *emptyTemplateAction;
    QAction *currentTemplateAction = nullptr;
    QString currentTemplateName;
    QActionGroup *templateGroup;
    QTimer saveTimer;
};
