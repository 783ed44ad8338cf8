#include "programs/outer/outer_roller/OuterRoller.h"

#include "shell/core/Translation.h"

namespace roulettes {

const FormLayout& OuterRoller::Layout() const {
  static const FormLayout layout{
      Marked("Epicykloida"), 995, 670, 11,
      {
          Image("Image1", 416, 40, 561, 577),
          Label("Label2", "Form1", 24, 49, 332, 16, Marked("Rovnice popisující pohyb po epicykloidě je dána vztahy"), {13}),
          Label("Label3", "Form1", 24, 88, 260, 24, "x = (a+r)*cos(t) - r*cos((a+r)/r*t),", {19}),
          Label("Label1", "Form1", 24, 120, 247, 24, "y = (a+r)*sin(t) - r*sin((a+r)/r*t),", {19}),
          Label("Label5", "Form1", 4, 160, 400, 16,
                Marked("kde a je poloměr stojící kružnice, r je poloměr odvalující se kružnice."), {13}),
          Label("Label9", "Form1", 16, 600, 137, 16, Marked("Projekt Roulettes"), {13}),
          GroupBox("GroupBox1", 64, 240, 281, 177, Marked("Odvalování vně kružnice"), {16}, 0),
          Label("Label4", "GroupBox1", 8, 32, 129, 20, Marked("Zadejte poměr r/a")),
          Label("Label6", "GroupBox1", 168, 32, 69, 20, "(r/a <= 2)"),
          Label("Label7", "GroupBox1", 8, 62, 67, 29, "r : a =", {23, true, true}),
          Label("Label8", "GroupBox1", 142, 62, 8, 29, ":", {23, true, true}),
          Button("Button1", "GroupBox1", 176, 136, 75, 25, "OK", {16}, 0),
          Button("Button3", "GroupBox1", 16, 136, 129, 25, Marked("Nové zadání"), {}, 1),
          Edit("Edit1", 80, 62, 50, 28, 2, 'r'),
          Edit("Edit2", 160, 62, 50, 28, 3, 'a'),
          Button("Button2", "Form1", 248, 432, 97, 33, Marked("Konec"), {16}, 1),
          Timer("Timer1", 1000),
          Timer("Timer2", 1000),
      }};
  return layout;
}

}  // namespace roulettes
