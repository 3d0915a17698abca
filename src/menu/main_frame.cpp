#include "menu/main_frame.hpp"

ENGINE_REGISTER_COMPONENT(MainFrame);
