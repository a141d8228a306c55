// Showing each computed point on the charts and in the result table.
#include "app/Unit1.h"
#include "engine/Thread.h"

namespace olvasti {

void TForm1::AppendPoint(Thred&) {}

}  // namespace olvasti
