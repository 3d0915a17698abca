#include "app/app_main.hpp"

namespace app {
int RunApp(int, char**) { return 0; }
}
