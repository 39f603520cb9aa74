#pragma once
// What a start-up probe hands to the benchmark: when it reached each step of
// its start-up, and where its time went up to the window ready for typing.
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The steps a probe marks, in the order they happen. Not every probe has all.
namespace probe_mark {
constexpr char kEntry[] = "entry";                       // the program's entry point
constexpr char kSettingsFolder[] = "settings folder";    // InitAppDataFolder returned
constexpr char kApplication[] = "application object";    // Initialize and title done
constexpr char kDescription[] = "form description";      // ReadDescription returned
constexpr char kLoaded[] = "loading ended";              // the creation handler starts
constexpr char kReady[] = "ready";                       // visible, focus in the edit field
constexpr char kCreationHandler[] = "creation handler";  // the creation handler returned
constexpr char kPainted[] = "painted";                   // first paint of every window done
}  // namespace probe_mark

struct ReportLine {
    std::string name;
    double seconds = 0;
    int count = 0;
};

struct ProbeReport {
    // Seconds from just before the benchmark's CreateProcessW, the probe's own
    // set-up left out.
    std::vector<ReportLine> marks;
    // Own time and number of the timed calls up to ready, from the entry
    // point or, where the probe marks it, from the end of the settings folder.
    std::vector<ReportLine> work;      // by kind of work
    std::vector<ReportLine> calls;     // by call
    std::vector<ReportLine> windows;   // CreateWindowExW by window class
    std::vector<ReportLine> byWindow;  // every timed call on a window, by window
    // What timing one call adds to the times above.
    double timedCallSeconds = 0;

    // The time of a step, or nothing when the probe did not mark it.
    std::optional<double> Mark(const std::string& name) const;

    bool Write(const std::wstring& path) const;
    // Nothing when the file cannot be read.
    static std::optional<ProbeReport> Read(const std::wstring& path);
};

}  // namespace bench
