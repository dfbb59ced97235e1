#include "QuorvelKit/Platform/Linux/Proc/CodePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

using quorvel::CodePages;

namespace {

// Constant data of this executable, in a read-only segment of its file.
// Page-aligned and a page long, so the test can write to its page alone.
alignas(65536) const volatile unsigned char constantTable[65536] = {1, 2, 3, 4};

int fibonacci(int n)
{
    return n < 2 ? n : fibonacci(n - 1) + fibonacci(n - 2);
}

} // namespace

TEST(CodePages, TheProgramRunsOnAndKeepsThePagesItWrote)
{
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    auto* page = const_cast<unsigned char*>(constantTable);
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(page) % static_cast<std::uintptr_t>(pageSize), 0u);
    // A page of a read-only segment written since it was mapped, as a
    // relocation or a debugger's breakpoint writes one: a private copy that
    // the file does not hold.
    ASSERT_EQ(::mprotect(page, static_cast<std::size_t>(pageSize), PROT_READ | PROT_WRITE), 0);
    page[1] = 42;
    ASSERT_EQ(::mprotect(page, static_cast<std::size_t>(pageSize), PROT_READ), 0);
    // The next page is the file's own, read but never written.
    const unsigned char untouched = constantTable[static_cast<std::size_t>(pageSize)];

    EXPECT_GT(CodePages::releaseResident(), 0u);

    EXPECT_EQ(constantTable[0], 1);
    EXPECT_EQ(constantTable[1], 42) << "a written page was thrown away";
    EXPECT_EQ(constantTable[2], 3);
    EXPECT_EQ(constantTable[static_cast<std::size_t>(pageSize)], untouched);
    // Code given back comes back on its next call.
    EXPECT_EQ(fibonacci(20), 6765);
    // And a second pass over pages already given back is harmless.
    CodePages::releaseResident();
    EXPECT_EQ(constantTable[1], 42);
}
