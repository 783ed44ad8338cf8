#include "programs/inner/inner_pen_tracer/InnerPenTracer.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::InnerPenTracer>(argc, argv); }
