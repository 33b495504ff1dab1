#include "app/app.h"
#include "games/kelvorn/kelvorn.h"
#include "games/kelvorn2/kelvorn2.h"
#include "games/pashkel/pashkel.h"

launcher::GameList app::games() {
    launcher::GameList slots(7);
    slots[1] = kelvorn::slot();
    slots[4] = kelvorn2::slot();
    slots[5] = pashkel::slot();
    return slots;
}
