// Text from calls that fill a caller's buffer: each of the ways the system
// says that an answer did not fit leads to a bigger buffer and the whole text.
#include "classlib/system/growing_buffer.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using classlib::GrowingBufferText;

// How a call of the system answers when the text does not fit.
enum class CutAnswer {
    Truncated,           // the part that fits, ended by a null (GetClassNameW)
    FullCapacity,        // the part that fits, and the capacity as its length (GetModuleFileNameW)
    InsufficientBuffer,  // nothing, with ERROR_INSUFFICIENT_BUFFER (FormatMessageW)
};

// A call that writes `text` the way the system does, and counts the calls.
struct FakeCall {
    std::wstring text;
    CutAnswer whenCut;
    std::vector<DWORD> capacities;

    DWORD operator()(wchar_t* buffer, DWORD capacity) {
        capacities.push_back(capacity);
        const bool fits = text.size() < capacity;
        if (!fits && whenCut == CutAnswer::InsufficientBuffer) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        const DWORD written = fits ? static_cast<DWORD>(text.size()) : capacity - 1;
        text.copy(buffer, written);
        buffer[written] = L'\0';
        return !fits && whenCut == CutAnswer::FullCapacity ? capacity : written;
    }
};

TEST(GrowingBuffer, AnswersTheWholeTextWhateverWayTheCallSaysItWasCut) {
    struct Case {
        size_t length;
        DWORD capacity;
        std::vector<DWORD> expectedCapacities;
    };
    const Case cases[] = {
        {0, 8, {8}},
        {6, 8, {8}},      // room to spare: one call
        {7, 8, {8, 16}},  // fills the buffer: it may have been cut
        {8, 8, {8, 16}},  // cut
        {40, 8, {8, 16, 32, 64}},
        {3, 1, {2, 4, 8}},  // too small a start grows as well
    };
    for (const CutAnswer whenCut : {CutAnswer::Truncated, CutAnswer::FullCapacity, CutAnswer::InsufficientBuffer}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "answer " << static_cast<int>(whenCut) << ", length " << c.length);
            FakeCall call{std::wstring(c.length, L'x'), whenCut, {}};
            EXPECT_EQ(GrowingBufferText(std::ref(call), c.capacity), call.text);
            EXPECT_EQ(call.capacities, c.expectedCapacities);
        }
    }
}

TEST(GrowingBuffer, FailureIsEmptyAndAnEndlessAnswerStopsAtTheLimit) {
    const auto failing = [](wchar_t*, DWORD) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return DWORD{0};
    };
    EXPECT_EQ(GrowingBufferText(failing, 16), L"");

    // A call that always fills the buffer is taken at its word once the buffer is as large as allowed.
    const auto alwaysFull = [](wchar_t* buffer, DWORD capacity) {
        std::fill(buffer, buffer + capacity, L'y');
        return capacity;
    };
    EXPECT_EQ(GrowingBufferText(alwaysFull, 16).size(), classlib::kMaxGrowingBuffer);
}

}  // namespace
