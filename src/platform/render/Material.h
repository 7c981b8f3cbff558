#pragma once
// How a surface is drawn: a shader kind and named properties. Names the game
// uses: "_Color" (main colour), "_DiffuseColor" (vehicle paint), "_MainTex",
// "_Tint" (sky), "_Glossiness" (0..1 specular), "_Emission" (colour added).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/CreationOrder.h"
#include "platform/render/Texture.h"

namespace bc {

enum class ShaderKind { Lit, Unlit, Sky, Particle, UI };
enum class BlendMode { Opaque, Alpha, Additive };

class Material {
public:
    explicit Material(ShaderKind kind = ShaderKind::Lit, Color color = Color::white());
    static std::shared_ptr<Material> Create(ShaderKind kind = ShaderKind::Lit, Color color = Color::white()) {
        return std::make_shared<Material>(kind, color);
    }

    ShaderKind shader;
    BlendMode blend = BlendMode::Opaque;
    std::string name;

    void SetColor(std::string_view name, Color c);
    // Unknown names read white.
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    Color color() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }

    // The colour the surface shows: "_Color" tinted by "_DiffuseColor".
    Color SurfaceColor() const;

    // Where the material sorts among the frame's draws.
    std::uint32_t drawOrder() const { return order_.value(); }

private:
    struct Property {
        std::string name;
        enum class Kind { Color, Float, Texture } kind;
        Color color;
        float value = 0;
        std::shared_ptr<Texture> texture;
    };
    const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name, Property::Kind kind);
    std::vector<Property> properties_;
    CreationOrder order_;
};

}  // namespace bc
