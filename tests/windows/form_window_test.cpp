// The Win32 reading window against the form's records, under Wine: its size in both layouts, the
// native text box, and what the back buffer shows of the stacking and of hidden controls.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "table/device_geometry.h"
#include "view/win32/form_window.h"
#include "view/win32/win32_platform.h"

namespace {

using table::PointerEvent;

// The program as wWinMain wires it, with fakes for the machine and a virtual clock.
struct Program {
  testing_support::FakeDisplay display;
  testing_support::FakeShortcut shortcut;
  testing_support::FakePictures pictures;
  testing_support::SeededRandom random;
  testing_support::FakeSettings settings;
  testing_support::VirtualClock clock;
  std::unique_ptr<table::frmReading> form;
  std::unique_ptr<view::win32::FormWindow> window;

  // Pictures from fakes of their size alone, unless files and the program's folder are given.
  explicit Program(int ppi, platform::PictureFiles* files = nullptr, std::filesystem::path folder = "C:\\vv") {
    display.pixelsPerInch = ppi;
    display.applied = platform::AppliedDpi::Number(ppi);
    form = std::make_unique<table::frmReading>(table::FormServices{
        display, display, shortcut, files != nullptr ? *files : pictures, random, clock, settings, std::move(folder)});
    form->Load();
    window = std::make_unique<view::win32::FormWindow>(GetModuleHandleW(nullptr), *form);
    clock.SetTickHandler([this](table::TimerId id) { window->Tick(id); });
    window->Show(SW_SHOWNOACTIVATE);
    form->StartTitleIntro();
    window->Sync();
  }

  void WaitOutIntro() { clock.Advance(testing_support::kTitleIntroMs); }

  int Pixels(int twips) const { return table::DeviceGeometry{display.pixelsPerInch, 1.0}.ToView(twips); }

  // A click in the middle of a control, through the window's own mouse messages.
  void Click(int control) {
    const RECT box = window->ClientBox(control);
    const LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    SendMessageW(window->Handle(), WM_MOUSEMOVE, 0, at);
    SendMessageW(window->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(window->Handle(), WM_LBUTTONUP, 0, at);
  }

  // The colour the window paints at a point of its client area.
  COLORREF PixelAt(POINT at) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, at.x + 1, at.y + 1);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    window->PaintInto(dc, {0, 0, at.x + 1, at.y + 1});
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colour;
  }
};

POINT Middle(const RECT& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

std::string Utf8(const wchar_t* text, int length) {
  std::string out(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
  return out;
}

std::string Taken(BSTR text) {
  std::string out = text == nullptr ? std::string() : Utf8(text, static_cast<int>(SysStringLen(text)));
  SysFreeString(text);
  return out;
}

// A native text box's text, its CR LF line breaks as the record's LF.
std::string TextOf(HWND box) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
  std::erase(text, L'\r');
  return Utf8(text.data(), static_cast<int>(text.size()));
}

// Where a control lies in the client area, worked out from the records alone: its own place,
// offset by each container's.
RECT RecordBox(const table::frmReading& form, const table::DeviceGeometry& geometry, int control) {
  RECT box{0, 0, 0, 0};
  bool own = true;
  for (int c = control; c != table::Control::kWindow; c = form.controls[c].parent) {
    const table::PixelRect r = geometry.ControlRect(form.controls[c]);
    if (own) {
      box = {r.left, r.top, r.left + r.width, r.top + r.height};
      own = false;
    } else {
      OffsetRect(&box, r.left, r.top);
    }
  }
  return box;
}

VARIANT Child(int control) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = control + 1;
  return child;
}

