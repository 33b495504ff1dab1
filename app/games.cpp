#include "app/app.h"
#include "games/kelvorn/kelvorn.h"
#include "games/pashkel/pashkel.h"

launcher::GameList app::games() {
    launcher::GameList slots(7);
    slots[1] = kelvorn::slot();
    slots[5] = pashkel::slot();
    return slots;
}
