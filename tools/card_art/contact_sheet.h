#pragma once

#include <QImage>

namespace card_art {

// The back and all 78 faces enlarged three times without smoothing, each
// labelled with its file stem, in a grid; for looking the deck over.
QImage ContactSheet();

}  // namespace card_art
