// Help: the side panel with the program's title, the picture strip and the text that explains how
// a reading is done.
#include <string>

#include "table/form.h"

namespace table {
namespace {

// The help text in ten pieces joined with nothing between them, so each piece but the last carries
// its own trailing space.
constexpr std::array<std::string_view, 10> kHelpPieces = {
    "Many years of experience in interpretation of Vudove and mythological readings guarantee that best ",
    "efforts were put into this project. Click on one of the names of the popular spreads, click the ",
    "Shuffle button a few times and you are ready for a wonderful journey. Simply choose any card and ",
    "drag and drop it into one of the marked positions. It is important that you choose the cards by ",
    "yourself not someone else is choosing them for you. Click the Open button to see the cards and then ",
    "the Outcome button to see the basic interpretations, through which you can navigate by using the Next ",
    "and Previous buttons, which of course you can expand by using other resources. Perhaps this is the tool ",
    "you have been looking for to develop your unrealized potential, the cards are not dark and mysterious ",
    "but might even help you in some decission making. I ask only that you indulge your curiosity and be ",
    "willing to explore the cards with an open mind. Have fun and good luck!",
};

}  // namespace

// Hands out the pieces unjoined, in the order HelpText joins them.
const std::array<std::string_view, 10>& HelpTextPieces() { return kHelpPieces; }

const std::string& HelpText() {
  // Joined once, on the first call, and kept for the program's life, so the returned reference
  // stays valid.
  static const std::string text = [] {
    std::string joined;
    for (std::string_view piece : kHelpPieces) joined += piece;
    return joined;
  }();
  return text;
}

// Help button: widens the window to the layout's expanded width so the side panel fits, shows
// Frame1 and fills its title and text; FocusAfterClick then sends the focus to Text1.
void frmReading::Command3_Click() {
  window.Width = Constants().windowWidthExpanded;
  controls[Text2].Caption = "Velora's Vudove";
  controls[Frame1].Visible = true;
  controls[Text1].Caption = HelpText();
}

}  // namespace table
