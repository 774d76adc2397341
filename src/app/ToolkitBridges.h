#pragma once

// Keeps GTK's own accessibility bridge out of this process: a GTK platform theme (what many desktops
// choose for Qt programs) starts GTK inside it, and GTK would announce a second, empty application to
// screen readers beside the one Qt's own bridge announces. Must run before the QApplication is made,
// which loads the platform theme.
void keepToolkitAccessibilityBridgesOut();
