/*
 * Registers a game's progress fields by name and resets them together with the engine's own
 * fields.
 */
#include "engine/state.h"

namespace engine {

bool MyVarCommon::enrol(std::string_view names, const std::vector<Field*>& fields) {
    std::size_t end = 0;
    for (Field* field : fields) {
        // For "open1, open2" the first name spans 0 to 5 and the second starts at 7; `substr` cuts
        // the last at the end.
        const std::size_t start = names.find_first_not_of(", ", end);
        end = names.find_first_of(", ", start);
        progress_.push_back({std::string(names.substr(start, end - start)), field});
    }
    return true;
}

void MyVarCommon::reset_fun() {
    for (Field* field :
         std::initializer_list<Field*>{&lastFrame, &TopCount, &HitClip, &downPressed, &cframe}) {
        field->reset();
    }
    for (const Key& key : progress_) key.field->reset();
}

}  // namespace engine
