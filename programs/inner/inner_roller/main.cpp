#include "InnerRoller.h"
#include "RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::InnerRoller>(argc, argv); }
