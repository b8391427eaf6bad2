/*
 * Implements RegistryApi over an in-memory tree of keys holding typed values and subkeys, with
 * names compared without regard to ASCII case. Opened keys live in a handle table recording each
 * key node and the access it was opened with. Resolve turns a handle or a predefined root into a
 * node and checks rights, and every API call starts there. HKEY_CLASSES_ROOT has no tree of its
 * own: it resolves to HKEY_LOCAL_MACHINE\SOFTWARE\Classes, which the constructor creates. The tree
 * can be loaded from REGEDIT4 text, which is parsed completely into a list of changes before any
 * is applied, and saved back in that format.
 */
#include "platform/registry/registry_hive.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace registry {

// Nodes are shared, so an open handle keeps its key alive after removal. deleted is then set, and
// Resolve refuses the handle with kKeyDeleted.
struct RegistryHive::Key {
  struct Value {
    std::string name;
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
  };
  std::string name;
  std::vector<std::shared_ptr<Key>> subkeys;
  std::vector<Value> values;
  bool deleted = false;
};

namespace {

using Key = RegistryHive::Key;

// Only A-Z are folded, and all other bytes must match exactly. "Software" matches "SOFTWARE", and
// names of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::shared_ptr<Key> FindSubkey(const Key& key, std::string_view name) {
  for (const auto& sub : key.subkeys) {
    if (SameName(sub->name, name)) return sub;
  }
  return nullptr;
}

Key::Value* FindValue(Key& key, std::string_view name) {
  for (auto& value : key.values) {
    if (SameName(value.name, name)) return &value;
  }
  return nullptr;
}

// A subkey with an existing name is returned with its stored spelling kept. Creating "software"
// under a key holding "SOFTWARE" finds the latter rather than adding a second key.
std::shared_ptr<Key> FindOrCreate(Key& key, std::string_view name) {
  if (auto sub = FindSubkey(key, name)) return sub;
  auto sub = std::make_shared<Key>();
  sub->name = std::string(name);
  key.subkeys.push_back(sub);
  return sub;
}

// The whole subtree is flagged, so handles open on any key beneath a removed one also fail with
// kKeyDeleted.
void MarkDeleted(Key& key) {
  key.deleted = true;
  for (const auto& sub : key.subkeys) MarkDeleted(*sub);
}

// Splits a key path at its backslashes. Repeated and trailing backslashes are passed over,
// as the registry does; a leading one makes the path invalid.
long SplitPath(const char* path, std::vector<std::string>* parts) {
  parts->clear();
  if (path == nullptr) return kSuccess;
  std::string_view rest(path);
  if (!rest.empty() && rest.front() == '\\') return kBadPathname;
  while (!rest.empty()) {
    const auto cut = rest.find('\\');
    const auto part = rest.substr(0, cut);
    if (!part.empty()) {
      if (part.size() > RegistryHive::kMaxKeyNameLength) return kInvalidParameter;
      parts->emplace_back(part);
    }
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return kSuccess;
}

// These are the roots that own trees, in the order SaveRegText writes them. HKEY_CLASSES_ROOT is
// left out because its keys live under HKEY_LOCAL_MACHINE.
constexpr std::int32_t kRootOrder[] = {kHKeyLocalMachine, kHKeyCurrentUser, kHKeyUsers, kHKeyCurrentConfig};

std::string_view RootName(std::int32_t root) {
  switch (root) {
    case kHKeyClassesRoot:
      return "HKEY_CLASSES_ROOT";
    case kHKeyCurrentUser:
      return "HKEY_CURRENT_USER";
    case kHKeyLocalMachine:
      return "HKEY_LOCAL_MACHINE";
    case kHKeyUsers:
      return "HKEY_USERS";
    case kHKeyCurrentConfig:
      return "HKEY_CURRENT_CONFIG";
    default:
      return {};
  }
}

// The match ignores case, so a file may write [hkey_current_user].
std::optional<std::int32_t> RootFromName(std::string_view name) {
  for (std::int32_t root : {kHKeyClassesRoot, kHKeyCurrentUser, kHKeyLocalMachine, kHKeyUsers, kHKeyCurrentConfig}) {
    if (SameName(RootName(root), name)) return root;
  }
  return std::nullopt;
}

}  // namespace

