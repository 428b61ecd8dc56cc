/*
 * Checks what the hub shows of offers and links: the title and icons that GetResourceDefinition
 * finds for a resource name, and the social links that LoadSocialLinks reads for one name. A click
 * on a link's button is observed through the engine's UrlOpened signal, which must carry that
 * link's address and nothing else.
 */
#include "MetaScreensFixture.h"
#include "model/hub/SocialLink.h"
#include "screens/hub/SocialLinkContext.h"
#include "shop/ItemCatalogue.h"

namespace wrenfall {
namespace {

using MetaShopsTest = MetaScreensFixture;

TEST_F(MetaShopsTest, AHubOfferNamesAResourceByItsTitlePhraseWhenThereIsOne)
{
    struct Case {
        QString Resource;
        QString Title;
        QString Icon;
    };
    // TimeWarp and TimeWarp2 share the phrase TimeWarpTitle, but each looks its icon up by its
    // full name. Where no phrase is found the name itself is the title, digit included: Unheard7
    // stays Unheard7 and has no icon.
    const Case cases[]{
        {u"Premium"_s, u"Gems"_s, u"Premium"_s},
        {u"TimeWarp2"_s, u"TimeWarpTitle"_s, ItemCatalogue::GetIconForItem(u"TimeWarp2"_s)},
        {u"Unheard7"_s, u"Unheard7"_s, {}},
        {u"TimeWarp"_s, u"TimeWarpTitle"_s, ItemCatalogue::GetIconForItem(u"TimeWarp"_s)},
        {u"TokenApprentice"_s, u"TokenApprenticeTitle"_s, ItemCatalogue::GetIconForItem(u"TokenApprentice"_s)},
        {u"Unheard"_s, u"Unheard"_s, {}},
    };
    for (const Case& test : cases) {
        const ResourceDefinition definition = MetaContext::GetResourceDefinition(test.Resource);
        EXPECT_EQ(definition.Title, test.Title) << test.Resource.toStdString();
        EXPECT_EQ(definition.Icon, test.Icon) << test.Resource.toStdString();
    }
    EXPECT_EQ(MetaContext::GetResourceDefinition(u"Premium"_s).FontIcon, u"Premium");
}

TEST_F(MetaShopsTest, TheHubListsItsLinksInTheAssetsOrderAndEachOpensItsAddress)
{
    QStringList opened;
    const Subscription listener = Engine::Instance->UrlOpened.Subscribe([&](const QString& url) { opened << url; });
    const std::vector<SocialLink> links = LoadSocialLinks(u"kyn"_s);
    // Fatal on purpose: the indexes below would run past the end of a shorter list.
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(links[0].Method, u"Discord");
    EXPECT_EQ(links[4].Method, u"Instagram");

    const SocialLinkContext button(links[1]);
    EXPECT_EQ(button.Cta.value(), links[1].Cta);
    button.OnClick();
    EXPECT_EQ(opened, QStringList{links[1].Url});
}

} // namespace
} // namespace wrenfall
