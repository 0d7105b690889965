// The second boss's falling sets: arms, drop pairs, V rows and split drops.
// Offsets are from the boss's top-left corner; its picture is 500 wide.
#include "game/sprite_assets.h"
#include "stages/common/boss_falling_rows.h"
#include "stages/scene3/sc3_boss.h"
#include "stages/scene3/sc3_boss_sets.h"

namespace {

// Every set in this file is given this one owner, built from Sc3BossState, so changing it here
// changes all of them at once.
constexpr BulletOwner kBoss = BossOwner(Sc3BossState);
// The one look that all nine split drops at the end share: the VAL1 picture with animation on. A
// split drop with a different look needs its own constant.
constexpr BossSplitDropLook kAnimatedVal1{.picture = &SpriteAssets::VAL1, .animated = true};

// Hit box used only by Sc3Val20241C, the one set here drawn from 20-pixel cells of VAL20241.
constexpr ShipBox kSmallShotBox{10, 30, 20, 30};
// Hit box shared by the drop pairs and by the V rows drawn from 40-pixel cells of VAL405 or
// VAL402.
constexpr ShipBox kDropBox{0, 20, 0, 20};

// The arms fall at 143, the diagonal ones as fast sideways.
constexpr float kArmSpeed = 143;
// For the three 120 by 120 arm pictures, VALARM70 to VALARM72.
constexpr ShipBox kBigArmBox{-90, 30, -80, 30};
// For VALARM73, 60 wide and 120 tall, used on both sides of the boss.
constexpr ShipBox kTallArmBox{-30, 30, -80, 30};
// For the 60 by 60 VALARM74 and VALARM75 arms.
constexpr ShipBox kSmallArmBox{-30, 30, -20, 30};

// Ticks 150 and 160 never come: records 16 to 19 stay parked.
constexpr int kPairTicksE[DropPairPairs] = {10, 20, 30, 70, 80, 90, 130, 140, 150, 160};

// Ten ticks, one per volley of Sc3Val405A and Sc3Val405B, 20 apart with a gap from 100 to 140. The
// last, 220, is still below their period of 230, so by the rule given for kPairTicksE every volley
// comes.
constexpr int kVal405Volleys[] = {20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
// Ten volleys of Sc3Val20241C, evenly 20 apart from 20 to 200, all inside its period of 230.
constexpr int kVal20241CVolleys[] = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
// Sc3Val402A and Sc3Val402B volley every 80 ticks, from 80 to 800, all inside their period of 860.
constexpr int kVal402ABVolleys[] = {80, 160, 240, 320, 400, 480, 560, 640, 720, 800};
// Three bursts for Sc3Val402C and Sc3Val402D: four volleys, then two groups of three, all inside
// their period of 260.
constexpr int kVal402CDVolleys[] = {10, 20, 30, 40, 100, 110, 120, 180, 190, 200};


}  // namespace

// Straight arms from the middle and from both sides, diagonal ones falling
// outwards at 45 degrees; they leave the field sideways unseen.
ShotRecord Sc3Valarm70A[ArmDropRecords];
// Falls straight down from x 190. With its 120-wide picture its middle is at 190 + 60 = 250, the
// middle of the 500-wide boss.
constinit const ArmDropSet Sc3Valarm70ASet{
    .records = Sc3Valarm70A, .owner = kBoss, .launchX = 190, .launchY = 126,
    .fallSpeed = kArmSpeed, .sideways = 0, .bombClear = true, .box = kBigArmBox,
    .picture = &SpriteAssets::VALARM70, .width = 120, .height = 120};
// Defines the operations the header declares for this set, over Sc3Valarm70A and Sc3Valarm70ASet.
// Each arm below repeats the pattern with one array and one Set per name.
ZV_ARM_DROP_OPERATIONS(Sc3Valarm70A)

ShotRecord Sc3Valarm71A[ArmDropRecords];
// Starts lower than 70A's 126, at the same point as 72A. A sideways speed of -143 against a fall
// of 143 carries it left at 45 degrees.
constinit const ArmDropSet Sc3Valarm71ASet{
    .records = Sc3Valarm71A, .owner = kBoss, .launchX = 190, .launchY = 150,
    .fallSpeed = kArmSpeed, .sideways = -kArmSpeed, .bombClear = true, .box = kBigArmBox,
    .picture = &SpriteAssets::VALARM71, .width = 120, .height = 120};
ZV_ARM_DROP_OPERATIONS(Sc3Valarm71A)

ShotRecord Sc3Valarm72A[ArmDropRecords];
// Mirror of 71A: a sideways speed of +143 carries it right at 45 degrees, with its own picture.
constinit const ArmDropSet Sc3Valarm72ASet{
    .records = Sc3Valarm72A, .owner = kBoss, .launchX = 190, .launchY = 150,
    .fallSpeed = kArmSpeed, .sideways = kArmSpeed, .bombClear = true, .box = kBigArmBox,
    .picture = &SpriteAssets::VALARM72, .width = 120, .height = 120};
ZV_ARM_DROP_OPERATIONS(Sc3Valarm72A)

ShotRecord Sc3Valarm73A[ArmDropRecords];
// Straight arm at the left edge: x 30 with a 60-wide picture leaves 30 pixels to its left.
constinit const ArmDropSet Sc3Valarm73ASet{
    .records = Sc3Valarm73A, .owner = kBoss, .launchX = 30, .launchY = 66,
    .fallSpeed = kArmSpeed, .sideways = 0, .bombClear = true, .box = kTallArmBox,
    .picture = &SpriteAssets::VALARM73, .width = 60, .height = 120};
ZV_ARM_DROP_OPERATIONS(Sc3Valarm73A)

ShotRecord Sc3Valarm73B[ArmDropRecords];
// Mirror of 73A: 410 + 60 = 470 leaves the same 30 pixels to the right of the 500-wide boss.
constinit const ArmDropSet Sc3Valarm73BSet{
    .records = Sc3Valarm73B, .owner = kBoss, .launchX = 410, .launchY = 66,
    .fallSpeed = kArmSpeed, .sideways = 0, .bombClear = true, .box = kTallArmBox,
    .picture = &SpriteAssets::VALARM73, .width = 60, .height = 120};
ZV_ARM_DROP_OPERATIONS(Sc3Valarm73B)

ShotRecord Sc3Valarm74A[ArmDropRecords];
// From the left muzzle, heading left. VALARM74 is the picture of every left-moving small arm,
// whichever side it starts from.
constinit const ArmDropSet Sc3Valarm74ASet{
    .records = Sc3Valarm74A, .owner = kBoss, .launchX = 30, .launchY = 90,
    .fallSpeed = kArmSpeed, .sideways = -kArmSpeed, .bombClear = true, .box = kSmallArmBox,
    .picture = &SpriteAssets::VALARM74, .width = 60, .height = 60};
ZV_ARM_DROP_OPERATIONS(Sc3Valarm74A)

ShotRecord Sc3Valarm75A[ArmDropRecords];
// From the same left muzzle, heading right, with VALARM75.
constinit const ArmDropSet Sc3Valarm75ASet{
    .records = Sc3Valarm75A, .owner = kBoss, .launchX = 30, .launchY = 90,
    .fallSpeed = kArmSpeed, .sideways = kArmSpeed, .bombClear = true, .box = kSmallArmBox,
    .picture = &SpriteAssets::VALARM75, .width = 60, .height = 60};
ZV_ARM_DROP_OPERATIONS(Sc3Valarm75A)

ShotRecord Sc3Valarm74B[ArmDropRecords];
// Right-side twin of 74A: starts at 410 and heads left.
constinit const ArmDropSet Sc3Valarm74BSet{
    .records = Sc3Valarm74B, .owner = kBoss, .launchX = 410, .launchY = 90,
    .fallSpeed = kArmSpeed, .sideways = -kArmSpeed, .bombClear = true, .box = kSmallArmBox,
    .picture = &SpriteAssets::VALARM74, .width = 60, .height = 60};
ZV_ARM_DROP_OPERATIONS(Sc3Valarm74B)

ShotRecord Sc3Valarm75B[ArmDropRecords];
// Right-side twin of 75A: starts at 410 and heads right.
constinit const ArmDropSet Sc3Valarm75BSet{
    .records = Sc3Valarm75B, .owner = kBoss, .launchX = 410, .launchY = 90,
    .fallSpeed = kArmSpeed, .sideways = kArmSpeed, .bombClear = true, .box = kSmallArmBox,
    .picture = &SpriteAssets::VALARM75, .width = 60, .height = 60};
ZV_ARM_DROP_OPERATIONS(Sc3Valarm75B)

// Pairs left and right of the boss's middle.
ShotRecord Sc3Val405C[DropPairRecords];
constinit const DropPairSet<ShotRecord> Sc3Val405CSet = BossTwinDrops(Sc3Val405C, kBoss, 90, 370, 180);
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc3Val405C)

