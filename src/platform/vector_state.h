// The processor's wide vector registers left half-used by library code (the C library's copies and fills
// use them on processors that have them): plain two-lane code that runs after, as ours does, then waits on
// their upper halves at nearly every instruction, and a tight loop runs at half its speed or worse. Long
// loops of ours clear those halves first.
#pragma once

namespace platform {

inline void clearUpperVectorHalves() {
    // Built for the wide registers, the compiler's own code neither suffers this nor may lose what it keeps in
    // their upper halves; built without, it keeps nothing there and the lower halves stay as they are.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && !defined(__AVX__)
    static const bool wide = __builtin_cpu_supports("avx");
    if (wide)
        asm volatile("vzeroupper");
#endif
}

} // namespace platform
