#pragma once

#include <QString>
#include <functional>

// Quitting while the hub's firmware is being updated (from the bootloader entry to the upload's end or
// failure) would leave the hub with part of a new firmware: the program asks first, and keeping the
// update going is the default answer. Once the user has agreed to quit, or the desktop session ends
// without letting the program ask, the program quits without asking again until the next update.
class QuitDuringUpdate {
public:
    // The question's text and its explanation.
    static QString question();
    static QString explanation();

    void setUpdateRunning(bool running);

    // A window closing or Quit: true when the program may quit now (no update runs, or the user agreed).
    bool mayQuit();
    // The desktop session ends. allowsInteraction asks the session manager whether the program may ask
    // the user, and is called only while an update runs. True when the session's end is to be cancelled:
    // the user keeps the update going.
    bool cancelsSessionEnd(const std::function<bool()> &allowsInteraction);

private:
    bool updateRunning = false;
    bool quitAgreed = false;
};