HiveFormatError::HiveFormatError(std::size_t line, const std::string& message)
    : std::runtime_error(line == 0 ? message : "line " + std::to_string(line) + ": " + message), line_(line) {}

RegistryHive::RegistryHive() {
  for (std::int32_t root : kRootOrder) roots_.emplace_back(root, std::make_shared<Key>());
  // SOFTWARE\Classes must exist from the start, because RootNode finds HKEY_CLASSES_ROOT through
  // it. Without it, that root would resolve as an invalid handle.
  auto software = FindOrCreate(*RootNode(kHKeyLocalMachine), "SOFTWARE");
  FindOrCreate(*software, "Classes");
}

RegistryHive::~RegistryHive() = default;

std::shared_ptr<Key> RegistryHive::RootNode(std::int32_t root) const {
  if (root == kHKeyClassesRoot) {
    auto software = FindSubkey(*RootNode(kHKeyLocalMachine), "SOFTWARE");
    return software ? FindSubkey(*software, "Classes") : nullptr;
  }
  for (const auto& [id, node] : roots_) {
    if (id == root) return node;
  }
  return nullptr;
}

long RegistryHive::Resolve(HKey key, std::uint32_t access, std::shared_ptr<Key>* out) const {
  // A predefined root is recognised by its value alone: bit 31 of the low 32 bits is set, and the
  // whole handle equals those bits sign-extended, as RootKey builds them. Roots skip the access
  // check, while opened handles must name a live key.
  const auto low = static_cast<std::uint32_t>(key);
  if (key == RootKey(static_cast<std::int32_t>(low)) && (low & 0x80000000u) != 0) {
    *out = RootNode(static_cast<std::int32_t>(low));
    return *out ? kSuccess : kInvalidHandle;
  }
  const auto it = handles_.find(key);
  if (it == handles_.end()) return kInvalidHandle;
  if (it->second.key->deleted) return kKeyDeleted;
  // A handle must hold every bit asked for. One opened with kKeyQueryValue that is asked for
  // kKeySetValue gives kAccessDenied, while access 0 always passes.
  if ((it->second.access & access) != access) return kAccessDenied;
  *out = it->second.key;
  return kSuccess;
}

// Each call takes the counter and moves it on by 4, so the next open gets a different value.
HKey RegistryHive::NewHandle(std::shared_ptr<Key> key, std::uint32_t access) {
  const HKey handle = nextHandle_;
  nextHandle_ += 4;
  handles_[handle] = Handle{std::move(key), access};
  return handle;
}

long RegistryHive::OpenKeyEx(HKey key, const char* subKey, std::uint32_t, std::uint32_t access, HKey* result) {
  if (result == nullptr) return kInvalidParameter;
  *result = 0;
  std::shared_ptr<Key> node;
  // The parent is resolved with access 0, so it only has to be valid and not deleted. The access
  // asked for is recorded on the new handle, not checked here.
  if (long rc = Resolve(key, 0, &node); rc != kSuccess) return rc;
  std::vector<std::string> parts;
  if (long rc = SplitPath(subKey, &parts); rc != kSuccess) return rc;
  for (const auto& part : parts) {
    node = FindSubkey(*node, part);
    if (!node) return kFileNotFound;
  }
  *result = NewHandle(std::move(node), access);
  return kSuccess;
}

long RegistryHive::CreateKeyEx(HKey key, const char* subKey, std::uint32_t, const char*, std::uint32_t,
                               std::uint32_t access, const void*, HKey* result, std::uint32_t* disposition) {
  if (result == nullptr) return kInvalidParameter;
  *result = 0;
  std::shared_ptr<Key> node;
  std::vector<std::string> parts;
  if (long rc = SplitPath(subKey, &parts); rc != kSuccess) return rc;
  bool exists = true;
  {
    // A probe walk finds whether the whole path already exists before anything is made. Only a key
    // that must be created needs kKeyCreateSubKey on the parent, so an existing key opens through
    // a handle without that right.
    std::shared_ptr<Key> probe;
    if (long rc = Resolve(key, 0, &probe); rc != kSuccess) return rc;
    for (const auto& part : parts) {
      probe = FindSubkey(*probe, part);
      if (!probe) {
        exists = false;
        break;
      }
    }
  }
  if (long rc = Resolve(key, exists ? 0 : kKeyCreateSubKey, &node); rc != kSuccess) return rc;
  // The depth limit counts only the parts of subKey, not the depth of the key they start from.
  if (parts.size() > kMaxKeyDepth) return kInvalidParameter;
  for (const auto& part : parts) node = FindOrCreate(*node, part);
  // The disposition is 2 when the key already existed and 1 when this call made it.
  if (disposition != nullptr) *disposition = exists ? 2u : 1u;
  *result = NewHandle(std::move(node), access);
  return kSuccess;
}

