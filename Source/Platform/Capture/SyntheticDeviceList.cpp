/*
 * Turns the text of the variable into device descriptions, so that one bad entry is refused
 * without losing the others. The text is cut in layers: entries at ';', fields at ',', key and
 * value at '=', and then the lists inside a value. parseDevice starts from defaults, lets applyKey
 * overwrite them field by field, and settles the opening format last, once the whole format list
 * is known. The helpers report bad text by throwing BadValue, which SyntheticDeviceList::parse
 * catches per entry and keeps as the reason.
 */
#include "Platform/Capture/SyntheticDeviceList.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace {

// Splits at separators not preceded by a backslash; escapes stay in the parts.
std::vector<std::string> splitEscaped(const std::string &text, char separator)
{
    // Starting with one empty part keeps parts.back() valid and makes an empty text give one empty
    // part.
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash and the character after it are copied as a pair, so in "a\\;b" the two
        // backslashes belong together and the ';' still separates. A single backslash at the very
        // end has no partner and is copied like any other character.
        if (c == '\\' && i + 1 < text.size()) {
            parts.back() += c;
            parts.back() += text[++i];
        } else if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Must run after both escaped splits, or an escaped ',' would turn into a separator. A backslash
// before any other character stays in the text.
std::string unescape(const std::string &text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()
            && (text[i + 1] == ';' || text[i + 1] == ',' || text[i + 1] == '\\'))
            ++i;
        plain += text[i];
    }
    return plain;
}

std::string trimmed(const std::string &text)
{
    // The parameter is unsigned because std::isspace is undefined for negative values, which bytes
    // of UTF-8 text can be where char is signed.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    // The backward search stops at begin, so a text of spaces alone gives an empty range and not
    // an end that lies before the start.
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return std::string(begin, end);
}

