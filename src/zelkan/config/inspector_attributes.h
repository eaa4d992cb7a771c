#pragma once

#include <string_view>

/// Hints for a tool that edits content, on how to draw a field or a method. The game takes no notice of them.
namespace zelkan::config {

/// A method that is drawn as a button.
struct ButtonInInspectorAttribute {
    std::string_view displayName;
};

/// A field that is drawn with one more label.
struct ExtraLabelAttribute {
    std::string_view text;
};

/// A text field that holds a generated unique id.
struct GuidAttribute {};

/// A field that is shown but cannot be edited.
struct ReadOnlyAttribute {};

}  // namespace zelkan::config
