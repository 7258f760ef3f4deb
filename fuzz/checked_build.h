// The fuzz targets are there to make the number code's assertions fire, so
// they build only with assertions on (KALVEX_FUZZ keeps NDEBUG undefined in
// every build type).
#pragma once

#ifdef NDEBUG
#error "the fuzz targets need the assertions: configure with -DKALVEX_FUZZ=ON"
#endif
