/*
 * Each rectangle's base is the smallest strictly larger rectangle that contains it. appendInRows
 * then starts from the controls with no base, groups them into rows, and recurses so each
 * control's own controls follow it directly.
 */
#include "widgets/ReadingOrder.h"

#include <algorithm>

namespace {

constexpr int NoBase = -1;

qint64 area(const QRect& place) {
    // Worked out in 64 bits so that a large rectangle's area cannot overflow an int.
    return qint64(place.width()) * place.height();
}

// The smallest larger control that place lies wholly on, if any.
int baseOf(std::span<const QRect> places, int control) {
    int base = NoBase;
    for (int other = 0; other < int(places.size()); ++other) {
        const QRect& candidate = places[other];
        // A strictly larger area is needed, so of two equal rectangles neither is the other's
        // base.
        if (other == control || area(candidate) <= area(places[control]) ||
            !candidate.contains(places[control]))
            continue;
        if (base == NoBase || area(candidate) < area(places[base])) base = other;
    }
    return base;
}

int middle(const QRect& place) {
    return place.top() + place.height() / 2;
}

// Appends the controls that lie on base, each followed by those that lie on it.
void appendInRows(std::span<const QRect> places, const std::vector<int>& bases, int base,
                  std::vector<int>& order) {
    std::vector<int> controls;
    for (int control = 0; control < int(places.size()); ++control)
        if (bases[control] == base) controls.push_back(control);
    std::stable_sort(controls.begin(), controls.end(),
                     [&](int a, int b) { return places[a].top() < places[b].top(); });
    const auto leftToRight = [&](int a, int b) {
        return places[a].left() != places[b].left() ? places[a].left() < places[b].left()
                                                    : places[a].top() < places[b].top();
    };
    for (auto row = controls.begin(); row != controls.end();) {
        const QRect& first = places[*row];
        // Moves the controls whose middle lies within the first one's height to just after it,
        // keeping their order. With the first at top 10, bottom 29, a control at top 20, height 20
        // has middle 30 and starts a later row.
        const auto end = std::stable_partition(row + 1, controls.end(), [&](int control) {
            return middle(places[control]) <= first.bottom();
        });
        // Along the row by left edge, ties by top.
        std::stable_sort(row, end, leftToRight);
        for (auto control = row; control != end; ++control) {
            order.push_back(*control);
            // A control's own controls come right after it, before the rest of its row.
            appendInRows(places, bases, *control, order);
        }
        row = end;
    }
}

} // namespace

std::vector<int> readingOrder(std::span<const QRect> places) {
    std::vector<int> bases;
    for (int control = 0; control < int(places.size()); ++control)
        bases.push_back(baseOf(places, control));
    std::vector<int> order;
    appendInRows(places, bases, NoBase, order);
    return order;
}
