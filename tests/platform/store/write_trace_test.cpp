// The write trace: what the store decorator tells of each change (its start,
// and its end only once it is durable: after the outermost transaction
// commits, never for a transaction that failed), and trace lines that read
// back to the same key whatever the key holds.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/store/memory_store.h"
#include "platform/store/witnessed_store.h"
#include "platform/store/write_trace.h"

namespace lf {
namespace {

// One report from the store, with the value reduced to its hash so that whole lists of reports can
// be compared with ==.
struct Told {
  std::string key;
  std::string hash;
  bool durable;
  bool operator==(const Told&) const = default;
};

class WitnessedStoreTest : public ::testing::Test {
 protected:
  MemoryStore inner;
  std::vector<Told> told;
  // Declared last because members are built in order: it is made from inner, and its callback
  // appends to told. The key is copied, as a string_view does not own its characters.
  WitnessedStore store{inner, [this](std::string_view key, const std::optional<StoreValue>& value, bool durable) {
                         told.push_back({std::string(key), writetrace::hashOf(value), durable});
                       }};
  static std::string h(const StoreValue& v) { return writetrace::hashOf(v); }
};

TEST_F(WitnessedStoreTest, APlainWriteIsToldBeforeAndAfter) {
  store.setInt("Monedas", 7);
  store.remove("Monedas");
  // Each change gives a pair, first its start and then its durable end. A removal has no value,
  // which hashOf turns into "absent".
  EXPECT_EQ(told, (std::vector<Told>{{"Monedas", h(7), false},
                                     {"Monedas", h(7), true},
                                     {"Monedas", "absent", false},
                                     {"Monedas", "absent", true}}));
  EXPECT_FALSE(inner.has("Monedas"));
}

TEST_F(WitnessedStoreTest, ATransactionIsDurableOnlyWhenTheOutermostCommits) {
  store.transaction([&] {
    store.setText("Mia", "<Personaje/>");
    store.transaction([&] { store.setInt("n_personajes_creados", 1); });
    // Two writes, two starts. The end of the inner transaction adds no report, because the outer
    // one could still fail and undo it.
    EXPECT_EQ(told.size(), 2u) << "nothing is durable before the outer commit";
    for (const Told& t : told) EXPECT_FALSE(t.durable);
  });
  ASSERT_EQ(told.size(), 4u);
  // The ends follow in the order of the writes, at 2 and 3 after the two starts.
  EXPECT_EQ(told[2], (Told{"Mia", h(std::string("<Personaje/>")), true}));
  EXPECT_EQ(told[3], (Told{"n_personajes_creados", h(1), true}));

  told.clear();
  EXPECT_THROW(store.transaction([&] {
    store.setInt("Monedas", 5);
    throw std::runtime_error("the disk is full");
  }),
               std::runtime_error);
  EXPECT_EQ(told, (std::vector<Told>{{"Monedas", h(5), false}})) << "a failed transaction is never durable";
  store.setInt("Monedas", 6);
  EXPECT_EQ(told.back(), (Told{"Monedas", h(6), true})) << "the failed one leaves nothing pending";
  // One start from the failed transaction plus a start and an end from the plain write make 3; a
  // leftover from the failure would add a fourth.
  EXPECT_EQ(told.size(), 3u);
}

TEST_F(WitnessedStoreTest, ReplacingEverythingTellsTheKeysThatGo) {
  // Written to the inner store directly, so told holds nothing but the reports of replaceAll.
  inner.setInt("old", 1);
  store.replaceAll({{"new", StoreValue(2)}});
  // "old" is not named in the call but disappears through it, so it is told as absent. Both starts
  // come before the first end.
  EXPECT_EQ(told, (std::vector<Told>{
                      {"new", h(2), false}, {"old", "absent", false}, {"new", h(2), true}, {"old", "absent", true}}));
}

TEST(WriteTrace, LinesReadBackWhateverTheNameHolds) {
  // "a b\nc" would split the line if written raw, and "\\n", a backslash followed by an n, must
  // not come back as a line break.
  const std::vector<std::string> names = {"Mia", "Ana María", "a b\nc",   "back\\slash",
                                          "\\n", "tab\there", "\x01\x7f", "gallery/lanternfay/capture0.JPG",
                                          "猫",  ""};
  for (writetrace::Target target : {writetrace::Target::Key, writetrace::Target::File})
    for (bool durable : {false, true})
      for (const std::string& name : names) {
        SCOPED_TRACE(name);
        writetrace::Event e{target, durable, writetrace::hashOf(StoreValue(1)), name};
        // The event does not start the line, so parse has to find it behind the prefix.
        std::string line = "debug: " + writetrace::text(e);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one event, one line";
        std::optional<writetrace::Event> back = writetrace::parse(line);
        // Stops here on failure, since the checks below dereference the optional.
        ASSERT_TRUE(back);
        EXPECT_EQ(back->target, target);
        EXPECT_EQ(back->durable, durable);
        EXPECT_EQ(back->hash, e.hash);
        EXPECT_EQ(back->name, name);
      }
  // An unrelated message, a line with nothing after "stored" and one with "kept" in that place
  // must all give no event.
  EXPECT_FALSE(writetrace::parse("info: Record: the data folder is /tmp"));
  EXPECT_FALSE(writetrace::parse("debug: write trace: stored"));
  EXPECT_FALSE(writetrace::parse("debug: write trace: kept 1234 x"));
  EXPECT_NE(writetrace::hashOf(StoreValue(1)), writetrace::hashOf(StoreValue(std::string("1"))))
      << "an int and a text of the same digits differ";
}

}  // namespace
}  // namespace lf
