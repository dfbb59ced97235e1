#pragma once

#include <cstddef>

namespace quorvel {

// The read-only pages of the program's own executable (its code and constant
// data) that start-up brought in. The kernel maps a file's pages 64 KiB
// around each first touch, so building the program once leaves most of its
// code resident though the idle program runs a small part of it.
class ExecutablePages {
public:
    ExecutablePages() = delete;

    // Hands the executable's read-only pages that are resident now back to
    // the system (MADV_PAGEOUT); those the program goes on using come back
    // from the file on their next touch. Nothing writable is touched (the
    // relocated tables, the data). Answers the bytes of the ranges given
    // back: 0 where the kernel has no page-out advice.
    static std::size_t releaseResident();
};

} // namespace quorvel
