#include "OuterTracer.h"
#include "RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::OuterTracer>(argc, argv); }
