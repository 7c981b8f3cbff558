#pragma once
// A mirror or glass part that shatters once: it swaps to its broken look
// (or disappears), plays its effects and raises the vehicle's damage.
#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace bc {

class DamageManager;

class MirrorBreak : public Component {
public:
    Ref<MeshRenderer> rend;  // found on this object at start
    bool shattered = false;
    float breakForce = 5;  // read by whoever breaks the glass, not here
    float breakScore = 5;  // damage added on shattering
    Ref<DamageManager> damageManager;  // found at start
    Ref<GameObject> seamKeeper;
    std::shared_ptr<Material> initialMat;  // the look before shattering
    std::shared_ptr<Material> brokenMaterial;  // optional broken look
    Ref<ParticleSystem> shatterParticles;  // optional
    Ref<AudioSource> shatterSnd;  // optional

    void Start() override;

    void Shatter();

    BC_MESSAGES(MirrorBreak, {"Shatter", &MirrorBreak::Shatter})

private:
    void FindParts();
    bool lookedUp_ = false;
    bool warnedNoManager_ = false;
};

}  // namespace bc
