#include "LineRoller.h"
#include "RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::LineRoller>(argc, argv); }
