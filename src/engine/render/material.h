#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };

/// How a surface looks. A change shows on every renderer that shares the material.
class Material : public Asset, public Object {
public:
    void Describe(Fields& fields) override;

    /// Properties by name: a stored field's, or "_MainTex", "_Color" and "_EmissionColor". A name that is
    /// unknown or of another kind raises std::invalid_argument.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    std::shared_ptr<Texture> GetTexture(std::string_view name);
    Color GetColor(std::string_view name);
    float GetFloat(std::string_view name);

    /// For the graphics device, which prepares for them: those that were loaded, or given another texture,
    /// since the last call.
    static std::vector<Ref<const Material>> TakeNewlyLoaded();

    Color color;
    Color emission = BLACK;  ///< Added after the light.
    bool lit = true;
    bool fog = true;

    std::shared_ptr<Texture> texture;
    Vec2 tiling{1};
    Vec2 offset;
    Vec2 scroll;           ///< Texture widths and heights a second.
    bool worldUv = false;  ///< The world's x and z take the place of the mesh's texture coordinates.

    Color rim = CLEAR;  ///< Light along the outline; its alpha is the strength.
    float rimPower = 3;
    float specular = 0;  ///< The strength of the sun's highlight.
    float shininess = 40;

    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    std::optional<bool> depthWrite;  ///< Unless told otherwise, only opaque materials write depth.
    int order = 0;                   ///< Lower is drawn first, whatever the distance.

private:
    void OnLoaded() override;

    template <class T>
    T& Property(std::string_view name);
};

}  // namespace engine
