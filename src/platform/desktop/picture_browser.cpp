/*
 * Lists one folder at a time and moves between folders without leaving the root. Each change of
 * folder goes through refresh(), which rebuilds entries_; indexes given to open() refer to that
 * list and are stale after the next refresh. Paths are resolved before they are compared with the
 * root.
 */
#include "platform/desktop/picture_browser.h"

#include <algorithm>
#include <cctype>

namespace lf::desktop {
namespace {

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Resolves links in the part of the path that exists. On an error it falls back to tidying the
// text of the path instead of throwing.
std::filesystem::path canonicalOr(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::path c = std::filesystem::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : c;
}

}  // namespace

bool readablePicture(const std::filesystem::path& file) {
  std::string ext = lower(file.extension().string());
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".gif";
}

PictureBrowser::PictureBrowser(std::filesystem::path root) : root_(canonicalOr(root)), current_(root_) { refresh(); }

bool PictureBrowser::insideRoot(const std::filesystem::path& p) const {
  std::filesystem::path c = canonicalOr(p);
  // Compares whole path components, so "Pictures2" does not pass as inside "Pictures". The root
  // itself counts as inside.
  auto [r, i] = std::mismatch(root_.begin(), root_.end(), c.begin(), c.end());
  return r == root_.end();
}

std::string PictureBrowser::where() const {
  std::string relative = current_.lexically_relative(root_).generic_string();
  return relative == "." ? "" : relative;
}

void PictureBrowser::refresh() {
  entries_.clear();
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(current_, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    std::error_code typeError;
    if (it->is_directory(typeError)) {
      if (insideRoot(it->path())) entries_.push_back({name, true});
    } else if (it->is_regular_file(typeError) && readablePicture(it->path()) && insideRoot(it->path())) {
      entries_.push_back({name, false});
    }
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.folder != b.folder) return a.folder;
    std::string la = lower(a.name), lb = lower(b.name);
    // Names equal but for case, such as "a.png" and "A.png", are ordered by their exact spelling,
    // so the order does not vary between reads.
    return la != lb ? la < lb : a.name < b.name;
  });
}

std::optional<std::filesystem::path> PictureBrowser::open(size_t index) {
  if (index >= entries_.size()) return std::nullopt;
  std::filesystem::path target = current_ / entries_[index].name;
  // Checked again because a link may have changed since the folder was listed.
  if (!insideRoot(target)) return std::nullopt;
  if (entries_[index].folder) {
    current_ = canonicalOr(target);
    refresh();
    return std::nullopt;
  }
  return target;
}

bool PictureBrowser::up() {
  if (atRoot()) return false;
  current_ = current_.parent_path();
  if (!insideRoot(current_)) current_ = root_;
  refresh();
  return true;
}

std::vector<PictureBrowser::Entry> PictureBrowser::page(size_t page, size_t perPage) const {
  if (perPage == 0) return {};
  size_t from = page * perPage;
  if (from >= entries_.size()) return {};
  size_t to = std::min(entries_.size(), from + perPage);
  return {entries_.begin() + ptrdiff_t(from), entries_.begin() + ptrdiff_t(to)};
}

size_t PictureBrowser::pageCount(size_t perPage) const {
  if (perPage == 0) return 0;
  // Rounds up: 17 entries at 8 a page give (17 + 7) / 8 = 3. An empty folder still has one page,
  // which lets showPage() subtract 1.
  return std::max<size_t>(1, (entries_.size() + perPage - 1) / perPage);
}

}  // namespace lf::desktop
