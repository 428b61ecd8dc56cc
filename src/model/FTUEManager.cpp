/*
 * Walks a workshop through a fixed chain of tutorial steps. Update corrects the step and skips
 * ahead for old players, then loops: IsStepDone tests the current step against the level, the
 * options, the factories or the money, and AdvanceToNextStep tracks it, moves on and prepares what
 * the next step needs. Only CurrentStep is saved; the time since the last step and the recorded
 * factory positions start anew with each object.
 */
#include "model/FTUEManager.h"

#include "model/GameModel.h"
#include "model/records/Options.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

using Step = FTUEManager::Step;

constexpr std::array STEP_NAMES{"Start",
                                "Speedup",
                                "SellStorage",
                                "Upgrade",
                                "BuyClub",
                                "DragUnits",
                                "BuyArrows",
                                "LevelUp",
                                "Part1Completed",
                                "ResearchUnlocked",
                                "VendorsUnlocked",
                                "BlueprintsUnlocked",
                                "AutoBuildUnlocked",
                                "ExpeditionsUnlocked",
                                "Completed"};
// StepName indexes the names by step, so a step added without a name must not compile. This checks
// the count, not the order.
static_assert(STEP_NAMES.size() == static_cast<std::size_t>(Step::Completed) + 1);

/// Whoever started this long ago needs no introduction.
constexpr double VETERAN_SECONDS = 365 * 86400;
constexpr double TUTORIAL_START_MONEY = 10;
constexpr double LEVEL_UP_MONEY = 10'000;

// The tutorial knows its factories by their place in the list.
constexpr int WOOD = 0;
constexpr int CLUB = 1;
constexpr int ARROWS = 2;
constexpr int TUTORIAL_FACTORIES = 4;

// Does not check the range: the callers go forward only before Completed and back only after
// Start.
Step After(Step step, int count) { return static_cast<Step>(static_cast<int>(step) + count); }

/// Level 2 passes the whole guided beginning, and each further level one more step.
int LevelThatPasses(Step step)
{
    // LevelUp gives 2 and so does Part1Completed; ResearchUnlocked gives 3 and
    // ExpeditionsUnlocked, five steps after Part1Completed, gives 7.
    return 2 + std::max(static_cast<int>(step) - static_cast<int>(Step::Part1Completed), 0);
}

QString TrackingName(Step step) { return u"FTUE_"_s + FTUEManager::StepName(step); }

} // namespace

QString FTUEManager::StepName(Step step)
{
    // The step may come straight from a save, before Update has clamped it, so it is clamped here
    // too.
    return ToText(STEP_NAMES[static_cast<std::size_t>(std::clamp(step, Step::Start, Step::Completed))]);
}

void FTUEManager::Update(float elapsed)
{
    CurrentStep = std::clamp(CurrentStep, Step::Start, Step::Completed); // a save may hold any number
    if (CurrentStep == Step::Completed)
        return;
    if (!FTUECompleted() && workshop.Score.SecondsAfterFirstStart > VETERAN_SECONDS)
        CurrentStep = Step::Part1Completed;

    timeSinceLastStep += elapsed;
    // The first coordinate doubles as the mark that nothing has been recorded yet.
    if (recordedPositions.front() == NEVER_MOVED_POS)
        recordedPositions = FactoryPositions();

    // One call can pass many steps. A workshop at level 2 runs from Start through Part1Completed
    // and stops at ResearchUnlocked, which asks for level 3.
    while (CurrentStep != Step::Completed) {
        if (CurrentStep == Step::DragUnits)
            workshop.Surroundings().Screens.DisableCoreView();
        if (!IsStepDone())
            return;
        AdvanceToNextStep();
    }
}

FTUEManager::Positions FTUEManager::FactoryPositions() const
{
    const FactorySaveData& wood = workshop.GetFactory(WOOD).Data;
    // With a single factory its own position fills both halves, so the lookup cannot throw.
    const FactorySaveData& club = std::ssize(workshop.Factories) > CLUB ? workshop.GetFactory(CLUB).Data : wood;
    return {wood.XPos, wood.YPos, club.XPos, club.YPos};
}

bool FTUEManager::IsFactoryBuilt(int index) const
{
    return index < std::ssize(workshop.Factories) && workshop.GetFactory(index).IsBuilt();
}

