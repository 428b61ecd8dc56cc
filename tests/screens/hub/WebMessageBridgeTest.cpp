/*
 * Checks which console lines of a hub web page the bridge acts on. A line is composed by hand or
 * taken from the shipped page's buy button, then handed to the bridge together with the address it
 * came from. What counts is the change in the gem balance and whether the quit signal fired. The
 * address set as loadedUrl decides which source may act, so it has to be set before a line is
 * received. The last test checks origin comparison and outside links without a running game.
 */
#include "screens/hub/web/WebMessageBridge.h"
#include "backend/game/Player.h"
#include "engine/io/Assets.h"
#include "hub/PlatformManager.h"
#include "shop/PremiumManager.h"
#include "support/TestGame.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using namespace testing;

const QUrl PAGE(u"http://127.0.0.1:8640/pages/promotion"_s);

// The arguments are only the members of the args object; the braces around the second placeholder
// stay in the text and enclose them.
QString Message(const char* path, const char* arguments)
{
    return WebMessageBridge::PREFIX + Format(uR"({"path": "{0}", "args": {{1}}})", ToText(path), ToText(arguments));
}

class WebMessages : public Test, public TestGame {
protected:
    void SetUp() override
    {
        PlayAs({.Gems = 50});
        bridge.setProperty("loadedUrl", PAGE);
    }

    struct Outcome {
        int GemsSpent;
        bool Quit;
    };

    // Gems spent are the balance before minus the balance after, so a purchase counts as a
    // positive number. The spy has to exist before the line is received, or a quit signalled at
    // once would be missed.
    Outcome Receive(const QString& line, const QUrl& source = PAGE)
    {
        const int gems = PremiumManager::CurrentPremiumCurrency();
        QSignalSpy quit(&bridge, &WebMessageBridge::quitRequested);
        bridge.receive(line, source);
        // Time passes before anything is read, so an effect that comes a little later is still
        // counted.
        Pass(3);
        return {gems - PremiumManager::CurrentPremiumCurrency(), quit.count() > 0};
    }

    WebMessageBridge bridge;
};

