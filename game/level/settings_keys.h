/// Everything that the game keeps between runs. All are integers but `kGameId`.
#pragma once

#include <string_view>

namespace orvane::game::keys {

inline constexpr std::string_view kSelectLevel = "SelectLevel";
/// The highest level that is open.
inline constexpr std::string_view kLocks = "locks";
inline constexpr std::string_view kCash = "Cash";
/// 1 from quitting in a level until the next restart or success; the events of a level's result report it.
inline constexpr std::string_view kInventoryStoredToLoad = "InventoryStoredToLoad";
/// How many ad breaks, and how many rate prompts, there have ever been.
inline constexpr std::string_view kBreak = "Break";
inline constexpr std::string_view kRateSeen = "Rate Seen";

inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kDiamonds = "Diamonds";
inline constexpr std::string_view kGems = "Gems";
/// 1 once the first coins have been granted.
inline constexpr std::string_view kFirstGrant = "first_time";
/// 1 from the first resume until the application quits.
inline constexpr std::string_view kFirstResume = "FirstTime";

inline constexpr std::string_view kConsentAd = "ConsentAd";
inline constexpr std::string_view kConsentValue = "ConsentValue";
inline constexpr std::string_view kGameId = "GameId";

}  // namespace orvane::game::keys
