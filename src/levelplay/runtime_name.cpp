/*
 * Registers a component whose one described field is a list of names.
 */
#include "levelplay/runtime_name.hpp"

void RuntimeName::Describe(engine::TypeBuilder<RuntimeName>& t) { t.Field("names", &RuntimeName::names); }
ENGINE_REGISTER_COMPONENT(RuntimeName);
