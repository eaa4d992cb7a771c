/*
 * Builds a hand-operated ad panel and turns button presses into calls on one ADManager. Waking
 * connects the buttons, creates the manager and then clones a section for four of its biddings;
 * the manager has to come first, as the sections take their processors from it. A show button
 * picks a random placement, asks for the ad and writes the outcome to one output text, which the
 * ad's close callback later overwrites. The press number ties the two messages together.
 */
#include "game/ad/debug_panel/ad_test.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "engine/scene/prefab.h"
#include "game/ad/debug_panel/bidding_debug_element.h"

namespace game::ad {

using namespace engine;

REGISTER_COMPONENT(ADTest);

namespace {

/// Tells one press from the next in the output.
int NewPressId() {
    // Two presses may draw the same number, since nothing here remembers earlier draws.
    return Random::Shared().Range(0, 1000);
}

// Finds the size of the enum by asking for names from 0 upwards until one comes back empty: with
// names at 0, 1 and 2 the count stops at 3. The enumerators must therefore run from 0 without a
// gap, which would hide the values behind it from the draw.
template <class Placements>
typename Placements::Type RandomPlacement() {
    using Type = typename Placements::Type;
    int count = 0;
    while (!EnumName(static_cast<Type>(count)).empty()) ++count;
    return static_cast<Type>(Random::Shared().Range(0, count));
}

}  // namespace

void ADTest::Describe(Fields& fields) {
    fields("panelTemplate", _panelTemplate);
    fields("debugElementParent", _debugElementParent);
    fields("buttonInitializeAD", _buttonInitializeAD);
    fields("buttonShowSplash", _buttonShowSplash);
    fields("buttonShowInter", _buttonShowInter);
    fields("buttonShowRewarded", _buttonShowRewarded);
    fields("buttonShowNative", _buttonShowNative);
    fields("buttonShowBanner", _buttonShowBanner);
    fields("textOutput", _textOutput);
}

void ADTest::Awake() {
    _buttonInitializeAD->onClick.Add(this, &ADTest::OnButtonInitializeAD);
    _buttonShowSplash->onClick.Add(this, &ADTest::OnButtonShowSplash);
    _buttonShowInter->onClick.Add(this, &ADTest::OnButtonShowInter);
    _buttonShowRewarded->onClick.Add(this, &ADTest::OnButtonShowRewarded);
    _buttonShowNative->onClick.Add(this, &ADTest::OnButtonShowNative);
    _buttonShowBanner->onClick.Add(this, &ADTest::OnButtonShowBanner);

    _adManager.emplace();
    AddPanel("Splash Bidding", _adManager->GetSplashBiddingProcessor());
    AddPanel("Inter Bidding", _adManager->InterBiddingProcessor());
    AddPanel("Rewarded Bidding", _adManager->RewardedBiddingProcessor());
    AddPanel("Native-Only Bidding", _adManager->GetNativeOnlyBiddingProcessor());
    _panelTemplate->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*_debugElementParent);
}

void ADTest::AddPanel(std::string_view name, BiddingProcessor& processor) {
    const Ref panel =
        Instantiate(*_panelTemplate, &_debugElementParent->Owner()).GetComponent<BiddingDebugElement>();
    panel->Init(name, processor);
}

void ADTest::OnButtonInitializeAD() {
    _adManager->Initialize("", true);
}

void ADTest::OnButtonShowSplash() {
    const int id = NewPressId();
    const auto type = RandomPlacement<ADAnalytics::Splash>();
    // The ad is requested while the arguments are evaluated, so a close reported from inside that
    // call would have its text replaced by this one.
    ReportShow(_adManager->ShowSplash(type, ReportClose("Splash Closed {0}", id)), "Show Splash {0}", id);
}

void ADTest::OnButtonShowInter() {
    const int id = NewPressId();
    const auto type = RandomPlacement<ADAnalytics::Inter>();
    ReportShow(_adManager->ShowInter(type, ReportClose("Inter Closed {0}", id), 1), "Showing Inter {0}", id);
}

void ADTest::OnButtonShowRewarded() {
    const int id = NewPressId();
    const auto type = RandomPlacement<ADAnalytics::Rewarded>();
    // Takes the id by value because it can run after this handler has returned.
    const auto onClose = [this, id](bool isEarned) {
        _textOutput->SetText(FormatText("Rewarded Closed {0} isRewarded? {1}", id, isEarned));
    };
    ReportShow(_adManager->ShowRewarded(type, {this, onClose}), "Showing Rewarded {0}", id);
}

void ADTest::OnButtonShowNative() {
    const int id = NewPressId();
    const auto type = RandomPlacement<ADAnalytics::Native>();
    ReportShow(_adManager->ShowNative(type, ReportClose("Native Closed {0}", id)), "Show Native {0}", id);
}

void ADTest::OnButtonShowBanner() {
    _adManager->ShowBanner(RandomPlacement<ADAnalytics::Banner>());
}

void ADTest::ReportShow(bool isShown, std::string_view label, int id) {
    _textOutput->SetText(isShown ? FormatText(label, id) : "No fill");
}

Action<> ADTest::ReportClose(std::string_view label, int id) {
    // Formats now and keeps the finished string, so the view in label need not outlive the call.
    return {this, [this, text = FormatText(label, id)] { _textOutput->SetText(text); }};
}

}  // namespace game::ad
