// The flying pictures of a level: served items ("OrderEffect/Food8" ...), the cupcake and the collected coin.
#pragma once

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

// The template numbers of a restaurant's served-item flights: every code a customer can be served, less the
// restaurant's food-code offset.
std::vector<int> flightNumbers(int restaurant);
std::unique_ptr<eng::GameObject> makeFlightTemplate(int restaurant, int number);
std::unique_ptr<eng::GameObject> makeCupCakeFlightTemplate();
// The coin that a collected pile sends to the top bar (a coin pile's StarEffect template).
std::unique_ptr<eng::GameObject> makeCoinFlightTemplate();
void registerFlightTemplates(eng::Resources& resources);

}  // namespace scenes
