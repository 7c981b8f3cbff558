#pragma once
// "BalanceTest": a small scene for the automation driver and its tests: the
// balance display, a button that adds coins, and a nested object.
namespace bc::scenes {

void RegisterBalanceTestScene();

}  // namespace bc::scenes
