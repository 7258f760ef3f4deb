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
//
// On x86-64 double arithmetic and the C library's double functions run on
// SSE, whose whole environment is the MXCSR register; the x87 unit keeps its
// own rounding mode and masks in its control word, which fegetround and
// fetestexcept consult too. Saving and loading those two registers does what
// feholdexcept and fesetenv do for the formulas, at a fraction of the cost of
// the x87 environment instructions these use (fnstenv, fldenv). Elsewhere
// (other processors, WebAssembly) the standard functions do it.
class CalcFloatEnvironment {
public:
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    CalcFloatEnvironment() {
        m_savedCsr = __builtin_ia32_stmxcsr();
        __builtin_ia32_ldmxcsr(kCsrForFormulas);
        __asm__ volatile("fnstcw %0" : "=m"(m_savedControl));
        const unsigned short control =
            static_cast<unsigned short>((m_savedControl | kX87AllMasked) & ~kX87RoundingBits);
        m_controlChanged = control != m_savedControl;
        if (m_controlChanged) {
            __asm__ volatile("fldcw %0" : : "m"(control));
        }
    }
    ~CalcFloatEnvironment() {
        if (m_controlChanged) {
            __asm__ volatile("fldcw %0" : : "m"(m_savedControl));
        }
        __builtin_ia32_ldmxcsr(m_savedCsr);
    }
#else
    CalcFloatEnvironment() {
        std::feholdexcept(&m_saved);
        std::fesetround(FE_TONEAREST);
    }
    ~CalcFloatEnvironment() { std::fesetenv(&m_saved); }
#endif
    CalcFloatEnvironment(const CalcFloatEnvironment&) = delete;
    CalcFloatEnvironment& operator=(const CalcFloatEnvironment&) = delete;

private:
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // MXCSR: the six exception masks set (bits 7 to 12), round to nearest
    // (bits 13 and 14 clear), no flags (bits 0 to 5), no denormals-are-zero
    // (bit 6) and no flush-to-zero (bit 15).
    static constexpr unsigned kCsrForFormulas = 0x1F80;
    // x87 control word: the six exception masks and the rounding field
    // (00: to nearest); its precision field stays as the caller left it.
    static constexpr unsigned short kX87AllMasked = 0x003F;
    static constexpr unsigned short kX87RoundingBits = 0x0C00;
    unsigned m_savedCsr;
    unsigned short m_savedControl;
    bool m_controlChanged;
#else
    std::fenv_t m_saved;
#endif
};
