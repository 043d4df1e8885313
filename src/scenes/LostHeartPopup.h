// The level's life popup ("LostHeart"): leave for the map at the cost of a life, stay, or restore lives and replay.
#pragma once

namespace eng {
class GameObject;
}

namespace scenes {

// A hidden full-screen popup under `parent`; the pause popup's leave and the lost screen's Replay open it.
eng::GameObject* buildLostHeartPopup(eng::GameObject* parent);

}  // namespace scenes
