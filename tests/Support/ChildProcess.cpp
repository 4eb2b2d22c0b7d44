/*
 * Starts a program with its input and output on one end of a socket pair and talks to it in lines
 * over the other. The exit status is kept once it has been collected, and both signalling and
 * waiting depend on it.
 */
#include "Support/ChildProcess.h"

#include <array>
#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include "Platform/Desktop/System/Environment.h"

namespace zorvan {

ChildProcess::ChildProcess(std::vector<std::string> command, Errors errors) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    int ends[2];
    // Closing on exec keeps the child from holding the parent's end, which would hide the end of
    // its input. The copies made by dup2 stay open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    socket_ = platform::Descriptor(ends[0]);
    const platform::Descriptor theirs(ends[1]);
    id_ = ::fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ > 0) return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(theirs.Number(), STDIN_FILENO);
    ::dup2(theirs.Number(), STDOUT_FILENO);
    if (errors == Errors::WithOutput) ::dup2(theirs.Number(), STDERR_FILENO);
    ::execvp(words[0], words.data());
    ::_exit(127);
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    Wait();
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string bytes = line + '\n';
    ::send(socket_.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::size_t end;
    while ((end = unread_.find('\n')) == std::string::npos) {
        std::array<char, 1 << 14> block;
        const ssize_t count = ::read(socket_.Number(), block.data(), block.size());
        // Text after the last newline is not returned when the output ends.
        if (count <= 0) return {};
        unread_.append(block.data(), count);
    }
    std::string line = unread_.substr(0, end);
    // One read may bring several lines; the rest stays for the next call.
    unread_.erase(0, end + 1);
    return line;
}

void ChildProcess::Signal(int signal) {
    // Once waited for, the id may belong to another process.
    if (!status_) ::kill(id_, signal);
}

int ChildProcess::Wait() {
    if (status_) return *status_;
    ::shutdown(socket_.Number(), SHUT_WR);
    int status = 0;
    ::waitpid(id_, &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *status_;
}

std::string BuiltProgram(const std::string& name) {
    return platform::ProgramFolder() / name;
}

}  // namespace zorvan
