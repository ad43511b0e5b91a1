// Counts this thread's calls of operator new, in whichever library, and makes one of them fail.
#pragma once

#include <functional>

int CountAllocations(const std::function<void()>& pAction);

/// Fails the action's allocation of that number, from 0. True if the action then ends in std::bad_alloc.
bool FailAllocation(int pNumber, const std::function<void()>& pAction);
