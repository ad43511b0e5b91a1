// An intrusive reference count, and the reference that holds one.
#pragma once

#include <wx/debug.h>
#include <wx/string.h>

#include <atomic>
#include <utility>

/// Holders on different threads may add and drop references.
class TRefCounted
{
public:
    virtual ~TRefCounted() = default;

    /// Returns the new count.
    virtual int AddRef() { return ++aRefCount; }

    /// Returns the new count. The one call that takes it from 1 to 0 destroys the object.
    virtual int Release()
    {
        const int count = --aRefCount;
        if (count == 0)
            delete this;
        else if (count < 0)
            wxFAIL_COND_MSG(aRefCount > 1, wxString());
        return count;
    }

    virtual int GetRefCount() const { return aRefCount; }

private:
    std::atomic<int> aRefCount = 0;
};

template <class T>
class TCountedRef
{
public:
    TCountedRef(T* pObject = nullptr) { *this = pObject; }
    TCountedRef(const TCountedRef& pOther) : TCountedRef(pOther.aObject) {}
    ~TCountedRef() { *this = nullptr; }

    TCountedRef& operator=(const TCountedRef& pOther) // NOLINT(bugprone-unhandled-self-assignment): changes no count
    {
        *this = pOther.aObject;
        return *this;
    }

    TCountedRef& operator=(T* pObject)
    {
        if (pObject == aObject)
            return *this;
        if (pObject) // First, since the old object may be all that keeps the new one alive.
            pObject->AddRef();
        if (T* const old = std::exchange(aObject, pObject))
            old->Release();
        return *this;
    }

    T* Get() const { return aObject; }
    T* operator->() const { return aObject; }

private:
    T* aObject = nullptr;
};
