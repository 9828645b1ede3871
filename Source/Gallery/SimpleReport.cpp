/*
 * Builds the report dialog's form and handles its editable parts: the details table with its text
 * limits, the picture slots, the logo, the reference picture and the e-mail. Clicks in the logo
 * and reference areas arrive as mousePress signals of their two scenes and end in logoImage and
 * referenceImage, where left chooses a picture and the other case removes it after a question.
 * Each removal leaves a placeholder as large as the scene had grown. The text fields are cut to
 * their limits from their own change signals. For an e-mail the derived dialog's createPDF writes
 * into a temporary folder, and the file goes to MapiMail only if it exists.
 */
#include "Gallery/SimpleReport.h"

#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/FileNameToken.h"
#include "App/ProgramFolders.h"
#include "App/VeridanCustom.h"
#include "Gallery/MapiMail.h"
#include "Gallery/ReferenceScene.h"
#include "Gallery/ReportView.h"
#include "Measurements/PictureFileCheck.h"
#include "ui_report.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

const char iconPath[] = ":/Tessal/images/color icons/logga.png";
const char placeholderStyle[] = "color:black;background-color:white;";

// Without ligatures: PDF readers cannot map them back to letters ("Subtle" would read
// "Sub tle").
QFont calibri(int pointSize, int weight)
{
    QFont font(QStringLiteral("Calibri"));
    // The bounds matter for updateLogo, which derives size and weight from the scene's width: a
    // width of 0 would ask for 0 points, and one of 3200 for weight 100.
    font.setPointSize(qMax(1, pointSize));
    font.setWeight(qBound(0, weight, 99));
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The label has no parent. Callers pass it to a scene's addWidget, whose proxy then owns it, so it
// must not be deleted by hand.
QLabel *placeholderLabel(const QString &text, const QFont &font, const QSize &size)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(QLatin1String(placeholderStyle));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setFixedSize(size);
    return label;
}

// The folders of e-mailed reports. The mail program reads the attachment some time
// after xdg-email returns, so each one stays until the program ends.
class MailedReportFolders : public QObject
{
public:
    using QObject::QObject;

    // Returns the path of a new empty folder, or an empty string when it can't be created. Needs a
    // running QCoreApplication, which owns the one keeper object that all calls share.
    static QString newFolder()
    {
        QCoreApplication *app = QCoreApplication::instance();
        const QString name = QStringLiteral("mailedReportFolders");
        // The class has no Q_OBJECT macro, so findChild can't search for its type; it is found by
        // name as a QObject and then cast.
        auto *folders = dynamic_cast<MailedReportFolders *>(
            app->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
        if (!folders) {
            folders = new MailedReportFolders(app);
            folders->setObjectName(name);
        }
        auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/veridan-report-XXXXXX"));
        if (!folder->isValid())
            return QString();
        const QString path = folder->path();
        folders->kept.push_back(std::move(folder));
        return path;
    }

private:
    // QTemporaryDir deletes its folder when it is destroyed, so taking an entry out of here
    // removes the report from disk.
    std::vector<std::unique_ptr<QTemporaryDir>> kept;
};

} // namespace

SimpleReport::SimpleReport()
    : QDialog(nullptr)
    , ui(new Ui::report)
    , referenceScene(new ReferenceScene)
    , logoScene(new ReferenceScene)
{
    ui->setupUi(this);
    ui->reportSpacer->setFixedHeight(0);
    ui->logoImage->setScene(logoScene);
    ui->refImage->setScene(referenceScene);
    setWindowIcon(QIcon(QLatin1String(iconPath)));
    // Replaces the whole set of window flags, so just the hints named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);

    // Has to come before the next line, since menuBar starts out null.
    addMenu();
    ui->menuLayout->addWidget(menuBar);
    ui->physicianWidget->hide();
    updateDetails();

    QLabel *reference = placeholderLabel(QStringLiteral("Click here to insert reference / setup image"),
                                         calibri(12, 40), QSize(600, 120));
    referenceScene->addWidget(reference);
    connect(referenceScene, &ReferenceScene::mousePress, this, &SimpleReport::referenceImage);
    connect(logoScene, &ReferenceScene::mousePress, this, &SimpleReport::logoImage);
}

