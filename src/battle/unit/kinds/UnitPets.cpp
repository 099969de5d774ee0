#include "battle/unit/UnitWorld.h"

VU5UnitLayer* VU5UnitLayer::createPetWithType(int type) {
    VU5UnitLayer* made = create(type, getLevel(), 1, side, false);
    made->master = this;
    made->hasMaster = made->stationary = true;
    if (type == unit::Eagle)
        eagles.add(made);
    pets.add(made);
    if (VU5BattleData* data = ownData())
        data->units.add(made);
    return made;
}
