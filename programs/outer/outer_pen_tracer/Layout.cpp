#include "programs/outer/outer_pen_tracer/OuterPenTracer.h"

#include "shell/core/Translation.h"

namespace roulettes {

const FormLayout& OuterPenTracer::Layout() const {
  static const FormLayout layout{
      Marked("Epitrochoida"), 995, 686, 11,
      {
          Image("Image1", 416, 40, 561, 577),
          Label("Label2", "Form1", 8, 17, 561, 16,
                Marked("Rovnice popisující pohyb po prodloužené epicykloidě (zkrácené) - epitrochoidě je dána vztahy"), {13}),
          Label("Label3", "Form1", 24, 48, 265, 24, "x = (a+r)*cos(t) - d*cos((a+r)/r*t),", {19}),
          Label("Label1", "Form1", 24, 80, 252, 24, "y = (a+r)*sin(t) - d*sin((a+r)/r*t),", {19}),
          Label("Label5", "Form1", 4, 120, 400, 16,
                Marked("kde a je poloměr stojící kružnice, r je poloměr odvalující se kružnice."), {13}),
          Label("Label12", "Form1", 16, 616, 137, 16, Marked("Projekt Roulettes"), {13}),
          GroupBox("GroupBox1", 16, 160, 385, 257, Marked("Odvalování vně kružnice"), {16}, 0),
          Label("Label4", "GroupBox1", 8, 32, 129, 20, Marked("Zadejte poměr r/a")),
          Label("Label6", "GroupBox1", 168, 32, 69, 20, "(r/a <= 2)"),
          Label("Label7", "GroupBox1", 8, 62, 67, 29, "r : a =", {23, true, true}),
          Label("Label8", "GroupBox1", 142, 62, 8, 29, ":", {23, true, true}),
          Label("Label9", "GroupBox1", 8, 112, 372, 20, Marked("Zadejte d/r: d/r>1  - prodloužená, d/r < 1 - zkrácená")),
          Label("Label10", "GroupBox1", 8, 152, 75, 29, "d : r = ", {23, true, true}),
          Label("Label11", "GroupBox1", 144, 152, 8, 29, ":", {23, true, true}),
          Button("Button1", "GroupBox1", 184, 208, 75, 25, "OK", {16}, 0),
          Button("Button3", "GroupBox1", 16, 208, 129, 25, Marked("Nové zadání"), {}, 1),
          Edit("Edit1", 80, 62, 50, 28, 2, 'r'),
          Edit("Edit2", 160, 62, 50, 28, 3, 'a'),
          Edit("Edit3", 88, 152, 49, 28, 4, 'd'),
          // The r of d : r: its message names r, as the first field's does.
          Edit("Edit4", 160, 152, 49, 28, 5, 'r'),
          Button("Button2", "Form1", 304, 440, 97, 33, Marked("Konec"), {16}, 1),
          Timer("Timer1", 100),
          Timer("Timer2", 10),
      }};
  return layout;
}

}  // namespace roulettes
