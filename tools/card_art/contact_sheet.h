#pragma once

#include <QImage>

namespace card_art {

// All 78 faces drawn at the given zoom (1, with the back, enlarged three times without
// smoothing; or the large set as it is), each labelled with its file stem, in a grid; for
// looking the deck over.
QImage ContactSheet(int zoom);

}  // namespace card_art
