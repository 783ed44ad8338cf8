#include "programs/line/line_tracer/LineTracer.h"

#include "shell/core/Translation.h"

namespace roulettes {

const FormLayout& LineTracer::Layout() const {
  static const FormLayout layout{
      Marked("Cykloida"), 995, 686, 11,
      {
          Image("Image1", 24, 368, 937, 257),
          Label("Label2", "Form1", 488, 73, 457, 16,
                Marked("Rovnice popisující pohyb po prodloužené (zkrácené) cykloidě je dána vztahy"), {13}),
          Label("Label3", "Form1", 648, 120, 131, 24, "x = a*t - d*sin(t),", {19}),
          Label("Label1", "Form1", 648, 152, 125, 24, "y = a - d*cos(t),", {19}),
          Label("Label5", "Form1", 532, 192, 367, 16,
                Marked("kde a je poloměr kružnice, d je poloměr odvalující se kružnice."), {13}),
          Label("Label6", "Form1", 24, 272, 137, 16, Marked("Projekt Roulettes"), {13}),
          GroupBox("GroupBox1", 24, 48, 433, 209, Marked("Odvalování po přímce"), {16}, 0),
          Label("Label9", "GroupBox1", 16, 40, 381, 20, Marked("Zadejte d/a: d/a>1  - prodloužená, d/a < 1 - zkrácená")),
          Label("Label4", "GroupBox1", 16, 72, 175, 20, Marked("d/a = 1 - prostá cykloida")),
          Label("Label10", "GroupBox1", 56, 104, 80, 29, "d : a = ", {23, true, true}),
          Edit("Edit1", 160, 104, 49, 28, 2, 'd'),
          Label("Label11", "GroupBox1", 216, 104, 8, 29, ":", {23, true, true}),
          Edit("Edit2", 232, 104, 49, 28, 3, 'a'),
          Button("Button3", "GroupBox1", 48, 160, 129, 25, Marked("Nové zadání"), {}, 1),
          Button("Button1", "GroupBox1", 264, 160, 75, 25, "OK", {16}, 0),
          Button("Button2", "Form1", 360, 272, 97, 33, Marked("Konec"), {16}, 1),
          Timer("Timer1", 100),
          Timer("Timer2", 10),
      }};
  return layout;
}

}  // namespace roulettes
