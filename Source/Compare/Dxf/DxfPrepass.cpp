/*
 * Walks the bytes once as pairs of lines, a group code and its value, counting entities and
 * looking for lines too long for the reader. While none is found nothing is copied and the input
 * itself is the result. The first long value switches to folding: what came before is copied as it
 * was, and from then on each pair is appended, whole, split or shortened. Reading stops at the EOF
 * pair or at the first line that can't be mended.
 */
#include "Compare/Dxf/DxfPrepass.h"

#include "Compare/Dxf/DxfFileCheck.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

bool isTextCode(int code)
{
    // Strings, names, handles and the extended data strings.
    return (code >= 0 && code <= 9) || code == 100 || code == 102 || code == 105
        || (code >= 300 && code <= 369) || (code >= 390 && code <= 399)
        || (code >= 410 && code <= 419) || (code >= 430 && code <= 439)
        || (code >= 470 && code <= 481) || code == 999 || (code >= 1000 && code <= 1009);
}

// The length of the longest head of text of at most limit bytes that does not cut a
// UTF-8 sequence; code-page text has no continuation bytes to respect.
size_t utf8Head(std::string_view text, size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    // text[length] is the first byte left out. If it continues a sequence, the cut moves back to
    // the sequence's first byte: a two-byte letter at bytes 249 and 250 with a limit of 250 gives
    // 249.
    size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    // Nothing but continuation bytes is no UTF-8, so the cut falls at the limit. The result is
    // then never 0 for a limit above 0, which split() needs to come to an end.
    return length > 0 ? length : limit;
}

// Works on views into the source bytes, the entity name included, so the source must outlive it.
// Position and state are used up by run(), hence one Folder per pass.
class Folder
{
public:
    explicit Folder(const QByteArray &bytes)
        : source(bytes),
          text(bytes.constData(), size_t(bytes.size()))
    {
    }

    DxfPrepass::Result run()
    {
        DxfPrepass::Result result;
        std::string_view codeLine;
        std::string_view valueLine;
        size_t pairStart = 0;
        while (next(codeLine) && next(valueLine)) {
            // Stays -1 when the line holds no number, which is neither an entity start nor a text
            // code; a long value after it is refused.
            int code = -1;
            const std::string_view codeText = trimmedDxfLine(codeLine);
            std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
            // Comes before the length checks because it also sets entity, which the MTEXT test
            // below relies on.
            takeStock(code, trimmedDxfLine(valueLine), result.inventory);
            if (codeLine.size() > size_t(DxfPrepass::readableLineBytes)) {
                // The value line has been read already, so the code line is the one before
                // lineNumber.
                result.error = tooLong(lineNumber - 1);
                return result;
            }
            // The size includes a carriage return, since next() cuts at the line feed alone: 1,022
            // bytes and a CR count as 1,023 and are long.
            if (valueLine.size() <= size_t(DxfPrepass::readableLineBytes)) {
                if (folding) {
                    append(codeLine);
                    append(valueLine);
                }
                pairStart = position;
                if (code == 0 && trimmedDxfLine(valueLine) == "EOF") {
                    // dxflib reads on to the end of the stream; the file check ends here.
                    result.bytes = folding ? std::move(output) : source.left(int(position));
                    return result;
                }
                continue;
            }
            if (!folding) {
                // Everything before the first long line stays as it is.
                output = QByteArray(text.data(), int(pairStart));
                folding = true;
            }
            pairStart = position;
            // Code 0 counts as text but names the entity or section, and a shortened name would be
            // a different one. Numbers can't be cut without changing geometry.
            if (!isTextCode(code) || code == 0) {
                result.error = tooLong(lineNumber);
                return result;
            }
            if (entity == "MTEXT" && (code == 1 || code == 3)) {
                split(code, valueLine);
                result.notes.append(QStringLiteral("line %1: MTEXT text of %2 bytes read in chunks")
                                        .arg(lineNumber)
                                        .arg(valueLine.size()));
            } else {
                append(codeLine);
                append(valueLine.substr(0, utf8Head(valueLine, DxfPrepass::readableLineBytes)));
                result.notes.append(QStringLiteral("line %1: a text of %2 bytes (group code %3) "
                                                   "shortened to %4 bytes")
                                        .arg(lineNumber)
                                        .arg(valueLine.size())
                                        .arg(code)
                                        .arg(DxfPrepass::readableLineBytes));
            }
        }
        result.bytes = folding ? std::move(output) : source;
        return result;
    }

private:
    const QByteArray &source;
    std::string_view text;
    size_t position = 0;
    qint64 lineNumber = 0;
    std::string_view entity;
    QByteArray output;
    bool folding = false;
    // Where the entities met belong: the model space, a block, or no container at all.
    enum class Place { None, Section, Entities, Blocks, Block } place = Place::None;
    bool blockNamed = false;
    QByteArray block;

