#pragma once

#include "DemoOptions.h"

#include <QString>
#include <optional>

class StandinAccountService;

// Points the application's web client at the service the demo uses.

// Starts the stand-in, seeds it with the demo account and trusts its certificate. The stand-in is on
// loopback, so the network pre-check reports "reachable" whatever the internet route is. Returns the demo
// account's password, or nothing when the stand-in could not start.
std::optional<QString> useStandinService(StandinAccountService &service);

// Another service, given by options.serviceBaseURL, with the certificate in options.serviceCAFile trusted
// when one is given; the real network pre-check stays. Returns what went wrong, or an empty string.
QString useOtherService(const DemoOptions &options);
