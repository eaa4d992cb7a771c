/*
 * Sets up a world with one scaled canvas for UI tests, and gives them short ways to add objects,
 * send input and collect what is drawn. Objects go under the shared root, and a frame runs after
 * every addition and every input event, so a test sees the result as soon as the helper returns.
 */
#pragma once

#include "engine/core/file.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_query.h"
#include "support/world_test.h"

namespace engine {

MATCHER_P(IsNearVec2, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The conversion lets a three-dimensional position be compared too, without its z. The
    // tolerance is a hundredth of a unit in distance, not per axis.
    return glm::distance(Vec2(arg), expected) < 0.01f;
}

inline auto IsAt(float x, float y) {
    return IsNearVec2(Vec2(x, y));
}

/// A canvas of 1000 by 2000 units on a screen of half as many pixels, and a pointer.
class UITest : public support::WorldTest {
protected:
    UITest() {
        Screen::SetWindowSize({500, 1000});
        assets->Add("Font/Bold", Font::Decode(ReadFile(SKIPSTONE_FONT_BOLD)));
        root = &Spawn(
            "{Canvas: {}, CanvasScaler: {referenceResolution: [1000, 2000]}, GraphicRaycaster: {}, "
            "EventSystem: {}, StandaloneInputModule: {}}");
    }

    GameObject& Add(const std::string& yaml) {
        GameObject& object = Spawn(yaml, root);
        Step();
        return object;
    }

    template <class T = RectTransform>
    static T& Get(GameObject& object, std::string_view path = {}) {
        const GameObject& holder = path.empty() ? object : *Ref<GameObject>(object.Find(path));
        return *Ref<T>(holder.GetComponent<T>());
    }

    void Send(InputEvent event) {
        Input::Post(std::move(event));
        // One step per event keeps a press and its release in different frames.
        Step();
    }
    void Press(Vec2 point) { Send(input::PointerPress{point}); }
    void Release() { Send(input::PointerRelease{}); }
    void MoveBy(Vec2 distance, int steps) {
        // The pointer position is read anew for each move, so the parts add up: a distance of 100
        // in 4 steps sends four moves of 25. With no steps nothing is sent.
        for (int i = 0; i < steps; ++i)
            Send(input::PointerMove{Input::PointerPosition() + distance / Vec2(steps)});
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    void Type(Key key) {
        Send(input::KeyPress{key});
        Send(input::KeyRelease{key});
    }

    OverlayList Draw() {
        OverlayList list;
        list.Reset(Screen::Size());
        root->GetComponent<Canvas>()->DrawOverlay(list);
        return list;
    }

    // In pixels of the 500 by 1000 window, like the points given to Press and Tap, not in canvas
    // units.
    const Vec2 middle{250, 500};
    GameObject* root;
};

}  // namespace engine
