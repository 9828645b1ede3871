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

int CustomDialog::getLanguage(const QStringList &languages)
{
    qDebug() << "CustomDialog::getLanguage";

    QDialog dialog(nullptr, Qt::WindowCloseButtonHint);
    dialog.setStyleSheet(QStringLiteral("background-color:white;"));

    auto *buttons = new QDialogButtonBox(&dialog);
    auto *next = new QPushButton(QObject::tr("Next"));
    next->setDefault(true);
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
        auto *choice = new QRadioButton(language, &dialog);
        layout->addWidget(choice);
        choices.append(choice);
    }
    if (!choices.isEmpty())
        choices.first()->setChecked(true);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return -1;
    for (int i = 0; i < choices.size(); ++i) {
        if (choices.at(i)->isChecked())
            return i;
    }
    return -1;
}

QString CustomDialog::getFileName(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter, bool open)
{
    Q_UNUSED(parent)
    QFileDialog dialog(nullptr, caption, folder, filter);
    if (open) {
        dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("CustomDialog", "Open"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("CustomDialog", "Save"));
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    }
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QList<QUrl> chosen = dialog.selectedUrls();
    return chosen.isEmpty() ? QString() : chosen.first().toLocalFile();
}
