#pragma once

#include <QString>

#include <functional>

// Removing and copying folder trees for the work-folder commands. A symbolic link is
// removed or copied as a link and never followed, so neither walk leaves the tree it was
// given nor loops.
class FolderOperations
{
public:
    // Removes one file or link; true on success.
    using FileRemover = std::function<bool(const QString &path)>;

    // Without a remover, files are removed from the disk.
    explicit FolderOperations(FileRemover remover = FileRemover());

    // Removes the folder with all it holds, hidden entries included. True when something
    // could not be removed (what could is gone); false when the folder is gone or never was.
    bool removeTree(const QString &folder) const;
    // Copies what source holds into destination (which must exist). True when a file could
    // not be copied, also when its target exists already; a missing source copies nothing.
    bool copyTree(const QString &destination, const QString &source) const;

    // "/", the user's home or a folder that holds it: deleting it deletes the user's data.
    static bool holdsUsersData(const QString &folder);
    // A name that creates or renames a folder inside its parent and nowhere else.
    static bool isPlainFolderName(const QString &name);

private:
    bool removeFile(const QString &path) const;

    FileRemover remover;
};
