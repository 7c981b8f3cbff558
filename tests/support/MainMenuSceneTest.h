#pragma once
// The real "MainMenu" scene, built by its scene builder on a fresh store,
// for tests of what its objects show.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/AllScenes.h"
#include "support/EngineTest.h"

namespace bc::test {

class MainMenuSceneTest : public StoreEngineTest {
protected:
    void SetUp() override {
        StoreEngineTest::SetUp();
        scenes::RegisterAll();
        engine.LoadScene("MainMenu");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
    GameObject& Object(const char* path) {
        GameObject* o = engine.activeScene().Find(path);
        if (!o) ADD_FAILURE() << "no " << path << " in the menu";
        return o ? *o : engine.activeScene().CreateObject("missing");
    }
    template <class T>
    T& Part(const char* path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) ADD_FAILURE() << path << " lacks the component";
        return c ? *c : Object(path).AddComponent<T>();
    }
};

}  // namespace bc::test
