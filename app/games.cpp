#include "app/app.h"
#include "games/brastovine/brastovine.h"
#include "games/kelvorn/kelvorn.h"
#include "games/kelvorn2/kelvorn2.h"
#include "games/mirrowdale/mirrowdale.h"
#include "games/pashkel/pashkel.h"

launcher::GameList app::games() {
    launcher::GameList slots(7);
    slots[1] = kelvorn::slot();
    slots[2] = mirrowdale::slot();
    slots[4] = kelvorn2::slot();
    slots[6] = brastovine::slot();
    slots[5] = pashkel::slot();
    return slots;
}
