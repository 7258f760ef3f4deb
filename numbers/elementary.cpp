#include "numbers/elementary.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

// A double-double: hi + lo with |lo| <= ulp(hi) / 2.
struct Twofold {
    double hi;
    double lo;
};

// Step 0: the exact sum and product of two doubles (Knuth's two-sum,
// Dekker's split product; no fused multiply-add is assumed).
Twofold TwoSum(double a, double b) {
    const double sum = a + b;
    const double bVirtual = sum - a;
    const double aVirtual = sum - bVirtual;
    return {sum, (a - aVirtual) + (b - bVirtual)};
}

Twofold QuickTwoSum(double a, double b) {  // |a| >= |b|
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

void Split(double a, double& high, double& low) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double t = kSplitter * a;
    high = t - (t - a);
    low = a - high;
}

Twofold TwoProduct(double a, double b) {
    const double product = a * b;
    double aHigh, aLow, bHigh, bLow;
    Split(a, aHigh, aLow);
    Split(b, bHigh, bLow);
    const double error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {product, error};
}

Twofold Add(Twofold a, Twofold b) {
    Twofold s = TwoSum(a.hi, b.hi);
    const Twofold t = TwoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = QuickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return QuickTwoSum(s.hi, s.lo);
}

Twofold Negate(Twofold a) { return {-a.hi, -a.lo}; }

Twofold Multiply(Twofold a, Twofold b) {
    Twofold p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return QuickTwoSum(p.hi, p.lo);
}

Twofold Multiply(Twofold a, double b) {
    Twofold p = TwoProduct(a.hi, b);
    p.lo += a.lo * b;
    return QuickTwoSum(p.hi, p.lo);
}

Twofold Divide(Twofold a, Twofold b) {
    const double q1 = a.hi / b.hi;
    Twofold r = Add(a, Negate(Multiply(b, q1)));
    const double q2 = r.hi / b.hi;
    r = Add(r, Negate(Multiply(b, q2)));
    const double q3 = r.hi / b.hi;
    return Add(QuickTwoSum(q1, q2), Twofold{q3, 0.0});
}

double Rounded(Twofold a) { return a.hi + a.lo; }

// The constants, each the double-double nearest to it.
constexpr Twofold kLn2{0.6931471805599453, 2.3190468138462996e-17};
constexpr Twofold kLn10{2.302585092994046, -2.1707562233822494e-16};
constexpr Twofold kPi{3.141592653589793, 1.2246467991473532e-16};
constexpr Twofold kHalfPi{1.5707963267948966, 6.123233995736766e-17};
// atan(k / 16) for k = 0 ... 16.
constexpr Twofold kAtanSixteenths[17] = {
    {0.0, 0.0},
    {0.06241880999595735, -1.5490756308295046e-18},
    {0.12435499454676144, -3.1253241424539383e-18},
    {0.18534794999569476, 4.180692268843079e-18},
    {0.24497866312686414, 1.0698755618734451e-17},
    {0.3028848683749714, -1.1010827903001369e-17},
    {0.35877067027057225, -2.4623815582638635e-17},
    {0.4124104415973873, -1.587652227770689e-17},
    {0.4636476090008061, 2.2698777452961687e-17},
    {0.5123894603107377, -2.5462781472855804e-17},
    {0.5585993153435624, -5.4556305485916264e-18},
    {0.6022873461349642, 2.950430737228402e-17},
    {0.6435011087932844, 1.5834785051444286e-17},
    {0.6823165548747481, 6.943223671560008e-18},
    {0.7188299996216245, -2.1478388444456983e-17},
    {0.7531512809621944, -2.4256934659182068e-17},
    {0.7853981633974483, 3.061616997868383e-17},
};

// Step 1: ln x for a finite x > 0. x = m 2^e with m in [1/√2, √2); with
// f = (m - 1) / (m + 1), |f| <= 0.1716, ln m = 2 (f + f³/3 + f⁵/5 + ...):
// 24 terms take the remainder below 2^-110.
Twofold NaturalLog(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // [0.5, 1)
    if (m < 0.70710678118654752) {
        m *= 2;
        exponent -= 1;
    }
    // m - 1 is exact (Sterbenz); m + 1 needs two doubles.
    const Twofold f = Divide(Twofold{m - 1.0, 0.0}, TwoSum(m, 1.0));
    const Twofold f2 = Multiply(f, f);
    Twofold sum{0.0, 0.0};
    for (int k = 47; k >= 3; k -= 2) {
        // Horner from the smallest term: sum = f² (1/k + sum)
        sum =
            Multiply(Add(sum, Divide(Twofold{1.0, 0.0}, Twofold{static_cast<double>(k), 0.0})), f2);
    }
    const Twofold series = Multiply(Add(Twofold{1.0, 0.0}, sum), f);
    return Add(Multiply(series, 2.0), Multiply(kLn2, static_cast<double>(exponent)));
}