    // Follows the sections and blocks by their code 0 and code 2 pairs. The names met in ENTITIES
    // are counted under a default key, those within a block under the block's name: two LINE
    // entities in block A make inventory["A"]["LINE"] 2.
    void takeStock(int code, std::string_view value, DxfDrawing::Inventory &inventory)
    {
        if (code == 2 && place == Place::Section) {
            place = value == "ENTITIES" ? Place::Entities
                : value == "BLOCKS"     ? Place::Blocks
                                        : Place::None;
            return;
        }
        // Only the first code 2 names the block; later ones belong to its entities, such as the
        // block name of an INSERT.
        if (code == 2 && place == Place::Block && !blockNamed) {
            block = QByteArray(value.data(), int(value.size()));
            blockNamed = true;
            return;
        }
        if (code != 0)
            return;
        entity = value;
        if (value == "SECTION") {
            place = Place::Section;
        } else if (value == "ENDSEC" || value == "EOF") {
            place = Place::None;
        } else if (value == "BLOCK" && place == Place::Blocks) {
            place = Place::Block;
            blockNamed = false;
        } else if (value == "ENDBLK" && place == Place::Block) {
            place = Place::Blocks;
        } else if (place == Place::Entities || (place == Place::Block && blockNamed)) {
            const QByteArray container = place == Place::Entities ? QByteArray() : block;
            inventory[container][QString::fromLatin1(value.data(), int(value.size()))] += 1;
        }
    }

    static QString tooLong(qint64 line)
    {
        return QStringLiteral("line %1: the line is longer than the %2 bytes the DXF reader "
                              "can read")
            .arg(line)
            .arg(DxfPrepass::readableLineBytes);
    }

    bool next(std::string_view &line)
    {
        if (position >= text.size())
            return false;
        // find() gives npos on a last line without a line feed, and min() turns that into the end
        // of the text.
        const size_t end = std::min(text.find('\n', position), text.size());
        line = text.substr(position, end - position);
        position = end + 1;
        ++lineNumber;
        return true;
    }

    void append(std::string_view line)
    {
        output.append(line.data(), int(line.size()));
        output.append('\n');
    }

    // The value as chunks of code 3; an MTEXT's final text (code 1) keeps its code on
    // the last chunk, so dxflib hands the chunks over in order before the entity.
    void split(int code, std::string_view value)
    {
        // The carriage return would otherwise end up in the last chunk, or be a chunk of its own.
        if (!value.empty() && value.back() == '\r')
            value.remove_suffix(1);
        while (!value.empty()) {
            const size_t length = utf8Head(value, size_t(DxfPrepass::chunkBytes));
            // A code 1 value of 2,100 ASCII bytes becomes eight chunks of 250 under code 3 and one
            // of 100 under code 1. A code 3 value keeps code 3 throughout, as more text follows
            // it.
            const bool last = length == value.size();
            append(last && code == 1 ? "1" : "3");
            append(value.substr(0, length));
            value.remove_prefix(length);
        }
    }
};

} // namespace

DxfPrepass::Result DxfPrepass::run(const QByteArray &checked)
{
    return Folder(checked).run();
}
