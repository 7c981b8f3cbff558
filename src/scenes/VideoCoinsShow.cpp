/*
 * Builds a stretched child that holds the arrival component, then fills that component with
 * pointers to the balance read-outs' rects, the word and the coin pictures.
 */
#include "scenes/VideoCoinsShow.h"

#include <vector>

#include "progress/CoinsDiamondsDisplayCount.h"
#include "rewards/VideoCoinsArrival.h"
#include "scenes/HudSprites.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {
constexpr const char* kCoinNames[] = {"FlyingCoin0", "FlyingCoin1", "FlyingCoin2",
                                      "FlyingCoin3", "FlyingCoin4", "FlyingCoin5"};
}

void AddVideoCoinsShow(GameObject& canvas) {
    GameObject& root = canvas.CreateChild("VideoCoins");
    root.AddComponent<RectTransform>().Stretch();
    auto& arrival = root.AddComponent<VideoCoinsArrival>();
    std::vector<CoinsDiamondsDisplayCount*> readOuts;
    // The search runs once, here, so a read-out added to the canvas later gets no counter.
    canvas.GetComponentsInChildren(readOuts, true);
    for (CoinsDiamondsDisplayCount* readOut : readOuts)
        if (auto* rect = readOut->gameObject().GetComponent<RectTransform>()) arrival.Counters.push_back(rect);

    Text& word = Label(root, "CoinsWord", "", kCentre, {0, 120}, 44);
    word.fontStyle = FontStyle::Bold;
    word.color = Color{1.0f, 0.86f, 0.3f, 1};
    word.raycastTarget = false;
    // Texts of up to 32 characters then fit without another allocation.
    word.text.reserve(32);
    arrival.Word = &word;
    for (const char* name : kCoinNames) {
        Image& coin = Picture(root, name, CoinSprite(64), kCentre, {0, 0}, {48, 48});
        // Coins start hidden and the word empty, so building the show displays nothing.
        coin.gameObject().SetActive(false);
        arrival.Coins.push_back(&coin);
    }
}

}  // namespace bc::scenes
