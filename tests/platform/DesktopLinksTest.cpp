#include "platform/DesktopLinks.h"

#include "engine/Text.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

TEST(DesktopLinks, OnlyWebPagesAndLettersLeaveTheGameAndEachOneNotOpenedSaysSo)
{
    // A desktop that would open anything: a file or a program named by a server's address is still never handed on.
    QStringList opened;
    const auto desktop = [&opened](const QUrl& address) {
        opened << address.toString();
        return true;
    };
    const struct {
        const char* Address;
        bool Opens;
    } cases[] = {
        {"https://example.org/wrenfall/discord", true},
        {"http://127.0.0.1:8080/pages/privacy.html", true},
        {"mailto:feedback@example.org?subject=Hello", true},
        {"file:///etc/passwd", false},
        {"steam://run/1", false},
        {"javascript:alert(1)", false},
        {"/home/player/.bashrc", false},
    };
    for (const auto& link : cases)
        EXPECT_EQ(OpenOnDesktop(QUrl(QString::fromLatin1(link.Address)), desktop), link.Opens) << link.Address;
    EXPECT_THAT(opened,
                testing::ElementsAre("https://example.org/wrenfall/discord", "http://127.0.0.1:8080/pages/privacy.html",
                                     "mailto:feedback@example.org?subject=Hello"));
}

TEST(DesktopLinks, ADeviceWithNothingToOpenALinkWithIsNoLinkOpened)
{
    EXPECT_FALSE(OpenOnDesktop(QUrl(u"https://example.org/wrenfall/discord"_s), [](const QUrl&) { return false; }));
    // The headless platform has neither a browser nor a mail program.
    EXPECT_FALSE(OpenOnDesktop(QUrl(u"mailto:feedback@example.org"_s)));
}

} // namespace
} // namespace wrenfall
