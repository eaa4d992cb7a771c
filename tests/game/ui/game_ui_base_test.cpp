// How every screen follows the language while it is open, and how a pop-up springs in and shrinks away.

#include "engine/bundle/shipped_assets.h"
#include "engine/host/application.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game.h"
#include "game/localization/localization_manager.h"
#include "game/ui/dialog_anim_ui_abstract.h"
#include "support/world_test.h"
#include "zelkan/audio/audio_manager.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using zelkan::audio::AudioManager;
using zelkan::ui::UIState;

/// Writes down the flag of each localisation.
template <class Base>
struct Localizing : Base {
    void OnInit() override {}
    void OnOpenExtended() override {}
    void OnCloseExtended() override {}
    // False stands for the localisation on opening, true for one that a language change caused.
    void OnLocalize(bool fromLanguageChange) override { localized.push_back(fromLanguageChange); }
    void OnAddListener() override {}
    void OnRemoveListener() override {}

    std::vector<bool> localized;
};

using Screen = Localizing<game::ui::GameUIBase>;

// A dialog that animates its own object, so the scale of the owner shows how far the pop-up has
// grown.
struct Dialog : Localizing<game::ui::DialogAnimUIAbstract> {
    // The animated transform is set through its field by name, in place of the prefab that would
    // usually fill it, and before the caller opens the dialog.
    static Dialog& Create() {
        GameObject& object = GameObject::Create("Dialog");
        Dialog& dialog = object.AddComponent<Dialog>();
        *Fields::Of(dialog).Find("_animTransform")->As<Ref<RectTransform>>() = RectTransform::Of(object);
        return dialog;
    }

    float Scale() const { return this->Owner().LocalScale().x; }
};

/// The game's services over the content that ships.
class GameUITest : public support::WorldTest {
protected:
    GameUITest() {
        World::SetAssets(std::make_shared<ShippedAssets>(Application::AssetsFolder()));
        game::Game::Init(*Spawn("{EventSystem: {}, WhiteListInputModule: {}}").GetComponent<EventSystem>());
    }

    static Screen& OpenScreen() {
        Screen& screen = GameObject::Create("Screen").AddComponent<Screen>();
        screen.Open();
        return screen;
    }

    static void ChangeLanguage(std::string_view language) {
        game::Game::GetLocalizationManager().ChangeLanguage(language);
    }

    /// The sounds started since the last call: each of them takes the next play id.
    int SoundsStarted() {
        // Asking for an id uses one up as well, so the next expected id is one past it. If 8 is
        // expected and one sound takes it, the call gets 9, returns 9 - 8 = 1 and stores 10.
        const int id = AudioManager::GetUniqueID();
        return id - std::exchange(_nextId, id + 1);
    }

private:
    // One past the id that this query itself took, so the first count starts at zero.
    int _nextId = AudioManager::GetUniqueID() + 1;
};

TEST_F(GameUITest, ALanguageChangeLocalizesEachOpenScreenOnceAndNoClosedOne) {
    Screen& home = OpenScreen();
    Dialog& dialog = Dialog::Create();
    dialog.Open();
    Screen& closed = OpenScreen();
    closed.Close();
    // Exists but is never opened, so it must not be localised at all.
    Screen& cached = GameObject::Create("Cached").AddComponent<Screen>();

    ChangeLanguage("French");
    EXPECT_THAT(home.localized, ElementsAre(false, true));
    EXPECT_THAT(dialog.localized, ElementsAre(false, true));
    EXPECT_THAT(closed.localized, ElementsAre(false));
    EXPECT_THAT(cached.localized, IsEmpty());

    // Closing has to remove the listener that opening added. Were the first one left behind, the
    // change to German would be written down twice for home.
    home.Close();
    home.Open();
    closed.Open();
    ChangeLanguage("German");
    EXPECT_THAT(home.localized, ElementsAre(false, true, false, true))
        << "an open after a close listens once";
    EXPECT_THAT(closed.localized, ElementsAre(false, false, true));
}

TEST_F(GameUITest, ADialogSoundsAsItOpensAndEachOpenGrowsFromHalfSize) {
    Dialog& dialog = Dialog::Create();
    dialog.Open();
    // The half size is set by Open itself, before any frame runs.
    EXPECT_EQ(dialog.Scale(), 0.5f);
    EXPECT_EQ(SoundsStarted(), 1);
    Run(0.2);
    EXPECT_EQ(dialog.State(), UIState::Opened);
    EXPECT_EQ(dialog.Scale(), 1);

    dialog.Close();
    Run(0.2);
    EXPECT_EQ(dialog.State(), UIState::Closed);
    // The close shrinks back to where the next open begins.
    EXPECT_EQ(dialog.Scale(), 0.5f);
    EXPECT_EQ(SoundsStarted(), 0) << "a close is silent";

    // Opened again halfway through its close: the close ends at once, and its late end changes nothing.
    dialog.Open();
    Run(0.2);
    dialog.Close();
    // Three steps are fewer than the 0.2 seconds that the close is given elsewhere, so it is still
    // under way when the dialog is opened again.
    Step(3);
    dialog.Open();
    EXPECT_EQ(dialog.Scale(), 0.5f);
    // Two opens since the last count, and the close between them adds nothing.
    EXPECT_EQ(SoundsStarted(), 2);
    Run(0.2);
    EXPECT_EQ(dialog.State(), UIState::Opened);
    EXPECT_EQ(dialog.Scale(), 1);
    // The depth must end at 1 too, not just the x that Scale reads.
    EXPECT_EQ(dialog.Owner().LocalScale().z, 1);
}

}  // namespace
