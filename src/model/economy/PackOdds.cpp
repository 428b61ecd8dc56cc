/*
 * Turns a pack's rules and revealed slots into a weight for each reward that its hidden slots may
 * hold, and prints such weights as percentages. Calculate fills one Walk in stages: the rules
 * become steps, factories are matched to them, the revealed slots are counted, Roll recurses
 * through the combinations, and Weigh turns the totals into weights. Planning must come first and
 * the recursion only after all the preparation, since they share the Walk's lists. Factories are
 * handled by their index in the constructor's list.
 */
#include "model/economy/PackOdds.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/economy/PackRules.h"
#include "model/factory/FactoryTemplate.h"

#include <array>
#include <cmath>

namespace wrenfall {
namespace {

constexpr int EMPTY = -1;
using Row = std::array<int, PackRules::SLOT_COUNT>;

bool Satisfies(const FactoryTemplate& factory, const BoosterPackRule& rule) { return factory.Tags.contains(rule.Tag); }

/// A pack that the server sent without its slots has shown nothing yet.
const std::vector<BoosterPackReward>& SlotsOf(const BoosterPackTemplate& pack)
{
    static const std::vector<BoosterPackReward> NONE;
    return pack.Rewards ? *pack.Rewards : NONE;
}

// Finds the weight of a label or appends one of 0, so repeated labels add up in one entry. The
// reference holds only until the next append, which may move the elements.
double& WeightOf(PackOdds::Weights& weights, const QString& label)
{
    for (auto& [name, weight] : weights) {
        if (name == label)
            return weight;
    }
    return weights.emplace_back(label, 0).second;
}

} // namespace

/// Every way of filling the rules' slots, one row each, counted as it is produced. A candidate that satisfies a later
/// rule covers one of that rule's slots too, which then takes no candidate of its own. The reckoning is kept as it is,
/// sub-trees of covered slots and all, so that the odds stay comparable.
struct PackOdds::Walk {
    std::vector<BoosterPackRule> Rules;
    std::vector<std::vector<int>> CandidatesOf;
    /// By factory index and rule.
    std::vector<std::vector<bool>> Satisfying;
    std::vector<int> FirstStep;
    int Steps = 0;

    // What the rows add up to.
    std::vector<std::pair<int, int>> Revealed;
    std::vector<bool> IsOptional;
    // By rule: its amount less the revealed blueprints that satisfy it. Zero or less asks nothing
    // more of a row.
    std::vector<int> Needs;
    int Hidden = 0;
    std::vector<qint64> Tally;
    qint64 Free = 0;

    Row Current = [] {
        Row row;
        row.fill(EMPTY);
        return row;
    }();

    // Recurses one step per slot, and the last slot of the last rule hands the finished row to
    // Count. Two rules of one slot with 4 and 3 candidates give 12 rows, the same product that
    // PlanSteps holds against the limit.
    void Roll(int step, int rule, int slot, quint32 covered)
    {
        // Shared by the candidates of this loop, so the marks of one stay for the next, while the
        // deeper calls get a copy. The test below reads `covered`, which does not change here.
        quint32 working = covered;
        for (const int candidate : CandidatesOf[rule]) {
            // A covered step places nothing but still runs once per candidate, so its sub-tree
            // counts that many times.
            if (!(covered & (1u << step))) {
                Current[step] = candidate;
                Mark(candidate, rule, working);
            }
            if (slot < Rules[rule].Amount - 1)
                Roll(step + 1, rule, slot + 1, working);
            else if (rule < std::ssize(Rules) - 1)
                Roll(step + 1, rule + 1, 0, working);
            else
                Count(Current);
            // Cleared, or a covered step would later show a candidate from an earlier branch.
            Current[step] = EMPTY;
        }
    }

    /// Covers the first uncovered slot of each later rule that the candidate satisfies, skipping the first slot of
    /// the rule right after its own.
    void Mark(int candidate, int rule, quint32& working) const
    {
        const int ruleCount = static_cast<int>(Rules.size());
        // With amounts 2, 3 and 2, a candidate of the first rule starts at step 3, the second slot
        // of the second rule. If it satisfies that rule, bit 3 is set and the search goes on at
        // step 6, the second slot of the third rule.
        int step = FirstStep[rule] + Rules[rule].Amount + 1;
        int later = rule + 1;
        int slot = 0;
        while (step < Steps && later < ruleCount) {
            if (slot < Rules[later].Amount - 1) {
                ++slot;
            } else {
                if (later < ruleCount - 1)
                    ++later;
                slot = 0;
            }
            if (!(working & (1u << step)) && Satisfying[candidate][later]) {
                working |= 1u << step;
                step = step - slot + Rules[later].Amount;
                ++later;
                slot = 0;
            }
            ++step;
        }
    }

