/*
 * Checks how numbers, durations and filled-in patterns are written, by comparing whole strings.
 * Most tests run a table of inputs and expected texts through functions that are given no
 * language. Those functions follow the language set on the fixture's Localization, so SetLanguage
 * has to come before the call whose text depends on it. The tests that set no language count on
 * the one the fixture starts with.
 */
#include "loca/LocaHelper.h"

#include "loca/ConcatFormat.h"
#include "loca/DurationFormatter.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using namespace LocaHelper;

class LocaTest : public testing::Test, public TestEngine {
protected:
    Localization localization;
};

TEST_F(LocaTest, WritesNumbers)
{
    // The two styles differ only in rounding: 12,375,000 is 12.375 million, which the first writes
    // as 12.4 and the second cuts to 12.3.
    const NumberStyle money{.IsMoney = true};
    const NumberStyle cutMoney{.IsMoney = true, .Round = false};
    // Exponents go in steps of three, so 1.7e308 becomes 170.0E306. Without a style, a value below
    // one is a percentage, while 1 itself is a plain number. A small negative sum that rounds to
    // zero must lose its sign too.
    const std::tuple<double, NumberStyle, const char*> cases[]{
        {1234.4, money, "$1,234"},
        {999999, money, "$999,999"},
        {1e6, money, "$1.0E6"},
        {123456789, {.IsMoney = true, .MaxParts = 6}, "$123,456,789"},
        {12375000, cutMoney, "$12.3E6"},
        {12375000, money, "$12.4E6"},
        {3.5e12, {.IsMoney = true, .Digits = 3, .Round = false}, "$3.500E12"},
        {3e54, cutMoney, "$3.0E54"},
        {1234.56, {.Round = false}, "1,234.6"},
        {1234.02, {.Round = false}, "1,234"},
        {0.25, {}, "25%"},
        {0.125, {}, "12.50%"},
        {1, {}, "1"},
        {1.5, {.ForcePercent = true}, "150%"},
        {1.5, {.AsMultiplier = true}, "x1.50"},
        {2500000, {.AsMultiplier = true}, "x2.5E6"},
        {0, money, "$0"},
        {-0.2, money, "$0"},
        {1.7e308, money, "$170.0E306"},
        {HUGE_VAL, money, "$∞"},
        {NAN, {}, "NaN"},
    };
    for (const auto& [value, style, text] : cases)
        EXPECT_EQ(AsExponentialString(value, style), text);
}

