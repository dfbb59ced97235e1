#pragma once

#include <cstddef>

namespace quorvel {

// The read-only pages (code and constant data) of the program's executable
// and of the libraries loaded into it that start-up brought in. The kernel
// maps a file's pages 64 KiB around each first touch, so building the program
// once leaves most of its code, and much of Qt's, resident though the idle
// program runs a small part of it.
class CodePages {
public:
    CodePages() = delete;

    // Hands the read-only pages that are resident now back to the system
    // (MADV_PAGEOUT); those the program goes on using come back from their
    // file on their next touch. The kernel leaves alone the pages another
    // process maps too (a library the desktop shares), and nothing writable
    // or written is given (the relocated tables, the data). Answers the bytes
    // of the ranges advised: 0 where the kernel has no page-out advice.
    static std::size_t releaseResident();
};

} // namespace quorvel
