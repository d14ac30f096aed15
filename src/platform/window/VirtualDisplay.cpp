/*
 * Runs an Xvfb child process and points this process's DISPLAY at it. start() forks the server,
 * waits for the display number on a pipe, and only then records the pid and changes the
 * environment, so a failed start leaves both untouched. stop() ends the child and restores the
 * earlier DISPLAY, and the destructor calls it.
 */
#include "platform/window/VirtualDisplay.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace isles {
namespace {

std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string all = path;
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        const std::string candidate = all.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

} // namespace

VirtualDisplay::~VirtualDisplay() { stop(); }

bool VirtualDisplay::ensure(std::string* error) {
    const char* d = std::getenv("DISPLAY");
    if (d && *d) {
        display_ = d;
        return true;
    }
    return start(error);
}

bool VirtualDisplay::start(std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (pid_ > 0) return true;
    const std::string program = findOnPath("Xvfb");
    if (program.empty()) return fail("Xvfb is not installed");

    // Xvfb picks a free display number itself and writes it to the descriptor we give it.
    int fds[2];
    // The descriptors carry no close-on-exec flag, so the write end survives execv and Xvfb can
    // use it by number.
    if (pipe(fds) != 0) return fail(std::string("pipe: ") + std::strerror(errno));
    const std::string fdText = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fdText, "-screen", "0", "1280x1280x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay alive and unchanged until
    // execv.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return fail(std::string("cannot start Xvfb: ") + std::strerror(errno));
    }
    if (pid == 0) {
        // The server goes down with us, even when we crash before stop().
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Had the parent died before prctl took effect, no death signal would come. A changed
        // parent pid reveals that case.
        if (getppid() != parent) _exit(1);
        close(fds[0]);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, 1);
            dup2(devNull, 2);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // With our copy of the write end closed, read returns 0 once the child exits. Otherwise a dead
    // server would hold the loop until the deadline.
    close(fds[1]);

    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Waiting in slices of 200 ms lets the loop recheck the 20 second deadline. The number may
        // come in pieces, so reading goes on until the newline.
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[32];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break; // Xvfb exited before it said which display it took
        number.append(buf, size_t(n));
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        kill(pid, SIGTERM);
        // Reaps the child so that no zombie remains. A failed execv also ends up here, since it
        // closes the pipe without writing.
        waitpid(pid, nullptr, 0);
        return fail("Xvfb did not report a display number");
    }

    pid_ = pid;
    const char* old = std::getenv("DISPLAY");
    // Unset and empty are kept apart, because stop() removes the variable in the first case and
    // sets it back to empty in the second.
    hadDisplay_ = old != nullptr;
    previousDisplay_ = old ? old : "";
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    return true;
}

void VirtualDisplay::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Makes a second stop(), such as the destructor's, do nothing.
    pid_ = -1;
    if (hadDisplay_) {
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

} // namespace isles
