// The "Friends" row template of the social score list: rank, score, name and picture.
#pragma once

namespace eng {
class Resources;
}

namespace scenes {

void registerFriendsTemplate(eng::Resources& resources);

}  // namespace scenes
