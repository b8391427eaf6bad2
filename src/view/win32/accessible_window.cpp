/*
 * Answers Active Accessibility queries for a form that is drawn in one window, with no child
 * windows for its controls. Each control is a simple child element: ControlOf maps child id n to
 * control n-1, and CHILDID_SELF to the client area. Names, descriptions and roles come from the
 * form's HowHeard, and boxes and focus come from the view. The object counts its own references
 * and deletes itself when the count reaches zero. Setting names or values, selecting, navigating
 * and default actions are not carried out.
 */
#include "view/win32/accessible_window.h"

#include "view/win32/gdi_cache.h"

namespace view::win32 {
namespace {

constexpr int kClientArea = table::Control::kWindow;

BSTR Text(const std::string& utf8) {
  const std::wstring wide = Wide(utf8);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// Decoration, and any role without a case, is reported as a separator.
long RoleOf(table::Role role) {
  switch (role) {
    case table::Role::Window:
      return ROLE_SYSTEM_CLIENT;
    case table::Role::Button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case table::Role::Label:
      return ROLE_SYSTEM_STATICTEXT;
    case table::Role::Picture:
      return ROLE_SYSTEM_GRAPHIC;
    case table::Role::Text:
      return ROLE_SYSTEM_TEXT;
    case table::Role::Pane:
      return ROLE_SYSTEM_PANE;
    case table::Role::Decoration:
      break;
  }
  return ROLE_SYSTEM_SEPARATOR;
}

}  // namespace

AccessibleWindow::AccessibleWindow(HWND window, const table::frmReading& form, Window view)
    : window_(window), form_(&form), view_(std::move(view)) {}

HRESULT AccessibleWindow::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  // IUnknown and IDispatch are both answered with the IAccessible pointer, which derives from
  // both. Each successful query adds a reference that the caller must release.
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleWindow::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleWindow::Release() {
  const LONG left = InterlockedDecrement(&references_);
  // Once the count reaches zero this object is gone, and nothing may touch it after Release
  // returns.
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// No type information is offered, so callers must use the IAccessible methods directly.
HRESULT AccessibleWindow::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}
HRESULT AccessibleWindow::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleWindow::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleWindow::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

bool AccessibleWindow::ControlOf(const VARIANT& child, int* control) const {
  // A null form, or a child that is not a 4-byte integer, fails here. Once this returns true, the
  // methods below can reach the form without meeting a null pointer.
  if (form_ == nullptr || child.vt != VT_I4) return false;
  if (child.lVal == CHILDID_SELF) {
    *control = kClientArea;
    return true;
  }
  // Child ids run from 1 to the number of controls, and 0 is CHILDID_SELF, handled above. With
  // three controls, id 3 gives control 2 and id 4 is refused.
  if (child.lVal < 1 || child.lVal > form_->controls.size()) return false;
  *control = static_cast<int>(child.lVal) - 1;
  return true;
}

HRESULT AccessibleWindow::get_accParent(IDispatch** parent) {
  return AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                    reinterpret_cast<void**>(parent));
}

HRESULT AccessibleWindow::get_accChildCount(long* count) {
  *count = form_ == nullptr ? 0 : form_->controls.size();
  return S_OK;
}

HRESULT AccessibleWindow::get_accChild(VARIANT child, IDispatch** object) {
  *object = nullptr;
  int control;
  // S_FALSE with no object tells the caller the child is a simple element, which this parent
  // answers for.
  return ControlOf(child, &control) ? S_FALSE : E_INVALIDARG;  // simple elements, no objects of their own
}

HRESULT AccessibleWindow::get_accName(VARIANT child, BSTR* name) {
  int control;
  if (!ControlOf(child, &control)) return E_INVALIDARG;
  *name = Text(control == kClientArea ? form_->window.Caption : form_->HowHeard(control).name);
  return S_OK;
}

HRESULT AccessibleWindow::get_accValue(VARIANT child, BSTR* value) {
  int control;
  if (!ControlOf(child, &control)) return E_INVALIDARG;
  *value = nullptr;
  // Only text boxes have a value, which is their caption. Every other control, and the client
  // area, gives S_FALSE and no string.
  if (control == kClientArea) return S_FALSE;
  const table::ControlKind kind = form_->controls[control].kind;
  if (kind != table::ControlKind::TextBox && kind != table::ControlKind::MultiLineTextBox) return S_FALSE;
  *value = Text(form_->controls[control].Caption);
  return S_OK;
}

HRESULT AccessibleWindow::get_accDescription(VARIANT child, BSTR* description) {
  int control;
  if (!ControlOf(child, &control)) return E_INVALIDARG;
  *description = nullptr;
  if (control == kClientArea) return S_FALSE;
  *description = Text(form_->HowHeard(control).description);
  return S_OK;
}

HRESULT AccessibleWindow::get_accRole(VARIANT child, VARIANT* role) {
  int control;
  if (!ControlOf(child, &control)) return E_INVALIDARG;
  role->vt = VT_I4;
  role->lVal = control == kClientArea ? ROLE_SYSTEM_CLIENT : RoleOf(form_->HowHeard(control).role);
  return S_OK;
}

HRESULT AccessibleWindow::get_accState(VARIANT child, VARIANT* state) {
  int control;
  if (!ControlOf(child, &control)) return E_INVALIDARG;
  state->vt = VT_I4;
  state->lVal = 0;
  if (control == kClientArea) return S_OK;
  const table::Heard heard = form_->HowHeard(control);
  if (!heard.showing) state->lVal |= STATE_SYSTEM_INVISIBLE;
  if (heard.focusable) state->lVal |= STATE_SYSTEM_FOCUSABLE;
  // The focused state follows the view's focus control.
  if (view_.focus() == control) state->lVal |= STATE_SYSTEM_FOCUSED;
  const table::ControlKind kind = form_->controls[control].kind;
  if (kind == table::ControlKind::TextBox || kind == table::ControlKind::MultiLineTextBox) {
    // Text boxes are reported read-only, since put_accValue is not carried out.
    state->lVal |= STATE_SYSTEM_READONLY;
  }
  if (form_->controls[control].Down) state->lVal |= STATE_SYSTEM_PRESSED;
  return S_OK;
}

HRESULT AccessibleWindow::get_accHelp(VARIANT, BSTR* help) {
  *help = nullptr;
  return S_FALSE;
}
HRESULT AccessibleWindow::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  *file = nullptr;
  *topic = 0;
  return S_FALSE;
}
HRESULT AccessibleWindow::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
  *shortcut = nullptr;
  return S_FALSE;
}

