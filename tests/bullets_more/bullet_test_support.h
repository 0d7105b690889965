// The bullet-kind suites' helpers: the shared bullet fixtures, and the
// lists and record helpers of the enemy tests.
#pragma once

#include "../enemies/enemy_test_support.h"
#include "support/bullet_fixture.h"

namespace enemytest {

using ::BulletDrawTest;
using ::BulletKindTest;

}  // namespace enemytest