// Knows no escapes, as the values it gets are already unescaped: a '+' in an input name still
// separates. Empty text gives one empty part, so "formats=" reaches parseFormatGroup as an empty
// group and is refused there.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// A type of its own lets parse catch bad entries alone, while other exceptions, such as a failed
// allocation, pass through to the caller.
class BadValue : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Takes plain digits only, so a sign is refused and the -1 that means "off" cannot be written in
// the variable. Both limits are inclusive.
int parseInt(const std::string &text, int minimum, int maximum, const std::string &what)
{
    const std::string value = trimmed(text);
    // Nine digits at most keeps the value within 999999999, which fits a 32-bit int, so the atoi
    // below cannot overflow. Leading zeros count towards the nine.
    if (value.empty() || value.size() > 9
        || !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
        throw BadValue("bad " + what + " \"" + value + "\"");
    const int number = std::atoi(value.c_str());
    if (number < minimum || number > maximum)
        throw BadValue(what + " " + value + " out of range " + std::to_string(minimum) + "-"
                       + std::to_string(maximum));
    return number;
}

// The minimum is lowered to 0 only for steps, where 0 has a meaning. Width is written before
// height is checked, so after a throw the outputs may be half changed; callers give up the whole
// entry then.
void parseSize(const std::string &text, int &width, int &height, int minimum = 1)
{
    const std::vector<std::string> sides = split(trimmed(text), 'x');
    if (sides.size() != 2)
        throw BadValue("bad size \"" + text + "\"");
    width = parseInt(sides[0], minimum, SyntheticDeviceList::maximumSide, "width");
    height = parseInt(sides[1], minimum, SyntheticDeviceList::maximumSide, "height");
}

uint32_t parseFourcc(const std::string &text)
{
    const std::string code = trimmed(text);
    const uint32_t fourcc = captureFourccFromText(code);
    if (fourcc == 0)
        throw BadValue("bad FOURCC \"" + code + "\"");
    return fourcc;
}

// Chroma subsampling puts limits on the sides a format can have.
void checkSides(uint32_t fourcc, int width, int height)
{
    // In these formats two neighbouring pixels share their chroma, so only the width must be even;
    // the group below shares it over 2x2 pixels and needs both sides even. YUYV at 640x481 passes,
    // while NV12 at 640x481 is refused.
    const bool halfWidth = fourcc == captureFourcc('Y', 'U', 'Y', 'V') || fourcc == captureFourcc('Y', 'V', 'Y', 'U')
                           || fourcc == captureFourcc('U', 'Y', 'V', 'Y');
    const bool halfBoth = fourcc == captureFourcc('N', 'V', '1', '2') || fourcc == captureFourcc('Y', 'U', '1', '2')
                          || fourcc == captureFourcc('Y', 'V', '1', '2');
    if ((halfWidth || halfBoth) && width % 2 != 0)
        throw BadValue("odd width " + std::to_string(width) + " for " + captureFourccText(fourcc));
    if (halfBoth && height % 2 != 0)
        throw BadValue("odd height " + std::to_string(height) + " for " + captureFourccText(fourcc));
}

// "MJPG:1280x720/640x480" or "YUYV:160x120-640x480:16x8".
void parseFormatGroup(const std::string &group, std::vector<CaptureFrameSize> &formats)
{
    // The first colon ends the FOURCC; a second one, in a stepwise group, belongs to the sizes and
    // sets off the steps.
    const size_t colon = group.find(':');
    if (colon == std::string::npos)
        throw BadValue("bad format group \"" + group + "\"");
    const uint32_t fourcc = parseFourcc(group.substr(0, colon));
    const std::string sizes = group.substr(colon + 1);
    // A '-' marks a stepwise range. "160x120-640x480:16x8" gives minimum 160x120, maximum 640x480
    // and steps of 16 and 8.
    if (sizes.find('-') != std::string::npos) {
        const size_t stepColon = sizes.find(':');
        if (stepColon == std::string::npos)
            throw BadValue("stepwise sizes without steps \"" + sizes + "\"");
        const std::vector<std::string> range = split(sizes.substr(0, stepColon), '-');
        if (range.size() != 2)
            throw BadValue("bad size range \"" + sizes + "\"");
        CaptureFrameSize size;
        size.fourcc = fourcc;
        parseSize(range[0], size.minWidth, size.minHeight);
        parseSize(range[1], size.maxWidth, size.maxHeight);
        parseSize(sizes.substr(stepColon + 1), size.stepWidth, size.stepHeight, 0);
        // With a minimum above the maximum, onGrid could accept no value at all, so the entry
        // would list sizes that can't be chosen.
        if (size.maxWidth < size.minWidth || size.maxHeight < size.minHeight)
            throw BadValue("empty size range \"" + sizes + "\"");
        checkSides(fourcc, size.minWidth, size.minHeight);
        formats.push_back(size);
        return;
    }
    for (const std::string &text : split(sizes, '/')) {
        CaptureFrameSize size;
        size.fourcc = fourcc;
        parseSize(text, size.minWidth, size.minHeight);
        // A single size is stored as a range whose ends are equal, so offersSize needs no second
        // case: onGrid accepts that one value whatever the step is.
        size.maxWidth = size.minWidth;
        size.maxHeight = size.minHeight;
        checkSides(fourcc, size.minWidth, size.minHeight);
        formats.push_back(size);
    }
}

CaptureInput parseInput(const std::string &text)
{
    // Searching from the right lets the name hold colons itself: "Port 1:2:composite" is the name
    // "Port 1:2" with the type composite.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        throw BadValue("input without type \"" + text + "\"");
    CaptureInput input;
    input.name = trimmed(text.substr(0, colon));
    const std::string type = trimmed(text.substr(colon + 1));
    if (type == "camera")
        input.kind = CaptureInput::Camera;
    else if (type == "composite")
        input.kind = CaptureInput::Composite;
    else if (type == "svideo")
        input.kind = CaptureInput::SVideo;
    else if (type == "tuner")
        input.kind = CaptureInput::Tuner;
    else
        throw BadValue("bad input type \"" + type + "\"");
    if (input.name.empty())
        throw BadValue("input without name");
    return input;
}

// Stores one field in the description. A key given twice takes its last value, because lists are
// cleared before they are refilled. Size and FOURCC are only handed back as text, since "formats"
// may come later in the same entry and they must be checked against the final list.
void applyKey(SyntheticDevice &description, const std::string &key, const std::string &value,
              std::string &sizeText, std::string &fourccText)
{
    if (key == "name") {
        if (value.empty())
            throw BadValue("empty name");
        // The limit counts bytes, not characters, so a name in multi-byte UTF-8 reaches it sooner.
        if (value.size() > SyntheticDeviceList::maximumNameBytes)
            throw BadValue("name longer than " + std::to_string(SyntheticDeviceList::maximumNameBytes) + " bytes");
        description.name = value;
    } else if (key == "formats") {
        description.formats.clear();
        for (const std::string &group : split(value, '+'))
            parseFormatGroup(trimmed(group), description.formats);
    } else if (key == "size") {
        sizeText = value;
    } else if (key == "fourcc") {
        fourccText = value;
    } else if (key == "fps") {
        description.fps = parseInt(value, 1, 240, "fps");
    } else if (key == "inputs") {
        description.inputs.clear();
        for (const std::string &text : split(value, '+'))
            description.inputs.push_back(parseInput(text));
    } else if (key == "still") {
        // The key alone is enough to give the button; the list stays empty for "still=", so no
        // press is scheduled.
        description.hasStillButton = true;
        description.stillAfterFrames.clear();
        if (!value.empty()) {
            for (const std::string &frame : split(value, '/'))
                description.stillAfterFrames.push_back(parseInt(frame, 1, 999999999, "still frame"));
        }
    } else if (key == "freeze") {
        description.freezeAfter = parseInt(value, 0, 999999999, "freeze");
    } else if (key == "disconnect") {
        description.disconnectAfter = parseInt(value, 0, 999999999, "disconnect");
    } else if (key == "pad") {
        description.rowPadding = parseInt(value, 0, 4096, "pad");
    } else if (key == "short") {
        description.shortEvery = parseInt(value, 1, 999999999, "short");
    } else if (key == "corrupt") {
        description.corruptEvery = parseInt(value, 1, 999999999, "corrupt");
    } else if (key == "controls") {
        if (value != "uvc" && value != "none")
            throw BadValue("bad controls \"" + value + "\"");
        description.hasControls = value == "uvc";
    } else {
        // An unknown key does not refuse the device; it is kept for the layers that read it.
        description.otherKeys[key] = value;
    }
}

// The format at open: the given FOURCC and size, defaulting to the first group's first size.
void chooseInitialFormat(SyntheticDevice &description, const std::string &sizeText, const std::string &fourccText)
{
    // Without a "fourcc" key the first group decides, also for checking "size": with
    // MJPG:1280x720+YUYV:640x480, "size=640x480" is refused unless "fourcc=YUYV" is given too.
    uint32_t fourcc = description.formats.front().fourcc;
    if (!fourccText.empty()) {
        fourcc = parseFourcc(fourccText);
        if (!description.offersFormat(fourcc))
            throw BadValue("fourcc " + captureFourccText(fourcc) + " not among the formats");
    }
    // The search cannot fail: the FOURCC is either that of the first entry or has passed
    // offersFormat, so the iterator may be dereferenced without a check.
    const auto firstOfFourcc = std::find_if(description.formats.begin(), description.formats.end(),
                                            [fourcc](const CaptureFrameSize &size) { return size.fourcc == fourcc; });
    int width = firstOfFourcc->minWidth;
    int height = firstOfFourcc->minHeight;
    if (!sizeText.empty()) {
        parseSize(sizeText, width, height);
        if (!description.offersSize(fourcc, width, height))
            throw BadValue("size " + trimmed(sizeText) + " not offered in " + captureFourccText(fourcc));
    }
    description.initialFormat.fourcc = fourcc;
    description.initialFormat.width = width;
    description.initialFormat.height = height;
}

SyntheticDevice parseDevice(const std::string &entry)
{
    SyntheticDevice description;
    // MJPG comes first, so a device without format keys opens in MJPG at 1280x720. A "formats" or
    // "inputs" key replaces these defaults and does not add to them.
    parseFormatGroup("MJPG:1280x720", description.formats);
    parseFormatGroup("YUYV:1280x720", description.formats);
    description.inputs.push_back({"Camera", CaptureInput::Camera});
    std::string sizeText;
    std::string fourccText;
    const std::vector<std::string> fields = splitEscaped(entry, ',');
    for (size_t i = 0; i < fields.size(); ++i) {
        // Unescaping each field after the split keeps "Cam\, left,fps=60" at two fields, the first
        // being the name "Cam, left".
        const std::string field = unescape(fields[i]);
        // Only the first '=' separates, so a value may hold more of them. A name with '=' in it
        // has to be written as "name=A=B".
        const size_t equals = field.find('=');
        if (equals == std::string::npos) {
            if (i != 0)
                throw BadValue("field without value \"" + trimmed(field) + "\"");
            applyKey(description, "name", trimmed(field), sizeText, fourccText);
            continue;
        }
        applyKey(description, trimmed(field.substr(0, equals)), trimmed(field.substr(equals + 1)), sizeText, fourccText);
    }
    if (description.formats.empty())
        throw BadValue("no formats");
    if (description.inputs.empty())
        throw BadValue("no inputs");
    // Needs at least one format, as it reads the front of the list, and must follow the loop so
    // that the order of the keys doesn't matter.
    chooseInitialFormat(description, sizeText, fourccText);
    return description;
}

// Steps count from the minimum, not from 0. For 160 to 640 in steps of 16, 176 fits (16 % 16 is 0)
// and 170 does not (10 % 16 is 10). The early return for a step of 0 also keeps the modulo from
// dividing by zero.
bool onGrid(int value, int minimum, int maximum, int step)
{
    if (value < minimum || value > maximum)
        return false;
    if (step <= 0)
        return value == minimum || value == maximum;
    return (value - minimum) % step == 0;
}

} // namespace