long RegistryHive::QueryValueEx(HKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                                std::uint32_t* size) {
  std::shared_ptr<Key> node;
  if (long rc = Resolve(key, kKeyQueryValue, &node); rc != kSuccess) return rc;
  // With data null, only the type and size are reported. With too small a buffer, *size becomes
  // the size needed and kMoreData is returned without copying: 6 bytes asked with *size 4 give 234
  // and *size 6.
  if (data != nullptr && size == nullptr) return kInvalidParameter;
  const auto* value = FindValue(*node, valueName ? valueName : "");
  if (value == nullptr) return kFileNotFound;
  if (type != nullptr) *type = value->type;
  if (size == nullptr) return kSuccess;
  const auto needed = static_cast<std::uint32_t>(value->data.size());
  if (data == nullptr) {
    *size = needed;
    return kSuccess;
  }
  if (*size < needed) {
    *size = needed;
    return kMoreData;
  }
  std::copy(value->data.begin(), value->data.end(), data);
  *size = needed;
  return kSuccess;
}

long RegistryHive::SetValueEx(HKey key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                              std::uint32_t size) {
  std::shared_ptr<Key> node;
  if (long rc = Resolve(key, kKeySetValue, &node); rc != kSuccess) return rc;
  // A null buffer is allowed only with size 0, which stores an empty value. An existing name keeps
  // its spelling and has its type and data replaced, while a new name is appended.
  if (data == nullptr && size != 0) return kInvalidParameter;
  const std::string name = valueName ? valueName : "";
  if (name.size() > kMaxValueNameLength) return kInvalidParameter;
  std::vector<std::uint8_t> bytes(data, data + size);
  if (auto* value = FindValue(*node, name)) {
    value->type = type;
    value->data = std::move(bytes);
  } else {
    node->values.push_back({name, type, std::move(bytes)});
  }
  return kSuccess;
}

long RegistryHive::DeleteKey(HKey key, const char* subKey) {
  std::shared_ptr<Key> parent;
  if (long rc = Resolve(key, 0, &parent); rc != kSuccess) return rc;
  std::vector<std::string> parts;
  if (long rc = SplitPath(subKey, &parts); rc != kSuccess) return rc;
  // Only the last part is removed, after walking the earlier parts from the given key. A key that
  // still has subkeys gives kAccessDenied, so trees must be removed leaf first.
  if (parts.empty()) return kAccessDenied;  // a key cannot delete itself through its own name
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    parent = FindSubkey(*parent, parts[i]);
    if (!parent) return kFileNotFound;
  }
  auto& subs = parent->subkeys;
  const auto it =
      std::find_if(subs.begin(), subs.end(), [&](const auto& sub) { return SameName(sub->name, parts.back()); });
  if (it == subs.end()) return kFileNotFound;
  if (!(*it)->subkeys.empty()) return kAccessDenied;
  (*it)->deleted = true;
  subs.erase(it);
  return kSuccess;
}

long RegistryHive::DeleteValue(HKey key, const char* valueName) {
  std::shared_ptr<Key> node;
  if (long rc = Resolve(key, kKeySetValue, &node); rc != kSuccess) return rc;
  const std::string_view name = valueName ? valueName : "";
  auto& values = node->values;
  const auto it =
      std::find_if(values.begin(), values.end(), [&](const auto& value) { return SameName(value.name, name); });
  if (it == values.end()) return kFileNotFound;
  values.erase(it);
  return kSuccess;
}

