#pragma once

#include <QString>
#include <functional>

class DemoHub;
class GrilloraApplication;
class StandinAccountService;

// The demo as it runs: what it started, for a test that drives the demo in a process of its own.
struct DemoRunning {
    GrilloraApplication &application;
    DemoHub &hub;
    // Not started when the options name another service; then the password is empty.
    StandinAccountService &service;
    QString password;
};
using DemoStarted = std::function<void(const DemoRunning &)>;

// The demo's whole run, from its command line to its exit status: the stand-ins, then the real
// application, which ends as the program ends. started runs once the application has started, before
// the event loop.
int runDemo(int argc, char *argv[], const DemoStarted &started = {});
