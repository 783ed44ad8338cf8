#pragma once
// A combo box of the launcher's ("Velikost", "Jazyk") that a screen reader
// hears by its accessible name, as its label names it, with the item it
// shows as its value and its list to choose from: on Linux Qt names a
// combo box by the item it shows. The item shown is the selected item of
// its list, where a screen reader then looks for it. Nothing here knows
// what the items are.

#include <QComboBox>

namespace roulettes {

class ChoiceBox : public QComboBox {
 public:
  ChoiceBox();
};

}  // namespace roulettes
