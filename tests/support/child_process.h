// Runs a program as a child process with extra environment and standard input, and
// collects its exit code and output. For tests of the executables.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zorvikon::Testing {

struct ChildResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

struct ChildOptions {
    // Variables to set (a value) or remove (no value) for the child only.
    std::map<std::string, std::optional<std::string>> environment;
    std::string input;
};

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const ChildOptions& options = {});

// The last line of a program's output read as JSON (discarded, not an object, when it is
// no JSON): how the headless runs report.
nlohmann::json LastJsonLine(const std::string& out);

// A child that runs on while the test goes on (its output goes to files of its own, so it
// never waits for the test to read), stopped by a signal when the test says.
class RunningChild {
public:
    RunningChild(const std::string& program, const std::vector<std::string>& arguments);
    ~RunningChild();  // kills it when it still runs
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    int pid() const { return pid_; }
    // Sends the signal, waits for the end, and hands back its output and exit code.
    ChildResult Stop(int signal);

private:
    int pid_ = -1;
    std::string outFile_;
    std::string errFile_;
};

}  // namespace Zorvikon::Testing
