/*
 * Gives a material's fields names, under which they are stored and can be read or set at run time,
 * and keeps a list of materials whose shaders may need preparing. Loading or a change of texture
 * puts a material on that list, and the graphics side empties it before a frame.
 */
#include "engine/render/material.h"

#include <stdexcept>
#include <utility>

#include "engine/core/fields.h"

namespace engine {

REGISTER_ASSET(Material);

namespace {

// One list for each thread, so a material must be loaded on the thread that calls TakeNewlyLoaded
// to be found there.
thread_local std::vector<Ref<const Material>> newlyLoaded;

}  // namespace

void Material::OnLoaded() {
    if (texture) texture->Prefetch();
    // Where nothing is drawn, nobody takes them.
    std::erase_if(newlyLoaded, std::logical_not());
    // A material may be listed twice, as when its texture changes again before the list is taken.
    newlyLoaded.emplace_back(this);
}

std::vector<Ref<const Material>> Material::TakeNewlyLoaded() {
    return std::exchange(newlyLoaded, {});
}

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("emission", emission);
    fields("lit", lit);
    fields("fog", fog);
    fields("texture", texture);
    fields("tiling", tiling);
    fields("offset", offset);
    fields("scroll", scroll);
    fields("worldUv", worldUv);
    fields("rim", rim);
    fields("rimPower", rimPower);
    fields("specular", specular);
    fields("shininess", shininess);
    fields("blend", blend);
    fields("doubleSided", doubleSided);
    fields("depthTest", depthTest);
    fields("depthWrite", depthWrite);
    fields("order", order);
}

// Returns a reference to the member itself, so setters write straight through it. "_Color" and
// "color" reach the same member, while asking for "rim" as a float throws, since it is a Color.
template <class T>
T& Material::Property(std::string_view name) {
    Fields fields = Fields::Of(*this);
    fields("_MainTex", texture);
    fields("_Color", color);
    fields("_EmissionColor", emission);

    const Field* field = fields.Find(name);
    T* property = field ? field->As<T>() : nullptr;
    if (!property) throw std::invalid_argument("a material has no such property: " + std::string(name));
    return *property;
}

// Assigning the public field directly skips this step, and the material is then not queued again.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    std::shared_ptr<Texture>& texture = Property<std::shared_ptr<Texture>>(name);
    if (texture != value) {
        texture = std::move(value);
        // Another texture may need other shaders; preparing for them fetches it too.
        OnLoaded();
    } else if (texture) {
        texture->Prefetch();
    }
}

void Material::SetColor(std::string_view name, Color value) {
    Property<Color>(name) = value;
}

void Material::SetFloat(std::string_view name, float value) {
    Property<float>(name) = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) {
    return Property<std::shared_ptr<Texture>>(name);
}

Color Material::GetColor(std::string_view name) {
    return Property<Color>(name);
}

float Material::GetFloat(std::string_view name) {
    return Property<float>(name);
}

}  // namespace engine
