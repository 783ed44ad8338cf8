#include "LineTracer.h"
#include "RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::LineTracer>(argc, argv); }
