#pragma once
// Whether a player sees this run: true while a game window is open. Runs
// without one (tests, automation, benchmarks) simulate exactly the same
// game, and skip only what nothing would ever show: painting textures,
// building meshes for drawing, weather particles.
namespace bc::Presentation {

bool Shown();
void SetShown(bool shown);

// Shows the game for as long as it lives, then restores what was before
// (for tests of the drawn side).
class ShownScope {
public:
    ShownScope() : before_(Shown()) { SetShown(true); }
    ~ShownScope() { SetShown(before_); }
    ShownScope(const ShownScope&) = delete;
    ShownScope& operator=(const ShownScope&) = delete;

private:
    bool before_;
};

}  // namespace bc::Presentation
