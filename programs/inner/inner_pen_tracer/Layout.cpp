#include "programs/inner/inner_pen_tracer/InnerPenTracer.h"

#include "shell/core/Translation.h"

namespace roulettes {

const FormLayout& InnerPenTracer::Layout() const {
  static const FormLayout layout{
      Marked("Hypotrochoida"), 995, 686, 11,
      {
          Image("Image1", 416, 40, 561, 577),
          Label("Label2", "Form1", 8, 17, 583, 16,
                Marked("Rovnice popisující pohyb po prodloužené (zkrácené) hypocykloidě - hypotrochoidě je dána vztahy"), {13}),
          Label("Label3", "Form1", 24, 48, 288, 24, "x = (a-r)*cos(r/a*t) + d*cos((a-r)/r*t),", {19}),
          Label("Label1", "Form1", 24, 80, 270, 24, "y = (a-r)*sin(r/a*t) - d*sin((a-r)/r*t),", {19}),
          Label("Label5", "Form1", 4, 120, 400, 16,
                Marked("kde a je poloměr stojící kružnice, r je poloměr odvalující se kružnice."), {13}),
          Label("Label12", "Form1", 16, 616, 137, 16, Marked("Projekt Roulettes"), {13}),
          GroupBox("GroupBox1", 8, 192, 385, 273, Marked("Odvalování uvnitř kružnice"), {16}, 0),
          Label("Label4", "GroupBox1", 8, 32, 129, 20, Marked("Zadejte poměr r/a")),
          Label("Label6", "GroupBox1", 168, 32, 69, 20, "(r/a <= 1)"),
          Label("Label7", "GroupBox1", 8, 62, 67, 29, "r : a =", {23, true, true}),
          Label("Label8", "GroupBox1", 142, 62, 8, 29, ":", {23, true, true}),
          Label("Label9", "GroupBox1", 8, 112, 372, 20, Marked("Zadejte d/r: d/r>1  - prodloužená, d/r < 1 - zkrácená")),
          Label("Label13", "GroupBox1", 8, 144, 216, 20, Marked("d/r = 1 - prostá hypotrochoida")),
          Label("Label10", "GroupBox1", 8, 176, 75, 29, "d : r = ", {23, true, true}),
          Label("Label11", "GroupBox1", 144, 176, 8, 29, ":", {23, true, true}),
          Button("Button1", "GroupBox1", 184, 232, 75, 25, "OK", {16}, 0),
          Button("Button3", "GroupBox1", 16, 232, 129, 25, Marked("Nové zadání"), {}, 1),
          Edit("Edit1", 80, 62, 50, 28, 2, 'r'),
          Edit("Edit2", 160, 62, 50, 28, 3, 'a'),
          Edit("Edit3", 88, 176, 49, 28, 4, 'd'),
          Edit("Edit4", 160, 176, 49, 28, 5, 'r'),
          Button("Button2", "Form1", 296, 472, 97, 33, Marked("Konec"), {16}, 1),
          Timer("Timer1", 100),
          Timer("Timer2", 10),
      }};
  return layout;
}

}  // namespace roulettes
