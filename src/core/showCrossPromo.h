// The run counter that opens the cross-promotion panel on the 100th, 150th, 200th, 250th and 300th run.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class showCrossPromo : public eng::Behaviour<showCrossPromo> {
public:
    // The cross-promotion panel it opens.
    eng::Ref<eng::GameObject> panel;

    void remapRefs(eng::RefRemap& r) override { r(panel); }

protected:
    // Counts one run of the scene that holds it under "myCrossy".
    void start() override;
};
