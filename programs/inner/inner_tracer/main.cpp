#include "InnerTracer.h"
#include "RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::InnerTracer>(argc, argv); }
