#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <vector>

class QIODevice;
class QString;

// The program's ";"-separated file writer, shared by the table exports. It is an output
// file stream (binary, so the bytes are the same everywhere) with exceptions on failbit
// and badbit: opening or writing a file that cannot be written throws
// std::ios_base::failure, a std::exception.
//
// Each field is written as a double quote, the text with its quotes doubled, a double
// quote and the separator, also after the last field of a line; endLine() ends a line
// with "\r\n". Text is UTF-8 without a byte-order mark. Fields are collected and written
// in pieces of some 64 KiB at line ends (and at close), so a field costs no stream call.
class CsvWriter : public std::ofstream
{
public:
    // fileName is the 8-bit path (QFile::encodeName of the toolkit's string).
    CsvWriter(const std::string &fileName, const std::string &separator);
    ~CsvWriter() override; // flushes and closes; lets no exception out

    CsvWriter &operator<<(const std::string &text);
    CsvWriter &operator<<(const char *text);
    CsvWriter &operator<<(const QString &text); // as its UTF-8 bytes
    CsvWriter &endLine();
    // Writes what is still held, then closes the file.
    void close();

    // Writes the file through fill with the program's safe writer: into a temporary file
    // beside it, synced to disk and renamed over fileName only once everything was
    // written; on any failure the temporary file goes, the previous file stays whole and
    // error says why.
    static bool writeFile(const QString &fileName, const std::string &separator,
                          const std::function<void(CsvWriter &)> &fill, QString *error = nullptr);

private:
    // Writes into sink instead of a file of its own; failures throw as the stream's do.
    CsvWriter(QIODevice *sink, const std::string &separator);

    CsvWriter &appendField(const char *text, std::size_t size);
    bool appendUtf8(const QString &text);
    char *room(std::size_t size);
    void writeHeld();

    std::string separator;
    QIODevice *sink = nullptr;
    std::vector<char> held; // bytes not yet handed to the stream; reused
    std::size_t heldSize = 0;
};
