#pragma once
// Text from a Win32 call that writes into a buffer the caller gives it.
#include <windows.h>

#include <string>

namespace classlib {

// Beyond this many characters an answer is taken as it is.
constexpr DWORD kMaxGrowingBuffer = 1u << 16;

// The text that `fill(buffer, capacity)` writes, however long it is. `fill`
// writes at most `capacity` characters, the ending null included, and returns
// how many it wrote without the null, or 0 when it fails. An answer that
// fills the buffer may have been cut, and so may a failure with
// ERROR_INSUFFICIENT_BUFFER: the call is then made again with twice the room.
// Empty when the call fails.
template <typename Fill>
std::wstring GrowingBufferText(Fill fill, DWORD capacity) {
    std::wstring text;
    for (capacity = capacity < 2 ? 2 : capacity;; capacity *= 2) {
        text.resize(capacity);
        const DWORD length = fill(text.data(), capacity);
        const bool maybeCut = length + 1 >= capacity || (length == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER);
        if (!maybeCut || capacity >= kMaxGrowingBuffer) {
            text.resize(length < capacity ? length : capacity);
            return text;
        }
    }
}

}  // namespace classlib
