/*
 * A table, fixed at compile time, of what the client can ask of the server: each row joins a
 * label, a path segment and a body pattern with the method, the host and the sending rules.
 * ServerCall points to a row instead of copying it and compares rows by address, so a copy of a
 * row would not count as the same operation. Several rows share a segment and differ in the body
 * alone.
 */
#pragma once

/// Every operation of the game server. The bodies only resemble JSON, and the server reads them exactly as they stand.
///
/// In a body, <version> is the game's version and <save> the call's wrapped save; every other <name> takes the call's
/// next value. A value between quotes is escaped.
namespace wrenfall {

enum class HttpMethod { Get, Put, Post };

// Most rows fill the first three fields by position, and the named initialisers must follow the
// order of declaration, so a new field belongs after these three and moving one breaks rows.
struct ServerOperation {
    enum class Service { Game, GameCenter, SignIn, ServerAuth };

    /// Labels tracked failures.
    const char* Name;
    /// The last segment of the address.
    const char* Segment;
    const char* Body = "";
    HttpMethod Method = HttpMethod::Post;
    // Together with the settings this decides the start of the address; see ServerCall::Address.
    Service Host = Service::Game;
    /// Waits until the current promotions are known, and appends them to the address.
    bool SendsPromotions = true;
    bool NeedsUser = true;
    /// Never for a queued call, whatever this says.
    bool MayRetry = true;
};

namespace ServerOperations {

// clang-format off
using Row = const ServerOperation;
using enum ServerOperation::Service;

// In production, Address replaces this row's whole address by Settings::LoadUrl if that is set.
inline constexpr Row LOAD{.Name = "Load", .Segment = "load", .Method = HttpMethod::Get};
inline constexpr Row LOAD_META{.Name = "LoadMeta", .Segment = "loadmeta", .Method = HttpMethod::Get};
inline constexpr Row LOAD_PREMIUM{.Name = "LoadPremium", .Segment = "loadpremium", .Method = HttpMethod::Get};
// Without quotes around it, the wrapped save becomes the body as it is, with no escaping.
inline constexpr Row SAVE{.Name = "Save", .Segment = "save", .Body = "<save>", .Method = HttpMethod::Put};

// The options go in bare, so the caller must pass finished JSON text; only the version is escaped.
inline constexpr Row SAVE_OPTIONS{"SaveOptions", "saveoptions",
    R"({ "Options": <options>, "Version": "<version>"})"};
inline constexpr Row PURCHASE{"PurchaseItem", "purchaseitem",
    R"({ProductName: "<product>", Version: "<version>"})"};
// With the values "A" and "2", GameType becomes "A" and ResetBonus "2": the <version> between them
// is filled by name and does not shift the order.
inline constexpr Row RESET_GAME{"ResetGame", "resetgame",
    R"({ ActionType: "Reset", GameType: "<gameType>", Version: "<version>", ResetBonus: "<bonus>"})"};
inline constexpr Row REROLL{"RerollResetGame", "resetgame",
    R"({ ActionType: "Reroll", GameType: "<gameType>", MinRewardIndex: <index>, Version: "<version>"})"};
// Takes two values, the game type and the index. The save comes from WithSave and must not be
// passed among them.
inline constexpr Row ROLL{"RollResetGame", "resetgame",
    R"({ ActionType: "Roll", GameType: "<gameType>", MinRewardIndex: <index>, Version: "<version>", )"
    R"(WrappedSave: <save>})"};
inline constexpr Row RESET_META{"ResetMeta", "resetmeta",
    R"({ WrappedSave: <save>, ResetType: "<type>", Version: "<version>"})"};
// The ids stand without quotes, so the value has to be the complete list text, brackets included.
inline constexpr Row SELL_BLUEPRINTS{"SplitBlueprint", "updateblueprint",
    R"({ActionType: "MultiSell", BlueprintIds: <ids>, LoreReward: "<lore>", Version: "<version>"})"};
inline constexpr Row SPLIT_BLUEPRINT{"SplitBlueprint", "updateblueprint",
    R"({ActionType: "Split", BlueprintId: "<id>", ProductName: "<product>", Version: "<version>"})"};
inline constexpr Row MERGE_BLUEPRINTS{"MergeBlueprints", "updateblueprint",
    R"({ActionType: "Merge", BlueprintId: "<id>", BlueprintIdMerge: "<otherId>", NewRevenue: <revenue>, )"
    R"(Version: "<version>"})"};
// No comma stands before <promotionMember>, so its value must be a whole member with a leading
// comma, or empty. It must be passed even when empty, because the pattern takes four values.
inline constexpr Row OPEN_BOOSTER_PACK{"OpenBoosterPack", "updateboosterpack",
    R"({ActionType: "Open", BoosterUniqueId: "<id>", Index: <index>, PayWithGems:<withGems><promotionMember>, )"
    R"(Version: "<version>"})"};
inline constexpr Row DISCARD_BOOSTER_PACK{"DiscardBoosterPack", "updateboosterpack",
    R"({ActionType: "Discard", BoosterTypeId: "<id>", Version: "<version>"})"};
inline constexpr Row HARD_RESET{"ExecuteHardReset", "hardreset",
    R"({Version: "<version>"})"};
// User data may itself contain quotes, since it is escaped as string content.
inline constexpr Row MANAGE_FRIEND{"ManageFriend", "managefriends",
    R"({ActionType: "<action>", FriendsId: "<id>", Reward: "<reward>", UserData: "<userData>", Version: "<version>"})"};
inline constexpr Row CLAIM_EVENT_REWARD{"DoClaimEventReward", "claimeventreward",
    R"({ ActionType: "ClaimEventReward", VIP: "<vip>", Version: "<version>", WrappedSave: <save>})"};

// Before there is a user.
inline constexpr Row REGISTER{.Name = "Register", .Segment = "register",
    .Body = R"({PlatformName: "<platform>", UserBucket: "<bucket>", UserName: "<name>", PushToken: "<deviceId>", )"
            R"(WrappedSave: <save>, Version: "<version>"})",
    .SendsPromotions = false, .NeedsUser = false, .MayRetry = false};
// Goes to the game server's "/mobile/" path even when the settings choose a test environment.
// Unlike its neighbours it leaves SendsPromotions on.
inline constexpr Row GAME_CENTER_AUTH{.Name = "GameCenterAuth", .Segment = "gamecenterauth",
    .Body = R"({GameCenterId: "<id>", IdentityId: "<identity>", AuthToken: "<packedAuth>"})",
    .Host = GameCenter, .NeedsUser = false};
// The application id goes in unescaped, while the code, token and identity are escaped.
inline constexpr Row GOOGLE_SERVER_AUTH{.Name = "GoogleServerAuth", .Segment = "google",
    .Body = R"({"authCode":"<code>", "idToken":"<token>", "gameId": "drel", "applicationId": <applicationId>, )"
            R"("identityId": "<identity>"})",
    .Host = SignIn, .SendsPromotions = false, .NeedsUser = false};
// The single value is the entire body, so the caller builds the object. Only production uses the
// ServerAuth host; elsewhere Address falls back to the sign-in host.
inline constexpr Row GENERIC_SERVER_AUTH{.Name = "GenericServerAuth", .Segment = "index", .Body = "<object>",
    .Host = ServerAuth, .SendsPromotions = false, .NeedsUser = false};

// Queued.
inline constexpr Row UPGRADE_BLUEPRINT{"UpgradeBlueprint", "updateblueprint",
    R"({ActionType: "Upgrade", BlueprintId: "<id>", UpgradeCount: <count>, LoreCost: <lore>, Version: "<version>"})"};
inline constexpr Row SELL_BLUEPRINT{"SellBlueprint", "updateblueprint",
    R"({ActionType: "Sell", BlueprintId: "<id>", LoreReward: <lore>, Version: "<version>"})"};
// Shares its segment with PURCHASE, but also sends a count and a price, both bare.
inline constexpr Row BUY_PREMIUM_PRODUCT{"BuyPremiumProduct", "purchaseitem",
    R"({ProductName: "<product>", ProductCount: <count>, ProductPrice: <price>, Version: "<version>"})"};
inline constexpr Row USE_ITEM{"UseItem", "useitem",
    R"({ GameType: "<gameType>", ItemName: "<product>", ItemCount: <count>, ItemPrice: <price>, )"
    R"(Version: "<version>", WrappedSave: <save>})"};
// clang-format on

} // namespace ServerOperations
} // namespace wrenfall
