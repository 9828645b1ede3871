/*
 * Plays the camera end of a serial line: a packet goes in, the bytes a camera would send back come
 * out. One type looks up inquiries in a table and acknowledges any command without storing it, so
 * its answers change only when a test edits its fields. The other keeps registers, so a value
 * written is seen by later reads.
 */
#include "ScriptedCamera.h"

#include "FakeSerialLink.h"

ScriptedCamera::ScriptedCamera()
    : addressReply(hexBytes("88 30 02 FF")),
      answers {
          {hexBytes("09 04 47"), hexBytes("90 50 00 00 00 00 FF")},
          {hexBytes("09 04 48"), hexBytes("90 50 00 05 00 00 FF")},
          {hexBytes("09 04 38"), hexBytes("90 50 02 FF")},
          {hexBytes("09 04 39"), hexBytes("90 50 00 FF")},
          {hexBytes("09 04 4E"), hexBytes("90 50 00 00 00 07 FF")},
          {hexBytes("09 04 4A"), hexBytes("90 50 00 00 00 0A FF")},
          {hexBytes("09 04 4B"), hexBytes("90 50 00 00 00 05 FF")},
          {hexBytes("09 04 4C"), hexBytes("90 50 00 00 00 01 FF")},
          {hexBytes("09 04 35"), hexBytes("90 50 00 FF")},
          {hexBytes("09 04 37"), hexBytes("90 50 03 00 FF")},
          {hexBytes("09 04 01"), hexBytes("90 50 03 FF")},
          {hexBytes("09 04 24 72"), hexBytes("90 50 01 03 FF")},
          {hexBytes("09 04 00"), hexBytes("90 50 02 FF")},
      }
{
}

void ScriptedCamera::setCameraType(int cameraType)
{
    // Slot 0 is a filler so that the type indexes directly. Types 3 and 4 share model 0x070A and
    // differ only in the refine byte, 0 against 1.
    static const int models[] = {0, 0x0467, 0x0700, 0x070A, 0x070A, 0x0467, 0x070A, 0x0467, 0x070A};
    static const int refines[] = {0, 0, 0, 0, 1, 2, 3, 4, 5};
    if (cameraType < 1 || cameraType > 8)
        return;
    modelId = models[cameraType];
    refine = refines[cameraType];
}

QByteArray ScriptedCamera::respond(const QByteArray &packet) const
{
    if (packet == hexBytes("88 30 01 FF"))
        return addressReply;
    // Drops the address byte in front and the FF at the end, so the table keys hold for any camera
    // address.
    const QByteArray body = packet.mid(1, packet.size() - 2);
    if (body == hexBytes("09 00 02")) {
        if (!versionReply.isEmpty())
            return versionReply;
        QByteArray version = hexBytes("90 50 00 20");
        // High byte first: model 0x0467 gives 90 50 00 20 04 67 00 01 02 FF.
        version.append(char(modelId >> 8)).append(char(modelId & 0xFF));
        return version + hexBytes("00 01 02 FF");
    }
    if (body == hexBytes("09 04 22")) {
        QByteArray reply = hexBytes("90 50");
        return reply.append(char(refine)).append(char(0xFF));
    }
    // Must come before the test for a leading 01, which it would also match; it gets a completion
    // without the acknowledgement.
    if (body == hexBytes("01 00 01"))
        return hexBytes("90 50 FF");
    if (body.startsWith(char(0x01)))
        return hexBytes("90 41 FF 90 51 FF");
    const auto found = answers.find(body);
    return found != answers.end() ? found->second : hexBytes("90 60 02 FF");
}

ScriptedFramedCamera::ScriptedFramedCamera()
    : registers {
          {hexBytes("80 00 62 00 67"), 498},
          {hexBytes("10 00 01 00 01"), 0x11AF},
          {hexBytes("10 00 08 00 09"), 22},
          {hexBytes("10 00 0A 00 0B"), 220},
      }
{
}

QByteArray ScriptedFramedCamera::withChecksum(QByteArray frame)
{
    // The sum skips the leading 02. Reading 498 sends F2 01 as data, the bytes add up to 653
    // (0x28D), and the checksum is 8D.
    unsigned sum = 0;
    for (int i = 1; i < frame.size(); ++i)
        sum += static_cast<unsigned char>(frame[i]);
    frame.append(char(sum & 0xFF));
    frame.append(char(0x03));
    return frame;
}

QByteArray ScriptedFramedCamera::readReply(const QByteArray &address, int value)
{
    QByteArray frame = hexBytes("02 4A 00 07") + address;
    frame.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    return withChecksum(frame);
}

QByteArray ScriptedFramedCamera::respond(const QByteArray &frame)
{
    // 11 bytes is the shortest frame: four of header, five of address, checksum and 03.
    if (frame.size() < 11 || frame[0] != 0x02)
        return QByteArray();
    const int payload = static_cast<unsigned char>(frame[3]);
    const QByteArray address = frame.mid(4, 5);
    // A payload of just the address is a read; an unknown register is created and reads as 0.
    if (payload == 5)
        return readReply(address, registers[address]);
    const QByteArray data = frame.mid(9, payload - 5);
    int value = static_cast<unsigned char>(data[0]);
    if (data.size() > 1)
        value += 256 * static_cast<unsigned char>(data[1]);
    registers[address] = value;
    return frame;
}
