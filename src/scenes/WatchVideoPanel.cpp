/*
 * Builds a coin-offer button under the main menu, wires its click to the offer component and
 * leaves it hidden.
 */
#include "scenes/WatchVideoPanel.h"

#include "ads/AdInitializer.h"
#include "rewards/WatchVideoGetCoins.h"
#include "scenes/HudSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {

void AddWatchVideoPanel(GameObject& canvas) {
    Transform* main = canvas.transform().Find("MainMenu");
    // Without a "MainMenu" child the panel hangs directly from the canvas.
    GameObject& parent = main ? main->gameObject() : canvas;
    GameObject& holder = parent.CreateChild("WatchVideo");
    Place(holder, {1, 1}, {-140, -220}, {220, 70});
    // The offer sits on the holder, not on the button, so hiding the button leaves the offer's own
    // object active.
    auto& offer = holder.AddComponent<WatchVideoGetCoins>();
    MenuButtonStyle style;
    style.colour = MenuColours::kButton;
    style.size = {220, 70};
    style.hasIcon = false;
    style.fontSize = 22;
    Button& button = MenuButton(holder, "WatchVideoButton", "Watch: +10000", kCentre, {0, 0}, style);
    Bind(button, offer, "WatchVideoGetCoins", "WatchVideoAndGetCoins");
    // As a child of the button, the coin hides and shows with it.
    GameObject& coin = button.gameObject().CreateChild("Coin");
    Place(coin, {0, 0.5f}, {-4, 0}, {40, 40});
    coin.AddComponent<Image>().sprite = CoinSprite();
    button.gameObject().SetActive(false);  // until a video is ready
    offer.UI = &button.gameObject();
}

}  // namespace bc::scenes
