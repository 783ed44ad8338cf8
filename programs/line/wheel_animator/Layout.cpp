#include "programs/line/wheel_animator/WheelAnimator.h"

#include "shell/core/Translation.h"

namespace roulettes {

const FormLayout& WheelAnimator::Layout() const {
  static const FormLayout layout{
      Marked("Cykloida - animace"), 995, 686, 11,
      {
          Image("Image1", 32, 312, 921, 297),
          Label("Label9", "Form1", 32, 624, 137, 16, Marked("Projekt Roulettes"), {13}),
          GroupBox("GroupBox1", 272, 40, 385, 225, Marked("Odvalování kružnice po přímce"), {16}, 0),
          Label("Label2", "GroupBox1", 16, 33, 354, 16, Marked("Rovnice popisující pohyb po prosté cykloidě je dána vztahy"),
                {13}),
          Label("Label3", "GroupBox1", 118, 64, 130, 24, "x = a*t - a*sin(t),", {19}),
          Label("Label1", "GroupBox1", 120, 96, 124, 24, "y = a - a*cos(t),", {19}),
          Label("Label5", "GroupBox1", 106, 137, 156, 16, Marked("kde a je poloměr kružnice."), {13}),
          Button("Button1", "GroupBox1", 40, 168, 97, 33, Marked("Start"), {19}, 0),
          Button("Button2", "GroupBox1", 248, 168, 97, 33, Marked("Konec"), {19}, 1, false),
          Timer("Timer1", 50),
          Timer("Timer2", 50),
          Timer("Timer3", 50),
      }};
  return layout;
}

}  // namespace roulettes
