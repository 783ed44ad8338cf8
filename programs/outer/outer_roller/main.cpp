#include "OuterRoller.h"
#include "RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::OuterRoller>(argc, argv); }