long RegistryHive::EnumKey(HKey key, std::uint32_t index, char* name, std::uint32_t size) {
  std::shared_ptr<Key> node;
  if (long rc = Resolve(key, kKeyEnumerateSubKeys, &node); rc != kSuccess) return rc;
  // The end is reported before the buffer is checked, and it ends a caller's index loop. A name
  // needs its length plus the NUL, so a 255-character name needs size 256.
  if (index >= node->subkeys.size()) return kNoMoreItems;
  if (name == nullptr) return kInvalidParameter;
  const auto& text = node->subkeys[index]->name;
  if (text.size() + 1 > size) return kMoreData;
  std::memcpy(name, text.c_str(), text.size() + 1);
  return kSuccess;
}

long RegistryHive::QueryInfoKey(HKey key, KeyInfo* info) {
  std::shared_ptr<Key> node;
  if (long rc = Resolve(key, kKeyQueryValue, &node); rc != kSuccess) return rc;
  if (info == nullptr) return kInvalidParameter;
  *info = KeyInfo{};
  info->subKeyCount = static_cast<std::uint32_t>(node->subkeys.size());
  for (const auto& sub : node->subkeys) {
    info->maxSubKeyLength = std::max(info->maxSubKeyLength, static_cast<std::uint32_t>(sub->name.size()));
  }
  info->valueCount = static_cast<std::uint32_t>(node->values.size());
  for (const auto& value : node->values) {
    info->maxValueNameLength = std::max(info->maxValueNameLength, static_cast<std::uint32_t>(value.name.size()));
    info->maxValueDataLength = std::max(info->maxValueDataLength, static_cast<std::uint32_t>(value.data.size()));
  }
  return kSuccess;
}

long RegistryHive::EnumValue(HKey key, std::uint32_t index, char* name, std::uint32_t* size) {
  std::shared_ptr<Key> node;
  if (long rc = Resolve(key, kKeyQueryValue, &node); rc != kSuccess) return rc;
  if (index >= node->values.size()) return kNoMoreItems;
  if (name == nullptr || size == nullptr) return kInvalidParameter;
  const auto& text = node->values[index].name;
  // On kMoreData, *size is left as it came in and the caller chooses how far to grow. On success
  // it becomes the length without the NUL, for example 5 for "Color" in a buffer of 6 or more.
  if (text.size() + 1 > *size) return kMoreData;
  std::memcpy(name, text.c_str(), text.size() + 1);
  *size = static_cast<std::uint32_t>(text.size());
  return kSuccess;
}

long RegistryHive::CloseKey(HKey key) {
  std::shared_ptr<Key> root;
  // Closing a predefined root succeeds without touching the table, since roots are never entered
  // in it. Any other handle is removed, and a second close gives kInvalidHandle.
  const auto low = static_cast<std::uint32_t>(key);
  if ((low & 0x80000000u) != 0 && key == RootKey(static_cast<std::int32_t>(low)) &&
      Resolve(key, 0, &root) == kSuccess) {
    return kSuccess;
  }
  return handles_.erase(key) == 1 ? kSuccess : kInvalidHandle;
}

// The text is walked from one % to the next. "%HOME%/x" with HOME set to /h gives "/h/x" and
// returns 5, its length plus the NUL. A lone % is copied along with the rest, and "%%" has an
// empty name that is never looked up, so it stays as written.
std::uint32_t RegistryHive::ExpandEnvironment(const char* source, char* destination, std::uint32_t size) {
  if (source == nullptr) return 0;
  std::string out;
  std::string_view rest(source);
  while (!rest.empty()) {
    const auto open = rest.find('%');
    if (open == std::string_view::npos) {
      out += rest;
      break;
    }
    out += rest.substr(0, open);
    rest.remove_prefix(open);
    const auto close = rest.find('%', 1);
    if (close == std::string_view::npos) {
      out += rest;
      break;
    }
    const std::string name(rest.substr(1, close - 1));
    const char* found = name.empty() ? nullptr : std::getenv(name.c_str());
    if (found != nullptr) {
      out += found;
      rest.remove_prefix(close + 1);
    } else {
      // Unknown: the reference stays as written, both signs included, as Windows leaves it.
      out += rest.substr(0, close + 1);
      rest.remove_prefix(close + 1);
    }
  }
  const auto needed = static_cast<std::uint32_t>(out.size() + 1);
  // The result is copied only when it fits with its NUL; otherwise the returned size tells the
  // caller how much room to give.
  if (destination != nullptr && size >= needed) std::memcpy(destination, out.c_str(), needed);
  return needed;
}

