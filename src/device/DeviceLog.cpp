/*
 * Defines the category object behind deviceLog; logging rules match its name string.
 */
#include "DeviceLog.h"

Q_LOGGING_CATEGORY(deviceLog, "grillora.device")
