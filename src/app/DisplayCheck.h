#pragma once

#include <QApplication>
#include <memory>

// Makes the program's QApplication. When it cannot open a graphical display (none named, or the one
// named cannot be reached), Qt would abort with its plugin advice; instead one line goes to standard
// error, "no graphical display found: " and Qt's reason, and the process ends with exit code 1. What Qt
// logs while the application is made is passed on afterwards when it succeeds.
std::unique_ptr<QApplication> makeApplicationOrExit(int &argc, char **argv);
