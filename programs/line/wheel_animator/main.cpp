#include "RunWindow.h"
#include "WheelAnimator.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::WheelAnimator>(argc, argv); }
