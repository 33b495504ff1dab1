/*
 * Opens the art and a window, then repeats update, draw and wait until the window closes.
 */
#include <iostream>

#include "app/app.h"
#include "platform/art_folder.h"
#include "platform/sdl/window.h"

int main() try {
    platform::ArtFolder art(platform::ArtFolder::Keep::WhileShown);
    platform::Window window(art.path());
    app::App app(art, window.device(), app::games());
    try {
        while (window.open()) {
            window.update(app.stage);
            window.draw(app.stage);
            window.wait(app.stage);
        }
    } catch (...) {
        // Sent before the rethrow, while the app still exists; the outer handler then reports the
        // error and returns 1.
        window.device().lifecycle.quit();  // A damaged picture is no reason to lose the game as well.
        throw;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "six-escapes: " << error.what() << '\n';
    return 1;
}
