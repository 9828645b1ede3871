#pragma once

#include "Platform/Files/SafeFileWriter.h"

#include <functional>
#include <string>
#include <vector>

class QString;

// The program's ";"-separated file writer, shared by the table exports. The file is
// written through SafeFileWriter: it replaces the previous one only when closed whole.
// Opening or writing a file that cannot be written throws std::runtime_error, whose
// text names the file and the system's reason.
//
// Each field is written as a double quote, the text with its quotes doubled, a double
// quote and the separator, also after the last field of a line; endLine() ends a line
// with "\r\n". Text is UTF-8 without a byte-order mark. Fields are collected and written
// in pieces of some 64 KiB at line ends (and at close), so a field costs no stream call.
class CsvWriter
{
public:
    // fileName is the 8-bit path (QFile::encodeName of the toolkit's string).
    CsvWriter(const std::string &fileName, const std::string &separator);
    // Closes (a writer left by an exception takes its temporary file away instead); lets no
    // exception out.
    ~CsvWriter();

    CsvWriter &operator<<(const std::string &text);
    CsvWriter &operator<<(const char *text);
    CsvWriter &operator<<(const QString &text); // as its UTF-8 bytes
    CsvWriter &endLine();
    // Writes what is still held, then puts the file in place.
    void close();
    bool is_open() const { return opened; }

    // Writes the file through fill and puts it in place only once everything was written;
    // on any failure the previous file stays whole and error says why.
    static bool writeFile(const QString &fileName, const std::string &separator,
                          const std::function<void(CsvWriter &)> &fill, QString *error = nullptr);

    CsvWriter(const CsvWriter &) = delete;
    CsvWriter &operator=(const CsvWriter &) = delete;

private:
    [[noreturn]] void failWith(const QString &reason);
    CsvWriter &appendField(const char *text, std::size_t size);
    bool appendUtf8(const QString &text);
    char *room(std::size_t size);
    void writeHeld();

    SafeFileWriter file;
    bool opened = false;
    std::string separator;
    std::vector<char> held; // bytes not yet handed to the stream; reused
    std::size_t heldSize = 0;
};
