#pragma once

#include <QLoggingCategory>

// The serial-port component's own error reports (open, line settings, writes); no pane shows them.
Q_DECLARE_LOGGING_CATEGORY(deviceLog)
