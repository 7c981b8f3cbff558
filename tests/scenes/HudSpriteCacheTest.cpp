// The gameplay scene built for a window keeps the controls it paints in the
// cache folder: the next run reads each one back exactly as this run shows
// it, raised and held looks alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Image.h"
#include "scenes/AllScenes.h"

namespace bc::scenes {
namespace {

TEST(HudSpriteCache, TheNextRunReadsTheControlsThisRunShows) {
    Log::SetEcho(false);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    RegisterAll();
    const Presentation::ShownScope shown;
    Engine engine;
    PlayerPrefs::SetInt("SelectedLevel", 0);
    ASSERT_TRUE(engine.LoadScene("Gameplay"));
    for (const auto& [object, entry] :
         {std::pair{"PauseButton", "sprite-pause.bin"}, std::pair{"ResetButton", "sprite-reset.bin"}}) {
        const Image* image = engine.Find(object)->GetComponent<Image>();
        ASSERT_TRUE(image && image->sprite) << object;
        const auto kept = TextureCache::Load(entry, TextureCache::PaintedByThisProgram(entry));
        ASSERT_TRUE(kept) << entry;
        const Texture& a = *image->sprite;
        ASSERT_EQ(kept->width, a.width);
        ASSERT_EQ(kept->height, a.height);
        EXPECT_EQ(kept->wrapMode, a.wrapMode);
        ASSERT_EQ(kept->pixels.size(), a.pixels.size());
        std::size_t differing = 0, opaque = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const Color32 p = a.pixels[i], q = kept->pixels[i];
            differing += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
            opaque += p.a > 200;
        }
        EXPECT_EQ(differing, 0u) << entry;
        EXPECT_GT(opaque, 100u) << entry << " is a picture, not an empty square";
    }
    PlayerPrefs::Bind(nullptr);
}

}  // namespace
}  // namespace bc::scenes
