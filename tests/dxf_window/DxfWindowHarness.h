#pragma once

#include "App/VeridanCustom.h"
#include "Compare/Dxf/DXFGraphicsScene.h"
#include "Compare/Dxf/DxfWindow.h"
#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QGraphicsSceneMouseEvent>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <memory>

// The DXF window with its modal questions answered from the test.
namespace DxfWindowHarness {

inline void storeValue(const QString &key, const QVariant &value)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (value.isValid())
        store->setValue(key, value);
    else
        store->remove(key);
}

// What a message box said; "answered" tells whether one was shown.
struct Box
{
    bool answered = false;
    QString title;
    QString text;
};

// Answers the next message box with the button, recording its words.
inline std::shared_ptr<Box> answerBox(QMessageBox::StandardButton button = QMessageBox::Ok,
                                      std::function<void()> then = {})
{
    auto box = std::make_shared<Box>();
    TestSupport::onModal<QMessageBox>([box, button, then](QMessageBox *shown) {
        box->answered = true;
        box->title = shown->windowTitle();
        box->text = shown->text();
        if (then)
            then();
        if (QAbstractButton *pressed = shown->button(button))
            pressed->click();
        else
            shown->reject();
    });
    return box;
}

// Chooses path in the next file dialog, or cancels it when path is empty.
inline void answerFileDialog(const QString &path)
{
    TestSupport::onModal<QFileDialog>([path](QFileDialog *dialog) {
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        TestSupport::acceptDialog(dialog);
    });
}

inline void send(DxfWindow &window, QEvent::Type type, QPointF at, Qt::MouseButton button,
                 Qt::MouseButtons buttons, QPoint screen = QPoint(), QPoint lastScreen = QPoint())
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(button);
    event.setButtons(buttons);
    event.setScreenPos(screen);
    event.setLastScreenPos(lastScreen);
    QCoreApplication::sendEvent(window.scene(), &event);
}

inline void click(DxfWindow &window, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    send(window, QEvent::GraphicsSceneMousePress, at, button, button);
    send(window, QEvent::GraphicsSceneMouseRelease, at, button, Qt::NoButton);
}

inline void drag(DxfWindow &window, QPointF from, QPointF to)
{
    send(window, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
    send(window, QEvent::GraphicsSceneMouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(window, QEvent::GraphicsSceneMouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(window, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, Qt::NoButton);
}

template <typename T = QAbstractButton>
T *child(DxfWindow &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

// Opens a DXF file as the open button does; a message it shows is answered by the caller.
inline void openFile(DxfWindow &window, const QString &path)
{
    answerFileDialog(path);
    window.chooseDxfFile();
}

} // namespace DxfWindowHarness