// The window as a screen reader and the user see it, held against the form's records: every
// control's place, text, visibility, and which control lies on top at its middle.
void ExpectWindowMatchesRecords(Program& program, const std::string& when) {
  table::frmReading& form = *program.form;
  const HWND window = program.window->Handle();
  EXPECT_TRUE(form.TakeChanges().Empty()) << when << ": the window left changes unapplied";
  IAccessible* served = nullptr;
  ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&served)))
      << when;
  const table::DeviceGeometry geometry{program.display.pixelsPerInch, 1.0};
  long count = 0;
  served->get_accChildCount(&count);
  EXPECT_EQ(count, form.controls.size()) << when;
  const std::vector<int>& stacking = form.controls.Stacking();
  for (int c = 0; c < form.controls.size(); ++c) {
    const table::Control& record = form.controls[c];
    const table::Heard heard = form.HowHeard(c);
    const std::string what = when + ": " + record.name;
    const RECT expected = RecordBox(form, geometry, c);
    VARIANT child = Child(c);

    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    long left = 0, top = 0, width = 0, height = 0;
    served->accLocation(&left, &top, &width, &height, child);
    const RECT told{left - corner.x, top - corner.y, left - corner.x + width, top - corner.y + height};
    EXPECT_TRUE(EqualRect(&told, &expected))
        << what << " is told at " << told.left << "," << told.top << " " << width << "x" << height;

    BSTR name = nullptr;
    served->get_accName(child, &name);
    EXPECT_EQ(Taken(name), heard.name) << what;
    VARIANT state;
    VariantInit(&state);
    served->get_accState(child, &state);
    EXPECT_EQ((state.lVal & STATE_SYSTEM_INVISIBLE) == 0, heard.showing) << what;

    if (HWND box = program.window->TextBoxOf(c)) {
      EXPECT_EQ(IsWindowVisible(box) != FALSE, form.WidgetShown(c)) << what;
      EXPECT_EQ(TextOf(box), record.Caption) << what;
      RECT place;
      GetWindowRect(box, &place);
      MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
      EXPECT_TRUE(EqualRect(&place, &expected)) << what << ": the text box lies elsewhere";
    }

    // On top at its middle: the last in the stacking order, among those in sight, that covers it.
    if (!form.InSight(c)) continue;
    const POINT middle = Middle(expected);
    int topmost = c;
    for (int id : stacking) {
      const RECT box = RecordBox(form, geometry, id);
      if (form.InSight(id) && PtInRect(&box, middle)) topmost = id;
    }
    POINT onScreen = middle;
    ClientToScreen(window, &onScreen);
    VARIANT hit;
    VariantInit(&hit);
    served->accHitTest(onScreen.x, onScreen.y, &hit);
    EXPECT_EQ(hit.vt == VT_I4 ? hit.lVal - 1 : -2, topmost) << what << ": another control lies on top";
  }
  served->Release();
}

constexpr COLORREF kTable = RGB(128, 64, 0);

class BothLayouts : public testing::TestWithParam<int> {};

// The form's sizes are those of the whole window, frame included, collapsed and widened alike.
TEST_P(BothLayouts, WindowHasTheFormsWholeSize) {
  Program program(GetParam());
  program.WaitOutIntro();
  auto expectSize = [&program](const char* when) {
    RECT outer;
    GetWindowRect(program.window->Handle(), &outer);
    EXPECT_EQ(outer.right - outer.left, program.Pixels(program.form->window.Width)) << when;
    EXPECT_EQ(outer.bottom - outer.top, program.Pixels(program.form->window.Height)) << when;
  };
  expectSize("at start-up");
  program.Click(program.form->Command3);  // Help widens the window over the side panel
  EXPECT_EQ(program.form->window.Width, program.form->Constants().windowWidthExpanded);
  expectSize("with the help panel");
}