TEST_F(LocaTest, ALongSumIsWrittenWholeAndPastItsGroupsInTheShortForm)
{
    // Six groups of three hold 18 digits: 4.8e17 just fits and is written whole, while 1e18 needs
    // a seventh group and takes the short form.
    const NumberStyle hud{.IsMoney = true, .MaxParts = 6};
    const std::pair<double, const char*> cases[]{
        {0, "$0"},
        {215911, "$215,911"},
        {4.8e17, "$480,000,000,000,000,000"},
        {1e18, "$1.0E18"},
        // Not "$48,000,000,000,849.1E12".
        {4.80000000008491e25, "$48.0E24"},
        {1.7e308, "$170.0E306"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(AsWholeOrShortString(value, hud), text) << value;
    // With the same style, this function fills the groups first and puts the rest in the exponent:
    // 48,000,000,000,000 times 1E12 is 4.8e25.
    EXPECT_EQ(AsExponentialString(4.8e25, hud), "$48,000,000,000,000.0E12") << "the rule itself stays as it is";
}

TEST_F(LocaTest, NamesLargeNumbers)
{
    // Below a million there is no name, and the result is empty instead of the plain number.
    EXPECT_EQ(AsTextNumberString(999999), "");
    EXPECT_EQ(AsTextNumberString(1.5e6, {.IsMoney = true, .Digits = 0, .Round = false}), "$1 million");
    EXPECT_EQ(AsTextNumberString(2e66, {.Digits = 0}), "2 unvigintillion");
    EXPECT_EQ(AsTextNumberString(5e303, {.Digits = 0}), "5 unbelievableillion");

    // The index is the power of ten divided by three, less one: 1e63 gives 63 / 3 - 1 = 20,
    // vigintillion.
    const std::pair<int, const char*> names[]{
        {19, "novendecillion"},      {20, "vigintillion"},      {23, "tresvigintillion"},  {27, "septemvigintillion"},
        {37, "septentrigintillion"}, {63, "tresexagintillion"}, {86, "sexoctogintillion"}, {97, "septenonagintillion"},
    };
    for (const auto& [shortScale, name] : names)
        EXPECT_EQ(LookupTextNumber(shortScale), name);
}

TEST_F(LocaTest, WritesTimes)
{
    // At most two units are written, and a zero second unit is dropped without the next one moving
    // up: 86,461 seconds are 1d 0h 1min 1s, written "1d". Rounding comes before the split, so 59.5
    // becomes a full minute. Infinity ends at the figure for 2,147,483,647 seconds, the largest
    // 32-bit integer.
    const std::pair<double, const char*> times[]{
        {0, "0s"},       {45, "45s"},   {59.5, "1min"}, {125, "2min5s"},        {3725, "1h2min"},
        {90061, "1d1h"}, {86461, "1d"}, {NAN, "0s"},    {HUGE_VAL, "24855d3h"},
    };
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(AsTimeString(seconds), text);
    // The third argument keeps the zero unit that would otherwise be dropped. In the next call,
    // the false second argument makes 90 count as minutes.
    EXPECT_EQ(AsTimeString(3600, true, true), "1h0min");
    EXPECT_EQ(AsTimeString(90, false), "1h30min");

    // The middle value limits how many units are written. A zero unit is passed over, so 3,605
    // seconds show hours and seconds without minutes, and no time left gives an empty text.
    const std::tuple<double, int, const char*> countdowns[]{
        {90061, 2, "1d 01h"}, {3725, 2, "01h 02m"}, {3605, 3, "01h 05s"}, {45, 2, "45s"}, {45, 0, ""}, {0, 2, ""},
    };
    for (const auto& [seconds, units, text] : countdowns)
        EXPECT_EQ(DurationFormatter{units}.Value(seconds), text);
}

TEST_F(LocaTest, EachLanguageHasItsCultureAndFallsBackToEnglishPhrases)
{
    // Russian groups with a no-break space and French with a narrow one. An ordinary space would
    // look the same here but fail the comparison.
    const std::pair<const char*, const char*> cultures[]{
        {"English", "12,345.6"}, {"German", "12.345,6"},     {"Russian", "12\u00a0345,6"}, {"French", "12\u202f345,6"},
        {"Spanish", "12.345,6"}, {"Portuguese", "12.345,6"}, {"Italian", "12.345,6"},
    };
    for (const auto& [language, text] : cultures) {
        localization.SetLanguage(language);
        EXPECT_EQ(AsExponentialString(12345.6, {.Round = false}), text) << language;
        // A million has all its separators, also where a number of four digits stays whole.
        const QString separator = Culture().groupSeparator();
        EXPECT_EQ(AsGroupedString(1841290.25, 0), "1" + separator + "841" + separator + "290") << language;
        EXPECT_EQ(AsGroupedString(-1e9, 0), "-1" + separator + "000" + separator + "000" + separator + "000")
            << language;
        const QString point = Culture().decimalPoint();
        EXPECT_EQ(AsExponentialString(12375000, {.IsMoney = true, .Round = false}), "$12" + point + "3E6") << language;
        EXPECT_EQ(AsExponentialString(0.125), "12" + point + "50%") << language;
        EXPECT_EQ(AsExponentialString(1.5, {.AsMultiplier = true}), "x1" + point + "50") << language;
        // The expected name goes through FillPhrase as well, since a language may choose the form
        // of the name by the figure before it.
        EXPECT_EQ(AsTextNumberString(1.5e6, {.IsMoney = true, .Round = false}),
                  "$1" + point + "5 " + FillPhrase(localization.Find("Exponent6"), {"1" + point + "5"}))
            << language;
        EXPECT_EQ(AsTimeString(125),
                  "2" + localization.Find("AbbreviationMinutes") + "5" + localization.Find("AbbreviationSeconds"))
            << language;
        // Unlike AsTimeString, the countdown keeps the letters h and m in every language listed.
        EXPECT_EQ(DurationFormatter{2}.Value(3725), "01h 02m") << language;
        // The English table gives the keys, so a phrase that a language lacks has to come from
        // somewhere else. Only a null string fails; an empty phrase passes.
        for (const QString& key : Localization::LoadTable("en").keys())
            ASSERT_FALSE(localization.Find(key).isNull()) << language;
    }
}

TEST_F(LocaTest, AFourDigitNumberIsGroupedAsEachLanguageWritesIt)
{
    // Spanish leaves four digits together and starts grouping at five, which the check of 10,000
    // below confirms.
    const std::pair<const char*, const char*> cultures[]{
        {"English", "1,000"}, {"German", "1.000"}, {"Spanish", "1000"}, {"Portuguese", "1.000"}, {"Italian", "1.000"}};
    for (const auto& [language, text] : cultures) {
        localization.SetLanguage(language);
        EXPECT_EQ(AsGroupedString(1000, 0), text) << language;
        EXPECT_EQ(AsGroupedString(10000, 0), "10" + Culture().groupSeparator() + "000") << language;
    }
}

TEST_F(LocaTest, ThePlayersLanguageWinsOverTheSystems)
{
    // The setup is not handed the Localization, yet its effect is read from there, while the setup
    // is still alive.
    const auto startedIn = [&](QLocale::Language system) {
        const LocaSetup setup{QLocale(system)};
        return localization.CurrentLanguage();
    };
    EXPECT_EQ(startedIn(QLocale::Portuguese), "Portuguese");
    EXPECT_EQ(startedIn(QLocale::Polish), "English");
    // The stored choice stays for the rest of the test, so the checks that depend on the system's
    // language have to come before it.
    Preferences::Instance->SetString("Language", "German");
    EXPECT_EQ(startedIn(QLocale::Portuguese), "German");
}

TEST_F(LocaTest, AppendsFormats)
{
    QString text = "so far ";
    // The pattern covers a float without a picture (five decimals), a rounded one (2.75 as 02.8),
    // hexadecimal (171 is AB, padded to four), a doubled brace written as one, an index without an
    // argument and a brace left open. The last two are kept as they stand.
    ConcatFormat(text, u"{0} {0:00.0} {1:000} {1:X4} {2} {{0} {7} {", 2.75f, 171, u"Wood"_s);
    EXPECT_EQ(text, "so far 2.75000 02.8 171 00AB Wood {0} {7} {");
}

} // namespace
} // namespace wrenfall
