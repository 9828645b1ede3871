#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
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
    // Runs before a box is answered.
    std::function<void(QMessageBox *)> beforeAnswer;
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
            if (beforeAnswer)
                beforeAnswer(box);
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

// Chooses the first entry of every menu that opens (or closes it), counting the menus.
class MenuAnswers
{
public:
    explicit MenuAnswers(bool choose = true) : choose(choose)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu == handled)
                return;
            handled = menu;
            ++menus;
            entries << (menu->actions().isEmpty() ? QString() : menu->actions().first()->text());
            if (this->choose) {
                menu->setActiveAction(menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        timer.start();
    }
    int menus = 0;
    QStringList entries;

private:
    QTimer timer;
    bool choose;
    QPointer<QMenu> handled;
};
