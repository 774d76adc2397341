#include "ToolkitBridges.h"

#include <QByteArray>
#include <QtGlobal>

void keepToolkitAccessibilityBridgesOut() {
    // GTK's bridge stays away when this is set; Qt's own bridge does not read it.
    qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
}
