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

    // Takes the read-only file pages that are resident now out of the
    // program; those it goes on using come back from the page cache (or the
    // file) on their next touch. Where this user may write the file and no
    // other process maps the page, the kernel also drops it from the page
    // cache; otherwise it stays there for the other programs and for the
    // kernel to reclaim. Nothing writable or written is given up (the
    // relocated tables, the data, a page a debugger wrote). Answers the
    // bytes taken out.
    static std::size_t releaseResident();
};

} // namespace quorvel
