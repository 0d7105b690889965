// The 640x480 build draws the status line 80 pixels further left.
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/status_line_checks.h"

namespace {

class StatusLine640 : public GameFixture {};

TEST_F(StatusLine640, FiguresAndLabelsStandAtTheirPlaces) {
  Start();
  ExpectStatusLineAt({100, 300, 410, 440, 490, 520});
}

}  // namespace
