// The Save and Open commands.
#include "app/Unit1.h"

namespace olvasti {

void TForm1::Save1Click(QObject*) {}
void TForm1::Open1Click(QObject*) {}

}  // namespace olvasti
