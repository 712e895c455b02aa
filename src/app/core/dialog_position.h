// Where a dialog goes when it centres itself over its owner.
#pragma once

namespace corvane {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Halves a difference and rounds to the nearest integer, halves to even (-3 / 2 gives -2, 3 / 2 gives 2).
int HalfRoundedToEven(int difference);

// The top-left corner that centres `window` over `owner`; a window larger than its owner gets
// negative offsets and sits left of and above the owner's corner.
Point CenteredPosition(const Rect& owner, const Rect& window);

}  // namespace corvane
