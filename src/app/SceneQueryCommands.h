#pragma once
// Automation queries over the objects of the running scene:
//   {"op":"find","component":NAME} -> {"objects":[paths]}, the objects that
//     carry a component of that type, inactive ones included;
//   {"op":"buttons"} -> {"buttons":[{"path","caption","operations":[...]}]},
//     every active button, its caption and the operations bound to it;
//   {"op":"drawn_texts","frames":N} -> {"texts":[...]}, runs N frames in a
//     window and answers every text drawn on the screen in them.
// Paths are "Root/Child/..." and work as object names in other commands.
namespace bc {

class AutomationDriver;
class GameRuntime;

void RegisterSceneQueryCommands(AutomationDriver& driver, GameRuntime& runtime);

}  // namespace bc
