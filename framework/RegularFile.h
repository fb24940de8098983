// Whole small files read and written with care for what a path may really
// be: only a regular file is read (looked at before it is opened, opened
// without waiting, never more than asked for), and only a regular file or an
// absent path is written (through CAtomicFile).
#pragma once

#include <cstddef>
#include <string>

enum class AfxReadResult {
    read,        // the whole file is in bytes
    absent,      // nothing there (also a link that names nothing)
    notRegular,  // a folder, device, FIFO or socket, also behind a link
    tooLarge,    // larger than asked for: bytes holds its first nMaxBytes
    failed,      // the system refused to read it
};

AfxReadResult AfxReadRegularFile(const char* pszPath, std::size_t nMaxBytes, std::string& bytes);

// Replaces (or creates) pszPath with bytes, creating the folders it needs;
// FALSE, and nothing written, when the path is no regular file or the write
// fails.
bool AfxWriteRegularFile(const char* pszPath, const std::string& bytes);
