#include "programs/line/wheel_animator/WheelAnimator.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) { return roulettes::RunWindow<roulettes::WheelAnimator>(argc, argv); }
