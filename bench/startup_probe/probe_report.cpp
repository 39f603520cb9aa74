/*
 * Saves a probe's report as tab-separated text and reads it back, so that one process can hand it
 * to another. Write puts a section word at the start of each line, and Read uses that word to sort
 * the line into the matching list. Both sides share the section constants, so a new section needs
 * a branch in Read as well as an entry in Write.
 */
#include "bench/startup_probe/probe_report.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace bench {

namespace {

// One line per entry: section, name, seconds and count, separated by tabs.
constexpr char kMarks[] = "mark";
constexpr char kWork[] = "work";
constexpr char kCalls[] = "call";
constexpr char kWindows[] = "window";
constexpr char kByWindow[] = "on window";
constexpr char kCost[] = "cost";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// Returns the first line of that name if there are several.
std::optional<double> ProbeReport::Mark(const std::string& name) const {
    for (const ReportLine& line : marks)
        if (line.name == name) return line.seconds;
    return std::nullopt;
}

bool ProbeReport::Write(const std::wstring& path) const {
    const File file(_wfopen(path.c_str(), L"w"));
    if (!file) return false;
    for (const auto& [section, lines] : {std::pair{kMarks, &marks}, std::pair{kWork, &work}, std::pair{kCalls, &calls},
                                         std::pair{kWindows, &windows}, std::pair{kByWindow, &byWindow}}) {
        for (const ReportLine& line : *lines)
            std::fprintf(file.get(), "%s\t%s\t%.9f\t%d\n", section, line.name.c_str(), line.seconds, line.count);
    }
    // The zero count fills the fourth field, without which Read would skip the line.
    std::fprintf(file.get(), "%s\ttimed call\t%.9f\t0\n", kCost, timedCallSeconds);
    return std::ferror(file.get()) == 0;
}

std::optional<ProbeReport> ProbeReport::Read(const std::wstring& path) {
    const File file(_wfopen(path.c_str(), L"r"));
    if (!file) return std::nullopt;
    ProbeReport report;
    char text[512];
    while (std::fgets(text, sizeof text, file.get()) != nullptr) {
        // Cuts the line in place, so the fields point into `text` and hold only until the next
        // fgets. A line such as "mark", tab, "entry" leaves the fourth field null and is skipped
        // below.
        char* fields[4] = {};
        char* rest = text;
        for (char*& field : fields) {
            field = rest;
            rest = std::strpbrk(rest, "\t\n");
            if (rest == nullptr) break;
            *rest++ = '\0';
        }
        if (fields[3] == nullptr) continue;
        ReportLine line{fields[1], std::strtod(fields[2], nullptr), std::atoi(fields[3])};
        if (std::strcmp(fields[0], kMarks) == 0)
            report.marks.push_back(std::move(line));
        else if (std::strcmp(fields[0], kWork) == 0)
            report.work.push_back(std::move(line));
        else if (std::strcmp(fields[0], kCalls) == 0)
            report.calls.push_back(std::move(line));
        else if (std::strcmp(fields[0], kWindows) == 0)
            report.windows.push_back(std::move(line));
        else if (std::strcmp(fields[0], kByWindow) == 0)
            report.byWindow.push_back(std::move(line));
        else if (std::strcmp(fields[0], kCost) == 0)
            report.timedCallSeconds = line.seconds;
    }
    // Lines with an unknown section are dropped silently, and a file without usable lines gives an
    // empty report, not nullopt.
    return report;
}

}  // namespace bench
