/*
 * Runs programs as child processes for tests in two ways that share the same exec step. One call
 * feeds input through a pipe, gathers both outputs through pipes and returns when the child has
 * ended. The other leaves the child running with its output in files, which are read and deleted
 * once it has been stopped. The stored process id says whether there is still a child to stop and
 * reap.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Zorvikon::Testing {
namespace {

// Reads at most 4096 bytes a call; anything left keeps the descriptor ready for the next poll. End
// of file and a read error both clear the flag.
void ReadAvailable(int fd, std::string& into, bool& open)
{
    char buffer[4096];
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0)
        into.append(buffer, static_cast<std::size_t>(count));
    else
        open = false;
}

// In the child: becomes the program, or ends with 127.
[[noreturn]] void Exec(const std::string& program, const std::vector<std::string>& arguments)
{
    // The pointers borrow the strings' memory, which stays valid until the program is replaced.
    // execv needs the program itself first and a null pointer last.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const ChildOptions& options)
{
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return {};
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // A pipe reports its end only when every write end is closed. A copy of in[1] left open
        // here would keep the child waiting on its own input.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        for (const auto& [name, value] : options.environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        Exec(program, arguments);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ChildResult result;
    // A child that never reads its input makes this write fail; that is not an error here.
    if (!options.input.empty()) {
        const ssize_t written = ::write(in[1], options.input.data(), options.input.size());
        static_cast<void>(written);
    }
    ::close(in[1]);
    bool outOpen = true;
    bool errOpen = true;
    // Both outputs are drained in turn, since a child blocked on a full error pipe would never
    // finish the output being waited for.
    while (outOpen || errOpen) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) break;
        // A hang-up can arrive while data is still buffered, so it leads to a read as well, and
        // only a read without data ends the stream.
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP))) ReadAvailable(out[0], result.out, outOpen);
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP))) ReadAvailable(err[0], result.err, errOpen);
    }
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A program that could not be started gives 127 from the exec step; one ended by a signal
    // gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

nlohmann::json LastJsonLine(const std::string& out)
{
    // Trailing newlines go first, so "a\n{}\n\n" yields "{}". When a search finds nothing, npos +
    // 1 wraps to 0, which covers empty output and a single line.
    std::string lastLine = out.substr(0, out.find_last_not_of('\n') + 1);
    lastLine = lastLine.substr(lastLine.find_last_of('\n') + 1);
    return nlohmann::json::parse(lastLine, nullptr, false);
}

RunningChild::RunningChild(const std::string& program, const std::vector<std::string>& arguments)
{
    // Together with the process id this keeps the file names of several children apart.
    static int serial = 0;
    const std::string base = "/tmp/zorvikon-child-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    outFile_ = base + ".out";
    errFile_ = base + ".err";
    pid_ = ::fork();
    if (pid_ == 0) {
        // The child creates the files, so they may not exist yet when the constructor returns.
        const int out = ::open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        Exec(program, arguments);
    }
}

RunningChild::~RunningChild()
{
    if (pid_ > 0) Stop(SIGKILL);
}

ChildResult RunningChild::Stop(int signal)
{
    ChildResult result;
    // A second call, or a failed fork, ends here with exit code -1 and no output.
    if (pid_ <= 0) return result;
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Cleared once reaped, because the system may give the id to another process that the
    // destructor must not signal.
    pid_ = -1;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after the wait, when the child can write no more.
    for (auto [file, text] : {std::pair{&outFile_, &result.out}, std::pair{&errFile_, &result.err}}) {
        std::ifstream in(*file);
        text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::remove(file->c_str());
    }
    return result;
}

}  // namespace Zorvikon::Testing
