/*
 * Builds modal dialogs on the stack, runs them and turns the outcome into a plain value: a path, a
 * list of paths or an index. A cancelled file chooser gives an empty result, a cancelled language
 * dialog -1. Each file chooser sets its own mode first and then goes through setCommonOptions,
 * which gives them the same window flags, a translated accept button and the same choice between
 * native and Qt dialogs.
 */
#include "App/CustomDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

int CustomDialog::getLanguage(const QStringList &languages)
{
    qDebug() << "CustomDialog::getLanguage";

    QDialog dialog(nullptr, Qt::WindowCloseButtonHint);
    dialog.setStyleSheet(QStringLiteral("background-color:white;"));

    auto *buttons = new QDialogButtonBox(&dialog);
    auto *next = new QPushButton(QObject::tr("Next"));
    next->setDefault(true);
    // A button with ActionRole does not make the box emit accepted, so Next is connected to the
    // dialog's accept directly below. Cancel has the reject role and goes through the box's
    // rejected signal.
    buttons->addButton(next, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    const QString buttonStyle = QStringLiteral(
        "QPushButton:!hover{width:70px;height:25px;background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}"
        "QPushButton:hover{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}"
        "QPushButton:pressed{width:70px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}");
    buttons->setStyleSheet(buttonStyle);
    // The dialog's own white background rule outranks the box's sheet; on the buttons
    // themselves the button rules win, so the buttons stay visible.
    for (QAbstractButton *button : buttons->buttons())
        button->setStyleSheet(buttonStyle);
    QObject::connect(next, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(QObject::tr("Select Your Language:"), &dialog);
    label->setStyleSheet(QStringLiteral("background-color:white;"));
    label->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Normal));
    layout->addWidget(label);

    QList<QRadioButton *> choices;
    for (const QString &language : languages) {
        // Radio buttons with the same parent exclude one another, so no button group is needed.
        auto *choice = new QRadioButton(language, &dialog);
        layout->addWidget(choice);
        choices.append(choice);
    }
    // With one entry preselected, Next returns an index even if the user touches nothing; an empty
    // list has nothing to check and ends in -1.
    if (!choices.isEmpty())
        choices.first()->setChecked(true);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // choices was filled in the order of languages, so the position here is also the position in
    // the caller's list.
    for (int i = 0; i < choices.size(); ++i) {
        if (choices.at(i)->isChecked())
            return i;
    }
    return -1;
}

bool CustomDialog::nativeDialogsAllowed()
{
    // An unset or non-numeric variable reads as 0, so only the number 1 turns the native dialogs
    // off.
    return qEnvironmentVariableIntValue("VERIDAN_NO_NATIVE_DIALOGS") != 1;
}

// acceptLabel is the untranslated text. Callers mark it with QT_TRANSLATE_NOOP under the context
// "CustomDialog", and the lookup here must use that same context to find the translation.
void CustomDialog::setCommonOptions(QFileDialog &dialog, const char *acceptLabel)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("CustomDialog", acceptLabel));
    // Has to be set before exec, because the kind of dialog is settled by the time it is shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog, !nativeDialogsAllowed());
}

QString CustomDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    qDebug() << "CustomDialog::getExistingDirectory";
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    setCommonOptions(dialog, QT_TRANSLATE_NOOP("CustomDialog", "Choose"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString CustomDialog::getFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter, bool open)
{
    qDebug() << "CustomDialog::getFileName";
    QFileDialog dialog(nullptr, caption, folder, filter);
    if (open) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        // AnyFile lets the user type a name that does not exist yet. The overwrite question stays
        // on, as DontConfirmOverwrite is not set here, unlike in getSaveFileName.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    }
    setCommonOptions(dialog, open ? QT_TRANSLATE_NOOP("CustomDialog", "Open") : QT_TRANSLATE_NOOP("CustomDialog", "Save"));
    if (parent) {
        QWidget *window = parent->window();
        // winId makes Qt create the native window; until then windowHandle can be null, and the
        // call on dialog.windowHandle() below would go through a null pointer. Both windows must
        // therefore exist before they are linked, and the link must be made before exec shows the
        // dialog.
        window->winId();
        dialog.winId();
        dialog.windowHandle()->setTransientParent(window->windowHandle());
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QList<QUrl> chosen = dialog.selectedUrls();
    // toLocalFile gives an empty text for an address that is not a local file, so the caller sees
    // such a choice as cancelled.
    return chosen.isEmpty() ? QStringLiteral("") : chosen.first().toLocalFile();
}

QString CustomDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                      const QString &filter, QString *selectedFilter)
{
    qDebug() << "CustomDialog::getSaveFileName";
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Keeps the dialog from asking about an existing file, since the callers ask themselves and
    // the user would get the question twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    setCommonOptions(dialog, QT_TRANSLATE_NOOP("CustomDialog", "Save"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Written only after the dialog was accepted; a cancelled one leaves the caller's text as it
    // was. Null is allowed for callers that do not need the filter.
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QStringList CustomDialog::getFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &filter)
{
    qDebug() << "CustomDialog::getFileNames";
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    setCommonOptions(dialog, QT_TRANSLATE_NOOP("CustomDialog", "Open"));
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}
