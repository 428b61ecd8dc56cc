/*
 * Checks the path from a written number to the word form that goes with it. FormOf maps a language
 * code and a count to the index of a form, CountIn reads the count back from a text already
 * written in the current language, and FillPhrase uses such counts to choose the forms in a
 * pattern. The last test follows this through to the names of large numbers. FormOf is given its
 * language, while the other calls follow the one set on the fixture's Localization.
 */
#include "loca/Plurals.h"

#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class PluralsTest : public testing::Test, public TestEngine {
protected:
    Localization localization;
};

TEST_F(PluralsTest, EachLanguageTakesTheFormOfItsCount)
{
    // The forms' indices for the counts 0, 1, 2, 4, 5, 11, 21, 22, 25, 101, 111, 1.5 and 1,000,000.
    const double counts[] = {0, 1, 2, 4, 5, 11, 21, 22, 25, 101, 111, 1.5, 1e6};
    // Russian goes by the last digits: 21 and 101 take the first form like 1, 22 the second like
    // 2, but 11 and 111 the third. French and Portuguese use the singular for 0 and 1.5 as well.
    const std::pair<const char*, std::vector<int>> languages[]{
        {"EN", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {"DE", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"ES", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {"IT", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"FR", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}}, {"PT", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {"RU", {2, 0, 1, 1, 2, 2, 0, 1, 2, 0, 2, 1, 2}},
    };
    for (const auto& [code, forms] : languages) {
        // The whole row is gathered before comparing, so a failure shows every form of the
        // language at once.
        std::vector<int> taken;
        for (const double count : counts)
            taken.push_back(Plurals::FormOf(QString::fromUtf8(code), count));
        EXPECT_EQ(taken, forms) << code;
    }
}

TEST_F(PluralsTest, AFilledInArgumentReadsAsItsCountInTheLanguageThatWroteIt)
{
    // The same dot means different things: German "1.234" is 1234 because the dot separates groups
    // there, while in Russian, which groups with a space, "1.5" is still one and a half. Signs,
    // currency and exponents must not disturb the reading.
    const std::tuple<const char*, const char*, double> cases[]{
        {"English", "1,234", 1234},     {"English", "1.5", 1.5},         {"German", "1.234", 1234},
        {"German", "1,5", 1.5},         {"Russian", "1\u00a0234", 1234}, {"Russian", "2,5", 2.5},
        {"French", "1\u202f000", 1000}, {"English", "+21", 21},          {"English", "$12.3E6", 12.3e6},
        {"Russian", "1.5", 1.5},
    };
    for (const auto& [language, text, count] : cases) {
        localization.SetLanguage(QString::fromUtf8(language));
        EXPECT_DOUBLE_EQ(Plurals::CountIn(QString::fromUtf8(text)), count) << language << ' ' << text;
    }
    // The result has to be not finite, since 0 would pass for a real count.
    EXPECT_FALSE(std::isfinite(Plurals::CountIn(u"many"_s))) << "a text without a digit";
}

TEST_F(PluralsTest, APhraseTakesItsFormsByTheCountOfTheirArgument)
{
    // In "{0} {0|gem|gems}" the first part writes the argument and the second chooses by it: "1"
    // gives form 0, "gem", and "0" gives form 1, "gems". Arguments are texts, so their count is
    // read back in the language set.
    const std::tuple<const char*, const char*, std::vector<QString>, const char*> cases[]{
        {"English", "{0} {0|gem|gems}", {u"1"_s}, "1 gem"},
        {"English", "{0} {0|gem|gems}", {u"0"_s}, "0 gems"},
        {"French", "{0} {0|gemme|gemmes}", {u"0"_s}, "0 gemme"},
        {"Russian", "{0} {0|кристалл|кристалла|кристаллов}", {u"22"_s}, "22 кристалла"},
        {"Russian", "{0} {0|кристалл|кристалла|кристаллов}", {u"12"_s}, "12 кристаллов"},
        // The choice reads its own argument, whichever stands first.
        {"English", "{1} of {0} {1|slot|slots}", {u"3"_s, u"1"_s}, "1 of 3 slot"},
        // A form too few stands for the rest; what is no choice stays as it is.
        {"Russian", "{0} {0|день|дня}", {u"5"_s}, "5 дня"},
        {"English", "{0|a} {x|y} {9|z}", {u"5"_s}, "a {x|y} {9|z}"},
        // A form may hold the count itself, where the words around it change with it.
        {"German",
         "Inzwischen {0|ist {0} Edelstein|sind {0} Edelsteine} da.",
         {u"1"_s},
         "Inzwischen ist 1 Edelstein da."},
        {"German",
         "Inzwischen {0|ist {0} Edelstein|sind {0} Edelsteine} da.",
         {u"3"_s},
         "Inzwischen sind 3 Edelsteine da."},
        {"Russian",
         "{0|пришёл {0} кристалл|пришло {0} кристалла|пришло {0} кристаллов}.",
         {u"21"_s},
         "пришёл 21 кристалл."},
        {"Italian", "{0} richiede {1|un'altra gemma|altre {1} gemme}.", {u"X"_s, u"4"_s}, "X richiede altre 4 gemme."},
    };
    for (const auto& [language, pattern, arguments, text] : cases) {
        // Has to come before FillPhrase, which learns the language from here alone.
        localization.SetLanguage(QString::fromUtf8(language));
        EXPECT_EQ(FillPhrase(QString::fromUtf8(pattern), arguments), QString::fromUtf8(text)) << pattern;
    }
}

TEST_F(PluralsTest, ALargeNumbersNameTakesTheFormOfItsFigure)
{
    // The figure before the name decides, not the full value: 1.5e9 is written as 1,5, which takes
    // the singular in Portuguese, hence "bilhão", while 3e9 gives "bilhões".
    const std::tuple<const char*, double, int, const char*> cases[]{
        {"Spanish", 1e6, 0, "1 millón"},        {"Spanish", 2e6, 0, "2 millones"},
        {"Spanish", 1e9, 0, "1 mil millones"},  {"Italian", 1e9, 0, "1 miliardo"},
        {"Portuguese", 1.5e9, 1, "1,5 bilhão"}, {"Portuguese", 3e9, 0, "3 bilhões"},
        {"English", 1e18, 0, "1 quintillion"},
    };
    for (const auto& [language, value, digits, text] : cases) {
        localization.SetLanguage(QString::fromUtf8(language));
        EXPECT_EQ(LocaHelper::AsTextNumberString(value, {.Digits = digits, .Round = false}), QString::fromUtf8(text))
            << language << ' ' << value;
    }
}

} // namespace
} // namespace wrenfall
