#pragma once

#include <QApplication>
#include <QDialog>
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

} // namespace TestSupport
