#include "drive/monkey.h"

#include "drive/driver.h"
#include "engine/host/screen.h"
#include "engine/services/ads/house_ad_card.h"
#include "engine/services/ads/house_ads.h"
#include "engine/ui/ui_query.h"

namespace drive {

using namespace engine;

namespace {

constexpr float AIMED_SHARE = 0.85f;
constexpr float DRAG_SHARE = 0.2f;
constexpr float DOUBLE_TAP_SHARE = 0.2f;
constexpr int LONGEST_DRAG = 40;  // In frames.
constexpr float LONGEST_DOUBLE_TAP = 0.15f;
constexpr float LONGEST_PAUSE = 0.6f;

Vec2 Anywhere(Random& dice) {
    return Screen::FromWindowFraction({dice.Value(), dice.Value()});
}

Vec2 Aim(Random& dice) {
    std::vector<GameObject*> targets = ui_query::Clickables();
    // An ad reads the pointer itself, and is not among those.
    if (const HouseAdCard* ad = HouseAds::Get().TopCard()) targets.push_back(&ad->CloseButton());
    if (targets.empty() || dice.Value() > AIMED_SHARE) return Anywhere(dice);
    const GameObject& target = *targets[dice.Range(0, static_cast<int>(targets.size()))];
    return ui_query::TapPoint(target).value_or(Anywhere(dice));
}

void Drag(Driver& driver, Vec2 from, Vec2 to, int frames) {
    driver.Press(from);
    for (int i = 1; i <= frames; ++i) driver.Move(glm::mix(from, to, static_cast<float>(i) / frames));
    driver.Release();
}

}  // namespace

void MakeRandomGesture(Driver& driver, Random& dice) {
    const Vec2 point = Aim(dice);
    const float kind = dice.Value();
    if (kind < DRAG_SHARE) {
        const Vec2 end = Anywhere(dice);
        Drag(driver, point, end, dice.Range(2, LONGEST_DRAG));
    } else {
        driver.TapAt(point);
    }
    if (kind > 1 - DOUBLE_TAP_SHARE) {
        driver.Wait(dice.Range(0.0f, LONGEST_DOUBLE_TAP));
        driver.TapAt(point);
    }
    driver.Wait(dice.Range(0.0f, LONGEST_PAUSE));
}

}  // namespace drive
