/*
 * Registers a builder that makes a canvas with two balance labels, a centred button that adds 100
 * coins, an inactive panel, and a marker with a known position and rotation. The button changes
 * the balance and never touches the labels; those are handed to the display component on the
 * canvas.
 */
#include "scenes/BalanceTestScene.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/Balance.h"
#include "progress/CoinsDiamondsDisplayCount.h"

namespace bc::scenes {

void RegisterBalanceTestScene() {
    SceneRegistry::Add("BalanceTest", [](Scene& scene) {
        Scene::BuildScope build(scene);
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>().Stretch();
        Text& coins = canvas.CreateChild("CoinsText").AddComponent<Text>();
        Text& diamonds = canvas.CreateChild("DiamondsText").AddComponent<Text>();
        auto& display = canvas.AddComponent<CoinsDiamondsDisplayCount>();
        display.CoinsCountDisplay = &coins;
        display.DiamondsCountDisplay = &diamonds;

        GameObject& addObject = canvas.CreateChild("AddCoinsButton");
        auto& addRect = addObject.AddComponent<RectTransform>();
        // Both anchors are the same point, so sizeDelta is the full size, 200 by 80, and not an
        // addition to a stretched one.
        addRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        addRect.sizeDelta = {200, 80};
        addObject.AddComponent<Image>();
        Button& add = addObject.AddComponent<Button>();
        add.onClick.AddListener([] { Balance::Change(Balance::kCoins, 100); });

        GameObject& hidden = canvas.CreateChild("HiddenPanel");
        hidden.CreateChild("Label").AddComponent<Text>().text = "hidden";
        // Switched off after its child is made, which leaves a labelled object nested under an
        // inactive parent.
        hidden.SetActive(false);

        GameObject& marker = scene.CreateObject("Marker");
        marker.transform().SetPosition({1, 2, 3});
        marker.transform().SetEulerAngles({0, 90, 0});
    });
}

}  // namespace bc::scenes