TEST_F(WebMessages, APageOfTheLoadedOriginSpendsAndClosesAndNoOtherDoes)
{
    const QString buy = Message("transaction", R"("transactionId": "TimeWarp1", "buy": "true", "consume": "true")");
    const QString buyAndQuit =
        Message("transaction",
                R"("transactionId": "TimeWarp1", "buy": "true", "consume": "true", "amount": "1", "quit": "true")");
    struct Case {
        QString Line;
        QUrl Source;
        int GemsSpent;
        bool Quit;
    };
    // The path may differ from the loaded page, but host, scheme and port may not: localhost is
    // refused although the page was loaded from 127.0.0.1. A transaction without consume, or with
    // the amount 2x, spends nothing and its quit is ignored too.
    const std::vector<Case> cases{
        {buyAndQuit, PAGE, 3, true},
        {buy, QUrl(u"http://127.0.0.1:8640/other/page.html"_s), 3, false},
        {buyAndQuit, QUrl(u"http://localhost:8640/pages/promotion"_s), 0, false},
        {buyAndQuit, QUrl(u"https://127.0.0.1:8640/pages/promotion"_s), 0, false},
        {buyAndQuit, QUrl(u"http://127.0.0.1:8641/pages/promotion"_s), 0, false},
        {Message("transaction", R"("transactionId": "TimeWarp1", "buy": "true", "quit": "true")"), PAGE, 0, false},
        {Message("transaction",
                 R"("transactionId": "TimeWarp1", "buy": "true", "consume": "true", "amount": "2x", "quit": "true")"),
         PAGE, 0, false},
        {Message("close", R"("quit": "true")"), PAGE, 0, true},
        {Message("close", R"("quit": "false")"), PAGE, 0, false},
        {u"an ordinary line of the page's own"_s, PAGE, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((test.Line + u" from "_s + test.Source.toString()).toStdString());
        const Outcome outcome = Receive(test.Line, test.Source);
        EXPECT_EQ(outcome.GemsSpent, test.GemsSpent);
        EXPECT_EQ(outcome.Quit, test.Quit);
    }
}

/// The line that the shipped page writes to its console when its buy button is pressed, as its script words it.
QString ShippedBuyMessage()
{
    const QString page = QString::fromUtf8(Assets::Read(u"hub/pages/promotion.html"_s).value_or(""));
    // The id must come before onclick in the same tag. The arguments end at the first closing
    // brace, so an object nested in them would not match.
    static const QRegularExpression buy(uR"re(id="buy"[^>]*onclick="send\('(\w+)', (\{[^}]*\})\)")re"_s);
    const QRegularExpressionMatch found = buy.match(page);
    if (!found.hasMatch())
        return {};
    // The page's object literal as JSON: quoted keys, double quotes.
    QString arguments = found.captured(2);
    // For example {transactionId: 'TimeWarp1'} becomes {"transactionId": "TimeWarp1"}. Word
    // characters before a colon are quoted wherever they stand, even inside a value.
    arguments.replace(QRegularExpression(u"(\\w+):"_s), u"\"\\1\":"_s).replace(u'\'', u'"');
    QJsonObject message;
    message[u"path"_s] = found.captured(1);
    message[u"args"_s] = QJsonDocument::fromJson(arguments.toUtf8()).object();
    return WebMessageBridge::PREFIX + QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

TEST_F(WebMessages, ARegisteredPlayersBuyOnTheShippedPageIsChargedByTheServerOnlyFromItsOrigin)
{
    ASSERT_FALSE(PlatformManager::Instance->IsGuest());
    const QString line = ShippedBuyMessage();
    // A missing page or a reworded button yields an empty line. It has to fail here, since the
    // foreign-origin part below would pass with it.
    ASSERT_TRUE(line.contains(u"\"transactionId\":\"TimeWarp1\""_s)) << line.toStdString();
    const QUrl page(Server.Url() + u"/pages/promotion.html"_s);
    bridge.setProperty("loadedUrl", page);
    const auto serverGems = [&] {
        return Server.PlayerRecord(PlatformManager::Instance->UserId()).Inventory.PremiumCurrency;
    };
    const int before = serverGems();

    // The foreign source comes first, while the server's balance must still equal the starting
    // value.
    const Outcome elsewhere = Receive(line, QUrl(u"http://example.org/pages/promotion.html"_s));
    EXPECT_EQ(elsewhere.GemsSpent, 0);
    EXPECT_FALSE(elsewhere.Quit);
    Pass(3);
    EXPECT_EQ(serverGems(), before);

    const Outcome bought = Receive(line, page);
    EXPECT_EQ(bought.GemsSpent, 3);
    EXPECT_TRUE(bought.Quit);
    // The server's record may change later than the local balance, so it is waited for.
    EXPECT_TRUE(PassUntil([&] { return serverGems() == before - 3; }, 10)) << "the server charged the page's price";
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), before - 3);
}

TEST(WebAddresses, OnlyWebAddressesLeaveTheGame)
{
    // 443 is the default port of https, and path and query are no part of an origin, so these two
    // match.
    EXPECT_TRUE(IsSameOrigin(QUrl(u"https://example.org/a"_s), QUrl(u"https://example.org:443/b?c"_s)));
    EXPECT_FALSE(IsSameOrigin(QUrl(u"https://example.org/a"_s), QUrl(u"https://example.org.evil/a"_s)));
    // Two empty addresses are equal, yet they share no origin.
    EXPECT_FALSE(IsSameOrigin(QUrl(), QUrl()));
    EXPECT_FALSE(WebMessageBridge::openOutside(QUrl(u"file:///etc/passwd"_s)));
    EXPECT_FALSE(WebMessageBridge::openOutside(QUrl(u"javascript:alert(1)"_s)));
}

} // namespace
} // namespace wrenfall
