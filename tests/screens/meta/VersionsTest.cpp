/*
 * Checks CompareVersions on pairs of version texts, where 1 means that the second is newer, -1
 * that the first is, and 0 that they are equal.
 */
#include "screens/meta/MetaContext.h"

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

TEST(Versions, AShorterVersionIsOlderAndEachPartCountsAsANumber)
{
    // Parts are compared as numbers, so 1.10 beats 1.9. A part that is empty or no number counts
    // as 0: 1..2 equals 1.0.2. Length decides only between equal parts, which makes 1.2 older than
    // 1.2.0.
    const struct {
        const char16_t* First;
        const char16_t* Second;
        int Order;
    } cases[] = {{u"1.2", u"1.2", 0},   {u"1.2", u"1.2.3", 1},    {u"1.2.3", u"1.2", -1}, {u"1.3", u"1.2.9", -1},
                 {u"1.2.9", u"1.3", 1}, {u"1.10", u"1.9", -1},    {u"1.2", u"1.2.0", 1},  {u"2", u"10", 1},
                 {u"1.b", u"1.a", 0},   {u"1.x.3", u"1.0.2", -1}, {u"", u"1", 1},         {u"1..2", u"1.0.2", 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(QString::fromUtf16(expected.First).toStdString() + " against "
                     + QString::fromUtf16(expected.Second).toStdString());
        EXPECT_EQ(MetaContext::CompareVersions(QString::fromUtf16(expected.First), QString::fromUtf16(expected.Second)),
                  expected.Order);
    }
}

} // namespace
} // namespace wrenfall
