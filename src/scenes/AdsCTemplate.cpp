// The rewarded-video service object.
#include "scenes/AdsCTemplate.h"

#include "core/AdsC.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace scenes {

// Builds an object carrying one AdsC component; registration hands over the builder function
// rather than an object, so registering a template creates nothing by itself.
static std::unique_ptr<eng::GameObject> makeAdsCTemplate() {
    auto root = eng::GameObject::make("AdsC");
    root->addComponent<AdsC>();
    return root;
}

void registerAdsCTemplate(eng::Resources& resources) { resources.registerTemplate("Prefab/AdsC", makeAdsCTemplate); }

}  // namespace scenes