ShotRecord Sc3Val405D[DropPairRecords];
constinit const DropPairSet<ShotRecord> Sc3Val405DSet = BossTwinDrops(Sc3Val405D, kBoss, 60, 400, 160);
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc3Val405D)

ShotRecord Sc3Val405E[DropPairRecords];
// Straight-falling pairs from x 150 and 310, each 80 from 230. With the 40-pixel cell, 230 + 20 =
// 250 centres the pair on the boss's middle. fallField names vy as the record member that takes
// the fall speed, and both drops draw cell 120.
constinit const DropPairSet<ShotRecord> Sc3Val405ESet{
    .records = Sc3Val405E, .fallField = &ShotRecord::vy, .owner = kBoss,
    .period = 150, .ticks = kPairTicksE, .leftX = 150, .rightX = 310, .launchY = 130, .fallSpeed = 280,
    .drift = 0, .bombClear = true, .box = kDropBox,
    .picture = &SpriteAssets::VAL405, .leftCell = 120, .rightCell = 120, .cellSize = 40};
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc3Val405E)

// Pairs that open to both sides as they fall, each drawn twenty times over
// with the additive blend, so they glow far brighter than one pass.
ShotRecord Sc3Val405F[DropPairRecords];
// Same ticks and launch points as Sc3Val405E, but slower, at 250 against 280, with a drift of 120
// that spreads the pair sideways. The left and right drops draw different cells, 80 and 160.
constinit const DropPairSet<ShotRecord> Sc3Val405FSet{
    .records = Sc3Val405F, .fallField = &ShotRecord::vy, .owner = kBoss,
    .period = 150, .ticks = kPairTicksE, .leftX = 150, .rightX = 310, .launchY = 130, .fallSpeed = 250,
    .drift = 120, .bombClear = true, .box = kDropBox,
    .picture = &SpriteAssets::VAL405, .leftCell = 80, .rightCell = 160, .cellSize = 40, .drawPasses = 20};
