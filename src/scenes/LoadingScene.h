#pragma once
// "QORNInGameLoadingAnimated": the loading scene every scene change passes
// through. It reads the wanted scene from "QORNSceneToLoadName" and loads it
// in the background behind a progress display.
namespace bc::scenes {

void RegisterLoadingScene();

}  // namespace bc::scenes
