/*
 * Checks how a driver's renderer name is sorted into software or hardware, then starts a whole
 * game on a virtual screen and looks at the libraries it has loaded. The second check reads the
 * running process's memory map under /proc, so it needs Linux and a game that is still alive when
 * the map is read.
 */
#include "app/RendererChoice.h"
#include "engine/Text.h"
#include "support/ProgramRun.h"
#include "support/VirtualScreen.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(RendererChoiceTest, OnlyRasterisersOnTheProcessorAreTakenForSoftware)
{
    // The Radeon name contains "LLVM 15.0.6" just as the llvmpipe name does, yet must come out
    // false, so matching on LLVM alone is not enough.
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

/// The libraries of an OpenGL driver that the process has loaded.
QStringList DriversLoaded(qint64 pid)
{
    QFile maps(u"/proc/%1/maps"_s.arg(pid));
    // An unreadable map gives one made-up entry rather than an empty list. Otherwise a game that
    // had already ended would pass the check for no drivers.
    if (!maps.open(QIODevice::ReadOnly))
        return {u"(no map)"_s};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The path is the last field of a map line, so the text after the last space names the
        // library.
        if (line.contains("_dri.so") || line.contains("libLLVM"))
            found << QString::fromLatin1(line.mid(line.lastIndexOf(' ') + 1));
    }
    // One library is mapped in several segments, each with a line of its own.
    found.removeDuplicates();
    return found;
}

TEST(RendererChoiceTest, AGameDrawnByTheSoftwareSceneGraphCarriesNoOpenGlDriver)
{
    const VirtualScreen screen;
    ASSERT_FALSE(screen.Name().isEmpty()) << qPrintable(screen.Failure());
    const QTemporaryDir folder;
    const QTemporaryDir logs;
    ProgramRun game({.DataPath = folder.path(),
                     .LogPath = logs.filePath(u"wrenfall.log"_s),
                     .Arguments = {u"--offline"_s},
                     .Display = screen.Name()});

    // OpenGL under this server is drawn by the processor.
    ASSERT_TRUE(game.WaitForLine(u"Renderer: the software scene graph"_s, 30'000)) << qPrintable(game.Log());
    // Its window shown, and loading.
    ASSERT_TRUE(game.WaitForLine(u"TransitionState"_s, 30'000)) << qPrintable(game.LogTail());
    EXPECT_THAT(DriversLoaded(game.Pid()), testing::IsEmpty());
}

} // namespace
} // namespace wrenfall
