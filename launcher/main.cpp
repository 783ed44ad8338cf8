#include "launcher/Launcher.h"

int main(int argc, char** argv) { return roulettes::RunLauncher(argc, argv); }
