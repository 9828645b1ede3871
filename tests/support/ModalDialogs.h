#pragma once

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace TestSupport {

// Runs action on the next shown modal widget of type T other than skip, polling the
// application's active modal widget; for dialogs that a call under test runs with exec.
template <typename T>
void onModal(std::function<void(T *)> action, QWidget *skip = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, skip] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *wanted = qobject_cast<T *>(modal);
        if (!wanted || !wanted->isVisible() || modal == skip)
            return;
        timer->stop();
        timer->deleteLater();
        action(wanted);
    });
    timer->start();
}

// Presses the dialog's accept as its own button would (QFileDialog hides accept()).
inline void acceptDialog(QDialog *dialog)
{
    dialog->accept();
}

// Answers every message box shown while it lives with one button (clicked when the box
// has it, so the box's own handlers run), keeping each box's text and "title|text".
class MessageBoxWatcher
{
public:
    explicit MessageBoxWatcher(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                texts << box->text();
                seen << box->windowTitle() + QLatin1Char('|') + box->text();
                if (QAbstractButton *button = box->button(answer))
                    button->click();
                else
                    box->done(answer);
            }
        });
        timer.start();
    }

    QStringList texts;
    QStringList seen;

private:
    QTimer timer;
};

} // namespace TestSupport
