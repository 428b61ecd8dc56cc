#include "screens/hub/web/WebMessageBridge.h"
#include "shop/PremiumManager.h"
#include "support/TestGame.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using namespace testing;

const QUrl PAGE(u"http://127.0.0.1:8640/pages/promotion"_s);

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

    Outcome Receive(const QString& line, const QUrl& source = PAGE)
    {
        const int gems = PremiumManager::CurrentPremiumCurrency();
        QSignalSpy quit(&bridge, &WebMessageBridge::quitRequested);
        bridge.receive(line, source);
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

TEST(WebAddresses, OnlyWebAddressesLeaveTheGame)
{
    EXPECT_TRUE(IsSameOrigin(QUrl(u"https://example.org/a"_s), QUrl(u"https://example.org:443/b?c"_s)));
    EXPECT_FALSE(IsSameOrigin(QUrl(u"https://example.org/a"_s), QUrl(u"https://example.org.evil/a"_s)));
    EXPECT_FALSE(IsSameOrigin(QUrl(), QUrl()));
    EXPECT_FALSE(WebMessageBridge::openOutside(QUrl(u"file:///etc/passwd"_s)));
    EXPECT_FALSE(WebMessageBridge::openOutside(QUrl(u"javascript:alert(1)"_s)));
}

} // namespace
} // namespace wrenfall
