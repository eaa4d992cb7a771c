/*
 * Writes the next tip of a list onto a title, a text and a picture. The position is a single count
 * in the preferences, which each call reads and moves on, so that all cards and banners share it.
 */
#include "engine/services/ads/house_ad_tip.h"

#include "engine/core/fields.h"
#include "engine/host/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_ASSET(HouseAdTips);
REGISTER_COMPONENT(HouseAdTip);

namespace {

/// Kept between runs, or the ad at every start would be the same.
constexpr std::string_view NEXT_TIP_KEY = "HouseAdNextTip";

}  // namespace

void HouseAdTips::Tip::Describe(Fields& fields) {
    fields("title", title);
    fields("text", text);
    fields("picture", picture);
}

void HouseAdTips::Describe(Fields& fields) {
    fields("tips", _tips);
}

void HouseAdTips::OnLoaded() {
    // `ShowNext` takes a remainder by the number of tips, which must not be zero.
    if (_tips.empty()) throw DataError("there must be at least one tip");
}

void HouseAdTip::Describe(Fields& fields) {
    fields("tips", _tips);
    fields("title", _title);
    fields("text", _text);
    fields("picture", _picture);
}

void HouseAdTip::ShowNext() {
    if (!_tips) throw DataError("a house ad needs its tips");
    // Wrapped when read, so a stored count past the end does no harm: with 3 tips, 2 shows the
    // last and stores 3, which next gives 0.
    const size_t index = static_cast<size_t>(Preferences::GetInt(NEXT_TIP_KEY)) % _tips->Tips().size();
    Preferences::SetInt(NEXT_TIP_KEY, static_cast<int>(index) + 1);

    const HouseAdTips::Tip& tip = _tips->Tips()[index];
    _title->SetText(tip.title);
    _text->SetText(tip.text);
    _picture->SetSprite(tip.picture);
}

}  // namespace engine
