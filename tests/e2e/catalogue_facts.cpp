// Prints the program's own catalogue as JSON, for end-to-end tests that check what the window
// shows: every spread (name, pile corners, position titles) and every card (name, picture stem,
// interpretation). Built from the same tables as the program, so the tests never keep a copy.
#include <cstdio>
#include <string>
#include <string_view>

#include "deck/card_catalogue.h"
#include "spreads/position_titles.h"
#include "spreads/spread_catalogue.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(ch));
          out += code;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

}  // namespace

int main() {
  std::string json = "{\"spreads\": [";
  for (int s = 0; s < spreads::kSpreadCount; ++s) {
    json += s ? ",\n  " : "\n  ";
    json += "{\"name\": " + Quoted(spreads::SpreadName(s)) + ", \"piles\": [";
    const int n = spreads::PositionCount(s);
    for (int p = 0; p < n; ++p) {
      json += (p ? ", [" : "[") + std::to_string(spreads::PileLeft(s, p)) + ", " +
              std::to_string(spreads::PileTop(s, p)) + "]";
    }
    json += "], \"titles\": [";
    for (int k = 1; k <= n; ++k) json += (k > 1 ? ", " : "") + Quoted(spreads::PositionTitle(s, k).value_or(""));
    json += "]}";
  }
  json += "],\n\"cards\": [";
  deck::CardTable cards;
  deck::FillCatalogue(cards);
  for (int c = 0; c < deck::kCardCount; ++c) {
    json += c ? ",\n  " : "\n  ";
    json += "{\"name\": " + Quoted(cards[c].Name) + ", \"stem\": " + Quoted(cards[c].ImageStem) +
            ", \"meaning\": " + Quoted(cards[c].Meaning) + "}";
  }
  json += "]}\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
