#pragma once

#include <optional>

#include "game/gameplay/track_cursor.h"

namespace game::gameplay {

/// Gives the items of a track the look of the theme that they should wear, touching only those between a
/// mark and a horizon that travel along the track, however long it is. A switch gives its theme to everything
/// that stands beyond the mark, but only what lies within the horizon can be seen: the rest takes the theme
/// as it comes within the horizon, which is the same to the eye. What stands behind the mark keeps the theme
/// it had. Its owner keeps the items alive.
template <class Item>
class ThemeCursor {
public:
    using ZOf = float (*)(const Item&);

    /// Starts again from the beginning with `items`, keeping the last switch: they are where `zOf` says.
    template <class Items>
    void Reset(const Items& items, ZOf zOf) {
        _zOf = zOf;
        _coming.Reset(items, zOf);
        _inSight.Reset(items, zOf);
    }

    /// Has `dress` give `theme` to every item that stands beyond `from`, at once to those within `horizon`.
    template <class Dress>
    void Switch(int theme, float from, float horizon, Dress dress) {
        _theme = theme;
        _from = from;
        _coming.Advance(horizon, [](Item&) { return false; });
        _inSight.Advance(horizon, [&](Item& item) {
            if (_zOf(item) <= from) return false;
            dress(item, theme);
            return true;
        });
    }

    /// Has `dress` give the last switch's theme to the items that have come within `horizon` since.
    template <class Dress>
    void Admit(float horizon, Dress dress) {
        _coming.Advance(horizon, [&](Item& item) {
            if (_theme && _zOf(item) > _from) dress(item, *_theme);
            return false;
        });
    }

private:
    ZOf _zOf = nullptr;
    std::optional<int> _theme;
    float _from = 0;
    /// What has not come within the horizon yet.
    TrackCursor<Item> _coming;
    /// What came within the horizon by the last switch, and stood beyond its mark.
    TrackCursor<Item> _inSight;
};

}  // namespace game::gameplay
