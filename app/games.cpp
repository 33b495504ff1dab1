#include "app/app.h"
#include "games/kelvorn/kelvorn.h"
#include "games/kelvorn3/kelvorn3.h"

launcher::GameList app::games() {
    launcher::GameList slots(7);
    slots[1] = kelvorn::slot();
    slots[3] = kelvorn3::slot();
    return slots;
}
