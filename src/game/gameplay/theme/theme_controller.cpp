/*
 * Keeps one theme index and one star level, and switches scene objects, animations and pooled
 * effects to match them. ResetData looks up the scenery, fixes the order of themes and applies the
 * first; ThemeChange then steps through that order, and both end in ChangeExcute. The star level
 * decides which star object shows and which special effects may play. ResetData must run before a
 * theme change or a star level update, because these use the gameplay controller it stores. Awake
 * builds the effect pools, which Update ages and OnDestroy empties.
 */
#include "game/gameplay/theme/theme_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/gameplay/gameplay_controller.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(ThemeController);

namespace {

constexpr float SECOND_STAR_LEVEL = 0.33f;
constexpr float THIRD_STAR_LEVEL = 0.66f;
constexpr int NONE = -1;

void Show(GameObject* object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// Passing NONE hides the whole list, since no position equals -1. Null entries are skipped.
template <class Objects>
void ShowOnly(const Objects& objects, int shown) {
    for (int i = 0; i < std::ssize(objects); ++i) Show(objects[i], i == shown);
}

}  // namespace

void ThemeController::Describe(Fields& fields) {
    fields("allThemes", allThemes);
    fields("allThemesTarget", allThemesTarget);
    fields("goEndTheme", goEndTheme);
    fields("allQuad", allQuad);
    fields("themeColor", themeColor);
    fields("sceneButtonSprite", sceneButtonSprite);
    fields("EffectList", EffectList);
}

void ThemeController::Awake() {
    GameObject& poolRoot = GameObject::Create("EffectPool");
    for (EffectInfo& family : EffectList) family.Init(poolRoot);
}

void ThemeController::Update() {
    for (EffectInfo& family : EffectList) family.OnUpdate();
}

void ThemeController::OnDestroy() {
    for (EffectInfo& family : EffectList) family.OnDestory();
}

// Runs on each reset and replaces the earlier lookups. Both root lists need an entry for each of
// the THEME_COUNT themes, as a shorter one makes at() throw.
void ThemeController::PrepareProperties() {
    for (size_t theme = 0; theme < _scenery.size(); ++theme) {
        const GameObject& root = *allThemes.at(theme);
        const GameObject& target = *allThemesTarget.at(theme);
        _scenery[theme] = {
            .starEffects = {root.Find("StarEffect/0"), root.Find("StarEffect/1"), root.Find("StarEffect/2")},
            .ballEffectAnimator = root.FindComponent<Animator>("Ball"),
            .bigJumpEffect = target.Find("JumpEffect/BigJump"),
            .holdEffect = target.Find("JumpEffect/Hold"),
            .themeEffect = target.Find("ThemeEffect"),
        };
    }
}

// The scenery, the controller and a star level of 0 must be in place before ChangeExcute, which
// reads all three.
void ThemeController::ResetData(int themeChangeCount, GameplayController& gameplayController) {
    PrepareProperties();
    _gameplayController = gameplayController;
    themeChangeIndexList = MakeThemeSequence(themeChangeCount, gameplayController.Level().ChangeTheme());
    index = themeChangeIndexList.front();
    // The first entry is already on show, so the next change takes entry 1.
    curChangeCount = 1;
    _currentStarLevel = 0;
    ChangeExcute(true);
}

void ThemeController::ThemeChange() {
    // The order wraps round: with the sequence 0, 1, 2, successive changes give 1, 2, 0, 1. With
    // no sequence the current theme is applied again.
    if (!themeChangeIndexList.empty())
        index = themeChangeIndexList[curChangeCount++ % themeChangeIndexList.size()];
    ChangeExcute(false);
}

void ThemeController::ChangeExcute(bool isReset) {
    ShowOnly(allThemes, index);
    ShowOnly(allThemesTarget, index);
    _gameplayController->ThemeChange(index);
    SwitchStarEffects();
    // After a change this sets the new theme's ball going if the star level is at least 1. On a
    // reset the level is 0, so nothing plays and the ball goes to "Normal" below.
    TriggerNoiseSpecialEffect();

    const Scenery& scenery = _scenery[index];
    Show(scenery.themeEffect, !isReset);
    if (!isReset) return;
    ShowOnly(goEndTheme, NONE);
    SetQuadType(QuadType::Normal);
    if (scenery.ballEffectAnimator) scenery.ballEffectAnimator->Play("Normal");
    // Calls the ungated method, because TriggerHoldEffectShowHide would ignore the request at star
    // level 0.
    ShowHoldEffects(false);
}

void ThemeController::EndTheme() {
    for (GameObject* object : goEndTheme) Show(object, true);
    ShowOnly(allThemes, NONE);
    ShowOnly(allThemesTarget, NONE);
}

void ThemeController::UpdateStarLevel(float progress) {
    // From the second lap of infinite mode the level stays at 2, whatever the progress. Otherwise
    // a progress of 0.5 gives level 1 and 0.66 gives level 2.
    const bool isPastFirstLap =
        _gameplayController->IfiniteMode() && _gameplayController->CurrentGameplayData().IfiniteCount > 0;
    ChangeStarLevel(isPastFirstLap || progress >= THIRD_STAR_LEVEL ? 2
                    : progress >= SECOND_STAR_LEVEL                ? 1
                                                                   : 0);
}

void ThemeController::ChangeStarLevel(int starLevel) {
    // The exchange stores the new level before SwitchStarEffects reads it, and an unchanged level
    // touches no objects.
    if (std::exchange(_currentStarLevel, starLevel) != starLevel) SwitchStarEffects();
}

// Goes through the themes that are not current too, so that their star objects are off when their
// turn comes.
void ThemeController::SwitchStarEffects() {
    for (int theme = 0; theme < THEME_COUNT; ++theme) {
        ShowOnly(_scenery[theme].starEffects, theme == index ? _currentStarLevel : NONE);
    }
}

void ThemeController::SetQuadType(QuadType type) {
    const std::string_view state = EnumName(type);
    if (state.empty() || index >= std::ssize(allQuad)) return;
    Animator& quad = *allQuad[index];
    // A combo starts its animation over on each call, while the other states are left running if
    // the quad is already in them.
    if (type == QuadType::Combo || !quad.IsInState(state)) quad.Play(state, 0);
}

void ThemeController::TriggerNoiseSpecialEffect() {
    Animator* ball = _scenery[index].ballEffectAnimator;
    if (ball && _currentStarLevel >= 1) ball->Play("BigJump");
}

void ThemeController::TriggerBigJumpSpecialEffect() {
    if (_currentStarLevel < 2) return;
    for (const Scenery& scenery : _scenery) {
        // Switching off first makes the object activate afresh even when it was still on from the
        // last jump.
        Show(scenery.bigJumpEffect, false);
        Show(scenery.bigJumpEffect, true);
    }
}

// Below star level 2 a request to hide is ignored as well as one to show.
void ThemeController::TriggerHoldEffectShowHide(bool isShow) {
    if (_currentStarLevel >= 2) ShowHoldEffects(isShow);
}

void ThemeController::ShowHoldEffects(bool isShow) {
    for (const Scenery& scenery : _scenery) Show(scenery.holdEffect, isShow);
}

// The first family of the given type serves the request; when there is none, nothing shows.
void ThemeController::GetEffectPlay(TileTriggerParticalType effectType, GameObject* effectPoint,
                                    bool isPerfect) {
    const auto family = std::ranges::find(EffectList, effectType, &EffectInfo::EffectType);
    if (family != EffectList.end()) family->Allocate(effectPoint, isPerfect, index);
}

void ThemeController::UpdateIconTexture(zelkan::asset::AssetLoader& assetLoader,
                                        const config::LevelConfigData& levelConfigData) {
    // Only the first theme's ball is looked up. The texture goes into the shared material, so
    // whatever else uses that material shows the cover too, and a cover that fails to load leaves
    // the old texture.
    const auto* noise = allThemes.at(0)->FindComponent<Renderer>("Ball/Noise");
    if (!noise || !noise->SharedMaterial()) return;
    if (auto poster = assetLoader.LoadAsset<Texture>(levelConfigData.MusicPosterIconPath())) {
        noise->SharedMaterial()->SetTexture("_MainTex", std::move(poster));
    }
}

Color ThemeController::GetThemeColor() const {
    return index < std::ssize(themeColor) ? themeColor[index] : WHITE;
}

std::shared_ptr<Texture> ThemeController::GetSpriteButton() const {
    if (sceneButtonSprite.empty()) {
        Log::Error("!!!场景中没有配置 ui button 的 sprite");
        return nullptr;
    }
    // A theme without a sprite of its own borrows the first one: with two sprites, theme 2 gets
    // sprite 0.
    return sceneButtonSprite[index < std::ssize(sceneButtonSprite) ? index : 0];
}

}  // namespace game::gameplay
