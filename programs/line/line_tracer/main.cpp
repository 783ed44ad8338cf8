#include "programs/line/line_tracer/LineTracer.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::LineTracer>(argc, argv); }
