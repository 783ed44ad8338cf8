#include "programs/line/line_roller/LineRoller.h"

#include "shell/core/Translation.h"

namespace roulettes {

const FormLayout& LineRoller::Layout() const {
  static const FormLayout layout{
      Marked("Cykloida"), 995, 686, 11,
      {
          Image("Image1", 32, 360, 921, 257),
          Label("Label2", "Form1", 496, 169, 457, 16,
                Marked("Rovnice popisující pohyb po prodloužené (zkrácené) cykloidě je dána vztahy"), {13}),
          Label("Label3", "Form1", 640, 200, 131, 24, "x = a*t - d*sin(t),", {19}),
          Label("Label1", "Form1", 648, 232, 125, 24, "y = a - d*cos(t),", {19}),
          Label("Label5", "Form1", 532, 280, 367, 16,
                Marked("kde a je poloměr kružnice, d je poloměr odvalující se kružnice."), {13}),
          Label("Label6", "Form1", 32, 304, 137, 16, Marked("Projekt Roulettes"), {13}),
          GroupBox("GroupBox1", 32, 32, 433, 257, Marked("Odvalování po přímce"), {16}, 0),
          Label("Label9", "GroupBox1", 24, 40, 381, 20, Marked("Zadejte d/a: d/a>1  - prodloužená, d/a < 1 - zkrácená")),
          Label("Label4", "GroupBox1", 112, 72, 175, 20, Marked("d/a = 1 - prostá cykloida")),
          Label("Label10", "GroupBox1", 24, 144, 80, 29, "d : a = ", {23, true, true}),
          Edit("Edit1", 104, 144, 49, 28, 2, 'd'),
          Label("Label11", "GroupBox1", 160, 144, 8, 29, ":", {23, true, true}),
          Edit("Edit2", 176, 144, 49, 28, 3, 'a'),
          Button("Button3", "GroupBox1", 88, 208, 129, 25, Marked("Nové zadání"), {}, 1),
          Button("Button1", "GroupBox1", 272, 208, 75, 25, "OK", {16}, 0),
          Button("Button2", "Form1", 368, 304, 97, 33, Marked("Konec"), {16}, 1),
          Timer("Timer1", 1000),
          Timer("Timer2", 1000),
      }};
  return layout;
}

}  // namespace roulettes
