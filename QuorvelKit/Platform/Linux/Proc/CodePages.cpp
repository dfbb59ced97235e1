#include "QuorvelKit/Platform/Linux/Proc/CodePages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_PAGEOUT
#define MADV_PAGEOUT 21
#endif

namespace quorvel {

namespace {

// /proc/self/pagemap: one 64-bit entry per page; these flags are readable
// without privileges.
constexpr std::uint64_t pagePresent = std::uint64_t(1) << 63;
constexpr std::uint64_t pageOfFile = std::uint64_t(1) << 61; // a page-cache page, not a private copy

struct Release {
    std::uintptr_t pageSize = 0;
    int pagemap = -1;
    std::size_t bytes = 0;
};

// Gives back one run of resident file pages. The kernel evicts them when
// this user may write the file (MADV_PAGEOUT); otherwise, or when another
// process maps them too, they stay in the page cache and are only taken out
// of this program's mappings (MADV_DONTNEED), which for pages of the file
// itself only means the next touch maps them again.
void releaseRun(Release& release, std::uintptr_t first, std::uintptr_t last)
{
    if (last <= first)
        return;
    void* start = reinterpret_cast<void*>(first);
    ::madvise(start, last - first, MADV_PAGEOUT);
    if (::madvise(start, last - first, MADV_DONTNEED) == 0)
        release.bytes += last - first;
}

// The pages of [first, last) that are the file's own: a page written since it
// was mapped (a relocation in a read-only segment, a debugger's breakpoint) is
// a private copy the file cannot give back, and stays.
void releaseFilePages(Release& release, std::uintptr_t first, std::uintptr_t last)
{
    constexpr std::size_t entriesPerRead = 4096;
    std::vector<std::uint64_t> entries(entriesPerRead);
    std::uintptr_t runStart = 0;
    bool inRun = false;
    std::uintptr_t page = first;
    while (page < last) {
        const std::size_t count = std::min<std::size_t>(entriesPerRead, (last - page) / release.pageSize);
        const off_t offset = static_cast<off_t>(page / release.pageSize * sizeof(std::uint64_t));
        const ssize_t got = ::pread(release.pagemap, entries.data(), count * sizeof(std::uint64_t), offset);
        if (got <= 0)
            break;
        const std::size_t read = static_cast<std::size_t>(got) / sizeof(std::uint64_t);
        for (std::size_t i = 0; i < read; ++i, page += release.pageSize) {
            const bool ours = (entries[i] & pagePresent) != 0 && (entries[i] & pageOfFile) != 0;
            if (ours && !inRun) {
                runStart = page;
                inRun = true;
            } else if (!ours && inRun) {
                releaseRun(release, runStart, page);
                inRun = false;
            }
        }
        if (read < count)
            break;
    }
    if (inRun)
        releaseRun(release, runStart, page);
}

// One loaded object: the executable (listed first), a library, the vDSO.
int releaseObject(dl_phdr_info* info, std::size_t, void* data)
{
    auto& release = *static_cast<Release*>(data);
    // The kernel's own page of code is no file's.
    if (info->dlpi_name && std::strstr(info->dlpi_name, "linux-vdso") != nullptr)
        return 0;
    // The table the dynamic linker relocated and then made read-only holds
    // the program's own written pages: it stays as it is.
    std::uintptr_t relroStart = 0;
    std::uintptr_t relroEnd = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_GNU_RELRO) {
            relroStart = info->dlpi_addr + segment.p_vaddr;
            relroEnd = relroStart + segment.p_memsz;
        }
    }
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0)
            continue;
        // Only whole pages of this segment: a page it shares with a writable
        // neighbour stays.
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t end = begin + segment.p_filesz;
        std::uintptr_t first = (begin + release.pageSize - 1) & ~(release.pageSize - 1);
        std::uintptr_t last = end & ~(release.pageSize - 1);
        if (relroEnd > relroStart && first < relroEnd && last > relroStart)
            last = std::max(first, relroStart & ~(release.pageSize - 1));
        releaseFilePages(release, first, last);
    }
    return 0; // and the next object
}

} // namespace

std::size_t CodePages::releaseResident()
{
    Release release;
    release.pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    release.pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (release.pagemap < 0)
        return 0; // without the map no page can be told from a private copy
    dl_iterate_phdr(releaseObject, &release);
    ::close(release.pagemap);
    return release.bytes;
}

} // namespace quorvel
