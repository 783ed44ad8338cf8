#include "InnerPenTracer.h"
#include "RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::InnerPenTracer>(argc, argv); }
