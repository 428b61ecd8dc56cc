#pragma once

namespace wrenfall {

/// How often the window steps the game. An idle board changes what a player sees only on the frames' beats
/// (`FrameLoop::BEATS_PER_SECOND`): the lines' logs, the rings and the money all move on them. Stepping such a board
/// at the full rate would run every context's frame work twice for each picture that is new. So a game at rest is
/// stepped on its beats only, and whatever needs smooth frames brings the full rate back:
/// - input of the player's (a movement, press, wheel turn or key) in the last `Pointer::REST_SECONDS`: a drag, a pan, a
///   pinch and the camera's glide after a tap follow the hand, and a second is long enough for a glide or a popup
///   that the input started to have started an animation of its own;
/// - any animation under way, a layout's of Qt's or a tween of the game's own (`FrameLoop::IsTweening`): a popup
///   fading in, the level-up's roll, a reward in flight. A pulse of Qt's that loops for ever counts too, so that
///   nothing that moves smoothly moves less smoothly than it did; a decoration that only shows on the beats loops as a
///   `BeatLoop`, and goods that fly over the board tween on the beats (`FramePhase::BeatAnimation`): neither counts.
/// "Save energy" (`Display::TargetFrameRate`) is a ceiling that no rule of these lifts, and it halves the rate at rest
/// as well: a board at rest is stepped at half the full rate, so on every beat at 60 and on every second one at 30.
struct FramePace {
    static constexpr int FULL_RATE = 60;

    int TargetFrameRate = 0; ///< 0 for none
    int VSyncCount = 1;
    bool IsInputRecent = true;
    bool IsAnimating = false;

    /// Milliseconds between two frames.
    int Interval() const;
    bool IsAtRest() const { return !IsInputRecent && !IsAnimating; }
};

} // namespace wrenfall
