// The layers keep to their includes: the engine knows nothing of the game,
// no program file outside stages/ reaches into one stage's folder, and no
// stage folder reaches into another's; what the stages share is in
// stages/common.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folder of a path below the source root: "engine" for
// "engine/qz_draw.cpp", "stages/scene2" for "stages/scene2/sc2_boss.h".
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

std::string StageFolder(const std::string& path) {
  if (TopFolder(path) != "stages") return "";
  const size_t second = path.find('/', 7);
  return second == std::string::npos ? "" : path.substr(0, second);
}

// Why a file may not include a header; empty when it may.
std::string Breach(const std::string& file, const std::string& header) {
  const std::string from = TopFolder(file), to = TopFolder(header);
  if (from == "engine" && (to == "game" || to == "player" || to == "enemies" || to == "stages"))
    return "the engine knows nothing of the game";
  // Tests and benchmarks check a stage's own rows, so they may reach into
  // its folder; the program's other layers may not.
  const std::string stage = StageFolder(header);
  if (!stage.empty() && stage != "stages/common" && from != "stages" && from != "tests" && from != "bench")
    return "outside stages/ only stages/common is included";
  // stages/common may reach into every stage folder: the boss and stage
  // lists name each stage's rows.
  const std::string fromStage = StageFolder(file);
  if (!stage.empty() && stage != "stages/common" && !fromStage.empty() && fromStage != "stages/common" &&
      fromStage != stage)
    return "a stage folder includes only its own headers and stages/common";
  return "";
}

struct Include {
  std::string file;
  int line;
  std::string header;
};

// Every quoted include of every source file below `root`, build folders
// left out.
std::vector<Include> QuotedIncludes(const fs::path& root) {
  std::vector<Include> found;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    const std::string name = p.filename().string();
    if (it->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = p.extension().string();
    if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(p);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      const size_t at = text.find("#include \"");
      if (at == std::string::npos || text.find_first_not_of(" \t") != at) continue;
      const size_t start = at + 10, end = text.find('"', start);
      found.push_back({fs::relative(p, root).generic_string(), n, text.substr(start, end - start)});
    }
  }
  return found;
}

TEST(Layering, TheRulesTellWhichIncludesBreakThem) {
  struct Case {
    const char* file;
    const char* header;
    bool breaks;
  } cases[] = {
      {"engine/qz_draw.cpp", "engine/qz_draw.h", false},
      {"engine/qz_draw.cpp", "platform/display.h", false},
      {"engine/qz_draw.cpp", "game/game_state.h", true},
      {"engine/qz_sound.cpp", "player/score.h", true},
      {"engine/qz_sound.cpp", "enemies/families/families.h", true},
      {"engine/qz_sound.cpp", "stages/common/boss_list.h", true},
      {"game/resets.cpp", "stages/common/boss_list.h", false},
      {"game/resets.cpp", "stages/scene2/sc2_boss.h", true},
      {"player/collision_targets.cpp", "stages/scene4/sc4_boss.h", true},
      {"tests/scene2/boss_template_test.cpp", "stages/scene2/sc2_boss.h", false},
      {"app/script_runner.cpp", "stages/scene3/sc3_stage.h", true},
      {"enemies/bullets/v_row.h", "stages/scene2/sc2_boss.h", true},
      {"stages/common/boss_list.cpp", "stages/scene2/sc2_boss.h", false},
      {"stages/scene2/sc2_stage.cpp", "stages/scene2/sc2_boss.h", false},
      {"stages/scene4/sc4_boss_sets.cpp", "stages/scene3/sc3_boss_sets.h", true},
      {"stages/scene3/sc3_boss_sets.cpp", "stages/scene8/sc8_boss_sets.h", true},
      {"stages/scene9/sc9_boss_sets.h", "stages/scene8/sc8_boss.h", true},
      {"stages/scene4/sc4_boss_sets.cpp", "stages/common/shared_boss_sets.h", false},
      {"stages/common/shared_boss_sets.cpp", "stages/scene8/sc8_boss_sets.h", false},
      {"tests/scene3/sc3_attack_schedule_test.cpp", "stages/scene8/sc8_boss_sets.h", false},
      {"bench/stage_frame_bench.cpp", "stages/scene5/sc5_stage.h", false},
      {"enemies/bullets/bullet_owner.h", "stages/common/boss_state.h", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!Breach(c.file, c.header).empty(), c.breaks) << c.file << " includes " << c.header;
}

TEST(Layering, EveryIncludeOfTheTreeKeepsTheRules) {
  const std::vector<Include> includes = QuotedIncludes(ZV_SOURCE_DIR);
  ASSERT_GT(includes.size(), 1000u) << "the tree was not read";
  for (const Include& inc : includes) {
    const std::string why = Breach(inc.file, inc.header);
    EXPECT_TRUE(why.empty()) << inc.file << ":" << inc.line << " includes " << inc.header << ": " << why;
  }
}

}  // namespace
