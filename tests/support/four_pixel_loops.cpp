// TROMSEL_TEST_FOUR_PIXELS=1: the device's lit rows drawn by its four-pixel (SSE2) loops even on
// a processor with AVX2, so that the device's tests see both (tests/CMakeLists.txt runs them so).
#include "platform/d3d9_raster_avx2.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class FourPixelLoops : public ::testing::Environment {
    // After every start-up choice has been made.
    void SetUp() override { d3d9::avx2::used = false; }
};

[[maybe_unused]] const bool kRegistered = std::getenv("TROMSEL_TEST_FOUR_PIXELS") &&
                                          ::testing::AddGlobalTestEnvironment(new FourPixelLoops);

}  // namespace
