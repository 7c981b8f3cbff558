#pragma once
// Component types by their name, for automation that names them
// ({"op":"find","component":"MainMenuManager"}). Only the types scripts and
// tests look for are listed: the menus' and settings' components and the
// common UI and scene parts.
#include <functional>
#include <string>
#include <string_view>

namespace bc {
class GameObject;
}

namespace bc::ComponentTypes {

// Whether an object carries a component of the type.
using Test = std::function<bool(const GameObject&)>;

// Null for a name that is not listed.
const Test* Find(std::string_view name);
// The listed names, comma separated, for error messages.
std::string NamesList();

}  // namespace bc::ComponentTypes