    // Takes a copy of the row, since it strikes out entries that Roll still needs in Current.
    void Count(Row row)
    {
        std::vector<std::pair<int, int>> remaining = Revealed;
        int optionalLeft = 0;
        for (const auto& [factory, count] : remaining)
            optionalLeft += IsOptional[factory] ? count : 0;
        // A revealed blueprint explains one matching entry, which becomes empty; one revealed
        // twice strikes out up to two.
        for (int& entry : row) {
            for (auto& [factory, count] : remaining) {
                if (entry != EMPTY && factory == entry && count >= 1) {
                    --count;
                    optionalLeft -= IsOptional[entry] ? 1 : 0;
                    entry = EMPTY;
                }
            }
        }
        // Free places go to regular factories alone, so a revealed optional blueprint must come
        // from a rule's slot. A row that does not account for it is dropped.
        if (optionalLeft != 0)
            return;

        for (std::size_t rule = 0; rule < Rules.size(); ++rule) {
            int need = Needs[rule];
            for (std::size_t position = 0; position < row.size() && need > 0; ++position) {
                if (row[position] != EMPTY && Satisfying[row[position]][rule])
                    --need;
            }
            if (need > 0)
                return;
        }

        // Empty places first stand for the slots already shown, and the rest are free. With 7
        // hidden slots, 3 entries left and 6 empty places, 2 places are shown ones and 4 are free,
        // which together with the entries makes 7.
        int shown = PackRules::SLOT_COUNT - Hidden;
        for (const int entry : row) {
            if (entry != EMPTY)
                ++Tally[entry];
            else if (shown >= 1)
                --shown;
            else
                ++Free;
        }
    }
};

PackOdds::PackOdds(std::vector<const FactoryTemplate*> factories, std::function<QString(const QString&)> itemName)
    : factories(std::move(factories)), itemName(std::move(itemName))
{
}

const FactoryTemplate* PackOdds::FindFactory(const QString& name) const
{
    for (const FactoryTemplate* factory : factories) {
        if (factory->Name == name)
            return factory;
    }
    return nullptr;
}

std::vector<const FactoryTemplate*> PackOdds::Candidates(const BoosterPackRule& rule) const
{
    std::vector<const FactoryTemplate*> candidates;
    for (const FactoryTemplate* factory : factories) {
        if (Satisfies(*factory, rule))
            candidates.push_back(factory);
    }
    return candidates;
}

int PackOdds::CountFound(const BoosterPackTemplate& pack, const BoosterPackRule& rule) const
{
    int found = 0;
    for (const BoosterPackReward& slot : pack.Rewards.value_or(std::vector<BoosterPackReward>{})) {
        const FactoryTemplate* factory = slot.IsBlueprint() ? FindFactory(slot.Value) : nullptr;
        found += factory && Satisfies(*factory, rule) ? 1 : 0;
    }
    return found;
}

// An empty list differs from none: a rule without candidates makes the product 0, which passes the
// limit, but no row is ever finished and no weight results.
std::optional<PackOdds::Weights> PackOdds::Calculate(const QString& typeId, const BoosterPackTemplate& pack) const
{
    Walk walk;
    if (!PlanSteps(typeId, pack, walk))
        return std::nullopt;
    MarkCandidates(pack, walk);
    CountRevealed(pack, walk);
    walk.Roll(0, 0, 0, 0);
    return Weigh(typeId, pack, walk);
}

bool PackOdds::PlanSteps(const QString& typeId, const BoosterPackTemplate& pack, Walk& walk) const
{
    // A rule without slots has no part in the walk.
    for (const BoosterPackRule& rule : pack.Rules) {
        if (rule.Amount > 0)
            walk.Rules.push_back(rule);
    }
    // A double, since the product can outgrow 64 bits: 200 candidates for 9 slots give about 5e20.
    // It is cast to an integer only after the limit check.
    double outcomes = 1;
    for (const BoosterPackRule& rule : walk.Rules) {
        walk.FirstStep.push_back(walk.Steps);
        walk.Steps += rule.Amount;
        outcomes *= std::pow(static_cast<double>(Candidates(rule).size()), rule.Amount);
    }
    // The limit on steps also keeps them inside Row and the bits of the covered mask.
    if (walk.Rules.empty() || walk.Steps > PackRules::SLOT_COUNT || outcomes > MAX_OUTCOMES) {
        Log::Info(Format(u"No chances for the pack {0}: {1} steps, {2} outcomes", typeId, walk.Steps, outcomes));
        return false;
    }
    Log::Info(Format(u"Calculating chances for {0} potential outcomes!", static_cast<qint64>(outcomes)));
    return true;
}

void PackOdds::MarkCandidates(const BoosterPackTemplate& pack, Walk& walk) const
{
    const int factoryCount = static_cast<int>(factories.size());
    walk.Satisfying.assign(factoryCount, std::vector<bool>(walk.Rules.size()));
    walk.IsOptional.resize(factoryCount);
    walk.Tally.assign(factoryCount, 0);
    for (int index = 0; index < factoryCount; ++index) {
        walk.IsOptional[index] = factories[index]->Optional;
        for (std::size_t rule = 0; rule < walk.Rules.size(); ++rule)
            walk.Satisfying[index][rule] = Satisfies(*factories[index], walk.Rules[rule]);
    }
    for (const BoosterPackRule& rule : walk.Rules) {
        std::vector<int>& candidates = walk.CandidatesOf.emplace_back();
        for (int index = 0; index < factoryCount; ++index) {
            if (walk.Satisfying[index][walk.CandidatesOf.size() - 1])
                candidates.push_back(index);
        }
        walk.Needs.push_back(rule.Amount - CountFound(pack, rule));
    }
}

void PackOdds::CountRevealed(const BoosterPackTemplate& pack, Walk& walk) const
{
    for (const BoosterPackReward& slot : SlotsOf(pack)) {
        walk.Hidden += slot.IsHidden() ? 1 : 0;
        const FactoryTemplate* factory = slot.IsBlueprint() ? FindFactory(slot.Value) : nullptr;
        // A revealed item or an unknown blueprint adds nothing here, but its slot still counts as
        // shown, because Count derives the shown slots from Hidden.
        if (!factory)
            continue;
        const int index = static_cast<int>(std::ranges::find(factories, factory) - factories.begin());
        auto counted = std::ranges::find(walk.Revealed, index, &std::pair<int, int>::first);
        if (counted == walk.Revealed.end())
            walk.Revealed.emplace_back(index, 1);
        else
            ++counted->second;
    }
}

PackOdds::Weights PackOdds::Weigh(const QString& typeId, const BoosterPackTemplate& pack, const Walk& walk) const
{
    Weights weights;
    for (std::size_t index = 0; index < factories.size(); ++index) {
        if (walk.Tally[index] >= 1)
            weights.emplace_back(factories[index]->Name, static_cast<double>(walk.Tally[index]));
    }

    const bool isItemRevealed = std::ranges::any_of(
        SlotsOf(pack), [](const BoosterPackReward& slot) { return !slot.IsHidden() && !slot.IsBlueprint(); });
    if (walk.Free >= 1 && !isItemRevealed && walk.Hidden > 0) {
        // Summed before the regular share is added below, so items are weighed against the rules'
        // blueprints alone. With blueprints of 90, 9 hidden slots and 5 entries, each entry adds
        // 90 * 0.25 / 9 / 5 = 0.5, and an item listed twice gets 1.
        double blueprints = 0;
        for (const auto& [name, weight] : weights)
            blueprints += weight;
        const auto& items = PackRules::PremiumRewardOptions(typeId);
        for (const PackRules::PremiumItemReward& item : items) {
            const QString label = Format(u"{0}x {1}", item.Amount, itemName(item.Name));
            WeightOf(weights, label) +=
                blueprints * PackRules::ITEM_WEIGHT / walk.Hidden / static_cast<double>(items.size());
        }
    }

    // What no rule fills is any regular factory's.
    const qint64 regular = std::ranges::count_if(factories, [](const auto* factory) { return !factory->Optional; });
    // Whole division drops the remainder: 100 free places among 30 regular factories give 3 each,
    // and fewer than 30 give nothing.
    const qint64 share = regular > 0 ? walk.Free / regular : 0;
    if (share >= 1) {
        // The direction shows in the result: new entries are appended last factory first, and
        // Describe keeps that order among equal weights.
        for (auto factory = factories.rbegin(); factory != factories.rend(); ++factory) {
            if (!(*factory)->Optional)
                WeightOf(weights, (*factory)->Name) += static_cast<double>(share);
        }
    }
    return weights;
}

QString PackOdds::Describe(const Weights& weights)
{
    double total = 0;
    for (const auto& [label, weight] : weights)
        total += weight;
    Weights sorted = weights;
    std::ranges::stable_sort(sorted, std::ranges::greater{}, &std::pair<QString, double>::second);

    QString text = u""_s;
    for (const auto& [label, weight] : sorted) {
        // Rounded to hundredths before the padding is chosen, so that the two agree: 9.996 becomes
        // 10 and gets no extra digit. The test of the total avoids a division by zero.
        const double percent = total > 0 ? RoundHalfEven(weight / total * 100 * 100) / 100 : 0;
        // An invisible digit lines the smaller figures up with the larger.
        const QString padding = percent < 10 ? u"<color=#00000000>0</color>"_s : QString();
        text += Format(u"{0}:<indent=80%>{1}{2}%</indent>\n", PhraseOr(label, label), padding,
                       LocaHelper::Culture().toString(percent, 'f', 2));
    }
    return text;
}

} // namespace wrenfall
