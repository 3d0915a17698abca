/*
 * Registers the guide node, which describes no fields beyond Node's own.
 */
#include "levelplay/guide_node.hpp"

ENGINE_REGISTER_COMPONENT(GuideNode);
