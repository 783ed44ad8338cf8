#include "programs/outer/outer_tracer/OuterTracer.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::OuterTracer>(argc, argv); }
