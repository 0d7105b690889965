/*
 * Starts a game and checks that the status line's figures and labels stand at six horizontal
 * places.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/status_line_checks.h"

namespace {

class StatusLine : public GameFixture {};

TEST_F(StatusLine, FiguresAndLabelsStandAtTheirPlaces) {
  Start();
  ExpectStatusLineAt({180, 380, 490, 520, 570, 600});
}

}  // namespace
