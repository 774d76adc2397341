#pragma once

#include <QString>

// What the program was built with (the build's cache variables), read here and nowhere else.
namespace BuildSettings {
// "1.0.0".
QString version();
// The account service host the program talks to, unless the demo gives another.
QString serviceHost();
// The maker's download site, named by the firmware update's question and the About box.
QString downloadSite();
} // namespace BuildSettings