// The side panel's text is a native text box: it takes the record's place and text, and shows
// where the form says its widget shows.
TEST_P(BothLayouts, NativeTextBoxFollowsItsRecord) {
  Program program(GetParam());
  program.WaitOutIntro();
  const int text1 = program.form->Text1;
  HWND box = program.window->TextBoxOf(text1);
  ASSERT_NE(box, nullptr);
  auto expectInLine = [&](const char* when) {
    // Out of sight (the side panel beyond the collapsed window) it is hidden from screen readers too.
    EXPECT_EQ(IsWindowVisible(box) != FALSE, program.form->WidgetShown(text1)) << when;
    RECT place;
    GetWindowRect(box, &place);
    MapWindowPoints(nullptr, program.window->Handle(), reinterpret_cast<POINT*>(&place), 2);
    const RECT expected = program.window->ClientBox(text1);
    EXPECT_TRUE(EqualRect(&place, &expected)) << when << ": at " << place.left << "," << place.top << " "
                                              << place.right - place.left << "x" << place.bottom - place.top;
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    // Line breaks become CR LF; the words are the record's.
    std::string narrow;
    for (wchar_t c : text) {
      if (c != L'\r') narrow += static_cast<char>(c < 128 ? c : '?');
    }
    std::string record;
    for (unsigned char c : program.form->controls[text1].Caption) {
      if (c < 128) record += static_cast<char>(c);
      if (c >= 0xC0) record += '?';
    }
    EXPECT_EQ(narrow, record) << when;
  };
  program.Click(program.form->Command3);
  EXPECT_NE(program.form->controls[text1].Caption, "");
  expectInLine("with the help text");
  program.Click(program.form->Command7);
  expectInLine("after Exit Text");
}

// The intro canvas lies over the whole table until it slides away; controls that are hidden are
// not painted, and a back dropped on a position shows there, over the empty pile's place.
TEST_P(BothLayouts, PaintsTheRecordsInTheirStackingOrder) {
  Program program(GetParam());
  table::frmReading& form = *program.form;
  // The part of the row's last back that no other back covers: the boxes of the backs are wider
  // than their pictures in the Large layout, so just inside its picture's right edge.
  const RECT lastBack = program.window->ClientBox(form.imgBack[25]);
  const POINT back{lastBack.left + table::kBackPixelWidth - 3, (lastBack.top + lastBack.bottom) / 2};
  program.clock.Advance(200);
  EXPECT_EQ(program.PixelAt(back), kTable) << "the intro's canvas covers the backs";
  program.WaitOutIntro();
  EXPECT_NE(program.PixelAt(back), kTable) << "the table is uncovered";

  const int hiddenPile = form.imgPile[5];  // The Three-Card Spread has three positions
  ASSERT_FALSE(form.controls[hiddenPile].Visible);
  const RECT pileBox = program.window->ClientBox(form.imgPile[0]);
  EXPECT_EQ(program.PixelAt(Middle(pileBox)), kTable) << "an empty pile shows the table through it";

  // Dragged by hand onto position 1: the pile now shows the back, over every control beneath.
  const RECT backBox = program.window->ClientBox(form.imgBack[25]);
  const HWND window = program.window->Handle();
  const int dx = pileBox.left - backBox.left + 3, dy = pileBox.top - backBox.top + 3;
  const POINT grab{backBox.left + 5, backBox.top + 5};
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(grab.x, grab.y));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grab.x, grab.y));
  EXPECT_EQ(GetCapture(), window) << "the window holds the mouse while a back is carried";
  SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grab.x + dx / 2, grab.y + dy / 2));
  SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grab.x + dx, grab.y + dy));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(grab.x + dx, grab.y + dy));
  EXPECT_NE(GetCapture(), window);
  EXPECT_FALSE(form.controls[form.imgBack[25]].Visible);
  EXPECT_EQ(program.PixelAt(back), kTable) << "the dragged back left its row";
  EXPECT_NE(program.PixelAt(Middle(pileBox)), kTable) << "position 1 shows a face-down card";
}

