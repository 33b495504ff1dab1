#include "app/app.h"
#include "games/brastovine/brastovine.h"
#include "games/kelvorn/kelvorn.h"

launcher::GameList app::games() {
    launcher::GameList slots(7);
    slots[1] = kelvorn::slot();
    slots[6] = brastovine::slot();
    return slots;
}
