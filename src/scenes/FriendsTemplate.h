// The "Friends" row template of the social score list: rank, score, name and picture.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeFriendsTemplate();
void registerFriendsTemplate(eng::Resources& resources);

}  // namespace scenes
