/*
 * Parses hub records from JSON and checks what the game reads from them: the newest save, the text
 * of its last login, log lines without credentials, and the running time of campaigns.
 */
#include "engine/data/Json.h"
#include "model/hub/KynCampaign.h"
#include "model/hub/KynLoginRequest.h"
#include "model/hub/KynUser.h"
#include "support/Printers.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

// Holds the awkward input on purpose: null members, a login time that is no number, and times
// given both as text and as a number.
const QByteArray ACCOUNT = R"({"id":"hub1","authToken":"secret","identities":null,"gameUsers":{"other":null,"drel":[
    {"id":"a","lastlogin":"soon","authToken":"secret"},{"id":"b","lastlogin":"100"},{"id":"c","lastlogin":100},
    {"id":"d","lastlogin":"99"}]}})";

TEST(HubRecords, TheNewestSaveIsTheFirstOfThosePlayedLast)
{
    const auto user = FromJsonText<KynUser>(ACCOUNT);
    // Saves b and c share the latest time, 100, and the first of them wins. The game's name is
    // found regardless of case.
    EXPECT_EQ(user.GetNewestSavegame(u"DREL"_s)->id, u"b"_s);
    EXPECT_FALSE(user.GetNewestSavegame(u"other"_s) || user.GetNewestSavegame(u"unknown"_s));

    const QLocale german(QLocale::German);
    EXPECT_EQ(user.GetLastLoginForSavegame(u"drel"_s, u"b"_s, german), u"Donnerstag, 1. Januar 1970 00:01:40"_s);
    // An unreadable time falls back to the account's own last login, whereas an unknown save gives
    // a null string.
    EXPECT_EQ(user.GetLastLoginForSavegame(u"drel"_s, u"a"_s, german), user.GetLastLogin(german));
    EXPECT_TRUE(user.GetLastLoginForSavegame(u"drel"_s, u"z"_s, german).isNull());
}

TEST(HubRecords, WhatIsLoggedHoldsNoCredential)
{
    // The e-mail method carries the word in both of its fields, so its identifier must be hidden
    // as well, while the hub id may show.
    const KynLoginRequest login{
        {{LoginMethod::KYN, u"hub1"_s, u"secret"_s}, {LoginMethod::EMAIL, u"secret"_s, u"secret"_s}}};
    for (const QString& line : {login.ToString(), FromJsonText<KynUser>(ACCOUNT).ToString()}) {
        EXPECT_TRUE(line.contains(u"hub1"));
        EXPECT_FALSE(line.contains(u"secret"));
    }
}

TEST(HubRecords, ACampaignNeedsItsPayloadAndEndsAtItsLastSecond)
{
    auto campaign =
        FromJsonText<KynCampaign>(uR"({"campaignType":"PROMO","startTime":10,"endTime":20,"newsData":{}})"_s);
    // The type alone does not make it a promo, and a news payload does not make it news while the
    // type says otherwise.
    EXPECT_FALSE(campaign.IsPromo() || campaign.IsNews());
    campaign.promoData.emplace();
    EXPECT_TRUE(campaign.IsPromo());

    // The start counts and the end does not. Before the start nothing remains either, rather than
    // the full ten seconds.
    for (const auto& [now, remaining] : {std::pair{9, 0}, {10, 10}, {19, 1}, {20, 0}, {21, 0}})
        EXPECT_EQ(campaign.RemainingTime(now), remaining) << now;
}

} // namespace
} // namespace wrenfall
