#pragma once

#include <QByteArray>

#include <map>

// Cameras that answer a FakeSerialLine by the bytes they are written, for driver and
// facade tests that need no pty.

// A VISCA camera: completions for commands, a table of inquiry answers, the address set
// and the version of a chosen model.
struct ScriptedCamera
{
    int modelId = 0x0467;
    int refine = 0;
    QByteArray addressReply;
    QByteArray versionReply; // empty: built from the model id
    std::map<QByteArray, QByteArray> answers;

    ScriptedCamera();
    // Sets model id and refine byte of camera type 1 to 8.
    void setCameraType(int cameraType);
    QByteArray respond(const QByteArray &packet) const;
};

// An M48 camera: registers by their five address bytes; a read gets the register in the
// read layout (L = 7), a write stores its data and is echoed.
struct ScriptedFramedCamera
{
    std::map<QByteArray, int> registers;

    ScriptedFramedCamera();
    QByteArray respond(const QByteArray &frame);

    // 02 4A 00 07 address lo hi sum 03.
    static QByteArray readReply(const QByteArray &address, int value);
    static QByteArray withChecksum(QByteArray frameWithoutTail);
};
