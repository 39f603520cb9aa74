#pragma once
// The one exception type of the layer: it carries a user-facing message.
#include <stdexcept>
#include <string>

namespace classlib {

class Exception : public std::runtime_error {
public:
    // what() gives the message as UTF-8.
    explicit Exception(std::wstring message);
    const std::wstring& Message() const noexcept { return message_; }

private:
    std::wstring message_;
};

// The exception for a system call that failed: what could not be done, the
// call, and the system's words for its error code.
Exception SystemCallError(const std::wstring& what, const wchar_t* call, unsigned long error);

}  // namespace classlib
