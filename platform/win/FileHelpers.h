#pragma once
// File services as the system's code calls them, and the one atomic save
// through which every file writer of the suite goes.

#include "win/WinTypes.h"

#include <cstdio>
#include <functional>
#include <string>

// INVALID_FILE_ATTRIBUTES when the path names nothing, FILE_ATTRIBUTE_DIRECTORY for a
// folder, FILE_ATTRIBUTE_READONLY for a file this user may not write, else FILE_ATTRIBUTE_NORMAL.
DWORD GetFileAttributes(const char* path);

// True when the path names an existing file (not a folder).
bool FileExists(const std::string& path);

// Copies the file's bytes, permissions and modification time. With failIfExists an existing
// target is left alone and the call fails; otherwise the target is replaced atomically, so a
// failed copy never leaves a half-written target behind.
BOOL CopyFile(const char* from, const char* to, BOOL failIfExists);

// Deletes a file; fails for a folder or a missing file.
BOOL DeleteFile(const char* path);

// Renames a file or folder; as in Windows it fails when the target exists. Files move
// across file systems too (copied, then the source deleted).
BOOL MoveFile(const char* from, const char* to);

// Reads the whole file into `contents`: 0 on success, else the errno of the failed open
// (ENOENT: no such file) or EIO when reading failed; `contents` then holds nothing.
[[nodiscard]] int ReadWholeFile(const std::string& path, std::string& contents);
// Reads a regular file of at most `maxBytes` whole into `contents`; false, `contents` empty,
// for anything else (missing, a folder or device, larger, a read error) — also when the
// file grows past the limit while it is read.
[[nodiscard]] bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& contents);

// Writes a file so that the target is either the old file or the complete new one: `write`
// fills a temporary file in the target's folder, which is then flushed, synced and renamed
// over the target (keeping an existing target's permissions). When `write` returns false,
// throws, or any step fails, the temporary file is removed, the target stays untouched and
// the result is false.
// The temporary file is ".<name>.speichert.XXXXXX" beside the target. Each save first removes the
// temporary files that killed saves left of the files beside the target with the target's
// stem ("haus.pbt", "haus.ini", ...): those of the user's own that no running save holds.
[[nodiscard]] bool AtomicSave(const std::string& target, const std::function<bool(FILE*)>& write);
[[nodiscard]] bool AtomicSave(const std::string& target, const std::string& bytes);

// The bytes a user may still write on the file system of the folder (an empty folder: the
// working folder); false, `frei` unchanged, when that cannot be told.
[[nodiscard]] bool FreierSpeicherplatz(const std::string& ordner, unsigned long long& frei);

// Removes what killed saves left of `file` and of the files beside it with its stem (as
// each save does), for a reader that opens a file where a save may have been killed.
void StaleTemporaryFilesRemove(const std::string& file);

// Takes the flock `art` (LOCK_SH or LOCK_EX) on the open file without blocking, but tries
// again for about 0.3 s while another holder keeps a conflicting lock: a holder that lets go
// at once (a program that opened the file just then; a lock this process has just given up,
// whose release the system completes a moment later while another program looks at the
// process's open files) does not count. 0, or the errno of the last try (EWOULDBLOCK: held).
[[nodiscard]] int FlockKurzWarten(int fd, int art);
