/*
 * Hands the command line to app::RunApp and returns its exit code.
 */
#include "app/app_main.hpp"

int main(int argc, char** argv) { return app::RunApp(argc, argv); }
