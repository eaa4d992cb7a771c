/*
 * Checks which animation states and effects a run of hits sets off, on the combo display of the
 * shipped gameplay screen. The fixture cuts that display out of the screen and wires a
 * free-standing ComboFeedback to it. The tests then feed it hits and pass time by calling Update
 * themselves, and read the results from the animators and the active effect objects.
 */
#include "game/ui/level/combo_feedback.h"

#include "engine/bundle/shipped_assets.h"
#include "engine/core/fields.h"
#include "engine/host/application.h"
#include "game/ui/level/gameplay_ui.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using game::ui::ComboFeedback;
using testing::ElementsAre;

/// The combo display of the shipped template, with nothing else of the screen awake.
class ComboFeedbackTest : public support::WorldTest {
protected:
    ComboFeedbackTest() {
        const auto shipped = std::make_shared<ShippedAssets>(Application::AssetsFolder());
        world.SetAssets(shipped);
        GameObject& drawer = GameObject::Create("Drawer");
        // The screen is created under an inactive parent, which keeps its components from waking.
        drawer.SetActive(false);
        GameObject& screen =
            Instantiate(std::dynamic_pointer_cast<Prefab>(shipped->Find("Prefab/UI/GameplayUI")), &drawer);

        const Fields stored = Fields::Of(*screen.GetComponent<game::ui::GameplayUI>());
        const Fields wanted = Fields::Of(combo);
        // Copies the references from the screen's own component, matched by field name, so the
        // screen must have every field that the combo declares.
        for (const Field& field : wanted.All()) field.CopyFrom(*stored.Find(field.Name()), {});
        display = screen.Find("Safe/Combo");
        // Free of the inactive drawer, the display can become active. Init follows once the fields
        // are filled.
        display->SetParent(nullptr);
        combo.Init();
        combo.ResetCombo();
    }

    std::string_view StateOf(std::string_view part) const {
        return display->Find(part)->GetComponent<Animator>()->CurrentState();
    }

    std::vector<std::string> PlayingEffects() const {
        std::vector<std::string> names;
        for (const auto& child : display->Find("Effects")->Children()) {
            // Other children of Effects are not counted. An effect counts as playing while its own
            // object is active.
            const bool isEffect = child->Name() == "Great" || child->Name().starts_with("Perfect");
            if (isEffect && child->IsActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }

    ComboFeedback combo;
    Ref<GameObject> display;
};

TEST_F(ComboFeedbackTest, EachRunOfPerfectsPlaysItsTier) {
    // Tiers are five hits wide and end at the sixth: 7 falls into 6 to 10 and gives tier 2, while
    // 36 stays at tier 6. Multiples of five have a state and an effect of their own, such as
    // Perfect25 and Perfect2x5 for 10.
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "Perfect1", "Perfect1"},     {5, "Perfect15", "Perfect1x5"},  {7, "Perfect2", "Perfect2"},
        {10, "Perfect25", "Perfect2x5"}, {11, "Perfect3", "Perfect3"},    {15, "Perfect35", "Perfect3x5"},
        {19, "Perfect4", "Perfect4"},    {20, "Perfect45", "Perfect4x5"}, {21, "Perfect5", "Perfect5"},
        {25, "Perfect55", "Perfect5x5"}, {36, "Perfect6", "Perfect6"},    {40, "Perfect65", "Perfect6x5"},
    };
    for (const auto& [number, state, effect] : cases) {
        SCOPED_TRACE(number);
        combo.SetCombo(true, number);
        EXPECT_EQ(StateOf("Effects"), state);
        EXPECT_EQ(StateOf("Words"), state);
        EXPECT_THAT(PlayingEffects(), ElementsAre(effect));
        // Clears the effect, so that the next case finds its own alone.
        combo.ResetCombo();
    }
}

TEST_F(ComboFeedbackTest, AtMostFiveEffectsPlayForASecondEachAndAreUsedAgain) {
    combo.SetCombo(false, 0);
    combo.Update(0.6f);
    // Great and the first four hits fill the five places. The fifth hit still changes the words
    // but gets no effect.
    for (int number = 1; number <= 5; ++number) combo.SetCombo(true, number);
    EXPECT_EQ(StateOf("Words"), "Perfect15");
    EXPECT_THAT(PlayingEffects(), ElementsAre("Great", "Perfect1", "Perfect1", "Perfect1", "Perfect1"));

    // Great has now run for 1.2 seconds and ends, while the other four are at 0.6.
    combo.Update(0.6f);
    EXPECT_THAT(PlayingEffects(), testing::SizeIs(4));
    const int objectCount = display->Find("Effects")->ChildCount();
    combo.SetCombo(false, 0);
    EXPECT_THAT(PlayingEffects(), testing::Contains("Great"));
    // The unchanged number of children shows that the finished Great was taken up again and no
    // copy was added.
    EXPECT_EQ(display->Find("Effects")->ChildCount(), objectCount);
}

}  // namespace
