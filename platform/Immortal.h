// Marks a heap object that is meant to live until the process ends.
#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

/// The leak checker cannot be told by a function's name, since an unloaded module takes its names with it.
template <class T>
T* Immortal(T* pObject)
{
#ifdef __SANITIZE_ADDRESS__
    __lsan_ignore_object(pObject);
#endif
    return pObject;
}
