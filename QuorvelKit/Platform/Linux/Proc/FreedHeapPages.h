#pragma once

namespace quorvel {

// The pages of the C library's heap that hold only freed memory. A large
// piece of work (a recording's encoder and its pictures, a movie's decoder)
// frees hundreds of megabytes in blocks the library keeps for later use, and
// the program stays that large though nothing uses them.
class FreedHeapPages {
public:
    FreedHeapPages() = delete;

    // Gives them back to the system (malloc_trim: the top of every heap
    // returned, the free pages inside it handed back); true when any went.
    // Any thread; the heap stays usable throughout.
    static bool giveBack();
};

} // namespace quorvel
