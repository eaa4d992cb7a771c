#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace engine {

class Image;
class Text;
class Texture;

/// What the house ads say.
class HouseAdTips : public Asset {
public:
    struct Tip {
        std::string title;
        std::string text;
        std::shared_ptr<Texture> picture;

        void Describe(Fields& fields);
    };

    const std::vector<Tip>& Tips() const { return _tips; }
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    std::vector<Tip> _tips;
};

/// Writes a tip onto a card or a banner. All of them take their turns from one list, so none repeats soon.
class HouseAdTip : public Component {
public:
    void ShowNext();
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<HouseAdTips> _tips;
    Ref<Text> _title;
    Ref<Text> _text;
    Ref<Image> _picture;
};

}  // namespace engine
