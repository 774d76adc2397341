#pragma once

// The utility needs macOS 10.9 or later: true for a major version of at most 10 together with a minor
// version of at most 8. The patch level does not count; a version that cannot be read is 0.0.0.
bool needsOperatingSystemUpgrade(int majorVersion, int minorVersion, int patchVersion);
