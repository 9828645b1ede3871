#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>

// Copies one file with progress and cancel, for files too large to copy in one go
// (recordings, databases). The copy goes into a temporary file beside the destination
// ("<destination>.partXXXXXX") that is synced and renamed over it only when complete, so a
// failed or cancelled copy leaves an existing destination as it was and no partial file
// behind; the part files of a killed copy go with the next copy to the same destination. A destination
// that is the source itself (also through a link) is refused before anything is opened
// for writing.
namespace FileCopy {

struct Result
{
    bool ok = false;
    int error = 0; // errno of the failure; 0 on success
};

// Called at the start and after each chunk with the source's size and the bytes copied.
using Progress = std::function<void(qint64 total, qint64 done)>;

// Chunks are copied in this size; the cancel flag and the progress are seen between them.
constexpr qint64 chunkSize = 4 * 1024 * 1024;

// cancel: non-zero stops the copy before its next chunk with ECANCELED.
Result copyFileWithProgress(const QString &source, const QString &destination, const Progress &progress,
                            const std::atomic<int> &cancel);

// True when fileName (a name without folder) is a temporary copy made for a destination
// named destinationName: "<destinationName>.partXXXXXX".
bool isPartFileName(const QString &fileName, const QString &destinationName);

// Removes the temporary copies of earlier copies to destination that a killed process
// left in its folder; the number removed. Each copy does it before it starts.
int removeStalePartFiles(const QString &destination);

// The system's text for an error code, or "Unknown Error <code>" for a code it does not know.
QString errorText(int code);

// Test seam: called on the copying thread after each chunk with the number of chunks
// copied so far; a non-zero answer fails the copy with that error code. An empty
// function (the default) turns it off.
void setChunkHookForTesting(std::function<int(qint64 chunksDone)> hook);

} // namespace FileCopy
