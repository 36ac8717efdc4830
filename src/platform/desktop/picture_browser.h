#pragma once
// The in-game picture list used when no desktop file dialog is installed:
// folders and pictures under one root (the Pictures folder), folders first,
// names sorted without regard to case, hidden files left out. It never
// leaves its root, even through links.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lf::desktop {

// True for the picture files the game can read, by extension.
bool readablePicture(const std::filesystem::path& file);

class PictureBrowser {
 public:
  struct Entry {
    std::string name;
    bool folder = false;
  };

  explicit PictureBrowser(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& folder() const { return current_; }
  // The current folder relative to the root ("" at the root).
  std::string where() const;
  const std::vector<Entry>& entries() const { return entries_; }
  bool atRoot() const { return current_ == root_; }

  // Opens entry `index`: a folder is entered (nothing returned), a picture
  // is chosen (its path returned). Out of range: nothing.
  std::optional<std::filesystem::path> open(size_t index);
  // Back to the parent folder; false at the root.
  bool up();
  // Reads the current folder again.
  void refresh();

  // Entries of page `page` with `perPage` entries a page.
  std::vector<Entry> page(size_t page, size_t perPage) const;
  size_t pageCount(size_t perPage) const;

 private:
  bool insideRoot(const std::filesystem::path& p) const;

  std::filesystem::path root_;
  std::filesystem::path current_;
  std::vector<Entry> entries_;
};

}  // namespace lf::desktop
