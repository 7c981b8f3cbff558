/*
 * Stores a material's named values in a small list that is searched from the front, one entry per
 * name. Setters go through FindOrAdd, which also switches an entry's kind; getters go through Find
 * and accept an entry only when its kind matches. After SetFloat on a name, GetColor on that name
 * therefore reads white.
 */
#include "platform/render/Material.h"

#include <string>

#include "platform/core/Log.h"

namespace bc {

Material::Material(ShaderKind kind, Color color) : shader(kind) {
    SetColor("_Color", color);
    if (kind == ShaderKind::Sky) SetColor("_Tint", color);
    // Both kinds start out alpha blended; the others keep the Opaque default. The field is public,
    // so a caller can still change it afterwards.
    if (kind == ShaderKind::Particle || kind == ShaderKind::UI) blend = BlendMode::Alpha;
}

const Material::Property* Material::Find(std::string_view n) const {
    for (const Property& p : properties_)
        if (p.name == n) return &p;
    return nullptr;
}

// The reference points into the vector, so it must be used before another property is added.
Material::Property& Material::FindOrAdd(std::string_view n, Property::Kind kind) {
    for (Property& p : properties_)
        if (p.name == n) {
            p.kind = kind;
            return p;
        }
    properties_.push_back({std::string(n), kind, Color::white(), 0, nullptr});
    return properties_.back();
}

void Material::SetColor(std::string_view n, Color c) { FindOrAdd(n, Property::Kind::Color).color = c; }

Color Material::GetColor(std::string_view n) const {
    if (const Property* p = Find(n); p && p->kind == Property::Kind::Color) return p->color;
    return Color::white();
}

void Material::SetFloat(std::string_view n, float v) { FindOrAdd(n, Property::Kind::Float).value = v; }

float Material::GetFloat(std::string_view n, float fallback) const {
    if (const Property* p = Find(n); p && p->kind == Property::Kind::Float) return p->value;
    return fallback;
}

void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> texture) {
    FindOrAdd(n, Property::Kind::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view n) const {
    if (const Property* p = Find(n); p && p->kind == Property::Kind::Texture) return p->texture;
    return nullptr;
}

// True for a name of whatever kind, even a texture entry that holds null.
bool Material::HasProperty(std::string_view n) const { return Find(n) != nullptr; }

Color Material::SurfaceColor() const {
    Color c = GetColor("_Color");
    if (const Property* p = Find("_DiffuseColor"); p && p->kind == Property::Kind::Color) c = c * p->color;
    return c;
}

}  // namespace bc
