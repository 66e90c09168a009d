// Which OpenGL renderers draw on the CPU: those make the window use the app's own
// software drawing instead.
#include <gtest/gtest.h>

#include "engine/sdl/renderer_choice.h"

namespace {

TEST(RendererChoiceTest, CpuRasterizersAreToldFromGpus) {
    struct Case {
        const char* glRenderer;
        bool cpu;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2) swrast", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (Apple M1)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::sdl::IsCpuRasterizer(c.glRenderer), c.cpu) << c.glRenderer;
}

} // namespace
