/*
 * Switches an effect by activating or deactivating the node that carries it.
 */
#include "table/SimpleEffectAbstract.h"

#include "platform/scene/Node.h"

namespace table {

void SimpleEffectAbstract::start() {
    GetNode().SetActive(true);
}

void SimpleEffectAbstract::stop() {
    GetNode().SetActive(false);
}

} // namespace table