// The window after each step of a reading: start-up, a back dropped on each position, the cards
// opened, the reader, and the help that follows it.
TEST_P(BothLayouts, WindowMatchesTheRecordsThroughAReading) {
  CoInitialize(nullptr);
  Program program(GetParam());
  table::frmReading& form = *program.form;
  const HWND window = program.window->Handle();
  // Carried by hand from the row onto a position, through the window's mouse messages.
  auto drop = [&](int back, int pile) {
    const RECT from = program.window->ClientBox(back), to = program.window->ClientBox(pile);
    const LPARAM grab = MAKELPARAM(from.left + 5, from.top + 5), put = MAKELPARAM(to.left + 8, to.top + 8);
    SendMessageW(window, WM_MOUSEMOVE, 0, grab);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, grab);
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, put);
    SendMessageW(window, WM_LBUTTONUP, 0, put);
  };
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const std::vector<Step> steps{
      {"start-up", [&] { program.WaitOutIntro(); }},
      {"a drop", [&] { drop(form.imgBack[25], form.imgPile[0]); }},
      {"Open",
       [&] {
         drop(form.imgBack[24], form.imgPile[1]);
         drop(form.imgBack[23], form.imgPile[2]);
         program.Click(form.Command1);
         program.clock.Advance(1000);
         EXPECT_TRUE(form.reveal.CardsOpened);
       }},
      {"Outcome", [&] { program.Click(form.Command4); }},
      {"Help",
       [&] {
         program.Click(form.Command7);
         program.Click(form.Command3);
         EXPECT_EQ(form.window.Width, form.Constants().windowWidthExpanded);
       }},
  };
  for (const Step& step : steps) {
    step.act();
    ExpectWindowMatchesRecords(program, step.name);
  }
  EXPECT_FALSE(form.controls[form.imgBack[23]].Visible) << "the third back was placed";
  CoUninitialize();
}

// Faces of 59 x 73 pixels, red on the left half and blue on the right, for every card; no large set.
struct TwoColourFaces : platform::PictureFiles {
  std::shared_ptr<const platform::DecodedPicture> Load(const std::filesystem::path& file) override {
    if (file.parent_path().filename() != "cards" || file.filename() == "Bck.bmp") return nullptr;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, 59, 73, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < 73; ++y) {
      for (int x = 0; x < 59; ++x) pixels[y * 59 + x] = x < 30 ? 0xC80000u : 0x0000C8u;  // 0x00RRGGBB
    }
    return std::make_shared<view::win32::DecodedBitmap>(bitmap);
  }
};

