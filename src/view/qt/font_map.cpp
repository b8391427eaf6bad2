/*
 * Turns the form's font records into Qt fonts: the family comes from a table keyed by the form's
 * font name, with one default for any other name, and the pixel size comes from the device
 * geometry.
 */
#include "view/qt/font_map.h"

#include <map>

namespace view {

QString FontFamilyFor(const std::string& formFontName) {
  static const std::map<std::string, QString> kFamilies = {
      {"Arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"Microsoft Sans Serif", "Liberation Sans"},
      {"Arial Narrow", "Liberation Sans Narrow"},
      {"Small Fonts", "Liberation Sans Narrow"},
  };
  // The lookup is exact and case-sensitive, so "arial" gets the default family.
  auto it = kFamilies.find(formFontName);
  return it == kFamilies.end() ? QString("Liberation Sans") : it->second;
}

QFont MapFont(const table::FontSpec& spec, const table::DeviceGeometry& geometry) {
  QFont font(FontFamilyFor(spec.name));
  font.setPixelSize(geometry.FontPixels(spec.size));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace view
