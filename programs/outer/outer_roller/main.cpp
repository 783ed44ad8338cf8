#include "programs/outer/outer_roller/OuterRoller.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::OuterRoller>(argc, argv); }
