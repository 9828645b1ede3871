#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// While it lives, answers every modal box with the button of the given role and keeps
// each box's title and text, and hands every other modal dialog to onDialog.
class ModalAnswers
{
public:
    explicit ModalAnswers(QMessageBox::StandardButton button = QMessageBox::Ok) : answerButton(button)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }
    void setAnswer(QMessageBox::StandardButton button) { answerButton = button; }
    std::function<void(QDialog *)> onDialog;
    QStringList texts;
    QStringList titles;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == handled)
            return;
        handled = modal;
        // Answered from an event of its own: a box the answer brings up finds the poll free.
        QTimer::singleShot(0, modal, [this, modal] { answer(modal); });
    }
    void answer(QWidget *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            texts << box->text();
            titles << box->windowTitle();
            QAbstractButton *button = box->button(answerButton);
            if (button)
                button->click();
            else
                box->accept();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && onDialog) {
            QPointer<QDialog> watched = dialog;
            onDialog(dialog);
            // A file dialog may refuse until its folder has been read: try again later.
            if (watched && watched->isVisible() && handled == watched)
                handled = nullptr;
        }
    }
    QTimer timer;
    QMessageBox::StandardButton answerButton;
    QPointer<QWidget> handled;
};
