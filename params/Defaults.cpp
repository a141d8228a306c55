// The menu commands "デフォルト値" and "デフォルト".
#include "app/Unit1.h"

namespace olvasti {

void TForm1::N2Click(QObject*) {}
void TForm1::N4Click(QObject*) {}

}  // namespace olvasti
