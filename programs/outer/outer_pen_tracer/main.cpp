#include "OuterPenTracer.h"
#include "RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::OuterPenTracer>(argc, argv); }
