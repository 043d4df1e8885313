// One call that registers the level's order, flight and popup templates.
#include "scenes/LevelTemplates.h"

#include "scenes/CongratualationTemplate.h"
#include "scenes/CustomerTemplate.h"
#include "scenes/FlightTemplate.h"
#include "scenes/KitchenTutorialTemplates.h"
#include "scenes/OrderTemplate.h"
#include "scenes/PopupTemplate.h"
#include "scenes/StationTemplates.h"
#include "scenes/TutorialTemplate.h"

namespace scenes {

// Hands the same resource registry to eight registration functions in turn and keeps nothing
// itself. A path that none of them registers is not covered by this call, so a new family of level
// templates needs its own line in this list.
void registerLevelTemplates(eng::Resources& resources) {
    registerCustomerTemplates(resources);
    registerOrderTemplates(resources);
    registerFlightTemplates(resources);
    registerPopupTemplates(resources);
    registerCongratualationTemplates(resources);
    registerStationTemplates(resources);
    registerKitchenTutorialTemplates(resources);
    registerTutorialTemplate(resources);
}

}  // namespace scenes
