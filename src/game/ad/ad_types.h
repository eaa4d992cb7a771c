#pragma once

#include <string_view>

namespace game::ad {

enum class Format { None, Inter, Rewarded, Banner, Native, Splash };

/// The SDK behind an ad unit: Admob is the app-open SDK and Max the mediation SDK.
enum class Platform { None, Admob, Max };

/// The slot that a bidding fills.
enum class Context { None, Banner, Native, Splash, Rewarded, Inter };

/// Why the winner of a bidding won.
enum class BiddingStrategy { Price, MetaZero, SingleCache, AdmobFirst };

struct LogTag {
    static constexpr std::string_view AD = "[AD]";
    static constexpr std::string_view AGENT = "[AD AGENT]";
};

struct CurrencyCodes {
    /// The currency of every revenue that the mediation SDK reports.
    static constexpr std::string_view MAX_CURRENCY = "USD";
};

}  // namespace game::ad
