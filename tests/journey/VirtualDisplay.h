#pragma once

#include <sys/types.h>

// A real X server for a test that needs one: the display the environment names, or else an Xvfb of the
// test's own on a free display number, ended with this object. Make it before the QApplication.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;
    ~VirtualDisplay();

    // Sets DISPLAY for this process when it starts a server. False when no server could be had.
    bool start();

private:
    pid_t server = -1;
};
