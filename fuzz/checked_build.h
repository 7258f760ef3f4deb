// The fuzz targets are there to make the number code's assertions fire, so
// they build only with assertions on (KALVEX_FUZZ keeps NDEBUG undefined in
// every build type). The ordinary build replays their saved inputs
// (KALVEX_FUZZ_REPLAY, replay_main.cpp) with the assertions it has: there
// the targets' own checks hold.
#pragma once

#if defined(NDEBUG) && !defined(KALVEX_FUZZ_REPLAY)
#error "the fuzz targets need the assertions: configure with -DKALVEX_FUZZ=ON"
#endif
