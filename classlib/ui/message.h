#pragma once
// A dispatched window message and the replaceable procedure that receives it.
#include <windows.h>

namespace classlib {

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// A bound message procedure: object plus code. Two values compare equal when
// they call the same method on the same object, so a hook can save the
// procedure it replaces and tell whether it is still installed.
class TWndMethod {
public:
    using Code = void (*)(void* object, TMessage& message);

    TWndMethod() = default;

    template <auto Method, typename T>
    static TWndMethod Bind(T* object) {
        return TWndMethod(object, [](void* target, TMessage& message) { (static_cast<T*>(target)->*Method)(message); });
    }

    void operator()(TMessage& message) const { code_(object_, message); }
    explicit operator bool() const { return code_ != nullptr; }
    bool operator==(const TWndMethod&) const = default;

private:
    TWndMethod(void* object, Code code) : object_(object), code_(code) {}

    void* object_ = nullptr;
    Code code_ = nullptr;
};

// Notifications that a parent passes back to the child control that sent them.
constexpr UINT CN_BASE = WM_APP + 0x3000;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;

}  // namespace classlib