// A double click on an opened card shows it close up: the window matches the records, the face is
// enlarged four times and smoothly (red and blue meet through shades between them); Esc puts it
// away and the keys are back on the position.
TEST_P(BothLayouts, CloseUpByDoubleClickAndEsc) {
  CoInitialize(nullptr);
  TwoColourFaces faces;
  Program program(GetParam(), &faces);
  program.WaitOutIntro();
  table::frmReading& form = *program.form;
  view::win32::FormWindow& window = *program.window;
  const HWND handle = window.Handle();
  SetForegroundWindow(handle);
  SetActiveWindow(handle);
  form.OnKey(form.CurrentBack(), table::Key::Enter);
  form.OnKey(form.Command1, table::Key::Space);
  window.Sync();
  program.clock.Advance(1000);

  const POINT pile = Middle(window.ClientBox(form.imgPile[0]));
  const LPARAM at = MAKELPARAM(pile.x, pile.y);
  SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(handle, WM_LBUTTONUP, 0, at);
  SendMessageW(handle, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  SendMessageW(handle, WM_LBUTTONUP, 0, at);
  ASSERT_TRUE(form.CloseUpOpen());
  ExpectWindowMatchesRecords(program, "close-up");

  const RECT face = window.ClientBox(form.CloseUpFace);
  EXPECT_NEAR(face.right - face.left, 236, 1);
  EXPECT_NEAR(face.bottom - face.top, 292, 1);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP shot = CreateCompatibleBitmap(screen, face.right + 1, face.bottom + 1);
  HGDIOBJ previous = SelectObject(dc, shot);
  window.PaintInto(dc, {0, 0, face.right + 1, face.bottom + 1});
  const int middleY = (face.top + face.bottom) / 2, quarter = (face.right - face.left) / 4;
  EXPECT_EQ(GetPixel(dc, face.left + quarter, middleY), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(dc, face.right - quarter, middleY), RGB(0, 0, 200));
  std::vector<COLORREF> shades;
  for (int x = face.left; x < face.right; ++x) {
    const COLORREF c = GetPixel(dc, x, middleY);
    if (std::find(shades.begin(), shades.end(), c) == shades.end()) shades.push_back(c);
  }
  EXPECT_GE(shades.size(), 4u) << "enlarged smoothly";
  SelectObject(dc, previous);
  DeleteObject(shot);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);

  SendMessageW(handle, WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_FALSE(form.CloseUpOpen());
  EXPECT_EQ(form.Focus(), form.imgPile[0]);
  ExpectWindowMatchesRecords(program, "close-up put away");
  CoUninitialize();
}

// A whole reading by keyboard: the keys go to the control the form gives the focus, and the native
// text box hands Tab back to the form.
TEST(Keyboard, WholeReadingByKeyboard) {
  Program program(96);
  program.WaitOutIntro();
  table::frmReading& form = *program.form;
  const HWND window = program.window->Handle();
  SetForegroundWindow(window);
  SetActiveWindow(window);
  auto press = [&](WPARAM key) {
    const HWND target = GetFocus() != nullptr ? GetFocus() : window;
    SendMessageW(target, WM_KEYDOWN, key, 1);
    SendMessageW(target, WM_KEYUP, key, 1u << 31 | 1u << 30 | 1);
  };
  auto tabTo = [&](int control) {
    for (int n = 0; n < 40 && form.Focus() != control; ++n) press(VK_TAB);
    return form.Focus() == control;
  };
  EXPECT_EQ(form.Focus(), form.InitialFocus());
  ASSERT_TRUE(tabTo(form.imgBack[0]));
  for (int n = 0; n < 3; ++n) press(VK_RETURN);  // each places the back that has the focus
  ASSERT_TRUE(tabTo(form.Command1));
  press(VK_SPACE);  // Open
  program.clock.Advance(1000);
  EXPECT_TRUE(form.reveal.CardsOpened);
  ASSERT_TRUE(tabTo(form.Command4));
  press(VK_RETURN);  // Outcome
  EXPECT_EQ(form.Focus(), form.Command6);
  EXPECT_EQ(form.controls[form.Label5].Caption, "1");
  ASSERT_TRUE(tabTo(form.Text1));
  EXPECT_EQ(GetFocus(), program.window->TextBoxOf(form.Text1)) << "the native text box has the keys";
  press(VK_TAB);
  EXPECT_EQ(form.Focus(), form.Command7);
  EXPECT_EQ(GetFocus(), window);
  press(VK_SPACE);  // Exit Text
  EXPECT_EQ(form.window.Width, form.Constants().windowWidthCollapsed);
}

// The popup menu as it shows while it is up, read by a timer that the menu's own message loop runs;
// then the keys it is given, or, with none, it is dismissed.
struct MenuLine {
  std::string text;
  bool grayed = false, checked = false, separator = false;
  std::vector<MenuLine> submenu;
};

struct MenuSeen {
  std::vector<MenuLine> lines;
  POINT corner{-1, -1};
  std::vector<WPARAM> keys;
};
MenuSeen* menuSeen = nullptr;

std::vector<MenuLine> LinesOf(HMENU menu) {
  std::vector<MenuLine> lines;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    MenuLine line;
    wchar_t text[128] = {};
    const int length = GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
    line.text = Utf8(text, length);
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    line.grayed = (state & MF_GRAYED) != 0;
    line.checked = (state & MF_CHECKED) != 0;
    line.separator = (state & MF_SEPARATOR) != 0;
    if (HMENU submenu = GetSubMenu(menu, i)) line.submenu = LinesOf(submenu);
    lines.push_back(std::move(line));
  }
  return lines;
}

void CALLBACK ReadMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  HWND popup = FindWindowW(L"#32768", nullptr);
  if (popup == nullptr || menuSeen == nullptr) return;
  menuSeen->lines = LinesOf(reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0)));
  RECT box;
  GetWindowRect(popup, &box);
  menuSeen->corner = {box.left, box.top};
  if (menuSeen->keys.empty()) EndMenu();
  for (WPARAM key : menuSeen->keys) PostMessageW(popup, WM_KEYDOWN, key, 0);
}