// ---- REGEDIT4 text -------------------------------------------------------------------------

namespace {

// One step read from REGEDIT4 text: a key to create or delete, or a value to set or delete under
// the latest key line. HKEY_CLASSES_ROOT arrives here already rewritten as HKEY_LOCAL_MACHINE,
// with SOFTWARE and Classes at the head of path.
struct Change {
  enum Kind { kCreateKey, kDeleteKey, kSetValue, kDeleteValue } kind = kCreateKey;
  std::int32_t root = 0;
  std::vector<std::string> path;
  std::string valueName;
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
};

class RegTextReader {
 public:
  explicit RegTextReader(std::string_view text) : text_(text) {}

  // Size and NUL bytes are checked first, then the text is read line by line. Blank lines and ;
  // comments are skipped, and the first remaining line must be REGEDIT4. Each later line is either
  // a bracketed key line or a value line starting with " or @. Value lines take their root and
  // path from the latest key line and are refused after a [-...] line.
  std::vector<Change> Read() {
    if (text_.size() > RegistryHive::kMaxTextBytes) {
      throw HiveFormatError(0, "the file is larger than " + std::to_string(RegistryHive::kMaxTextBytes) + " bytes");
    }
    if (text_.find('\0') != std::string_view::npos) {
      throw HiveFormatError(0, "the file holds NUL bytes: it is not REGEDIT4 text");
    }
    bool header = false;
    bool inDeletedKey = false;
    std::optional<Change> section;
    std::vector<Change> changes;
    std::string_view line;
    while (NextLine(&line)) {
      const auto body = Trim(line);
      if (body.empty() || body.front() == ';') continue;
      if (!header) {
        if (body != "REGEDIT4") Fail("the file does not begin with REGEDIT4");
        header = true;
        continue;
      }
      if (body.front() == '[') {
        if (body.back() != ']') Fail("a key line must end with ']'");
        auto name = body.substr(1, body.size() - 2);
        Change change;
        change.kind = Change::kCreateKey;
        if (!name.empty() && name.front() == '-') {
          change.kind = Change::kDeleteKey;
          name.remove_prefix(1);
        }
        ParseKeyPath(name, &change);
        if (change.kind == Change::kDeleteKey && change.path.empty()) {
          Fail("a predefined root cannot be deleted");
        }
        inDeletedKey = change.kind == Change::kDeleteKey;
        section = change;
        changes.push_back(std::move(change));
        continue;
      }
      if (body.front() == '"' || body.front() == '@') {
        if (!section || inDeletedKey) Fail("a value line must follow a key line");
        Change change;
        change.root = section->root;
        change.path = section->path;
        ParseValueLine(body, &change);
        changes.push_back(std::move(change));
        continue;
      }
      Fail("unexpected text: a line must be a key, a value or a comment");
    }
    if (!header) throw HiveFormatError(0, "the file is empty: REGEDIT4 expected");
    return changes;
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const { throw HiveFormatError(lineNumber_, message); }

  // Lines may end in \n or \r\n. The counter moves with every line handed out, continuation lines
  // of hex data included, so a later Fail names the line just read.
  bool NextLine(std::string_view* line) {
    if (pos_ >= text_.size()) return false;
    auto end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    *line = text_.substr(pos_, end - pos_);
    if (!line->empty() && line->back() == '\r') line->remove_suffix(1);
    pos_ = end + 1;
    ++lineNumber_;
    return true;
  }

  static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
      s.remove_suffix(1);
    }
    return s;
  }

