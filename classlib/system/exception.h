#pragma once
// The one exception type of the layer: it carries a user-facing message.
#include <stdexcept>
#include <string>

namespace classlib {

class Exception : public std::runtime_error {
public:
    explicit Exception(std::wstring message)
        : std::runtime_error("classlib::Exception"), message_(std::move(message)) {}
    const std::wstring& Message() const noexcept { return message_; }

private:
    std::wstring message_;
};

}  // namespace classlib
