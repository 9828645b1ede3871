/*
 * Packs and unpacks four-character codes with the first character in the lowest byte, so "YUYV" is
 * 0x56595559 and reads back as "YUYV".
 */
#include "Platform/Capture/CaptureTypes.h"

std::string captureFourccText(uint32_t fourcc)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i) {
        const char c = char((fourcc >> (8 * i)) & 0xff);
        text[size_t(i)] = (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return text;
}

uint32_t captureFourccFromText(const std::string &text)
{
    if (text.size() != 4)
        return 0;
    return captureFourcc(text[0], text[1], text[2], text[3]);
}