  static bool HasControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  }

  // The first part names the root, so [HKEY_CLASSES_ROOT\x] gives HKEY_LOCAL_MACHINE with the path
  // SOFTWARE, Classes, x. Each later part must be non-empty, at most kMaxKeyNameLength long and
  // free of control characters. The path may hold at most kMaxKeyDepth parts, counting the two
  // added ones.
  void ParseKeyPath(std::string_view name, Change* change) const {
    const auto cut = name.find('\\');
    const auto rootName = name.substr(0, cut);
    const auto root = RootFromName(rootName);
    if (!root) Fail("unknown root key '" + std::string(rootName) + "'");
    change->root = *root;
    change->path.clear();
    if (*root == kHKeyClassesRoot) {
      change->root = kHKeyLocalMachine;
      change->path = {"SOFTWARE", "Classes"};
    }
    if (cut == std::string_view::npos) return;
    auto rest = name.substr(cut + 1);
    while (true) {
      const auto next = rest.find('\\');
      const auto part = rest.substr(0, next);
      if (part.empty()) Fail("empty key name in the path");
      if (part.size() > RegistryHive::kMaxKeyNameLength) Fail("key name longer than 255 characters");
      if (HasControl(part)) Fail("control character in a key name");
      change->path.emplace_back(part);
      if (change->path.size() > RegistryHive::kMaxKeyDepth) Fail("key path nested too deeply");
      if (next == std::string_view::npos) break;
      rest.remove_prefix(next + 1);
    }
  }

  // Reads a quoted text whose only escapes are \\ and \"; leaves s after the closing quote.
  std::string ParseQuoted(std::string_view* s, std::size_t limit, const char* what) const {
    std::string out;
    std::size_t i = 1;  // past the opening quote
    while (true) {
      if (i >= s->size()) Fail(std::string("unterminated ") + what);
      const char c = (*s)[i];
      if (c == '"') break;
      if (c == '\\') {
        if (i + 1 >= s->size()) Fail(std::string("unterminated ") + what);
        const char next = (*s)[i + 1];
        if (next != '\\' && next != '"') Fail(std::string("unknown escape in ") + what);
        out += next;
        i += 2;
      } else {
        out += c;
        ++i;
      }
      if (out.size() > limit) Fail(std::string(what) + " too long");
    }
    s->remove_prefix(i + 1);
    return out;
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // @ names the default value, which is stored with an empty name. After = comes one of: - to
  // delete, quoted text stored as REG_SZ with a NUL appended, dword: with 1 to 8 hex digits, or
  // hex with an optional (type).
  void ParseValueLine(std::string_view body, Change* change) {
    if (body.front() == '@') {
      body.remove_prefix(1);
    } else {
      change->valueName = ParseQuoted(&body, RegistryHive::kMaxValueNameLength, "value name");
      // A name that could not be written back as a line of its own is refused on the way in.
      if (change->valueName.find_first_of(std::string_view("\r\0", 2)) != std::string::npos) {
        Fail("carriage return or NUL in a value name");
      }
    }
    body = Trim(body);
    if (body.empty() || body.front() != '=') Fail("'=' expected after the value name");
    body = Trim(body.substr(1));
    if (body == "-") {
      change->kind = Change::kDeleteValue;
      return;
    }
    change->kind = Change::kSetValue;
    if (!body.empty() && body.front() == '"') {
      const auto text = ParseQuoted(&body, RegistryHive::kMaxValueBytes - 1, "text value");
      if (!Trim(body).empty()) Fail("text after the closing quote");
      change->type = kRegSz;
      change->data.assign(text.begin(), text.end());
      change->data.push_back(0);
      return;
    }
    // dword:1f gives 31, stored as 1F 00 00 00, the same little-endian layout the class writes.
    if (body.substr(0, 6) == "dword:") {
      const auto digits = body.substr(6);
      if (digits.empty() || digits.size() > 8) Fail("dword needs 1 to 8 hex digits");
      std::uint32_t number = 0;
      for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) Fail("bad hex digit in a dword");
        number = number * 16 + static_cast<std::uint32_t>(d);
      }
      change->type = kRegDword;
      for (int i = 0; i < 4; ++i) change->data.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
      return;
    }
    if (body.substr(0, 3) != "hex") Fail("unknown value data: text, dword: or hex expected");
    body.remove_prefix(3);
    change->type = kRegBinary;
    if (!body.empty() && body.front() == '(') {
      const auto close = body.find(')');
      // The type takes 1 to 8 hex digits between the parentheses, so hex(7): gives type 7. Both
      // hex() and more than 8 digits are refused.
      if (close == std::string_view::npos || close == 1 || close > 9) Fail("bad hex(type)");
      std::uint32_t type = 0;
      for (char c : body.substr(1, close - 1)) {
        const int d = HexDigit(c);
        if (d < 0) Fail("bad hex digit in hex(type)");
        type = type * 16 + static_cast<std::uint32_t>(d);
      }
      change->type = type;
      body.remove_prefix(close + 1);
    }
    if (body.empty() || body.front() != ':') Fail("':' expected after hex");
    body.remove_prefix(1);
    ParseHexBytes(body, &change->data);
  }

  // Comma-separated bytes; a line ending in a backslash continues on the next one.
  void ParseHexBytes(std::string_view rest, std::vector<std::uint8_t>* out) {
    bool expectByte = true;
    while (true) {
      rest = Trim(rest);
      bool continues = false;
      if (!rest.empty() && rest.back() == '\\') {
        continues = true;
        rest.remove_suffix(1);
      }
      std::size_t i = 0;
      while (i < rest.size()) {
        const char c = rest[i];
        if (c == ' ' || c == '\t') {
          ++i;
        } else if (c == ',') {
          if (expectByte) Fail("empty byte in hex data");
          expectByte = true;
          ++i;
        } else {
          if (!expectByte) Fail("',' expected between bytes");
          const int hi = HexDigit(c);
          if (hi < 0) Fail("bad hex digit in hex data");
          int value = hi;
          ++i;
          if (i < rest.size() && HexDigit(rest[i]) >= 0) value = value * 16 + HexDigit(rest[i++]);
          // The cap is checked before each byte is stored, so the data stops at kMaxValueBytes
          // bytes.
          if (out->size() >= RegistryHive::kMaxValueBytes) Fail("value data too large");
          out->push_back(static_cast<std::uint8_t>(value));
          expectByte = false;
        }
      }
      if (!continues) break;
      std::string_view next;
      if (!NextLine(&next)) Fail("the file ends inside hex data");
      rest = next;
    }
    if (expectByte && !out->empty()) Fail("hex data ends with ','");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t lineNumber_ = 0;
};

