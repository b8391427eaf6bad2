#pragma once

#include <QImage>
#include <QString>

namespace card_art {

// The program's icon: two cards fanned out, a back behind and THE STAR in front. It is drawn as
// vectors on a 64-unit square, so every size and the scalable file are the same drawing.
QImage AppIcon(int size);

// The icon as an SVG file; false if it could not be written.
bool WriteAppIconSvg(const QString& path);

}  // namespace card_art
