#include "enemies/bullets/step_chain_paths.h"

namespace {

// The seven bands all three paths begin with are written out in each
// table; a path is one array so that its bands stay in test order.
//                        lo    hi   x   y
constexpr ChainBand kZor4[] = {
    {0, 3, -6, 0},   {4, 6, -6, 3},  {7, 9, -6, 6},  {10, 12, -3, 6},
    {13, 15, 0, 6},  {16, 18, 1, 6}, {19, 21, 2, 6}, {22, 250, 3, 6},
};
constexpr ChainBand kZor5[] = {
    {0, 3, -6, 0},  {4, 6, -6, 3},   {7, 9, -6, 6},   {10, 12, -3, 6},  {13, 15, 0, 6},
    {16, 18, 1, 6}, {19, 21, 2, 6},  {22, 24, 3, 6},  {25, 27, 4, 6},   {28, 250, 5, 6},
};
constexpr ChainBand kZor6[] = {
    {0, 3, -6, 0},   {4, 6, -6, 3},   {7, 9, -6, 6},   {10, 12, -3, 6},  {13, 15, 0, 6},
    {16, 18, 1, 6},  {19, 21, 2, 6},  {22, 24, 3, 6},  {25, 27, 4, 6},   {28, 30, 5, 6},
    {31, 33, 6, 6},  {34, 36, 7, 6},  {37, 39, 8, 6},  {40, 280, 10, 6},
};

}  // namespace

constinit const ChainPath Zor4Path = MakeChainPath(kZor4);
constinit const ChainPath Zor5Path = MakeChainPath(kZor5);
constinit const ChainPath Zor6Path = MakeChainPath(kZor6);