// Only backslash and quote are escaped, which are the two escapes ParseQuoted accepts, so quoted
// text reads back unchanged.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

// NUL, CR or LF inside a name or text would break the one-line layout the reader expects.
bool Writable(std::string_view s) {
  return std::none_of(s.begin(), s.end(), [](char c) { return c == '\0' || c == '\r' || c == '\n'; });
}

// The form chosen is one that reads back to the same bytes. REG_SZ ending in a NUL becomes quoted
// text, and a four-byte REG_DWORD becomes dword:. Anything else becomes hex, with the type in
// parentheses unless it is REG_BINARY, so a REG_SZ without its NUL is written as hex(1).
void WriteValue(std::ostringstream& out, const Key::Value& value) {
  static const char kHex[] = "0123456789abcdef";
  if (!Writable(value.name)) {
    throw std::runtime_error("value name '" + value.name + "' cannot be written as REGEDIT4 text");
  }
  std::string line = value.name.empty() ? std::string("@") : Quote(value.name);
  line += '=';
  const auto& data = value.data;
  if (value.type == kRegSz && !data.empty() && data.back() == 0 &&
      Writable(std::string_view(reinterpret_cast<const char*>(data.data()), data.size() - 1))) {
    out << line << Quote(std::string_view(reinterpret_cast<const char*>(data.data()), data.size() - 1)) << "\r\n";
    return;
  }
  if (value.type == kRegDword && data.size() == 4) {
    std::uint32_t number = 0;
    // Bytes 1F 00 00 00 assemble to 31 and print as 0000001f, always with eight digits.
    for (int i = 3; i >= 0; --i) number = number * 256 + data[static_cast<std::size_t>(i)];
    char digits[9];
    for (int i = 7; i >= 0; --i) {
      digits[i] = kHex[number & 15];
      number >>= 4;
    }
    digits[8] = 0;
    out << line << "dword:" << digits << "\r\n";
    return;
  }
  if (value.type == kRegBinary) {
    line += "hex:";
  } else {
    std::ostringstream type;
    type << std::hex << value.type;
    line += "hex(" + type.str() + "):";
  }
  for (std::size_t i = 0; i < data.size(); ++i) {
    line += kHex[data[i] >> 4];
    line += kHex[data[i] & 15];
    if (i + 1 < data.size()) {
      line += ',';
      // After a comma, once the line passes 76 characters, it ends with a backslash and the next
      // line starts with two spaces. ParseHexBytes joins such lines again.
      if (line.size() > 76) {
        out << line << "\\\r\n";
        line = "  ";
      }
    }
  }
  out << line << "\r\n";
}

