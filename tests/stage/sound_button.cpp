#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"

namespace stage {

/// A button that plays the sound source on its object.
class SoundButton : public engine::Button {
protected:
    void Awake() override {
        Button::Awake();
        onClick.Add(this, [this] { Owner().GetOrAddComponent<engine::AudioSource>().Play(); });
    }
};

REGISTER_COMPONENT(SoundButton);

}  // namespace stage
