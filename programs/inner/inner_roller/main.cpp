#include "programs/inner/inner_roller/InnerRoller.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::InnerRoller>(argc, argv); }