SimpleReport::~SimpleReport()
{
    // The views go with the form; the scenes are ours.
    ui->logoImage->setScene(nullptr);
    ui->refImage->setScene(nullptr);
    delete referenceScene;
    delete logoScene;
    // Frees only the structure of pointers; the widgets are children of the dialog and go with its
    // base class.
    delete ui;
}

QSettings *SimpleReport::openTemplateStore()
{
    return VeridanCustom::openSettingsStore(QStringLiteral("Veridan_Templates"));
}

// ---- Details and text limits ---------------------------------------------------------

void SimpleReport::updateDetails()
{
    // Meant to run once per dialog: a second call would replace the editors, losing what was
    // typed, and connect the title, subtitle and company signals twice.
    QTableWidget *table = ui->detailsWidget;
    table->setRowCount(4);
    table->setColumnCount(2);
    table->setColumnWidth(0, 75);
    table->setColumnWidth(1, 541);
    const QStringList labels{tr("ID:"), tr("Date:"), tr("Name:"), tr("Notes:")};
    for (int row = 0; row < labels.size(); ++row) {
        auto *item = new QTableWidgetItem(labels.at(row));
        // Enabled alone, without the selectable and editable flags, keeps the labels from being
        // changed.
        item->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 0, item);
    }
    const QFont font = calibri(10, QFont::Normal);
    idEdit = new QLineEdit;
    idEdit->setStyleSheet(QStringLiteral("border:none; margin:2px;"));
    // The date has no length limit connected below; sendEmail passes it through fileNameToken
    // before using it in a file name.
    dateEdit = new QLineEdit(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    nameEdit = new QLineEdit;
    for (QLineEdit *edit : {dateEdit, nameEdit}) {
        edit->setMaximumHeight(20);
        edit->setStyleSheet(QStringLiteral("border:none;"));
    }
    notesEdit = new QTextEdit;
    notesEdit->setFrameShape(QFrame::NoFrame);
    notesEdit->setStyleSheet(QStringLiteral("border:none;"));
    // The order must match the labels above, as the row number joins the two lists. The table
    // takes ownership of each editor.
    const QList<QWidget *> editors{idEdit, dateEdit, nameEdit, notesEdit};
    for (int row = 0; row < editors.size(); ++row) {
        editors.at(row)->setFont(font);
        editors.at(row)->setFixedWidth(539);
        table->setCellWidget(row, 1, editors.at(row));
    }
    table->setRowHeight(3, 60);
    // The form's own text fields print without ligatures too; only these few, as each
    // font change lays a widget out anew.
    for (QWidget *edit : {static_cast<QWidget *>(ui->titleEdit), static_cast<QWidget *>(ui->subtitleEdit),
                          static_cast<QWidget *>(ui->companyEdit)}) {
        // Starts from the widget's own font, so its family and size stay and only the shaping
        // changes.
        QFont unshaped = edit->font();
        unshaped.setStyleStrategy(QFont::PreferNoShaping);
        edit->setFont(unshaped);
    }

    connect(ui->titleEdit, &QLineEdit::textChanged, this, &SimpleReport::checkTitleCharacters);
    connect(ui->subtitleEdit, &QLineEdit::textChanged, this, &SimpleReport::checkSubTitleCharacters);
    connect(nameEdit, &QLineEdit::textChanged, this, &SimpleReport::checkNameCharacters);
    connect(idEdit, &QLineEdit::textChanged, this, &SimpleReport::checkIDCharacters);
    connect(ui->companyEdit, &QTextEdit::textChanged, this, &SimpleReport::checkCompanyCharacters);
}

// Cuts the text to its first limit characters. Since setText emits textChanged, the calling check
// runs once more inside this call; a title of 40 characters is cut to 38, and the inner run finds
// 38 not above the limit and stops.
void SimpleReport::limitLineEdit(QLineEdit *edit, int limit)
{
    const QString text = edit->text();
    if (text.size() > limit)
        edit->setText(text.left(limit)); // the cursor ends at the end
}

void SimpleReport::checkTitleCharacters()
{
    limitLineEdit(ui->titleEdit, titleLimit);
}

void SimpleReport::checkSubTitleCharacters()
{
    limitLineEdit(ui->subtitleEdit, subtitleLimit);
}

void SimpleReport::checkIDCharacters()
{
    limitLineEdit(idEdit, idLimit);
}

void SimpleReport::checkNameCharacters()
{
    limitLineEdit(nameEdit, nameLimit);
}