HRESULT AccessibleWindow::get_accFocus(VARIANT* child) {
  const int focus = form_ == nullptr ? table::kNoControl : view_.focus();
  // With no focused control, or no window of the calling thread holding the keyboard focus, the
  // answer is an empty child and S_FALSE.
  if (focus == table::kNoControl || GetFocus() == nullptr) {
    child->vt = VT_EMPTY;
    return S_FALSE;
  }
  child->vt = VT_I4;
  child->lVal = ChildId(focus);
  return S_OK;
}

HRESULT AccessibleWindow::get_accSelection(VARIANT* children) {
  children->vt = VT_EMPTY;
  return S_FALSE;
}

HRESULT AccessibleWindow::get_accDefaultAction(VARIANT child, BSTR* action) {
  int control;
  if (!ControlOf(child, &control)) return E_INVALIDARG;
  *action = nullptr;
  if (control == kClientArea || form_->controls[control].kind != table::ControlKind::Button) return S_FALSE;
  *action = SysAllocString(L"Press");
  return S_OK;
}

HRESULT AccessibleWindow::accSelect(long, VARIANT) { return E_NOTIMPL; }

HRESULT AccessibleWindow::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  int control;
  if (!ControlOf(child, &control)) return E_INVALIDARG;
  RECT box;
  if (control == kClientArea) {
    GetClientRect(window_, &box);
  } else {
    box = view_.clientBox(control);
  }
  // The rectangle's two corners go from client to screen coordinates. A box (10,20)-(110,60) in a
  // client area whose origin sits at screen (300,200) gives left 310, top 220, width 100 and
  // height 40.
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&box), 2);
  *left = box.left;
  *top = box.top;
  *width = box.right - box.left;
  *height = box.bottom - box.top;
  return S_OK;
}

HRESULT AccessibleWindow::accNavigate(long, VARIANT, VARIANT* end) {
  end->vt = VT_EMPTY;
  return E_NOTIMPL;
}

HRESULT AccessibleWindow::accHitTest(long x, long y, VARIANT* child) {
  child->vt = VT_EMPTY;
  if (form_ == nullptr) return S_FALSE;
  POINT at{x, y};
  ScreenToClient(window_, &at);
  RECT client;
  GetClientRect(window_, &client);
  // A point outside the client area is no part of this object.
  if (!PtInRect(&client, at)) return S_FALSE;
  child->vt = VT_I4;
  child->lVal = CHILDID_SELF;
  // The topmost shown control whose box holds the point.
  const auto& stacking = form_->controls.Stacking();
  // The first control from the back of Stacking that is in sight and holds the point wins. When
  // none does, the client area itself, CHILDID_SELF, is the answer.
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
    const RECT box = view_.clientBox(*it);
    if (form_->InSight(*it) && PtInRect(&box, at)) {
      child->lVal = ChildId(*it);
      break;
    }
  }
  return S_OK;
}

HRESULT AccessibleWindow::accDoDefaultAction(VARIANT) { return E_NOTIMPL; }
HRESULT AccessibleWindow::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleWindow::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace view::win32