// Sends what should open the menu, with the keys to give it once it is up.
MenuSeen WhileTheMenuIsUp(const std::function<void()>& open, std::vector<WPARAM> keys = {}) {
  MenuSeen seen;
  seen.keys = std::move(keys);
  menuSeen = &seen;
  SetTimer(nullptr, 0, 50, &ReadMenu);
  open();
  menuSeen = nullptr;
  return seen;
}

// A right click on an empty position pops up the form's menu at the pointer, its cards by suit; the
// keys walk it to "Place a card...", the major arcana and The Fool, which lands on the position.
TEST(ContextMenu, ARightClickPopsUpTheFormsMenuAndPlacesTheCardChosen) {
  Program program(96);
  program.WaitOutIntro();
  table::frmReading& form = *program.form;
  const HWND window = program.window->Handle();
  SetForegroundWindow(window);
  const POINT middle = Middle(program.window->ClientBox(form.imgPile[2]));
  const LPARAM at = MAKELPARAM(middle.x, middle.y);
  const MenuSeen seen = WhileTheMenuIsUp(
      [&] {
        SendMessageW(window, WM_MOUSEMOVE, 0, at);
        SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, at);
        SendMessageW(window, WM_RBUTTONUP, 0, at);
      },
      {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RETURN});

  POINT expected = middle;
  ClientToScreen(window, &expected);
  EXPECT_EQ(seen.corner.x, expected.x);
  EXPECT_EQ(seen.corner.y, expected.y);
  ASSERT_EQ(seen.lines.size(), 6u);
  // Windows counts a separator as greyed out; the journal is, with nothing set up to open it.
  const struct {
    const char* text;
    bool grayed, separator;
  } lines[] = {{"Close-up", true, false}, {"Place a card...", false, false},
               {"", true, true},          {"Reversed cards", false, false},
               {"", true, true},          {"Journal...", true, false}};
  for (size_t i = 0; i < seen.lines.size(); ++i) {
    EXPECT_EQ(seen.lines[i].text, lines[i].text) << i;
    EXPECT_EQ(seen.lines[i].separator, lines[i].separator) << i;
    EXPECT_EQ(seen.lines[i].grayed, lines[i].grayed) << i;
  }
  const std::vector<MenuLine>& suits = seen.lines[1].submenu;
  ASSERT_EQ(suits.size(), 5u);
  EXPECT_EQ(suits[0].text, "Major Arcana");
  ASSERT_EQ(suits[0].submenu.size(), 22u);
  EXPECT_EQ(suits[0].submenu[0].text, "THE FOOL");
  EXPECT_EQ(suits[4].text, "Wands");
  EXPECT_EQ(suits[4].submenu.back().text, "KING OF WANDS");

  ASSERT_GE(form.PlacedSlot[2], 0) << "the card chosen was not placed";
  EXPECT_EQ(form.Cards[form.PlacedSlot[2]].DeckCard, 14);
  EXPECT_FALSE(form.controls[form.imgBack[form.PlacedSlot[2]]].Visible);
  EXPECT_TRUE(form.TakeChanges().Empty()) << "the window left changes unapplied";
}