ZV_DROP_PAIR_BOSS_OPERATIONS(Sc3Val405F)

// Three-shot columns that open into a fan to one side; the bomb spares
// them.
ShotRecord Sc3Val405A[30];
// 30 records hold 10 volleys of 3 columns. From x 110 the columns start at staggered heights and
// drift 10, 35 and 55 sideways, so they spread into a fan to the right as they fall.
constinit const VRowSet Sc3Val405ASet = VRowOver(Sc3Val405A, {
    .volleys = 10, .columns = 3, .owner = kBoss,
    .period = 230, .ticks = kVal405Volleys, .launchX = 110,
    .rowY = {90, 113, 120}, .drift = {10, 35, 55}, .fallSpeed = 190,
    .bombClear = false, .box = kDropBox, .picture = &SpriteAssets::VAL405, .cellSize = 40,
    .look = VRowLook::CellPerColumn, .blit = DropBlit::Keyed, .firstCell = 4, .cellStep = 1});
ZV_V_ROW_OPERATIONS(Sc3Val405A)

ShotRecord Sc3Val405B[30];
// Mirror of Sc3Val405A: x 350 lies as far above 230 as 110 lies below it. The drifts are negated
// so the fan opens left, and the cells count down from 2 instead of up from 4.
constinit const VRowSet Sc3Val405BSet = VRowOver(Sc3Val405B, {
    .volleys = 10, .columns = 3, .owner = kBoss,
    .period = 230, .ticks = kVal405Volleys, .launchX = 350,
    .rowY = {90, 113, 120}, .drift = {-10, -35, -55}, .fallSpeed = 190,
    .bombClear = false, .box = kDropBox, .picture = &SpriteAssets::VAL405, .cellSize = 40,
    .look = VRowLook::CellPerColumn, .blit = DropBlit::Keyed, .firstCell = 2, .cellStep = -1});
ZV_V_ROW_OPERATIONS(Sc3Val405B)

ShotRecord Sc3Val20241C[50];
// 50 records hold 10 volleys of 5 columns. The middle column starts lowest, at 140, so each row is
// a V pointing down, and the drifts from -20 to 20 widen it as it falls. Drawn from a 24-cell
// strip with the additive blend.
constinit const VRowSet Sc3Val20241CSet = VRowOver(Sc3Val20241C, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 230, .ticks = kVal20241CVolleys, .launchX = 240,
    .rowY = {110, 133, 140, 133, 110}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 130,
    .bombClear = true, .box = kSmallShotBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20,
    .look = VRowLook::Strip, .blit = DropBlit::Add, .stripCells = 24});
