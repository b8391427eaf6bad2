#pragma once

#include <QTextDocument>
#include <QTextEdit>
#include <filesystem>

#include "journal/sheet.h"

namespace view {

// The width of a face on a sheet of its own, and beside the journal's list, in pixels.
constexpr int kSheetFaceWidth = 240, kPreviewFaceWidth = 96;

// Lays a reading sheet out in a text document, in the desktop's font and size: its heading, then
// each position with the card's face (the large face when the picture folder has it), name,
// orientation and interpretation, paragraphs set apart. Shown, printed and written as PDF alike;
// faces wider than `largestFace` pixels are drawn that wide.
void FillSheetDocument(QTextDocument& document, const journal::Sheet& sheet, const std::filesystem::path& cardsFolder,
                       int largestFace = kSheetFaceWidth);
// The same in a page on the screen, shown from its top, where its caret starts.
void ShowSheetIn(QTextEdit& page, const journal::Sheet& sheet, const std::filesystem::path& cardsFolder,
                 int largestFace = kSheetFaceWidth);

}  // namespace view