// The menu key and Shift+F10 open it over the focused control; "Reversed cards" chosen by the keys
// is checked the next time.
TEST(ContextMenu, TheMenuKeysOpenItOverTheFocusedControl) {
  Program program(96);
  program.WaitOutIntro();
  table::frmReading& form = *program.form;
  const HWND window = program.window->Handle();
  SetForegroundWindow(window);
  SetActiveWindow(window);
  form.OnFocus(form.imgPile[0]);
  program.window->Sync();
  const MenuSeen byMenuKey =
      WhileTheMenuIsUp([&] { SendMessageW(window, WM_KEYDOWN, VK_APPS, 1); }, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
  POINT expected = Middle(program.window->ClientBox(form.imgPile[0]));
  ClientToScreen(window, &expected);
  EXPECT_EQ(byMenuKey.corner.x, expected.x);
  EXPECT_EQ(byMenuKey.corner.y, expected.y);
  ASSERT_EQ(byMenuKey.lines.size(), 6u);
  EXPECT_FALSE(byMenuKey.lines[1].grayed) << "position 1 is empty";
  EXPECT_TRUE(form.ReversedCards());

  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] |= 0x80;
  SetKeyboardState(keys);
  const MenuSeen byShiftF10 = WhileTheMenuIsUp([&] { SendMessageW(window, WM_SYSKEYDOWN, VK_F10, 1); });
  keys[VK_SHIFT] &= 0x7F;
  SetKeyboardState(keys);
  ASSERT_EQ(byShiftF10.lines.size(), 6u);
  EXPECT_TRUE(byShiftF10.lines[3].checked);
  EXPECT_EQ(form.PlacedSlot[0], -1);
}

// A face written as a 24-bit bitmap file, each pixel a colour of its own.
COLORREF FacePixel(int x, int y) { return RGB(x * 4, y * 3, 128); }
void WriteFace(const std::filesystem::path& file, int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> bytes(54 + static_cast<size_t>(row * height), 0);
  auto put = [&bytes](size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<std::uint32_t>(bytes.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);  // rows from the bottom up
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF colour = FacePixel(x, y);
      const size_t at = 54 + static_cast<size_t>((height - 1 - y) * row + x * 3);
      bytes[at] = GetBValue(colour);
      bytes[at + 1] = GetGValue(colour);
      bytes[at + 2] = GetRValue(colour);
    }
  }
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A reversed card's face is painted turned half round, pixel for pixel; an upright one as it is.
TEST_P(BothLayouts, AReversedCardsFaceIsPaintedTurnedHalfRound) {
  constexpr int kWidth = 59, kHeight = 73;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vv-reversed-faces";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "cards");
  view::win32::BitmapFiles files;
  Program program(GetParam(), &files, folder);
  table::frmReading& form = *program.form;
  for (const auto& card : form.Cards) WriteFace(folder / "cards" / (card.ImageStem + ".bmp"), kWidth, kHeight);
  program.WaitOutIntro();
  form.SetReversedCards(true);
  // New readings until the first back lies reversed and the second upright: one in four.
  for (int tries = 0; !form.orientation.Reversed[0] || form.orientation.Reversed[1]; ++tries) {
    ASSERT_LT(tries, 200);
    program.Click(form.Label2[0]);
  }
  form.OnKey(form.imgBack[0], table::Key::Enter);
  form.OnKey(form.imgBack[1], table::Key::Enter);
  program.Click(form.Command1);
  program.clock.Advance(1000);
  ASSERT_TRUE(form.IsReversed(1));
  ASSERT_FALSE(form.IsReversed(2));

  // The client area painted once, read pixel by pixel.
  RECT client;
  GetClientRect(program.window->Handle(), &client);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  program.window->PaintInto(dc, client);
  const struct {
    int pile;
    bool turned;
  } piles[] = {{0, true}, {1, false}};
  for (const auto& pile : piles) {
    const RECT box = program.window->ClientBox(form.imgPile[pile.pile]);
    // The card's name lies over the lower edge of its face.
    const int rows = program.window->ClientBox(form.Label1[pile.pile]).top - box.top;
    int wrong = 0;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const COLORREF expected = pile.turned ? FacePixel(kWidth - 1 - x, kHeight - 1 - y) : FacePixel(x, y);
        wrong += GetPixel(dc, box.left + x, box.top + y) != expected;
      }
    }
    EXPECT_EQ(wrong, 0) << (pile.turned ? "the reversed card" : "the upright card");
  }
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Dpi, BothLayouts, testing::Values(96, 120), [](const testing::TestParamInfo<int>& info) {
  return info.param == 96 ? std::string("Standard") : std::string("Large");
});

}  // namespace