bool SyntheticDevice::offersFormat(uint32_t fourcc) const
{
    return std::any_of(formats.begin(), formats.end(),
                       [fourcc](const CaptureFrameSize &size) { return size.fourcc == fourcc; });
}

bool SyntheticDevice::offersSize(uint32_t fourcc, int width, int height) const
{
    // Width and height must fit the same entry but are tested separately, so 160x120-640x480:16x8
    // also offers 640x120.
    return std::any_of(formats.begin(), formats.end(), [&](const CaptureFrameSize &size) {
        return size.fourcc == fourcc && onGrid(width, size.minWidth, size.maxWidth, size.stepWidth)
               && onGrid(height, size.minHeight, size.maxHeight, size.stepHeight);
    });
}

// Blank entries take no position, but refused ones do. "A;;B,fps=0;C" gives A position 0, a
// problem at position 1 ("fps 0 out of range 1-240") and C position 2.
SyntheticDeviceList SyntheticDeviceList::parse(const std::string &text)
{
    SyntheticDeviceList list;
    int position = 0;
    for (const std::string &entry : splitEscaped(text, ';')) {
        if (trimmed(entry).empty())
            continue;
        try {
            SyntheticDevice description = parseDevice(entry);
            description.position = position;
            list.deviceDescriptions.push_back(std::move(description));
        } catch (const BadValue &problem) {
            list.refused.push_back({position, problem.what()});
        }
        ++position;
    }
    return list;
}