ZV_V_ROW_OPERATIONS(Sc3Val20241C)

// Five-shot V rows, each column its own cell of VAL402.
ShotRecord Sc3Val402A[50];
// Same V shape as Sc3Val20241C, 50 pixels higher. 402A at x 200 and 402B at 260 stand 30 either
// side of 230.
constinit const VRowSet Sc3Val402ASet = VRowOver(Sc3Val402A, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 860, .ticks = kVal402ABVolleys, .launchX = 200,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120,
    .bombClear = true, .box = kDropBox, .picture = &SpriteAssets::VAL402, .cellSize = 40,
    .look = VRowLook::CellPerColumn, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc3Val402A)

ShotRecord Sc3Val402B[50];
constinit const VRowSet Sc3Val402BSet = VRowOver(Sc3Val402B, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 860, .ticks = kVal402ABVolleys, .launchX = 260,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120,
    .bombClear = true, .box = kDropBox, .picture = &SpriteAssets::VAL402, .cellSize = 40,
    .look = VRowLook::CellPerColumn, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc3Val402B)

ShotRecord Sc3Val402C[50];
// The outer pair, at 110 and 350, stands 120 either side of 230, on the shorter 260-tick period
// with its bursts.
constinit const VRowSet Sc3Val402CSet = VRowOver(Sc3Val402C, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 260, .ticks = kVal402CDVolleys, .launchX = 110,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120,
    .bombClear = true, .box = kDropBox, .picture = &SpriteAssets::VAL402, .cellSize = 40,
    .look = VRowLook::CellPerColumn, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc3Val402C)

ShotRecord Sc3Val402D[50];
constinit const VRowSet Sc3Val402DSet = VRowOver(Sc3Val402D, {
    .volleys = 10, .columns = 5, .owner = kBoss,
    .period = 260, .ticks = kVal402CDVolleys, .launchX = 350,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120,
    .bombClear = true, .box = kDropBox, .picture = &SpriteAssets::VAL402, .cellSize = 40,
    .look = VRowLook::CellPerColumn, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc3Val402D)

// Rows whose columns start 22 pixels apart; only the outer ones drift.
ShotRecord Sc3Val20241D[50];
// Both rows are built by BossSideBySideRow with the same last argument, 20. Only the x sets them
// apart: 76 here, 316 for Sc3Val20241E.
constinit const VRowSet Sc3Val20241DSet = BossSideBySideRow(Sc3Val20241D, kBoss, 76, 20);
ZV_V_ROW_OPERATIONS(Sc3Val20241D)

ShotRecord Sc3Val20241E[50];
constinit const VRowSet Sc3Val20241ESet = BossSideBySideRow(Sc3Val20241E, kBoss, 316, 20);
ZV_V_ROW_OPERATIONS(Sc3Val20241E)

// Split drops from the centre line and from muzzles 30, 50 or 80 pixels to
// either side, higher up; every attack cycle opens with all nine.
//                 set       n  owner  look           x    y
ZV_BOSS_SPLIT_DROP(Sc3Val1A, 2, kBoss, kAnimatedVal1, 242, 200)
ZV_BOSS_SPLIT_DROP(Sc3Val1B, 2, kBoss, kAnimatedVal1, 212, 110)
ZV_BOSS_SPLIT_DROP(Sc3Val1C, 2, kBoss, kAnimatedVal1, 272, 110)
ZV_BOSS_SPLIT_DROP(Sc3Val1D, 3, kBoss, kAnimatedVal1, 242, 200)
ZV_BOSS_SPLIT_DROP(Sc3Val1E, 3, kBoss, kAnimatedVal1, 192, 150)
ZV_BOSS_SPLIT_DROP(Sc3Val1F, 3, kBoss, kAnimatedVal1, 292, 150)
ZV_BOSS_SPLIT_DROP(Sc3Val1G, 3, kBoss, kAnimatedVal1, 162, 110)
ZV_BOSS_SPLIT_DROP(Sc3Val1H, 3, kBoss, kAnimatedVal1, 322, 110)
ZV_BOSS_SPLIT_DROP(Sc3Val1I, 4, kBoss, kAnimatedVal1, 242, 200)
