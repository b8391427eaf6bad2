#pragma once

// The scenes of the four suits, ace to king, for the table in minor_scenes.cpp.

#include <array>

#include "emblem_parts.h"
#include "scene_figures.h"
#include "scene_land.h"
#include "scene_props.h"

namespace card_art::emblem {

using Scene = void (*)(QPainter&, const Ink&);
using SuitScenes = std::array<Scene, kRanksPerSuit>;

extern const SuitScenes kCupsScenes;
extern const SuitScenes kPentaclesScenes;
extern const SuitScenes kSwordsScenes;
extern const SuitScenes kWandsScenes;

// Robes the scenes share, so that the deck keeps one wardrobe.
inline const QColor kRobeRed{196, 44, 44};
inline const QColor kRobeBlue{52, 92, 190};
inline const QColor kRobeGreen{60, 140, 70};
inline const QColor kRobeWhite{240, 236, 224};
inline const QColor kRobeBlack{40, 36, 44};
inline const QColor kRobePurple{120, 60, 150};
inline const QColor kRobeYellow{236, 196, 60};
inline const QColor kRobeBrown{130, 90, 50};
inline const QColor kRobeGrey{150, 150, 156};
inline const QColor kArmour{196, 200, 212};

}  // namespace card_art::emblem
