#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace drive {

/// The object that a path leads to from a screen. Steps are divided by dots, and each is the first of these
/// that exists:
///
///     _closeButton    _tabs[0]       a stored field of a component here, or an entry of a list field
///     MusicItem       MusicItem[2]   a visible object here or below, by its name or a component's class,
///                                    counted in reading order
///     MusicItem["Ode"]               the first such object that shows a text with this in it
///
/// Raises DriveError when the path leads nowhere.
engine::GameObject& FindTarget(engine::Component& screen, std::string_view path);

/// The texts that a player can see on the object and below it.
std::vector<std::string> VisibleTexts(const engine::GameObject& object);

}  // namespace drive
