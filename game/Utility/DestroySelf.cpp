/*
 * Hands its own object to the engine's destroy call, reachable by name through Methods().
 */
#include "game/Utility/DestroySelf.h"

void DestroySelf::Destroy() { eng::Destroy(gameObject()); }

// The table is built on the first call and shared by every instance.
const eng::MethodTable* DestroySelf::Methods() const {
    static const eng::MethodTable t = eng::MethodTable(Component::Methods()).Method("Destroy", &DestroySelf::Destroy);
    return &t;
}
