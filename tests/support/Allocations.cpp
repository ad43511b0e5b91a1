#include "tests/support/Allocations.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace
{

thread_local std::int64_t TheCount = 0;
thread_local std::int64_t TheFailing = -1;

/// wxWidgets leaks when some of its own allocations fail. Sparing them lets the leak checker stay strict with ours.
bool IsSpared([[maybe_unused]] const void* pCaller)
{
#ifdef __SANITIZE_ADDRESS__
    Dl_info caller{};
    return dladdr(pCaller, &caller) && std::strstr(caller.dli_fname, "/libwx_");
#else
    return false;
#endif
}

/// The operators that these replace still do the work, so a sanitizer goes on matching each new with its delete.
void* Allocate(void* pOperator, std::size_t pSize, const void* pCaller)
{
    if (TheCount == TheFailing && IsSpared(pCaller))
        ++TheFailing;
    if (TheCount++ == TheFailing)
        throw std::bad_alloc();
    return reinterpret_cast<void* (*)(std::size_t)>(pOperator)(pSize);
}

} // namespace

void* operator new(std::size_t pSize) // NOLINT(misc-new-delete-overloads)
{
    static void* const TheNext = dlsym(RTLD_NEXT, "_Znwm");
    return Allocate(TheNext, pSize, __builtin_return_address(0));
}

void* operator new[](std::size_t pSize) // NOLINT(misc-new-delete-overloads)
{
    static void* const TheNext = dlsym(RTLD_NEXT, "_Znam");
    return Allocate(TheNext, pSize, __builtin_return_address(0));
}

int CountAllocations(const std::function<void()>& pAction)
{
    const std::int64_t before = TheCount;
    pAction();
    return static_cast<int>(TheCount - before);
}

bool FailAllocation(int pNumber, const std::function<void()>& pAction)
{
    TheFailing = TheCount + pNumber;
    try
    {
        pAction();
    }
    catch (const std::bad_alloc&)
    {
        return true;
    }
    TheFailing = -1;
    return false;
}