void SimpleReport::checkCompanyCharacters()
{
    const QString text = ui->companyEdit->toPlainText();
    // Also ends the inner run that setPlainText below sets off, as the text then has exactly
    // companyLimit characters. Line breaks count as characters.
    if (text.size() <= companyLimit)
        return;
    ui->companyEdit->setPlainText(text.left(companyLimit));
    // setPlainText puts the cursor at the start, so without this the next typed character would
    // land in front of the text.
    ui->companyEdit->moveCursor(QTextCursor::End);
}

// ---- Picture slots -------------------------------------------------------------------

void SimpleReport::addImages()
{
    for (int i = 0; i < pictureCount; ++i) {
        // At scale 1.0 a slot grows no larger than 152 by 126.
        auto *slot = new ReportView(i, 1.0, 152, 126);
        pictureSlots.append(slot);
        // Fills row by row: with 4 columns, slot 6 goes to row 1, column 2. The order in
        // pictureSlots is the same.
        ui->imagesLayout->addWidget(slot, i / pictureColumns, i % pictureColumns);
    }
}

void SimpleReport::hideMenuBar(bool hide)
{
    menuBar->setVisible(!hide);
}

// ---- Logo ----------------------------------------------------------------------------

QString SimpleReport::choosePicture(const QString &caption)
{
    return CustomDialog::getFileName(this, caption, VeridanCustom::getFolderLocation(),
                                     QStringLiteral("All Files (*.jpg *.png)"), true);
}

bool SimpleReport::askYesNo(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setWindowIcon(QIcon(QLatin1String(iconPath)));
    box.setStyleSheet(DialogStyle::pushButtons(70));
    // The report itself stays on top and the box has no parent, so without this flag it could open
    // behind the report.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    // Closing the box without an answer counts as No.
    return box.exec() == QMessageBox::Yes;
}

void SimpleReport::clearLogoScene()
{
    logoScene->clear();
}

void SimpleReport::showLogoPicture(const QPixmap &picture)
{
    // Deletes the former picture or placeholder first; otherwise the new picture would be drawn
    // over it and the old one would still show around its edges.
    clearLogoScene();
    ui->logoImage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QGraphicsPixmapItem *item = logoScene->addPixmap(picture);
    ui->logoImage->fitInView(item, Qt::KeepAspectRatio);
    ui->logoImage->setScene(logoScene);
    ui->logoImage->setFrameShape(QFrame::NoFrame);
}

namespace {

// A missing, unreadable or oversized file gives an empty picture.
QPixmap readPicture(const QString &path)
{
    QImage picture;
    // A text returned by load is taken as a failure; an empty one means the picture can be used.
    if (!PictureFileCheck::load(path, &picture).isEmpty())
        return QPixmap();
    return QPixmap::fromImage(picture);
}

} // namespace

void SimpleReport::setLogo(const QString &path)
{
    // A name alone is looked up in the working folder, then beside the program and in
    // its installed data folder.
    QString file = path;
    if (QFileInfo(file).isRelative() && !QFileInfo::exists(file)) {
        const QString found = ProgramFolders::findDataFile(QCoreApplication::applicationDirPath(), path);
        // With no match the path beside the program is tried all the same; if reading fails there
        // too, the logo is left empty.
        file = found.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + path : found;
    }
    logo = readPicture(file);
    showLogoPicture(logo);
}

void SimpleReport::addLogo()
{
    // While a template is loaded, a click can't replace its logo; setLogo has no such check.
    if (templateLoaded)
        return;
    const QString path = choosePicture(tr("Open Image"));
    // Cancelling keeps the present logo.
    if (path.isEmpty())
        return;
    logo = readPicture(path);
    showLogoPicture(logo);
    // The next chooser starts in this folder, whether for the logo or the reference picture, as
    // both go through choosePicture.
    VeridanCustom::setFolderLocation(QFileInfo(path).absolutePath());
}

void SimpleReport::addLogoPlaceholder()
{
    logoScene->addWidget(placeholderLabel(tr("Click here to add logo"), calibri(12, 40), QSize(180, 80)));
}

