// What the video reward popups share: the life grant, the gem payment and the level popup of a level picked with
// no life left.
#pragma once

namespace VideoReward {

// Click sound; with fewer than 5 lives adds `number` lives and refreshes the map top bar's hearts and gem counter.
void addHeart(int number);
// When a level was picked with no life left, opens its level popup through the buy-life popup, once.
void reopenRememberedLevel();
// The gem sound and `number` gems; a gem of the one-gem video asks the map top bar for that video's cooldown.
void payGem(int number);

}  // namespace VideoReward
