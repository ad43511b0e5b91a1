/*
 * Combines a check of the processor with a process-wide switch, initially on.
 */
#include "platform/Processor.h"

#include <atomic>

namespace
{
std::atomic<bool> TheAvx2Allowed = true;
}

bool UseAvx2()
{
    return TheAvx2Allowed && __builtin_cpu_supports("avx2");
}

void AllowAvx2(bool pAllow)
{
    TheAvx2Allowed = pAllow;
}
