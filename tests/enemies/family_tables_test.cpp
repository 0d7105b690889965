// The family tables as the player's weapons walk them: which families exist,
// in which order, with how many slots, and what a hit changes.
#include "enemy_test_support.h"

namespace enemytest {
namespace {

TEST(FamilyTables, EveryFamilyWithItsCapacityInTheResetOrder) {
  struct Expected {
    const char* name;
    int slots;
  } expected[] = {
      {"Szak10", 3},  {"Szak3", 3},   {"Szak4", 3},   {"Szak1L", 4},  {"Szak1R", 4},  {"Szak6A", 3},
      {"Szak6B", 3},  {"Szak6C", 3},  {"Szak9", 3},   {"Szak6L", 3},  {"Szak6R", 3},  {"Szak12", 3},
      {"Szak13L", 3}, {"Szak13R", 3}, {"Szak52L", 1}, {"Szak52R", 1}, {"Szak21A", 3}, {"Szak21B", 2},
      {"Szak21C", 5}, {"Szak22A", 3}, {"Szak22B", 2}, {"Szak22C", 5}, {"Szak30A", 5}, {"Szak31A", 5},
      {"Szak32A", 5}, {"Szak33A", 5}, {"Szak30B", 5}, {"Szak31B", 5}, {"Szak32B", 5}, {"Szak33B", 5},
      {"Szak40A", 5}, {"Szak41A", 5}, {"Szak40B", 5}, {"Szak41B", 5}, {"Szak50A", 1}, {"Szak51", 1},
      {"Szak52C", 1}, {"Szak53L", 1}, {"Szak53R", 1}, {"Szak50L", 1}, {"Szak50R", 1}, {"Szak54L", 1},
      {"Szak54R", 1}, {"Szak60", 1},
  };
  ASSERT_EQ(std::size(expected), static_cast<size_t>(CommonFamilyCount));
  for (int i = 0; i < CommonFamilyCount; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(CommonFamilies[i]->name, expected[i].name);
    EXPECT_EQ(CommonFamilies[i]->capacity, expected[i].slots);
  }
  // Two families never share one table.
  for (int i = 0; i < CommonFamilyCount; ++i)
    for (int j = i + 1; j < CommonFamilyCount; ++j) EXPECT_NE(CommonFamilies[i]->table, CommonFamilies[j]->table);
}

// Hit sets dying of its slot to 1 and writes nothing else, whatever the
// slot holds: a free slot, a live one or one already exploding.
TEST(FamilyTables, HitSetsOnlyDyingOfItsSlot) {
  for (const NamedFamily& f : AllNamedFamilies()) {
    SCOPED_TRACE(f.row->name);
    for (int slot = 0; slot < f.row->capacity; ++slot) {
      for (int before : {0, 1, 7}) {
        ScrambleFamilies();
        f.row->table[slot].dying = before;
        std::vector<EnemyRecord> expected(f.row->table, f.row->table + f.row->capacity);
        expected[slot].dying = 1;
        f.hit(slot);
        for (int i = 0; i < f.row->capacity; ++i)
          EXPECT_EQ(std::memcmp(&f.row->table[i], &expected[i], sizeof(EnemyRecord)), 0)
              << "slot " << i << " after Hit(" << slot << ") with dying " << before;
      }
    }
    // No other family's table is touched.
    ScrambleFamilies();
    f.hit(0);
    for (const FamilyDef* other : CommonFamilies) {
      if (other == f.row) continue;
      EnemyRecord untouched = Scrambled(0);
      EXPECT_EQ(std::memcmp(&other->table[0], &untouched, sizeof(EnemyRecord)), 0) << other->name;
    }
  }
}

}  // namespace
}  // namespace enemytest
