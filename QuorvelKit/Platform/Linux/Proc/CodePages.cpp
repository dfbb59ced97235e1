#include "QuorvelKit/Platform/Linux/Proc/CodePages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_PAGEOUT
#define MADV_PAGEOUT 21
#endif

namespace quorvel {

namespace {

struct Release {
    std::uintptr_t pageSize = 0;
    std::size_t bytes = 0;
};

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
        if (last <= first)
            continue;
        if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_PAGEOUT) == 0)
            release.bytes += last - first;
    }
    return 0; // and the next object
}

} // namespace

std::size_t CodePages::releaseResident()
{
    Release release;
    release.pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    dl_iterate_phdr(releaseObject, &release);
    return release.bytes;
}

} // namespace quorvel
