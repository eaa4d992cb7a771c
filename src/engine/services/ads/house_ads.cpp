/*
 * Serves the local ads: it settles the terms of each unit, spawns cards and the banner from
 * templates, and runs delayed actions. The timers are sorted by time, so the first phase of a step
 * only has to take due ones from the front. Cards are listed in order of opening, which is also
 * their order on screen.
 */
#include "engine/services/ads/house_ads.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/settings.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/services/ads/house_ad_card.h"
#include "engine/services/ads/house_ad_tip.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::string_view CARD_TEMPLATE = "Resources/HouseAd/Card";
constexpr std::string_view BANNER_TEMPLATE = "Resources/HouseAd/Banner";

/// A copy of the template that outlasts scenes.
GameObject& Spawn(std::string_view path) {
    const auto prefab = World::Assets().Load<Prefab>(path);
    if (!prefab) throw DataError(fmt::format("there is no template {}", path));
    GameObject& object = Instantiate(prefab);
    DontDestroyOnLoad(object);
    return object;
}

template <class T>
T& Require(const GameObject& object) {
    return *Ref<T>(object.GetComponent<T>());
}

}  // namespace

HouseAds& HouseAds::Get() {
    return World::Get<HouseAds>();
}

HouseAdCard* HouseAds::TopCard() const {
    // Searched from the back, where the newest card is. Closed cards can still be on the list, so
    // they are passed over.
    const auto top = std::find_if(_cards.rbegin(), _cards.rend(),
                                  [](const HouseAdCard* card) { return card && card->IsOpen(); });
    return top == _cards.rend() ? nullptr : top->Get();
}

GameObject* HouseAds::Banner() const {
    return _banner && _banner->IsActiveSelf() ? _banner.Get() : nullptr;
}

HouseAdTerms HouseAds::TermsOf(const std::string& unitId) const {
    if (const auto script = _scripts.find(unitId); script != _scripts.end()) return script->second;
    const Settings::Ads& ads = Settings::Get().ads;
    // The load time, the lifetime and `displays` are not settings and keep the defaults of the
    // struct.
    return {.fill = ads.fill, .network = ads.network, .revenue = ads.revenue};
}

HouseAdTerms& HouseAds::Script(const std::string& unitId) {
    // Only the first call for a unit copies its terms; later calls give the same entry with its
    // changes. The reference stays valid as other units are added, because a map does not move its
    // entries.
    return _scripts.try_emplace(unitId, TermsOf(unitId)).first->second;
}

void HouseAds::After(double seconds, Action<> action) {
    const double time = Time::UnscaledNow() + seconds;
    // A new time goes behind equal ones, so actions due together run in the order they were set: a
    // new 2 in 1, 2, 3 lands just before 3.
    const auto later = std::ranges::upper_bound(_timers, time, {}, &Timer::time);
    _timers.insert(later, {time, std::move(action)});
}

HouseAdCard& HouseAds::OpenCard() {
    GameObject& object = Spawn(CARD_TEMPLATE);
    // Looked up before the new card joins the list. A card at order 10 puts the new one at 11.
    if (const HouseAdCard* below = TopCard())
        Require<Canvas>(object).SetSortingOrder(Require<Canvas>(below->Owner()).SortingOrder() + 1);
    std::erase(_cards, nullptr);
    return *_cards.emplace_back(Require<HouseAdCard>(object));
}

void HouseAds::ShowBanner() {
    // Hiding only deactivates the banner, so the same object is used again.
    if (!_banner) _banner = Spawn(BANNER_TEMPLATE);
    _banner->SetActive(true);
    Require<HouseAdTip>(*_banner).ShowNext();
}

void HouseAds::HideBanner() {
    if (_banner) _banner->SetActive(false);
}

void HouseAds::Step(Phase phase) {
    if (phase != Phase::Begin) return;
    // What these actions schedule lies at the present time or later, and so waits for another step.
    while (!_timers.empty() && _timers.front().time < Time::UnscaledNow()) {
        // Moved out and erased before it runs, because the action may call `After`, which inserts
        // into this same list.
        const Action<> action = std::move(_timers.front().action);
        _timers.erase(_timers.begin());
        // A failure is logged here, so the other due actions still run.
        LogExceptions(action);
    }
}

}  // namespace engine
