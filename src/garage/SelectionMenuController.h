#pragma once
// Dresses the menu's backdrop at random when the scene starts: summer,
// dirt or snow ground, cliffs and walls, an hour of the day and a weather
// (snow keeps the sky kit's hour and clear air). A storm brings rain and
// its thunderstorm object; every other weather puts that away.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace bc {

class SkyDayNight;
class Weather;

class SelectionMenuController : public Component {
public:
    Ref<SkyDayNight> skyManager;
    Ref<Weather> weather;  // rain, snow and dust over the stage
    Ref<GameObject> ThunderStorm;  // the storm's clouds and lightning
    std::vector<std::shared_ptr<Material>> Trees;
    std::shared_ptr<Material> WallMaterial, CliffMaterial, GroundMat, RoadMat;  // any may be unset
    std::shared_ptr<Texture> GenericWallTexture;
    std::shared_ptr<Texture> SummerRoadTexture[3];
    std::shared_ptr<Texture> SummerGroundTexture, SummerCliffTexture;
    std::shared_ptr<Texture> DirtRoadTexture, DirtGroundTexture, DirtCliffTexture;
    std::shared_ptr<Texture> SnowWallTexture, SnowRoadTexture, SnowGroundTexture, SnowCliffTexture;

    // What was drawn, for the look and for tests: -1 until drawn.
    int environment = -1, timeIndex = -1, weatherIndex = -1;

    void Start() override;
    void SelectEnvironment(int e);
    void SummerTexture();
    void DirtTexture();
    void SnowTexture();
    void RandomRoadTexture();
    void TimeLine(int t);
    void WeatherSelection(int w);

private:
    void SetSun(float intensity);
    static void Dress(const std::shared_ptr<Material>& m, const std::shared_ptr<Texture>& texture, Color tint);
};

}  // namespace bc
