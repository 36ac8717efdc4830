#pragma once
// The baselines of the store benchmarks: SQLite alone, set up as the save
// store is (the same table shape, write-ahead log, synchronous = FULL), each
// write one immediate transaction of prepared upserts; and a file written
// durably with nothing around it (write, sync the file, sync its folder).

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lf::bench {

class BareStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  explicit BareStore(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = FULL");
    exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                       -1, &upsert_, nullptr);
  }
  ~BareStore() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }
  BareStore(const BareStore&) = delete;
  BareStore& operator=(const BareStore&) = delete;

  void write(const std::string& key, const std::string& text) { write({{key, text}}); }

  // Every pair in one transaction.
  void write(const std::vector<std::pair<std::string, Value>>& values) {
    exec("BEGIN IMMEDIATE");
    for (const auto& [key, value] : values) {
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(upsert_, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
      } else {
        sqlite3_bind_int(upsert_, 2, std::get<std::int32_t>(value));
      }
      if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
      sqlite3_reset(upsert_);
    }
    exec("COMMIT");
  }

 private:
  void exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

// Writes `bytes` over `file` in place and syncs it and its folder: the least
// a durable write of a new file can do (a crash midway may leave it cut).
inline void bareDurableFileWrite(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + file.string());
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ::close(fd);
  int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && dir >= 0 && ::fsync(dir) == 0;
  if (dir >= 0) ::close(dir);
  if (!ok) throw std::runtime_error("cannot write " + file.string());
}

// Replaces `file` with `bytes` so that a crash leaves the old or the new
// file whole: written beside it, synced, renamed over it, the folder synced.
// The least a durable replacement can do, and what the game's durable writer
// does around its own checks.
inline void bareDurableReplace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temp = file.parent_path() / ("." + file.filename().string() + ".tmp");
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + temp.string());
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ::close(fd);
  ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
  int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && dir >= 0 && ::fsync(dir) == 0;
  if (dir >= 0) ::close(dir);
  if (!ok) throw std::runtime_error("cannot replace " + file.string());
}

}  // namespace lf::bench
