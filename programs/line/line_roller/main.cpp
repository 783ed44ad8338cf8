#include "programs/line/line_roller/LineRoller.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::LineRoller>(argc, argv); }
