/*
 * Registers Frame as a component type, so that templates can carry it.
 */
#include "screens/frame.hpp"

ENGINE_REGISTER_COMPONENT(Frame);
