// Centring arithmetic for CenterDialog.
#include "app/core/dialog_position.h"

namespace corvane {

int HalfRoundedToEven(int difference) {
    const long long d = difference;
    const long long floorHalf = d / 2 - ((d % 2 != 0 && d < 0) ? 1 : 0);
    if (d % 2 == 0) return static_cast<int>(floorHalf);
    // An odd difference lies exactly between two integers: take the even one.
    return static_cast<int>(floorHalf % 2 == 0 ? floorHalf : floorHalf + 1);
}

Point CenteredPosition(const Rect& owner, const Rect& window) {
    return {owner.left + HalfRoundedToEven(owner.Width() - window.Width()),
            owner.top + HalfRoundedToEven(owner.Height() - window.Height())};
}

}  // namespace corvane
