// How long a busy Explorer can hold the program up: every window it has
// open shares one limit.
#include "folder_tool/explorer/answer_deadline.h"

#include <gtest/gtest.h>

#include <vector>

#include "classlib/system/deadline.h"

namespace {

using classlib::TDeadline;

TEST(ExplorerWait, AllWindowsTogetherTakeNoLongerThanOneLimit) {
    struct Case {
        const char* what;
        int windows;
        DWORD answerMs;  // how long each window's thread takes to answer
        bool allAnswer;
        ULONGLONG waitedMs;
    };
    const Case cases[] = {
        {"windows that answer at once", 20, 0, true, 0},
        {"three slow ones fit", 3, 90, true, 270},
        {"ten slow ones do not", 10, 90, false, 300},
        {"each alone would fit the old 100 ms per window", 40, 99, false, 300},
        {"one that never answers", 1, INFINITE, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ULONGLONG now = 1000;
        const TDeadline deadline(300, [&now] { return now; });
        std::vector<HWND> windows;
        for (int i = 1; i <= c.windows; ++i) windows.push_back(reinterpret_cast<HWND>(static_cast<INT_PTR>(i)));
        // A window's thread is waited for until it answers or its time is up.
        const auto answers = [&](HWND, DWORD timeoutMs) {
            if (c.answerMs <= timeoutMs) {
                now += c.answerMs;
                return true;
            }
            now += timeoutMs;
            return false;
        };
        EXPECT_EQ(folder_tool::AllAnswerBefore(windows, deadline, answers), c.allAnswer);
        EXPECT_EQ(now - 1000, c.waitedMs);
    }
}

}  // namespace