// Fills the logo area with a placeholder as large as the scene's extent, which remains after the
// scene is cleared. It doesn't clear anything itself, so logoImage does that first.
void SimpleReport::updateLogo()
{
    ui->logoImage->setAlignment(Qt::AlignCenter);
    const int w = int(logoScene->sceneRect().width());
    const int h = int(logoScene->sceneRect().height());
    // Size and weight follow the width, so the text keeps its proportion once the view is scaled
    // to fit: a scene 480 wide gives 40 points and weight 15.
    QGraphicsProxyWidget *proxy =
        logoScene->addWidget(placeholderLabel(tr("Click here to add logo"), calibri(w / 12, w / 32), QSize(w, h)));
    ui->logoImage->fitInView(proxy, Qt::KeepAspectRatio);
    ui->logoImage->setScene(logoScene);
    // Brings back the frame that showLogoPicture takes away.
    ui->logoImage->setFrameShape(QFrame::Box);
}

void SimpleReport::logoImage(bool left)
{
    if (left) {
        addLogo();
        ui->logoImage->setScene(logoScene);
        return;
    }
    // There is nothing to remove without a logo, and a loaded template's logo stays.
    if (logo.isNull() || templateLoaded)
        return;
    if (!askYesNo(tr("Removing Reference Image"), tr("Do you want to remove the logo?")))
        return;
    logo = QPixmap();
    // Clearing has to come before updateLogo, which would otherwise lay the placeholder over the
    // old picture.
    clearLogoScene();
    updateLogo();
}

// ---- Reference picture ---------------------------------------------------------------

void SimpleReport::showReferencePicture(const QPixmap &picture)
{
    referenceScene->clear();
    QGraphicsPixmapItem *item = referenceScene->addPixmap(picture);
    ui->refImage->fitInView(item, Qt::KeepAspectRatio);
}

void SimpleReport::addrefImage()
{
    const QString path = choosePicture(tr("Open Images"));
    // Cancelling leaves the present picture and referenceImageSet as they were.
    if (path.isEmpty())
        return;
    referenceImageSet = true;
    showReferencePicture(readPicture(path));
    VeridanCustom::setFolderLocation(QFileInfo(path).absolutePath());
}

// Adds to whatever the scene holds, so the scene must be cleared beforehand. The scene owns the
// new label.
void SimpleReport::addReferencePlaceholder(int pointSize, int weight, const QSize &size)
{
    referenceScene->addWidget(placeholderLabel(QStringLiteral("Click here to insert reference / setup image"),
                                               calibri(pointSize, weight), size));
}

void SimpleReport::referenceImage(bool left)
{
    if (left) {
        addrefImage();
        ui->refImage->setScene(referenceScene);
        return;
    }
    // With only the placeholder showing there is nothing to ask about. Unlike the logo, this
    // picture can be changed while a template is loaded.
    if (!referenceImageSet)
        return;
    if (!askYesNo(tr("Removing Reference Image"), tr("Do you want to remove reference image?")))
        return;
    referenceImageSet = false;
    referenceScene->clear();
    // The scene keeps the extent of the picture it showed, and the view its scale.
    const QRectF extent = referenceScene->sceneRect();
    addReferencePlaceholder(25, 50, QSize(int(extent.width()), int(extent.height())));
}

// ---- E-mail --------------------------------------------------------------------------

void SimpleReport::sendEmail()
{
    qDebug() << "SimpleReport::sendEmail";
    // A fresh folder of our own: a report saved earlier under the same name in the
    // last-used folder is never touched, and the typed date cannot lead elsewhere.
    const QString folder = MailedReportFolders::newFolder();
    const QString path = folder + QLatin1Char('/') + fileNameToken(dateEdit->text(), QStringLiteral("report"))
                         + QStringLiteral("_report.pdf");
    // Tells createPDF, for the length of this one call, that the report is being written for an
    // e-mail.
    emailInProgress = true;
    // Without a folder the path would start at the root of the file system, so nothing is written
    // then.
    if (!folder.isEmpty())
        createPDF(path);
    emailInProgress = false;
    // createPDF returns nothing, so the file on disk is the only sign that it worked.
    if (folder.isEmpty() || !QFileInfo(path).isFile()) {
        showError(tr("The report could not be written for the e-mail."));
        return;
    }
    MapiMail::sendWithMessages(this, {path});
}

void SimpleReport::showError(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error!"), text, QMessageBox::Ok);
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(DialogStyle::pushButtons(70));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    // Blocks until the user closes the box, so sendEmail returns only after the message was seen.
    box.exec();
}
