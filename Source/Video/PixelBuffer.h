#pragma once

#include <QtGlobal>

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// Frame buffers are written whole before anyone reads them, so their bytes are left as the
// allocator gives them: a large buffer then costs memory only for the pages a frame
// writes, and no time for zero-filling it first.
template <typename T>
class DefaultInitAllocator : public std::allocator<T>
{
public:
    template <typename U>
    struct rebind
    {
        using other = DefaultInitAllocator<U>;
    };

    using std::allocator<T>::allocator;

    template <typename U>
    void construct(U *place) noexcept(std::is_nothrow_default_constructible<U>::value)
    {
        ::new (static_cast<void *>(place)) U;
    }

    template <typename U, typename... Arguments>
    void construct(U *place, Arguments &&...arguments)
    {
        ::new (static_cast<void *>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

using PixelBuffer = std::vector<uchar, DefaultInitAllocator<uchar>>;
