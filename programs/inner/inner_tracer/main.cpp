#include "programs/inner/inner_tracer/InnerTracer.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::InnerTracer>(argc, argv); }
