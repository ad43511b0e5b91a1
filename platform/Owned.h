// Ownership of the objects of C libraries, each with its own function that lets go.
#pragma once

#include <memory>

template <auto Free>
struct TFreeWith
{
    void operator()(auto* pObject) const { Free(pObject); }
};

template <class T, auto Free>
using TOwned = std::unique_ptr<T, TFreeWith<Free>>;
