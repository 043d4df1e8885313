// Serving handlers on a kitchen's plates, glasses and side outputs, and drop targets on its plates.
#pragma once

class GameManage;

namespace scenes {

// Over the stations the kitchen builder registered in the level controller, for its Restaurant_NR.
void addServing(GameManage& m);

}  // namespace scenes
