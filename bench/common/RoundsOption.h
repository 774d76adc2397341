#pragma once

#include <QStringList>

// The number after "--rounds" among a benchmark's arguments (at least 1), else byDefault.
int roundsOption(const QStringList &arguments, int byDefault);
