// Declares a fuzz entry point. In the fuzz preset each *_fuzz.cpp becomes its own libFuzzer program; in the
// normal build the same function is linked into fuzz_replay_tests and run over inputs the tests build.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef QUILLON_FUZZ_MAIN
#define QUILLON_FUZZ_FORWARD(name)                                                                           \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                                \
        return name(data, size);                                                                             \
    }
#else
#define QUILLON_FUZZ_FORWARD(name)
#endif

#define QUILLON_FUZZ_ENTRY(name)                                                                             \
    int name(const uint8_t* data, size_t size);                                                              \
    QUILLON_FUZZ_FORWARD(name)                                                                               \
    int name(const uint8_t* data, size_t size)
