#pragma once

#include <QColor>

#include "deck_list.h"

namespace card_art::palette {

// The program's own colours, so that the pictures sit well on its window.
inline const QColor kTable{128, 64, 0};         // the brown of the reading table
inline const QColor kPanelYellow{255, 255, 0};  // the side panel
inline const QColor kGreen{0, 255, 0};
inline const QColor kOrange{255, 128, 0};
inline const QColor kMagenta{255, 0, 255};
inline const QColor kButtonBlue{0, 0, 255};

// The card stock shared by every face.
inline const QColor kCream{252, 246, 228};
inline const QColor kInk{48, 32, 24};  // outlines and numerals
inline const QColor kGold{232, 184, 48};
inline const QColor kDeepGold{176, 120, 16};
inline const QColor kWhite{255, 255, 255};

// The back: night blue and violet under a gold rim.
inline const QColor kBackNight{24, 20, 96};
inline const QColor kBackViolet{92, 36, 140};

// Each suit keeps one colour everywhere it appears.
QColor SuitColour(Suit suit);
// A pale wash of the suit colour for the fields of the court cards.
QColor SuitWash(Suit suit);

// The coloured field behind a major arcanum's emblem; no two are alike.
QColor MajorField(int number);

}  // namespace card_art::palette
