/*
 * Builds the icon from one PNG resource per size; a size that cannot be read is left out, and if
 * none can be, the icon is null.
 */
#include "ApplicationIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace {
constexpr int iconSizes[] = {16, 24, 32, 48, 64};
} // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : iconSizes) {
        QImageReader reader(QStringLiteral(":/grillora/grillora-icon-%1.png").arg(size), "png");
        // Naming "png" is not enough: with detection on, the reader may still try other formats.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
