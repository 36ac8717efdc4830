#pragma once
// The last icons the library showed, at most `capacity` of them, so that
// scrolling back and forth does not read and decode the same files again
// while a library of thousands never holds thousands of pictures. An icon
// is read again when its file changed (a character saved over).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/core/sprite.h"

namespace lf {

class IconCache {
 public:
  // The picture of a character's icon (a stand-in when it has none).
  using Loader = std::function<SpritePtr(const std::string& name)>;
  // What tells one version of the icon file from another (size and time
  // of the last change); 0 when there is no file.
  using Stamper = std::function<std::uint64_t(const std::string& name)>;

  IconCache(std::size_t capacity, Loader load, Stamper stamp);

  SpritePtr get(const std::string& name);
  void forget(const std::string& name);

  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }

  // The stamp of the icon file of `name` in the game's data folder.
  static std::uint64_t fileStamp(const std::string& name);

 private:
  struct Entry {
    std::string name;
    std::uint64_t stamp = 0;
    SpritePtr sprite;
  };
  std::size_t capacity_;
  Loader load_;
  Stamper stamp_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> byName_;
};

}  // namespace lf
