// A module with a thread-local value of its own, loaded at run time by the
// exit leak scan's tests: each thread's copy lives in a block the C library
// allocates on the thread's first use of it.
extern "C" __attribute__((visibility("default"))) long* quorvelThreadLocalSlot()
{
    static thread_local long slot = 0;
    return &slot;
}
