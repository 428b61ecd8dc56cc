/*
 * Turns one factory's model into the bound values that the board and the factory's panel show.
 * What never changes is filled in once by the constructor; Update then does a light pass over
 * production, storage and revenue, and a full refresh when the unit is selected or its level has
 * changed. Positions run both ways: StorePosition writes a move into the model, and PosDirty reads
 * the model's place back.
 */
#include "screens/workshop/board/FactoryBaseContext.h"

#include "engine/Engine.h"
#include "model/factory/FactoryModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/ProductEntry.h"
#include "screens/workshop/board/selection/PanelPlacement.h"
#include "screens/workshop/factory/FactoryConstructionContext.h"
#include "screens/workshop/factory/FactoryProductionContext.h"
#include "screens/workshop/factory/FactoryStorageContext.h"
#include "ui/canvas/DpCanvasScaler.h"

namespace wrenfall {
namespace {

/// A factory whose template takes longer than this is drawn large.
constexpr float SLOW_DURATION = 5;
constexpr int LARGE_DIAMETER = 100;

void DescribeSupplier(const FactoryModel* supplier, QProperty<QString>& name, QProperty<QString>& icon,
                      QProperty<QString>& background)
{
    // A side without an input has no supplier, and its three texts stay empty.
    if (!supplier)
        return;
    name = supplier->Template.Name;
    icon = supplier->Template.Icon;
    background = supplier->Template.Background();
}

} // namespace

FactoryBaseContext::FactoryBaseContext(GameModel& gameModel, FactoryModel& model, GameViewContext& parentView)
    : BoardUnitBaseContext(parentView), Model(model)
{
    FactoryContext = this;
    ConstructionContext.Emplace(gameModel, model);
    ProductionContext.Emplace(gameModel, model, parentView);
    StorageContext.Emplace(gameModel, model);
    DescribeProduct();
    for (const FactoryModel* consumer : Model.Consumers)
        Products.Emplace(*consumer, *this);
    // Set directly and not through OnPositionChanged, so reading the place neither writes it back
    // to the model nor looks for stacked units.
    Position = QPointF(Model.Data.XPos, Model.Data.YPos);
}

void FactoryBaseContext::DescribeProduct()
{
    const FactoryTemplate& definition = Model.Template;
    Name = definition.Name;
    ProductIcon = definition.Icon;
    ProductBackground = definition.Background();
    LeftResource = definition.LeftResourceType;
    RightResource = definition.RightResourceType;
    DescribeSupplier(Model.LeftResource, LeftName, LeftIcon, LeftBackground);
    DescribeSupplier(Model.RightResource, RightName, RightIcon, RightBackground);
    // A duration of exactly 5 keeps the default diameter of 65.
    if (definition.Duration > SLOW_DURATION)
        Diameter = LARGE_DIAMETER;
}

void FactoryBaseContext::Update(float elapsed, bool completeUpdate)
{
    const int level = Model.Level();
    // Most of a late board is not built yet: such a unit shows nothing that could change until its level does.
    if (!completeUpdate && level == shownLevel && level <= 0)
        return;
    // It starts at the lowest int, so the first update gets past the check above even at level 0.
    shownLevel = level;
    IsVisible = level > 0;
    if (level <= 0)
        VendorRevenuePerMinute = 0; // a factory sold off has no vendors left
    // Level is set only in RefreshAll, so a step from 1 to 2 brings one full refresh; after that
    // an unselected unit gets the light pass until its level changes again.
    if (completeUpdate || Level != level)
        RefreshAll(elapsed);
    else if (level <= 0)
        return;
    InfoAvailable = Model.ProductionDisabled();
    StorageContext->Update(elapsed);
    ProductionContext->Update(elapsed);
    const double perCycle = StorageContext->VendorRevenuePerCycle;
    // From a cycle to a minute: 10 per cycle with a duration of 4 seconds gives 10 * 60 / 4 = 150.
    // Without revenue the division is skipped.
    VendorRevenuePerMinute = perCycle == 0 ? 0 : perCycle * 60 / Model.Duration();
}

void FactoryBaseContext::RefreshAll(float elapsed)
{
    FitToDisplay();
    IsResearched = Model.IsResearched();
    Level = Model.Level();
    ShowVendor = true;
    ConstructionContext->Update(elapsed);
    for (ProductEntry* product : Products)
        product->Update();
    // Reads the visibility that the loop above has just renewed, so it has to come after it.
    HasConsumers = Products.Find([](const ProductEntry& product) { return product.IsVisible.value(); }) != nullptr;
}

void FactoryBaseContext::FitToDisplay()
{
    // A scale factor that is not above zero counts as 1, which keeps the division below valid.
    const float scale = DpCanvasScaler::CurrentScaleFactor > 0 ? DpCanvasScaler::CurrentScaleFactor : 1;
    // Judged in layout units: a width of 1800 at scale 2 is 900, and 900 - 335 = 565 is less than
    // 592, so it is small. From 927 up it is not.
    const bool isSmall = PanelPlacement::IsSmallDisplay(Engine::Instance->Display.Size.width() / double{scale});
    // Runs on each full refresh, so leaving early while the kind of display is the same keeps the
    // block that the player has chosen.
    if (isSmall == HideStatsOrStorage)
        return;
    HideStatsOrStorage = isSmall;
    ShowStats = !isSmall;
}

bool FactoryBaseContext::IsOrBecomesVisible() const { return Model.IsBuilt(); }

// Wider than the base rule: a factory that is researched but not built can be selected too.
bool FactoryBaseContext::CanBeSelected() const { return IsVisible || Model.IsBuilt() || Model.IsResearched(); }

QString FactoryBaseContext::TransportIdentifier() const { return Model.TransportIdentifier(); }

void FactoryBaseContext::PosDirty()
{
    Position = QPointF(Model.Data.XPos, Model.Data.YPos);
    // The piece on the board compares this with the number it last saw, and sets itself up again
    // when they differ.
    ++Version;
    ++GameView.FactoryVersions;
}

void FactoryBaseContext::StorePosition(QPoint position) { Model.SetPosition(position.x(), position.y()); }

std::vector<const FactoryModel*> FactoryBaseContext::Suppliers() const
{
    // The order is fixed, left then right, and a missing supplier stays as null, so that an index
    // keeps its side for LineColor.
    return {Model.LeftResource, Model.RightResource};
}

QColor FactoryBaseContext::LineColor(int line) const
{
    return line == 0 ? ProductionContext->LeftLineColor.value() : ProductionContext->RightLineColor.value();
}

QString FactoryBaseContext::LineMeaning(int line) const
{
    // The words are chosen from the colour itself, so the two cannot disagree; a colour that is
    // neither of the warnings counts as enough.
    const QColor color = LineColor(line);
    if (color == FactoryProductionContext::MISSING_RESOURCE_COLOR)
        return u"SupplyLineMissing"_s;
    if (color == FactoryProductionContext::SOON_MISSING_RESOURCE_COLOR)
        return u"SupplyLineRunsShort"_s;
    return u"SupplyLineEnough"_s;
}

// The flag is kept in ProductionContext, beside the line colours, and the base class's own field
// plays no part for a factory.
bool FactoryBaseContext::ColorDirty() const { return ProductionContext->ColorDirty; }

void FactoryBaseContext::SetColorDirty(bool dirty) { ProductionContext->ColorDirty = dirty; }

void FactoryBaseContext::OnToggleStatsStorage()
{
    if (!HideStatsOrStorage)
        return;
    // The blocks swap: with only the storage shown, ShowStats becomes true and ShowStorage false.
    ShowStats = ShowStorage.value();
    ShowStorage = !ShowStats;
}

void FactoryBaseContext::DeselectProductionUnit() { GameView.Deselect(); }

void FactoryBaseContext::OnLeftSelected()
{
    if (Model.LeftResource)
        Select(LeftName);
}

void FactoryBaseContext::OnRightSelected()
{
    if (Model.RightResource)
        Select(RightName);
}

} // namespace wrenfall

#include "moc_FactoryBaseContext.cpp"