void WriteKey(std::ostringstream& out, const Key& key, const std::string& path, bool isRoot) {
  if (!Writable(key.name)) {
    throw std::runtime_error("key name '" + key.name + "' cannot be written as REGEDIT4 text");
  }
  // A root gets a key line only when it holds values itself. Every other key gets one even when
  // empty, so empty keys survive a save and reload.
  if (!isRoot || !key.values.empty()) {
    out << "[" << path << "]\r\n";
    for (const auto& value : key.values) WriteValue(out, value);
    out << "\r\n";
  }
  for (const auto& sub : key.subkeys) WriteKey(out, *sub, path + "\\" + sub->name, false);
}

}  // namespace

void RegistryHive::LoadRegText(std::string_view text) {
  // Everything is read and checked first; applying the changes cannot fail afterwards.
  const auto changes = RegTextReader(text).Read();
  std::shared_ptr<Key> current;
  for (const auto& change : changes) {
    // A value change uses current from the latest key line. The reader refuses values before any
    // key line or after a [-...] line, so current is set whenever a value change arrives.
    auto root = RootNode(change.root);
    switch (change.kind) {
      case Change::kCreateKey:
        current = root;
        for (const auto& part : change.path) current = FindOrCreate(*current, part);
        break;
      // Unlike DeleteKey, a [-...] line removes a key together with all its subkeys. A missing key
      // or parent is passed over without error.
      case Change::kDeleteKey: {
        current = nullptr;
        auto parent = root;
        for (std::size_t i = 0; parent && i + 1 < change.path.size(); ++i) {
          parent = FindSubkey(*parent, change.path[i]);
        }
        if (!parent) break;
        auto& subs = parent->subkeys;
        const auto it = std::find_if(subs.begin(), subs.end(),
                                     [&](const auto& sub) { return SameName(sub->name, change.path.back()); });
        if (it != subs.end()) {
          MarkDeleted(**it);
          subs.erase(it);
        }
        break;
      }
      case Change::kSetValue:
        if (auto* value = FindValue(*current, change.valueName)) {
          value->type = change.type;
          value->data = change.data;
        } else {
          current->values.push_back({change.valueName, change.type, change.data});
        }
        break;
      case Change::kDeleteValue: {
        auto& values = current->values;
        // Deleting a value that is not there changes nothing.
        values.erase(std::remove_if(values.begin(), values.end(),
                                    [&](const auto& v) { return SameName(v.name, change.valueName); }),
                     values.end());
        break;
      }
    }
  }
}

void RegistryHive::LoadRegFile(const std::filesystem::path& file) {
  std::error_code error;
  // The size is checked before reading, so an oversized file is refused without loading it. The
  // text is read in binary so that \r\n reaches the reader unchanged.
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw HiveFormatError(0, "cannot read " + file.string() + ": " + error.message());
  if (size > kMaxTextBytes) {
    throw HiveFormatError(0, "the file is larger than " + std::to_string(kMaxTextBytes) + " bytes");
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw HiveFormatError(0, "cannot read " + file.string());
  }
  LoadRegText(text);
}

std::string RegistryHive::SaveRegText() const {
  std::ostringstream out;
  out << "REGEDIT4\r\n\r\n";
  // Roots are written in kRootOrder. HKEY_CLASSES_ROOT content appears under
  // HKEY_LOCAL_MACHINE\SOFTWARE\Classes, which is where LoadRegText puts it again.
  for (const auto& [root, node] : roots_) WriteKey(out, *node, std::string(RootName(root)), true);
  return out.str();
}

void RegistryHive::SaveRegFile(const std::filesystem::path& file) const {
  const auto text = SaveRegText();
  // The text is built before the file is opened, so a name that cannot be written raises before
  // anything is truncated. A failed write or flush raises runtime_error.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace registry
