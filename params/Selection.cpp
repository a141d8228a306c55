// Sample, species and doping-mode selection of the main window.
#include "app/Unit1.h"

namespace olvasti {

void TForm1::ComboBox1Change(QObject*) {}
void TForm1::ComboBox2Change(QObject*) {}
void TForm1::ComboBox3Change(QObject*) {}
void TForm1::CheckBox1Click(QObject*) {}
void TForm1::RadioGroup1Click(QObject*) {}
void TForm1::ApplyMaterial() {}
void TForm1::ShowSampleDetails() {}
void TForm1::ApplyModeEnabling() {}

}  // namespace olvasti
