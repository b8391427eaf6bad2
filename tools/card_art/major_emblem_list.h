/*
 * Declares the twenty-two emblem painters, one per major arcanum. Each draws in the 100 x 110 unit
 * design field, with the painter already translated and scaled to it by DrawMajorEmblem, and takes
 * its pen widths from the Ink it is given.
 */
#pragma once

// The emblems of the major arcana one by one, for the table in major_emblems.cpp.

#include "emblem_parts.h"

namespace card_art::emblem {

void Fool(QPainter& p, const Ink& ink);
void Magician(QPainter& p, const Ink& ink);
void HighPriestess(QPainter& p, const Ink& ink);
void Empress(QPainter& p, const Ink& ink);
void Emperor(QPainter& p, const Ink& ink);
void Hierophant(QPainter& p, const Ink& ink);
void Lovers(QPainter& p, const Ink& ink);
void Chariot(QPainter& p, const Ink& ink);
void Strength(QPainter& p, const Ink& ink);
void Hermit(QPainter& p, const Ink& ink);
void Wheel(QPainter& p, const Ink& ink);
void Justice(QPainter& p, const Ink& ink);
void HangedMan(QPainter& p, const Ink& ink);
void Death(QPainter& p, const Ink& ink);
void Temperance(QPainter& p, const Ink& ink);
void Devil(QPainter& p, const Ink& ink);
void Tower(QPainter& p, const Ink& ink);
void Star(QPainter& p, const Ink& ink);
void Moon(QPainter& p, const Ink& ink);
// Named SunCard so that it does not clash with the Sun motif declared in emblem_parts.h.
void SunCard(QPainter& p, const Ink& ink);
void Judgement(QPainter& p, const Ink& ink);
void World(QPainter& p, const Ink& ink);

}  // namespace card_art::emblem
