/*
 * Passes writes on to the inner store and reports them to the witness before and after. The
 * setters, remove and replaceAll all go through change(), which uses depth_ to decide whether to
 * report durability at once or park the changes in pending_ for transaction() to report.
 */
#include "platform/store/witnessed_store.h"

#include <set>

namespace lf {

void WitnessedStore::change(std::vector<StoreChange> changes, const std::function<void()>& write) {
  for (const StoreChange& c : changes) witness_(c.key, c.value, false);
  // If this throws, the end is not told: the witness has heard only of a start.
  write();
  if (depth_ > 0) {
    pending_.insert(pending_.end(), changes.begin(), changes.end());
    return;
  }
  for (const StoreChange& c : changes) witness_(c.key, c.value, true);
}

void WitnessedStore::setText(std::string_view key, std::string_view value) {
  change({{std::string(key), StoreValue(std::string(value))}}, [&] { inner_.setText(key, value); });
}

void WitnessedStore::setInt(std::string_view key, std::int32_t value) {
  change({{std::string(key), StoreValue(value)}}, [&] { inner_.setInt(key, value); });
}

void WitnessedStore::remove(std::string_view key) {
  change({{std::string(key), std::nullopt}}, [&] { inner_.remove(key); });
}

void WitnessedStore::replaceAll(const std::vector<StoreEntry>& entries) {
  std::vector<StoreChange> changes;
  std::set<std::string> kept;
  for (const StoreEntry& e : entries) {
    changes.push_back({e.key, e.value});
    kept.insert(e.key);
  }
  // Read before the write runs, since the inner store no longer lists the dropped keys afterwards.
  for (const StoreKey& k : inner_.keys())
    if (!kept.count(k.key)) changes.push_back({k.key, std::nullopt});
  change(std::move(changes), [&] { inner_.replaceAll(entries); });
}

void WitnessedStore::transaction(const std::function<void()>& body) {
  ++depth_;
  try {
    inner_.transaction(body);
  } catch (...) {
    if (--depth_ == 0) pending_.clear();
    throw;
  }
  if (--depth_ > 0) return;
  std::vector<StoreChange> done;
  // Emptied before the witness runs, so a change the witness makes cannot disturb the list being
  // walked.
  done.swap(pending_);
  for (const StoreChange& c : done) witness_(c.key, c.value, true);
}

}  // namespace lf
