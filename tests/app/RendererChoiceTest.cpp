#include "app/RendererChoice.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(RendererChoiceTest, OnlyRasterisersOnTheProcessorAreTakenForSoftware)
{
    const std::pair<const char*, bool> names[]{
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
    };
    for (const auto& [name, isSoftware] : names)
        EXPECT_EQ(IsSoftwareRasteriser(QString::fromLatin1(name)), isSoftware) << name;
}

} // namespace
} // namespace wrenfall
