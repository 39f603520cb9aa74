#pragma once
// Owners for COM: one move-only pointer template that releases its
// interface, a storage medium, and the apartment of the calling thread.
#include <windows.h>
#include <objbase.h>
#include <ole2.h>

#include <utility>

namespace classlib {

template <typename Interface>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ~ComPtr() { reset(); }

    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            reset();
            value_ = std::exchange(other.value_, nullptr);
        }
        return *this;
    }

    Interface* get() const noexcept { return value_; }
    Interface* operator->() const noexcept { return value_; }
    explicit operator bool() const noexcept { return value_ != nullptr; }

    void reset() noexcept {
        if (Interface* old = std::exchange(value_, nullptr)) old->Release();
    }
    // For calls that hand out an interface through an out parameter.
    Interface** put() noexcept {
        reset();
        return &value_;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

    // The same object's interface `Other`, or an empty pointer.
    template <typename Other>
    ComPtr<Other> As() const noexcept {
        ComPtr<Other> other;
        if (value_ != nullptr) value_->QueryInterface(__uuidof(Other), other.put_void());
        return other;
    }

private:
    Interface* value_ = nullptr;
};

// A storage medium that a data object handed out, released once.
class StorageMedium {
public:
    StorageMedium() noexcept = default;
    ~StorageMedium() { reset(); }
    StorageMedium(const StorageMedium&) = delete;
    StorageMedium& operator=(const StorageMedium&) = delete;

    const STGMEDIUM& get() const noexcept { return medium_; }
    void reset() noexcept {
        if (medium_.tymed != TYMED_NULL) ::ReleaseStgMedium(&medium_);
        medium_ = {};
    }
    // For IDataObject::GetData, which fills it in.
    STGMEDIUM* put() noexcept {
        reset();
        return &medium_;
    }

private:
    STGMEDIUM medium_{};
};

// Joins the calling thread to a single-threaded apartment for the life of
// the object, and leaves it again only when joining worked.
class ComApartment {
public:
    ComApartment() noexcept : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment() {
        if (SUCCEEDED(result_)) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool Joined() const noexcept { return SUCCEEDED(result_); }
    HRESULT Result() const noexcept { return result_; }

private:
    HRESULT result_;
};

}  // namespace classlib
