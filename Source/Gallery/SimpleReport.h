#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QStringList>

class QAction;
class QActionGroup;
class QGraphicsView;
class QLineEdit;
class QMenu;
class QMenuBar;
class QSettings;
class QTextEdit;
class ReferenceScene;
class ReportView;
namespace Ui {
class report;
}

// The report page that the measurement and the capillaroscopy reports are built on:
// a white 640 × 980 page with its menu, a header (logo, title, subtitle, company), the
// details table, a reference / setup picture, 16 or 32 picture slots and the signature
// row. Header templates live in the store "Veridan_Templates". Derived dialogs fill the
// slots and write the PDF.
class SimpleReport : public QDialog
{
    Q_OBJECT

public:
    static constexpr int titleLimit = 38;
    static constexpr int subtitleLimit = 65;
    static constexpr int idLimit = 70;
    static constexpr int nameLimit = 70;
    static constexpr int companyLimit = 100;

    SimpleReport();
    ~SimpleReport() override;

    virtual void writeToSummary(const QList<QStringList> &rows, const QString &text) = 0;
    virtual void writeAllToTable(const QStringList &values, const QStringList &fieldTitles) = 0;
    virtual void setExamination(int caseId, const QString &examinationDate, QWidget *patternTable) = 0;
    virtual QString getFullNameModule() = 0;
    virtual void addCapillaroscopeImage(const QPixmap &picture, const QString &caption, const QString &finger,
                                        int flag, const QString &text) = 0;
    virtual void writePrintedName(const QString &name) = 0;
    // Shows the logo placeholder.
    virtual void updateLogo();
    virtual void createPDF(const QString &path) = 0;
    virtual void setDefaultReference() {}

    void addImages();
    void updateDetails();
    void hideMenuBar(bool hide);
    // Shows the picture at path (relative to the working folder) as the logo, asking nothing.
    void setLogo(const QString &path);
    void addMenu();
    void setTemplate(const QString &name);
    void updateReportTemplate(int toThirtyTwo);

    // The template store: INI, user scope, organisation "Veridan", application
    // "Veridan_Templates". The caller owns it.
    static QSettings *openTemplateStore();

public slots:
    void referenceImage(bool left);
    void logoImage(bool left);
    void sendEmail();
    virtual void saveReportFunc() = 0;
    void addLogo();
    void addrefImage();
    void checkTitleCharacters();
    void checkSubTitleCharacters();
    void checkIDCharacters();
    void checkNameCharacters();
    void checkCompanyCharacters();
    void newTemplateFunc();
    void saveTemplateFunc();
    void deleteTemplateFunc();
    void openTemplateFunc(QAction *action);
    void changeReportTemplates(QAction *action);

protected:
    bool emailInProgress = false;
    QList<ReportView *> pictureSlots;
    Ui::report *ui;
    ReferenceScene *referenceScene;
    ReferenceScene *logoScene;
    bool referenceImageSet = false;
    int pictureCount = 16;
    int pictureColumns = 4;
    QTextEdit *notesEdit = nullptr;
    QLineEdit *idEdit = nullptr;
    QLineEdit *dateEdit = nullptr;
    QLineEdit *nameEdit = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *reportMenu = nullptr;
    QMenu *openTemplateMenu = nullptr;
    QMenu *newTemplateMenu = nullptr;
    QAction *savePdfAction = nullptr;
    QAction *deleteTemplateAction = nullptr;
    QAction *saveTemplateAction = nullptr;
    QAction *currentTemplateAction = nullptr;
    QAction *sendEmailAction = nullptr;
    QActionGroup *templateGroup = nullptr;
    QActionGroup *pictureCountGroup = nullptr;
    QString templateName;
    bool templateLoaded = false;
    QPixmap logo;

    // Reference picture areas, shared by the derived dialogs.
    void showReferencePicture(const QPixmap &picture);
    // The file chooser of the logo and reference areas; empty when cancelled.
    virtual QString choosePicture(const QString &caption);
    // Yes or No in the report's own message box; the tests answer it.
    bool askYesNo(const QString &title, const QString &text);
    // A box titled "Error!" with the report's icon.
    void showError(const QString &text);

private:
    void showLogoPicture(const QPixmap &picture);
    void addLogoPlaceholder();
    void addReferencePlaceholder(int pointSize, int weight, const QSize &size);
    void limitLineEdit(QLineEdit *edit, int limit);
    void showTemplateMessage(const QString &text);
    void clearLogoScene();
};
