#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ad/ad_manager.h"

namespace game::ad {

/// A panel for trying out ads by hand, over an ADManager of its own. No scene of the game holds it; its own
/// is in tests/ad_panel.
class ADTest : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void AddPanel(std::string_view name, BiddingProcessor& processor);

    void OnButtonInitializeAD();
    void OnButtonShowSplash();
    void OnButtonShowInter();
    void OnButtonShowRewarded();
    void OnButtonShowNative();
    void OnButtonShowBanner();

    /// Writes that the press `id` shows an ad, or that there is none.
    void ReportShow(bool isShown, std::string_view label, int id);
    /// Writes that its ad has closed.
    engine::Action<> ReportClose(std::string_view label, int id);

    engine::Ref<engine::GameObject> _panelTemplate;
    engine::Ref<engine::RectTransform> _debugElementParent;
    engine::Ref<engine::Button> _buttonInitializeAD, _buttonShowSplash, _buttonShowInter;
    engine::Ref<engine::Button> _buttonShowRewarded, _buttonShowNative, _buttonShowBanner;
    engine::Ref<engine::Text> _textOutput;

    std::optional<ADManager> _adManager;
};

}  // namespace game::ad
