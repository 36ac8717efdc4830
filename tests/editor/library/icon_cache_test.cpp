// The library's icon cache: bounded, keeps the icons used last, reads an
// icon again when its file changed.

#include "editor/library/icon_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace lf {
namespace {

struct Files {
  std::map<std::string, std::uint64_t> stamps;
  std::vector<std::string> reads;
  IconCache cache{3,
                  [this](const std::string& name) {
                    reads.push_back(name);
                    return Resources::placeholder(name);
                  },
                  [this](const std::string& name) { return stamps[name]; }};
};

TEST(IconCache, KeepsTheLastIconsUsedUpToItsCapacity) {
  Files f;
  for (const char* name : {"a", "b", "c", "a", "d", "a", "c", "b"}) f.cache.get(name);
  // "b" was the least recently used when "d" came, then "c" when "b" came back.
  EXPECT_EQ(f.reads, (std::vector<std::string>{"a", "b", "c", "d", "b"}));
  EXPECT_EQ(f.cache.size(), 3u);
  EXPECT_EQ(f.cache.get("a")->name, "a");
  EXPECT_EQ(f.reads.size(), 5u);
}

TEST(IconCache, AChangedFileOrAForgottenNameIsReadAgain) {
  Files f;
  SpritePtr first = f.cache.get("Mia");
  EXPECT_EQ(f.cache.get("Mia"), first);
  f.stamps["Mia"] = 42;  // saved over: a new icon file
  SpritePtr second = f.cache.get("Mia");
  EXPECT_NE(second, first);
  f.cache.forget("Mia");
  f.cache.get("Mia");
  EXPECT_EQ(f.reads, (std::vector<std::string>{"Mia", "Mia", "Mia"}));
  EXPECT_EQ(f.cache.size(), 1u);
}

}  // namespace
}  // namespace lf
