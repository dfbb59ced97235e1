// The leak scan the sanitized test programs run as they exit walks every
// thread's dynamic thread-local blocks. For a block that begins 16 bytes into
// a page, the scan's bookkeeping takes the 16 bytes before it for a header the
// C library wrote in releases long gone, and on this C library that is the
// allocator's own record of the block: the scan then reads from a made-up
// address and the whole program fails at exit ("Tracer caught signal 11"),
// after every test passed. The block's place is up to the allocator, so any
// program that loads a module with thread-local values at run time (an image
// plugin's codec library, say) hit this now and then. Here a thread is made to
// get such a block and is still running when the program exits: the program's
// exit status is the check.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

namespace {

constexpr std::uintptr_t pageSize = 4096;
constexpr std::uintptr_t headerSize = 16;

// Blocks of the module's block size, held to place the next one.
std::vector<void*> placeholders;

// On a fresh thread, allocates blocks of the module's block size until the
// next one would begin 16 bytes into a page, then uses the module's value,
// whose block the C library allocates then. Gives back where the value lies;
// a thread whose block landed there stays, as a thread still running at exit.
std::uintptr_t placeBlockOnAThread(long* (*slot)())
{
    std::promise<std::uintptr_t> where;
    std::future<std::uintptr_t> placed = where.get_future();
    std::thread thread([where = std::move(where), slot]() mutable {
        void* previous = std::malloc(sizeof(long));
        placeholders.push_back(previous);
        for (int i = 0; i < 1024; ++i) {
            void* next = std::malloc(sizeof(long));
            placeholders.push_back(next);
            const std::uintptr_t stride = reinterpret_cast<std::uintptr_t>(next) - reinterpret_cast<std::uintptr_t>(previous);
            previous = next;
            if ((reinterpret_cast<std::uintptr_t>(next) + stride) % pageSize == headerSize)
                break;
        }
        const auto address = reinterpret_cast<std::uintptr_t>(slot());
        const bool stays = address % pageSize == headerSize;
        where.set_value(address);
        if (stays)
            for (;;)
                ::pause();
    });
    const std::uintptr_t address = placed.get();
    if (address % pageSize == headerSize)
        thread.detach();
    else
        thread.join();
    return address;
}

TEST(ExitLeakScan, OutlastsAThreadLocalBlockSixteenBytesIntoAPage)
{
    void* module = ::dlopen(QUORVEL_THREAD_LOCAL_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    const auto slot = reinterpret_cast<long* (*)()>(::dlsym(module, "quorvelThreadLocalSlot"));
    ASSERT_NE(slot, nullptr);
    placeholders.reserve(64 * 1100);
    std::uintptr_t address = 0;
    for (int attempt = 0; attempt < 64 && address % pageSize != headerSize; ++attempt)
        address = placeBlockOnAThread(slot);
    for (void* block : placeholders)
        std::free(block);
    placeholders.clear();
    ASSERT_EQ(address % pageSize, headerSize) << "no thread's block began 16 bytes into a page";
}

} // namespace
