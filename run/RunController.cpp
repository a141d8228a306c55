// Start, clear, abort, pause and resume of a run.
#include "app/Unit1.h"

namespace olvasti {

void TForm1::Button1Click(QObject*) {}
void TForm1::Button2Click(QObject*) {}
void TForm1::Button3Click(QObject*) {}
void TForm1::Button4Click(QObject*) {}
void TForm1::Button5Click(QObject*) {}

// Called before the window's controls go away; a running worker must be
// stopped here and touch no control afterwards.
void TForm1::StopWorkerForClose() {}

}  // namespace olvasti
