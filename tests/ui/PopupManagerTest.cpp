/*
 * Opens and closes popups through a PopupManager and reads back the texts on screen. The fixture
 * hands the manager to a layer that lays out A and B, while Own has no layout here and is checked
 * through its target. The tests cover the order of the stack, the blocker and how long a context
 * lives.
 */
#include "ui/popups/PopupManager.h"

#include "ui/KitStage.h"
#include "ui/popups/GenericPopupContext.h"

namespace wrenfall {
namespace {

using testing::ElementsAre;

class Popups : public KitStage {
protected:
    Popups()
    {
        Expose(u"popups"_s, popups);
        Show(R"(Item { width: 800; height: 480
            PopupLayer {
                manager: popups
                ManagedPopup { manager: popups; name: "A"; Label { required property StringContext context; text: context.Value } }
                ManagedPopup { manager: popups; name: "B"; needsContext: false; Label { text: "b" } }
            } })");
    }
    // The members of this class die before those of KitStage, so the layout that is bound to
    // popups has to go first.
    ~Popups() override { shown.reset(); }

    Context* existing = nullptr;
    PopupManager popups{{{.Name = u"A"_s},
                         {.Name = u"B"_s, .UseDefaultBlocker = false},
                         {.Name = u"Own"_s, .UseExistingContext = [this] { return existing; }}}};
};

TEST_F(Popups, ReopeningMovesToTheTopAndOnlyTheTopCloses)
{
    popups.OpenPopup(u"A"_s, MakeOwned<StringContext>(u"first"_s));
    popups.OpenPopup(u"B"_s);
    popups.OpenPopup(u"Unknown"_s);
    EXPECT_TRUE(popups.IsTopPopup(u"B"_s));
    popups.OpenPopup(u"A"_s, MakeOwned<StringContext>(u"second"_s));
    Frame();
    // Texts come in the order of the layout, not of the stack. That A is on top shows only when
    // closing the top leaves "b".
    EXPECT_THAT(Texts(), ElementsAre("second", "b"));
    EXPECT_TRUE(popups.DefaultBlocker.value());

    popups.CloseTopPopup();
    EXPECT_THAT(Texts(), ElementsAre("b"));
    EXPECT_FALSE(popups.DefaultBlocker.value());

    // Opened without a context, A shows the one from its last opening again.
    popups.OpenPopup(u"A"_s);
    EXPECT_THAT(Texts(), ElementsAre("second", "b"));
    popups.CloseAllPopups();
    popups.CloseTopPopup();
    EXPECT_TRUE(popups.IsStackEmpty());
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(Popups, ABorrowedViewModelTakesItsLayoutAlong)
{
    {
        // The context stays with the caller, and its end at the brace takes the text off the
        // screen without a call to close.
        StringContext borrowed(u"lent"_s);
        popups.OpenPopup(u"A"_s, &borrowed);
        EXPECT_THAT(Texts(), ElementsAre("lent"));
    }
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(Popups, TheFirstOpeningDecidesAnExistingViewModel)
{
    StringContext first(u"first"_s), other(u"other"_s);
    existing = &first;
    // The context from UseExistingContext wins over the one passed in, and changing existing later
    // does not alter the reopened popup.
    popups.OpenPopup(u"Own"_s, &other);
    existing = &other;
    popups.OpenPopup(u"Own"_s);
    EXPECT_EQ(popups.Target(u"Own"_s)->Content.value(), &first);
}

TEST_F(Popups, GenericOnesTranslateAnswerAndClose)
{
    std::vector<bool> answers;
    GenericConfirmPopupContext question(popups, u"KitClose"_s, u"Sell {0}?"_s,
                                        [&](bool yes) { answers.push_back(yes); }, {u"ore"_s});
    popups.OpenPopup(GenericConfirmPopupContext::POPUP, &question);
    EXPECT_THAT(Texts(), ElementsAre("Close", "Sell ore?", "Cancel", "Confirm"));
    // Aborting counts as the answer no and closes the popup as well.
    question.OnAbort();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(popups.IsStackEmpty());

    GenericPopupContext::Open(popups, u"KitClose"_s, u"KitWaiting"_s);
    EXPECT_THAT(Texts(), ElementsAre("Close", "Please wait", "OK"));
    // The text was made in the C++ from its key, and is said again in a new language.
    localization.SetLanguage(u"German"_s);
    EXPECT_THAT(Texts(), ElementsAre("Schließen", "Bitte warten", "OK"));
}

} // namespace
} // namespace wrenfall
