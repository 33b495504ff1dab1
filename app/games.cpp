#include "app/app.h"
#include "games/kelvorn/kelvorn.h"

launcher::GameList app::games() {
    launcher::GameList slots(7);
    slots[1] = kelvorn::slot();
    return slots;
}
