#include "VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Xvfb can be slow to come up on a loaded machine.
constexpr int serverStartMs = 60000;

// What Xvfb writes to its -displayfd once it takes connections: the display number and a line end.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    while (::poll(&waiting, 1, serverStartMs) > 0) {
        char byte = 0;
        const ssize_t got = ::read(fd, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || byte == '\n')
            break;
        number += byte;
    }
    return number;
}
} // namespace

VirtualDisplay::~VirtualDisplay() {
    if (server <= 0)
        return;
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
}

bool VirtualDisplay::start() {
    const char *given = std::getenv("DISPLAY");
    if (given && *given)
        return true;

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return false;
    server = ::fork();
    if (server < 0)
        return false;
    if (server == 0) {
        // A test that aborts must not leave its server behind (holding the output ctest waits on).
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 static_cast<char *>(nullptr));
        std::perror("Xvfb");
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    const std::string number = readDisplayNumber(pipeEnds[0]);
    ::close(pipeEnds[0]);
    if (number.empty())
        return false;
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}
