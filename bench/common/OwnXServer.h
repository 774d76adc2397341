#pragma once

#include <QProcess>
#include <QString>

// An X server of its own for a benchmark's run, unless one is given. Ends with the object.
class OwnXServer {
public:
    OwnXServer() = default;
    OwnXServer(const OwnXServer &) = delete;
    OwnXServer &operator=(const OwnXServer &) = delete;
    ~OwnXServer();

    // The display to use: DISPLAY when set, else an Xvfb started here; empty when there is none to be had.
    QString start();

private:
    QProcess server;
};