bool FTUEManager::IsStepDone() const
{
    // The level goes first, so a step that the player has outgrown passes without its own
    // condition.
    if (workshop.Score.Level() >= LevelThatPasses(CurrentStep))
        return true;

    // Without options, the steps that count the player's actions can pass by level only.
    const Options* options = workshop.Surroundings().Owner.Options();
    switch (CurrentStep) {
    case Step::Start: return true;
    case Step::Speedup: return options && options->SpeedUps > 0;
    case Step::SellStorage: return options && options->Sells > 0;
    case Step::Upgrade: return options && options->Buys > 0;
    case Step::BuyClub: return IsFactoryBuilt(CLUB);
    // Building the third factory also passes this step, so a player who drags nothing is not held
    // up.
    case Step::DragUnits: return FactoryPositions() != recordedPositions || IsFactoryBuilt(ARROWS);
    case Step::BuyArrows: return IsFactoryBuilt(ARROWS);
    case Step::LevelUp: return workshop.Money >= LEVEL_UP_MONEY;
    // From Part1Completed on, the level alone decides.
    default: return false;
    }
}

void FTUEManager::AdvanceToNextStep()
{
    const Step passed = CurrentStep;
    // Must run before the next two assignments, since it reports the passed step and the seconds
    // spent on it.
    TrackStepDone();
    CurrentStep = After(passed, 1);
    timeSinceLastStep = 0;
    RetrackLastStepComplete();

    switch (passed) {
    case Step::Start: workshop.Surroundings().Screens.OnTutorialStarted(); break;
    // CurrentStep is already BuyClub here, so the call gets past its early return and also
    // researches the factories after the first.
    case Step::Upgrade: PrepareWorkshopForTutorial(); break;
    // Measures the drag step from where the factories stand now, with the second one just built.
    case Step::BuyClub: recordedPositions = FactoryPositions(); break;
    case Step::Part1Completed:
        workshop.ResearchManager.EnsureOneResearchPoint();
        workshop.ResearchManager.FactoryResearched(workshop.GetFactory(WOOD));
        break;
    default: break;
    }
}

void FTUEManager::TrackStepDone() const
{
    WorkshopTracking& tracking = workshop.Surroundings().Tracking;
    if (CurrentStep == Step::Start)
        tracking.TutorialStart();
    else if (CurrentStep == Step::LevelUp)
        tracking.TutorialEnd();

    const QString name = TrackingName(CurrentStep);
    tracking.SetCustomData(name, u"SecondsSinceLastTime"_s, timeSinceLastStep);
    tracking.TrackEvent(name, u"FTUE"_s, {});

    if (CurrentStep == Step::Part1Completed)
        tracking.TrackAttribution(u"game_progress"_s, u"1"_s);
    else if (CurrentStep == Step::ExpeditionsUnlocked)
        tracking.TrackAttribution(u"game_progress"_s, u"2"_s);
}

void FTUEManager::PrepareWorkshopForTutorial()
{
    if (CurrentStep > Step::Part1Completed)
        return;

    // Only an unbuilt first factory is set up, and only then is the money replaced, so a repeated
    // call leaves a played workshop's money alone.
    if (FactoryModel& wood = workshop.GetFactory(WOOD); !wood.IsBuilt()) {
        wood.InvestInResearch(wood.Template.DiscoveryPrice);
        wood.Upgrade(1, 0);
        workshop.Money = TUTORIAL_START_MONEY;
    }
    if (CurrentStep < Step::BuyClub)
        return;
    // Picks the factories at places 1 to 3, or fewer if the list is shorter.
    for (FactoryModel& factory : workshop.Factories | std::views::take(TUTORIAL_FACTORIES) | std::views::drop(CLUB))
        workshop.ResearchManager.FactoryResearched(factory);
}

void FTUEManager::RetrackLastStepComplete() const
{
    // The step before the current one is the last one done: at Upgrade this tracks
    // FTUE_SellStorage. At Start there is none.
    if (CurrentStep > Step::Start)
        workshop.Surroundings().Tracking.TrackScreen(TrackingName(After(CurrentStep, -1)));
}

void FTUEManager::CompleteIntroduction() const
{
    workshop.Surroundings().Tracking.TrackEvent(u"FTUESkipped"_s, u"FTUE"_s, StepName(CurrentStep));
}

} // namespace wrenfall
