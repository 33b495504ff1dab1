#pragma once

#include <memory>

namespace display {

class Clip;

/// A reference to a clip that turns empty when the clip is removed, so it can never dangle.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(Clip* clip);  // NOLINT(google-explicit-constructor)

    Clip* get() const { return cell_ ? *cell_ : nullptr; }
    Clip* operator->() const { return get(); }
    Clip& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<Clip*> cell_;
};

}  // namespace display
