#pragma once

#include <QTextDocument>
#include <filesystem>

#include "journal/sheet.h"

namespace view {

// Lays a reading sheet out in a text document, in the desktop's font and size: its heading, then
// each position with the card's face (the large face when the picture folder has it), name,
// orientation and interpretation, paragraphs set apart. Shown, printed and written as PDF alike.
void FillSheetDocument(QTextDocument& document, const journal::Sheet& sheet, const std::filesystem::path& cardsFolder);

}  // namespace view
