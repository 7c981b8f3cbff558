#pragma once
// Dresses the gameplay scene for the level about to be driven: one of four
// environments (with its sky) by the level index, snow on the winter
// levels, and, except on the first level of the first three environments,
// a daylight phase and, one time in four, rain, drawn by chance. It only
// switches the scene's prepared objects on and off, picks and tints the
// sky and switches the sky kit's night view on the camera.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace bc {

class EnviornmentSelection : public Component {
public:
    std::vector<std::shared_ptr<Material>> skyBox;  // one per environment
    std::vector<Ref<GameObject>> Environment;  // the four environment roots
    Ref<GameObject> snow;
    std::vector<Ref<GameObject>> TimeLineLights;  // 0 dawn, 1 day, 2 dusk, 3 night
    std::vector<Ref<GameObject>> RainyEffect;
    Ref<GameObject> MainCam;  // carries the sky kit's SkyDayNightCamera
    // The number of levels the scene holds (0: unknown). A stored level past
    // the list is taken as the last one, as the scene itself does.
    int levelCount = 0;

    enum Phase { Dawn_ = 0, Day_ = 1, Dusk_ = 2, Night_ = 3 };
    struct Choice {
        int environment = 0;
        bool snow = false;
        bool drawn = false;  // false: the fixed sunny day, nothing drawn
        int phase = Day_;
        bool rain = false;
    };
    // The environment of a 0-based level index.
    static int EnvironmentOf(int level);
    // What a start of `level` looks like, drawing from `random` as the
    // scene does.
    static Choice Decide(int level, RandomSource& random);

    // The sky tints of the looks ("_Tint").
    static constexpr Color kDayTint{137 / 255.0f, 137 / 255.0f, 137 / 255.0f, 128 / 255.0f};
    static constexpr Color kDawnTint{105 / 255.0f, 116 / 255.0f, 116 / 255.0f, 128 / 255.0f};
    static constexpr Color kDuskTint{129 / 255.0f, 109 / 255.0f, 74 / 255.0f, 128 / 255.0f};
    static constexpr Color kRainTint{71 / 255.0f, 78 / 255.0f, 79 / 255.0f, 128 / 255.0f};

    void Start() override;
    void DefaultEnvironment(int i);
    void TimeLine();
    void Weather();
    void Sunny();
    void Rainy();
    void Dawn();
    void Dusk();
    void Night();

    // What the last start chose (for the log and the tests).
    const Choice& chosen() const { return chosen_; }

private:
    int StoredLevel() const;
    void SwitchOn(std::size_t lightSetup);
    void SetNightView(bool on);
    Choice chosen_;
};

}  // namespace bc
