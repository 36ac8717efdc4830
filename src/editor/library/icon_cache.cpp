/*
 * Keeps recently requested sprites in a list ordered by use, with a map from name to list node so
 * that finding one does not walk the list. Each request takes a fresh stamp and either moves the
 * matching entry to the front or loads it again. The map holds iterators into the list, so both
 * must change together.
 */
#include "editor/library/icon_cache.h"

#include <filesystem>
#include <system_error>

#include "media/picture_files.h"
#include "media/screen.h"

namespace lf {

IconCache::IconCache(std::size_t capacity, Loader load, Stamper stamp)
    : capacity_(capacity < 1 ? 1 : capacity), load_(std::move(load)), stamp_(std::move(stamp)) {}

SpritePtr IconCache::get(const std::string& name) {
  const std::uint64_t stamp = stamp_ ? stamp_(name) : 0;
  if (auto it = byName_.find(name); it != byName_.end()) {
    // An entry with a null sprite does not count as a hit, so a load that gave nothing is tried
    // again at the next request.
    if (it->second->stamp == stamp && it->second->sprite) {
      entries_.splice(entries_.begin(), entries_, it->second);
      return it->second->sprite;
    }
    entries_.erase(it->second);
    byName_.erase(it);
  }
  SpritePtr sprite = load_ ? load_(name) : nullptr;
  entries_.push_front({name, stamp, sprite});
  byName_[name] = entries_.begin();
  while (entries_.size() > capacity_) {
    // The map entry goes first because its key is read from the list node that pop_back destroys.
    byName_.erase(entries_.back().name);
    entries_.pop_back();
  }
  return sprite;
}

void IconCache::forget(const std::string& name) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    entries_.erase(it->second);
    byName_.erase(it);
  }
}

std::uint64_t IconCache::fileStamp(const std::string& name) {
  const std::filesystem::path& folder = media::dataFolder();
  auto file = folder.empty() ? std::nullopt : media::iconFile(folder, name);
  if (!file) return 0;
  std::error_code ec;
  auto size = std::filesystem::file_size(*file, ec);
  if (ec) return 0;
  auto when = std::filesystem::last_write_time(*file, ec);
  if (ec) return 0;
  auto ticks = std::uint64_t(when.time_since_epoch().count());
  return (ticks * 1000003u) ^ std::uint64_t(size) ^ 1u;
}

}  // namespace lf
