// Logarithms, powers, angles and lengths that give the same bits on every
// platform: the double nearest to the true value, computed in double-double
// arithmetic (about 100 bits) from nothing but IEEE additions,
// multiplications, divisions and square roots, then rounded once.
//
// The C library's functions differ between libraries and even between
// processors (a library may pick a variant that uses fused multiply-adds at
// run time), in the last bit of one result in a few; a curve written with
// all its digits (ExactNumber) would then differ between the desktop, the
// command line and the web edition. These do not.
//
// The caller guarantees nothing beyond the arguments' types: every double,
// also 0, infinities and NaNs, has the documented answer.
//
//   NearestLog10(1000) -> 3            NearestLog10(0.5) -> -0.3010299956639812
//   NearestLog10(0) -> -inf            NearestLog10(-1) -> nan
//   NearestExp10(3) -> 1000            NearestExp10(-0.5) -> 0.31622776601683794
//   NearestAtan2(1, 0) -> pi / 2       NearestAtan2(0, -1) -> pi    NearestAtan2(-0.0, -1) -> -pi
//   NearestHypot(3, 4) -> 5            NearestHypot(inf, nan) -> inf
#pragma once

// log10 x; -inf for 0 (either sign), nan below 0 and for nan, inf for inf.
double NearestLog10(double x);
// 10^y; 0 and inf where it leaves the doubles, nan for nan.
double NearestExp10(double y);
// The angle of the point (x, y) in (-pi, pi] as atan2 defines it, the
// signs of zeros included; nan when either is nan, the usual answers for
// infinities.
double NearestAtan2(double y, double x);
// sqrt(x² + y²) without overflow or underflow on the way; inf when either
// is infinite (also with a nan), else nan when either is nan.
double NearestHypot(double x, double y);
