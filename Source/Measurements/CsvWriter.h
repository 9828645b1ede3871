#pragma once

#include <fstream>
#include <functional>
#include <string>

class QString;

// The program's ";"-separated file writer, shared by the table exports. It is an output
// file stream (binary, so the bytes are the same everywhere) with exceptions on failbit
// and badbit: opening or writing a file that cannot be written throws
// std::ios_base::failure, a std::exception.
//
// Each field is written as a double quote, the text with its quotes doubled, a double
// quote and the separator, also after the last field of a line; endLine() ends a line
// with "\r\n". Text is UTF-8 without a byte-order mark.
class CsvWriter : public std::ofstream
{
public:
    // fileName is the 8-bit path (QFile::encodeName of the toolkit's string).
    CsvWriter(const std::string &fileName, const std::string &separator);
    ~CsvWriter() override; // flushes and closes; lets no exception out

    CsvWriter &operator<<(const std::string &text);
    CsvWriter &operator<<(const char *text);
    CsvWriter &endLine();

    // Writes the file through fill into "<fileName>.tmp" beside it and renames that over
    // fileName only once everything was written and closed; on any failure the
    // temporary file goes, the previous file stays whole and error says why.
    static bool writeFile(const QString &fileName, const std::string &separator,
                          const std::function<void(CsvWriter &)> &fill, QString *error = nullptr);

private:
    std::string separator;
};
