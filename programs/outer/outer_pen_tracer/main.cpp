#include "programs/outer/outer_pen_tracer/OuterPenTracer.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::OuterPenTracer>(argc, argv); }
