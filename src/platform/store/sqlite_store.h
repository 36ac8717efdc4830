#pragma once
// The save store on disk: one SQLite file. Each write outside transaction()
// is its own transaction with synchronous=FULL, so it survives a crash or
// power cut once it returns. The file uses SQLite's write-ahead log (faster
// commits with the same durability; see bench/store_bench.cpp): a writer
// killed mid-write leaves a log whose unfinished part the next opener, reader
// or writer, discards. A file that is not a lanternfay store, or that fails
// SQLite's quick integrity check, is never written: opening it throws.

#include <filesystem>
#include <memory>

#include "platform/store/save_store.h"

namespace lf {

class SqliteStore : public SaveStore {
 public:
  enum class Access {
    ReadWrite,  // creates the file when missing
    Read,       // the file must exist; every write throws; finishes the
                // recovery after a killed writer when the file is writable
    ReadOnly = Read,
  };
  // How commits reach the disk; kept in the file. Wal is the game's; the
  // others are there to be measured against it.
  enum class JournalMode { Wal, Truncate, Delete };

  // Throws StoreError naming `path` when the file cannot be opened, cannot be
  // written (ReadWrite), is not a lanternfay store or is damaged.
  explicit SqliteStore(std::filesystem::path path, Access access = Access::ReadWrite,
                       JournalMode journal = JournalMode::Wal);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::filesystem::path& path() const { return path_; }

  bool has(std::string_view key) override;
  std::optional<StoreValue> get(std::string_view key) override;
  void setText(std::string_view key, std::string_view value) override;
  void setInt(std::string_view key, std::int32_t value) override;
  void remove(std::string_view key) override;
  std::vector<StoreKey> keys() override;
  void replaceAll(const std::vector<StoreEntry>& entries) override;
  void transaction(const std::function<void()>& body) override;

 private:
  void quickCheck();
  std::string currentJournalMode();
  struct Connection;
  std::filesystem::path path_;
  std::unique_ptr<Connection> db_;
  bool readOnly_ = false;
};

// The store's file name inside the data folder.
inline constexpr const char* kStoreFileName = "prefs.sqlite3";

}  // namespace lf