// Step 2: e^t for a double-double t with |t| <= 745. t = k ln2 + r with
// |r| <= ln2 / 2, then r halved 8 times (|r| < 0.0014) so that 14 terms of
// the series take the remainder below 2^-110; squared 8 times back.
double Exponential(Twofold t) {
    const double k = std::nearbyint(t.hi / kLn2.hi);
    Twofold r = Add(t, Negate(Multiply(kLn2, k)));
    r = {std::ldexp(r.hi, -8), std::ldexp(r.lo, -8)};
    // e^r - 1 by Horner, so that squaring keeps its small part.
    Twofold sum{0.0, 0.0};
    for (int n = 14; n >= 1; --n) {
        sum =
            Multiply(Add(sum, Twofold{1.0, 0.0}), Divide(r, Twofold{static_cast<double>(n), 0.0}));
    }
    for (int i = 0; i < 8; ++i) {
        // (1 + s)² - 1 = 2s + s²
        sum = Add(Multiply(sum, 2.0), Multiply(sum, sum));
    }
    // (Below the normal doubles this rounds twice; no caller goes there.)
    return std::ldexp(Rounded(Add(Twofold{1.0, 0.0}, sum)), static_cast<int>(k));
}

// Step 3: atan t for 0 <= t <= 1 (a double-double): t = c + d with c = k/16
// the nearest sixteenth, atan t = atan c + atan u, u = (t - c) / (1 + t c),
// |u| <= 1/32, and 12 terms of u - u³/3 + u⁵/5 - ... leave below 2^-120.
Twofold ArcTangent(Twofold t) {
    const int k = static_cast<int>(std::nearbyint(t.hi * 16));
    assert(k >= 0 && k <= 16);
    const double c = k / 16.0;
    const Twofold u = Divide(Add(t, Twofold{-c, 0.0}), Add(Twofold{1.0, 0.0}, Multiply(t, c)));
    const Twofold u2 = Multiply(u, u);
    Twofold sum{0.0, 0.0};
    for (int n = 25; n >= 3; n -= 2) {
        const Twofold term = Divide(Twofold{1.0, 0.0}, Twofold{static_cast<double>(n), 0.0});
        sum = Multiply(Add(Negate(sum), term), u2);  // alternating: u²(1/n - sum)
    }
    const Twofold series = Multiply(Add(Twofold{1.0, 0.0}, Negate(sum)), u);
    return Add(kAtanSixteenths[k], series);
}

}  // namespace

double NearestLog10(double x) {
    if (std::isnan(x) || x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    if (std::isinf(x)) return x;
    return Rounded(Divide(NaturalLog(x), kLn10));
}

double NearestExp10(double y) {
    if (std::isnan(y)) return y;
    if (y > 309) return std::numeric_limits<double>::infinity();
    if (y < -324) return 0.0;
    return Exponential(Multiply(kLn10, y));
}

double NearestAtan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    const bool negative = std::signbit(y);
    auto withSign = [negative](Twofold angle) {
        return negative ? -Rounded(angle) : Rounded(angle);
    };
    if (y == 0) {
        // On the real axis: 0 to the right (+0 included), pi to the left.
        return std::signbit(x) ? withSign(kPi) : (negative ? -0.0 : 0.0);
    }
    if (x == 0) return withSign(kHalfPi);
    if (std::isinf(x) || std::isinf(y)) {
        const double angle =
            std::isinf(y) ? (std::isinf(x) ? (x > 0 ? Rounded(kPi) / 4 : 3 * Rounded(kPi) / 4)
                                           : Rounded(kHalfPi))
                          : (x > 0 ? 0.0 : Rounded(kPi));
        return negative ? -angle : angle;
    }
    // The angle from the positive x axis in [0, pi / 2] of (|x|, |y|) by the
    // smaller over the larger, which is then at most 1.
    const double ax = std::abs(x);
    const double ay = std::abs(y);
    // Both scaled by the same power of two, so that neither the quotient
    // below nor its remainder leaves the doubles.
    int exponent = 0;
    std::frexp(std::max(ax, ay), &exponent);
    const double sx = std::ldexp(ax, -exponent);
    const double sy = std::ldexp(ay, -exponent);
    Twofold angle =
        sy <= sx ? ArcTangent(Divide(Twofold{sy, 0.0}, Twofold{sx, 0.0}))
                 : Add(kHalfPi, Negate(ArcTangent(Divide(Twofold{sx, 0.0}, Twofold{sy, 0.0}))));
    if (x < 0) angle = Add(kPi, Negate(angle));
    return withSign(angle);
}

double NearestHypot(double x, double y) {
    if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    const double ax = std::abs(x);
    const double ay = std::abs(y);
    const double larger = std::max(ax, ay);
    if (larger == 0) return 0.0;
    int exponent = 0;
    std::frexp(larger, &exponent);
    // Scaled to [0.5, 1) for the larger: the squares neither overflow nor
    // lose the smaller one's bits that matter.
    const double sx = std::ldexp(ax, -exponent);
    const double sy = std::ldexp(ay, -exponent);
    const Twofold sum = Add(TwoProduct(sx, sx), TwoProduct(sy, sy));
    // √s = r + (s - r²) / 2r, one Newton step from the rounded root.
    const double r = std::sqrt(sum.hi);
    const Twofold residual = Add(sum, Negate(TwoProduct(r, r)));
    const Twofold root = Add(Twofold{r, 0.0}, Divide(residual, Twofold{2 * r, 0.0}));
    return std::ldexp(Rounded(root), exponent);
}
