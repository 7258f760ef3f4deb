// Arithmetic helpers that every formula shares.
#pragma once

#include <cfenv>
#include <cmath>

// pow as the formulas write it. A square is the correctly rounded x * x in
// every build type: the library's pow(x, 2.0) can differ from it in the last
// bit, and the compiler replaces the call by x * x only when optimising.
// Every other power is the library's pow.
inline double Pow(double base, double exponent) {
    if (exponent == 2.0) {
        return base * base;
    }
    return std::pow(base, exponent);
}

// For its lifetime: round to nearest with every floating-point exception
// masked, as the formulas require; the caller's environment (rounding mode,
// exception mask and flags) comes back afterwards.
class CalcFloatEnvironment {
public:
    CalcFloatEnvironment() {
        std::feholdexcept(&m_saved);
        std::fesetround(FE_TONEAREST);
    }
    ~CalcFloatEnvironment() { std::fesetenv(&m_saved); }
    CalcFloatEnvironment(const CalcFloatEnvironment&) = delete;
    CalcFloatEnvironment& operator=(const CalcFloatEnvironment&) = delete;

private:
    std::fenv_t m_saved;
};
