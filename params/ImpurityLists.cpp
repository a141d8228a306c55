// Adding and deleting rows of the donor and acceptor lists.
#include "app/Unit1.h"
#include "params/ImpurityLists.h"

namespace olvasti {

void TForm1::AddDonor() {}
void TForm1::AddAcceptor() {}
void TForm1::DeleteDonor() {}
void TForm1::DeleteAcceptor() {}

}  // namespace olvasti
