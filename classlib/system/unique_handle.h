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

// A window's paint DC from BeginPaint to EndPaint, which needs both.
struct PaintDc {
    HWND Window = nullptr;
    PAINTSTRUCT Paint{};
    friend bool operator==(const PaintDc& a, const PaintDc& b) {
        return a.Window == b.Window && a.Paint.hdc == b.Paint.hdc;
    }
};

// A GDI object selected into a DC, and the one it replaced, which goes back.
struct GdiSelection {
    HDC Dc = nullptr;
    HGDIOBJ Previous = nullptr;
    friend bool operator==(const GdiSelection&, const GdiSelection&) = default;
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
CLASSLIB_HANDLE_TRAITS(UniqueChangeNotification, HANDLE, INVALID_HANDLE_VALUE, ::FindCloseChangeNotification(h));
CLASSLIB_HANDLE_TRAITS(UniqueHdrop, HDROP, nullptr, ::DragFinish(h));
// Global memory locked by GlobalLock, unlocked once.
CLASSLIB_HANDLE_TRAITS(UniqueGlobalLock, HGLOBAL, nullptr, ::GlobalUnlock(h));
// The clipboard opened by this thread, closed once.
CLASSLIB_HANDLE_TRAITS(UniqueOpenClipboard, bool, false, ((void)h, ::CloseClipboard()));
CLASSLIB_HANDLE_TRAITS(UniquePidl, LPITEMIDLIST, nullptr, ::CoTaskMemFree(h));
CLASSLIB_HANDLE_TRAITS(UniqueCoTaskString, LPWSTR, nullptr, ::CoTaskMemFree(h));
CLASSLIB_HANDLE_TRAITS(UniqueThreadTimer, UINT_PTR, 0, ::KillTimer(nullptr, h));
CLASSLIB_HANDLE_TRAITS(UniqueMemoryDc, HDC, nullptr, ::DeleteDC(h));
CLASSLIB_HANDLE_TRAITS(UniqueHbitmap, HBITMAP, nullptr, ::DeleteObject(h));
CLASSLIB_HANDLE_TRAITS(UniqueModule, HMODULE, nullptr, ::FreeLibrary(h));
CLASSLIB_HANDLE_TRAITS(UniqueCertStore, HCERTSTORE, nullptr, ::CertCloseStore(h, 0));
CLASSLIB_HANDLE_TRAITS(UniqueCertContext, PCCERT_CONTEXT, nullptr, ::CertFreeCertificateContext(h));
CLASSLIB_HANDLE_TRAITS(UniqueCertChain, PCCERT_CHAIN_CONTEXT, nullptr, ::CertFreeCertificateChain(h));
// A class object offered to COM by CoRegisterClassObject: its cookie.
CLASSLIB_HANDLE_TRAITS(UniqueClassRegistration, DWORD, 0, ::CoRevokeClassObject(h));
CLASSLIB_HANDLE_TRAITS(UniquePaintDc, PaintDc, PaintDc{}, ::EndPaint(h.Window, &h.Paint));
CLASSLIB_HANDLE_TRAITS(UniqueGdiSelection, GdiSelection, GdiSelection{}, ::SelectObject(h.Dc, h.Previous));

#undef CLASSLIB_HANDLE_TRAITS

// The two owners above that hold more than a handle are made here.
inline UniquePaintDc BeginPainting(HWND window) {
    PaintDc paint{window, {}};
    if (::BeginPaint(window, &paint.Paint) == nullptr) return {};
    return UniquePaintDc(paint);
}
// Null when the object cannot be selected; the owner then puts nothing back.
inline UniqueGdiSelection SelectInto(HDC dc, HGDIOBJ object) {
    const HGDIOBJ previous = ::SelectObject(dc, object);
    if (previous == nullptr || previous == HGDI_ERROR) return {};
    return UniqueGdiSelection({dc, previous});
}

}  // namespace classlib
