/*
 * Lists the menu by position: an empty entry comes first, so the games follow from the second
 * place and reordering them changes their slots.
 */
#include "app/app.h"
#include "games/brastovine/brastovine.h"
#include "games/kelvorn/kelvorn.h"
#include "games/kelvorn2/kelvorn2.h"
#include "games/kelvorn3/kelvorn3.h"
#include "games/mirrowdale/mirrowdale.h"
#include "games/pashkel/pashkel.h"

launcher::GameList app::games() {
    return {{},
            kelvorn::slot(),
            mirrowdale::slot(),
            kelvorn3::slot(),
            kelvorn2::slot(),
            pashkel::slot(),
            brastovine::slot()};
}
