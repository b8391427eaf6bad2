// Draws the card pictures at build time: the faces and the back as bitmap
// files beside the program, the pictures compiled into it, and on request a
// contact sheet of the whole deck.
//
//   card_art cards <folder>     Bck.bmp and the 78 faces, <stem>.bmp, and the faces four
//                               times as large in large/<stem>.bmp
//   card_art builtin <folder>   back, frame1..4, strip0..6, strip8 and icon, as PNG
//   card_art icons <folder>     the program's icon as a hicolor theme: hicolor/<n>x<n>/apps/
//                               velora-vudove.png at each size and hicolor/scalable/apps/velora-vudove.svg
//   card_art windows <folder>   for the Windows program's resources: the built-in pictures as
//                               BMP (back.bmp, frame1..4.bmp, ...) and the icon as velora-vudove.ico
//   card_art sheet <file.png>   the contact sheet of the faces, enlarged three times
//   card_art large-sheet <file.png>   the contact sheet of the large set

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "app_icon.h"
#include "builtin_set.h"
#include "card_back.h"
#include "card_faces.h"
#include "contact_sheet.h"
#include "deck_list.h"
#include "image_files.h"

namespace {

using namespace card_art;

bool Fail(const QString& what) {
  std::fprintf(stderr, "card_art: cannot write %s\n", qPrintable(what));
  return false;
}

bool WriteCards(const QDir& folder) {
  const QString backPath = folder.filePath(QString(kBackStem) + ".bmp");
  if (!WriteBitmap24(DrawBack(), backPath)) return Fail(backPath);
  if (!folder.mkpath("large")) return Fail(folder.filePath("large"));
  for (const CardSpec& card : AllCards()) {
    const QString name = QString::fromStdString(card.stem) + ".bmp";
    const QString path = folder.filePath(name);
    if (!WriteBitmap24(DrawFace(card), path)) return Fail(path);
    const QString largePath = folder.filePath("large/" + name);
    if (!WriteBitmap24(DrawFace(card, kLargeZoom), largePath)) return Fail(largePath);
  }
  return true;
}

bool WriteBuiltins(const QDir& folder) {
  for (const NamedPicture& picture : BuiltinPictures()) {
    const QString path = folder.filePath(picture.fileName);
    if (!WritePng(picture.image, path)) return Fail(path);
  }
  return true;
}

// Windows loads bitmaps from resources without any decoder of ours, so the built-in pictures go in
// as BMP; the window icon comes from the icon file instead.
bool WriteWindowsResources(const QDir& folder) {
  for (const NamedPicture& picture : BuiltinPictures()) {
    if (picture.fileName == "icon.png") continue;
    QString name = picture.fileName;
    name.replace(".png", ".bmp");
    const QString path = folder.filePath(name);
    if (!WriteBitmap24(picture.image, path)) return Fail(path);
  }
  // The sizes Explorer, the taskbar and the title bar ask for, at 100% to 200%.
  std::vector<QImage> icons;
  for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) icons.push_back(AppIcon(size));
  const QString path = folder.filePath("velora-vudove.ico");
  if (!WriteIco(icons, path)) return Fail(path);
  return true;
}

// The sizes desktops look for in the hicolor theme; larger screens scale the SVG.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr const char* kIconName = "velora-vudove";

bool WriteIconTheme(const QDir& folder) {
  for (int size : kIconSizes) {
    const QString apps = QString("hicolor/%1x%1/apps").arg(size);
    const QString path = folder.filePath(apps + "/" + kIconName + ".png");
    if (!folder.mkpath(apps) || !WritePng(AppIcon(size), path)) return Fail(path);
  }
  const QString path = folder.filePath(QString("hicolor/scalable/apps/") + kIconName + ".svg");
  if (!folder.mkpath("hicolor/scalable/apps") || !WriteAppIconSvg(path)) return Fail(path);
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: card_art cards|builtin|icons|windows <folder> | sheet|large-sheet <file.png>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) return Usage();
  const QString& mode = args[1];
  const QString& target = args[2];
  if (mode == "sheet" || mode == "large-sheet") {
    const QImage sheet = mode == "sheet" ? ContactSheet(1) : ContactSheet(kLargeZoom);
    return WritePng(sheet, target) ? 0 : (Fail(target), 1);
  }
  if (mode != "cards" && mode != "builtin" && mode != "icons" && mode != "windows") return Usage();
  QDir folder(target);
  if (!folder.mkpath(".")) return Fail(target), 1;
  if (mode == "icons") return WriteIconTheme(folder) ? 0 : 1;
  if (mode == "windows") return WriteWindowsResources(folder) ? 0 : 1;
  const bool ok = mode == "cards" ? WriteCards(folder) : WriteBuiltins(folder);
  return ok ? 0 : 1;
}
