#pragma once
// One move-only owner for every kind of Win32 handle. Each handle type is one
// line below: its invalid value and how it is released.
#include <windows.h>
#include <shellapi.h>
#include <shtypes.h>

#include <utility>

namespace classlib {

template <typename Traits>
class UniqueHandle {
public:
    using Type = typename Traits::Type;

    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Type value) noexcept : value_(value) {}
    ~UniqueHandle() { reset(); }

    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : value_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    Type get() const noexcept { return value_; }
    explicit operator bool() const noexcept { return value_ != Traits::Invalid(); }

    Type release() noexcept { return std::exchange(value_, Traits::Invalid()); }
    void reset(Type value = Traits::Invalid()) noexcept {
        Type old = std::exchange(value_, value);
        if (old != Traits::Invalid()) Traits::Close(old);
    }
    // For APIs that return the handle through an out parameter.
    Type* put() noexcept {
        reset();
        return &value_;
    }

private:
    Type value_ = Traits::Invalid();
};

#define CLASSLIB_HANDLE_TRAITS(Name, HandleType, InvalidValue, CloseExpr) \
    struct Name##Traits {                                                 \
        using Type = HandleType;                                          \
        static Type Invalid() noexcept { return InvalidValue; }           \
        static void Close(Type h) noexcept { CloseExpr; }                 \
    };                                                                    \
    using Name = UniqueHandle<Name##Traits>

CLASSLIB_HANDLE_TRAITS(UniqueFile, HANDLE, INVALID_HANDLE_VALUE, ::CloseHandle(h));
CLASSLIB_HANDLE_TRAITS(UniqueKernelHandle, HANDLE, nullptr, ::CloseHandle(h));
CLASSLIB_HANDLE_TRAITS(UniqueHkey, HKEY, nullptr, ::RegCloseKey(h));
CLASSLIB_HANDLE_TRAITS(UniqueHfont, HFONT, nullptr, ::DeleteObject(h));
CLASSLIB_HANDLE_TRAITS(UniqueHmenu, HMENU, nullptr, ::DestroyMenu(h));
CLASSLIB_HANDLE_TRAITS(UniqueHwnd, HWND, nullptr, ::DestroyWindow(h));
CLASSLIB_HANDLE_TRAITS(UniqueHhook, HHOOK, nullptr, ::UnhookWindowsHookEx(h));
CLASSLIB_HANDLE_TRAITS(UniqueHdcScreen, HDC, nullptr, ::ReleaseDC(nullptr, h));
CLASSLIB_HANDLE_TRAITS(UniqueFindHandle, HANDLE, INVALID_HANDLE_VALUE, ::FindClose(h));
CLASSLIB_HANDLE_TRAITS(UniqueHdrop, HDROP, nullptr, ::DragFinish(h));
CLASSLIB_HANDLE_TRAITS(UniquePidl, LPITEMIDLIST, nullptr, ::CoTaskMemFree(h));
CLASSLIB_HANDLE_TRAITS(UniqueCoTaskString, LPWSTR, nullptr, ::CoTaskMemFree(h));
CLASSLIB_HANDLE_TRAITS(UniqueThreadTimer, UINT_PTR, 0, ::KillTimer(nullptr, h));

#undef CLASSLIB_HANDLE_TRAITS

}  // namespace classlib
