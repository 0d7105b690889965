// The second boss's attack schedule at the bounds of its windows: which
// sets one frame's counter reaches, and how often.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/game_state.h"
#include "game/resets.h"
#include "stages/scene3/sc3_attack_schedule.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "sc3_fixture.h"

namespace {

// How many times one call of the schedule reached a set: the step of its
// first record's launch counter, or, for the sets without a schedule, 1
// when the call launched it.
struct Probe {
  const char* name;
  const int* counter;  // null: a set without a schedule
  const int* active;
};

#define SCHEDULED(set) {#set, &set[0].launchCounter, &set[0].active}
#define UNSCHEDULED(set) {#set, nullptr, &set[0].active}

const Probe kProbes[] = {
    SCHEDULED(Sc3Val405A),   SCHEDULED(Sc3Val405B),   SCHEDULED(Sc3Val405C),   SCHEDULED(Sc3Val405D),
    SCHEDULED(Sc3Val402A),   SCHEDULED(Sc3Val402B),   SCHEDULED(Sc3Val402C),   SCHEDULED(Sc3Val402D),
    UNSCHEDULED(Sc3Vall301A), UNSCHEDULED(Sc3Vall302B), SCHEDULED(Sc3Val20241A), SCHEDULED(Sc3Val20241B),
    SCHEDULED(Sc3Val20241C), SCHEDULED(Sc3Val405E),   SCHEDULED(Sc3Val405F),   SCHEDULED(Sc3Val20241D),
    SCHEDULED(Sc3Val20241E), SCHEDULED(Sc3Val40l2A),  SCHEDULED(Sc3Val40l2C),  SCHEDULED(Sc3Val40l2E),
    SCHEDULED(Sc3Val40l2F),  SCHEDULED(Sc3Val40l2G),  SCHEDULED(Sc3Valarm70A), SCHEDULED(Sc3Valarm71A),
    SCHEDULED(Sc3Valarm73A), SCHEDULED(Sc3Valarm75B), UNSCHEDULED(Sc3Val1A),   UNSCHEDULED(Sc3Val1I),
};

#undef SCHEDULED
#undef UNSCHEDULED

class Sc3Schedule : public Sc3SetsTest {
 protected:
  // The sets that one call reaches at `counter`, with their call counts.
  static std::map<std::string, int> Reached(int counter, int difficulty) {
    Game_ResetStages();
    PlaceBoss(150, 0);
    Difficulty = difficulty;
    Sc3Attack_Run(counter);
    std::map<std::string, int> reached;
    for (const Probe& p : kProbes) {
      int calls = p.counter ? *p.counter : *p.active;
      if (calls > 0) reached[p.name] = calls;
    }
    return reached;
  }
};

TEST_F(Sc3Schedule, WindowsAtTheirBounds) {
  using Sets = std::map<std::string, int>;
  const Sets splitDrops{{"Sc3Val1A", 1}, {"Sc3Val1I", 1}};
  struct Case {
    int counter, difficulty;
    Sets expected;
  } cases[] = {
      {0, 1, splitDrops},
      {1, 1, splitDrops},
      {30, 1, {{"Sc3Val1A", 1}, {"Sc3Val1I", 1}, {"Sc3Val405A", 1}, {"Sc3Val405B", 1}}},
      {31, 1, {{"Sc3Val405A", 1}, {"Sc3Val405B", 1}}},
      {150, 1, {{"Sc3Val405A", 1}, {"Sc3Val405B", 1}, {"Sc3Val405C", 1}, {"Sc3Val405D", 1}}},
      // 200 closes one window and opens the next.
      {200, 1,
       {{"Sc3Val405C", 1}, {"Sc3Val405D", 1}, {"Sc3Val402A", 1}, {"Sc3Val402B", 1}, {"Sc3Val402C", 1},
        {"Sc3Val402D", 1}}},
      // Two windows of the same spawners meet: their counters step twice.
      {250, 1, {{"Sc3Val402A", 2}, {"Sc3Val402B", 2}, {"Sc3Val402C", 2}, {"Sc3Val402D", 2}}},
      {350, 1, {{"Sc3Val402A", 1}, {"Sc3Val402B", 1}, {"Sc3Val402C", 1}, {"Sc3Val402D", 1},
                {"Sc3Vall301A", 1}, {"Sc3Vall302B", 1}}},
      {381, 1, {{"Sc3Val402A", 1}, {"Sc3Val402B", 1}, {"Sc3Val402C", 1}, {"Sc3Val402D", 1}}},
      {500, 1, {{"Sc3Val20241A", 1}, {"Sc3Val20241B", 1}, {"Sc3Val20241C", 1}, {"Sc3Val402A", 1},
                {"Sc3Val402B", 1}, {"Sc3Val405E", 1}, {"Sc3Val405F", 1}}},
      {700, 1, {{"Sc3Val402A", 2}, {"Sc3Val402B", 2}, {"Sc3Val20241D", 1}, {"Sc3Val20241E", 1}}},
      {1100, 1, {{"Sc3Val402C", 1}, {"Sc3Val402D", 1}, {"Sc3Val20241D", 1}, {"Sc3Val20241E", 1}}},
      {1320, 1, {{"Sc3Val40l2A", 1}}},
      {1320, 3, {{"Sc3Val40l2A", 1}, {"Sc3Valarm70A", 1}}},
      {1700, 3, {{"Sc3Val40l2C", 1}, {"Sc3Valarm73A", 1}, {"Sc3Valarm75B", 1}}},
      {2300, 1, {{"Sc3Val40l2F", 1}, {"Sc3Val40l2G", 1}}},
      {2300, 3,
       {{"Sc3Val40l2F", 1}, {"Sc3Val40l2G", 1}, {"Sc3Valarm70A", 1}, {"Sc3Valarm71A", 1}, {"Sc3Valarm73A", 1},
        {"Sc3Valarm75B", 1}}},
      {2701, 3, {}},
      {3700, 3, {{"Sc3Val40l2F", 1}, {"Sc3Val40l2G", 1}}},
      {3701, 3, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Reached(c.counter, c.difficulty), c.expected) << "counter " << c.counter << " difficulty "
                                                            << c.difficulty;
}

}  // namespace
